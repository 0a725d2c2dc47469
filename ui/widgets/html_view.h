#pragma once
// The page view every form embeds: shows solution pages, guide pages and help
// topics from files, and routes chapter links to the main view instead of
// following them.

#include <QTextBrowser>
#include <QUrl>

#include "ui/widgets/link_check.h"

namespace tavilor::ui {

class HtmlView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HtmlView(QWidget* parent = nullptr);

  // Shows the page file; false (and nothing new shown) when it does not exist.
  bool showPage(const QString& path);
  // Shows a short text page of our own (no file behind it).
  void showMessagePage(const QString& title, const QString& text);

  // The file now shown, empty when none.
  QString shownPath() const { return m_shownPath; }
  const LinkState& linkState() const { return m_links; }

  // Handles a link as a click on it would. Only the program's own pages open
  // here and only web and mail addresses go to the desktop; any other link is
  // refused with a status-bar message.
  void followLink(const QUrl& url);

  // Pages show the text they are mostly written in (a solution page's
  // <font size="2">, a guide page's default) at the desktop's font size,
  // plus the zoom all page views share and the settings keep.
  void zoomInPage();
  void zoomOutPage();

  // The folders whose pages links may open: by default the data folder, the
  // installed data folder (help) and the private temporary folder.
  QStringList pageFolders() const;

  // Browser commands on the shown page; each does nothing without a page.
  // The print title is the page's own title unless `title` is given.
  void printGuide(const QString& title = {});
  void printPreview(const QString& title = {});
  void saveAs();
  // Writes the page shown to `target` so that it stands alone: the page's own
  // bytes with its linked stylesheets written in. False when no page is shown
  // or the file cannot be written (an existing file is then left as it was).
  bool savePage(const QString& target) const;

 signals:
  // A chapter link asks for another module (and sub-page, may be empty).
  void moduleRequested(const QString& module, const QString& subPage);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool loadFile(const QString& path, const QString& fragment = {});
  void applyBaseFont();
  QString printTitle(const QString& title) const;

  LinkState m_links;
  QString m_shownPath;
  QUrl m_base;
  int m_appliedZoom = 0;
};

}  // namespace tavilor::ui
