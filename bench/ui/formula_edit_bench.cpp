// A key press in the formula edit control, handled and painted: under 2 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "engine/notation/marked_text.h"
#include "ui/widgets/formula_edit.h"

namespace {

using tavilor::ui::FormulaEdit;

// One key typed at the end of an equation as long as a student's, with the
// automatic rule deciding its kind, then painted at once; Backspace takes it
// back (and paints) so the content stays the same size.
void BM_FormulaEditKeyPressAndPaint(benchmark::State& state) {
  FormulaEdit edit;
  edit.resize(600, 32);
  edit.setMarkup(
      QStringLiteral("K`4`Fe(CN)`6` + KMnO`4` + H`2`SO`4` = KHSO`4` + Fe`2`(SO`4`)`3` + MnSO`4` + HNO"));
  edit.show();
  edit.setFocus();
  edit.setCaretPosition(edit.content().text.size());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  for (auto _ : state) {
    QApplication::sendEvent(&edit, &press);
    edit.repaint();
    QApplication::sendEvent(&edit, &back);
    edit.repaint();
  }
  state.SetItemsProcessed(2 * state.iterations());  // two keys a round
}
BENCHMARK(BM_FormulaEditKeyPressAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
