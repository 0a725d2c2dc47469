#include "main_view.h"

#include "application_info.h"
#include "module_factory.h"
#include "module_page.h"
#include "pages/temp_folder.h"

namespace {
CMainView* g_mainView = nullptr;
}

CMainView::CMainView(bool embedded, QWidget* parent)
    : QStackedWidget(parent), m_records(tavilor::app::BuildWorkingList(embedded)) {
  m_pages.resize(m_records.size());
  g_mainView = this;
}

CMainView::~CMainView() {
  if (g_mainView == this) g_mainView = nullptr;
  tavilor::ClearTempFolder();
}

CMainView* CMainView::instance() {
  return g_mainView;
}

bool CMainView::SelectModule(int index) {
  if (index < 0 || index >= m_records.size()) return false;
  if (!m_pages[index]) {
    CModulePage* created = tavilor::app::CreateModuleView(m_records[index], this);
    addWidget(created);
    connect(created, &CModulePage::moduleRequested, this,
            [this](const QString& module, const QString& subPage) { SelectModuleByName(module, subPage); });
    connect(created, &CModulePage::moduleMenuChanged, this, [this, created] {
      if (created == currentPage()) emit moduleMenuChanged();
    });
    m_pages[index] = created;
  }
  m_current = index;
  setCurrentWidget(m_pages[index]);
  m_pages[index]->pageActivated();
  emit moduleSelected(index);
  return true;
}

bool CMainView::SelectModuleByName(const QString& name, const QString& subPage) {
  const int index = tavilor::app::FindRecord(m_records, name.trimmed());
  if (index < 0) return false;
  if (!SelectModule(index)) return false;
  if (!subPage.isEmpty()) m_pages[index]->selectSubPage(subPage);
  return true;
}

CModulePage* CMainView::page(int index) const {
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

QString CMainView::captionFor(int index) const {
  if (index < 0 || index >= m_records.size()) return QString::fromLatin1(tavilor::app::kProductName);
  return QString::fromLatin1(tavilor::app::kProductName) + QStringLiteral(" -- ") +
         m_records[index].captionTitle();
}

QString CMainView::currentHelpTopic() const {
  const CModulePage* shown = currentPage();
  if (!shown) return tavilor::app::HelpTopicName(m_records.value(0).name);
  const QString subPage = shown->hasSubPages() ? shown->currentSubPageName() : QString();
  return tavilor::app::HelpTopicName(m_records[m_current].name, subPage);
}
