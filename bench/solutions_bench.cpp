// Budgets: every concentration entry, page included, under 50 us; solution
// stoichiometry of a four-species equation, balancing included, under 100 us.
//
// Each calculation writes a new page file, as the forms do (see formulas_bench.cpp).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "engine/equations/balancer.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/temp_folder.h"
#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"
#include "engine/solutions/solution_stoichiometry.h"

namespace tavilor {
namespace {

// Every concentration entry below shares one page file name, which is passed to RunTextEntry
// together with the entry and its input.
void RunEntry(benchmark::State& state, TextEntry entry, const char* input) {
  RunTextEntry(state, entry, input, "bench_solutions.htm");
}

// Inputs are ';'-separated fields that each entry reads by position, with the units written into
// the field itself.
BENCHMARK_CAPTURE(RunEntry, CalcPercentMass, CalcPercentMass, "X;90.0g;X;10.0");
BENCHMARK_CAPTURE(RunEntry, CalcPercentVolume, CalcPercentVolume, "35.0ml;0.250l;X");
BENCHMARK_CAPTURE(RunEntry, CalcPercentMassVolume, CalcPercentMassVolume, "5.00g;250ml;X");
BENCHMARK_CAPTURE(RunEntry, CalcMolarity, CalcMolarity, "X;5.85g;X;NaCl;250ml;X");
BENCHMARK_CAPTURE(RunEntry, CalcMolality, CalcMolality, "X;5.85g;X;NaCl;0.500kg;X;X;X;X");
BENCHMARK_CAPTURE(RunEntry, CalcDilution, CalcDilution, "2.00;50.0ml;X;X;0.400;X");
BENCHMARK_CAPTURE(RunEntry, CalcColligative, CalcColligative, "X;1.00g;X;X;20.0g;C`6`H`6`;X;X;X;X;4.00c");

// As tavilor-calc and the form do it: Balance, then Calculate.
void BM_CalcSolutionStoichiometry4(benchmark::State& state) {
  // RunBalanceThen gets the unbalanced equation, its page name and this callback; the callback
  // receives the balanced equation and its work for the calculation.
  RunBalanceThen(
      state, "HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)", "bench_solution_stoichiometry.htm",
      [](const MarkedText& balanced, const EquationWork& work, std::string& result, const std::string& page) {
        // Seventeen fields, counted from the sixteen semicolons, with values only in the fourth,
        // seventh and eighth.
        return CalcSolutionStoichiometry(";;;0.150M;;;0.0250l;0.100M;;;;;;;;;", balanced, work, result, page);
      });
}
BENCHMARK(BM_CalcSolutionStoichiometry4);

// The calculation and its page text, the file write aside.
void BM_ColligativePageText(benchmark::State& state) {
  std::string page;
  for (auto _ : state) {
    // A fresh result each round, so nothing from the last computation carries over.
    ColligativeResult r;
    // The return code is kept for the optimizer but not checked.
    benchmark::DoNotOptimize(ComputeColligative("X;1.00g;X;X;20.0g;C`6`H`6`;X;X;X;X;4.00c", r));
    // Emptied each round so the page holds only this round's text.
    page.clear();
    WriteColligativePage(r, page);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_ColligativePageText);

void BM_SolutionStoichiometry4PageText(benchmark::State& state) {
  // Parsed once outside the loop. Balancing, computing and page text are timed but no file is
  // written, for comparison with BM_CalcSolutionStoichiometry4.
  const MarkedText equation = MarkupToKinds("HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)");
  std::string page;
  for (auto _ : state) {
    // Declared inside the loop so each balance starts from empty objects.
    MarkedText balanced;
    EquationWork work;
    SolutionStoichiometryResult r;
    benchmark::DoNotOptimize(BalanceEquation(equation, balanced, work));
    benchmark::DoNotOptimize(
        ComputeSolutionStoichiometry(";;;0.150M;;;0.0250l;0.100M;;;;;;;;;", balanced, work, r));
    page.clear();
    WriteSolutionStoichiometryPage(r, page);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_SolutionStoichiometry4PageText);

}  // namespace
}  // namespace tavilor
