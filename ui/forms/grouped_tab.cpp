/*
 * Runs several small calculators in one tab by sending the frame's single engine cycle through
 * whichever group last asked to run. addGroup builds each group box with its own Reset and
 * Calculate buttons and wires them by index to resetGroup and calculateGroup. watchGroupInput
 * makes a field's edits re-check its group and makes Enter run it. calculateGroup stores the group
 * in m_active before it hands off to the frame's calculate, so callEngine, showOutputs,
 * clearOutputs, inputsReady and faultField all act on that one group.
 */
#include "ui/forms/grouped_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/framework/data_folders.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

GroupedTab::GroupedTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : CalculatorTab(module, subPage, parent) {
  // Each group has its own buttons; the frame's would not say which group they run.
  calculateButton()->hide();
  resetButton()->hide();
  // This horizontal layout becomes formArea's layout, and addGroup casts formArea()->layout() back
  // to QHBoxLayout, so no other layout may replace it.
  auto* row = new QHBoxLayout(formArea());
  row->setContentsMargins(0, 0, 0, 0);
}

QFormLayout* GroupedTab::addGroup(const QString& title) {
  // The index is taken before push_back, so it is this group's slot in m_groups; the lambdas below
  // capture it, and groups are never removed, so it stays valid.
  const int index = static_cast<int>(m_groups.size());
  Group group;
  group.box = new QGroupBox(title, formArea());
  auto* column = new QVBoxLayout(group.box);
  auto* fields = new QFormLayout;
  column->addLayout(fields);
  column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  group.reset = new QPushButton(tr("&Reset"), group.box);
  group.calculate = new QPushButton(tr("&Calculate"), group.box);
  for (QPushButton* button : {group.reset, group.calculate}) button->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(group.reset);
  buttons->addWidget(group.calculate);
  column->addLayout(buttons);
  static_cast<QHBoxLayout*>(formArea()->layout())->addWidget(group.box, 1);
  connect(group.calculate, &QPushButton::clicked, this, [this, index] { calculateGroup(index); });
  connect(group.reset, &QPushButton::clicked, this, [this, index] { resetGroup(index); });
  m_groups.push_back(group);
  return fields;
}

QPushButton* GroupedTab::groupCalculateButton(int group) const {
  return m_groups.at(static_cast<std::size_t>(group)).calculate;
}

QPushButton* GroupedTab::groupResetButton(int group) const {
  return m_groups.at(static_cast<std::size_t>(group)).reset;
}

void GroupedTab::watchGroupInput(int group, QLineEdit* edit) {
  connect(edit, &QLineEdit::textChanged, this, [this, group] { updateGroup(group); });
  connect(edit, &QLineEdit::returnPressed, this, [this, group] { calculateGroup(group); });
}

void GroupedTab::watchGroupInput(int group, FormulaEdit* edit) {
  edit->setMoleculeListPath(MoleculeListPath());
  connect(edit, &FormulaEdit::contentChanged, this, [this, group] { updateGroup(group); });
  connect(edit, &FormulaEdit::returnPressed, this, [this, group] { calculateGroup(group); });
}

void GroupedTab::updateGroup(int group) {
  m_groups.at(static_cast<std::size_t>(group)).calculate->setEnabled(groupReady(group));
}

void GroupedTab::calculateGroup(int group) {
  // An unready group returns before m_active changes, so it never becomes the group that the
  // frame's overrides act on.
  if (!groupReady(group)) return;
  // m_active must be set before CalculatorTab::calculate, because callEngine, showOutputs,
  // clearOutputs and inputsReady all read it.
  m_active = group;
  enableCalculate(true);
  CalculatorTab::calculate();
}

void GroupedTab::calculate() {
  calculateGroup(m_active);
}

void GroupedTab::resetGroup(int group) {
  clearGroup(group);
  updateGroup(group);
  showPage(guidePagePath());
}

void GroupedTab::resetInputs() {
  // Groups are cleared from last to first, so clearGroup of group 0 runs last; since clearGroup
  // puts the focus in its first input, the focus ends in the first group.
  for (int g = static_cast<int>(m_groups.size()) - 1; g >= 0; --g) {
    clearGroup(g);
    updateGroup(g);
  }
}

int GroupedTab::callEngine(const std::string& pagePath) {
  return callGroup(m_active, pagePath);
}

void GroupedTab::showOutputs() {
  showGroup(m_active);
}

void GroupedTab::clearOutputs() {
  // With no groups there is no result to clear; m_active starts at 0 even then.
  if (!m_groups.empty()) clearGroupResult(m_active);
}

QWidget* GroupedTab::faultField(const tavilor::FaultPlace& place) {
  return m_groups.empty() ? nullptr : groupFaultField(m_active, place);
}

bool GroupedTab::inputsReady() const {
  // at() on an empty m_groups would throw, so an empty tab is simply never ready.
  return !m_groups.empty() && groupReady(m_active);
}

}  // namespace tavilor::ui
