/*
 * Builds the pH tabs on AcidBaseTab: conversion among [H+], [OH-], pH and pOH, a weak acid beside
 * a weak base, two mixed weak acids, and basic or acidic salts. Each constructor makes its fields,
 * names the input fields and sets the focus proxy. inputsReady says which fields must hold text.
 * callEngine joins the typed texts into one input and calls an engine function through
 * keepOnSuccess into a member result, which showOutputs copies into the result fields. The
 * weak-base half runs as a separate step with its own buttons. The weak acid decides once, from
 * the first of Ka and percent typed, which one it computes. One salt class serves both salts
 * through a bool.
 */
#include "ui/forms/ph_forms.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

// ---- Interconversion ------------------------------------------------------------

PhInterconversionForm::PhInterconversionForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                             QWidget* parent)
    : AcidBaseTab(module, subPage, parent) {
  auto* grid = new QGridLayout(formArea());
  auto* kinds = new QGroupBox(tr("Given"), formArea());
  auto* kindRow = new QHBoxLayout(kinds);
  // The group is owned by the form, and each button's id is its kind constant, which idClicked
  // later reports.
  m_kinds = new QButtonGroup(this);
  const QString captions[] = {QStringLiteral("[H\u207a]"), QStringLiteral("[OH\u207b]"), QStringLiteral("pH"),
                              QStringLiteral("pOH")};
  // Captions are indexed by kind, so the four entries must follow the constants' order from
  // kHydronium to kPoh.
  for (int kind = tavilor::kHydronium; kind <= tavilor::kPoh; ++kind) {
    auto* button = new QRadioButton(captions[kind], kinds);
    m_kinds->addButton(button, kind);
    kindRow->addWidget(button);
  }
  kindRow->addStretch(1);
  grid->addWidget(kinds, 0, 0, 1, 2);
  // Left empty here; kindChosen fills it in.
  m_prompt = makeLabel({});
  grid->addWidget(m_prompt, 1, 0, 1, 2);
  m_input = makeNumberField();
  m_prompt->setBuddy(m_input);
  grid->addWidget(m_input, 2, 0, 1, 2);
  setInputFields({m_input});
  const char* const labels[] = {"[H^+^] :", "[OH^-^] :", "pH:", "pOH:"};
  for (int i = 0; i < 4; ++i) {
    // Fields and labels share one order ([H+], [OH-], pH, pOH), the same order showOutputs reads
    // the result texts in; they take grid rows 3 to 6.
    m_fields[i] = makeResultField();
    addRow(grid, 3 + i, QString::fromLatin1(labels[i]), m_fields[i]);
  }
  grid->setColumnStretch(1, 1);
  // The row after the last field takes spare height, keeping the fields at the top.
  grid->setRowStretch(7, 1);

  connect(m_kinds, &QButtonGroup::idClicked, this, [this](int kind) { kindChosen(kind); });
  m_kinds->button(tavilor::kHydronium)->setChecked(true);
  // setChecked does not emit idClicked, so the first prompt is set by a direct call.
  kindChosen(tavilor::kHydronium);
  setFocusProxy(m_input);
}

void PhInterconversionForm::kindChosen(int kind) {
  static const char* const kPrompts[] = {
      "Enter [H^+^] Value (in M):", "Enter [OH^-^] Value (in M):", "Enter pH Value:", "Enter pOH Value:"};
  // The prompt is indexed by the button id, so it must follow the same kind order as the captions.
  m_prompt->setText(markupHtml(tr(kPrompts[kind])));
}

void PhInterconversionForm::resetInputs() {
  m_input->clear();
}

void PhInterconversionForm::clearOutputs() {
  for (FormulaEdit* field : m_fields) field->clear();
}

bool PhInterconversionForm::inputsReady() const {
  return !text(m_input).empty();
}

int PhInterconversionForm::callEngine(const std::string& pagePath) {
  return keepOnSuccess(m_result, [&](tavilor::PhInterconversionResult& r) {
    // checkedId is the chosen kind; the constructor checks a button and the exclusive group keeps
    // one checked.
    return tavilor::CalcPhInterconversion(m_kinds->checkedId(), typed(m_input), r, pagePath);
  });
}

void PhInterconversionForm::showOutputs() {
  for (int i = 0; i < 4; ++i) ShowResult(m_fields[i], m_result.texts[static_cast<std::size_t>(i)]);
}

// ---- Weak acid and weak base ----------------------------------------------------

WeakAcidBaseForm::WeakAcidBaseForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : AcidBaseTab(module, subPage, parent) {
  auto* groups = new QHBoxLayout(formArea());

  // The acid group uses the form's own Calculate and Reset.
  const Group acid = addGroup(groups, tr("Weak Acid"));
  m_acidConcentration = makeNumberField();
  m_ka = makeNumberField();
  m_percent = makeNumberField();
  m_acidPh = makeResultField();
  addRow(acid.grid, 0, tr("Initial Concentration (M):"), m_acidConcentration);
  addRow(acid.grid, 1, tr("Ka:"), m_ka);
  addRow(acid.grid, 2, tr("Percent Dissociation (%):"), m_percent);
  addRow(acid.grid, 3, tr("pH:"), m_acidPh);
  closeGroup(acid, calculateButton(), resetButton());
  for (QLineEdit* field : {m_acidConcentration, m_ka, m_percent})
    connect(field, &QLineEdit::textChanged, this, [this] { acidFieldsChanged(); });

  // The step's lambdas read fields made after this call; they run only later, when the step is
  // used.
  m_base = addStep({
      .ready = [this] { return !text(m_baseConcentration).empty() && !text(m_kb).empty(); },
      .pagePath = [this] { return newSolutionPagePath(); },
      .engine =
          [this](const std::string& path) {
            return keepOnSuccess(m_baseResult, [&](tavilor::AcidBaseRecord& r) {
              return tavilor::CalcWeakBase(join({typed(m_baseConcentration), typed(m_kb)}), r, path);
            });
          },
      .clear = [this] { m_basePh->clear(); },
      .show = [this] { ShowResult(m_basePh, m_baseResult.phText); },
      .resetStep =
          [this] {
            m_baseConcentration->clear();
            m_kb->clear();
            m_basePh->clear();
            // Resetting the base also returns the page view to the guide.
            showPage(guidePagePath());
          },
      .fields = {},  // set once the fields are made
  });
  const Group base = addGroup(groups, tr("Weak Base"));
  m_baseConcentration = makeNumberField(m_base);
  m_kb = makeNumberField(m_base);
  m_basePh = makeResultField();
  addRow(base.grid, 0, tr("Initial Concentration (M):"), m_baseConcentration);
  addRow(base.grid, 1, tr("Kb:"), m_kb);
  addRow(base.grid, 2, tr("pH:"), m_basePh);
  // The base group gets the step's own Calculate and Reset rather than the form's.
  closeGroup(base, m_base->calculate, m_base->reset);
  // Filled in only now, because the fields did not exist when the step was added.
  m_base->fields = {m_baseConcentration, m_kb};
  // Only the acid fields are the form's inputs; the base fields belong to the step.
  setInputFields({m_acidConcentration, m_ka, m_percent});
  setFocusProxy(m_acidConcentration);
}

void WeakAcidBaseForm::acidFieldsChanged() {
  // Decided only once. The first of Ka and percent to hold text fixes the other as the unknown and
  // disables it. While both are empty, or both hold text, nothing is chosen.
  if (m_unknown == Unknown::kUndecided) {
    const bool ka = !text(m_ka).empty();
    const bool percent = !text(m_percent).empty();
    if (ka && !percent) {
      m_unknown = Unknown::kPercent;
      m_percent->setEnabled(false);
    } else if (percent && !ka) {
      m_unknown = Unknown::kKa;
      m_ka->setEnabled(false);
    }
  }
  updateCalculateEnabled();
}

bool WeakAcidBaseForm::inputsReady() const {
  // The unknown stays chosen until Reset; Calculate follows the fields the
  // calculation needs, so typing the concentration last still enables it.
  switch (m_unknown) {
    case Unknown::kPercent:
      return !text(m_acidConcentration).empty() && !text(m_ka).empty();
    case Unknown::kKa:
      return !text(m_acidConcentration).empty() && !text(m_percent).empty();
    case Unknown::kUndecided:
      break;
  }
  // Undecided means neither Ka nor a percent has been typed, so Calculate stays off.
  return false;
}

void WeakAcidBaseForm::resetInputs() {
  for (QLineEdit* field : {m_acidConcentration, m_ka, m_percent}) field->clear();
  // Only now, or clearing would choose the unknown again from what is left.
  m_unknown = Unknown::kUndecided;
  for (QLineEdit* field : {m_acidConcentration, m_ka, m_percent}) field->setEnabled(true);
}

void WeakAcidBaseForm::clearOutputs() {
  m_acidPh->clear();
  // The value found last goes with the result it came with.
  if (m_unknown == Unknown::kKa) m_ka->clear();
  if (m_unknown == Unknown::kPercent) m_percent->clear();
}

int WeakAcidBaseForm::callEngine(const std::string& pagePath) {
  // The unknown is sent as an empty string, so the engine gets concentration, then Ka or nothing,
  // then percent or nothing.
  const std::string ka = m_unknown == Unknown::kKa ? std::string() : typed(m_ka);
  const std::string percent = m_unknown == Unknown::kPercent ? std::string() : typed(m_percent);
  return keepOnSuccess(m_acid, [&](tavilor::AcidBaseRecord& r) {
    return tavilor::CalcWeakAcid(join({typed(m_acidConcentration), ka, percent}), r, pagePath);
  });
}

void WeakAcidBaseForm::showOutputs() {
  ShowResult(m_acidPh, m_acid.phText);
  QLineEdit* computed = m_unknown == Unknown::kKa ? m_ka : m_percent;
  // setText fires textChanged, but the unknown is already chosen, so acidFieldsChanged only
  // refreshes the Calculate state.
  computed->setText(QString::fromStdString(m_acid.computedText));
}

// ---- Mixture of two weak acids ----------------------------------------------------

WeakAcidMixtureForm::WeakAcidMixtureForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                         QWidget* parent)
    : AcidBaseTab(module, subPage, parent) {
  auto* grid = new QGridLayout(formArea());
  for (int i = 0; i < 2; ++i) {
    QLabel* heading = makeLabel(tr("Acid %1").arg(i + 1));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // The headings take row 0 over columns 1 and 2, one per acid.
    grid->addWidget(heading, 0, i + 1);
  }
  for (int i = 0; i < 2; ++i) {
    m_concentration[i] = makeNumberField();
    m_ka[i] = makeNumberField();
    grid->addWidget(m_concentration[i], 1, i + 1);
    grid->addWidget(m_ka[i], 2, i + 1);
  }
  QLabel* concentration = makeLabel(tr("Concentration:"));
  // The shared row captions point at the first acid's fields.
  concentration->setBuddy(m_concentration[0]);
  grid->addWidget(concentration, 1, 0);
  QLabel* ka = makeLabel(tr("Ka:"));
  ka->setBuddy(m_ka[0]);
  grid->addWidget(ka, 2, 0);
  m_ph = makeResultField();
  m_dissociation = makeResultField();
  grid->addWidget(makeLabel(tr("pH Scale:")), 3, 0);
  grid->addWidget(m_ph, 3, 1);
  grid->addWidget(makeLabel(tr("Dissociation:")), 4, 0);
  grid->addWidget(m_dissociation, 4, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  setInputFields({m_concentration[0], m_concentration[1], m_ka[0], m_ka[1]});
  setFocusProxy(m_concentration[0]);
}

void WeakAcidMixtureForm::resetInputs() {
  for (int i = 0; i < 2; ++i) {
    m_concentration[i]->clear();
    m_ka[i]->clear();
  }
}

void WeakAcidMixtureForm::clearOutputs() {
  m_ph->clear();
  m_dissociation->clear();
}

bool WeakAcidMixtureForm::inputsReady() const {
  for (int i = 0; i < 2; ++i)
    if (text(m_concentration[i]).empty() || text(m_ka[i]).empty()) return false;
  return true;
}

int WeakAcidMixtureForm::callEngine(const std::string& pagePath) {
  const std::string input =
      join({typed(m_concentration[0]), typed(m_concentration[1]), typed(m_ka[0]), typed(m_ka[1])});
  return keepOnSuccess(
      m_result, [&](tavilor::AcidBaseRecord& r) { return tavilor::CalcWeakAcidMixture(input, r, pagePath); });
}

void WeakAcidMixtureForm::showOutputs() {
  ShowResult(m_ph, m_result.phText);
}

// ---- Salts ------------------------------------------------------------------------

BasicSaltForm::BasicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : BasicSaltForm(module, subPage, true, parent) {}

BasicSaltForm::BasicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, bool basic,
                             QWidget* parent)
    : AcidBaseTab(module, subPage, parent), m_basic(basic) {
  auto* grid = new QGridLayout(formArea());
  m_salt = makeFormulaField();
  m_concentration = makeNumberField();
  m_constant = makeNumberField();
  m_ph = makeResultField();
  // addFormulaRow returns the next free row, so the rows that follow come after however many rows
  // the salt used.
  int row =
      addFormulaRow(grid, 0, tr("Salt:"), m_salt, basic ? tr("(e.g. NaC`2`H`3`O`2`)") : tr("(e.g. NH`4`Cl)"));
  addRow(grid, row++, tr("Concentration:"), m_concentration);
  // A basic salt is given Ka, an acidic salt Kb.
  addRow(grid, row++, basic ? tr("Ka:") : tr("Kb:"), m_constant);
  addRow(grid, row++, tr("pH Scale:"), m_ph);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
  setInputFields({m_salt, m_concentration, m_constant});
  setFocusProxy(m_salt);
}

void BasicSaltForm::resetInputs() {
  m_salt->clear();
  m_concentration->clear();
  m_constant->clear();
}

void BasicSaltForm::clearOutputs() {
  m_ph->clear();
}

bool BasicSaltForm::inputsReady() const {
  // The salt field is tested with its own isEmpty, the number fields through text().
  return !m_salt->isEmpty() && !text(m_concentration).empty() && !text(m_constant).empty();
}

int BasicSaltForm::callEngine(const std::string& pagePath) {
  // The salt goes in as its marked text, then the concentration and the constant.
  const std::string input = join({markup(m_salt), typed(m_concentration), typed(m_constant)});
  return keepOnSuccess(m_result, [&](tavilor::AcidBaseRecord& r) {
    return m_basic ? tavilor::CalcSaltBasic(input, r, pagePath) : tavilor::CalcSaltAcidic(input, r, pagePath);
  });
}

void BasicSaltForm::showOutputs() {
  ShowResult(m_ph, m_result.phText);
}

// Passes false, so this form asks for Kb and calls the acidic engine.
AcidicSaltForm::AcidicSaltForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : BasicSaltForm(module, subPage, false, parent) {}

}  // namespace tavilor::ui
