/*
 * Builds the module catalogue and the sub-page tables of the tabbed modules, each as a
 * function-local static made on first call. The spans handed out point into those statics, so they
 * stay valid for the whole run. Module and Page build each record. BuildWorkingList copies the
 * catalogue and decides whether the equation server record is kept. SubPageTable picks a page
 * table by the parent module's view class. Both FindRecord overloads share one case-insensitive
 * linear search.
 */
#include "app/module_catalogue.h"

#include <array>
#include <vector>

namespace tavilor::app {

using ui::FileNamePart;
using ui::kNoMenu;
using ui::ModuleMenuText;
using ui::ModuleRecord;
namespace {

// Texts are read as Latin-1. The icon field is filled from FileNamePart of the name only when icon
// is true; otherwise it keeps the record's default.
ModuleRecord Module(int id, const char* name, const char* viewClass, const char* title, int menu = kNoMenu,
                    bool icon = true) {
  ModuleRecord r;
  r.id = id;
  r.name = QString::fromLatin1(name);
  r.viewClass = QString::fromLatin1(viewClass);
  r.title = QString::fromLatin1(title);
  r.menuIndex = menu;
  if (icon) r.icon = FileNamePart(r.name);
  return r;
}

// A tab of a tabbed module. It has no menu and no icon, and its title is empty unless one is
// given.
ModuleRecord Page(int id, const char* name, const char* viewClass, const char* title = "") {
  return Module(id, name, viewClass, title, kNoMenu, false);
}

// Holds 14 records in teaching order. The ids run 0 to 12 and then jump to 19 for the equation
// server, so an id is not always the record's position in the array. Only the balance module has a
// menu index (6). The front page and the server are the only records without an icon.
const std::array<ModuleRecord, 14>& Catalogue() {
  static const std::array<ModuleRecord, 14> records = {
      Module(0, "FronView", "CFrontView", "Front Page", kNoMenu, false),
      Module(1, "Math View", "CMathOverview", "Basic Math Review"),
      Module(2, "Periodic Table", "CElementView", "Periodic Table and Atomic Properties"),
      Module(3, "Chemical Bonds", "CLewisView", "Chemical Bond and Molecular Structure"),
      Module(4, "Binary Ion", "CBinayIon", "Binary Ion Compounds"),
      Module(5, "Balance Reaction", "CEquationView", "Balance Equation", 6),
      Module(6, "Mole Weight", "CWeightView", "The Mole and Molecular Weight"),
      Module(7, "Formula", "CFormulaView", "Empirical and Molecular Formula"),
      Module(8, "Stoichiometry", "CStoichioView", "Reaction Stoichiometry"),
      Module(9, "Gas Laws", "CGasLaws", "Gas Laws"),
      Module(10, "Solutions", "CSolutionView", "Calculating Solution Concentration"),
      Module(11, "Acid and Base", "CAcidsBaseView", "Acids, Bases and Salts"),
      Module(12, "Thermochemistry", "CThermochemistry", "ThermoChemistry and ThermoDynamics"),
      Module(19, "EquServer", "CEquServer", "Equation Server", kNoMenu, false),
  };
  return records;
}

// The pages of one tabbed module, found through viewClass, which is the parent module's view
// class.
struct SubPages {
  const char* viewClass;
  std::vector<ModuleRecord> pages;
};

// Holds seven tables, one per tabbed module of the catalogue. In each table the page ids restart
// at 0 and equal the page's position. A page shows a title only where a third argument gives one,
// such as "Effusion/Diffusion"; every other page has an empty title.
const std::vector<SubPages>& SubPageTables() {
  static const std::vector<SubPages> tables = {
      {"CMathOverview",
       {Page(0, "Significant Figures", "CSignificant"), Page(1, "Scientific Notation", "CExponentPage"),
        Page(2, "Logarithms", "CLogarithmsPage"), Page(3, "Quadratic Equation", "CQuadraticPage"),
        Page(4, "Unit Conversion", "CUnitConvertion"), Page(5, "Physical Constants", "CPhysicalPage")}},
      {"CElementView",
       {Page(0, "Periodic Table", "CElementPage"), Page(1, "Element Properties", "CElementProperties"),
        Page(2, "Periodicity Sheet", "CPeriodicitySpreadSheet"),
        Page(3, "Periodicity Chart", "CPeriodicityChartPage")}},
      {"CLewisView",
       {Page(0, "Lewis Structure", "CLewisStruct"), Page(1, "VSEPR", "CLewisVserp"),
        Page(2, "Dipole", "CLewisDipole"), Page(3, "Hybrid/MO", "CLewisMoHybrid")}},
      {"CGasLaws",
       {Page(0, "Boyle", "CBoylePage"), Page(1, "Charles", "CCharlesPage"),
        Page(2, "Gay Lussac", "CGaylussacPage"), Page(3, "Avogadro", "CAvogadroPage"),
        Page(4, "Combined Gas", "CCombinedgasPage"), Page(5, "Ideal Gas", "CIdeagasPage"),
        Page(6, "Ideal Gas with Density", "CIdeagasDensityPage"),
        Page(7, "Ideal Gas with MW", "CIdeagasMassPage"), Page(8, "Stoichiometry", "CGasStoich"),
        Page(9, "Kinetic", "CGasKinetic"),
        Page(10, "Effusion Diffusion", "CGasEffusion", "Effusion/Diffusion"),
        Page(11, "Real Gas", "CRealGasPage")}},
      {"CSolutionView",
       {Page(0, "Percent By Mass", "CPercentMassPage"), Page(1, "Percent By Volume", "CPercentVolumePage"),
        Page(2, "Mass Volume Percent", "CPercentMassVolumePage", "Mass-Volume Percent"),
        Page(3, "Molarity", "CMolarityPage"), Page(4, "Molality", "CMolalityPage"),
        Page(5, "Dilution", "CDilutionPage"), Page(6, "Stoichiometry", "CStoichiometryPage"),
        Page(7, "Boiling Point Elevation Freezing Point Depression", "CBoilingPointPage",
             "Boiling-Point Elevation/Freezing-Point Depression")}},
      {"CAcidsBaseView",
       {Page(0, "Interconversion", "CInterConversion"),
        Page(1, "Weak Acid/Base Dissociation", "CPhWeakAcidsBase"),
        Page(2, "Weak Acids Mixture", "CPhWeakAcidsMix"),
        Page(3, "Salt Producing Basic Solution", "CPhSaltBaseSolution"),
        Page(4, "Salt Producing Acidic Solution", "CPhSaltAcidSolution"),
        Page(5, "Buffered Solution Acid/Salt", "CBufferSolution"),
        Page(6, "Buffered Solution Base/Salt", "CBufferSolution2"),
        Page(7, "Strong Acid/Strong Base", "CTitrationSASB"),
        Page(8, "Weak Acid/Strong Base", "CTitrationWASB"),
        Page(9, "Strong Acid/Weak Base", "CTitrationWBSA")}},
      {"CThermochemistry",
       {Page(0, "Enthalpies", "CEnthalpies", "Standard Enthalpies of Formation"),
        Page(1, "Hess Law", "CHessLaw", "Hess's Law"),
        Page(2, "Entropy", "CEntropy", "Entropy Changes in Chemical Reactions"),
        Page(3, "Energy", "CEnergy", "Free Energy and Chemical Reactions"),
        Page(4, "Thermodynamic", "CThermodynamic", "Selected Thermodynamic Data")}},
  };
  return tables;
}

// Walks any range of records with a range-for, so it serves the std::array, a span and a QVector
// alike. It returns the position of the first name that matches case-insensitively; with
// duplicates, the first one wins. For example, "gas laws" in the catalogue gives 9. An empty range
// or no match gives -1.
template <typename Range>
int FindIn(const Range& records, const QString& name) {
  int i = 0;
  for (const ModuleRecord& r : records) {
    if (r.name.compare(name, Qt::CaseInsensitive) == 0) return i;
    ++i;
  }
  return -1;
}

}  // namespace

// The static std::array converts to the span, and the span views it without copying.
std::span<const ModuleRecord> ModuleCatalogue() {
  return Catalogue();
}

// Records are copied into the list. With embedded false the list has 13 records, because the
// CEquServer record is dropped; with true it has all 14.
QVector<ModuleRecord> BuildWorkingList(bool embedded) {
  QVector<ModuleRecord> list;
  for (const ModuleRecord& r : Catalogue()) {
    if (r.viewClass == QLatin1String("CEquServer") && !embedded) continue;
    list.push_back(r);
  }
  return list;
}

// The comparison is exact and case-sensitive, unlike FindRecord. A module without a table gets an
// empty span.
std::span<const ModuleRecord> SubPageTable(const QString& viewClass) {
  for (const SubPages& t : SubPageTables()) {
    if (viewClass == QLatin1String(t.viewClass)) return t.pages;
  }
  return {};
}

int FindRecord(std::span<const ModuleRecord> records, const QString& name) {
  return FindIn(records, name);
}
int FindRecord(const QVector<ModuleRecord>& records, const QString& name) {
  return FindIn(records, name);
}

// Every index, 6 included, gets a default-constructed ModuleMenuText, because the argument is not
// used.
ModuleMenuText ModuleMenuFor(int menuIndex) {
  // Menu 6 ("&Equation") is built by the equation form itself.
  Q_UNUSED(menuIndex);
  return {};
}

}  // namespace tavilor::app
