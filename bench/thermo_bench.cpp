// Budgets: the reaction enthalpy of a four-species equation, balancing and
// page included, under 50 us; Hess's law with three rows, page included,
// under 150 us; the reference list read in well under 20 ms (the form's
// filling is measured with the UI benchmarks).
//
// Each calculation writes a new page file, as the forms do (see formulas_bench.cpp).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/notation/marked_text.h"
#include "engine/pages/temp_folder.h"
#include "engine/thermo/hess_law.h"
#include "engine/thermo/reaction_thermo.h"
#include "engine/thermo/thermodynamic_list.h"

namespace tavilor {
namespace {

void ReactionEnthalpy(benchmark::State& state) {
  const std::string page = GetTempFolder() + "bench_thermo.htm";
  const MarkedText equation = MarkupToKinds("CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)");
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        CalcReactionThermo(equation.text, equation.kinds, "-74.8;0;-393.5;-285.8;", 0, result, page));
  }
  if (result != "-890.3") state.SkipWithError("did not calculate");
}
BENCHMARK(ReactionEnthalpy);

void HessLawThreeRows(benchmark::State& state) {
  const std::string page = GetTempFolder() + "bench_hess.htm";
  const MarkedText input = MarkupToKinds(
      "C(s) + 2H`2`(g) = CH`4`(g)|C(s) + O`2`(g) = CO`2`(g);-393.5|H`2`(g) + 1/2O`2`(g) = H`2`O(l);-285.8|"
      "CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l);-890.3");
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcHessLaw(input.text, input.kinds, result, page));
  }
  if (result != "-74.8 kJ") state.SkipWithError("did not calculate");
}
BENCHMARK(HessLawThreeRows);

void ReferenceList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadThermodynamicList());
}
BENCHMARK(ReferenceList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavilor
