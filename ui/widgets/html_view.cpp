/*
 * Shows page files in a text browser that opens no link and fetches no resource by itself. Every
 * click goes to followLink, which does one of these: scrolls within the page, refuses a link with
 * a status-bar message, hands it to the desktop, asks for another module, goes back, or loads a
 * local page through loadFile. loadFile keeps the shown path and base URL, which loadResource uses
 * to read images and stylesheets from disk. After each new document, font change and zoom change,
 * applyBaseFont sets the document's default font. It sizes it so that the text size most of the
 * page uses comes out at the desktop size plus the shared zoom.
 */
#include "ui/widgets/html_view.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include "engine/pages/temp_folder.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/framework/settings.h"
#include "ui/widgets/page_text.h"

namespace tavilor::ui {

namespace {

// What <font size="1"> to "7" make of the document's font: the sizes
// x-small to xxx-large, as the text view reads them.
constexpr qreal kFontSizeScale[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
// Index 0 of kFontSizeScale belongs to adjustment -2, so adjustment 0 (font size "3") lands on
// index 2 and the factor 1.0.
constexpr int kSmallestAdjustment = -2;

// Adjustments outside -2 to 4 are clamped to the nearest end of the table: -1 gives index 1 and
// 0.8, while 9 gives index 6 and 2.4.
qreal ScaleOfAdjustment(int adjustment) {
  const int i =
      std::clamp(adjustment - kSmallestAdjustment, 0, static_cast<int>(std::size(kFontSizeScale)) - 1);
  return kFontSizeScale[i];
}

// The font size adjustment most of the document's text is written in.
int MainAdjustment(const QTextDocument* document) {
  // Characters counted per adjustment, indexed the same way as kFontSizeScale.
  std::array<qsizetype, std::size(kFontSizeScale)> characters{};
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // Text in a size of its own does not follow the document's font.
      if (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize))
        continue;
      // A fragment without an adjustment property reads as 0, the plain size.
      const int adjustment = format.property(QTextFormat::FontSizeAdjustment).toInt();
      const int i = std::clamp(adjustment - kSmallestAdjustment, 0, static_cast<int>(characters.size()) - 1);
      characters[static_cast<std::size_t>(i)] += fragment.length();
    }
  }
  // max_element returns the first of equal counts, so a tie goes to the smaller adjustment. An
  // empty document, or one written wholly in fixed sizes, yields 0.
  const auto most = std::max_element(characters.begin(), characters.end());
  return *most == 0 ? 0 : static_cast<int>(most - characters.begin()) + kSmallestAdjustment;
}

// A link target as a local path, empty when it is not a local file.
QString LocalPath(const QString& target) {
  // A file URL gives its local path.
  const QUrl url(target);
  if (url.isLocalFile()) return url.toLocalFile();
  // A string without a scheme, such as a relative path, comes back as it is; any other scheme
  // gives an empty string.
  return url.scheme().isEmpty() ? target : QString();
}

}  // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
  // With link opening off, QTextBrowser only emits anchorClicked, so every click passes through
  // followLink and its checks.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // Pages are made for a white browser canvas and say so only by their own
  // background colours; keep them readable under a dark desktop palette.
  QPalette pal = palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::Base, Qt::white);
    pal.setColor(g, QPalette::Text, g == QPalette::Disabled ? Qt::darkGray : Qt::black);
    pal.setColor(g, QPalette::Link, QColor(0, 0, 238));
    pal.setColor(g, QPalette::LinkVisited, QColor(85, 26, 139));
  }
  setPalette(pal);
  connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::followLink);
}

bool HtmlView::showPage(const QString& path) {
  // The target becomes the link state's current page before the load is tried.
  m_links.current = path;
  return loadFile(path);
}

void HtmlView::showMessagePage(const QString& title, const QString& text) {
  // Without a shown path or base URL, links and resources of this page resolve against nothing,
  // and the context menu disables printing and saving.
  m_shownPath.clear();
  m_base = QUrl();
  // Title and text are HTML-escaped, so markup characters in them show as written.
  setHtml(QStringLiteral("<html><head><title>%1</title></head><body><h3>%1</h3><p>%2</p></body></html>")
              .arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
  applyBaseFont();
}

void HtmlView::applyBaseFont() {
  // Recorded so that showEvent can tell whether the shared zoom has moved since.
  m_appliedZoom = PageZoom();
  const QFont desktop = QApplication::font();
  // Dividing by the main text's factor puts that text, not the unadjusted default, at the desktop
  // size. With a 10-point desktop font, zoom 0 and most text in size "2" (adjustment -1, factor
  // 0.8), the default becomes 12.5 points and the main text 12.5 × 0.8 = 10 points.
  const qreal scale = ScaleOfAdjustment(MainAdjustment(document()));
  QFont base = document()->defaultFont();
  if (desktop.pointSizeF() > 0) {
    // Each zoom step adds one point, and the result never falls below 4 points before the
    // division.
    base.setPointSizeF(std::max<qreal>(desktop.pointSizeF() + m_appliedZoom, 4) / scale);
  } else {
    // A pixel-sized desktop font takes the zoom in tenths instead: 16 pixels at zoom 2 gives 19.2,
    // at least 5, before the division and rounding.
    base.setPixelSize(qRound(std::max(desktop.pixelSize() * (1 + m_appliedZoom / 10.0), 5.0) / scale));
  }
  document()->setDefaultFont(base);
}

void HtmlView::zoomInPage() {
  // SetPageZoom stores the zoom every page view shares; other views catch up in showEvent.
  SetPageZoom(PageZoom() + 1);
  applyBaseFont();
}

void HtmlView::zoomOutPage() {
  SetPageZoom(PageZoom() - 1);
  applyBaseFont();
}

void HtmlView::changeEvent(QEvent* event) {
  QTextBrowser::changeEvent(event);
  // The text view gives the document the widget's font again on a font change.
  if (event->type() == QEvent::FontChange) applyBaseFont();
}

void HtmlView::showEvent(QShowEvent* event) {
  // Another view may have zoomed meanwhile.
  if (m_appliedZoom != PageZoom()) applyBaseFont();
  QTextBrowser::showEvent(event);
}

void HtmlView::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    // Each wheel event moves one zoom step whatever the size of its delta. A zero vertical delta
    // changes nothing but is still consumed.
    const int delta = event->angleDelta().y();
    if (delta > 0) zoomInPage();
    if (delta < 0) zoomOutPage();
    event->accept();
    return;
  }
  QTextBrowser::wheelEvent(event);
}

bool HtmlView::loadFile(const QString& path, const QString& fragment) {
  // Both checks fail before the view is touched, so the previous page stays shown.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  QString html;
  if (!LoadPageHtml(path, html)) return false;
  m_shownPath = QFileInfo(path).absoluteFilePath();
  m_base = QUrl::fromLocalFile(m_shownPath);
  // The base URL is set before setHtml so that the images and stylesheets the HTML names resolve
  // in loadResource relative to the page's folder.
  document()->setBaseUrl(m_base);
  setHtml(html);
  // Called after setHtml because MainAdjustment counts the new document's characters.
  applyBaseFont();
  if (!fragment.isEmpty()) {
    scrollToAnchor(fragment);
  } else {
    // A page without a fragment starts at the top rather than at the previous page's scroll
    // position.
    verticalScrollBar()->setValue(0);
  }
  return true;
}

void HtmlView::followLink(const QUrl& link) {
  // Relative links resolve against the shown page's file; with no page shown the link is used as
  // given.
  const QUrl url = m_base.isValid() ? m_base.resolved(link) : link;
  // A jump inside the page shown is no navigation.
  if (url.isLocalFile() && url.toLocalFile() == m_shownPath && url.hasFragment()) {
    scrollToAnchor(url.fragment());
    return;
  }
  const QString target = url.toString();
  // Chapter links skip the folder check. Any other link that RouteLink refuses against pageFolders
  // stops here.
  if (!IsChapterLink(target) && RouteLink(url, pageFolders()) == LinkRoute::kRefuse) {
    // Said where the user looks for it: the window's status bar.
    QStatusTipEvent tip(RefusedLinkMessage(url));
    QCoreApplication::sendEvent(this, &tip);
    return;
  }
  const LinkDecision decision = CheckLink(m_links, target);
  switch (decision.action) {
    case ui::kFollowLink:
      if (url.isLocalFile()) {
        // The fragment, if any, is scrolled to after the file loads.
        loadFile(url.toLocalFile(), url.fragment());
      } else {
        QDesktopServices::openUrl(url);  // web and mail links belong to the desktop's programs
      }
      break;
    case ui::kSelectModule:
      // The module request is emitted only when the link state holds a module name.
      if (!m_links.requestedModule.isEmpty())
        emit moduleRequested(m_links.requestedModule, m_links.requestedSubPage);
      break;
    case ui::kGoBack: {
      const QUrl back(decision.backTarget);
      // LocalPath accepts both a file URL and a plain path; only a file URL supplies a fragment to
      // scroll to.
      const QString path = LocalPath(decision.backTarget);
      if (!path.isEmpty() && loadFile(path, back.isLocalFile() ? back.fragment() : QString())) {
        // The current page changes only when the back page really loaded, so a failed step back
        // leaves the state as it was.
        m_links.current = decision.backTarget;
      }
      break;
    }
  }
}

QStringList HtmlView::pageFolders() const {
  // The temporary folder arrives as a std::string and is converted with the local 8-bit file-name
  // encoding.
  return {GetDataFolder(), GetInstallDataFolder(), QFile::decodeName(tavilor::GetTempFolder().c_str())};
}

QVariant HtmlView::loadResource(int type, const QUrl& name) {
  // QTextDocument asks here for every image and stylesheet the page names, each resolved against
  // the shown page.
  const QUrl url = m_base.isValid() ? m_base.resolved(name) : name;
  if (url.isLocalFile()) {
    QFile file(url.toLocalFile());
    // An unreadable file yields an empty variant, so that resource is simply absent from the page.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Stylesheets and HTML return as text decoded by DecodePage; anything else, such as an image,
    // returns as raw bytes.
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource) {
      return DecodePage(bytes);
    }
    return bytes;
  }
  return {};  // never fetch from the network
}

QString HtmlView::printTitle(const QString& title) const {
  // The caller's title wins, then the page's own <title>, then the product name.
  if (!title.isEmpty()) return title;
  const QString own = documentTitle();
  return own.isEmpty() ? QString::fromLatin1(kProductName) : own;
}

void HtmlView::printGuide(const QString& title) {
  // Nothing prints when no file is shown and the document is empty; a message page still prints.
  if (m_shownPath.isEmpty() && document()->isEmpty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(printTitle(title));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) document()->print(&printer);
}

void HtmlView::printPreview(const QString& title) {
  if (m_shownPath.isEmpty() && document()->isEmpty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(printTitle(title));
  QPrintPreviewDialog preview(&printer, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* p) { document()->print(p); });
  preview.exec();
}

void HtmlView::saveAs() {
  if (m_shownPath.isEmpty()) return;
  const QString target = QFileDialog::getSaveFileName(this, tr("Save As"), QFileInfo(m_shownPath).fileName(),
                                                      tr("Web pages (*.htm *.html);;All files (*)"));
  // Cancelling, or choosing the shown file itself, writes nothing.
  if (target.isEmpty() || QFileInfo(target).absoluteFilePath() == m_shownPath) return;
  if (!savePage(target)) {
    QMessageBox::warning(this, QString::fromLatin1(kProductName),
                         tr("Could not save the page as %1.").arg(QDir::toNativeSeparators(target)));
  }
}

bool HtmlView::savePage(const QString& target) const {
  if (m_shownPath.isEmpty()) return false;
  QFile page(m_shownPath);
  if (!page.open(QIODevice::ReadOnly)) return false;
  // The page keeps its own bytes, not our mended text; the stylesheet it links
  // travels inside it, since the copy lands where no stylesheet is.
  const QByteArray bytes = InlineStyleSheets(page.readAll(), QFileInfo(m_shownPath).absolutePath());
  QSaveFile file(target);
  // A short write counts as failure, so commit never runs and QSaveFile discards its temporary
  // file instead of touching the target.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void HtmlView::keyPressEvent(QKeyEvent* event) {
  // ZoomIn and ZoomOut match the platform's standard zoom keys.
  if (event->matches(QKeySequence::ZoomIn)) {
    zoomInPage();
  } else if (event->matches(QKeySequence::ZoomOut)) {
    zoomOutPage();
  } else {
    QTextBrowser::keyPressEvent(event);
  }
}

void HtmlView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("&Copy"), this, &QTextBrowser::copy);
  // Copy is offered only while text is selected.
  copy->setEnabled(textCursor().hasSelection());
  menu.addAction(tr("Select &All"), this, &QTextBrowser::selectAll);
  menu.addSeparator();
  menu.addAction(tr("Zoom &In"), this, &HtmlView::zoomInPage);
  menu.addAction(tr("Zoom &Out"), this, &HtmlView::zoomOutPage);
  menu.addSeparator();
  // Printing and saving need a page file; a message page leaves them disabled.
  const bool hasPage = !m_shownPath.isEmpty();
  menu.addAction(tr("Print &Guide..."), this, [this] { printGuide(); })->setEnabled(hasPage);
  menu.addAction(tr("Print Pre&view..."), this, [this] { printPreview(); })->setEnabled(hasPage);
  menu.addAction(tr("Save &As..."), this, &HtmlView::saveAs)->setEnabled(hasPage);
  menu.exec(event->globalPos());
}

}  // namespace tavilor::ui
