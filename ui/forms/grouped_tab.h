#pragma once
// A tab of small calculators side by side: each group has its own Calculate
// and Reset and its own result, and all share the tab's page view. A derived
// tab adds its groups and says, per group, when it is ready, how it calls the
// engine and how it shows and clears its result.

#include <string>
#include <vector>

#include "ui/framework/calculator_form.h"

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tavilor::ui {

class FormulaEdit;

class GroupedTab : public CalculatorTab {
  Q_OBJECT

 public:
  GroupedTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  // Every group's inputs and results (Reset of the whole tab, and its first show).
  void resetInputs() override;
  // Calculate of the group that asked last (the first group before any).
  void calculate() override;

  QPushButton* groupCalculateButton(int group) const;
  QPushButton* groupResetButton(int group) const;

  // The group's own buttons.
  void calculateGroup(int group);
  void resetGroup(int group);

 protected:
  // A new group box beside the others, its fields laid out by the returned
  // layout and its buttons below them. Returns the layout; the group's index
  // is the number of groups before it.
  QFormLayout* addGroup(const QString& title);
  // Re-checks the group's Calculate.
  void updateGroup(int group);
  // Enter in `edit` runs the group; a change re-checks it.
  void watchGroupInput(int group, QLineEdit* edit);
  void watchGroupInput(int group, FormulaEdit* edit);

  virtual bool groupReady(int group) const = 0;
  // Runs the group's engine entry; keeps its result for showGroup.
  virtual int callGroup(int group, const std::string& pagePath) = 0;
  virtual void showGroup(int group) = 0;
  // Empties the group's inputs and result and puts the focus in its first input.
  virtual void clearGroup(int group) = 0;
  // Empties the group's result alone: Calculate does it before the engine runs.
  virtual void clearGroupResult(int /*group*/) {}
  // The group's widget of the failed field of its entry's input, nullptr for none.
  virtual QWidget* groupFaultField(int /*group*/, const tavilor::FaultPlace& /*place*/) { return nullptr; }

  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  void clearOutputs() override;
  bool inputsReady() const override;
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  struct Group {
    QGroupBox* box = nullptr;
    QPushButton* calculate = nullptr;
    QPushButton* reset = nullptr;
  };
  std::vector<Group> m_groups;
  int m_active = 0;
};

}  // namespace tavilor::ui
