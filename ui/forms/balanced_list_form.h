#pragma once
// What the stoichiometry forms share: an equation typed and balanced (the
// "&Balance" button, or Enter in the equation) into one list row per
// species, value cells the user fills per row, "Clear &Data", and the
// answers shown in red and read-only after a calculation. The record of the
// last successful Balance is the one every Calculate uses.

#include <string>
#include <vector>

#include <QStringList>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"
#include "ui/framework/calculator_form.h"

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace tavilor::ui {

class BalancedListForm : public CalculatorForm {
  Q_OBJECT

 public:
  static constexpr int kMoleculeColumn = 0;

  // `valueHeaders` name the value columns, which follow the molecules.
  BalancedListForm(const ModuleRecord& module, const ModuleRecord* subPage, const QStringList& valueHeaders,
                   QWidget* parent);

  void resetInputs() override;
  void forwardEnableRequest(bool nonEmpty) override;

  // Balances the equation into the rows; a failure changes nothing.
  void balance();
  // Empties the value cells and opens them again.
  void clearData();

  FormulaEdit* equationEdit() const { return m_equation; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* clearDataButton() const { return m_clearData; }
  QTableWidget* speciesList() const { return m_list; }

 protected:
  // The "Input and Output" group's column below the list, for the form's own rows.
  QVBoxLayout* valuesLayout() const { return m_valuesLayout; }
  // Inputs of the form besides the rows: set back by Clear Data and Reset,
  // and needed before Calculate.
  virtual void resetOtherInputs() {}
  virtual bool otherInputsReady() const { return true; }
  // The engine field of the first row (the fields before it are the form's own).
  virtual int firstRowField() const { return 0; }

  const tavilor::EquationWork& work() const { return m_work; }
  // True while Balance runs, so a failure then belongs to the equation.
  bool balancing() const { return m_balancing; }
  const tavilor::MarkedText& balanced() const { return m_balanced; }
  QString cellText(int row, int column) const;
  // The amounts text: per row the first filled cell of `columns` followed by
  // that column's unit letter, then ";".
  struct UnitColumn {
    int column;
    const char* unit;
  };
  std::string amountsText(std::initializer_list<UnitColumn> columns) const;
  // Writes the answers (per row, the value columns in order), makes them
  // red and read-only, and disables Calculate until the values change.
  void showAnswers(const std::vector<std::vector<std::string>>& rows);

  bool inputsReady() const override;
  QWidget* faultField(const tavilor::FaultPlace& place) override;
  void changeEvent(QEvent* event) override;
  void valuesChanged();

 private:
  bool anyValue() const;
  void setValuesLocked(bool locked);
  // Species in red, and the answers while the values are locked.
  void paintCells();

  FormulaEdit* m_equation = nullptr;
  QPushButton* m_balance = nullptr;
  QPushButton* m_clearData = nullptr;
  QTableWidget* m_list = nullptr;
  QVBoxLayout* m_valuesLayout = nullptr;
  int m_valueColumns = 0;
  tavilor::EquationWork m_work;
  tavilor::MarkedText m_balanced;
  bool m_locked = false;
  bool m_balancing = false;
};

}  // namespace tavilor::ui
