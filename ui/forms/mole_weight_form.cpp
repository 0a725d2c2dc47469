/*
 * Computes molar mass, composition and amount conversions for a formula typed with optional amount
 * and unit. The constructor lays out the formula input, the amount box with a g/mol/num unit list,
 * and four result fields. callEngine packs the formula text, the amount and the unit into one
 * engine input and passes the formula's kinds alongside. It keeps the result only on success.
 * showOutputs writes the four texts from that kept result, and fillResultList turns its
 * per-element rows into tree items.
 */
#include "ui/forms/mole_weight_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTreeWidget>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

using tavilor::ui::MakeFormulaInput;
using tavilor::ui::MakeResultField;
using tavilor::ui::ShowResult;

MoleWeightForm::MoleWeightForm(const ModuleRecord& module, QWidget* parent)
    : CalculatorForm(module, nullptr, parent) {
  auto* layout = new QFormLayout(formArea());
  m_formula = MakeFormulaInput(formArea());
  layout->addRow(tr("Formula:"), m_formula);

  auto* amountRow = new QHBoxLayout;
  m_amount = new QLineEdit(formArea());
  m_amount->setPlaceholderText(tr("optional"));
  m_unit = new QComboBox(formArea());
  // Item order must match kUnits in callEngine, since the current index picks the unit: 0 is
  // grams, 1 moles, 2 molecules.
  m_unit->addItems({QStringLiteral("g"), QStringLiteral("mol"), QStringLiteral("num")});
  amountRow->addWidget(m_amount, 1);
  amountRow->addWidget(m_unit);
  layout->addRow(tr("Amount:"), amountRow);

  m_weight = MakeResultField(formArea());
  m_mass = MakeResultField(formArea());
  m_moles = MakeResultField(formArea());
  m_molecules = MakeResultField(formArea());
  layout->addRow(tr("Molecular Weight (g/mol):"), m_weight);
  layout->addRow(tr("Mass (grams):"), m_mass);
  layout->addRow(tr("Moles:"), m_moles);
  layout->addRow(tr("Number of Molecules:"), m_molecules);

  attachFormulaEdit(m_formula);
  watchInput(m_amount);
  setInputFields({m_formula, m_amount});
  setFocusProxy(m_formula);
}

void MoleWeightForm::resetInputs() {
  m_amount->clear();
  m_formula->clear();
}

void MoleWeightForm::clearOutputs() {
  for (FormulaEdit* field : {m_weight, m_mass, m_moles, m_molecules}) field->clear();
  resultList()->clear();
}

void MoleWeightForm::setupResultColumns() {
  QTreeWidget* list = resultList();
  list->setHeaderLabels({tr("Number"), tr("Symbol"), tr("Weight"), tr("Percentage")});
  // Numbers line up on the right, under headings on the right.
  for (int c : {0, 2, 3}) list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

int MoleWeightForm::callEngine(const std::string& pagePath) {
  static const tavilor::AmountUnit kUnits[] = {tavilor::AmountUnit::kGrams, tavilor::AmountUnit::kMoles,
                                               tavilor::AmountUnit::kMolecules};
  const tavilor::MarkedText formula = m_formula->content();
  const std::string input = tavilor::MolecularWeightInput(formula.text, m_amount->text().toStdString(),
                                                          kUnits[std::max(0, m_unit->currentIndex())]);
  tavilor::MolecularWeightResult result;
  const int code = tavilor::CalcMolecularWeight(input, formula.kinds, result, pagePath);
  // On failure m_result still holds the previous success, so later showOutputs or fillResultList
  // calls use that one.
  if (code != 0) return code;
  m_result = std::move(result);
  return 0;
}

void MoleWeightForm::showOutputs() {
  ShowResult(m_weight, m_result.weightText);
  ShowResult(m_mass, m_result.massText);
  ShowResult(m_moles, m_result.molesText);
  ShowResult(m_molecules, m_result.moleculesText);
}

void MoleWeightForm::fillResultList() {
  QTreeWidget* list = resultList();
  // Cleared first so repeated fills do not pile up rows.
  list->clear();
  for (const auto& row : m_result.rows) {
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, QString::number(row.element.atoms));
    const std::string_view symbol = row.element.Symbol();
    // The symbol is a string_view, so its data and size are passed rather than relying on a
    // terminating null.
    item->setText(1, QString::fromLatin1(symbol.data(), static_cast<qsizetype>(symbol.size())));
    item->setText(2, QString::fromStdString(row.weightText));
    // The percentage text gets a "%" appended, e.g. "40.00" becomes "40.00%".
    item->setText(3, QString::fromStdString(row.percentageText) + u'%');
    for (int c : {0, 2, 3}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace tavilor::ui
