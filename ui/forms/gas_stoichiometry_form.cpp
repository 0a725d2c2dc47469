#include "ui/forms/gas_stoichiometry_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavilor::ui {

namespace {

const QString kDefaultPressure = QStringLiteral("1.00");
const QString kDefaultTemperature = QStringLiteral("298.15");

}  // namespace

GasStoichiometryForm::GasStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                           QWidget* parent)
    : BalancedListForm(module, &subPage, {tr("Mass(g)"), tr("Moles"), tr("Volume(L)")}, parent) {
  QTableWidget* list = speciesList();
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  list->horizontalHeader()->setSectionResizeMode(kMolecule, QHeaderView::ResizeToContents);

  QWidget* values = list->parentWidget();
  auto* conditions = new QHBoxLayout;
  m_pressure = new QLineEdit(values);
  m_pressureUnit = new QComboBox(values);
  m_pressureUnit->addItems({QStringLiteral("atm"), QStringLiteral("kPa"), QStringLiteral("mmHg")});
  m_temperature = new QLineEdit(values);
  m_temperatureUnit = new QComboBox(values);
  m_temperatureUnit->addItems({QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("F")});
  conditions->addWidget(new QLabel(tr("Pressure"), values));
  conditions->addWidget(m_pressure, 1);
  conditions->addWidget(m_pressureUnit);
  conditions->addSpacing(12);
  conditions->addWidget(new QLabel(tr("Temperature"), values));
  conditions->addWidget(m_temperature, 1);
  conditions->addWidget(m_temperatureUnit);
  conditions->addSpacing(12);
  conditions->addWidget(clearDataButton());
  valuesLayout()->addLayout(conditions);

  for (QLineEdit* edit : {m_pressure, m_temperature}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { valuesChanged(); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { calculate(); });
  }
}

void GasStoichiometryForm::resetOtherInputs() {
  m_pressure->setText(kDefaultPressure);
  m_pressureUnit->setCurrentIndex(0);
  m_temperature->setText(kDefaultTemperature);
  m_temperatureUnit->setCurrentIndex(0);
}

bool GasStoichiometryForm::otherInputsReady() const {
  return !m_pressure->text().trimmed().isEmpty() && !m_temperature->text().trimmed().isEmpty();
}

std::string GasStoichiometryForm::engineInput() const {
  const QString conditions = m_pressure->text().trimmed() + m_pressureUnit->currentText() + u';' +
                             m_temperature->text().trimmed() + m_temperatureUnit->currentText() + u';';
  return conditions.toStdString() + amountsText({{kMass, "g"}, {kMoles, "m"}, {kVolume, "L"}});
}

int GasStoichiometryForm::callEngine(const std::string& pagePath) {
  tavilor::GasStoichiometryResult result;
  if (const int code = tavilor::CalcGasStoichiometry(engineInput(), balanced().text, balanced().kinds, result,
                                                     pagePath, work()))
    return code;
  m_result = std::move(result);
  return 0;
}

void GasStoichiometryForm::showOutputs() {
  std::vector<std::vector<std::string>> rows;
  for (const tavilor::GasSpecies& s : m_result.species)
    rows.push_back({s.massText, s.molesText, s.volumeText});
  showAnswers(rows);
}

}  // namespace tavilor::ui
