/*
 * Adds one tab per sub-page record, each holding an empty widget. A tab's page is made by the page
 * maker when the tab first becomes current or is asked for by index. Each page's module requests
 * and menu changes are passed on as the tabbed module's own signals, and the main view's per-page
 * calls go to the current tab's page. m_records and m_pages run parallel to the tab indexes, with
 * nullptr for a tab not yet made.
 */
#include "ui/framework/tabbed_module.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tavilor::ui {

TabbedModule::TabbedModule(const ModuleRecord& module, const QVector<ModuleRecord>& subPages,
                           PageMaker makePage, QWidget* parent)
    : ModulePage(module, nullptr, parent), m_tabs(new QTabWidget(this)), m_makePage(std::move(makePage)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tabs);
  for (const ModuleRecord& record : subPages) {
    m_records.push_back(record);
    m_pages.push_back(nullptr);
    auto* holder = new QWidget(m_tabs);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(holder, record.name);
  }
  m_tabs->setUsesScrollButtons(true);
  // The tab-change handler is connected only after the tabs are added, so the first tab's page is
  // made here. With no records, subPage(0) just returns nullptr.
  subPage(0);
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
    subPage(index);
    // The new tab may have a different pop-up menu, so the main view is told to fetch it again.
    emit moduleMenuChanged();
  });
}

ModulePage* TabbedModule::subPage(int index) {
  if (index < 0 || index >= m_pages.size()) return nullptr;
  if (!m_pages[index]) {
    QWidget* holder = m_tabs->widget(index);
    // Parented to the tab's holder and placed in the holder's layout, so the page fills the tab.
    ModulePage* page = m_makePage(moduleRecord(), m_records[index], holder);
    holder->layout()->addWidget(page);
    connect(page, &ModulePage::moduleRequested, this, &ModulePage::moduleRequested);
    connect(page, &ModulePage::moduleMenuChanged, this, &ModulePage::moduleMenuChanged);
    m_pages[index] = page;
  }
  return m_pages[index];
}

ModulePage* TabbedModule::currentSubPage() const {
  const int index = m_tabs->currentIndex();
  // nullptr when no tab is current or the current tab's page is not made.
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

QString TabbedModule::currentSubPageName() const {
  const int index = m_tabs->currentIndex();
  return index >= 0 && index < m_records.size() ? m_records[index].name : QString();
}

bool TabbedModule::selectSubPage(const QString& name) {
  // Both sides go through FileNamePart, so "Significant Figures" and "significant_figures" name
  // the same tab; the first match wins.
  const QString wanted = FileNamePart(name);
  for (int i = 0; i < m_records.size(); ++i) {
    if (FileNamePart(m_records[i].name) == wanted) {
      m_tabs->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

HtmlView* TabbedModule::activePageView() const {
  const ModulePage* page = currentSubPage();
  return page ? page->activePageView() : nullptr;
}

// The module menu is the current tab's own, and nullptr when that tab has none.
QMenu* TabbedModule::moduleMenu() {
  ModulePage* page = currentSubPage();
  return page ? page->moduleMenu() : nullptr;
}

bool TabbedModule::printsPage() const {
  const ModulePage* page = currentSubPage();
  return page && page->printsPage();
}

void TabbedModule::pictureCopied() {
  if (ModulePage* page = currentSubPage()) page->pictureCopied();
}

void TabbedModule::pageActivated() {
  if (ModulePage* page = currentSubPage()) page->pageActivated();
}

}  // namespace tavilor::ui
