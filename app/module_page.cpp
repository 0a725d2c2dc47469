/*
 * A base page widget that keeps its module's record and, for a tab, the sub-page record as well.
 * The object name and the guide page name come from the sub-page when there is one, and from the
 * module otherwise.
 */
#include "module_page.h"

#include "html_view.h"

CModulePage::CModulePage(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord* subPage,
                         QWidget* parent)
    : QWidget(parent), m_module(module) {
  if (subPage != nullptr) {
    m_subPage = *subPage;
    m_hasSubPage = true;
  }
  setObjectName(subPage ? subPage->name : module.name);
}

QString CModulePage::guideName() const {
  return tavilor::app::GuidePageName(m_module.name, m_hasSubPage ? m_subPage.name : QString());
}

// The base page has no tabs to select, so it always answers false.
bool CModulePage::selectSubPage(const QString& name) {
  Q_UNUSED(name);
  return false;
}

void CModulePage::routeChapterLinks(CWebBrowserCtrl* view) {
  connect(view, &CWebBrowserCtrl::moduleRequested, this, &CModulePage::moduleRequested);
}
