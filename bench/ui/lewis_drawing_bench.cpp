// Budget: a step change of the Lewis drawing repaints in under 16 ms (one
// frame). Each iteration moves the drawing to its next step and paints it at
// once, as Next Step does; the shape, polarity and orbital steps load and
// draw their pictures.
//   QT_QPA_PLATFORM=offscreen tavilor_ui_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"
#include "ui/widgets/lewis_drawing.h"

namespace {

void StepChanges(benchmark::State& state, const char* formula) {
  const tavilor::MarkedText m = tavilor::MarkupToKinds(formula);
  tavilor::LewisWork work;
  tavilor::LewisGrid grid{};
  tavilor::LewisGrid copy{};
  std::string description;
  if (tavilor::LewisStructure(m.text, m.kinds, description, work, grid, copy) != 0 ||
      tavilor::LewisDescription(m.text, m.kinds, description, work, grid, copy) != 0)
    state.SkipWithError("no description");
  tavilor::ui::LewisDrawing drawing;
  drawing.resize(480, 480);
  drawing.setGrid(grid);
  drawing.setDescription(description);
  drawing.setCaption(QString::fromLatin1(formula));
  drawing.show();
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    drawing.setStep(step);
    drawing.repaint();
    step = (step + 1) % tavilor::kLewisStepCount;
  }
}

void BM_StepChangeSulfate(benchmark::State& state) {
  StepChanges(state, "SO`4`^2-^");
}
BENCHMARK(BM_StepChangeSulfate)->Unit(benchmark::kMillisecond);

void BM_StepChangeWater(benchmark::State& state) {
  StepChanges(state, "H`2`O");
}
BENCHMARK(BM_StepChangeWater)->Unit(benchmark::kMillisecond);

}  // namespace
