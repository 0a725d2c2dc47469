#pragma once
// Gas stoichiometry: type an equation, Balance it into one row per species,
// give a mass, moles or a gas volume for some species and the pressure and
// temperature, and Calculate fills every row from the limiting species.

#include "engine/gases/gas_stoichiometry.h"
#include "ui/forms/species_list_form.h"

class QComboBox;
class QLineEdit;

namespace tavilor::ui {

class GasStoichiometryForm final : public SpeciesListForm {
  Q_OBJECT

 public:
  enum Column { kMolecule, kMass, kMoles, kVolume };

  GasStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  QLineEdit* pressureEdit() const { return m_pressure; }
  QComboBox* pressureUnit() const { return m_pressureUnit; }
  QLineEdit* temperatureEdit() const { return m_temperature; }
  QComboBox* temperatureUnit() const { return m_temperatureUnit; }
  // What Calculate sends to the engine.
  std::string engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  void resetConditions() override;
  bool conditionsReady() const override;

 private:
  QLineEdit* m_pressure = nullptr;
  QComboBox* m_pressureUnit = nullptr;
  QLineEdit* m_temperature = nullptr;
  QComboBox* m_temperatureUnit = nullptr;
  tavilor::GasStoichiometryResult m_result;
};

}  // namespace tavilor::ui
