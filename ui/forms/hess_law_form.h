#pragma once
// Hess's law: the target equation, a list of reactions with their enthalpy
// changes (typed, "-285.8" or "-68.3;kcal"), and Calculate finds how the
// reactions add up to the target and its enthalpy change.

#include "engine/thermo/hess_law.h"
#include "ui/forms/thermo_tables.h"

class QPushButton;
class QTableWidget;

namespace tavilor::ui {

class HessLawForm final : public AnswerTab {
  Q_OBJECT

 public:
  enum Column { kReaction, kDeltaH };

  HessLawForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;

  // "&Add Row": the second field's equation becomes a new row; the field empties.
  void addRow();
  // "&Delete Row": removes the selected row.
  void deleteRow();

  FormulaEdit* targetEdit() const { return m_target; }
  FormulaEdit* rowEdit() const { return m_rowEquation; }
  QPushButton* addRowButton() const { return m_addRow; }
  QPushButton* deleteRowButton() const { return m_deleteRow; }
  QTableWidget* reactionList() const { return m_list; }
  // What Calculate sends: the target, then "|" equation ";" enthalpy per row.
  tavilor::MarkedText engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  std::string answerText() const override { return m_result.resultText; }
  bool inputsReady() const override;
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  void updateButtons();

  FormulaEdit* m_target = nullptr;
  FormulaEdit* m_rowEquation = nullptr;
  QPushButton* m_addRow = nullptr;
  QPushButton* m_deleteRow = nullptr;
  QTableWidget* m_list = nullptr;
  tavilor::HessResult m_result;
};

}  // namespace tavilor::ui
