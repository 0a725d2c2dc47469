#pragma once
// The reaction pages of thermochemistry: type an equation, Balance it into
// one row per substance, type each substance's value (enthalpy of formation,
// entropy, free energy of formation, or enthalpy and entropy with a
// temperature) and Calculate the change of the reaction.

#include "engine/thermo/reaction_thermo.h"
#include "ui/forms/thermo_tables.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tavilor::ui {

class ReactionThermoForm : public AnswerTab {
  Q_OBJECT

 public:
  ReactionThermoForm(tavilor::ThermoQuantity quantity, const ModuleRecord& module,
                     const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void forwardEnableRequest(bool nonEmpty) override;

  // "&Balance": the balanced equation into the field and one row per substance.
  void balance();
  // "&Clear Data": removes the rows, the temperature and the answer.
  void clearData();
  // The free-energy page: from free energies (false) or from enthalpies and entropies at a temperature.
  void setFromEnthalpyAndEntropy(bool on);

  // What the engine computes now: the free-energy page changes with its mode.
  tavilor::ThermoQuantity quantity() const;
  bool balanced() const { return m_balanced; }
  FormulaEdit* equationEdit() const { return m_equation; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* clearDataButton() const { return m_clearData; }
  QTableWidget* valueList() const { return m_list; }
  QLineEdit* temperatureEdit() const { return m_temperature; }
  QRadioButton* fromFreeEnergyButton() const { return m_fromFreeEnergy; }
  QRadioButton* fromEnthalpyButton() const { return m_fromEnthalpy; }
  // The data text Calculate sends: the values column by column, each followed
  // by ";", then the temperature when there are two columns.
  std::string engineData() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  std::string answerText() const override { return m_result.answerText; }
  bool inputsReady() const override;
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  int valueColumns() const;
  void setValueColumns(int count);
  void removeRows();

  tavilor::ThermoQuantity m_quantity;
  FormulaEdit* m_equation = nullptr;
  QPushButton* m_balance = nullptr;
  QPushButton* m_clearData = nullptr;
  QTableWidget* m_list = nullptr;
  QRadioButton* m_fromFreeEnergy = nullptr;
  QRadioButton* m_fromEnthalpy = nullptr;
  QLabel* m_temperatureLabel = nullptr;
  QLineEdit* m_temperature = nullptr;
  tavilor::ReactionThermoResult m_result;
  bool m_balanced = false;
  bool m_showingBalanced = false;  // the field is being given the balanced equation
};

// One page per quantity, for the module factory.
template <tavilor::ThermoQuantity Q>
class ReactionThermoPage final : public ReactionThermoForm {
 public:
  ReactionThermoPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr)
      : ReactionThermoForm(Q, module, subPage, parent) {}
};

}  // namespace tavilor::ui
