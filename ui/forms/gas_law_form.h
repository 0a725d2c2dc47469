#pragma once
// The gas-law pages: a column of quantities with their unit lists, Calculate
// with exactly one left blank, the answer in the result field of the blank
// one and the step-by-step page below. GasLawForm does the input watch, the
// engine input and the result fields once for every page; a page is a table
// of its quantities (GasPageLayoutFor).

#include <string>
#include <vector>

#include "engine/gases/gas_laws.h"
#include "ui/framework/calculator_form.h"

class QComboBox;
class QGridLayout;
class QLineEdit;

namespace tavilor::ui {

class FormulaEdit;
class MarkedTextComboBox;

enum class GasUnits { kNone, kPressure, kVolume, kTemperature, kMass };

struct GasInputField {
  const char* label;  // rich text
  GasUnits units = GasUnits::kNone;
  bool molarMass = false;  // a number or a formula, one quantity in two fields
};

struct GasPageLayout {
  tavilor::GasLaw law;
  std::vector<GasInputField> inputs;
  std::vector<const char*> results;  // labels in marked text
  bool formulaSlot = false;          // the molar mass's formula goes to the engine in a field of its own
};

const GasPageLayout& GasPageLayoutFor(tavilor::GasLaw law);

class GasLawForm : public CalculatorTab {
  Q_OBJECT

 public:
  GasLawForm(const ModuleRecord& module, const ModuleRecord& subPage, const GasPageLayout& layout,
             QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;
  void forwardEnableRequest(bool enable) override;

  int inputCount() const { return static_cast<int>(m_slots.size()); }
  // The number field of input `index` and its unit list (nullptr without units).
  QLineEdit* inputEdit(int index) const;
  QComboBox* unitList(int index) const;
  // The formula field of the molar mass, or nullptr.
  FormulaEdit* formulaInput() const;
  FormulaEdit* resultField(int index) const;
  int resultCount() const { return static_cast<int>(m_results.size()); }
  // What Calculate sends to the engine.
  std::string engineInput() const;

 protected:
  struct Slot {
    QLineEdit* number = nullptr;
    FormulaEdit* formula = nullptr;  // with the number: the molar mass's pair
    QComboBox* unit = nullptr;
  };
  bool filled(const Slot& slot) const;
  // Opens or closes a quantity; in a pair, each field is open only while the other is empty.
  void setOpen(const Slot& slot, bool open);
  // Opens and closes the inputs for what is typed; true when Calculate may run.
  // One blank quantity: it closes and Calculate opens.
  virtual bool watchInputs();
  virtual void appendExtraInput(std::string&) const {}
  // The layout rows below the quantities are free for a page's own fields.
  QGridLayout* inputGrid() const { return m_grid; }
  int nextRow() const;
  void inputChanged();

  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override { return m_ready; }
  // Field i of the engine's input is quantity i; the molar mass's formula
  // has a field of its own after the number's where the page sends it apart,
  // else it shares the number's (whichever of the two was typed).
  QWidget* faultField(const tavilor::FaultPlace& place) override;
  void showEvent(QShowEvent* event) override;

  std::vector<Slot> m_slots;

 private:
  void focusFirstInput();

  const GasPageLayout& m_layout;
  QGridLayout* m_grid = nullptr;
  std::vector<FormulaEdit*> m_results;
  tavilor::GasLawResult m_result;
  bool m_ready = false;
  bool m_shown = false;
};

// The two-state and ideal-gas pages, one per law.
template <tavilor::GasLaw Law>
class GasLawPage final : public GasLawForm {
 public:
  GasLawPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr)
      : GasLawForm(module, subPage, GasPageLayoutFor(Law), parent) {}
};

// The van der Waals page: the temperature, the moles and one of pressure and
// volume, and the gas from a list of the table's gases.
class RealGasForm final : public GasLawForm {
  Q_OBJECT

 public:
  RealGasForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  MarkedTextComboBox* gasList() const { return m_gas; }

 protected:
  // Typing a pressure closes the volume and the other way round.
  bool watchInputs() override;
  void appendExtraInput(std::string& input) const override;
  // The gas list is the field after the quantities.
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  MarkedTextComboBox* m_gas = nullptr;
};

}  // namespace tavilor::ui
