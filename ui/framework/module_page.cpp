/*
 * Keeps its own copy of the module record and, for a tab of a tabbed module, of the sub-page
 * record; m_hasSubPage tells whether that copy is meaningful.
 */
#include "ui/framework/module_page.h"

#include "ui/widgets/html_view.h"

namespace tavilor::ui {

ModulePage::ModulePage(const ModuleRecord& module, const ModuleRecord* subPage, QWidget* parent)
    : QWidget(parent), m_module(module) {
  if (subPage != nullptr) {
    m_subPage = *subPage;
    m_hasSubPage = true;
  }
  // A tab's page is named after its sub-page, any other page after its module.
  setObjectName(subPage ? subPage->name : module.name);
}

QString ModulePage::guideName() const {
  return GuidePageName(m_module.name, m_hasSubPage ? m_subPage.name : QString());
}

// A page without sub-pages never finds one by name.
bool ModulePage::selectSubPage(const QString& name) {
  Q_UNUSED(name);
  return false;
}

void ModulePage::routeChapterLinks(HtmlView* view) {
  connect(view, &HtmlView::moduleRequested, this, &ModulePage::moduleRequested);
}

}  // namespace tavilor::ui
