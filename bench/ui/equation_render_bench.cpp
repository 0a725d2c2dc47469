// Every clipboard format of a 40-character equation, as Copy Equation and a
// drag build them: under 5 ms.
//   QT_QPA_PLATFORM=offscreen tavilor_ui_bench

#include <memory>

#include <benchmark/benchmark.h>

#include <QMimeData>

#include "engine/notation/marked_text.h"
#include "ui/equation/equation_render.h"

namespace {

// 40 characters once the markers are gone, in bold.
tavilor::FormulaRecord Equation() {
  tavilor::FormulaRecord record;
  record.text = tavilor::MarkupToKinds("3Cu + 8HNO`3`(aq) = 3Cu(NO`3`)`2` + 2NO + 4H`2`O");
  record.font.weight = 700;
  return record;
}

void BM_EquationMimeData(benchmark::State& state) {
  const tavilor::FormulaRecord record = Equation();
  if (record.text.size() != 40) state.SkipWithError("the equation is not 40 characters long");
  for (auto _ : state) {
    std::unique_ptr<QMimeData> data(tavilor::ui::BuildEquationMimeData(record, 1.0));
    benchmark::DoNotOptimize(data.get());
  }
}
BENCHMARK(BM_EquationMimeData)->Unit(benchmark::kMillisecond);

// The two pictures, the larger part of the above.
void BM_EquationPng(benchmark::State& state) {
  const tavilor::FormulaRecord record = Equation();
  for (auto _ : state) benchmark::DoNotOptimize(tavilor::ui::RenderEquationPng(record, 2.0));
}
BENCHMARK(BM_EquationPng)->Unit(benchmark::kMillisecond);

void BM_EquationSvg(benchmark::State& state) {
  const tavilor::FormulaRecord record = Equation();
  for (auto _ : state) benchmark::DoNotOptimize(tavilor::ui::RenderEquationSvg(record));
}
BENCHMARK(BM_EquationSvg)->Unit(benchmark::kMillisecond);

}  // namespace
