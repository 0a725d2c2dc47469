// Every engine entry that writes a solution page, in one table: given a page
// path in a folder that does not exist, it returns non-zero with status 80
// and writes nothing (no result text, no folder, no file). An entry that
// writes a page gets its row here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/equations/balancer.h"
#include "engine/gases/gas_laws.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/gases/kinetic_theory.h"
#include "engine/notation/empirical_formula.h"
#include "engine/notation/marked_text.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "engine/thermo/hess_law.h"
#include "engine/thermo/reaction_thermo.h"
#include "test_support.h"

namespace tavilor {
namespace {

int MolecularWeight(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds("H`2`O;36g");
  return CalcMolecularWeight(m.text, std::span<const int>(m.kinds.data(), 3), result, page);
}

int EmpiricalFormula(const std::string& page, std::string& result) {
  return CalcEmpiricalFormula("C 40.00%;H 6.71%;O 53.29%;180.16", result, page);
}

int Balance(const std::string& page, std::string& result) {
  BalanceResult r;
  result.clear();
  const int code = CalcBalance(MarkupToKinds("Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O"), r, page);
  if (code == 0) result = FormatBalanceResult(r.work);
  return code;
}

int GasStoichiometry(const std::string& page, std::string& result) {
  MarkedText balanced;
  EquationWork work;
  if (const int code = BalanceEquation(MarkupToKinds("N`2`(g) + 3H`2`(g) = 2NH`3`(g)"), balanced, work))
    return code;
  return CalcGasStoichiometry("1.00atm;273K;5.00L;12.0L;;", balanced.text, balanced.kinds, result, page,
                              work);
}

int ReactionThermo(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds("CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)");
  return CalcReactionThermo(m.text, m.kinds, "-74.8;0;-393.5;-285.8;", 0, result, page);
}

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

struct PageEntry {
  const char* name;
  int (*run)(const std::string& pagePath, std::string& result);
};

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
    {"CalcReactionThermo", ReactionThermo},
    {"CalcHessLaw", HessLaw},
};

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
    SetEngineStatus(kStatusNone);
    std::string result = "stale";
    EXPECT_NE(entry.run(folder + "/page.htm", result), 0) << entry.name;
    EXPECT_EQ(GetEngineStatus(), kStatusPageNotWritten) << entry.name;
    EXPECT_TRUE(result.empty()) << entry.name;
    EXPECT_FALSE(fs::exists(folder)) << entry.name;
  }
}

}  // namespace
}  // namespace tavilor
