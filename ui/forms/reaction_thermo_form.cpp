/*
 * Builds a thermochemistry reaction page for one ThermoQuantity. The user types an equation, and
 * Balance replaces it with the balanced form and one row per species with empty value cells;
 * Calculate then sends the equation and engineData to CalcReactionThermo. On the free-energy page
 * two radio buttons switch between one value column and two columns plus a temperature, so
 * quantity() and valueColumns() are read live rather than taken from m_quantity. m_balanced says
 * whether the rows belong to the equation now in the field. Any edit that reaches
 * forwardEnableRequest removes the rows, unless m_showingBalanced shows the form itself is writing
 * the field.
 */
#include "ui/forms/reaction_thermo_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "engine/equations/balancer.h"
#include "ui/forms/form_fields.h"
#include "ui/forms/thermo_tables.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

using tavilor::ThermoQuantity;

namespace {

// Column 0 holds the species; value columns run from 1 to valueColumns().
constexpr int kMoleculeColumn = 0;

// kFreeEnergyFromHS breaks out of the switch to the three-title list after it, while every other
// case returns two titles.
QStringList ColumnTitles(ThermoQuantity q) {
  switch (q) {
    case ThermoQuantity::kEnthalpy:
      return {QObject::tr("Molecules"), QObject::tr("Delta Hf (kJ/mol)")};
    case ThermoQuantity::kEntropy:
      return {QObject::tr("Molecules"), QObject::tr("Delta S (J/K.mol)")};
    case ThermoQuantity::kFreeEnergy:
      return {QObject::tr("Molecules"), QObject::tr("Delta G (kJ/mol)")};
    case ThermoQuantity::kFreeEnergyFromHS:
      break;
  }
  return {QObject::tr("Molecules"), QObject::tr("Delta Hf(kJ/mol)"), QObject::tr("Delta Sf(J/K.mol)")};
}

// The width count must match the title count: three for the enthalpy-and-entropy mode, two
// otherwise.
QVector<int> ColumnWidths(ThermoQuantity q) {
  return q == ThermoQuantity::kFreeEnergyFromHS ? QVector<int>{150, 95, 98} : QVector<int>{150, 100};
}

// Both free-energy modes break out of the switch and share the Delta G label.
QString AnswerLabel(ThermoQuantity q) {
  switch (q) {
    case ThermoQuantity::kEnthalpy:
      return QObject::tr("Delta H<sup>o</sup> (kJ):");
    case ThermoQuantity::kEntropy:
      return QObject::tr("Delta S<sup>o</sup> (J/K):");
    case ThermoQuantity::kFreeEnergy:
    case ThermoQuantity::kFreeEnergyFromHS:
      break;
  }
  return QObject::tr("Delta G<sup>o</sup> (kJ/mol):");
}

}  // namespace

ReactionThermoForm::ReactionThermoForm(ThermoQuantity quantity, const ModuleRecord& module,
                                       const ModuleRecord& subPage, QWidget* parent)
    : AnswerTab(module, subPage, parent), m_quantity(quantity) {
  auto* grid = new QGridLayout(formArea());
  grid->setContentsMargins(0, 0, 0, 0);
  m_equation = MakeFormulaInput(formArea());
  m_balance = new QPushButton(tr("&Balance"), formArea());
  m_balance->setAutoDefault(false);
  m_clearData = new QPushButton(tr("&Clear Data"), formArea());
  m_clearData->setAutoDefault(false);
  auto* equationLabel = new QLabel(tr("Enter the equation:"), formArea());
  equationLabel->setBuddy(m_equation);
  grid->addWidget(equationLabel, 0, 0);
  grid->addWidget(m_equation, 0, 1);
  grid->addWidget(m_balance, 0, 2);
  int row = 1;

  // Only the free-energy page creates the radio buttons and the temperature box. On other pages
  // these pointers stay null, which is why later code tests m_temperature or m_fromEnthalpy first.
  if (quantity == ThermoQuantity::kFreeEnergy) {
    auto* modeRow = new QHBoxLayout;
    m_fromFreeEnergy = new QRadioButton(tr("Delta Gf"), formArea());
    // "&&" shows a literal ampersand instead of marking a mnemonic.
    m_fromEnthalpy = new QRadioButton(tr("Delta Hf && Delta Sf"), formArea());
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_fromFreeEnergy);
    modes->addButton(m_fromEnthalpy);
    // The page starts in free-energy mode, with the temperature hidden and one value column,
    // matching ColumnTitles(kFreeEnergy).
    m_fromFreeEnergy->setChecked(true);
    m_temperatureLabel = new QLabel(tr("Temperature (K):"), formArea());
    m_temperature = new QLineEdit(formArea());
    m_temperatureLabel->setBuddy(m_temperature);
    modeRow->addWidget(m_fromFreeEnergy);
    modeRow->addWidget(m_fromEnthalpy);
    modeRow->addSpacing(12);
    modeRow->addWidget(m_temperatureLabel);
    modeRow->addWidget(m_temperature);
    modeRow->addStretch(1);
    grid->addLayout(modeRow, row++, 0, 1, 3);
    m_temperatureLabel->hide();
    m_temperature->hide();
    // Only m_fromEnthalpy is connected; toggled fires both when it is checked and when it is
    // unchecked, so each switch of mode gives exactly one call.
    connect(m_fromEnthalpy, &QRadioButton::toggled, this, [this](bool on) { setFromEnthalpyAndEntropy(on); });
    connect(m_temperature, &QLineEdit::textChanged, this, [this] { updateCalculateEnabled(); });
    connect(m_temperature, &QLineEdit::returnPressed, this, [this] { calculate(); });
  }

  m_list = MakeMarkedTable(ColumnTitles(quantity), ColumnWidths(quantity), formArea());
  grid->addWidget(m_list, row++, 0, 1, 3);
  addAnswerRow(grid, row, AnswerLabel(quantity));
  grid->addWidget(m_clearData, row, 2);
  grid->setColumnStretch(1, 1);

  attachFormulaEdit(m_equation);
  // Enter in the equation field balances rather than calculates.
  RunOnEnter(m_equation, [this] { balance(); });
  connect(m_balance, &QPushButton::clicked, this, [this] { balance(); });
  connect(m_clearData, &QPushButton::clicked, this, [this] { clearData(); });
  // Changes the form makes to the table itself happen under a QSignalBlocker, so only user edits
  // reach this.
  connect(m_list, &QTableWidget::itemChanged, this, [this] { updateCalculateEnabled(); });
  QList<QWidget*> fields{m_equation, m_list};
  if (m_temperature) fields.append(m_temperature);
  setInputFields(fields);
  setFocusProxy(m_equation);
}

// With "Delta Hf && Delta Sf" checked on the free-energy page this returns kFreeEnergyFromHS.
// m_fromEnthalpy is dereferenced only when m_quantity is kFreeEnergy, the one case in which it
// exists.
ThermoQuantity ReactionThermoForm::quantity() const {
  if (m_quantity == ThermoQuantity::kFreeEnergy && m_fromEnthalpy->isChecked())
    return ThermoQuantity::kFreeEnergyFromHS;
  return m_quantity;
}

// Counts the columns less the molecule column, e.g. 3 columns give 2 value columns.
int ReactionThermoForm::valueColumns() const {
  return m_list->columnCount() - 1;
}

// Balance is enabled only while the equation field is non-empty.
void ReactionThermoForm::forwardEnableRequest(bool nonEmpty) {
  m_balance->setEnabled(nonEmpty);
  // Any edit of the equation makes the rows stale: they belong to the last balance.
  if (!m_showingBalanced) {
    m_balanced = false;
    removeRows();
  }
  updateCalculateEnabled();
}

void ReactionThermoForm::removeRows() {
  // Blocks itemChanged while the rows go; callers refresh the enabled state themselves.
  const QSignalBlocker quiet(m_list);
  m_list->setRowCount(0);
}

void ReactionThermoForm::balance() {
  if (m_equation->isEmpty()) return;
  tavilor::EquationWork work;
  tavilor::MarkedText balancedText;
  // On failure the rows are dropped and m_balanced is cleared, so Calculate cannot run on rows
  // from an older equation.
  if (tavilor::BalanceEquation(m_equation->content(), balancedText, work) != 0) {
    m_balanced = false;
    removeRows();
    updateCalculateEnabled();
    showEngineMessage();
    return;
  }
  // The flag is raised around setContent so the forwardEnableRequest this may trigger does not
  // treat the balanced text as a user edit and throw the rows away.
  m_showingBalanced = true;
  m_equation->setContent(balancedText);
  m_showingBalanced = false;
  m_balanced = true;
  {
    const QSignalBlocker quiet(m_list);
    m_list->setRowCount(0);
    for (const tavilor::MarkedText& species : tavilor::SplitEquationSpecies(balancedText)) {
      const int row = m_list->rowCount();
      m_list->insertRow(row);
      SetFixedCell(m_list, row, kMoleculeColumn, QString::fromStdString(tavilor::KindsToMarkup(species)));
      // Each row gets one value cell per current value column, so the free-energy modes produce
      // one or two cells.
      for (int c = 1; c <= valueColumns(); ++c) SetValueCell(m_list, row, c);
    }
  }
  clearOutputs();
  updateCalculateEnabled();
  // Puts the cursor in the first value cell (row 0, column 1), ready for typing.
  if (m_list->rowCount() > 0) {
    m_list->setCurrentCell(0, 1);
    m_list->setFocus();
  }
}

void ReactionThermoForm::clearData() {
  removeRows();
  if (m_temperature) m_temperature->clear();
  clearFault();
  clearOutputs();
  updateCalculateEnabled();
  showPage(guidePagePath());
}

// A count of 2 gives three columns with the enthalpy-and-entropy titles, and 1 gives two. Going to
// one column drops the last column and its values; going to two adds an empty value cell in the
// new column for each row, and existing cells are kept.
void ReactionThermoForm::setValueColumns(int count) {
  if (count == valueColumns()) return;
  const ThermoQuantity q = count == 2 ? ThermoQuantity::kFreeEnergyFromHS : ThermoQuantity::kFreeEnergy;
  const QSignalBlocker quiet(m_list);
  m_list->setColumnCount(count + 1);
  m_list->setHorizontalHeaderLabels(ColumnTitles(q));
  SetColumnWidths(m_list, ColumnWidths(q));
  for (int row = 0; row < m_list->rowCount(); ++row)
    for (int c = 1; c <= count; ++c)
      if (!m_list->item(row, c)) SetValueCell(m_list, row, c);
}

void ReactionThermoForm::setFromEnthalpyAndEntropy(bool on) {
  // Returns at once on pages without the radio buttons.
  if (!m_fromEnthalpy) return;
  // When called directly, checks the matching button so the button and the columns agree. When
  // called from the toggle the state already matches, so nothing is re-checked.
  if (m_fromEnthalpy->isChecked() != on) (on ? m_fromEnthalpy : m_fromFreeEnergy)->setChecked(true);
  setValueColumns(on ? 2 : 1);
  m_temperatureLabel->setVisible(on);
  m_temperature->setVisible(on);
  // The answer belongs to the other way of calculating.
  clearFault();
  clearOutputs();
  updateCalculateEnabled();
}

// Requires rows from a balance of the current equation, a non-empty temperature in the
// enthalpy-and-entropy mode, and then EveryCellFilled over the cells from column 1.
bool ReactionThermoForm::inputsReady() const {
  if (!m_balanced || m_equation->isEmpty() || m_list->rowCount() == 0) return false;
  if (quantity() == ThermoQuantity::kFreeEnergyFromHS && m_temperature->text().trimmed().isEmpty())
    return false;
  return EveryCellFilled(m_list, 1);
}

// Column by column, then row by row: with 2 rows and 2 columns the text is "H0;H1;S0;S1;T;".
// faultField decodes indices in this same order.
std::string ReactionThermoForm::engineData() const {
  QString data;
  for (int c = 1; c <= valueColumns(); ++c)
    for (int row = 0; row < m_list->rowCount(); ++row) data += CellText(m_list, row, c) + u';';
  if (quantity() == ThermoQuantity::kFreeEnergyFromHS) data += m_temperature->text().trimmed() + u';';
  return data.toStdString();
}

int ReactionThermoForm::callEngine(const std::string& pagePath) {
  const tavilor::MarkedText equation = m_equation->content();
  tavilor::ReactionThermoResult result;
  if (const int code = tavilor::CalcReactionThermo(equation.text, equation.kinds, engineData(), quantity(),
                                                   result, pagePath))
    return code;
  m_result = std::move(result);
  return 0;
}

// Decodes the index in engineData's order. With 3 rows, field 4 is row 4 % 3 = 1, column 1 + 4 / 3
// = 2. The index one past the last value is the temperature, and only while that box is visible.
// Otherwise an engine status in the range from invalid element symbol to unable to balance points
// to the equation, and anything else gives null.
QWidget* ReactionThermoForm::faultField(const tavilor::FaultPlace& place) {
  const int rows = m_list->rowCount();
  const int values = rows * valueColumns();
  if (place.field >= 0 && place.field < values && rows > 0)
    return MarkCell(m_list, place.field % rows, 1 + place.field / rows);
  if (place.field == values && m_temperature && m_temperature->isVisible()) return m_temperature;
  // The balancer's failures are the equation's.
  const int status = tavilor::GetEngineStatus();
  if (status >= tavilor::kStatusInvalidElementSymbol && status <= tavilor::kStatusUnableToBalance)
    return m_equation;
  return nullptr;
}

void ReactionThermoForm::resetInputs() {
  // The guard also keeps forwardEnableRequest from removing the rows, which is done explicitly
  // just below.
  m_showingBalanced = true;  // clearing is no edit to answer
  m_equation->clear();
  m_showingBalanced = false;
  m_balanced = false;
  removeRows();
  if (m_temperature) m_temperature->clear();
  // Disabled directly because the equation field is now empty.
  m_balance->setEnabled(false);
  m_equation->setFocus();
}

}  // namespace tavilor::ui
