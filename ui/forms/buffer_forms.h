#pragma once
// The buffer tabs: a weak acid and its salt (strong base added) or a weak
// base and its salt (strong acid added). Original computes the buffer's pH;
// After Reaction, with its own buttons, the pH after the addition, appended
// to the Original page. Each tab keeps the buffer of its own last Original.

#include <QString>

#include "engine/acidbase/buffer.h"
#include "ui/forms/acid_base_tab.h"

class QComboBox;

namespace tavilor::ui {

class AcidBufferForm : public AcidBaseTab {
  Q_OBJECT

 public:
  AcidBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  // The weak acid (or base).
  FormulaEdit* weakEdit() const { return m_weak; }
  QLineEdit* concentrationEdit() const { return m_concentration; }
  QLineEdit* constantEdit() const { return m_constant; }
  FormulaEdit* saltEdit() const { return m_salt; }
  QLineEdit* saltConcentrationEdit() const { return m_saltConcentration; }
  FormulaEdit* phField() const { return m_ph; }
  FormulaEdit* addedEdit() const { return m_added; }
  QLineEdit* molesEdit() const { return m_moles; }
  QLineEdit* volumeEdit() const { return m_volume; }
  QComboBox* volumeUnits() const { return m_units; }
  FormulaEdit* afterPhField() const { return m_afterPh; }
  QPushButton* afterCalculateButton() const { return m_after->calculate; }
  QPushButton* afterResetButton() const { return m_after->reset; }
  const tavilor::BufferState& buffer() const { return m_buffer; }
  // The page file of the last Original step, which After Reaction continues.
  const QString& originalPage() const { return m_originalPage; }

 protected:
  AcidBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, bool base, QWidget* parent);
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;

 private:
  bool m_base = false;
  FormulaEdit* m_weak = nullptr;
  QLineEdit* m_concentration = nullptr;
  QLineEdit* m_constant = nullptr;
  FormulaEdit* m_salt = nullptr;
  QLineEdit* m_saltConcentration = nullptr;
  FormulaEdit* m_ph = nullptr;
  Step* m_after = nullptr;
  FormulaEdit* m_added = nullptr;
  QLineEdit* m_moles = nullptr;
  QLineEdit* m_volume = nullptr;
  QComboBox* m_units = nullptr;
  FormulaEdit* m_afterPh = nullptr;
  tavilor::BufferState m_buffer;
  tavilor::BufferAdditionResult m_addition;
  QString m_originalPage;
};

class BaseBufferForm : public AcidBufferForm {
  Q_OBJECT

 public:
  BaseBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

}  // namespace tavilor::ui
