/*
 * Lays out and drives seven solution pages, each described by one row of ConcentrationLayoutFor's
 * table: its inputs, its result labels and its engine call. The constructor makes one Slot per
 * input in engine order, but gives grid rows only to inputs that are not hidden, and puts the
 * result fields in a second column. Every edit runs inputChanged, which picks the page's watch
 * rule to open or close inputs and to set m_ready, the value inputsReady reports. Calculate sends
 * engineInput's semicolon record, with X for each empty or hidden field, and showOutputs fills the
 * result fields from the returned slots in order.
 */
#include "ui/forms/concentration_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_combo.h"

namespace tavilor::ui {
namespace {

using enum ConcentrationUnits;
using enum ConcentrationWidget;

// The typed computation of each page, handing back the result outputs.
template <class Result>
int TakeSlots(int code, Result& r, std::vector<std::string>& outputs) {
  // Only a zero code moves the result slots out. On failure outputs stays as passed in, and
  // callEngine returns before it touches the slots already shown.
  if (code == 0) outputs = std::move(r.outputs);
  return code;
}
// The kind is a template argument so that each instantiation fits the plain ConcentrationCall
// function pointer stored in the table.
template <tavilor::PercentKind Kind>
int CallPercent(const std::string& input, std::vector<std::string>& outputs, const std::string& path) {
  tavilor::PercentResult r;
  return TakeSlots(tavilor::CalcPercent(Kind, input, r, path), r, outputs);
}
template <tavilor::MolarityKind Kind>
int CallMolarity(const std::string& input, std::vector<std::string>& outputs, const std::string& path) {
  tavilor::MolarityResult r;
  return TakeSlots(tavilor::CalcMolarity(Kind, input, r, path), r, outputs);
}
int CallDilution(const std::string& input, std::vector<std::string>& outputs, const std::string& path) {
  tavilor::DilutionResult r;
  return TakeSlots(tavilor::CalcDilution(input, r, path), r, outputs);
}
int CallColligative(const std::string& input, std::vector<std::string>& outputs, const std::string& path) {
  tavilor::ColligativeResult r;
  return TakeSlots(tavilor::CalcColligative(input, r, path), r, outputs);
}

// Unit text is appended to the typed number in engineInput, so "5" with "kg" chosen is sent as
// "5kg". kNone gives an empty list, and then no unit box is made.
QStringList UnitNames(ConcentrationUnits units) {
  switch (units) {
    case kMass:
      return {QStringLiteral("g"), QStringLiteral("kg")};
    case kVolume:
      return {QStringLiteral("l"), QStringLiteral("ml")};
    case kTemperature:
      return {QStringLiteral("c"), QStringLiteral("k"), QStringLiteral("F")};
    case kNone:
      break;
  }
  return {};
}

}  // namespace

const ConcentrationLayout& ConcentrationLayoutFor(ConcentrationPage page) {
  using tavilor::MolarityKind;
  using tavilor::PercentKind;
  // Rows are indexed by ConcentrationPage, so they must stay in the enum's order. Each row holds
  // inputs, result labels, the call and the silver flag. Mass-volume percent's Solution Volume
  // starts at unit 1, "ml", and only the colligative row asks for silver answers.
  static const ConcentrationLayout kLayouts[] = {
      {{{"Solute Mass:", kMass}, {"Solvent Mass:", kMass}, {"Solution Mass:", kMass}, {"Percent (%):"}},
       {"Solute Mass:", "Solvent Mass:", "Solution Mass:", "Percent:", "PPM:"},
       CallPercent<PercentKind::kMass>},
      {{{"Solute Volume:", kVolume}, {"Solution Volume:", kVolume}, {"Percent (%):"}},
       {"Solute Volume:", "Solution Volume:", "Percent:", "PPM:"},
       CallPercent<PercentKind::kVolume>},
      {{{"Solute Mass:", kMass}, {"Solution Volume:", kVolume, kNumber, 1}, {"Percent (%):"}},
       {"Solute Mass:", "Solution Volume:", "Percent:", "PPM:"},
       CallPercent<PercentKind::kMassVolume>},
      {{{"Solute Moles:"},
        {"Solute Mass:", kMass},
        {"Molecular Weight:"},
        {"Formula:", kNone, kFormula},
        {"Solution Volume:", kVolume},
        {"Molarity (mol/L):"}},
       {"Solute Moles:", "Solute Mass (g):", "Molecular Weight:", "Solution Volume:", "Molarity (mol/L):"},
       CallMolarity<MolarityKind::kMolarity>},
      {{{"Solute Moles:"},
        {"Solute Mass:", kMass},
        {"Molecular Weight:"},
        {"Formula:", kNone, kFormula},
        {"Solvent Mass:", kMass},
        {"Solution Mass:", kNone, kHidden},
        {"Solution Volume:", kNone, kHidden},
        {"Solution Density (g/mL):"},
        {"Molality (mol/kg):"}},
       {"Solute Moles:", "Solute Mass:", "Molecular Weight:", "Solvent Mass:", "Solution Mass:",
        "Solution Volume:", "Solution Density:", "Molality (mol/kg):"},
       CallMolarity<MolarityKind::kMolality>},
      {{{"M<sub>1</sub> (mol/L):"},
        {"V<sub>1</sub>:", kVolume},
        {"M<sub>2</sub> (mol/L):"},
        {"V<sub>2</sub>:", kVolume},
        {"M<sub>d</sub> (mol/L):"},
        {"V<sub>d</sub>:", kVolume}},
       {"M<sub>1</sub>:", "V<sub>1</sub>:", "M<sub>2</sub>:", "V<sub>2</sub>:", "M<sub>d</sub>:",
        "V<sub>d</sub>:"},
       CallDilution},
      {{{"Solute Mole:"},
        {"Mass:", kMass},
        {"Molecular Weight:"},
        {"Formula:", kNone, kFormula},
        {"Solvent Mass:", kMass},
        {"Molecule:", kNone, kSolvent},
        {"Molality:", kNone, kHidden},
        {"delta T<sub>b</sub>:", kTemperature},
        {"Boiling Point:", kTemperature},
        {"delta T<sub>f</sub>:", kTemperature},
        {"Freezing Point:", kTemperature}},
       {"Solute Mole:", "Mass(g):", "Molecular Weight:", "Solvent Mass(kg):", "Molality:", "delta Tb(C):",
        "B-P(C):", "delta Tf(C):", "F-P(C):"},
       CallColligative,
       true},
  };
  // There is no range check: page must be one of the seven enumerators.
  return kLayouts[static_cast<std::size_t>(page)];
}

ConcentrationForm::ConcentrationForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                     ConcentrationPage page, QWidget* parent)
    : CalculatorTab(module, subPage, parent), m_page(page), m_layout(ConcentrationLayoutFor(page)) {
  auto* grid = new QGridLayout(formArea());
  // Columns: 0 label, 1 field, 2 unit list, 3 divider, 4 result label, 5 result field. Only the
  // two field columns stretch.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  grid->setColumnMinimumWidth(3, 16);
  QList<QWidget*> fields;
  int row = 0;
  for (const ConcentrationInput& input : m_layout.inputs) {
    Slot slot;
    slot.kind = input.widget;
    switch (input.widget) {
      case kNumber:
      // A hidden input still gets a line edit, so every slot has a widget. It is never filled, so
      // engineInput always sends X for it.
      case kHidden: {
        auto* edit = new QLineEdit(formArea());
        connect(edit, &QLineEdit::textChanged, this, [this] { inputChanged(); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { calculate(); });
        slot.widget = edit;
        break;
      }
      case kFormula: {
        FormulaEdit* edit = MakeFormulaInput(formArea());
        attachFormulaEdit(edit);  // its changes come back through forwardEnableRequest
        slot.widget = edit;
        break;
      }
      case kSolvent: {
        auto* list = new MarkedTextComboBox(formArea());
        std::string names;
        // The engine hands back all solvent names in one string separated by semicolons.
        tavilor::ListSolvents(names);
        for (const QString& name : QString::fromStdString(names).split(u';')) list->addMarkedItem(name);
        slot.widget = list;
        break;
      }
    }
    // Every widget, hidden and solvent ones included, is passed to setInputFields.
    fields << slot.widget;
    // The hidden slot is still pushed so that slot indexes match the engine's field order, but row
    // is not advanced, so no grid row is left empty.
    if (input.widget == kHidden) {
      // Sent as "X": the page has no such field to type.
      slot.widget->setVisible(false);
      slot.widget->setEnabled(false);
      m_slots.push_back(slot);
      continue;
    }
    grid->addWidget(MakeRichLabel(tr(input.label), formArea()), row, 0);
    // An input without units spans the unit column as well.
    grid->addWidget(slot.widget, row, 1, 1, input.units == kNone ? 2 : 1);
    const QStringList units = UnitNames(input.units);
    if (!units.isEmpty()) {
      slot.unit = new QComboBox(formArea());
      slot.unit->addItems(units);
      slot.unit->setCurrentIndex(input.defaultUnit);
      grid->addWidget(slot.unit, row, 2);
    }
    m_slots.push_back(slot);
    ++row;
  }
  auto* line = new QFrame(formArea());
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  // The divider spans all visible input rows, and at least one row when there are none.
  grid->addWidget(line, 0, 3, std::max(row, 1), 1, Qt::AlignHCenter);
  const AnswerStyle style = m_layout.silverAnswers ? AnswerStyle::kOnSilver : AnswerStyle::kOnWindow;
  for (std::size_t i = 0; i < m_layout.results.size(); ++i) {
    FormulaEdit* field = MakeAnswerField(formArea(), style);
    grid->addWidget(MakeRichLabel(tr(m_layout.results[i]), formArea()), static_cast<int>(i), 4);
    grid->addWidget(field, static_cast<int>(i), 5);
    m_results.push_back(field);
  }
  // The stretch row goes below the taller of the input and result columns, which keeps both packed
  // at the top.
  grid->setRowStretch(std::max(row, static_cast<int>(m_layout.results.size())) + 1, 1);
  setInputFields(fields);
  // Every table row begins with a number input, so front() is a real visible widget.
  setFocusProxy(m_slots.front().widget);
  // Runs the page rule once so the fields' open state and m_ready are right before anything is
  // typed.
  inputChanged();
}

QWidget* ConcentrationForm::input(int index) const {
  const Slot& slot = m_slots.at(static_cast<std::size_t>(index));
  // A hidden field yields nullptr, so the typed getters below return null for it too.
  return slot.kind == kHidden ? nullptr : slot.widget;
}

QLineEdit* ConcentrationForm::numberEdit(int index) const {
  return qobject_cast<QLineEdit*>(input(index));
}

FormulaEdit* ConcentrationForm::formulaInput(int index) const {
  return qobject_cast<FormulaEdit*>(input(index));
}

QComboBox* ConcentrationForm::unitList(int index) const {
  return m_slots.at(static_cast<std::size_t>(index)).unit;
}

MarkedTextComboBox* ConcentrationForm::solventList() const {
  for (const Slot& slot : m_slots)
    if (slot.kind == kSolvent) return static_cast<MarkedTextComboBox*>(slot.widget);
  return nullptr;
}

FormulaEdit* ConcentrationForm::resultField(int index) const {
  return m_results.at(static_cast<std::size_t>(index));
}

bool ConcentrationForm::filled(int index) const {
  const Slot& slot = m_slots.at(static_cast<std::size_t>(index));
  switch (slot.kind) {
    case kNumber:
      // Text that is only spaces counts as empty. Solvent and hidden slots count as never filled.
      return !static_cast<QLineEdit*>(slot.widget)->text().trimmed().isEmpty();
    case kFormula:
      return !static_cast<FormulaEdit*>(slot.widget)->isEmpty();
    default:
      return false;
  }
}

void ConcentrationForm::setOpen(int index, bool open) {
  const Slot& slot = m_slots.at(static_cast<std::size_t>(index));
  // The solvent list stays enabled and hidden fields stay disabled, whatever a rule asks.
  if (slot.kind == kHidden || slot.kind == kSolvent) return;
  // A filled input is never closed, so the user can still edit or clear it.
  open = open || filled(index);
  slot.widget->setEnabled(open);
  if (slot.unit) slot.unit->setEnabled(open);
}

// Mass percent with solute 5 and solution 100, both in the default g, sends "5g;X;100g;X". An
// empty field sends a bare X, with no unit.
std::string ConcentrationForm::engineInput() const {
  std::string input;
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Slot& slot = m_slots[i];
    if (i > 0) input += ';';
    if (slot.kind == kSolvent) {
      // The solvent's markup is always sent, even though filled() never counts it.
      input += static_cast<MarkedTextComboBox*>(slot.widget)->currentMarkup().toStdString();
    } else if (!filled(static_cast<int>(i))) {
      input += 'X';
    } else if (slot.kind == kFormula) {
      input += static_cast<FormulaEdit*>(slot.widget)->markup().toStdString();
    } else {
      input += static_cast<QLineEdit*>(slot.widget)->text().trimmed().toStdString();
      if (slot.unit) input += slot.unit->currentText().toStdString();
    }
  }
  return input;
}

bool ConcentrationForm::watchInputs() {
  switch (m_page) {
    case ConcentrationPage::kMolarity:
    case ConcentrationPage::kMolality:
      return watchMolarity();
    case ConcentrationPage::kDilution:
      return watchDilution();
    case ConcentrationPage::kColligative:
      return watchColligative();
    default:
      return watchPercent();
  }
}

// A percent page is ready with exactly two values typed; the others then close. With fewer or more
// values typed, every input is open. For example, solute mass and solution mass typed close
// solvent mass and percent.
bool ConcentrationForm::watchPercent() {
  int typed = 0;
  for (int i = 0; i < inputCount(); ++i) typed += filled(i) ? 1 : 0;
  for (int i = 0; i < inputCount(); ++i) setOpen(i, typed != 2);
  return typed == 2;
}

bool ConcentrationForm::watchMolarity() {
  const bool molality = m_page == ConcentrationPage::kMolality;
  // Slots 0 to 3 give the moles (moles, mass, weight, formula); amount is solution volume on
  // molarity and solvent mass on molality; the last slot is the concentration. Index 7 is the
  // density, which exists only in the molality layout.
  const int amount = 4, concentration = inputCount() - 1, density = 7;
  const bool n = filled(0), m = filled(1), w = filled(2), f = filled(3);
  setOpen(0, !m);
  setOpen(1, !n);
  setOpen(2, !n && !f);
  setOpen(3, !n && !w);
  setOpen(amount, true);
  setOpen(concentration, true);
  // Moles are known from n alone, or from the mass together with the weight or the formula.
  const bool moles = n || (m && (w || f));
  const bool a = filled(amount), c = filled(concentration);
  // Ready when exactly two of moles, amount and concentration are known. For example, mass 10,
  // formula NaCl and volume 1 make moles and amount known, so molarity closes unless it was typed.
  const bool ready = (moles ? 1 : 0) + (a ? 1 : 0) + (c ? 1 : 0) == 2;
  if (ready) {
    if (!moles)
      for (int i = 0; i < 4; ++i) setOpen(i, false);
    if (!a) setOpen(amount, false);
    if (!c) setOpen(concentration, false);
  }
  // On molality the density opens only when moles and molality are known and solvent mass is not.
  if (molality) setOpen(density, moles && c && !a);
  return ready;
}

bool ConcentrationForm::watchDilution() {
  enum { M1, V1, M2, V2, Md, Vd };
  const int main = (filled(M1) ? 1 : 0) + (filled(V1) ? 1 : 0) + (filled(Md) ? 1 : 0) + (filled(Vd) ? 1 : 0);
  const bool second = filled(M2) || filled(V2);
  const bool stockAndSecond =
      filled(M1) && filled(V1) && filled(M2) && filled(V2) && !filled(Md) && !filled(Vd);
  // Ready with three of M1, V1, Md and Vd and neither second value, or with M1, V1, M2 and V2 and
  // no Md or Vd. Once ready, every empty input closes.
  const bool ready = (main == 3 && !second) || stockAndSecond;
  for (int i = 0; i < inputCount(); ++i) setOpen(i, !ready);
  return ready;
}

bool ConcentrationForm::watchColligative() {
  // Slot 5 is the solvent list and slot 6 the hidden molality, so the temperatures are slots 7 to
  // 10.
  enum { Moles, Mass, Weight, Formula, SolventMass, DeltaTb = 7, Tb, DeltaTf, Tf };
  const bool n = filled(Moles), m = filled(Mass), w = filled(Weight), f = filled(Formula);
  setOpen(Moles, !m && !w && !f);
  setOpen(Mass, !n);
  setOpen(Weight, !n && !f);
  setOpen(Formula, !n && !w);
  const bool amount = n || (m && (w || f));
  // The amount of solute and the solvent mass are enough, so the four temperatures close.
  if (amount && filled(SolventMass)) {
    for (int i = DeltaTb; i <= Tf; ++i) setOpen(i, false);
    return true;
  }
  int temperatures = 0;
  for (int i = DeltaTb; i <= Tf; ++i) temperatures += filled(i) ? 1 : 0;
  // Once one temperature is typed the other three close, and solvent mass closes if the amount of
  // solute is known too. The page counts as ready whenever a temperature is typed.
  for (int i = DeltaTb; i <= Tf; ++i) setOpen(i, temperatures == 0);
  setOpen(SolventMass, !(temperatures > 0 && amount));
  return temperatures > 0;
}

void ConcentrationForm::inputChanged() {
  // m_ready must be set before updateCalculateEnabled, which reads it through inputsReady.
  m_ready = watchInputs();
  updateCalculateEnabled();
}

void ConcentrationForm::forwardEnableRequest(bool) {
  // The requested state is ignored: a formula change is judged by the page rule like any other
  // edit.
  inputChanged();
}

// Hidden slots are left alone. The solvent list goes back to its first entry and each unit list to
// its layout default, then the rule reopens the inputs.
void ConcentrationForm::resetInputs() {
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Slot& slot = m_slots[i];
    if (slot.kind == kNumber) static_cast<QLineEdit*>(slot.widget)->clear();
    if (slot.kind == kFormula) static_cast<FormulaEdit*>(slot.widget)->clear();
    if (slot.kind == kSolvent) static_cast<QComboBox*>(slot.widget)->setCurrentIndex(0);
    if (slot.unit) slot.unit->setCurrentIndex(m_layout.inputs[i].defaultUnit);
  }
  inputChanged();
  focusFirstInput();
}

void ConcentrationForm::clearOutputs() {
  for (FormulaEdit* field : m_results) field->clear();
}

int ConcentrationForm::callEngine(const std::string& pagePath) {
  std::vector<std::string> outputs;
  // A failing call returns its code before m_slotsShown changes.
  if (const int code = m_layout.call(engineInput(), outputs, pagePath)) return code;
  m_slotsShown = std::move(outputs);
  return 0;
}

void ConcentrationForm::showOutputs() {
  for (std::size_t i = 0; i < m_results.size(); ++i)
    ShowResult(m_results[i], i < m_slotsShown.size() ? m_slotsShown[i] : std::string());
}

void ConcentrationForm::showEvent(QShowEvent* event) {
  const bool first = !m_shown;
  m_shown = true;
  CalculatorTab::showEvent(event);
  // Focus is moved only on the first show, so returning to the tab keeps the user's place.
  if (first) focusFirstInput();
}

void ConcentrationForm::focusFirstInput() {
  for (const Slot& slot : m_slots) {
    // Takes the first enabled visible slot, which may not be slot 0 when the rule has closed it.
    if (slot.widget->isEnabled() && slot.kind != kHidden) {
      slot.widget->setFocus();
      return;
    }
  }
}

}  // namespace tavilor::ui
