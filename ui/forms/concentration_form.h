#pragma once
// The solution pages that join a column of quantities into one record:
// percent by mass, by volume and mass-volume, molarity, molality, dilution
// and the colligative properties. ConcentrationForm lays out the fields of a
// page table, sends the record, shows the result slots and keeps the
// inputs open or closed by the page's rule, so that Calculate is enabled
// only while exactly one quantity is left to find.

#include <string>
#include <vector>

#include "ui/framework/calculator_form.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tavilor::ui {

class FormulaEdit;
class MarkedTextComboBox;

enum class ConcentrationUnits { kNone, kMass, kVolume, kTemperature };
enum class ConcentrationWidget { kNumber, kFormula, kSolvent, kHidden };

struct ConcentrationInput {
  const char* label;  // rich text
  ConcentrationUnits units = ConcentrationUnits::kNone;
  ConcentrationWidget widget = ConcentrationWidget::kNumber;
  int defaultUnit = 0;  // the unit list's choice after Reset
};

// The engine's typed call for a record: 0 with the result slots (outputs), or the
// engine's failure code with its status recorded.
using ConcentrationCall = int (*)(const std::string& input, std::vector<std::string>& outputs,
                                  const std::string& pagePath);

struct ConcentrationLayout {
  std::vector<ConcentrationInput> inputs;  // one per engine field, in order
  std::vector<const char*> results;        // labels, rich text
  ConcentrationCall call;
  bool silverAnswers = false;  // red on silver result fields
};

// The pages of the family, each a layout and an input rule.
enum class ConcentrationPage {
  kPercentMass,
  kPercentVolume,
  kPercentMassVolume,
  kMolarity,
  kMolality,
  kDilution,
  kColligative
};
const ConcentrationLayout& ConcentrationLayoutFor(ConcentrationPage page);

class ConcentrationForm : public CalculatorTab {
  Q_OBJECT

 public:
  ConcentrationForm(const ModuleRecord& module, const ModuleRecord& subPage, ConcentrationPage page,
                    QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;
  void forwardEnableRequest(bool enable) override;

  int inputCount() const { return static_cast<int>(m_slots.size()); }
  // The widget of engine field `index` (a QLineEdit, a FormulaEdit or the
  // solvent list; nullptr for a hidden field) and its unit list.
  QWidget* input(int index) const;
  QLineEdit* numberEdit(int index) const;
  FormulaEdit* formulaInput(int index) const;
  QComboBox* unitList(int index) const;
  MarkedTextComboBox* solventList() const;
  FormulaEdit* resultField(int index) const;
  int resultCount() const { return static_cast<int>(m_results.size()); }
  // What Calculate sends to the engine.
  std::string engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override { return m_ready; }
  void showEvent(QShowEvent* event) override;

 private:
  struct Slot {
    QWidget* widget = nullptr;
    QComboBox* unit = nullptr;
    ConcentrationWidget kind = ConcentrationWidget::kNumber;
  };
  bool filled(int index) const;
  // Opens or closes an input with its unit list; a filled input stays open.
  void setOpen(int index, bool open);
  // Opens and closes the inputs for what is typed; true when Calculate may run.
  bool watchInputs();
  bool watchPercent();
  bool watchMolarity();
  bool watchDilution();
  bool watchColligative();
  void inputChanged();
  void focusFirstInput();

  ConcentrationPage m_page;
  const ConcentrationLayout& m_layout;
  std::vector<Slot> m_slots;
  std::vector<FormulaEdit*> m_results;
  std::vector<std::string> m_slotsShown;
  bool m_ready = false;
  bool m_shown = false;
};

template <ConcentrationPage Page>
class ConcentrationTab final : public ConcentrationForm {
 public:
  ConcentrationTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr)
      : ConcentrationForm(module, subPage, Page, parent) {}
};

}  // namespace tavilor::ui
