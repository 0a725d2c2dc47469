// Budgets: every gas entry, page included, under 50 us; gas stoichiometry of
// a four-species equation, balancing included, under 100 us.
//
// Each calculation writes a new page file, as the forms do (see formulas_bench.cpp).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/equations/balancer.h"
#include "engine/gases/gas_laws.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/gases/kinetic_theory.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/temp_folder.h"

namespace tavilor {
namespace {

using TextEntry = int (*)(std::string_view, std::string&, const std::string&);

// Times each gas entry, its calculation and page together, on one typed input, deleting the shared
// page file outside the timed part so that every call writes a new file. After the loop each entry
// runs once more, and a nonzero code marks that benchmark as failed. Gas stoichiometry is timed as
// balance and then calculate, with a fresh balanced text and work in every iteration. The two
// page-text benchmarks time the calculation and the building of its page into a reused string,
// with no file write.
void RunEntry(benchmark::State& state, TextEntry entry, const char* input) {
  const std::string page = GetTempFolder() + "bench_gases.htm";
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(entry(input, result, page));
  }
  if (entry(input, result, page) != 0) state.SkipWithError("did not calculate");
}

// Each capture names the benchmark after its entry and passes the entry and its input text to
// RunEntry.
BENCHMARK_CAPTURE(RunEntry, CalcBoyle, CalcBoyle, "760mmHg;5.00L;X;2.00L");
BENCHMARK_CAPTURE(RunEntry, CalcCharles, CalcCharles, "2.0L;25C;X;50C");
BENCHMARK_CAPTURE(RunEntry, CalcGayLussac, CalcGayLussac, "1.00atm;300K;X;350K");
BENCHMARK_CAPTURE(RunEntry, CalcAvogadro, CalcAvogadro, "2.00L;0.100;X;0.250");
BENCHMARK_CAPTURE(RunEntry, CalcCombinedGas, CalcCombinedGas, "1.00atm;2.50L;25C;2.00atm;X;100C");
BENCHMARK_CAPTURE(RunEntry, CalcIdealGas, CalcIdealGas, "1.00atm;X;273K;1.00");
BENCHMARK_CAPTURE(RunEntry, CalcIdealGasDensity, CalcIdealGasDensity, "1.00atm;X;273K;CO`2`");
BENCHMARK_CAPTURE(RunEntry, CalcIdealGasMass, CalcIdealGasMass, "X;2.50L;25.0C;5.00g;;O`2`");
BENCHMARK_CAPTURE(RunEntry, CalcRealGas, CalcRealGas, "X;0.500L;300K;1.00;CO`2`");
BENCHMARK_CAPTURE(RunEntry, CalcKineticEnergy, CalcKineticEnergy, "25C");
BENCHMARK_CAPTURE(RunEntry, CalcRmsVelocity, CalcRmsVelocity, "O`2`;25.0C;");
BENCHMARK_CAPTURE(RunEntry, CalcEffusion, CalcEffusion, "H`2`;O`2`");

// As tavilor-calc and the form do it: Balance, then Calculate.
void BM_CalcGasStoichiometry4(benchmark::State& state) {
  const MarkedText equation = MarkupToKinds("CH`4`(g) + O`2`(g) = CO`2`(g) + H`2`O(l)");
  const std::string page = GetTempFolder() + "bench_gas_stoichiometry.htm";
  std::string result;
  int code = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    // Declared inside the loop so every iteration balances from nothing, with no result left over
    // from the last one.
    MarkedText balanced;
    EquationWork work;
    code |= BalanceEquation(equation, balanced, work);
    // The calculation reads the balanced text and kinds and the work that BalanceEquation just
    // filled, so balancing has to come first.
    code |=
        CalcGasStoichiometry("1.00atm;25C;16.0g;2.50L;;;", balanced.text, balanced.kinds, result, page, work);
    benchmark::DoNotOptimize(result.data());
  }
  if (code != 0) state.SkipWithError("did not calculate");
}
BENCHMARK(BM_CalcGasStoichiometry4);

// The calculation and its page text, the file write aside.
void BM_CombinedGasPageText(benchmark::State& state) {
  std::string page;
  for (auto _ : state) {
    // Made inside the timed loop, so building the result is part of each measurement.
    GasLawResult r;
    benchmark::DoNotOptimize(ComputeGasLaw(GasLaw::kCombined, "1.00atm;2.50L;25C;2.00atm;X;100C", r));
    page.clear();
    WriteGasLawPage(r, page);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_CombinedGasPageText);

void BM_GasStoichiometry4PageText(benchmark::State& state) {
  const MarkedText equation = MarkupToKinds("CH`4`(g) + O`2`(g) = CO`2`(g) + H`2`O(l)");
  std::string page;
  for (auto _ : state) {
    MarkedText balanced;
    EquationWork work;
    GasStoichiometryResult r;
    // Balancing is timed together with the computation here, since ComputeGasStoichiometry takes
    // the balanced equation and its work.
    benchmark::DoNotOptimize(BalanceEquation(equation, balanced, work));
    benchmark::DoNotOptimize(ComputeGasStoichiometry("1.00atm;25C;16.0g;2.50L;;;", balanced, work, r));
    page.clear();
    WriteGasStoichiometryPage(r, page);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_GasStoichiometry4PageText);

}  // namespace
}  // namespace tavilor
