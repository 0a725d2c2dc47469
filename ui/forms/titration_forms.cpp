/*
 * Builds all three titration pages from one class, chosen by the TitrationKind given to the
 * protected constructor; the public constructor and the two subclasses only pick the kind. The
 * kind decides which side gets a volume and which a Ka or Kb field, the order of values sent to
 * the engine, the tab order and what Calculate needs. callEngine joins the typed values in the
 * engine's order for the kind, and showOutputs fills the three result fields and draws the curve
 * from the stored result.
 */
#include "ui/forms/titration_forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/titration_curve.h"

namespace tavilor::ui {

using tavilor::TitrationKind;

TitrationForm::TitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : TitrationForm(module, subPage, TitrationKind::kStrongAcidStrongBase, parent) {}

TitrationForm::TitrationForm(const ModuleRecord& module, const ModuleRecord& subPage, TitrationKind kind,
                             QWidget* parent)
    : AcidBaseTab(module, subPage, parent), m_kind(kind) {
  // For kWeakAcidStrongBase only the acid side gets a volume, for kStrongAcidWeakBase only the
  // base side, and for the strong page both sides do.
  const bool strong = kind == TitrationKind::kStrongAcidStrongBase;
  const bool acidVolume = kind != TitrationKind::kStrongAcidWeakBase;
  const bool baseVolume = kind != TitrationKind::kWeakAcidStrongBase;
  auto* column = new QVBoxLayout(formArea());
  auto* sides = new QHBoxLayout;
  column->addLayout(sides);

  // One side of the titration: formula, concentration, maybe a volume and a constant.
  const auto side = [&](const QString& title, const QString& hint, FormulaEdit*& formula,
                        QLineEdit*& concentration, bool withVolume, QLineEdit*& volume, QComboBox*& units,
                        const QString& constantLabel) {
    auto* box = new QGroupBox(title, formArea());
    auto* grid = new QGridLayout(box);
    formula = makeFormulaField();
    concentration = makeNumberField();
    // The formula row's call gives the row where the concentration goes; each later field takes
    // the next row, and the row left over is the empty one that takes the stretch.
    int row = addFormulaRow(grid, 0, tr("Formula:"), formula, hint);
    addRow(grid, row++, tr("Concentration (M):"), concentration);
    if (withVolume) {
      volume = makeNumberField();
      units = makeVolumeUnits();
      addRow(grid, row++, tr("Volume:"), volume, units);
    }
    if (!constantLabel.isEmpty()) {
      m_constant = makeNumberField();
      addRow(grid, row++, constantLabel, m_constant);
    }
    grid->setColumnStretch(1, 1);
    // Stretching the empty row under the fields keeps them at the top of a box that is shorter
    // than the other side's.
    grid->setRowStretch(row, 1);
    sides->addWidget(box, 1);
  };
  side(tr("Acid"), kind == TitrationKind::kWeakAcidStrongBase ? tr("(e.g. HC`2`H`3`O`2`)") : tr("(e.g. HCl)"),
       m_acid, m_acidConcentration, acidVolume, m_acidVolume, m_acidUnits,
       kind == TitrationKind::kWeakAcidStrongBase ? tr("Ka:") : QString());
  side(tr("Base"), kind == TitrationKind::kStrongAcidWeakBase ? tr("(e.g. NH`3`)") : tr("(e.g. NaOH)"),
       m_base, m_baseConcentration, baseVolume, m_baseVolume, m_baseUnits,
       kind == TitrationKind::kStrongAcidWeakBase ? tr("Kb:") : QString());

  auto* results = new QGridLayout;
  m_initialPh = makeResultField();
  m_equivalencePh = makeResultField();
  m_volumeNeeded = makeResultField();
  addRow(results, 0, tr("Initial pH:"), m_initialPh);
  addRow(results, 1, tr("Equivalence Point pH:"), m_equivalencePh);
  addRow(results, 2, tr("Volume Needed (mL) to reach equilibrium:"), m_volumeNeeded);
  results->setColumnStretch(1, 1);
  column->addLayout(results);
  column->addStretch(1);

  // Only the strong page has both volume fields; on the other pages one of them is null, so the
  // cross-disabling is wired here alone.
  if (strong) {
    for (QLineEdit* volume : {m_acidVolume, m_baseVolume})
      connect(volume, &QLineEdit::textChanged, this, [this] { volumesChanged(); });
  }
  m_curve = new TitrationCurveView(this);
  setPageCompanion(m_curve);
  // The engine's field order of each page.
  switch (kind) {
    case TitrationKind::kStrongAcidStrongBase:
      // Each list follows the order of the values callEngine joins for the same kind, so both
      // change together.
      setInputFields({m_acid, m_acidVolume, m_acidConcentration, m_base, m_baseVolume, m_baseConcentration});
      break;
    case TitrationKind::kWeakAcidStrongBase:
      setInputFields({m_acid, m_acidVolume, m_acidConcentration, m_constant, m_base, m_baseConcentration});
      break;
    case TitrationKind::kStrongAcidWeakBase:
      setInputFields({m_acid, m_acidConcentration, m_base, m_baseVolume, m_baseConcentration, m_constant});
      break;
  }
  setFocusProxy(m_acid);
}

QList<QWidget*> TitrationForm::tabFields() const {
  QList<QWidget*> order{m_acid, m_acidConcentration, m_acidVolume, m_acidUnits};
  // The constant goes after the volume of the side it belongs to, acid for the weak acid page and
  // base for the weak base page.
  if (m_kind == TitrationKind::kWeakAcidStrongBase) order.append(m_constant);
  order.append({m_base, m_baseConcentration, m_baseVolume, m_baseUnits});
  if (m_kind == TitrationKind::kStrongAcidWeakBase) order.append(m_constant);
  order.removeAll(nullptr);  // a side without a volume
  return order;
}

void TitrationForm::volumesChanged() {
  // Typing an acid volume disables the base volume and its units, and the reverse; clearing a
  // volume enables the other side again. It is only connected on the strong page, where both
  // fields exist.
  const bool acid = !text(m_acidVolume).empty();
  const bool base = !text(m_baseVolume).empty();
  m_baseVolume->setEnabled(!acid);
  m_baseUnits->setEnabled(!acid);
  m_acidVolume->setEnabled(!base);
  m_acidUnits->setEnabled(!base);
}

void TitrationForm::resetInputs() {
  m_acid->clear();
  m_base->clear();
  for (QLineEdit* field :
       {m_acidConcentration, m_baseConcentration, m_acidVolume, m_baseVolume, m_constant}) {
    // Pages without a volume or a constant have null here and skip them; fields are enabled again
    // because volumesChanged may have disabled one.
    if (!field) continue;
    field->clear();
    field->setEnabled(true);
  }
  for (QComboBox* units : {m_acidUnits, m_baseUnits}) {
    if (!units) continue;
    // Both unit boxes go back to their second entry.
    units->setCurrentIndex(1);
    units->setEnabled(true);
  }
}

void TitrationForm::clearOutputs() {
  for (FormulaEdit* field : {m_initialPh, m_equivalencePh, m_volumeNeeded}) field->clear();
  m_curve->clearCurve();
}

bool TitrationForm::inputsReady() const {
  // Both formulas and both concentrations are needed on every page; the switch then checks what
  // each kind needs besides.
  if (m_acid->isEmpty() || m_base->isEmpty() || text(m_acidConcentration).empty() ||
      text(m_baseConcentration).empty())
    return false;
  switch (m_kind) {
    case TitrationKind::kStrongAcidStrongBase:
      // Exactly one of the volumes: the other solution is the titrant.
      return text(m_acidVolume).empty() != text(m_baseVolume).empty();
    case TitrationKind::kWeakAcidStrongBase:
      return !text(m_acidVolume).empty() && !text(m_constant).empty();
    case TitrationKind::kStrongAcidWeakBase:
      return !text(m_baseVolume).empty() && !text(m_constant).empty();
  }
  // Reached only for a kind outside the three cases above.
  return false;
}

int TitrationForm::callEngine(const std::string& pagePath) {
  // The values shared by all three kinds are read once, before the kind chooses the engine call.
  const std::string acid = markup(m_acid), base = markup(m_base);
  const std::string ca = typed(m_acidConcentration), cb = typed(m_baseConcentration);
  // The lambda fills r and returns the engine's code, which callEngine returns in turn.
  return keepOnSuccess(m_result, [&](tavilor::TitrationResult& r) {
    switch (m_kind) {
      case TitrationKind::kWeakAcidStrongBase:
        return tavilor::CalcTitrationWASB(
            join({acid, volume(m_acidVolume, m_acidUnits), ca, typed(m_constant), base, cb}), r, pagePath);
      case TitrationKind::kStrongAcidWeakBase:
        return tavilor::CalcTitrationWBSA(
            join({acid, ca, base, volume(m_baseVolume, m_baseUnits), cb, typed(m_constant)}), r, pagePath);
      case TitrationKind::kStrongAcidStrongBase:
        // The strong case leaves the switch and uses the call below it.
        break;
    }
    return tavilor::CalcTitrationSASB(
        join({acid, volume(m_acidVolume, m_acidUnits), ca, base, volume(m_baseVolume, m_baseUnits), cb}), r,
        pagePath);
  });
}

void TitrationForm::showOutputs() {
  ShowResult(m_initialPh, m_result.initialPhText);
  ShowResult(m_equivalencePh, m_result.equivalencePhText);
  ShowResult(m_volumeNeeded, m_result.neededVolumeText);
  // The curve is worked out again from the stored result each time the outputs are shown.
  const tavilor::TitrationCurve curve = tavilor::MakeTitrationCurve(m_result);
  m_curve->showCurve(m_kind, m_result.record, curve.range, curve.largestPh);
}

WeakAcidTitrationForm::WeakAcidTitrationForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                             QWidget* parent)
    : TitrationForm(module, subPage, TitrationKind::kWeakAcidStrongBase, parent) {}

WeakBaseTitrationForm::WeakBaseTitrationForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                             QWidget* parent)
    : TitrationForm(module, subPage, TitrationKind::kStrongAcidWeakBase, parent) {}

}  // namespace tavilor::ui
