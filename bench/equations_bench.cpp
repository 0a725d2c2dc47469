// Budgets: balancing propane's combustion under 10 us, a 10-species redox
// equation under 100 us, an equation with two or three independent balances
// and up to 10 species under 100 us, reading an equation under 5 us.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/equation_reader.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/notation/marked_text.h"

namespace tavilor {
namespace {

void BalanceMarked(benchmark::State& state, const char* marked) {
  const MarkedText input = MarkupToKinds(marked);
  EquationWork work;
  MarkedText out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BalanceEquation(input, out, work));
    benchmark::DoNotOptimize(out.text.data());
  }
  if (BalanceEquation(input, out, work) != 0) state.SkipWithError("did not balance");
}

void BM_BalancePropane(benchmark::State& state) {
  BalanceMarked(state, "C`3`H`8` + O`2` = CO`2` + H`2`O");
}
BENCHMARK(BM_BalancePropane);

// Ten species, coefficients in the hundreds.
void BM_BalanceRedox10(benchmark::State& state) {
  BalanceMarked(
      state,
      "K`4`Fe(SCN)`6` + K`2`Cr`2`O`7` + H`2`SO`4` = Fe`2`(SO`4`)`3` + Cr`2`(SO`4`)`3` + CO`2` + H`2`O + "
      "K`2`SO`4` + KNO`3`");
}
BENCHMARK(BM_BalanceRedox10);

// Two independent balances: the choice by oxidation-number classes, then the smallest sum.
void BM_BalanceTwoFreedoms(benchmark::State& state) {
  BalanceMarked(state, "KClO`3` = KCl + KClO`4` + O`2`");
}
BENCHMARK(BM_BalanceTwoFreedoms);

BENCHMARK_CAPTURE(BalanceMarked, PermanganatePeroxide,
                  "KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O");
// Three independent balances, with six, eight and ten species.
BENCHMARK_CAPTURE(BalanceMarked, ThreeBalances6, "Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + N`2`O + H`2`O");
BENCHMARK_CAPTURE(BalanceMarked, ThreeBalances8,
                  "Zn + HNO`3` = Zn(NO`3`)`2` + NO + N`2`O + NH`4`NO`3` + H`2`O");
BENCHMARK_CAPTURE(BalanceMarked, ThreeBalances10,
                  "KMnO`4` + H`2`O`2` + H`2`SO`4` + NaCl = K`2`SO`4` + MnSO`4` + O`2` + H`2`O + Na`2`SO`4` + "
                  "Cl`2`");

// The family and the page of a choice among balances, without the file write.
void BM_BalancePage(benchmark::State& state) {
  const MarkedText input = MarkupToKinds("Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O");
  BalanceResult result;
  std::string page;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeBalance(input, result));
    page.clear();
    WriteBalancePage(result, page);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_BalancePage);

void BM_ReadEquation(benchmark::State& state) {
  const MarkedText input = MarkupToKinds("MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O(l)");
  EquationWork work;
  for (auto _ : state) benchmark::DoNotOptimize(ReadEquation(input, work));
}
BENCHMARK(BM_ReadEquation);

void BM_AssignOxidationNumbers(benchmark::State& state) {
  std::vector<ElementOxidation> numbers;
  for (auto _ : state) benchmark::DoNotOptimize(AssignOxidationNumbers("Pb(C2H3O2)2", 0, numbers));
}
BENCHMARK(BM_AssignOxidationNumbers);

}  // namespace
}  // namespace tavilor
