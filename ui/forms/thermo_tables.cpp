/*
 * Helpers for tables whose cells hold marked text, plus the answer row of a tab with a single
 * answer. MakeMarkedTable builds the list and sizes its columns through SetColumnWidths;
 * SetFixedCell and SetValueCell create read-only or editable items, CellText and EveryCellFilled
 * read them back trimmed, and MarkCell moves the current cell to one a failure points at.
 * AnswerTab creates its answer field in addAnswerRow, which has to run before clearOutputs or
 * showOutputs, since both use that field.
 */
#include "ui/forms/thermo_tables.h"

#include <algorithm>

#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_delegate.h"

namespace tavilor::ui {

QTableWidget* MakeMarkedTable(const QStringList& titles, const QVector<int>& widths, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
  table->setHorizontalHeaderLabels(titles);
  SetColumnWidths(table, widths);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // The delegate's painter is built from the table's own font and pixel size, so marked cells are
  // drawn at the size of the plain ones.
  table->setItemDelegate(new MarkedTextDelegate(
      MarkedTextPainter(table->font(), QFontInfo(table->font()).pixelSize()), table, Qt::DisplayRole));
  // Room for four rows before the list scrolls.
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                          4 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
  return table;
}

void SetColumnWidths(QTableWidget* table, const QVector<int>& widths) {
  // Only columns that have both a width and a place in the table are set; extra widths are ignored
  // and later columns keep the default.
  for (int c = 0; c < widths.size() && c < table->columnCount(); ++c)
    table->setColumnWidth(c, std::max(widths[c], table->horizontalHeader()->sectionSizeHint(c)));
}

void SetFixedCell(QTableWidget* table, int row, int column, const QString& marked) {
  auto* item = new QTableWidgetItem(marked);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  table->setItem(row, column, item);
}

void SetValueCell(QTableWidget* table, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  table->setItem(row, column, item);
}

QString CellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  // A cell that was never given an item reads as empty, so EveryCellFilled counts it as unfilled.
  return item ? item->text().trimmed() : QString();
}

bool EveryCellFilled(const QTableWidget* table, int firstColumn) {
  // A table with no rows has nothing unfilled and gives true.
  for (int row = 0; row < table->rowCount(); ++row)
    for (int c = firstColumn; c < table->columnCount(); ++c)
      if (CellText(table, row, c).isEmpty()) return false;
  return true;
}

QWidget* MarkCell(QTableWidget* table, int row, int column) {
  // An index outside the table leaves the current cell where it is; either way the table itself is
  // the widget returned.
  if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount()) return table;
  table->setCurrentCell(row, column);
  return table;
}

void AnswerTab::addAnswerRow(QGridLayout* grid, int row, const QString& labelHtml) {
  auto* label = new QLabel(labelHtml, formArea());
  label->setTextFormat(Qt::RichText);
  m_answer = MakeAnswerField(formArea());
  // The answer field becomes the label's buddy, so the label's mnemonic moves the focus to it.
  label->setBuddy(m_answer);
  grid->addWidget(label, row, 0);
  grid->addWidget(m_answer, row, 1);
}

void AnswerTab::clearOutputs() {
  m_answer->clear();
}

void AnswerTab::showOutputs() {
  ShowResult(m_answer, answerText());
}

}  // namespace tavilor::ui
