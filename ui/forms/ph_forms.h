#pragma once
// The pH tabs of the acids and bases module: interconversion of [H+], [OH-],
// pH and pOH; a weak acid (pH and percent dissociation, or Ka from the
// percent) beside a weak base; a mixture of two weak acids; salts whose
// solution is basic or acidic.

#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/weak_acid_base.h"
#include "ui/forms/acid_base_tab.h"

class QButtonGroup;

namespace tavilor::ui {

class PhInterconversionForm : public AcidBaseTab {
  Q_OBJECT

 public:
  PhInterconversionForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  QButtonGroup* kindButtons() const { return m_kinds; }
  QLabel* promptLabel() const { return m_prompt; }
  QLineEdit* inputEdit() const { return m_input; }
  // [H+], [OH-], pH, pOH.
  FormulaEdit* resultField(int quantity) const { return m_fields[quantity]; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;

 private:
  void kindChosen(int kind);

  QButtonGroup* m_kinds = nullptr;
  QLabel* m_prompt = nullptr;
  QLineEdit* m_input = nullptr;
  FormulaEdit* m_fields[4] = {};
  tavilor::PhInterconversionResult m_result;
};

// The weak acid with the form's Calculate and Reset, the weak base with its own pair.
class WeakAcidBaseForm : public AcidBaseTab {
  Q_OBJECT

 public:
  WeakAcidBaseForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  QLineEdit* acidConcentrationEdit() const { return m_acidConcentration; }
  QLineEdit* kaEdit() const { return m_ka; }
  QLineEdit* percentEdit() const { return m_percent; }
  FormulaEdit* acidPhField() const { return m_acidPh; }
  QLineEdit* baseConcentrationEdit() const { return m_baseConcentration; }
  QLineEdit* kbEdit() const { return m_kb; }
  FormulaEdit* basePhField() const { return m_basePh; }
  QPushButton* baseCalculateButton() const { return m_base->calculate; }
  QPushButton* baseResetButton() const { return m_base->reset; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;

 private:
  // Which of Ka and the percent the acid's calculation finds; chosen once,
  // by the first of the two typed, until Reset.
  enum class Unknown { kUndecided, kKa, kPercent };
  void acidFieldsChanged();

  QLineEdit* m_acidConcentration = nullptr;
  QLineEdit* m_ka = nullptr;
  QLineEdit* m_percent = nullptr;
  FormulaEdit* m_acidPh = nullptr;
  QLineEdit* m_baseConcentration = nullptr;
  QLineEdit* m_kb = nullptr;
  FormulaEdit* m_basePh = nullptr;
  Step* m_base = nullptr;
  Unknown m_unknown = Unknown::kUndecided;
  tavilor::AcidBaseRecord m_acid;
  tavilor::AcidBaseRecord m_baseResult;
};

class WeakAcidMixtureForm : public AcidBaseTab {
  Q_OBJECT

 public:
  WeakAcidMixtureForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  // Acid 1 and acid 2.
  QLineEdit* concentrationEdit(int acid) const { return m_concentration[acid - 1]; }
  QLineEdit* kaEdit(int acid) const { return m_ka[acid - 1]; }
  FormulaEdit* phField() const { return m_ph; }
  FormulaEdit* dissociationField() const { return m_dissociation; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;

 private:
  QLineEdit* m_concentration[2] = {};
  QLineEdit* m_ka[2] = {};
  FormulaEdit* m_ph = nullptr;
  FormulaEdit* m_dissociation = nullptr;
  tavilor::AcidBaseRecord m_result;
};

// A salt whose ions act as a weak base: its Ka gives Kb = Kw/Ka.
class BasicSaltForm : public AcidBaseTab {
  Q_OBJECT

 public:
  BasicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  FormulaEdit* saltEdit() const { return m_salt; }
  QLineEdit* concentrationEdit() const { return m_concentration; }
  QLineEdit* constantEdit() const { return m_constant; }
  FormulaEdit* phField() const { return m_ph; }

 protected:
  BasicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, bool basic, QWidget* parent);
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;

 private:
  bool m_basic = true;
  FormulaEdit* m_salt = nullptr;
  QLineEdit* m_concentration = nullptr;
  QLineEdit* m_constant = nullptr;
  FormulaEdit* m_ph = nullptr;
  tavilor::AcidBaseRecord m_result;
};

// A salt whose ions act as a weak acid: its Kb gives Ka = Kw/Kb.
class AcidicSaltForm : public BasicSaltForm {
  Q_OBJECT

 public:
  AcidicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

}  // namespace tavilor::ui
