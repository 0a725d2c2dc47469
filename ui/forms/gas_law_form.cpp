/*
 * Builds every gas-law page from a GasPageLayout. Each input becomes a Slot holding a number edit,
 * an optional unit list and, for a molar mass, a formula edit. The results form a second column to
 * the right of a vertical line. Every edit runs inputChanged, which asks watchInputs which
 * quantities to open and whether Calculate may run, then caches the answer for inputsReady.
 * callEngine sends engineInput, the ';'-joined quantities with "X" for the unknown, to CalcGasLaw.
 * showOutputs writes the answer only into the result field the engine names. faultField maps an
 * engine field number back to a widget. RealGasForm replaces the watch rule, adds a gas list and
 * appends the chosen gas to the input.
 */
#include "ui/forms/gas_law_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "engine/notation/marked_text.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_combo.h"

namespace tavilor::ui {

using tavilor::GasLaw;

namespace {

constexpr GasUnits kP = GasUnits::kPressure, kV = GasUnits::kVolume, kT = GasUnits::kTemperature,
                   kNone = GasUnits::kNone;

// kNone gives an empty list, which makes the constructor build no unit list for that quantity. The
// first name is the one restored by every reset through setCurrentIndex(0).
QStringList UnitNames(GasUnits units) {
  switch (units) {
    case GasUnits::kPressure:
      return {QStringLiteral("atm"), QStringLiteral("kPa"), QStringLiteral("mmHg")};
    case GasUnits::kVolume:
      return {QStringLiteral("L"), QStringLiteral("mL")};
    case GasUnits::kTemperature:
      return {QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("F")};
    case GasUnits::kMass:
      return {QStringLiteral("g"), QStringLiteral("kg")};
    case GasUnits::kNone:
      break;
  }
  return {};
}

QLabel* RichLabel(const QString& html, QWidget* parent) {
  auto* label = new QLabel(html, parent);
  label->setTextFormat(Qt::RichText);
  return label;
}

// Result labels are marked text ("P`1` (atm)").
QString MarkedLabel(const char* marked) {
  return QString::fromStdString(tavilor::MarkupToHtml(marked));
}

}  // namespace

const GasPageLayout& GasPageLayoutFor(GasLaw law) {
  // The table is indexed by the GasLaw value cast to an index, so entries must stay in the enum's
  // order starting at 0; the law member is not checked here. The trailing true on the ideal-gas
  // mass page sets formulaSlot. The real-gas entry has four inputs but builds only two result
  // fields.
  static const GasPageLayout kLayouts[] = {
      {GasLaw::kBoyle,
       {{"P<sub>1</sub>:", kP}, {"V<sub>1</sub>:", kV}, {"P<sub>2</sub>:", kP}, {"V<sub>2</sub>:", kV}},
       {"P`1` (atm)", "V`1` (L)", "P`2` (atm)", "V`2` (L)"}},
      {GasLaw::kCharles,
       {{"V<sub>1</sub>:", kV}, {"T<sub>1</sub>:", kT}, {"V<sub>2</sub>:", kV}, {"T<sub>2</sub>:", kT}},
       {"V`1` (L)", "T`1` (K)", "V`2` (L)", "T`2` (K)"}},
      {GasLaw::kGayLussac,
       {{"P<sub>1</sub>:", kP}, {"T<sub>1</sub>:", kT}, {"P<sub>2</sub>:", kP}, {"T<sub>2</sub>:", kT}},
       {"P`1` (atm)", "T`1` (K)", "P`2` (atm)", "T`2` (K)"}},
      {GasLaw::kAvogadro,
       {{"V<sub>1</sub>:", kV},
        {"n<sub>1</sub> (mol):", kNone},
        {"V<sub>2</sub>:", kV},
        {"n<sub>2</sub> (mol):", kNone}},
       {"V`1` (L)", "n`1` (mol)", "V`2` (L)", "n`2` (mol)"}},
      {GasLaw::kCombined,
       {{"P<sub>1</sub>:", kP},
        {"V<sub>1</sub>:", kV},
        {"T<sub>1</sub>:", kT},
        {"P<sub>2</sub>:", kP},
        {"V<sub>2</sub>:", kV},
        {"T<sub>2</sub>:", kT}},
       {"P`1` (atm)", "V`1` (L)", "T`1` (K)", "P`2` (atm)", "V`2` (L)", "T`2` (K)"}},
      {GasLaw::kIdeal,
       {{"Pressure:", kP}, {"Volume:", kV}, {"Temperature:", kT}, {"Moles:", kNone}},
       {"Pressure (atm)", "Volume (L)", "Temperature(K)", "Moles"}},
      {GasLaw::kIdealDensity,
       {{"Pressure:", kP},
        {"Density (g/L):", kNone},
        {"Temperature:", kT},
        {"Molecular Weight:", kNone, true}},
       {"Pressure (atm)", "Density(g/L)", "Temperature(K)", "Molecular Weight"}},
      {GasLaw::kIdealMass,
       {{"Pressure:", kP},
        {"Volume:", kV},
        {"Temperature:", kT},
        {"Mass:", GasUnits::kMass},
        {"Molecular Weight:", kNone, true}},
       {"Pressure (atm)", "Volume(L)", "Temperature(K)", "Mass(g)", "Molecular Weight"},
       true},
      {GasLaw::kReal,
       {{"Pressure:", kP}, {"Volume:", kV}, {"Temperature:", kT}, {"Moles:", kNone}},
       {"Pressure (atm)", "Volume (L)"}},
  };
  return kLayouts[static_cast<std::size_t>(law)];
}

GasLawForm::GasLawForm(const ModuleRecord& module, const ModuleRecord& subPage, const GasPageLayout& layout,
                       QWidget* parent)
    : CalculatorTab(module, subPage, parent), m_layout(layout) {
  // Grid columns: 0 labels, 1 numbers, 2 unit lists, 3 the separator (at least 16 wide), 4 result
  // labels, 5 result fields. Columns 1 and 5 take the spare width.
  m_grid = new QGridLayout(formArea());
  m_grid->setColumnStretch(1, 1);
  m_grid->setColumnStretch(5, 1);
  m_grid->setColumnMinimumWidth(3, 16);
  int row = 0;
  for (const GasInputField& input : layout.inputs) {
    Slot slot;
    slot.number = new QLineEdit(formArea());
    m_grid->addWidget(RichLabel(tr(input.label), formArea()), row, 0);
    m_grid->addWidget(slot.number, row, 1);
    const QStringList units = UnitNames(input.units);
    if (!units.isEmpty()) {
      slot.unit = new QComboBox(formArea());
      slot.unit->addItems(units);
      m_grid->addWidget(slot.unit, row, 2);
    }
    // Every keystroke recomputes which quantities are open and whether Calculate may run. Return
    // in any number edit triggers calculate.
    connect(slot.number, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    connect(slot.number, &QLineEdit::returnPressed, this, [this] { calculate(); });
    // A molar-mass quantity takes two grid rows: its number row, then a Formula row spanning the
    // number and unit columns.
    if (input.molarMass) {
      ++row;
      slot.formula = MakeFormulaInput(formArea());
      m_grid->addWidget(new QLabel(tr("Formula:"), formArea()), row, 0);
      m_grid->addWidget(slot.formula, row, 1, 1, 2);
      attachFormulaEdit(slot.formula);  // its changes come back through forwardEnableRequest
    }
    m_slots.push_back(slot);
    ++row;
  }
  auto* line = new QFrame(formArea());
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  // The line spans every input row; std::max keeps the span at 1 when the layout has no inputs.
  m_grid->addWidget(line, 0, 3, std::max(row, 1), 1, Qt::AlignHCenter);
  for (std::size_t i = 0; i < layout.results.size(); ++i) {
    FormulaEdit* field = MakeAnswerField(formArea());
    // Result i sits on grid row i. It lines up with input i only where no molar-mass pair has
    // added an extra row above it.
    m_grid->addWidget(RichLabel(MarkedLabel(layout.results[i]), formArea()), static_cast<int>(i), 4);
    m_grid->addWidget(field, static_cast<int>(i), 5);
    m_results.push_back(field);
  }
  // The stretch goes on the row below the taller of the two columns, so the fields stay packed at
  // the top.
  m_grid->setRowStretch(std::max(row, static_cast<int>(layout.results.size())) + 1, 1);
  QList<QWidget*> fields;
  for (const Slot& slot : m_slots) {
    fields << slot.number;
    if (slot.formula) fields << slot.formula;
  }
  // The field order is each quantity's number, then its formula when it has one.
  setInputFields(fields);
  if (!m_slots.empty()) setFocusProxy(m_slots.front().number);
}

// This walks the slots while counting engine fields. On the ideal-gas mass page, fields 0 to 3 are
// pressure, volume, temperature and mass; field 4 is the molar-mass number and field 5 its
// formula. On the density page the pair shares field 3, which resolves to the formula only when
// the number is blank.
QWidget* GasLawForm::faultField(const tavilor::FaultPlace& place) {
  int field = 0;
  for (const Slot& slot : m_slots) {
    const bool apart = slot.formula && m_layout.formulaSlot;
    if (place.field == field) {
      const bool formulaSent = slot.formula && !apart && slot.number->text().trimmed().isEmpty();
      return formulaSent ? static_cast<QWidget*>(slot.formula) : slot.number;
    }
    if (apart && place.field == field + 1) return slot.formula;
    field += apart ? 2 : 1;
  }
  return nullptr;
}

int GasLawForm::nextRow() const {
  return m_grid->rowCount();
}

QLineEdit* GasLawForm::inputEdit(int index) const {
  return m_slots.at(static_cast<std::size_t>(index)).number;
}

QComboBox* GasLawForm::unitList(int index) const {
  return m_slots.at(static_cast<std::size_t>(index)).unit;
}

FormulaEdit* GasLawForm::formulaInput() const {
  for (const Slot& slot : m_slots)
    if (slot.formula) return slot.formula;
  return nullptr;
}

FormulaEdit* GasLawForm::resultField(int index) const {
  return m_results.at(static_cast<std::size_t>(index));
}

// Text that is only whitespace counts as blank. A pair is filled when either of its two fields has
// content.
bool GasLawForm::filled(const Slot& slot) const {
  return !slot.number->text().trimmed().isEmpty() || (slot.formula && !slot.formula->isEmpty());
}

// The unit list follows open alone. In a pair, typing in one field closes the other, so only one
// of them can hold a value.
void GasLawForm::setOpen(const Slot& slot, bool open) {
  const bool formulaTyped = slot.formula && !slot.formula->isEmpty();
  slot.number->setEnabled(open && !formulaTyped);
  if (slot.unit) slot.unit->setEnabled(open);
  if (slot.formula) slot.formula->setEnabled(open && slot.number->text().trimmed().isEmpty());
}

// With four quantities and only the second blank: blanks is 1, the second closes, the rest stay
// open and the result is true. With zero or two blanks, everything stays open and the result is
// false.
bool GasLawForm::watchInputs() {
  int blanks = 0;
  const Slot* firstBlank = nullptr;
  for (const Slot& slot : m_slots) {
    if (filled(slot)) continue;
    if (blanks++ == 0) firstBlank = &slot;
  }
  for (const Slot& slot : m_slots) setOpen(slot, !(blanks == 1 && &slot == firstBlank));
  return blanks == 1;
}

// The result is cached because inputsReady is const and only reads m_ready.
void GasLawForm::inputChanged() {
  m_ready = watchInputs();
  updateCalculateEnabled();
}

// Formula-edit changes come through here; the flag is ignored because readiness is recomputed from
// every field.
void GasLawForm::forwardEnableRequest(bool) {
  inputChanged();
}

// On the Charles page, V1 2 L, T1 300 K, V2 blank and T2 350 C give "2L;300K;X;350C". Numbers get
// their unit text appended; a blank quantity becomes "X".
std::string GasLawForm::engineInput() const {
  std::string input;
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Slot& slot = m_slots[i];
    if (i > 0) input += ';';
    const std::string number = slot.number->text().trimmed().toStdString();
    if (slot.formula) {
      const std::string formula =
          slot.formula->isEmpty() ? std::string() : slot.formula->markup().toStdString();
      if (m_layout.formulaSlot) {
        // The unknown molar mass is "X" in the number's field and nothing in the formula's.
        input += number.empty() && formula.empty() ? "X" : number;
        input += ';';
        if (number.empty()) input += formula;
      } else {
        // In a shared field the number takes precedence over the formula, and "X" appears only
        // when both are blank.
        input += !number.empty() ? number : !formula.empty() ? formula : "X";
      }
      continue;
    }
    if (number.empty()) {
      input += 'X';
    } else {
      input += number;
      if (slot.unit) input += slot.unit->currentText().toStdString();
    }
  }
  // Subclass fields go after every quantity, separated by their own ';'.
  appendExtraInput(input);
  return input;
}

void GasLawForm::resetInputs() {
  for (const Slot& slot : m_slots) {
    slot.number->clear();
    if (slot.formula) slot.formula->clear();
    if (slot.unit) slot.unit->setCurrentIndex(0);
  }
  // inputChanged reopens every quantity and resets m_ready before focus moves to the first enabled
  // number.
  inputChanged();
  focusFirstInput();
}

void GasLawForm::clearOutputs() {
  for (FormulaEdit* field : m_results) field->clear();
}

int GasLawForm::callEngine(const std::string& pagePath) {
  tavilor::GasLawResult result;
  // The stored result changes only when the engine returns zero.
  if (const int code = tavilor::CalcGasLaw(m_layout.law, engineInput(), result, pagePath)) return code;
  m_result = std::move(result);
  return 0;
}

// Every result field is written: all but answerSlot get an empty string, which clears an answer
// left from an earlier run.
void GasLawForm::showOutputs() {
  for (int i = 0; i < resultCount(); ++i)
    ShowResult(m_results[static_cast<std::size_t>(i)],
               i == m_result.answerSlot ? m_result.answer : std::string());
}

void GasLawForm::showEvent(QShowEvent* event) {
  const bool first = !m_shown;
  m_shown = true;
  CalculatorTab::showEvent(event);
  // Focus moves only on the first show, so switching tabs later leaves the user's focus alone.
  if (first) focusFirstInput();
}

// Closed number edits are skipped; when every number edit is closed, focus does not move.
void GasLawForm::focusFirstInput() {
  for (const Slot& slot : m_slots) {
    if (slot.number->isEnabled()) {
      slot.number->setFocus();
      return;
    }
  }
}

// ---- Real gas ------------------------------------------------------------------

RealGasForm::RealGasForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : GasLawForm(module, subPage, GasPageLayoutFor(GasLaw::kReal), parent),
      m_gas(new MarkedTextComboBox(formArea())) {
  // Items are added one per table entry, in table order. The name is read with its explicit size,
  // so it needs no terminating null.
  for (const tavilor::VanDerWaalsConstants& gas : tavilor::VanDerWaalsTable())
    m_gas->addMarkedItem(QString::fromLatin1(gas.name.data(), static_cast<qsizetype>(gas.name.size())));
  // The real-gas layout has no molar-mass pair, so each quantity used exactly one row and the slot
  // count is the next free row.
  const int row = static_cast<int>(m_slots.size());
  inputGrid()->addWidget(new QLabel(tr("Gas Molecule:"), formArea()), row, 0);
  inputGrid()->addWidget(m_gas, row, 1, 1, 2);
}

void RealGasForm::resetInputs() {
  GasLawForm::resetInputs();
  if (m_gas) m_gas->setCurrentIndex(0);
}

// This depends on the real-gas slot order of pressure, volume, temperature and moles. Pressure
// alone closes volume, volume alone closes pressure, and both typed leaves only pressure open. The
// result is true only when temperature and moles are filled and exactly one of pressure and volume
// is.
bool RealGasForm::watchInputs() {
  const Slot& pressure = m_slots[0];
  const Slot& volume = m_slots[1];
  const bool p = filled(pressure);
  const bool v = filled(volume);
  setOpen(pressure, p || !v);
  setOpen(volume, !p);
  setOpen(m_slots[2], true);
  setOpen(m_slots[3], true);
  return filled(m_slots[2]) && filled(m_slots[3]) && p != v;
}

QWidget* RealGasForm::faultField(const tavilor::FaultPlace& place) {
  // No pair is sent apart on this page, so the quantities are fields 0 to 3 and the gas list is
  // the next field.
  if (place.field == inputCount()) return m_gas;
  return GasLawForm::faultField(place);
}

void RealGasForm::appendExtraInput(std::string& input) const {
  // P 1 atm, V blank, T 300 K and 2 moles give "1atm;X;300K;2", followed by ';' and the gas's
  // markup.
  input += ';';
  if (m_gas) input += m_gas->currentMarkup().toStdString();
}

}  // namespace tavilor::ui
