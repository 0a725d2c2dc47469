// Budgets: balancing propane's combustion under 10 us, a 10-species redox
// equation under 100 us, reading an equation under 5 us.

#include <benchmark/benchmark.h>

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

// Two degrees of freedom: the electron-transfer row with oxidation numbers.
void BM_BalanceTwoFreedoms(benchmark::State& state) {
  BalanceMarked(state, "KClO`3` = KCl + KClO`4` + O`2`");
}
BENCHMARK(BM_BalanceTwoFreedoms);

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
