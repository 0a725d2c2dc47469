/*
 * Empirical formula page: element rows with their amounts are typed into a two-column table, the
 * unit (percent, grams or moles) is picked with three radio buttons, and an optional molecular
 * weight goes in a line edit. inputRows reads the table top down until the first wholly blank row;
 * callEngine packs those rows, the unit and the weight into the engine's input and keeps a
 * successful result in m_result, which showOutputs writes to the four result fields. faultField
 * turns a fault position reported by the engine back into a table cell or the weight field.
 */
#include "ui/forms/formula_form.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

using tavilor::EmpiricalUnit;
using tavilor::ui::MakeResultField;
using tavilor::ui::ShowResult;

namespace {
// The row count the table starts with and returns to on reset; the minimum height is also sized to
// show this many rows.
constexpr int kInitialRows = 6;
}  // namespace

FormulaForm::FormulaForm(const ModuleRecord& module, QWidget* parent)
    : CalculatorForm(module, nullptr, parent) {
  auto* columns = new QHBoxLayout(formArea());

  auto* inputSide = new QVBoxLayout;
  m_list = new QTableWidget(kInitialRows, 2, formArea());
  m_list->setHorizontalHeaderLabels({tr("Element"), tr("Weight (%)")});
  m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_list->verticalHeader()->setVisible(false);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The first six rows stay in sight, however small the window.
  m_list->setMinimumHeight(m_list->horizontalHeader()->sizeHint().height() +
                           kInitialRows * m_list->verticalHeader()->defaultSectionSize() +
                           2 * m_list->frameWidth());
  inputSide->addWidget(m_list, 1);

  auto* rowButtons = new QHBoxLayout;
  auto* add = new QPushButton(tr("&Add Row"), formArea());
  auto* remove = new QPushButton(tr("De&lete Row"), formArea());
  // Not auto-default, so focusing one of these does not make it the button that Enter presses.
  for (QPushButton* b : {add, remove}) b->setAutoDefault(false);
  rowButtons->addWidget(add);
  rowButtons->addWidget(remove);
  rowButtons->addStretch(1);
  inputSide->addLayout(rowButtons);

  auto* unitRow = new QHBoxLayout;
  m_units = new QButtonGroup(this);
  const char* unitNames[] = {"%", "Grams", "Moles"};
  // The button ids 0, 1 and 2 follow the array order, and callEngine casts the checked id straight
  // to EmpiricalUnit, so this order must match that enum.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(tr(unitNames[i]), formArea());
    m_units->addButton(button, i);
    unitRow->addWidget(button);
  }
  // Percent is checked from the start, so a checked id normally exists.
  m_units->button(0)->setChecked(true);
  unitRow->addStretch(1);
  inputSide->addLayout(unitRow);
  columns->addLayout(inputSide, 1);

  auto* fields = new QFormLayout;
  m_molecularWeight = new QLineEdit(formArea());
  m_molecularWeight->setPlaceholderText(tr("optional"));
  fields->addRow(tr("Molecular weight (g/mol):"), m_molecularWeight);
  m_empirical = MakeResultField(formArea());
  m_empiricalWeight = MakeResultField(formArea());
  m_molecular = MakeResultField(formArea());
  m_molecularWeightOut = MakeResultField(formArea());
  fields->addRow(tr("Empirical Formula:"), m_empirical);
  fields->addRow(tr("Empirical Weight:"), m_empiricalWeight);
  fields->addRow(tr("Molecular Formula:"), m_molecular);
  fields->addRow(tr("Molecular Weight:"), m_molecularWeightOut);
  columns->addLayout(fields, 1);

  // Only the second column's title changes; values already typed stay as they are.
  connect(m_units, &QButtonGroup::idClicked, this, [this](int unit) { unitChanged(unit); });
  connect(add, &QPushButton::clicked, this, [this] { addRow(); });
  connect(remove, &QPushButton::clicked, this, [this] { deleteRow(); });
  watchInput(m_molecularWeight);
  setInputFields({m_list, m_molecularWeight});
  setFocusProxy(m_list);
}

void FormulaForm::unitChanged(int unit) {
  // Indexed by the same button id, so the order matches unitNames.
  static const char* const kTitles[] = {"Percentage (%)", "Mass", "Moles"};
  m_list->setHorizontalHeaderItem(1, new QTableWidgetItem(tr(kTitles[unit])));
}

void FormulaForm::addRow() {
  // Inserts just below the current row, or appends when no row is current; with row 2 current the
  // new row becomes row 3.
  const int row = m_list->currentRow() >= 0 ? m_list->currentRow() + 1 : m_list->rowCount();
  m_list->insertRow(row);
  m_list->setCurrentCell(row, 0);
  m_list->editItem(m_list->item(row, 0));
}

void FormulaForm::deleteRow() {
  const int row = m_list->currentRow();
  // Without a current row nothing is removed.
  if (row >= 0) m_list->removeRow(row);
}

void FormulaForm::resetInputs() {
  // clearContents empties the cells but leaves the header items, so the unit title stays;
  // setRowCount then trims or adds rows back to six.
  m_list->clearContents();
  m_list->setRowCount(kInitialRows);
  m_molecularWeight->clear();
}

void FormulaForm::clearOutputs() {
  for (FormulaEdit* field : {m_empirical, m_empiricalWeight, m_molecular, m_molecularWeightOut})
    field->clear();
}

std::vector<tavilor::EmpiricalRow> FormulaForm::inputRows() const {
  auto cell = [this](int row, int column) {
    const QTableWidgetItem* item = m_list->item(row, column);
    // A cell never edited has no item and reads as empty; text is trimmed.
    return item ? item->text().trimmed().toStdString() : std::string();
  };
  std::vector<tavilor::EmpiricalRow> rows;
  for (int r = 0; r < m_list->rowCount(); ++r) {
    tavilor::EmpiricalRow row{cell(r, 0), cell(r, 1)};
    // The first row with both cells blank ends the list, so rows below a gap are ignored; a row
    // with only one cell filled, such as element "C" with no value, is still passed on.
    if (row.element.empty() && row.value.empty()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

void FormulaForm::calculate() {
  m_list->setCurrentIndex(QModelIndex());  // commits a cell still being edited
  CalculatorForm::calculate();
}

CalculatorForm::MissingInput FormulaForm::missingInput() const {
  // An empty row list counts as missing even when a molecular weight was typed.
  if (!inputRows().empty()) return {};
  return {tr("You must enter at least one row of input data."), m_list};
}

QWidget* FormulaForm::faultField(const tavilor::FaultPlace& place) {
  const std::vector<tavilor::EmpiricalRow> rows = inputRows();
  // A negative field names no widget.
  if (place.field < 0) return nullptr;
  const auto row = static_cast<std::size_t>(place.field);
  // A field index past the last row stands for the molecular weight input.
  if (row >= rows.size()) return m_molecularWeight;
  // "symbol value": the symbol's characters come first, the value after the blank.
  const bool inSymbol = place.position >= 0 && place.position < static_cast<int>(rows[row].element.size());
  const bool inValue = place.position > static_cast<int>(rows[row].element.size());
  // For element "Na" (size 2) in "Na 12": positions 0 and 1 select column 0, position 2 (the
  // blank) is in neither and also selects column 0, and positions 3 and up select column 1; a
  // negative position selects column 0.
  m_list->setCurrentCell(place.field, inSymbol || !inValue ? 0 : 1);
  return m_list;
}

int FormulaForm::callEngine(const std::string& pagePath) {
  // With no button checked the id is -1, which is clamped to 0, the first unit.
  const auto unit = static_cast<EmpiricalUnit>(std::max(0, m_units->checkedId()));
  const std::string input =
      tavilor::EmpiricalFormulaInput(inputRows(), unit, m_molecularWeight->text().trimmed().toStdString());
  tavilor::EmpiricalFormulaResult result;
  const int code = tavilor::CalcEmpiricalFormula(input, result, pagePath);
  // On failure m_result keeps the previous result untouched.
  if (code != 0) return code;
  m_result = std::move(result);
  return 0;
}

void FormulaForm::showOutputs() {
  // An empty result text clears its field through ShowResult.
  ShowResult(m_empirical, m_result.empiricalFormula);
  ShowResult(m_empiricalWeight, m_result.empiricalWeightText);
  ShowResult(m_molecular, m_result.molecularFormula);
  ShowResult(m_molecularWeightOut, m_result.molecularWeightText);
}

}  // namespace tavilor::ui
