/*
 * Declares the kinetic-theory page as two GroupedTab groups. It exposes each widget through an
 * accessor and keeps the last successful engine result of each group for showGroup to format.
 */
#pragma once
// Kinetic molecular theory: the average kinetic energy at a temperature, and
// the root-mean-square velocity of a molecule at a temperature, two
// calculators side by side.

#include "engine/gases/kinetic_theory.h"
#include "ui/forms/grouped_tab.h"

class QComboBox;
class QLineEdit;

namespace tavilor::ui {

class GasKineticForm final : public GroupedTab {
  Q_OBJECT

 public:
  // These values are the group numbers passed to watchGroupInput and to every hook. The
  // implementation treats any value other than kEnergy as kVelocity.
  enum Group { kEnergy, kVelocity };

  GasKineticForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  QLineEdit* energyTemperature() const { return m_energyTemperature; }
  QComboBox* energyUnit() const { return m_energyUnit; }
  FormulaEdit* energyField() const { return m_energy; }
  FormulaEdit* molecule() const { return m_molecule; }
  QLineEdit* velocityTemperature() const { return m_velocityTemperature; }
  QComboBox* velocityUnit() const { return m_velocityUnit; }
  FormulaEdit* velocityField() const { return m_velocity; }

 protected:
  bool groupReady(int group) const override;
  int callGroup(int group, const std::string& pagePath) override;
  void showGroup(int group) override;
  void clearGroup(int group) override;
  void clearGroupResult(int group) override;
  QWidget* groupFaultField(int group, const tavilor::FaultPlace& place) override;

 private:
  QLineEdit* m_energyTemperature = nullptr;
  QComboBox* m_energyUnit = nullptr;
  FormulaEdit* m_energy = nullptr;
  FormulaEdit* m_molecule = nullptr;
  QLineEdit* m_velocityTemperature = nullptr;
  QComboBox* m_velocityUnit = nullptr;
  FormulaEdit* m_velocity = nullptr;
  // Each result is overwritten only after its engine call returns zero, so a failed call leaves
  // the previous one.
  tavilor::KineticEnergyResult m_energyResult;
  tavilor::RmsVelocityResult m_velocityResult;
};

}  // namespace tavilor::ui
