#pragma once
// The stoichiometry pages' common frame: type an equation, Balance it into
// one list row per species, type amounts into the value columns and
// Calculate fills every row. Balance goes into a scratch record, so a failed
// one keeps the last good record and its rows; Clear Data empties the
// values and opens them again; after a calculation the values are red and
// read-only. A page adds its value columns and, in the row under the list,
// its own fields.

#include <string>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"
#include "ui/framework/calculator_form.h"

class QHBoxLayout;
class QPushButton;
class QTableWidget;

namespace tavilor::ui {

class SpeciesListForm : public CalculatorTab {
  Q_OBJECT

 public:
  void resetInputs() override;
  void forwardEnableRequest(bool nonEmpty) override;

  // "&Balance": balances the equation into the rows; a failure changes nothing.
  void balance();
  // "Clear &Data": empties the value cells and opens them again.
  void clearData();

  FormulaEdit* equationEdit() const { return m_equation; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* clearDataButton() const { return m_clearData; }
  QTableWidget* speciesList() const { return m_list; }

 protected:
  // `columns` are the headers of the value columns after "Molecules".
  SpeciesListForm(const ModuleRecord& module, const ModuleRecord& subPage, const QStringList& columns,
                  QWidget* parent = nullptr);

  int valueColumns() const { return m_columns; }
  // The row under the list, holding Clear Data at its end; a page inserts its fields before it.
  QHBoxLayout* valuesRow() const { return m_valuesRow; }
  // The values typed in a row's cell (column from 1), trimmed.
  QString value(int row, int column) const;
  bool anyValue() const;
  // Puts each row's answers (one text per value column) into its cells, then locks them.
  void showRows(const std::vector<std::vector<std::string>>& rows);
  void valuesChanged();
  // A page's own fields back to their defaults (on Balance, Clear Data and Reset).
  virtual void resetConditions() {}
  // A page's own fields are ready for Calculate.
  virtual bool conditionsReady() const { return true; }

  bool inputsReady() const override;
  void changeEvent(QEvent* event) override;

  // The last Balance: its record and its equation, which every Calculate uses.
  tavilor::EquationWork m_work;
  tavilor::MarkedText m_balanced;

 private:
  void setValuesLocked(bool locked);
  // Species in red, and the answers while the values are locked.
  void paintCells();

  int m_columns = 0;
  FormulaEdit* m_equation = nullptr;
  QPushButton* m_balance = nullptr;
  QPushButton* m_clearData = nullptr;
  QTableWidget* m_list = nullptr;
  QHBoxLayout* m_valuesRow = nullptr;
  bool m_locked = false;
};

}  // namespace tavilor::ui
