/*
 * Maps view class names to the code that builds page widgets. CreateModuleView tries the module
 * makers first, then a plain TabbedModule over the record's sub-page table, and otherwise a
 * PendingModule. Each tabbed module is handed CreateSubPageView, so its tabs are built through the
 * page makers by the same factory and fall back to a PendingModule the same way. Both maker tables
 * are static hashes made on first use. Every maker returns a newly allocated page constructed with
 * the given parent.
 */
#include "app/module_factory.h"

#include <functional>

#include <QHash>

#include "ui/forms/binary_ion_form.h"
#include "ui/forms/buffer_forms.h"
#include "ui/forms/concentration_form.h"
#include "ui/forms/equation_form.h"
#include "ui/forms/equation_server_form.h"
#include "ui/forms/formula_form.h"
#include "ui/forms/gas_effusion_form.h"
#include "ui/forms/gas_kinetic_form.h"
#include "ui/forms/gas_law_form.h"
#include "ui/forms/gas_stoichiometry_form.h"
#include "ui/forms/hess_law_form.h"
#include "ui/forms/lewis_pages.h"
#include "ui/forms/lewis_view.h"
#include "ui/forms/logarithms_form.h"
#include "ui/forms/mole_weight_form.h"
#include "ui/forms/ph_forms.h"
#include "ui/forms/physical_constants_form.h"
#include "ui/forms/quadratic_form.h"
#include "ui/forms/reaction_thermo_form.h"
#include "ui/forms/scientific_notation_form.h"
#include "ui/forms/significant_figures_form.h"
#include "ui/forms/solution_stoichiometry_form.h"
#include "ui/forms/stoichiometry_form.h"
#include "ui/forms/thermodynamic_form.h"
#include "ui/forms/titration_forms.h"
#include "ui/forms/unit_conversion_form.h"
#include "ui/framework/page_modules.h"
#include "ui/framework/tabbed_module.h"
#include "ui/periodic/element_properties_page.h"
#include "ui/periodic/element_table_page.h"
#include "ui/periodic/element_view.h"
#include "ui/periodic/periodicity_chart_page.h"
#include "ui/periodic/periodicity_sheet_page.h"

namespace tavilor::app {
namespace {

using ui::ModulePage;
using ModuleMaker = std::function<ModulePage*(const ModuleRecord&, QWidget*)>;
using SubPageMaker = ui::TabbedModule::PageMaker;

// Wraps a view's constructor that takes a record and a parent as a ModuleMaker. The lambda
// captures nothing, so the only thing that differs between makers is the type.
template <typename View>
ModuleMaker MakeModule() {
  return [](const ModuleRecord& r, QWidget* parent) -> ModulePage* { return new View(r, parent); };
}

// Tab forms take the parent module's record first and their own record second, in that order.
template <typename View>
SubPageMaker MakeSubPage() {
  return [](const ModuleRecord& m, const ModuleRecord& s, QWidget* parent) -> ModulePage* {
    return new View(m, s, parent);
  };
}

// A tabbed module of its own class over the record's sub-page table.
template <typename View>
ModuleMaker MakeTabbedModule() {
  // Copies the span into the QVector that the constructor takes. It also passes CreateSubPageView,
  // so the view's own class builds its tabs from the same page makers. A record without a table
  // gives an empty list.
  return [](const ModuleRecord& r, QWidget* parent) -> ModulePage* {
    const std::span<const ModuleRecord> pages = SubPageTable(r.viewClass);
    return new View(r, QVector<ModuleRecord>(pages.begin(), pages.end()), &CreateSubPageView, parent);
  };
}

// The built module views, by the catalogue's view class.
const QHash<QString, ModuleMaker>& ModuleViews() {
  // Holds nine entries. Modules missing from it but having a table, such as CGasLaws or
  // CSolutionView, become a plain TabbedModule in CreateModuleView. For the catalogue's records,
  // every view class is either here or has a sub-page table.
  static const QHash<QString, ModuleMaker> views = {
      {QStringLiteral("CFrontView"), MakeModule<ui::FrontPage>()},
      {QStringLiteral("CWeightView"), MakeModule<ui::MoleWeightForm>()},
      {QStringLiteral("CFormulaView"), MakeModule<ui::FormulaForm>()},
      {QStringLiteral("CLewisView"), MakeTabbedModule<ui::LewisView>()},
      {QStringLiteral("CElementView"), MakeTabbedModule<ui::ElementView>()},
      {QStringLiteral("CEquationView"), MakeModule<ui::EquationForm>()},
      {QStringLiteral("CStoichioView"), MakeModule<ui::StoichiometryForm>()},
      {QStringLiteral("CBinayIon"), MakeModule<ui::BinaryIonForm>()},
      {QStringLiteral("CEquServer"), MakeModule<ui::EquationServerForm>()},
  };
  return views;
}

// The built tab forms, by the sub-page table's page class.
const QHash<QString, SubPageMaker>& SubPageViews() {
  using tavilor::GasLaw;
  using tavilor::ThermoQuantity;
  using ui::ConcentrationPage;
  // Keys are matched exactly against the page classes of the sub-page tables; a page with no key
  // here shows as a PendingModule. The 49 keys cover every page listed in those tables. Several
  // keys share one template and differ only in the enum value: the eight gas law pages use
  // GasLawPage, six concentration pages use ConcentrationTab, and three thermochemistry pages use
  // ReactionThermoPage.
  static const QHash<QString, SubPageMaker> views = {
      {QStringLiteral("CBoylePage"), MakeSubPage<ui::GasLawPage<GasLaw::kBoyle>>()},
      {QStringLiteral("CCharlesPage"), MakeSubPage<ui::GasLawPage<GasLaw::kCharles>>()},
      {QStringLiteral("CGaylussacPage"), MakeSubPage<ui::GasLawPage<GasLaw::kGayLussac>>()},
      {QStringLiteral("CAvogadroPage"), MakeSubPage<ui::GasLawPage<GasLaw::kAvogadro>>()},
      {QStringLiteral("CCombinedgasPage"), MakeSubPage<ui::GasLawPage<GasLaw::kCombined>>()},
      {QStringLiteral("CIdeagasPage"), MakeSubPage<ui::GasLawPage<GasLaw::kIdeal>>()},
      {QStringLiteral("CIdeagasDensityPage"), MakeSubPage<ui::GasLawPage<GasLaw::kIdealDensity>>()},
      {QStringLiteral("CIdeagasMassPage"), MakeSubPage<ui::GasLawPage<GasLaw::kIdealMass>>()},
      {QStringLiteral("CRealGasPage"), MakeSubPage<ui::RealGasForm>()},
      {QStringLiteral("CGasStoich"), MakeSubPage<ui::GasStoichiometryForm>()},
      {QStringLiteral("CGasKinetic"), MakeSubPage<ui::GasKineticForm>()},
      {QStringLiteral("CGasEffusion"), MakeSubPage<ui::GasEffusionForm>()},
      {QStringLiteral("CLewisStruct"), MakeSubPage<ui::LewisStructurePage>()},
      {QStringLiteral("CLewisVserp"), MakeSubPage<ui::LewisShapePage>()},
      {QStringLiteral("CLewisDipole"), MakeSubPage<ui::LewisDipolePage>()},
      {QStringLiteral("CLewisMoHybrid"), MakeSubPage<ui::LewisOrbitalPage>()},
      {QStringLiteral("CPercentMassPage"),
       MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kPercentMass>>()},
      {QStringLiteral("CPercentVolumePage"),
       MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kPercentVolume>>()},
      {QStringLiteral("CPercentMassVolumePage"),
       MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kPercentMassVolume>>()},
      {QStringLiteral("CMolarityPage"), MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kMolarity>>()},
      {QStringLiteral("CMolalityPage"), MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kMolality>>()},
      {QStringLiteral("CDilutionPage"), MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kDilution>>()},
      {QStringLiteral("CStoichiometryPage"), MakeSubPage<ui::SolutionStoichiometryForm>()},
      {QStringLiteral("CBoilingPointPage"),
       MakeSubPage<ui::ConcentrationTab<ConcentrationPage::kColligative>>()},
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
      {QStringLiteral("CEnthalpies"), MakeSubPage<ui::ReactionThermoPage<ThermoQuantity::kEnthalpy>>()},
      {QStringLiteral("CHessLaw"), MakeSubPage<ui::HessLawForm>()},
      {QStringLiteral("CEntropy"), MakeSubPage<ui::ReactionThermoPage<ThermoQuantity::kEntropy>>()},
      {QStringLiteral("CEnergy"), MakeSubPage<ui::ReactionThermoPage<ThermoQuantity::kFreeEnergy>>()},
      {QStringLiteral("CThermodynamic"), MakeSubPage<ui::ThermodynamicForm>()},
      {QStringLiteral("CSignificant"), MakeSubPage<ui::SignificantFiguresForm>()},
      {QStringLiteral("CExponentPage"), MakeSubPage<ui::ScientificNotationForm>()},
      {QStringLiteral("CLogarithmsPage"), MakeSubPage<ui::LogarithmsForm>()},
      {QStringLiteral("CQuadraticPage"), MakeSubPage<ui::QuadraticForm>()},
      {QStringLiteral("CUnitConvertion"), MakeSubPage<ui::UnitConversionForm>()},
      {QStringLiteral("CPhysicalPage"), MakeSubPage<ui::PhysicalConstantsForm>()},
      {QStringLiteral("CElementPage"), MakeSubPage<ui::ElementTablePage>()},
      {QStringLiteral("CElementProperties"), MakeSubPage<ui::ElementPropertiesPage>()},
      {QStringLiteral("CPeriodicityChartPage"), MakeSubPage<ui::PeriodicityChartPage>()},
      {QStringLiteral("CPeriodicitySpreadSheet"), MakeSubPage<ui::PeriodicitySheetPage>()},
  };
  return views;
}

}  // namespace

// A maker is looked up first, so CLewisView and CElementView get their own tabbed classes even
// though they also have tables. For example, CGasLaws has no maker but a 12-page table, so it
// becomes a TabbedModule over 12 records. Anything else becomes a PendingModule with no sub-page
// and the menu texts for its menu index.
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

// The lookup uses the tab's own view class, not the module's. The fallback receives the address of
// subPage together with empty menu texts.
ModulePage* CreateSubPageView(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent) {
  if (const auto it = SubPageViews().find(subPage.viewClass); it != SubPageViews().end()) {
    return it.value()(module, subPage, parent);
  }
  return new ui::PendingModule(module, &subPage, {}, parent);
}

}  // namespace tavilor::app
