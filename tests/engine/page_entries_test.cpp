// Every engine entry that writes a solution page, in one table: given a page
// path in a folder that does not exist, it returns non-zero with status 80
// and writes nothing (no result text, no folder, no file). An entry that
// writes a page gets its row here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/acidbase/buffer.h"
#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/titration.h"
#include "engine/acidbase/weak_acid_base.h"
#include "engine/equations/balancer.h"
#include "engine/equations/stoichiometry.h"
#include "engine/gases/gas_laws.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/gases/kinetic_theory.h"
#include "engine/notation/empirical_formula.h"
#include "engine/notation/marked_text.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"
#include "engine/solutions/solution_stoichiometry.h"
#include "engine/thermo/hess_law.h"
#include "engine/thermo/reaction_thermo.h"
#include "test_support.h"

namespace tavilor {
namespace {

// The whole marked-up text, ';36g' included, goes to the entry, but only the first three entries
// of m.kinds are passed with it.
int MolecularWeight(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds("H`2`O;36g");
  return CalcMolecularWeight(m.text, std::span<const int>(m.kinds.data(), 3), result, page);
}

int EmpiricalFormula(const std::string& page, std::string& result) {
  return CalcEmpiricalFormula("C 40.00%;H 6.71%;O 53.29%;180.16", result, page);
}

// result is cleared before balancing and filled only on success, so a failed balance leaves it
// empty, as the unwritable-page test requires. The text comes from formatting r.work, not from the
// entry itself.
int Balance(const std::string& page, std::string& result) {
  BalanceResult r;
  result.clear();
  const int code = CalcBalance(MarkupToKinds("Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O"), r, page);
  if (code == 0) result = FormatBalanceResult(r.work);
  return code;
}

// WithBalanced hands the lambda the balanced equation and its work record, and its return value
// becomes this runner's code. The two stoichiometry runners below share this shape.
int GasStoichiometry(const std::string& page, std::string& result) {
  return WithBalanced("N`2`(g) + 3H`2`(g) = 2NH`3`(g)",
                      [&](const MarkedText& balanced, const EquationWork& work) {
                        return CalcGasStoichiometry("1.00atm;273K;5.00L;12.0L;;", balanced.text,
                                                    balanced.kinds, result, page, work);
                      });
}

int ReactionStoichiometry(const std::string& page, std::string& result) {
  return WithBalanced("H`2` + O`2` = H`2`O", [&](const MarkedText& balanced, const EquationWork& work) {
    return CalcReactionStoichiometry("4.0g;;;", balanced.text, balanced.kinds, result, page, work);
  });
}

int SolutionStoichiometry(const std::string& page, std::string& result) {
  return WithBalanced(
      "HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)", [&](const MarkedText& balanced, const EquationWork& work) {
        return CalcSolutionStoichiometry(";;;0.150M;;;0.0250l;0.100M;;;;;;;;;", balanced, work, result, page);
      });
}

// The heats give one value per species in the order written, reactants then products: -74.8 for
// CH4, 0 for O2, -393.5 for CO2 and -285.8 for H2O.
int ReactionThermo(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds("CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)");
  return CalcReactionThermo(m.text, m.kinds, "-74.8;0;-393.5;-285.8;", 0, result, page);
}

// Steps follow the target after '|', each with its heat after ';'. The two steps add up to the
// target, so their heats sum to -110.5 + -283.0 = -393.5.
int HessLaw(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds(
      "C(s) + O`2`(g) = CO`2`(g)|C(s) + 1/2O`2`(g) = CO(g);-110.5|CO(g) + 1/2O`2`(g) = CO`2`(g);-283.0");
  return CalcHessLaw(m.text, m.kinds, result, page);
}

// An entry with the text signature, on one fixed input.
template <int (*Entry)(std::string_view, std::string&, const std::string&), const char* Input>
int TextEntry(const std::string& page, std::string& result) {
  return Entry(Input, result, page);
}
// Each input is a namespace-scope constexpr array because a non-type template argument of
// TextEntry must name an object with linkage; a string literal written in place would not compile.
constexpr char kBoyleInput[] = "760mmHg;5.00L;X;2.00L";
constexpr char kCharlesInput[] = "2.0L;25C;X;50C";
constexpr char kGayLussacInput[] = "1.00atm;300K;X;350K";
constexpr char kAvogadroInput[] = "2.00L;0.100;X;0.250";
constexpr char kCombinedInput[] = "1.00atm;2.50L;25C;2.00atm;X;100C";
constexpr char kIdealInput[] = "1.00atm;X;273K;1.00";
constexpr char kDensityInput[] = "1.00atm;X;273K;CO`2`";
constexpr char kMassInput[] = "X;2.50L;25.0C;5.00g;32.0;";
constexpr char kRealInput[] = "X;0.500L;300K;1.00;CO`2`";
constexpr char kKineticInput[] = "25C";
constexpr char kVelocityInput[] = "32.0;300K;";
constexpr char kEffusionInput[] = "H`2`;O`2`";
constexpr char kPercentMassInput[] = "X;90.0g;X;10.0";
constexpr char kPercentVolumeInput[] = "35.0ml;0.250l;X";
constexpr char kPercentMassVolumeInput[] = "5.00g;250ml;X";
constexpr char kMolarityInput[] = "X;5.85g;X;NaCl;250ml;X";
constexpr char kMolalityInput[] = "X;5.85g;X;NaCl;0.500kg;X;X;X;X";
constexpr char kDilutionInput[] = "2.00;50.0ml;X;X;0.400;X";
constexpr char kColligativeInput[] = "0.0500;X;X;X;250g;CCl`4`;X;X;X;X;X";
constexpr char kWeakAcidInput[] = "0.10;1.8e-5;";
constexpr char kWeakBaseInput[] = "0.15;1.8e-5";
constexpr char kMixtureInput[] = "1.0e-4;1.0;1.0e-4;1.0e-6";
constexpr char kSaltBasicInput[] = "NaC`2`H`3`O`2`;0.10;1.8e-5";
constexpr char kSaltAcidicInput[] = "NH`4`Cl;0.10;1.8e-5";

// A hydronium concentration of 1.0e-3 corresponds to pH 3.
int PhInterconversion(const std::string& page, std::string& result) {
  return CalcPhInterconversion(kHydronium, "1.0e-3", result, page);
}
// The state filled here is thrown away; only the page and the result are checked.
int Buffer(const std::string& page, std::string& result) {
  BufferState state;
  return CalcBuffer("NH`3`;0.10;1.8e-5;NH`4`Cl;0.10", result, page, true, state);
}
// The After Reaction step appends to the Original page it is given.
int BufferAddition(const std::string& page, std::string& result) {
  BufferState state;
  if (ComputeBuffer("NH`3`;0.10;1.8e-5;NH`4`Cl;0.10", true, state) != 0) return -1;
  return CalcBufferAddition("1.0L;HCl;0.010", result, page, state);
}
int TitrationSASB(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationSASB("HCl;25.0mL;0.100;NaOH;;0.100", result, record, page);
}
int TitrationWASB(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationWASB("HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100", result, record, page);
}
int TitrationWBSA(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationWBSA("HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5", result, record, page);
}

// name labels the failure messages; run drives the entry on its fixed input with the page path
// given.
struct PageEntry {
  const char* name;
  int (*run)(const std::string& pagePath, std::string& result);
};

// Both tests walk this whole table, so each row is checked both for writing a full page and for
// failing cleanly on an unwritable path.
constexpr PageEntry kPageEntries[] = {
    {"CalcMolecularWeight", MolecularWeight},
    {"CalcEmpiricalFormula", EmpiricalFormula},
    {"CalcBalance", Balance},
    {"CalcBoyle", TextEntry<CalcBoyle, kBoyleInput>},
    {"CalcCharles", TextEntry<CalcCharles, kCharlesInput>},
    {"CalcGayLussac", TextEntry<CalcGayLussac, kGayLussacInput>},
    {"CalcAvogadro", TextEntry<CalcAvogadro, kAvogadroInput>},
    {"CalcCombinedGas", TextEntry<CalcCombinedGas, kCombinedInput>},
    {"CalcIdealGas", TextEntry<CalcIdealGas, kIdealInput>},
    {"CalcIdealGasDensity", TextEntry<CalcIdealGasDensity, kDensityInput>},
    {"CalcIdealGasMass", TextEntry<CalcIdealGasMass, kMassInput>},
    {"CalcRealGas", TextEntry<CalcRealGas, kRealInput>},
    {"CalcKineticEnergy", TextEntry<CalcKineticEnergy, kKineticInput>},
    {"CalcRmsVelocity", TextEntry<CalcRmsVelocity, kVelocityInput>},
    {"CalcEffusion", TextEntry<CalcEffusion, kEffusionInput>},
    {"CalcGasStoichiometry", GasStoichiometry},
    {"CalcReactionStoichiometry", ReactionStoichiometry},
    {"CalcPercentMass", TextEntry<CalcPercentMass, kPercentMassInput>},
    {"CalcPercentVolume", TextEntry<CalcPercentVolume, kPercentVolumeInput>},
    {"CalcPercentMassVolume", TextEntry<CalcPercentMassVolume, kPercentMassVolumeInput>},
    {"CalcMolarity", TextEntry<CalcMolarity, kMolarityInput>},
    {"CalcMolality", TextEntry<CalcMolality, kMolalityInput>},
    {"CalcDilution", TextEntry<CalcDilution, kDilutionInput>},
    {"CalcSolutionStoichiometry", SolutionStoichiometry},
    {"CalcColligative", TextEntry<CalcColligative, kColligativeInput>},
    {"CalcPhInterconversion", PhInterconversion},
    {"CalcWeakAcid", TextEntry<CalcWeakAcid, kWeakAcidInput>},
    {"CalcWeakBase", TextEntry<CalcWeakBase, kWeakBaseInput>},
    {"CalcWeakAcidMixture", TextEntry<CalcWeakAcidMixture, kMixtureInput>},
    {"CalcSaltBasic", TextEntry<CalcSaltBasic, kSaltBasicInput>},
    {"CalcSaltAcidic", TextEntry<CalcSaltAcidic, kSaltAcidicInput>},
    {"CalcBuffer", Buffer},
    {"CalcBufferAddition", BufferAddition},
    {"CalcTitrationSASB", TitrationSASB},
    {"CalcTitrationWASB", TitrationWASB},
    {"CalcTitrationWBSA", TitrationWBSA},
    {"CalcReactionThermo", ReactionThermo},
    {"CalcHessLaw", HessLaw},
};

// Each entry gets its own path from GetPagePath. The page must end with the closing html tag and a
// newline, so a page cut short fails even when the entry returns 0.
TEST(PageEntries, WriteTheirPage) {
  for (const PageEntry& entry : kPageEntries) {
    const std::string path = GetPagePath();
    std::string result;
    EXPECT_EQ(entry.run(path, result), 0) << entry.name << ": " << GetEngineMessage();
    EXPECT_FALSE(result.empty()) << entry.name;
    EXPECT_TRUE(ReadPageFile(path).ends_with("</html>\n")) << entry.name;
  }
}

TEST(PageEntries, UnwritablePageIsAStatusNotAnExit) {
  namespace fs = std::filesystem;
  const std::string folder = GetTempFolder() + "no-such-folder";
  for (const PageEntry& entry : kPageEntries) {
    // The status is reset first so a status left by an earlier entry cannot pass the check for
    // this one.
    SetEngineStatus(kStatusNone);
    // result starts non-empty, so the empty check below proves the entry cleared it on failure.
    std::string result = "stale";
    EXPECT_NE(entry.run(folder + "/page.htm", result), 0) << entry.name;
    EXPECT_EQ(GetEngineStatus(), kStatusPageNotWritten) << entry.name;
    EXPECT_TRUE(result.empty()) << entry.name;
    // The folder must still be missing afterwards, so an entry that creates folders on its way to
    // the page fails here.
    EXPECT_FALSE(fs::exists(folder)) << entry.name;
  }
}

}  // namespace
}  // namespace tavilor
