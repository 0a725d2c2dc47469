#pragma once
// Gas stoichiometry: type an equation, Balance it into one row per species,
// give a mass, moles or a gas volume for some species and the pressure and
// temperature, and Calculate fills every row from the limiting species.

#include "engine/equations/equation_reader.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/notation/marked_text.h"
#include "ui/framework/calculator_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tavilor::ui {

class GasStoichiometryForm final : public CalculatorTab {
  Q_OBJECT

 public:
  enum Column { kMolecule, kMass, kMoles, kVolume };

  GasStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void forwardEnableRequest(bool nonEmpty) override;

  // "&Balance": balances the equation into the rows; a failure changes nothing.
  void balance();
  // "Clear &Data": empties the value cells and opens them again.
  void clearData();

  FormulaEdit* equationEdit() const { return m_equation; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* clearDataButton() const { return m_clearData; }
  QTableWidget* speciesList() const { return m_list; }
  QLineEdit* pressureEdit() const { return m_pressure; }
  QComboBox* pressureUnit() const { return m_pressureUnit; }
  QLineEdit* temperatureEdit() const { return m_temperature; }
  QComboBox* temperatureUnit() const { return m_temperatureUnit; }
  // What Calculate sends to the engine.
  std::string engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;
  void changeEvent(QEvent* event) override;

 private:
  bool anyValue() const;
  void valuesChanged();
  void setValuesLocked(bool locked);
  // Species in red, and the answers while the values are locked.
  void paintCells();
  void resetConditions();

  FormulaEdit* m_equation = nullptr;
  QPushButton* m_balance = nullptr;
  QPushButton* m_clearData = nullptr;
  QTableWidget* m_list = nullptr;
  QLineEdit* m_pressure = nullptr;
  QComboBox* m_pressureUnit = nullptr;
  QLineEdit* m_temperature = nullptr;
  QComboBox* m_temperatureUnit = nullptr;
  // The last Balance: its record and its equation, which every Calculate uses.
  tavilor::EquationWork m_work;
  tavilor::MarkedText m_balanced;
  tavilor::GasStoichiometryResult m_result;
  bool m_locked = false;
};

}  // namespace tavilor::ui
