#include "ui/forms/gas_stoichiometry_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tavilor::ui {
namespace {

const QString kDefaultPressure = QStringLiteral("1.00");
const QString kDefaultTemperature = QStringLiteral("298.15");

}  // namespace

GasStoichiometryForm::GasStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                           QWidget* parent)
    : SpeciesListForm(module, subPage, {tr("Mass(g)"), tr("Moles"), tr("Volume(L)")}, parent) {
  QWidget* values = clearDataButton()->parentWidget();
  m_pressure = new QLineEdit(values);
  m_pressureUnit = new QComboBox(values);
  m_pressureUnit->addItems({QStringLiteral("atm"), QStringLiteral("kPa"), QStringLiteral("mmHg")});
  m_temperature = new QLineEdit(values);
  m_temperatureUnit = new QComboBox(values);
  m_temperatureUnit->addItems({QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("F")});
  QHBoxLayout* row = valuesRow();
  int at = 0;
  row->insertWidget(at++, new QLabel(tr("Pressure"), values));
  row->insertWidget(at++, m_pressure, 1);
  row->insertWidget(at++, m_pressureUnit);
  row->insertSpacing(at++, 12);
  row->insertWidget(at++, new QLabel(tr("Temperature"), values));
  row->insertWidget(at++, m_temperature, 1);
  row->insertWidget(at++, m_temperatureUnit);
  row->insertSpacing(at++, 12);
  for (QLineEdit* edit : {m_pressure, m_temperature}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { valuesChanged(); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { calculate(); });
  }
}

void GasStoichiometryForm::resetConditions() {
  m_pressure->setText(kDefaultPressure);
  m_pressureUnit->setCurrentIndex(0);
  m_temperature->setText(kDefaultTemperature);
  m_temperatureUnit->setCurrentIndex(0);
}

bool GasStoichiometryForm::conditionsReady() const {
  return !m_pressure->text().trimmed().isEmpty() && !m_temperature->text().trimmed().isEmpty();
}

std::string GasStoichiometryForm::engineInput() const {
  QString input = m_pressure->text().trimmed() + m_pressureUnit->currentText() + u';' +
                  m_temperature->text().trimmed() + m_temperatureUnit->currentText() + u';';
  static const QString kUnits[] = {QString(), QStringLiteral("g"), QStringLiteral("m"), QStringLiteral("L")};
  for (int row = 0; row < speciesList()->rowCount(); ++row) {
    for (int c = kMass; c <= kVolume; ++c) {
      const QString text = value(row, c);
      if (text.isEmpty()) continue;
      input += text + kUnits[c];
      break;
    }
    input += u';';
  }
  return input.toStdString();
}

int GasStoichiometryForm::callEngine(const std::string& pagePath) {
  tavilor::GasStoichiometryResult result;
  if (const int code = tavilor::CalcGasStoichiometry(engineInput(), m_balanced.text, m_balanced.kinds, result,
                                                     pagePath, m_work))
    return code;
  m_result = std::move(result);
  return 0;
}

void GasStoichiometryForm::showOutputs() {
  std::vector<std::vector<std::string>> rows;
  for (const tavilor::GasSpecies& s : m_result.species)
    rows.push_back({s.massText, s.molesText, s.volumeText});
  showRows(rows);
}

}  // namespace tavilor::ui
