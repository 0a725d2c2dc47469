/*
 * Lays out the page for a X^2 + b X + c = 0: a row of three coefficient boxes and three result
 * fields for the discriminant and the two roots. A calculation passes the three box texts to
 * ComputeQuadratic. On code 0 the result is kept in m_result, and showOutputs later writes its
 * texts into the fields. A nonzero code is returned unchanged and m_result keeps the previous
 * result. resetInputs and clearOutputs empty the boxes and the result fields separately.
 */
#include "ui/forms/quadratic_form.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/pages/engine_status.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

QuadraticForm::QuadraticForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : MathReviewTab(module, subPage, parent) {
  auto* column = new QVBoxLayout(formArea());
  // QLabel detects the rich text and renders the <sup> tags; the non-breaking space keeps "= 0"
  // together.
  auto* equation = new QLabel(QStringLiteral("a X<sup>2</sup> + b X + c = &nbsp;0"), formArea());
  QFont larger = equation->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.25);
  equation->setFont(larger);
  column->addWidget(equation);

  auto* inputs = new QHBoxLayout;
  // Each box is as wide as a sample exponent-form string in this font, so a number in that form
  // fits; the result fields get at least twice this width.
  const int width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0.000000e-00"));
  // Pointers to the members let a single loop create each box and store it in m_a, m_b and m_c in
  // turn.
  QLineEdit** boxes[] = {&m_a, &m_b, &m_c};
  const char* names[] = {"a =", "b =", "c ="};
  for (int i = 0; i < 3; ++i) {
    *boxes[i] = new QLineEdit(formArea());
    (*boxes[i])->setFixedWidth(width);
    auto* label = new QLabel(tr(names[i]), formArea());
    // The buddy ties each label to its box, so activating the label moves focus into the box.
    label->setBuddy(*boxes[i]);
    inputs->addWidget(label);
    inputs->addWidget(*boxes[i]);
    watchInput(*boxes[i]);
  }
  inputs->addStretch(1);
  column->addLayout(inputs);

  auto* outputs = new QFormLayout;
  outputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  m_discriminant = MakeResultField(formArea());
  m_x1 = MakeResultField(formArea());
  m_x2 = MakeResultField(formArea());
  for (FormulaEdit* field : {m_discriminant, m_x1, m_x2}) field->setMinimumWidth(width * 2);
  outputs->addRow(new QLabel(QStringLiteral("b<sup>2</sup> - 4ac ="), formArea()), m_discriminant);
  outputs->addRow(new QLabel(QStringLiteral("X<sub>1</sub> = "), formArea()), m_x1);
  outputs->addRow(new QLabel(QStringLiteral("X<sub>2</sub> = "), formArea()), m_x2);
  column->addLayout(outputs);
  column->addStretch(1);
  setInputFields({m_a, m_b, m_c});
  setFocusProxy(m_a);
}

void QuadraticForm::resetInputs() {
  for (QLineEdit* box : {m_a, m_b, m_c}) box->clear();
}

void QuadraticForm::clearOutputs() {
  for (FormulaEdit* field : {m_discriminant, m_x1, m_x2}) field->clear();
}

int QuadraticForm::callEngine(const std::string&) {
  tavilor::QuadraticResult result;
  // Computes into a local first, so a failed call leaves the last good result untouched.
  if (const int code = tavilor::ComputeQuadratic(BoxText(m_a), BoxText(m_b), BoxText(m_c), result))
    return code;
  m_result = std::move(result);
  return 0;
}

void QuadraticForm::showOutputs() {
  ShowResult(m_discriminant, m_result.discriminantText);
  ShowResult(m_x1, m_result.x1Text);
  ShowResult(m_x2, m_result.x2Text);
}

}  // namespace tavilor::ui
