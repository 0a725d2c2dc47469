/*
 * Builds a six-row significant-figure sheet whose order matches the enum in the header: count a
 * number's figures, round it, then four pair rows that use the significant-figure operations. The
 * first two rows bring their own handlers, while the pair rows use addPairRow with a shared
 * message.
 */
#include "ui/forms/significant_figures_form.h"

#include "engine/mathreview/significant_figures.h"

namespace tavilor::ui {

using tavilor::DrillOperation;

SignificantFiguresForm::SignificantFiguresForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                               QWidget* parent)
    : DrillSheet(module, subPage, parent) {
  const QString oneNumber = tr("You must enter a number in the box on the left.");
  const QString twoNumbers = tr("You must enter some numbers in the boxes on the left.");
  addRow(tr("1. Get Significant Figure:"), {Box(), Button(tr("&Get")), Result()}, [=, this](int row) {
    // A nonzero return from GetSigFigs is passed on as 1, and answer is left untouched. On success
    // the count is written in decimal, e.g. 3 gives "3".
    runSingle(row, oneNumber, [](std::string_view box, std::string& answer) {
      int count = 0;
      if (tavilor::GetSigFigs(box, count) != 0) return 1;
      answer = std::to_string(count);
      return 0;
    });
  });
  addRow(tr("2. Round-Off:"),
         {Box(), Text(tr("to")), Box(), Text(tr("figures")), Button(tr("&Round")), Result()},
         [=, this](int row) {
           // Stops unless rowFilled accepts the row; box 0 is the number and box 1 the number of
           // figures to round to.
           if (!rowFilled(row, oneNumber)) return;
           tavilor::DrillResult result;
           if (tavilor::ComputeSigRoundOff(boxText(row, 0), boxText(row, 1), result) != 0)
             return refuseRowWithEngineMessage(row);
           showResult(row, 0, result.display);
         });
  addPairRow(tr("3. Addition:"), DrillOperation::kSigAdd, twoNumbers);
  addPairRow(tr("4. Subtraction:"), DrillOperation::kSigSubtract, twoNumbers);
  addPairRow(tr("5. Multiplication:"), DrillOperation::kSigMultiply, twoNumbers);
  addPairRow(tr("6. Division:"), DrillOperation::kSigDivide, twoNumbers);
}

}  // namespace tavilor::ui
