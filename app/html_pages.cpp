/*
 * Builds the module pages that are mostly one page view: a page that shows one fixed file, the
 * front page built on it, and a page for a module without a calculator. That last page puts a note
 * above the module's guide and offers a menu of disabled items. Both page types create their view
 * in the constructor but load a file only on the first show event, guarded by m_shown, so pages
 * made early load nothing until they are seen.
 */
#include "html_pages.h"

#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "folders.h"
#include "html_view.h"

using tavilor::app::ModuleRecord;

CHTMLView::CHTMLView(const ModuleRecord& module, const ModuleRecord* subPage, const QString& path,
                     QWidget* parent)
    : CModulePage(module, subPage, parent), m_view(new CWebBrowserCtrl(this)), m_path(path) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_view);
  // Links in the view are passed to CModulePage's routing, once for each page.
  routeChapterLinks(m_view);
}

void CHTMLView::showEvent(QShowEvent* event) {
  CModulePage::showEvent(event);
  // Later shows, such as coming back to this module, keep what the view already holds instead of
  // loading m_path again.
  if (m_shown) return;
  m_shown = true;
  m_view->ShowPage(m_path);
}

CFrontView::CFrontView(const ModuleRecord& module, QWidget* parent)
    : CHTMLView(module, nullptr, tavilor::app::FrontPagePath(), parent) {}

CPendingModuleView::CPendingModuleView(const ModuleRecord& module, const ModuleRecord* subPage,
                                       QWidget* parent)
    : CModulePage(module, subPage, parent), m_view(new CWebBrowserCtrl(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The note names the sub-page when there is one, else the module. The caption is HTML-escaped
  // because the label shows rich text.
  const QString what = subPage ? subPage->captionTitle() : module.captionTitle();
  auto* note = new QLabel(tr("<b>%1</b>: the calculator for this part comes in a later version of Tavilor. "
                             "The guide below explains what it solves.")
                              .arg(what.toHtmlEscaped()),
                          this);
  note->setObjectName(QStringLiteral("pendingNote"));
  note->setWordWrap(true);
  note->setFrameShape(QFrame::StyledPanel);
  note->setMargin(8);
  note->setBackgroundRole(QPalette::ToolTipBase);
  note->setForegroundRole(QPalette::ToolTipText);
  note->setAutoFillBackground(true);
  layout->addWidget(note);
  // Stretch 1 gives all spare height to the view, so the note keeps its natural height.
  layout->addWidget(m_view, 1);
  routeChapterLinks(m_view);
}

QMenu* CPendingModuleView::moduleMenu() {
  // The menu is built once and cached in m_menu. A sub-page, or a module without a menu index,
  // returns m_menu while it is still null, so it gets no menu.
  if (m_menu || subPageRecord() || moduleRecord().menuIndex == tavilor::app::kNoMenu) return m_menu;
  const tavilor::app::ModuleMenuText text = tavilor::app::ModuleMenuFor(moduleRecord().menuIndex);
  // An empty title means there is no menu text. Nothing is cached, so each later call asks
  // ModuleMenuFor again.
  if (text.title.isEmpty()) return nullptr;
  m_menu = new QMenu(text.title, this);
  for (const QString& item : text.items) {
    // An empty item string marks a separator.
    if (item.isEmpty()) {
      m_menu->addSeparator();
    } else {
      m_menu->addAction(item)->setEnabled(false);  // no calculator behind them yet
    }
  }
  return m_menu;
}

void CPendingModuleView::showEvent(QShowEvent* event) {
  CModulePage::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  // The guide file comes from guideName() through GuidePagePath, and it is loaded on the first
  // show only.
  m_view->ShowPage(tavilor::app::GuidePagePath(guideName()));
}
