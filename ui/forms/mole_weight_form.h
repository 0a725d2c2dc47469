#pragma once
// The mole and molecular weight form: a formula and an optional amount give
// the molar mass, the percent composition and the amount in grams, moles and
// molecules.

#include "engine/notation/molecular_weight.h"
#include "ui/framework/calculator_form.h"

class QComboBox;
class QLineEdit;

namespace tavilor::ui {

class MoleWeightForm : public CalculatorForm {
  Q_OBJECT

 public:
  MoleWeightForm(const ModuleRecord& module, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;
  void setupResultColumns() override;
  void fillResultList() override;

  QLineEdit* amountEdit() const { return m_amount; }
  QComboBox* unitList() const { return m_unit; }
  FormulaEdit* weightField() const { return m_weight; }
  FormulaEdit* massField() const { return m_mass; }
  FormulaEdit* molesField() const { return m_moles; }
  FormulaEdit* moleculesField() const { return m_molecules; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;

 private:
  FormulaEdit* m_formula = nullptr;
  QLineEdit* m_amount = nullptr;
  QComboBox* m_unit = nullptr;
  FormulaEdit* m_weight = nullptr;
  FormulaEdit* m_mass = nullptr;
  FormulaEdit* m_moles = nullptr;
  FormulaEdit* m_molecules = nullptr;
  tavilor::MolecularWeightResult m_result;
};

}  // namespace tavilor::ui
