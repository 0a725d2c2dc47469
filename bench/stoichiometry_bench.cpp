// Budgets: reaction stoichiometry of a four-species reaction, page included,
// under 50 us; naming a binary compound under 1 us; finding one by its name
// or formula under 200 us.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/ionic_compounds.h"
#include "engine/equations/stoichiometry.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/temp_folder.h"

namespace tavilor {
namespace {

// The equation balanced once, as the form keeps it; each Calculate writes a new page.
void BM_CalcReactionStoichiometry4(benchmark::State& state) {
  MarkedText balanced;
  EquationWork work;
  int code = BalanceEquation(MarkupToKinds("Fe`2`O`3` + CO = Fe + CO`2`"), balanced, work);
  const std::string page = GetTempFolder() + "bench_stoichiometry.htm";
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    code |= CalcReactionStoichiometry("100.g;50.0g;;;", balanced.text, balanced.kinds, result, page, work);
    benchmark::DoNotOptimize(result.data());
  }
  if (code != 0) state.SkipWithError("did not calculate");
}
BENCHMARK(BM_CalcReactionStoichiometry4);

void BM_NameBinaryCompound(benchmark::State& state) {
  BinaryCompound compound;
  int code = 0;
  for (auto _ : state) {
    code |= NameBinaryCompound("Hg22+;PO43-", compound);
    benchmark::DoNotOptimize(compound.formula.data());
  }
  if (code != 0) state.SkipWithError("did not name");
}
BENCHMARK(BM_NameBinaryCompound);

void BM_FindBinaryCompound(benchmark::State& state, const char* query) {
  std::vector<BinaryCompound> found;
  int code = 0;
  for (auto _ : state) {
    code |= FindBinaryCompound(query, found);
    benchmark::DoNotOptimize(found.data());
  }
  if (code != 0) state.SkipWithError("did not find");
}
BENCHMARK_CAPTURE(BM_FindBinaryCompound, name, "ammonium hydrogen phosphate");
BENCHMARK_CAPTURE(BM_FindBinaryCompound, formula, "PbO2");

}  // namespace
}  // namespace tavilor
