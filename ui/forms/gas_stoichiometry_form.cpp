/*
 * Gas stoichiometry: balance an equation, list its species with mass, moles and volume cells, then
 * compute the rest from one value per species plus the pressure and temperature. Balance fills
 * m_work, m_balanced and the rows, and resets the values. Calculate sends engineInput, the
 * balanced text and kinds, and m_work to CalcGasStoichiometry. showOutputs fills the cells and
 * locks them until Clear Data, Reset or a new Balance. m_locked decides editability, the cell
 * colours and inputsReady. Cell changes made by code run under a QSignalBlocker, so itemChanged
 * reports only the user's edits.
 */
#include "ui/forms/gas_stoichiometry_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/equations/balancer.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_delegate.h"

namespace tavilor::ui {

using tavilor::MarkedText;

namespace {

// resetConditions restores these with both unit lists at index 0, atm and K.
const QString kDefaultPressure = QStringLiteral("1.00");
const QString kDefaultTemperature = QStringLiteral("298.15");

}  // namespace

GasStoichiometryForm::GasStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                           QWidget* parent)
    : CalculatorTab(module, subPage, parent) {
  auto* column = new QVBoxLayout(formArea());
  column->setContentsMargins(0, 0, 0, 0);

  auto* input = new QGroupBox(tr("Input"), formArea());
  auto* inputRow = new QHBoxLayout(input);
  m_equation = MakeFormulaInput(input);
  m_balance = new QPushButton(tr("&Balance"), input);
  m_balance->setAutoDefault(false);
  inputRow->addWidget(new QLabel(tr("Enter unbalanced equation:"), input));
  inputRow->addWidget(m_equation, 1);
  inputRow->addWidget(m_balance);
  column->addWidget(input);

  auto* values = new QGroupBox(tr("Input and Output"), formArea());
  auto* valuesColumn = new QVBoxLayout(values);
  m_list = new QTableWidget(0, 4, values);
  m_list->setHorizontalHeaderLabels({tr("Molecules"), tr("Mass(g)"), tr("Moles"), tr("Volume(L)")});
  m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_list->horizontalHeader()->setSectionResizeMode(kMolecule, QHeaderView::ResizeToContents);
  m_list->verticalHeader()->setVisible(false);
  // Every trigger starts an edit; the molecule column stays read-only through its item flags.
  m_list->setEditTriggers(QAbstractItemView::AllEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Species and answers are marked text: subscripts, and powers of ten raised.
  m_list->setItemDelegate(new MarkedTextDelegate(
      MarkedTextPainter(m_list->font(), QFontInfo(m_list->font()).pixelSize()), m_list, Qt::DisplayRole));
  // Room for five species before the list scrolls.
  m_list->setMinimumHeight(m_list->horizontalHeader()->sizeHint().height() +
                           5 * m_list->verticalHeader()->defaultSectionSize() + 2 * m_list->frameWidth());
  valuesColumn->addWidget(m_list, 1);

  auto* conditions = new QHBoxLayout;
  m_pressure = new QLineEdit(values);
  m_pressureUnit = new QComboBox(values);
  m_pressureUnit->addItems({QStringLiteral("atm"), QStringLiteral("kPa"), QStringLiteral("mmHg")});
  m_temperature = new QLineEdit(values);
  m_temperatureUnit = new QComboBox(values);
  m_temperatureUnit->addItems({QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("F")});
  m_clearData = new QPushButton(tr("Clear &Data"), values);
  m_clearData->setAutoDefault(false);
  conditions->addWidget(new QLabel(tr("Pressure"), values));
  conditions->addWidget(m_pressure, 1);
  conditions->addWidget(m_pressureUnit);
  conditions->addSpacing(12);
  conditions->addWidget(new QLabel(tr("Temperature"), values));
  conditions->addWidget(m_temperature, 1);
  conditions->addWidget(m_temperatureUnit);
  conditions->addSpacing(12);
  conditions->addWidget(m_clearData);
  valuesColumn->addLayout(conditions);
  column->addWidget(values, 1);

  attachFormulaEdit(m_equation);
  // Enter in the equation balances it instead of calculating.
  RunOnEnter(m_equation, [this] { balance(); });
  connect(m_balance, &QPushButton::clicked, this, [this] { balance(); });
  connect(m_clearData, &QPushButton::clicked, this, [this] { clearData(); });
  connect(m_list, &QTableWidget::itemChanged, this, [this] { valuesChanged(); });
  for (QLineEdit* edit : {m_pressure, m_temperature}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { valuesChanged(); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { calculate(); });
  }
  setFocusProxy(m_equation);
}

void GasStoichiometryForm::forwardEnableRequest(bool nonEmpty) {
  // Balance is enabled only while the equation has text; Calculate is re-checked as well.
  m_balance->setEnabled(nonEmpty);
  updateCalculateEnabled();
}

void GasStoichiometryForm::balance() {
  if (m_equation->isEmpty()) return;
  // Into a scratch record: a failed Balance leaves the last one and its rows.
  tavilor::EquationWork work;
  MarkedText balanced;
  if (tavilor::BalanceEquation(m_equation->content(), balanced, work) != 0) {
    showEngineMessage();
    return;
  }
  // The scratch record is committed only after success, and the edit shows the balanced form.
  m_work = work;
  m_balanced = balanced;
  m_equation->setContent(balanced);
  // The blocker stops the row rebuild from firing itemChanged for each cell; clearData runs
  // valuesChanged once at the end.
  const QSignalBlocker quiet(m_list);
  m_list->setRowCount(0);
  // Rows follow SplitEquationSpecies order, and showOutputs matches the engine's species to rows
  // by that index.
  for (const MarkedText& species : tavilor::SplitEquationSpecies(balanced)) {
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    auto* molecule = new QTableWidgetItem(QString::fromStdString(tavilor::KindsToMarkup(species)));
    // Only ItemIsEnabled is set: the species cell cannot be edited or selected.
    molecule->setFlags(Qt::ItemIsEnabled);
    m_list->setItem(row, kMolecule, molecule);
    for (int c = kMass; c <= kVolume; ++c) m_list->setItem(row, c, new QTableWidgetItem);
  }
  clearData();
}

void GasStoichiometryForm::clearData() {
  {
    const QSignalBlocker quiet(m_list);
    for (int row = 0; row < m_list->rowCount(); ++row)
      for (int c = kMass; c <= kVolume; ++c) m_list->item(row, c)->setText(QString());
  }
  resetConditions();
  setValuesLocked(false);
  valuesChanged();
  if (m_list->rowCount() > 0) {
    m_list->setCurrentCell(0, kMass);
    m_list->setFocus();
  }
}

void GasStoichiometryForm::resetConditions() {
  m_pressure->setText(kDefaultPressure);
  m_pressureUnit->setCurrentIndex(0);
  m_temperature->setText(kDefaultTemperature);
  m_temperatureUnit->setCurrentIndex(0);
}

void GasStoichiometryForm::setValuesLocked(bool locked) {
  m_locked = locked;
  const QSignalBlocker quiet(m_list);
  for (int row = 0; row < m_list->rowCount(); ++row) {
    for (int c = kMass; c <= kVolume; ++c) {
      // Locked cells stay selectable but not editable.
      m_list->item(row, c)->setFlags(locked ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
  paintCells();
}

void GasStoichiometryForm::paintCells() {
  const QSignalBlocker quiet(m_list);
  // Species are always in the answer colour; value cells are only while locked, which means they
  // hold results.
  const QBrush red(AnswerColour(m_list->palette()));
  for (int row = 0; row < m_list->rowCount(); ++row) {
    m_list->item(row, kMolecule)->setForeground(red);
    for (int c = kMass; c <= kVolume; ++c) m_list->item(row, c)->setForeground(m_locked ? red : QBrush());
  }
}

void GasStoichiometryForm::changeEvent(QEvent* event) {
  CalculatorTab::changeEvent(event);
  // The brushes are fixed when set, so a palette change needs a repaint in the new answer colour.
  if (event->type() == QEvent::PaletteChange) paintCells();
}

bool GasStoichiometryForm::anyValue() const {
  for (int row = 0; row < m_list->rowCount(); ++row)
    for (int c = kMass; c <= kVolume; ++c)
      if (!m_list->item(row, c)->text().trimmed().isEmpty()) return true;
  return false;
}

void GasStoichiometryForm::valuesChanged() {
  m_clearData->setEnabled(anyValue());
  updateCalculateEnabled();
}

bool GasStoichiometryForm::inputsReady() const {
  // Ready means unlocked, a balanced equation with species, at least one value, and both
  // conditions filled. Only the edit being non-empty is checked, not that it still matches the
  // balanced text.
  return !m_locked && m_work.speciesCount > 0 && !m_equation->isEmpty() && anyValue() &&
         !m_pressure->text().trimmed().isEmpty() && !m_temperature->text().trimmed().isEmpty();
}

// Each row sends its first non-empty value tagged g, m or L, or nothing. At 1.00 atm and 298.15 K,
// with mass 2 in the first row and an empty second row, the input is "1.00atm;298.15K;2g;;".
// kUnits is indexed by column.
std::string GasStoichiometryForm::engineInput() const {
  QString input = m_pressure->text().trimmed() + m_pressureUnit->currentText() + u';' +
                  m_temperature->text().trimmed() + m_temperatureUnit->currentText() + u';';
  static const QString kUnits[] = {QString(), QStringLiteral("g"), QStringLiteral("m"), QStringLiteral("L")};
  for (int row = 0; row < m_list->rowCount(); ++row) {
    for (int c = kMass; c <= kVolume; ++c) {
      const QString value = m_list->item(row, c)->text().trimmed();
      if (value.isEmpty()) continue;
      input += value + kUnits[c];
      // Values in later columns of the same row are ignored.
      break;
    }
    input += u';';
  }
  return input.toStdString();
}

int GasStoichiometryForm::callEngine(const std::string& pagePath) {
  tavilor::GasStoichiometryResult result;
  // The equation sent is the one saved by the last successful Balance, not the current text of the
  // edit.
  if (const int code = tavilor::CalcGasStoichiometry(engineInput(), m_balanced.text, m_balanced.kinds, result,
                                                     pagePath, m_work))
    return code;
  m_result = std::move(result);
  return 0;
}

void GasStoichiometryForm::showOutputs() {
  {
    const QSignalBlocker quiet(m_list);
    // Rows beyond the engine's species count keep their text.
    for (int row = 0; row < m_list->rowCount() && row < static_cast<int>(m_result.species.size()); ++row) {
      const tavilor::GasSpecies& s = m_result.species[static_cast<std::size_t>(row)];
      m_list->item(row, kMass)->setText(QString::fromStdString(s.massText));
      m_list->item(row, kMoles)->setText(QString::fromStdString(s.molesText));
      m_list->item(row, kVolume)->setText(QString::fromStdString(s.volumeText));
    }
  }
  // Locking paints the results in the answer colour, and valuesChanged then disables Calculate
  // because inputsReady needs the cells unlocked.
  setValuesLocked(true);
  valuesChanged();
  m_equation->setFocus();
}

void GasStoichiometryForm::resetInputs() {
  {
    const QSignalBlocker quiet(m_list);
    // With no rows, anyValue is false, so Calculate stays off until the next Balance.
    m_list->setRowCount(0);
  }
  m_work = tavilor::EquationWork{};
  m_balanced.clear();
  m_equation->clear();
  resetConditions();
  setValuesLocked(false);
  // Balance is disabled here because the equation was just cleared.
  m_balance->setEnabled(false);
  valuesChanged();
  m_equation->setFocus();
}

}  // namespace tavilor::ui
