// Budgets: every drill entry under 5 us; converting a value into the twelve
// units of length under 10 us.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/mathreview/logarithms.h"
#include "engine/mathreview/physical_constants.h"
#include "engine/mathreview/quadratic.h"
#include "engine/mathreview/scientific_notation.h"
#include "engine/mathreview/significant_figures.h"
#include "engine/mathreview/unit_conversion.h"

namespace tavilor {
namespace {

using TextEntry = int (*)(std::string_view, std::string&);

// Every entry below runs through this one loop. result lives outside the loop and is passed to
// each call, and its data pointer is kept after the call so the written text cannot be optimized
// away. The entry's return code is kept but not checked.
void RunEntry(benchmark::State& state, TextEntry entry, std::string_view input) {
  std::string result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(entry(input, result));
    benchmark::DoNotOptimize(result.data());
  }
}

// Each capture names the run, then passes the entry and its ';'-separated input on to RunEntry.
BENCHMARK_CAPTURE(RunEntry, SciAdd, SciAdd, "9.8e2;3.0e1");
BENCHMARK_CAPTURE(RunEntry, SciSubtract, SciSubtract, "1.50e-2;2.5e-3");
BENCHMARK_CAPTURE(RunEntry, SciMultiply, SciMultiply, "9.96e2;1.0");
BENCHMARK_CAPTURE(RunEntry, SciDivide, SciDivide, "6.02e23;2.50x10-3");
BENCHMARK_CAPTURE(RunEntry, SigRoundOff, SigRoundOff, "12345;2");
BENCHMARK_CAPTURE(RunEntry, SigAdd, SigAdd, "1200;345");
BENCHMARK_CAPTURE(RunEntry, SigSubtract, SigSubtract, "12.52;1.1");
BENCHMARK_CAPTURE(RunEntry, SigMultiply, SigMultiply, "8.314;298.15");
BENCHMARK_CAPTURE(RunEntry, SigDivide, SigDivide, "1.0;6.63e-34");
BENCHMARK_CAPTURE(RunEntry, CommonLog, CommonLog, "2.50");
BENCHMARK_CAPTURE(RunEntry, NaturalLog, NaturalLog, "100");
BENCHMARK_CAPTURE(RunEntry, LogOfProduct, LogOfProduct, "2.0;3.0;1");
BENCHMARK_CAPTURE(RunEntry, SolveQuadratic, SolveQuadratic, "1;2;-8");

void BM_ConvertUnits(benchmark::State& state) {
  const int category = static_cast<int>(state.range(0));
  // Registered only with 0 and kTemperatureCategory, so there are exactly two runs: the
  // temperature run sends "1;98.6" and every other category sends "11;1.000000".
  const std::string request = category == kTemperatureCategory ? "1;98.6" : "11;1.000000";
  std::string result;
  for (auto _ : state) {
    // ConvertUnits takes the category apart from the request text, unlike the two-argument entries
    // timed through RunEntry.
    benchmark::DoNotOptimize(ConvertUnits(category, request, result));
    benchmark::DoNotOptimize(result.data());
  }
}
// ArgName labels each run by its category number in the output.
BENCHMARK(BM_ConvertUnits)->Arg(0)->Arg(kTemperatureCategory)->ArgName("category");

// ListPhysicalConstants takes no input text, so it cannot share RunEntry's function-pointer
// signature.
void BM_ListPhysicalConstants(benchmark::State& state) {
  std::string result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListPhysicalConstants(result));
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_ListPhysicalConstants);

}  // namespace
}  // namespace tavilor
