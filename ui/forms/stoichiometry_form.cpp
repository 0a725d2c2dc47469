/*
 * Builds the stoichiometry page on the balanced-list frame, with mass and moles value columns
 * after the species column and Clear Data pushed to the right under the list. Calculate sends the
 * typed amounts with the balanced equation to the engine, keeps the result only when the call
 * returns zero, and shows each species' mass and moles in its row.
 */
#include "ui/forms/stoichiometry_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

StoichiometryForm::StoichiometryForm(const ModuleRecord& module, QWidget* parent)
    : BalancedListForm(module, nullptr, {tr("Mass(g)"), tr("Moles")}, parent) {
  QTableWidget* list = speciesList();
  QHeaderView* header = list->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignCenter);
  // Widths in device-independent pixels, so they grow with the screen's scale.
  list->setColumnWidth(kMolecule, 110);
  list->setColumnWidth(kMass, 110);
  list->setColumnWidth(kMoles, 125);
  header->setStretchLastSection(true);

  // The stretch comes first, so the Clear Data button sits at the right end of this row.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(clearDataButton());
  valuesLayout()->addLayout(buttons);
  // The equation, then the rows: a failed amount marks its row (see faultField).
  setInputFields({equationEdit(), speciesList()});
}

// Moles is listed before mass, each column tagged with the letter the engine reads it by.
std::string StoichiometryForm::engineInput() const {
  return amountsText({{kMoles, "m"}, {kMass, "g"}});
}

int StoichiometryForm::callEngine(const std::string& pagePath) {
  // The engine fills a local result, so a failing call returns its code and leaves m_result as the
  // last good calculation.
  tavilor::StoichiometryResult result;
  if (const int code = tavilor::CalcReactionStoichiometry(engineInput(), balanced().text, balanced().kinds,
                                                          result, pagePath, work()))
    return code;
  m_result = std::move(result);
  return 0;
}

void StoichiometryForm::showOutputs() {
  std::vector<std::vector<std::string>> rows;
  // The inner order is mass then moles, the order of kMass and kMoles, and the rows follow the
  // engine's species order.
  for (const tavilor::StoichiometrySpecies& s : m_result.species) rows.push_back({s.massText, s.molesText});
  showAnswers(rows);
}

}  // namespace tavilor::ui
