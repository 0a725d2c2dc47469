#pragma once
// The mole and molecular weight form: a formula and an optional amount give
// the molar mass, the percent composition and the amount in grams, moles and
// molecules.

#include "base_view.h"
#include "notation/molecular_weight.h"

class QComboBox;
class QLineEdit;

class CWeightView : public CBaseView {
  Q_OBJECT

 public:
  CWeightView(const tavilor::app::ModuleRecord& module, QWidget* parent = nullptr);

  void ResetInputs() override;
  void ClearOutputs() override;
  void SetupResultColumns() override;
  void FillResultList() override;

  QLineEdit* amountEdit() const { return m_amount; }
  QComboBox* unitList() const { return m_unit; }
  CSuperEdit* weightField() const { return m_weight; }
  CSuperEdit* massField() const { return m_mass; }
  CSuperEdit* molesField() const { return m_moles; }
  CSuperEdit* moleculesField() const { return m_molecules; }

 protected:
  int CallEngine(const std::string& pagePath) override;
  void ShowOutputs() override;

 private:
  CSuperEdit* m_formula = nullptr;
  QLineEdit* m_amount = nullptr;
  QComboBox* m_unit = nullptr;
  CSuperEdit* m_weight = nullptr;
  CSuperEdit* m_mass = nullptr;
  CSuperEdit* m_moles = nullptr;
  CSuperEdit* m_molecules = nullptr;
  tavilor::MolecularWeightFields m_result;
};
