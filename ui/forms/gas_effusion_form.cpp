/*
 * Builds two Graham's-law calculators, effusion and diffusion, and plugs them into GroupedTab's
 * per-group hooks. Each group is a fraction of two formula inputs over a bar, with "=" and an
 * answer field to its right. groupReady needs both formulas filled. callGroup joins the two
 * markups with ';', passes them to CalcEffusion, and stores the result in that group's Fraction
 * only on success. showGroup then formats the stored value into the answer field. Group numbers
 * are 0 for effusion and 1 for diffusion, matching both the groups table and m_groups.
 */
#include "ui/forms/gas_effusion_form.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

GasEffusionForm::GasEffusionForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : GroupedTab(module, subPage, parent) {
  const struct {
    const char* title;
    const char* caption;
  } groups[] = {{"Effusion", "Rate of Effusion For"}, {"Diffusion", "Distance Traveled by"}};
  // The loop index g is both the index into m_groups and the group number given to
  // watchGroupInput. The order of the groups table must therefore match kEffusion and kDiffusion.
  for (int g = 0; g < 2; ++g) {
    Fraction& fraction = m_groups[static_cast<std::size_t>(g)];
    QFormLayout* fields = addGroup(tr(groups[g].title));
    fields->addRow(new QLabel(tr("Enter formulas into the both boxes:"), formArea()));
    // The ratio as a fraction: gas 1 over gas 2, then = and the answer.
    auto* grid = new QGridLayout;
    // The formulas go on grid rows 0 and 2, leaving row 1 for the bar across both columns. The "="
    // and the answer span rows 0 to 2 so they centre on the bar.
    for (int i = 0; i < 2; ++i) {
      fraction.formulas[static_cast<std::size_t>(i)] = MakeFormulaInput(formArea());
      grid->addWidget(new QLabel(tr(groups[g].caption), formArea()), i * 2, 0);
      grid->addWidget(fraction.formulas[static_cast<std::size_t>(i)], i * 2, 1);
      watchGroupInput(g, fraction.formulas[static_cast<std::size_t>(i)]);
    }
    auto* bar = new QFrame(formArea());
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    grid->addWidget(bar, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("="), formArea()), 0, 2, 3, 1, Qt::AlignCenter);
    fraction.result = MakeAnswerField(formArea());
    // The answer is at least ten '0' glyphs wide in its own font, so the column keeps its width
    // before any result is shown.
    fraction.result->setMinimumWidth(fraction.result->fontMetrics().horizontalAdvance(u'0') * 10);
    grid->addWidget(fraction.result, 0, 3, 3, 1, Qt::AlignVCenter);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    fields->addRow(grid);
  }
  setFocusProxy(m_groups[0].formulas[0]);
}

FormulaEdit* GasEffusionForm::formula(int group, int which) const {
  // at() throws std::out_of_range for a group or formula index outside 0..1 instead of reading
  // past the arrays.
  return m_groups.at(static_cast<std::size_t>(group)).formulas.at(static_cast<std::size_t>(which));
}

FormulaEdit* GasEffusionForm::resultField(int group) const {
  return m_groups.at(static_cast<std::size_t>(group)).result;
}

bool GasEffusionForm::groupReady(int group) const {
  const Fraction& fraction = m_groups.at(static_cast<std::size_t>(group));
  return !fraction.formulas[0]->isEmpty() && !fraction.formulas[1]->isEmpty();
}

int GasEffusionForm::callGroup(int group, const std::string& pagePath) {
  Fraction& fraction = m_groups.at(static_cast<std::size_t>(group));
  // The top formula comes first: markups A and B give the engine "A;B".
  const std::string input =
      fraction.formulas[0]->markup().toStdString() + ';' + fraction.formulas[1]->markup().toStdString();
  tavilor::EffusionResult r;
  // On a non-zero code, fraction.value keeps the previous successful result untouched.
  if (const int code = tavilor::CalcEffusion(input, r, pagePath)) return code;
  fraction.value = std::move(r);
  return 0;
}

void GasEffusionForm::showGroup(int group) {
  const Fraction& fraction = m_groups.at(static_cast<std::size_t>(group));
  ShowResult(fraction.result, tavilor::FormatEffusionResult(fraction.value));
}

void GasEffusionForm::clearGroupResult(int group) {
  m_groups.at(static_cast<std::size_t>(group)).result->clear();
}

// The two formulas are the entry's two fields.
QWidget* GasEffusionForm::groupFaultField(int group, const tavilor::FaultPlace& place) {
  const Fraction& fraction = m_groups.at(static_cast<std::size_t>(group));
  // A field number outside 0..1 gives nullptr, so there is no widget to point at.
  if (place.field < 0 || place.field >= static_cast<int>(fraction.formulas.size())) return nullptr;
  return fraction.formulas[static_cast<std::size_t>(place.field)];
}

void GasEffusionForm::clearGroup(int group) {
  Fraction& fraction = m_groups.at(static_cast<std::size_t>(group));
  for (FormulaEdit* edit : fraction.formulas) edit->clear();
  fraction.result->clear();
  fraction.formulas[0]->setFocus();
}

}  // namespace tavilor::ui
