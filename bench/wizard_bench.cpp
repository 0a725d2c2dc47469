// Budgets: each balance wizard method under 20 us on an equation of 5
// species and under 100 us on 10; reading a list file of 1000 rows under 2 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/equations/equation_list.h"
#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"

namespace tavilor {
namespace {

// Five species; every method balances it.
constexpr const char* kFive = "Cl`2` + OH^-^ = Cl^-^ + ClO`3`^-^ + H`2`O";
// Ten species (argon on both sides). Each method works through it to its status.
constexpr const char* kTen =
    "Fe(CN)`6`^4-^ + MnO`4`^-^ + H^+^ + Ar = Fe^3+^ + Mn^2+^ + NO`3`^-^ + CO`2` + H`2`O + Ar";
// Nine species that the inspection method balances in eleven steps.
constexpr const char* kNine =
    "K`4`Fe(CN)`6` + KMnO`4` + H`2`SO`4` = KHSO`4` + Fe`2`(SO`4`)`3` + MnSO`4` + HNO`3` + CO`2` + H`2`O";

void Wizard(benchmark::State& state, WizardMethod method, const char* marked) {
  const MarkedText input = MarkupToKinds(marked);
  WizardResult result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunBalanceWizard(method, input, result));
    benchmark::DoNotOptimize(result.steps.data());
  }
  state.SetLabel(RunBalanceWizard(method, input, result) == 0 ? "balanced" : "status");
}

BENCHMARK_CAPTURE(Wizard, Inspection5, WizardMethod::kInspection, kFive);
BENCHMARK_CAPTURE(Wizard, OxidationNumber5, WizardMethod::kOxidationNumber, kFive);
BENCHMARK_CAPTURE(Wizard, HalfReactionAcidic5, WizardMethod::kHalfReactionAcidic, kFive);
BENCHMARK_CAPTURE(Wizard, HalfReactionBasic5, WizardMethod::kHalfReactionBasic, kFive);
BENCHMARK_CAPTURE(Wizard, Inspection10, WizardMethod::kInspection, kTen);
BENCHMARK_CAPTURE(Wizard, OxidationNumber10, WizardMethod::kOxidationNumber, kTen);
BENCHMARK_CAPTURE(Wizard, HalfReactionAcidic10, WizardMethod::kHalfReactionAcidic, kTen);
BENCHMARK_CAPTURE(Wizard, HalfReactionBasic10, WizardMethod::kHalfReactionBasic, kTen);
BENCHMARK_CAPTURE(Wizard, Inspection9Balanced, WizardMethod::kInspection, kNine);

void BM_ReadEquationList1000(benchmark::State& state) {
  std::vector<EquationListRow> rows;
  for (int i = 0; i < 1000; ++i)
    rows.push_back(
        {"C`3`H`8` + O`2` = CO`2` + H`2`O", "C`3`H`8` + 5O`2` = 3CO`2` + 4H`2`O", "propane, burning"});
  const std::string file = WriteEquationList(rows);
  std::vector<EquationListRow> read;
  for (auto _ : state) benchmark::DoNotOptimize(ParseEquationList(file, read));
  if (read.size() != rows.size()) state.SkipWithError("rows lost");
}
BENCHMARK(BM_ReadEquationList1000);

}  // namespace
}  // namespace tavilor
