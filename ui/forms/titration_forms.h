#pragma once
// The titration tabs: a strong acid with a strong base (either volume
// given), a weak acid with a strong base, a strong acid with a weak base.
// Each shows the initial pH, the equivalence pH, the volume needed and the pH
// curve beside its page.

#include "engine/acidbase/titration.h"
#include "ui/forms/acid_base_tab.h"

class QComboBox;

namespace tavilor::ui {

class TitrationCurveView;

class TitrationForm : public AcidBaseTab {
  Q_OBJECT

 public:
  // The strong acid and strong base page.
  TitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  FormulaEdit* acidEdit() const { return m_acid; }
  FormulaEdit* baseEdit() const { return m_base; }
  QLineEdit* acidConcentrationEdit() const { return m_acidConcentration; }
  QLineEdit* baseConcentrationEdit() const { return m_baseConcentration; }
  // Null on a page without that volume or constant.
  QLineEdit* acidVolumeEdit() const { return m_acidVolume; }
  QComboBox* acidUnits() const { return m_acidUnits; }
  QLineEdit* baseVolumeEdit() const { return m_baseVolume; }
  QComboBox* baseUnits() const { return m_baseUnits; }
  QLineEdit* constantEdit() const { return m_constant; }
  FormulaEdit* initialPhField() const { return m_initialPh; }
  FormulaEdit* equivalencePhField() const { return m_equivalencePh; }
  FormulaEdit* volumeNeededField() const { return m_volumeNeeded; }
  TitrationCurveView* curveView() const { return m_curve; }
  const tavilor::TitrationResult& result() const { return m_result; }

 protected:
  TitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, tavilor::TitrationKind kind,
                QWidget* parent);
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;
  // Down each side as laid out: formula, concentration, volume, constant.
  QList<QWidget*> tabFields() const override;

 private:
  // Strong page: one volume typed disables the other.
  void volumesChanged();

  tavilor::TitrationKind m_kind;
  FormulaEdit* m_acid = nullptr;
  FormulaEdit* m_base = nullptr;
  QLineEdit* m_acidConcentration = nullptr;
  QLineEdit* m_baseConcentration = nullptr;
  QLineEdit* m_acidVolume = nullptr;
  QComboBox* m_acidUnits = nullptr;
  QLineEdit* m_baseVolume = nullptr;
  QComboBox* m_baseUnits = nullptr;
  QLineEdit* m_constant = nullptr;
  FormulaEdit* m_initialPh = nullptr;
  FormulaEdit* m_equivalencePh = nullptr;
  FormulaEdit* m_volumeNeeded = nullptr;
  TitrationCurveView* m_curve = nullptr;
  tavilor::TitrationResult m_result;
};

class WeakAcidTitrationForm : public TitrationForm {
  Q_OBJECT

 public:
  WeakAcidTitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

class WeakBaseTitrationForm : public TitrationForm {
  Q_OBJECT

 public:
  WeakBaseTitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

}  // namespace tavilor::ui
