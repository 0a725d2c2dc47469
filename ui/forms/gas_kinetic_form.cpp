/*
 * Two GroupedTab calculators on one page: the average kinetic energy at a temperature, and the
 * root-mean-square velocity of a molecule, given as a formula or a molar mass, at a temperature.
 * Each temperature is a line edit paired with a K/C/F list, and WithUnit joins the two into the
 * engine's text. callGroup dispatches on the group, calls the matching engine function and stores
 * the result only when the code is zero. showGroup formats the stored result into that group's
 * answer field. Every hook treats any group other than kEnergy as the velocity group.
 */
#include "ui/forms/gas_kinetic_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {
namespace {

// A temperature edit with its unit list (K, C, F) on one row.
QHBoxLayout* TemperatureRow(QWidget* parent, QLineEdit*& edit, QComboBox*& unit) {
  auto* row = new QHBoxLayout;
  edit = new QLineEdit(parent);
  unit = new QComboBox(parent);
  unit->addItems({QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("F")});
  row->addWidget(edit, 1);
  row->addWidget(unit);
  return row;
}

// The trimmed number is followed directly by the selected unit with no separator, so "300" with
// "C" gives "300C".
std::string WithUnit(const QLineEdit* edit, const QComboBox* unit) {
  return (edit->text().trimmed() + unit->currentText()).toStdString();
}

}  // namespace

GasKineticForm::GasKineticForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : GroupedTab(module, subPage, parent) {
  QFormLayout* energy = addGroup(tr("Kinetic Molecular Theory"));
  energy->addRow(tr("Temperature:"), TemperatureRow(formArea(), m_energyTemperature, m_energyUnit));
  m_energy = MakeAnswerField(formArea());
  energy->addRow(tr("(KE) avg:"), m_energy);
  // Only the text edits are watched; changing a unit list alone does not notify the group.
  watchGroupInput(kEnergy, m_energyTemperature);

  QFormLayout* velocity = addGroup(tr("Root Mean Square Velocity"));
  m_molecule = MakeFormulaInput(formArea());
  m_molecule->setToolTip(tr("A formula, or the molar mass in g/mol") + u'\n' + m_molecule->toolTip());
  velocity->addRow(tr("Molecule:"), m_molecule);
  velocity->addRow(tr("Temperature:"), TemperatureRow(formArea(), m_velocityTemperature, m_velocityUnit));
  m_velocity = MakeAnswerField(formArea());
  velocity->addRow(tr("Urms(m/s):"), m_velocity);
  watchGroupInput(kVelocity, m_molecule);
  watchGroupInput(kVelocity, m_velocityTemperature);
  setFocusProxy(m_energyTemperature);
}

bool GasKineticForm::groupReady(int group) const {
  // Readiness checks only that the text is not blank; whether it is a valid number is left to the
  // engine.
  if (group == kEnergy) return !m_energyTemperature->text().trimmed().isEmpty();
  return !m_molecule->isEmpty() && !m_velocityTemperature->text().trimmed().isEmpty();
}

int GasKineticForm::callGroup(int group, const std::string& pagePath) {
  if (group == kEnergy) {
    tavilor::KineticEnergyResult r;
    if (const int code = tavilor::CalcKineticEnergy(WithUnit(m_energyTemperature, m_energyUnit), r, pagePath))
      return code;
    m_energyResult = std::move(r);
    return 0;
  }
  // The velocity input ends with a ';': molecule markup M at 300 K gives "M;300K;". The fault
  // field numbers follow this order.
  const std::string input = m_molecule->markup().trimmed().toStdString() + ';' +
                            WithUnit(m_velocityTemperature, m_velocityUnit) + ';';
  tavilor::RmsVelocityResult r;
  if (const int code = tavilor::CalcRmsVelocity(input, r, pagePath)) return code;
  m_velocityResult = std::move(r);
  return 0;
}

void GasKineticForm::showGroup(int group) {
  if (group == kEnergy) {
    ShowResult(m_energy, tavilor::FormatKineticEnergyResult(m_energyResult));
  } else {
    ShowResult(m_velocity, tavilor::FormatRmsVelocityResult(m_velocityResult));
  }
}

void GasKineticForm::clearGroupResult(int group) {
  (group == kEnergy ? m_energy : m_velocity)->clear();
}

// Kinetic energy: the temperature; velocity: the molecule, then the temperature.
QWidget* GasKineticForm::groupFaultField(int group, const tavilor::FaultPlace& place) {
  // Any field number outside the ones listed gives nullptr.
  if (group == kEnergy) return place.field == 0 ? m_energyTemperature : nullptr;
  if (place.field == 0) return m_molecule;
  return place.field == 1 ? m_velocityTemperature : nullptr;
}

void GasKineticForm::clearGroup(int group) {
  if (group == kEnergy) {
    m_energyTemperature->clear();
    // Index 0 is K, the first item added by TemperatureRow.
    m_energyUnit->setCurrentIndex(0);
    m_energy->clear();
    m_energyTemperature->setFocus();
  } else {
    m_molecule->clear();
    m_velocityTemperature->clear();
    m_velocityUnit->setCurrentIndex(0);
    m_velocity->clear();
    m_molecule->setFocus();
  }
}

}  // namespace tavilor::ui
