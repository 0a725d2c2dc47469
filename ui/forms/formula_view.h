#pragma once
// The empirical and molecular formula form: a list of elements with their
// percentages, masses or moles, and an optional molar mass.

#include <vector>

#include "base_view.h"
#include "notation/empirical_formula.h"

class QButtonGroup;
class QLineEdit;
class QTableWidget;

class CFormulaView : public CBaseView {
  Q_OBJECT

 public:
  CFormulaView(const tavilor::app::ModuleRecord& module, QWidget* parent = nullptr);

  void ResetInputs() override;
  void Calculate() override;
  void ClearOutputs() override;

  QTableWidget* inputList() const { return m_list; }
  QLineEdit* molecularWeightEdit() const { return m_molecularWeight; }
  QButtonGroup* unitButtons() const { return m_units; }
  CSuperEdit* empiricalFormulaField() const { return m_empirical; }
  CSuperEdit* empiricalWeightField() const { return m_empiricalWeight; }
  CSuperEdit* molecularFormulaField() const { return m_molecular; }
  CSuperEdit* molecularWeightField() const { return m_molecularWeightOut; }

  // The rows up to the first empty one.
  std::vector<tavilor::EmpiricalRow> inputRows() const;

 protected:
  int CallEngine(const std::string& pagePath) override;
  void ShowOutputs() override;

 private:
  void UnitChanged(int unit);
  void AddRow();
  void DeleteRow();

  QTableWidget* m_list = nullptr;
  QButtonGroup* m_units = nullptr;
  QLineEdit* m_molecularWeight = nullptr;
  CSuperEdit* m_empirical = nullptr;
  CSuperEdit* m_empiricalWeight = nullptr;
  CSuperEdit* m_molecular = nullptr;
  CSuperEdit* m_molecularWeightOut = nullptr;
  tavilor::EmpiricalFormulaFields m_result;
};
