// Budgets: parsing a formula under 1 us; the molecular weight with an amount,
// page included, under 50 us; its page text alone (the file write aside) under 3 us.
//
// Each calculation writes a new page file, as the forms do (they take a fresh
// page path every time): rewriting one file in place makes some file systems
// flush on close, which would measure the disk rather than the engine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/notation/empirical_formula.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/temp_folder.h"

namespace tavilor {
namespace {

void BM_ParseFormula(benchmark::State& state) {
  ParsedFormula parsed;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseFormula("Ca3(PO4)2", parsed));
    benchmark::DoNotOptimize(parsed.elements.data());
  }
}
BENCHMARK(BM_ParseFormula);

void BM_FormulaWeight(benchmark::State& state) {
  FormulaWeightResult weight;
  for (auto _ : state) benchmark::DoNotOptimize(FormulaWeight("[Cu(NH3)4]SO4.H2O", weight));
}
BENCHMARK(BM_FormulaWeight);

void BM_CalcMolecularWeight(benchmark::State& state) {
  const MarkedText input = MarkupToKinds("C`6`H`12`O`6`;180g");
  const std::span<const int> kinds(input.kinds.data(), input.text.find(';'));
  const std::string page = GetTempFolder() + "bench_molecular_weight.htm";
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcMolecularWeight(input.text, kinds, result, page));
  }
}
BENCHMARK(BM_CalcMolecularWeight);

// Building the page text alone into a reused buffer, the file write aside.
template <class Result>
void BuildPage(benchmark::State& state, const Result& result,
               void (*writePage)(const Result&, std::string&)) {
  std::string page;
  for (auto _ : state) {
    page.clear();
    writePage(result, page);
    benchmark::DoNotOptimize(page.data());
  }
}

void BM_MolecularWeightPage(benchmark::State& state) {
  const MarkedText input = MarkupToKinds("C`6`H`12`O`6`;180g");
  MolecularWeightResult result;
  if (ComputeMolecularWeight(input.text, std::span<const int>(input.kinds.data(), input.text.find(';')),
                             result) != 0)
    state.SkipWithError("did not compute");
  BuildPage(state, result, WriteMolecularWeightPage);
}
BENCHMARK(BM_MolecularWeightPage);

void BM_EmpiricalFormulaPage(benchmark::State& state) {
  EmpiricalFormulaResult result;
  if (ComputeEmpiricalFormula("C 40.00%;H 6.71%;O 53.29%;180.16", result) != 0)
    state.SkipWithError("did not compute");
  BuildPage(state, result, WriteEmpiricalFormulaPage);
}
BENCHMARK(BM_EmpiricalFormulaPage);

void BM_CalcEmpiricalFormula(benchmark::State& state) {
  const std::string page = GetTempFolder() + "bench_empirical_formula.htm";
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcEmpiricalFormula("C 40.00%;H 6.71%;O 53.29%;180.16", result, page));
  }
}
BENCHMARK(BM_CalcEmpiricalFormula);

}  // namespace
}  // namespace tavilor
