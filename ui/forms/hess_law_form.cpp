/*
 * Collects a target equation and a table of reactions with their enthalpy changes, and sends them
 * to the Hess's law engine as one marked text. Reactions come in through the second formula field:
 * addRow stores the equation as markup in a fixed cell and opens an empty enthalpy cell for
 * editing, and deleteRow removes the selected row. Table edits and selection changes re-run the
 * Calculate and button checks. callEngine keeps the result only when the engine returns zero, and
 * faultField maps the engine's failure place back to the target field or to a table cell.
 */
#include "ui/forms/hess_law_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/forms/form_fields.h"
#include "ui/forms/thermo_tables.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

HessLawForm::HessLawForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : AnswerTab(module, subPage, parent) {
  auto* grid = new QGridLayout(formArea());
  grid->setContentsMargins(0, 0, 0, 0);
  m_target = MakeFormulaInput(formArea());
  auto* targetLabel = new QLabel(tr("Enter the equation to be solved:"), formArea());
  targetLabel->setBuddy(m_target);
  grid->addWidget(targetLabel, 0, 0, 1, 3);
  grid->addWidget(m_target, 1, 0, 1, 3);

  m_rowEquation = MakeFormulaInput(formArea());
  m_addRow = new QPushButton(tr("&Add Row"), formArea());
  m_addRow->setAutoDefault(false);
  m_deleteRow = new QPushButton(tr("&Delete Row"), formArea());
  m_deleteRow->setAutoDefault(false);
  auto* rowLabel = new QLabel(tr("Enter the individual equation, then click 'Add Row' button:"), formArea());
  rowLabel->setBuddy(m_rowEquation);
  grid->addWidget(rowLabel, 2, 0, 1, 3);
  grid->addWidget(m_rowEquation, 3, 0, 1, 2);
  grid->addWidget(m_addRow, 3, 2);

  m_list = MakeMarkedTable({tr("Reactions"), tr("Delta H (kJ)")}, {267, 73}, formArea());
  grid->addWidget(m_list, 4, 0, 1, 2);
  grid->addWidget(m_deleteRow, 4, 2, Qt::AlignTop);
  addAnswerRow(grid, 5, tr("Delta H<sup>o</sup>:"));
  grid->setColumnStretch(1, 1);

  attachFormulaEdit(m_target);
  connect(m_rowEquation, &FormulaEdit::contentChanged, this, [this] { updateButtons(); });
  connect(m_rowEquation, &FormulaEdit::returnPressed, this, [this] { addRow(); });
  connect(m_addRow, &QPushButton::clicked, this, [this] { addRow(); });
  connect(m_deleteRow, &QPushButton::clicked, this, [this] { deleteRow(); });
  connect(m_list, &QTableWidget::itemChanged, this, [this] { updateCalculateEnabled(); });
  connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
  setInputFields({m_target, m_list});
  setFocusProxy(m_target);
}

void HessLawForm::updateButtons() {
  m_addRow->setEnabled(!m_rowEquation->isEmpty());
  m_deleteRow->setEnabled(!m_list->selectedItems().isEmpty());
}

void HessLawForm::addRow() {
  if (m_rowEquation->isEmpty()) return;
  const int row = m_list->rowCount();
  {
    // Signals are blocked while the row is built, so itemChanged does not fire for a half-made
    // row; the checks run explicitly after the block.
    const QSignalBlocker quiet(m_list);
    m_list->insertRow(row);
    // The equation is kept as markup so the cell can show its kinds; engineInput turns it back
    // with MarkupToKinds.
    SetFixedCell(m_list, row, kReaction,
                 QString::fromStdString(tavilor::KindsToMarkup(m_rowEquation->content())));
    SetValueCell(m_list, row, kDeltaH);
  }
  m_rowEquation->clear();
  updateButtons();
  updateCalculateEnabled();
  // The enthalpy is what the user types next.
  m_list->setCurrentCell(row, kDeltaH);
  m_list->setFocus();
  m_list->editItem(m_list->item(row, kDeltaH));
}

void HessLawForm::deleteRow() {
  const QList<QTableWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) return;
  m_list->removeRow(selected.front()->row());
  updateButtons();
  updateCalculateEnabled();
}

bool HessLawForm::inputsReady() const {
  // Calculate needs a target, at least two reaction rows and a value in every enthalpy cell.
  return !m_target->isEmpty() && m_list->rowCount() > 1 && EveryCellFilled(m_list, kDeltaH);
}

tavilor::MarkedText HessLawForm::engineInput() const {
  tavilor::MarkedText input = m_target->content();
  for (int row = 0; row < m_list->rowCount(); ++row) {
    const tavilor::MarkedText equation =
        tavilor::MarkupToKinds(CellText(m_list, row, kReaction).toStdString());
    // An empty reaction cell ends the input, so no row after it is sent.
    if (equation.empty()) break;
    // Each row adds "|", its equation, ";" and its enthalpy text, all plain except the equation's
    // own kinds; for example, a target followed by one row "A=B" with -285.8 gives
    // target|A=B;-285.8.
    input.push_back('|', tavilor::KIND_NORMAL);
    input.text += equation.text;
    input.kinds.insert(input.kinds.end(), equation.kinds.begin(), equation.kinds.end());
    input.push_back(';', tavilor::KIND_NORMAL);
    input.append(CellText(m_list, row, kDeltaH).toStdString(), tavilor::KIND_NORMAL);
  }
  return input;
}

int HessLawForm::callEngine(const std::string& pagePath) {
  tavilor::HessResult result;
  if (const int code = tavilor::CalcHessLaw(engineInput(), result, pagePath)) return code;
  m_result = std::move(result);
  return 0;
}

QWidget* HessLawForm::faultField(const tavilor::FaultPlace& place) {
  // Field 0 is the target. A field n of 1 or more is table row n−1, and a position of 0 or more
  // points to its enthalpy cell while a negative one points to its equation; for example, field 2
  // with position -1 marks row 1's reaction cell.
  if (place.field == 0) return m_target;
  if (place.field > 0) return MarkCell(m_list, place.field - 1, place.position >= 0 ? kDeltaH : kReaction);
  return nullptr;
}

void HessLawForm::resetInputs() {
  m_target->clear();
  m_rowEquation->clear();
  {
    const QSignalBlocker quiet(m_list);
    // Blocked so that dropping the rows does not fire itemChanged for each one; updateButtons runs
    // afterwards instead.
    m_list->setRowCount(0);
  }
  updateButtons();
  m_target->setFocus();
}

}  // namespace tavilor::ui
