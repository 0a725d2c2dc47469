/*
 * Base of the list pages: an input group with the equation and Balance, and a table with a
 * Molecules column plus one column per given title. Balance rebuilds the rows from the balanced
 * equation and keeps its EquationWork in m_work. The user then types values, and showRows writes
 * the answers and locks the value cells. m_locked controls both the editability and the colour of
 * the value cells, and inputsReady refuses while it is set; clearData, a new Balance or
 * resetInputs unlock it.
 */
#include "ui/forms/species_list_form.h"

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

using tavilor::MarkedText;

SpeciesListForm::SpeciesListForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                 const QStringList& columns, QWidget* parent)
    : CalculatorTab(module, subPage, parent), m_columns(static_cast<int>(columns.size())) {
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
  m_list = new QTableWidget(0, m_columns + 1, values);
  m_list->setHorizontalHeaderLabels(QStringList{tr("Molecules")} + columns);
  // The value columns share the width equally, while the molecule column fits its contents.
  m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_list->verticalHeader()->setVisible(false);
  m_list->setEditTriggers(QAbstractItemView::AllEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Species and answers are marked text: subscripts, and powers of ten raised.
  m_list->setItemDelegate(new MarkedTextDelegate(
      MarkedTextPainter(m_list->font(), QFontInfo(m_list->font()).pixelSize()), m_list, Qt::DisplayRole));
  // Room for five species before the list scrolls.
  m_list->setMinimumHeight(m_list->horizontalHeader()->sizeHint().height() +
                           5 * m_list->verticalHeader()->defaultSectionSize() + 2 * m_list->frameWidth());
  valuesColumn->addWidget(m_list, 1);

  m_valuesRow = new QHBoxLayout;
  m_clearData = new QPushButton(tr("Clear &Data"), values);
  m_clearData->setAutoDefault(false);
  m_valuesRow->addStretch(1);
  m_valuesRow->addWidget(m_clearData);
  valuesColumn->addLayout(m_valuesRow);
  column->addWidget(values, 1);

  attachFormulaEdit(m_equation);
  RunOnEnter(m_equation, [this] { balance(); });  // Enter balances instead of calculating
  connect(m_balance, &QPushButton::clicked, this, [this] { balance(); });
  connect(m_clearData, &QPushButton::clicked, this, [this] { clearData(); });
  connect(m_list, &QTableWidget::itemChanged, this, [this] { valuesChanged(); });
  setFocusProxy(m_equation);
}

void SpeciesListForm::forwardEnableRequest(bool nonEmpty) {
  // Editing the equation leaves the rows and m_work as they are; only the enabled state is
  // refreshed.
  m_balance->setEnabled(nonEmpty);
  updateCalculateEnabled();
}

void SpeciesListForm::balance() {
  if (m_equation->isEmpty()) return;
  // Into a scratch record: a failed Balance leaves the last one and its rows.
  tavilor::EquationWork work;
  MarkedText balanced;
  if (tavilor::BalanceEquation(m_equation->content(), balanced, work) != 0) {
    showEngineMessage();
    return;
  }
  // The scratch results are copied in only after success.
  m_work = work;
  m_balanced = balanced;
  m_equation->setContent(balanced);
  // The blocker lasts to the end of the function, covering the rebuild and the call to clearData.
  const QSignalBlocker quiet(m_list);
  m_list->setRowCount(0);
  for (const MarkedText& species : tavilor::SplitEquationSpecies(balanced)) {
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    auto* molecule = new QTableWidgetItem(QString::fromStdString(tavilor::KindsToMarkup(species)));
    // The molecule cell is enabled only, so it cannot be selected or edited.
    molecule->setFlags(Qt::ItemIsEnabled);
    m_list->setItem(row, 0, molecule);
    // Every value cell gets an item, so the later loops can dereference item(row, c) without a
    // null check.
    for (int c = 1; c <= m_columns; ++c) m_list->setItem(row, c, new QTableWidgetItem);
  }
  // Empties the new cells, resets the conditions, unlocks the cells and moves the cursor to the
  // first value.
  clearData();
}

void SpeciesListForm::clearData() {
  {
    const QSignalBlocker quiet(m_list);
    for (int row = 0; row < m_list->rowCount(); ++row)
      for (int c = 1; c <= m_columns; ++c) m_list->item(row, c)->setText(QString());
  }
  resetConditions();
  setValuesLocked(false);
  valuesChanged();
  if (m_list->rowCount() > 0) {
    m_list->setCurrentCell(0, 1);
    m_list->setFocus();
  }
}

void SpeciesListForm::setValuesLocked(bool locked) {
  m_locked = locked;
  const QSignalBlocker quiet(m_list);
  for (int row = 0; row < m_list->rowCount(); ++row) {
    for (int c = 1; c <= m_columns; ++c) {
      // Locked cells stay selectable but cannot be edited.
      m_list->item(row, c)->setFlags(locked ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
  paintCells();
}

void SpeciesListForm::paintCells() {
  const QSignalBlocker quiet(m_list);
  // The molecule column always takes the answer colour; value cells take it only while locked
  // (showing answers) and the default foreground otherwise.
  const QBrush red(AnswerColour(m_list->palette()));
  for (int row = 0; row < m_list->rowCount(); ++row) {
    m_list->item(row, 0)->setForeground(red);
    for (int c = 1; c <= m_columns; ++c) m_list->item(row, c)->setForeground(m_locked ? red : QBrush());
  }
}

void SpeciesListForm::changeEvent(QEvent* event) {
  CalculatorTab::changeEvent(event);
  // Repaints after a palette change so the answer colour follows the new palette.
  if (event->type() == QEvent::PaletteChange) paintCells();
}

QString SpeciesListForm::value(int row, int column) const {
  // Trimmed, so a cell holding only spaces counts as empty.
  return m_list->item(row, column)->text().trimmed();
}

bool SpeciesListForm::anyValue() const {
  for (int row = 0; row < m_list->rowCount(); ++row)
    for (int c = 1; c <= m_columns; ++c)
      if (!value(row, c).isEmpty()) return true;
  return false;
}

void SpeciesListForm::valuesChanged() {
  m_clearData->setEnabled(anyValue());
  updateCalculateEnabled();
}

bool SpeciesListForm::inputsReady() const {
  // A speciesCount above zero means a Balance has succeeded since the last reset.
  return !m_locked && m_work.speciesCount > 0 && !m_equation->isEmpty() && anyValue() && conditionsReady();
}

void SpeciesListForm::showRows(const std::vector<std::vector<std::string>>& rows) {
  {
    const QSignalBlocker quiet(m_list);
    // Bounded by both the row count and the answer count. Answer index 0 goes to column 1; extra
    // rows or texts are ignored, and cells without an answer keep their text.
    for (int row = 0; row < m_list->rowCount() && row < static_cast<int>(rows.size()); ++row) {
      const std::vector<std::string>& texts = rows[static_cast<std::size_t>(row)];
      for (int c = 1; c <= m_columns && c <= static_cast<int>(texts.size()); ++c)
        m_list->item(row, c)->setText(QString::fromStdString(texts[static_cast<std::size_t>(c - 1)]));
    }
  }
  // Locking afterwards paints the answers in the answer colour and stops edits until the data are
  // cleared.
  setValuesLocked(true);
  valuesChanged();
  m_equation->setFocus();
}

void SpeciesListForm::resetInputs() {
  {
    const QSignalBlocker quiet(m_list);
    m_list->setRowCount(0);
  }
  // An empty EquationWork has no species, so inputsReady stays false until the next Balance.
  m_work = tavilor::EquationWork{};
  m_balanced.clear();
  m_equation->clear();
  resetConditions();
  setValuesLocked(false);
  m_balance->setEnabled(false);
  valuesChanged();
  m_equation->setFocus();
}

}  // namespace tavilor::ui
