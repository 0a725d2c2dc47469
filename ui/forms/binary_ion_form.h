#pragma once
// Binary ionic compounds: pick a cation and an anion and Calculate shows the
// compound's formula and name; or type a compound's name or formula and
// Find picks its ions. Writes no page: the guide page stays in view.

#include <vector>

#include "engine/equations/ionic_compounds.h"
#include "ui/framework/calculator_form.h"

class QLineEdit;
class QPushButton;

namespace tavilor::ui {

class MarkedTextComboBox;

class BinaryIonForm final : public CalculatorForm {
  Q_OBJECT

 public:
  explicit BinaryIonForm(const ModuleRecord& module, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;
  QString newSolutionPagePath() override;

  // "&Find": selects the first compound of the name or formula typed, shows
  // it and lists the other matches.
  void find();

  MarkedTextComboBox* cationList() const { return m_cations; }
  MarkedTextComboBox* anionList() const { return m_anions; }
  FormulaEdit* formulaField() const { return m_formula; }
  FormulaEdit* nameField() const { return m_name; }
  QLineEdit* queryEdit() const { return m_query; }
  QPushButton* findButton() const { return m_find; }
  FormulaEdit* otherMatchesField() const { return m_others; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override { return true; }

 private:
  MarkedTextComboBox* m_cations = nullptr;
  MarkedTextComboBox* m_anions = nullptr;
  FormulaEdit* m_formula = nullptr;
  FormulaEdit* m_name = nullptr;
  QLineEdit* m_query = nullptr;
  QPushButton* m_find = nullptr;
  FormulaEdit* m_others = nullptr;
  tavilor::BinaryCompound m_result;
};

}  // namespace tavilor::ui
