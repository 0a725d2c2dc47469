/*
 * Both page kinds fill the page with one margin-free HtmlView, send its chapter links on to the
 * main view, and load their file only when first shown. PendingModule puts a note above its view
 * and builds its pop-up menu from the given menu texts the first time it is asked for. FrontPage
 * is an HtmlPageModule fixed to FrontPagePath.
 */
#include "ui/framework/page_modules.h"

#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "ui/framework/data_folders.h"
#include "ui/widgets/html_view.h"

namespace tavilor::ui {

HtmlPageModule::HtmlPageModule(const ModuleRecord& module, const ModuleRecord* subPage, const QString& path,
                               QWidget* parent)
    : ModulePage(module, subPage, parent), m_view(new HtmlView(this)), m_path(path) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_view);
  routeChapterLinks(m_view);
}

void HtmlPageModule::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  // m_shown makes the file load only on the first show; later shows keep whatever the view holds.
  if (m_shown) return;
  m_shown = true;
  m_view->showPage(m_path);
}

FrontPage::FrontPage(const ModuleRecord& module, QWidget* parent)
    : HtmlPageModule(module, nullptr, FrontPagePath(), parent) {}

PendingModule::PendingModule(const ModuleRecord& module, const ModuleRecord* subPage, ModuleMenuText menu,
                             QWidget* parent)
    : ModulePage(module, subPage, parent), m_view(new HtmlView(this)), m_menuText(std::move(menu)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The note names the tab's sub-page when there is one, else the module. The name is escaped
  // because the label is rich text.
  const QString what = subPage ? subPage->captionTitle() : module.captionTitle();
  auto* note = new QLabel(tr("<b>%1</b>: the calculator for this part comes in a later version of Tavilor. "
                             "The guide below explains what it solves.")
                              .arg(what.toHtmlEscaped()),
                          this);
  note->setObjectName(QStringLiteral("pendingNote"));
  note->setWordWrap(true);
  note->setFrameShape(QFrame::StyledPanel);
  note->setMargin(8);
  // Tooltip colours from the palette set the note apart from the page below it.
  note->setBackgroundRole(QPalette::ToolTipBase);
  note->setForegroundRole(QPalette::ToolTipText);
  note->setAutoFillBackground(true);
  layout->addWidget(note);
  layout->addWidget(m_view, 1);
  routeChapterLinks(m_view);
}

QMenu* PendingModule::moduleMenu() {
  // Built once and reused after that. With an empty title nothing is ever built, and every call
  // returns nullptr.
  if (m_menu || m_menuText.title.isEmpty()) return m_menu;
  m_menu = new QMenu(m_menuText.title, this);
  for (const QString& item : m_menuText.items) {
    if (item.isEmpty()) {
      m_menu->addSeparator();
    } else {
      m_menu->addAction(item)->setEnabled(false);  // no calculator behind them yet
    }
  }
  return m_menu;
}

void PendingModule::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  // The guide file is named from the module and sub-page names, e.g. "mole_weight" gives
  // guide/mole_weight.htm in the data folder.
  m_view->showPage(GuidePagePath(guideName()));
}

}  // namespace tavilor::ui
