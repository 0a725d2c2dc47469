/*
 * Names a binary compound from a cation and an anion picked in lists the engine supplies, or finds
 * one from typed text. Calculate joins the plain texts of both ions with ";" and calls
 * NameBinaryCompound; m_result changes only when that succeeds, and showOutputs() copies its
 * formula and name out. find() runs the engine search, puts the first match's ions into the two
 * lists, calls calculate() through the normal path, and then lists the remaining matches.
 */
#include "ui/forms/binary_ion_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_combo.h"

namespace tavilor::ui {

namespace {

void FillList(MarkedTextComboBox* list, const std::string& items) {
  // Each item in the engine's ";"-separated string becomes one entry, in order; find() selects
  // entries by the engine's cation and anion numbers.
  for (const QString& item : QString::fromStdString(items).split(u';')) list->addMarkedItem(item);
}

// The ion text the engine reads: the item without its markup.
std::string IonTextOf(const MarkedTextComboBox* list) {
  // The list shows marked text, but the engine is given the item's plain text.
  return tavilor::MarkupToKinds(list->currentMarkup().toStdString()).text;
}

}  // namespace

BinaryIonForm::BinaryIonForm(const ModuleRecord& module, QWidget* parent)
    : CalculatorForm(module, nullptr, parent) {
  auto* column = new QVBoxLayout(formArea());
  column->setContentsMargins(0, 0, 0, 0);

  auto* input = new QGroupBox(tr("Input"), formArea());
  auto* inputRows = new QFormLayout(input);
  m_cations = new MarkedTextComboBox(input);
  m_anions = new MarkedTextComboBox(input);
  std::string cations, anions;
  tavilor::GetIonLists(cations, anions);
  FillList(m_cations, cations);
  FillList(m_anions, anions);
  inputRows->addRow(tr("Cation:"), m_cations);
  inputRows->addRow(tr("Anion:"), m_anions);
  auto* findRow = new QHBoxLayout;
  m_query = new QLineEdit(input);
  m_query->setPlaceholderText(tr("iron(III) sulfate, PbO2 ..."));
  m_find = new QPushButton(tr("&Find"), input);
  m_find->setAutoDefault(false);
  findRow->addWidget(m_query, 1);
  findRow->addWidget(m_find);
  inputRows->addRow(tr("Name or formula:"), findRow);
  column->addWidget(input);

  auto* output = new QGroupBox(tr("Output"), formArea());
  auto* outputRows = new QFormLayout(output);
  m_formula = MakeAnswerField(output);
  m_name = MakeAnswerField(output);
  m_others = MakeResultField(output);
  outputRows->addRow(tr("Formula:"), m_formula);
  outputRows->addRow(tr("Name:"), m_name);
  outputRows->addRow(tr("Other matches:"), m_others);
  column->addWidget(output);
  column->addStretch(1);

  connect(m_find, &QPushButton::clicked, this, [this] { find(); });
  connect(m_query, &QLineEdit::returnPressed, this, [this] { find(); });
  setInputFields({m_cations, m_anions});
  setFocusProxy(m_cations);
}

void BinaryIonForm::resetInputs() {
  // Reset selects the first item in each list and empties the search text.
  m_cations->setCurrentIndex(0);
  m_anions->setCurrentIndex(0);
  m_query->clear();
}

void BinaryIonForm::clearOutputs() {
  // Other matches are cleared as well, although showOutputs() never writes that field.
  for (FormulaEdit* field : {m_formula, m_name, m_others}) field->clear();
}

// No page of its own: a calculation leaves the guide page in view.
QString BinaryIonForm::newSolutionPagePath() {
  return guidePagePath();
}

int BinaryIonForm::callEngine(const std::string& /*pagePath*/) {
  tavilor::BinaryCompound result;
  // A non-zero engine code is returned unchanged, and m_result keeps the previous compound.
  if (const int code = tavilor::NameBinaryCompound(IonTextOf(m_cations) + ';' + IonTextOf(m_anions), result))
    return code;
  m_result = std::move(result);
  return 0;
}

void BinaryIonForm::showOutputs() {
  ShowResult(m_formula, m_result.formula);
  ShowResult(m_name, m_result.name);
}

void BinaryIonForm::find() {
  clearFault();
  std::vector<tavilor::BinaryCompound> found;
  if (tavilor::FindBinaryCompound(m_query->text().toStdString(), found) != 0) {
    // On a failed search the outputs are emptied and the engine's message is shown against the
    // search field.
    clearOutputs();
    showFormMessage(QString::fromUtf8(tavilor::GetEngineMessage()), m_query);
    return;
  }
  // The first match drives both lists.
  m_cations->setCurrentIndex(found.front().cation);
  m_anions->setCurrentIndex(found.front().anion);
  // The formula and name shown come from NameBinaryCompound on the chosen ions, not from the
  // search results.
  calculate();
  std::string others;
  // Matches from the second on are joined as "formula name, formula name".
  for (std::size_t i = 1; i < found.size(); ++i) {
    if (!others.empty()) others += ", ";
    others += found[i].formula + ' ' + found[i].name;
  }
  ShowResult(m_others, others);
}

}  // namespace tavilor::ui
