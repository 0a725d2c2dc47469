#include "module_factory.h"

#include <functional>

#include <QHash>

#include "forms/formula_view.h"
#include "forms/weight_view.h"
#include "html_pages.h"
#include "tab_view.h"

namespace tavilor::app {
namespace {

using ModuleMaker = std::function<CModulePage*(const ModuleRecord&, QWidget*)>;
using SubPageMaker = std::function<CModulePage*(const ModuleRecord&, const ModuleRecord&, QWidget*)>;

template <typename View>
ModuleMaker MakeModule() {
  return [](const ModuleRecord& r, QWidget* parent) -> CModulePage* { return new View(r, parent); };
}

template <typename View>
SubPageMaker MakeSubPage() {
  return [](const ModuleRecord& m, const ModuleRecord& s, QWidget* parent) -> CModulePage* {
    return new View(m, s, parent);
  };
}

// The built module views, by view class.
const QHash<QString, ModuleMaker>& ModuleViews() {
  static const QHash<QString, ModuleMaker> views = {
      {QStringLiteral("CFrontView"), MakeModule<CFrontView>()},
      {QStringLiteral("CWeightView"), MakeModule<CWeightView>()},
      {QStringLiteral("CFormulaView"), MakeModule<CFormulaView>()},
  };
  return views;
}

// The built tab forms, by page class.
const QHash<QString, SubPageMaker>& SubPageViews() {
  static const QHash<QString, SubPageMaker> views = {};
  return views;
}

}  // namespace

CModulePage* CreateModuleView(const ModuleRecord& record, QWidget* parent) {
  if (const auto it = ModuleViews().find(record.viewClass); it != ModuleViews().end())
    return it.value()(record, parent);
  if (!SubPageTable(record.viewClass).empty()) return new CTabCtrlView(record, parent);
  return new CPendingModuleView(record, nullptr, parent);
}

CModulePage* CreateSubPageView(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent) {
  if (const auto it = SubPageViews().find(subPage.viewClass); it != SubPageViews().end()) {
    return it.value()(module, subPage, parent);
  }
  return new CPendingModuleView(module, &subPage, parent);
}

}  // namespace tavilor::app
