#pragma once
// What the thermochemistry forms share: a list of rows whose cells are
// marked text (substances with subscripts and charges, equations), and the
// answer row under it.

#include <string>

#include <QString>
#include <QStringList>
#include <QVector>

#include "ui/framework/calculator_form.h"

class QGridLayout;
class QLabel;
class QTableWidget;
class QWidget;

namespace tavilor::ui {

class FormulaEdit;

// A list with the given column titles and widths (the last column takes the
// room left), its cells drawn as marked text, one row selected at a time.
QTableWidget* MakeMarkedTable(const QStringList& titles, const QVector<int>& widths, QWidget* parent);

// The given widths, or a title's when it needs more (large fonts, other languages).
void SetColumnWidths(QTableWidget* table, const QVector<int>& widths);

// A cell that shows marked text and cannot be edited.
void SetFixedCell(QTableWidget* table, int row, int column, const QString& marked);
// An empty cell the user types into.
void SetValueCell(QTableWidget* table, int row, int column, const QString& text = {});
// The trimmed text of a cell, empty when it has none.
QString CellText(const QTableWidget* table, int row, int column);
// Whether every cell of `column` from `firstColumn` on holds text.
bool EveryCellFilled(const QTableWidget* table, int firstColumn);
// Selects the cell and makes it current, for a failure that points at it.
QWidget* MarkCell(QTableWidget* table, int row, int column);

// A thermochemistry tab with one answer, shown in red beside its label.
class AnswerTab : public CalculatorTab {
  Q_OBJECT

 public:
  using CalculatorTab::CalculatorTab;

  void clearOutputs() override;
  FormulaEdit* answerField() const { return m_answer; }

 protected:
  // In `grid` at `row`: the label in column 0, the answer in column 1.
  void addAnswerRow(QGridLayout* grid, int row, const QString& labelHtml);
  // The answer of the last successful calculation, as marked text.
  virtual std::string answerText() const = 0;
  void showOutputs() override;

 private:
  FormulaEdit* m_answer = nullptr;
};

}  // namespace tavilor::ui
