/*
 * Specialises BalancedListForm with four value columns: mass, moles, volume and molarity.
 * engineInput flattens every row into letter-tagged fields, and callEngine sends them with the
 * balanced equation and its work. showOutputs turns each species' four answer texts into one row
 * for showAnswers. faultField maps a field index from the engine back to a table cell.
 */
#include "ui/forms/solution_stoichiometry_form.h"

#include <QTableWidget>

namespace tavilor::ui {

SolutionStoichiometryForm::SolutionStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                                     QWidget* parent)
    : BalancedListForm(module, &subPage, {tr("Mass(g)"), tr("Moles"), tr("Volume(L)"), tr("Molarity(M)")},
                       parent) {}

std::string SolutionStoichiometryForm::engineInput() const {
  // Indexed by c - kMass: g for mass, m for moles, l for volume, M for molarity.
  static const char kLetters[] = {'g', 'm', 'l', 'M'};
  std::string input;
  for (int row = 0; row < speciesList()->rowCount(); ++row) {
    for (int c = kMass; c <= kMolarity; ++c) {
      const QString text = cellText(row, c);
      // An empty cell adds only ";", so each row always gives four fields; e.g. 2 in Mass and 0.5
      // in Molarity give "2g;;;0.5M;".
      if (!text.isEmpty()) input += text.toStdString() + kLetters[c - kMass];
      input += ';';
    }
  }
  return input;
}

int SolutionStoichiometryForm::callEngine(const std::string& pagePath) {
  tavilor::SolutionStoichiometryResult result;
  if (const int code =
          tavilor::CalcSolutionStoichiometry(engineInput(), balanced(), work(), result, pagePath))
    return code;
  m_result = std::move(result);
  return 0;
}

void SolutionStoichiometryForm::showOutputs() {
  std::vector<std::vector<std::string>> rows;
  for (const tavilor::SolutionSpecies& s : m_result.species)
    rows.push_back({s.massText, s.molesText, s.volumeText, s.molarityText});
  showAnswers(rows);
}

QWidget* SolutionStoichiometryForm::faultField(const tavilor::FaultPlace& place) {
  if (balancing() || place.field < 0) return BalancedListForm::faultField(place);
  // Inverts the four-fields-per-row layout: field 6 is row 6 / 4 = 1, column 6 % 4 + kMass = 3,
  // the Volume column.
  const int row = place.field / 4, column = place.field % 4 + kMass;
  // An index past the last row falls back to the base handling.
  if (row >= speciesList()->rowCount()) return BalancedListForm::faultField(place);
  speciesList()->setCurrentCell(row, column);
  return speciesList();
}

}  // namespace tavilor::ui
