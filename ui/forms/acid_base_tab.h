#pragma once
// What the tabs of the acids and bases module share: number and formula
// fields with their hints, red result fields, volume unit lists, and a
// group's own Calculate and Reset pair for the pages that work in two steps.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QList>
#include <QString>

#include "ui/framework/calculator_form.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavilor::ui {

class AcidBaseTab : public CalculatorTab {
  Q_OBJECT

 public:
  AcidBaseTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  ~AcidBaseTab() override;

  // Several fields decide together whether Calculate may run; the steps'
  // Calculate buttons are checked with it.
  void forwardEnableRequest(bool enable) override;
  void enableCalculate(bool enable) override;
  // A step may depend on what Calculate found (After Reaction on the buffer).
  void calculate() override;

  // A second step of the form with its own buttons: `ready` enables its
  // Calculate, which clears the step's outputs (`clear`), runs `engine` into
  // the page `pagePath()` names and then `show`; its Reset runs `resetStep`.
  // A failure marks the widget of the engine's field among `fields`. The
  // functions may use fields made after the step.
  struct Step {
    QPushButton* calculate = nullptr;
    QPushButton* reset = nullptr;
    std::function<bool()> ready;
    std::function<QString()> pagePath;
    std::function<int(const std::string&)> engine;
    std::function<void()> clear;
    std::function<void()> show;
    std::function<void()> resetStep;
    QList<QWidget*> fields;
  };

 protected:
  // A number field: Enter calculates (runs `step`), a change re-checks Calculate.
  QLineEdit* makeNumberField(Step* step = nullptr);
  // A formula field attached to the input mode buttons (Enter runs `step`).
  FormulaEdit* makeFormulaField(Step* step = nullptr);
  // A read-only result field whose text is red.
  FormulaEdit* makeResultField();
  // "L" and "mL", "mL" chosen.
  QComboBox* makeVolumeUnits();
  // A label showing marked text ("[H^+^] :").
  QLabel* makeLabel(const QString& marked);
  // A row of `label`, the widget and, when given, a unit list, in `grid` at `row`.
  void addRow(QGridLayout* grid, int row, const QString& markedLabel, QWidget* field,
              QWidget* units = nullptr, int column = 0);
  // A formula row with its hint ("(e.g. HCl)") in the row below; returns the row after the hint.
  int addFormulaRow(QGridLayout* grid, int row, const QString& markedLabel, FormulaEdit* field,
                    const QString& markedHint, int column = 0);

  // A titled group of fields, side by side with the others in `row`.
  struct Group {
    QGridLayout* grid = nullptr;
    QBoxLayout* column = nullptr;
  };
  Group addGroup(QBoxLayout* row, const QString& title);
  // Puts the group's own Calculate and Reset at its foot (the form's pair
  // for the group they work for).
  void closeGroup(const Group& group, QPushButton* calculate, QPushButton* reset);

  // Makes the step's buttons ("Calculate", "Reset") and wires them.
  Step* addStep(Step step);
  void updateStepEnabled(Step* step);
  void runStep(Step* step);

  // Marked text as the rich text of a label.
  static QString markupHtml(const QString& marked);
  // The fields joined by ";", the engine's input.
  static std::string join(std::initializer_list<std::string> fields);
  // Runs `run(result)` and keeps the result only when it succeeded (0).
  template <class Result, class Run>
  static int keepOnSuccess(Result& kept, Run run) {
    Result result;
    const int code = run(result);
    if (code == 0) kept = std::move(result);
    return code;
  }
  // A field's text without its surrounding blanks, to tell whether it is filled.
  static std::string text(const QLineEdit* edit);
  // A field's text as typed, for the engine: a failure's character is then
  // where the caret goes.
  static std::string typed(const QLineEdit* edit);
  static std::string markup(const FormulaEdit* edit);
  // The volume field's number followed by its unit, or empty.
  static std::string volume(const QLineEdit* edit, const QComboBox* units);

  void changeEvent(QEvent* event) override;
  // A step's failure belongs to the step's fields.
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  void colourResults();

  QList<FormulaEdit*> m_results;
  std::vector<std::unique_ptr<Step>> m_steps;
  Step* m_running = nullptr;  // the step whose engine is running
};

}  // namespace tavilor::ui
