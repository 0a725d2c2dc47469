// Every clipboard format of a 40-character equation, as Copy Equation and a
// drag build them: under 5 ms.
//   QT_QPA_PLATFORM=offscreen tavilor_ui_bench

#include <memory>

#include <benchmark/benchmark.h>

#include <QMimeData>

#include "engine/notation/marked_text.h"
#include "ui/equation/equation_render.h"

namespace {

void BM_EquationMimeData(benchmark::State& state) {
  tavilor::FormulaRecord record;
  // 40 characters once the markers are gone.
  record.text = tavilor::MarkupToKinds("3Cu + 8HNO`3`(aq) = 3Cu(NO`3`)`2` + 2NO + 4H`2`O");
  if (record.text.size() != 40) state.SkipWithError("the equation is not 40 characters long");
  record.font.weight = 700;
  for (auto _ : state) {
    std::unique_ptr<QMimeData> data(tavilor::ui::BuildEquationMimeData(record, 1.0));
    benchmark::DoNotOptimize(data.get());
  }
}
BENCHMARK(BM_EquationMimeData)->Unit(benchmark::kMillisecond);

}  // namespace
