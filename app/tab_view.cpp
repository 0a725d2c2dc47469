/*
 * Gives a tabbed module page one tab per record of its sub-page table and builds each tab's form
 * only when the tab is first reached through subPage. m_records and m_pages run parallel to the
 * tab indices, and a null slot in m_pages means that tab's form has not been made yet. Menu,
 * print, picture and activation calls go to the current tab's form, and each form's
 * moduleRequested and moduleMenuChanged signals are passed on by this page.
 */
#include "tab_view.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "module_factory.h"

CTabCtrlView::CTabCtrlView(const tavilor::app::ModuleRecord& module, QWidget* parent)
    : CModulePage(module, nullptr, parent), m_tabs(new QTabWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tabs);
  // Each record gets an empty page slot and a zero-margin holder widget, so subPage can later add
  // the form into the holder's layout.
  for (const tavilor::app::ModuleRecord& record : tavilor::app::SubPageTable(module.viewClass)) {
    m_records.push_back(record);
    m_pages.push_back(nullptr);
    auto* holder = new QWidget(m_tabs);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(holder, record.name);
  }
  m_tabs->setUsesScrollButtons(true);
  // The first tab became current while tabs were added, before currentChanged was connected, so
  // its form is built here by hand; with an empty table this returns null.
  subPage(0);
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
    subPage(index);
    // Emitted after subPage so a menu lookup already finds the new tab's form.
    emit moduleMenuChanged();
  });
}

CModulePage* CTabCtrlView::subPage(int index) {
  // Also covers -1, which QTabWidget reports when it has no current tab.
  if (index < 0 || index >= m_pages.size()) return nullptr;
  if (!m_pages[index]) {
    QWidget* holder = m_tabs->widget(index);
    CModulePage* page = tavilor::app::CreateSubPageView(moduleRecord(), m_records[index], holder);
    holder->layout()->addWidget(page);
    connect(page, &CModulePage::moduleRequested, this, &CModulePage::moduleRequested);
    connect(page, &CModulePage::moduleMenuChanged, this, &CModulePage::moduleMenuChanged);
    m_pages[index] = page;
  }
  return m_pages[index];
}

CModulePage* CTabCtrlView::currentSubPage() const {
  const int index = m_tabs->currentIndex();
  // Never builds a form; an index whose form was not made yet yields null.
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

QString CTabCtrlView::currentSubPageName() const {
  const int index = m_tabs->currentIndex();
  return index >= 0 && index < m_records.size() ? m_records[index].name : QString();
}

bool CTabCtrlView::selectSubPage(const QString& name) {
  // Both sides go through FileNamePart, so the two names are compared in the same normalised form,
  // and the first matching record wins.
  const QString wanted = tavilor::app::FileNamePart(name);
  for (int i = 0; i < m_records.size(); ++i) {
    if (tavilor::app::FileNamePart(m_records[i].name) == wanted) {
      m_tabs->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

CWebBrowserCtrl* CTabCtrlView::activePageView() const {
  const CModulePage* page = currentSubPage();
  return page ? page->activePageView() : nullptr;
}

QMenu* CTabCtrlView::moduleMenu() {
  CModulePage* page = currentSubPage();
  return page ? page->moduleMenu() : nullptr;
}

bool CTabCtrlView::printsPage() const {
  const CModulePage* page = currentSubPage();
  return page && page->printsPage();
}

void CTabCtrlView::pictureCopied() {
  if (CModulePage* page = currentSubPage()) page->pictureCopied();
}

void CTabCtrlView::pageActivated() {
  if (CModulePage* page = currentSubPage()) page->pageActivated();
}
