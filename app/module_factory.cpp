#include "app/module_factory.h"

#include <functional>

#include <QHash>

#include "ui/forms/buffer_forms.h"
#include "ui/forms/formula_form.h"
#include "ui/forms/mole_weight_form.h"
#include "ui/forms/ph_forms.h"
#include "ui/forms/titration_forms.h"
#include "ui/framework/page_modules.h"
#include "ui/framework/tabbed_module.h"

namespace tavilor::app {
namespace {

using ui::ModulePage;
using ModuleMaker = std::function<ModulePage*(const ModuleRecord&, QWidget*)>;
using SubPageMaker = ui::TabbedModule::PageMaker;

template <typename View>
ModuleMaker MakeModule() {
  return [](const ModuleRecord& r, QWidget* parent) -> ModulePage* { return new View(r, parent); };
}

template <typename View>
SubPageMaker MakeSubPage() {
  return [](const ModuleRecord& m, const ModuleRecord& s, QWidget* parent) -> ModulePage* {
    return new View(m, s, parent);
  };
}

// The built module views, by the catalogue's view class.
const QHash<QString, ModuleMaker>& ModuleViews() {
  static const QHash<QString, ModuleMaker> views = {
      {QStringLiteral("CFrontView"), MakeModule<ui::FrontPage>()},
      {QStringLiteral("CWeightView"), MakeModule<ui::MoleWeightForm>()},
      {QStringLiteral("CFormulaView"), MakeModule<ui::FormulaForm>()},
  };
  return views;
}

// The built tab forms, by the sub-page table's page class.
const QHash<QString, SubPageMaker>& SubPageViews() {
  static const QHash<QString, SubPageMaker> views = {
      {QStringLiteral("CInterConversion"), MakeSubPage<ui::PhInterconversionForm>()},
      {QStringLiteral("CPhWeakAcidsBase"), MakeSubPage<ui::WeakAcidBaseForm>()},
      {QStringLiteral("CPhWeakAcidsMix"), MakeSubPage<ui::WeakAcidMixtureForm>()},
      {QStringLiteral("CPhSaltBaseSolution"), MakeSubPage<ui::BasicSaltForm>()},
      {QStringLiteral("CPhSaltAcidSolution"), MakeSubPage<ui::AcidicSaltForm>()},
      {QStringLiteral("CBufferSolution"), MakeSubPage<ui::AcidBufferForm>()},
      {QStringLiteral("CBufferSolution2"), MakeSubPage<ui::BaseBufferForm>()},
      {QStringLiteral("CTitrationSASB"), MakeSubPage<ui::TitrationForm>()},
      {QStringLiteral("CTitrationWASB"), MakeSubPage<ui::WeakAcidTitrationForm>()},
      {QStringLiteral("CTitrationWBSA"), MakeSubPage<ui::WeakBaseTitrationForm>()},
  };
  return views;
}

}  // namespace

ModulePage* CreateModuleView(const ModuleRecord& record, QWidget* parent) {
  if (const auto it = ModuleViews().find(record.viewClass); it != ModuleViews().end())
    return it.value()(record, parent);
  const std::span<const ModuleRecord> subPages = SubPageTable(record.viewClass);
  if (!subPages.empty()) {
    return new ui::TabbedModule(record, QVector<ModuleRecord>(subPages.begin(), subPages.end()),
                                &CreateSubPageView, parent);
  }
  return new ui::PendingModule(record, nullptr, ModuleMenuFor(record.menuIndex), parent);
}

ModulePage* CreateSubPageView(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent) {
  if (const auto it = SubPageViews().find(subPage.viewClass); it != SubPageViews().end()) {
    return it.value()(module, subPage, parent);
  }
  return new ui::PendingModule(module, &subPage, {}, parent);
}

}  // namespace tavilor::app
