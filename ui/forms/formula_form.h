#pragma once
// The empirical and molecular formula form: a list of elements with their
// percentages, masses or moles, and an optional molar mass.

#include <vector>

#include "engine/notation/empirical_formula.h"
#include "ui/framework/calculator_form.h"

class QButtonGroup;
class QLineEdit;
class QTableWidget;

namespace tavilor::ui {

class FormulaForm : public CalculatorForm {
  Q_OBJECT

 public:
  FormulaForm(const ModuleRecord& module, QWidget* parent = nullptr);

  void resetInputs() override;
  void calculate() override;
  void clearOutputs() override;

  QTableWidget* inputList() const { return m_list; }
  QLineEdit* molecularWeightEdit() const { return m_molecularWeight; }
  QButtonGroup* unitButtons() const { return m_units; }
  FormulaEdit* empiricalFormulaField() const { return m_empirical; }
  FormulaEdit* empiricalWeightField() const { return m_empiricalWeight; }
  FormulaEdit* molecularFormulaField() const { return m_molecular; }
  FormulaEdit* molecularWeightField() const { return m_molecularWeightOut; }

  // The rows up to the first empty one.
  std::vector<tavilor::EmpiricalRow> inputRows() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  MissingInput missingInput() const override;
  // Field k of the engine's input is row k of the list, the molecular
  // weight the one after the rows.
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  void unitChanged(int unit);
  void addRow();
  void deleteRow();

  QTableWidget* m_list = nullptr;
  QButtonGroup* m_units = nullptr;
  QLineEdit* m_molecularWeight = nullptr;
  FormulaEdit* m_empirical = nullptr;
  FormulaEdit* m_empiricalWeight = nullptr;
  FormulaEdit* m_molecular = nullptr;
  FormulaEdit* m_molecularWeightOut = nullptr;
  tavilor::EmpiricalFormulaResult m_result;
};

}  // namespace tavilor::ui
