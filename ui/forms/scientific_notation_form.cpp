/*
 * Builds a six-row drill sheet whose row order matches the enum in the header. The first two rows
 * each hold a box, an "=" button and a result, and hand their row to runSingle with one of the two
 * conversion functions. The four pair rows add, subtract, multiply and divide numbers in
 * scientific notation through addPairRow.
 */
#include "ui/forms/scientific_notation_form.h"

#include "engine/mathreview/scientific_notation.h"

namespace tavilor::ui {

using tavilor::DrillOperation;

ScientificNotationForm::ScientificNotationForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                               QWidget* parent)
    : DrillSheet(module, subPage, parent) {
  const QString oneNumber = tr("You must enter a number in the box on the left.");
  // A table of captions and functions lets one loop add both conversion rows. Each lambda captures
  // its own compute and a copy of oneNumber.
  const struct {
    const char* caption;
    SingleCompute compute;
  } conversions[] = {
      {"1. Conversion to Scientific Notation:", tavilor::ToScientificNotation},
      {"2. Conversion from Scientific Notation:", tavilor::FromScientificNotation},
  };
  for (const auto& conversion : conversions) {
    addRow(tr(conversion.caption), {Box(), Button(QStringLiteral("=")), Result()},
           [=, this, compute = conversion.compute](int row) { runSingle(row, oneNumber, compute); });
  }
  const QString someNumbers = tr("You must enter some numbers in the boxes on the left.");
  // The addition and subtraction rows carry their own message texts; multiplication and division
  // share someNumbers.
  addPairRow(tr("3. Addition:"), DrillOperation::kSciAdd,
             tr("You have to enter some numbers in the boxes on the left."));
  addPairRow(tr("4. Subtraction:"), DrillOperation::kSciSubtract,
             tr("You must enter some values in the boxes on the left."));
  addPairRow(tr("5. Multiplication:"), DrillOperation::kSciMultiply, someNumbers);
  addPairRow(tr("6. Division:"), DrillOperation::kSciDivide, someNumbers);
}

}  // namespace tavilor::ui
