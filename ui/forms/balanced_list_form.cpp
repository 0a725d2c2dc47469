/*
 * Builds the layout every stoichiometry form shares: an equation input with a Balance button above
 * a table whose first column holds the species and whose remaining columns hold the values. A
 * successful balance() replaces the stored record, rewrites the equation, rebuilds one row per
 * species and then calls clearData(). showAnswers() fills the cells and locks them;
 * setValuesLocked() repaints them through paintCells(). Every code-driven change to the table runs
 * under a QSignalBlocker, so itemChanged reaches valuesChanged() only for the user's own edits.
 * faultField() turns an engine field number into a row, or into the equation while m_balancing is
 * set.
 */
#include "ui/forms/balanced_list_form.h"

#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/equations/balancer.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_delegate.h"

namespace tavilor::ui {

BalancedListForm::BalancedListForm(const ModuleRecord& module, const ModuleRecord* subPage,
                                   const QStringList& valueHeaders, QWidget* parent)
    : CalculatorForm(module, subPage, parent), m_valueColumns(static_cast<int>(valueHeaders.size())) {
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
  m_valuesLayout = new QVBoxLayout(values);
  // No rows exist until the first successful Balance.
  m_list = new QTableWidget(0, 1 + m_valueColumns, values);
  m_list->setHorizontalHeaderLabels(QStringList{tr("Molecules")} + valueHeaders);
  m_list->verticalHeader()->setVisible(false);
  // Any trigger opens an editor, but only cells whose flags include ItemIsEditable accept one.
  m_list->setEditTriggers(QAbstractItemView::AllEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Species and answers are marked text: subscripts, and powers of ten raised.
  m_list->setItemDelegate(new MarkedTextDelegate(
      MarkedTextPainter(m_list->font(), QFontInfo(m_list->font()).pixelSize()), m_list, Qt::DisplayRole));
  // Room for five species before the list scrolls.
  m_list->setMinimumHeight(m_list->horizontalHeader()->sizeHint().height() +
                           5 * m_list->verticalHeader()->defaultSectionSize() + 2 * m_list->frameWidth());
  m_valuesLayout->addWidget(m_list, 1);
  m_clearData = new QPushButton(tr("Clear &Data"), values);
  m_clearData->setAutoDefault(false);
  column->addWidget(values, 1);

  attachFormulaEdit(m_equation);
  // Enter in the equation and the Balance button take the same path.
  RunOnEnter(m_equation, [this] { balance(); });
  connect(m_balance, &QPushButton::clicked, this, [this] { balance(); });
  connect(m_clearData, &QPushButton::clicked, this, [this] { clearData(); });
  connect(m_list, &QTableWidget::itemChanged, this, [this] { valuesChanged(); });
  setFocusProxy(m_equation);
}

void BalancedListForm::forwardEnableRequest(bool nonEmpty) {
  // Balance is only enabled while the equation has text.
  m_balance->setEnabled(nonEmpty);
  updateCalculateEnabled();
}

void BalancedListForm::balance() {
  // An empty equation does nothing, and the last fault stays shown.
  if (m_equation->isEmpty()) return;
  // Into a scratch record: a failed Balance leaves the last one and its rows.
  tavilor::EquationWork work;
  tavilor::MarkedText balanced;
  clearFault();
  if (tavilor::BalanceEquation(m_equation->content(), balanced, work) != 0) {
    // The balancer's fault lies in the equation, whatever field it names.
    m_balancing = true;
    showEngineMessage();
    m_balancing = false;
    return;
  }
  m_work = work;
  m_balanced = balanced;
  m_equation->setContent(balanced);
  // Blocked so that rebuilding rows does not call valuesChanged() once for each new item.
  const QSignalBlocker quiet(m_list);
  m_list->setRowCount(0);
  for (const tavilor::MarkedText& species : tavilor::SplitEquationSpecies(balanced)) {
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    auto* molecule = new QTableWidgetItem(QString::fromStdString(tavilor::KindsToMarkup(species)));
    // Enabled only: the species cell can be neither selected nor edited.
    molecule->setFlags(Qt::ItemIsEnabled);
    m_list->setItem(row, kMoleculeColumn, molecule);
    // An empty item goes into every value cell, so later item(row, c) calls in clearData(),
    // setValuesLocked(), paintCells() and showAnswers() always find one.
    for (int c = 1; c <= m_valueColumns; ++c) m_list->setItem(row, c, new QTableWidgetItem);
  }
  clearData();
}

void BalancedListForm::clearData() {
  {
    const QSignalBlocker quiet(m_list);
    for (int row = 0; row < m_list->rowCount(); ++row)
      for (int c = 1; c <= m_valueColumns; ++c) m_list->item(row, c)->setText(QString());
  }
  resetOtherInputs();
  setValuesLocked(false);
  valuesChanged();
  // With no rows there is no cell to move to, and focus stays where it was.
  if (m_list->rowCount() > 0) {
    m_list->setCurrentCell(0, 1);
    m_list->setFocus();
  }
}

void BalancedListForm::setValuesLocked(bool locked) {
  m_locked = locked;
  const QSignalBlocker quiet(m_list);
  for (int row = 0; row < m_list->rowCount(); ++row) {
    for (int c = 1; c <= m_valueColumns; ++c) {
      // Locked answers stay selectable but lose ItemIsEditable.
      m_list->item(row, c)->setFlags(locked ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
  paintCells();
}

void BalancedListForm::paintCells() {
  const QSignalBlocker quiet(m_list);
  // The red comes from the current palette, which is why changeEvent() repaints on a palette
  // change.
  const QBrush red(AnswerColour(m_list->palette()));
  for (int row = 0; row < m_list->rowCount(); ++row) {
    m_list->item(row, kMoleculeColumn)->setForeground(red);
    // An empty QBrush sets unlocked values back to the default text colour.
    for (int c = 1; c <= m_valueColumns; ++c) m_list->item(row, c)->setForeground(m_locked ? red : QBrush());
  }
}

void BalancedListForm::changeEvent(QEvent* event) {
  CalculatorForm::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) paintCells();
}

QString BalancedListForm::cellText(int row, int column) const {
  const QTableWidgetItem* item = m_list->item(row, column);
  // Whitespace-only text counts as empty.
  return item ? item->text().trimmed() : QString();
}

bool BalancedListForm::anyValue() const {
  for (int row = 0; row < m_list->rowCount(); ++row)
    for (int c = 1; c <= m_valueColumns; ++c)
      if (!cellText(row, c).isEmpty()) return true;
  return false;
}

void BalancedListForm::valuesChanged() {
  m_clearData->setEnabled(anyValue());
  updateCalculateEnabled();
}

bool BalancedListForm::inputsReady() const {
  // Calculate needs a successful Balance, and it stays off while the answers are locked; only
  // clearData() or resetInputs() unlocks them.
  return !m_locked && m_work.speciesCount > 0 && !m_equation->isEmpty() && anyValue() && otherInputsReady();
}

// With columns {1,"g"},{2,"m"}: a row holding "2.5" in column 1 gives "2.5g", a row with only "3"
// in column 2 gives "3m", and an empty row gives nothing, so three rows read "2.5g;3m;;". The text
// therefore holds one ";" per row, and the engine can match positions to rows.
std::string BalancedListForm::amountsText(std::initializer_list<UnitColumn> columns) const {
  QString input;
  for (int row = 0; row < m_list->rowCount(); ++row) {
    for (const UnitColumn& c : columns) {
      const QString value = cellText(row, c.column);
      if (value.isEmpty()) continue;
      input += value + QLatin1String(c.unit);
      break;
    }
    input += u';';
  }
  return input.toStdString();
}

void BalancedListForm::showAnswers(const std::vector<std::vector<std::string>>& rows) {
  {
    const QSignalBlocker quiet(m_list);
    // Rows beyond the answers, and answers beyond the rows, are ignored.
    for (int row = 0; row < m_list->rowCount() && row < static_cast<int>(rows.size()); ++row) {
      const auto& texts = rows[static_cast<std::size_t>(row)];
      for (int c = 1; c <= m_valueColumns && c <= static_cast<int>(texts.size()); ++c)
        m_list->item(row, c)->setText(QString::fromStdString(texts[static_cast<std::size_t>(c - 1)]));
    }
  }
  // Locking also turns the answers red.
  setValuesLocked(true);
  valuesChanged();
  m_equation->setFocus();
}

QWidget* BalancedListForm::faultField(const tavilor::FaultPlace& place) {
  if (m_balancing) return m_equation;
  // If firstRowField() is 2, engine field 4 maps to row 2; a negative field, or a row outside the
  // table, goes to the base class.
  const int row = place.field - firstRowField();
  if (place.field < 0 || row < 0 || row >= m_list->rowCount()) return CalculatorForm::faultField(place);
  // The row's amount is in its first filled cell.
  int column = 1;
  for (int c = 1; c <= m_valueColumns; ++c) {
    if (!cellText(row, c).isEmpty()) {
      column = c;
      break;
    }
  }
  m_list->setCurrentCell(row, column);
  return m_list;
}

void BalancedListForm::resetInputs() {
  {
    const QSignalBlocker quiet(m_list);
    m_list->setRowCount(0);
  }
  m_work = tavilor::EquationWork{};
  m_balanced.clear();
  // The empty equation makes inputsReady() false until the next Balance.
  m_equation->clear();
  resetOtherInputs();
  setValuesLocked(false);
  // Set directly, matching what forwardEnableRequest() would do for an empty equation.
  m_balance->setEnabled(false);
  valuesChanged();
  m_equation->setFocus();
}

}  // namespace tavilor::ui
