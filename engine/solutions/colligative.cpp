/*
 * Solves boiling-point elevation and freezing-point depression for a solute in one of the tabled
 * solvents. ComputeColligative reads eleven fields through ReadConcentrationFields and fills in
 * moles and molality where it can. It converts the four temperature fields with
 * TemperatureToCelsius, picks one of three cases, and records the solved values as text in nine
 * result slots. WriteColligativePage rebuilds the explanation from the same ColligativeResult, so
 * it needs a result that ComputeColligative filled without failure. The CalcColligative overloads
 * run these steps in order, and the string overload also joins the slots.
 */
#include "engine/solutions/colligative.h"

#include <algorithm>
#include <array>

#include "engine/gases/page_lines.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Each row holds the formula in marked text, the normal boiling point, Kb, the normal freezing
// point and Kf, in SolventRecord's order. The row index becomes ColligativeResult::solvent, so
// WriteColligativePage relies on rows keeping their order. Lookup matches these formula strings
// exactly.
constexpr SolventRecord kSolvents[] = {
    {"H`2`O", 100.0, 0.51, 0.0, 1.86},         {"CCl`4`", 76.5, 5.03, -22.99, 30.0},
    {"CHCl`3`", 61.2, 3.63, -63.5, 4.7},       {"C`6`H`6`", 80.1, 2.53, 5.5, 5.12},
    {"CS`2`", 46.2, 2.34, -111.5, 3.83},       {"C`4`H`10`O", 34.5, 2.02, -116.2, 1.79},
    {"C`10`H`16`O", 208.0, 5.95, 179.8, 40.0},
};

using enum FieldRule;
// One rule per input field in the header's order: moles, solute mass in grams, molecular weight,
// solute formula, solvent mass in kilograms, solvent formula, molality, then delta Tb, Tb, delta
// Tf and Tf. The temperature fields are only split here; TemperatureToCelsius converts them later.
constexpr std::array kRules{kPlain, kMassToGrams, kPlain,       kFormula,     kMassToKilograms, kFormula,
                            kPlain, kTemperature, kTemperature, kTemperature, kTemperature};
// Indices into kRules; the four temperatures occupy kFirstTemperature through kFirstTemperature +
// 3.
constexpr int kFormulaField = 3, kSolventField = 5, kFirstTemperature = 7;

// Lowercases ASCII capitals only; every other byte passes through unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Solvent constants appear on the page with two decimals.
std::string Fixed2(double v) {
  return FormatFixed(v, 2);
}

}  // namespace

// The table read-only, in the row order that ColligativeResult::solvent indexes.
std::span<const SolventRecord> SolventTable() {
  return kSolvents;
}

// Clears the buffer first, so it ends up holding only the list; a separator goes before every
// entry but the first.
void ListSolvents(std::string& buffer) {
  buffer.clear();
  for (const SolventRecord& s : kSolvents) {
    if (!buffer.empty()) buffer += ';';
    buffer += s.formula;
  }
}

int TemperatureToCelsius(std::string_view field, int& sigFigs, UnitStep& out, bool change) {
  out = UnitStep{};
  std::string compact(field);
  RemoveBlanks(compact);
  // Blanks are dropped before reading, so a field that starts with either case of X after blanks
  // also counts as absent.
  if (compact.empty() || compact[0] == 'X' || compact[0] == 'x') return 1;
  FieldFigures figures;
  // The status is saved so that an unreadable number leaves no error behind; the field is reported
  // as absent (1) and the caller skips it.
  const int saved = GetEngineStatus();
  double value = 0;
  std::string unit;
  if (ReadNumberField(compact, figures) != 0 || ReadNumberPart(compact, value, &unit) != 0) {
    SetEngineStatus(saved);
    return 1;
  }
  // A unit longer than one letter, or a letter other than c, k or f, gives code 2; the caller
  // turns this into a failure placed on the field.
  if (unit.size() > 1 ||
      (unit.size() == 1 && Lower(unit[0]) != 'c' && Lower(unit[0]) != 'k' && Lower(unit[0]) != 'f')) {
    Fail(kStatusIllegalNumber);
    return 2;
  }
  // Converted values keep the field's own decimal places, limited to the range 0 through 2.
  const int decimals = std::clamp(figures.decimalPlace, 0, 2);
  out.value = value;
  // For Celsius these are the final value and text, and sigFigs stays as passed in.
  out.display = DisplaySigFigs(value, sigFigs);
  const char u = unit.empty() ? 'c' : Lower(unit[0]);
  if (u == 'c') return 0;
  std::string_view lead, middle;
  if (u == 'f') {
    // Example: a reading of 212 F not flagged as a change gives (212 - 32) x 5/9 = 100; as a
    // change, 18 F gives 18 x 5/9 = 10.
    value = change ? value * 0.5555555555555556 : (value - 32) * 0.5555555555555556;
    lead = change ? "" : "(";
    middle = change ? " x 5 C / 9 F (a change of temperature, no offset) = <font color=\"red\">"
                    : " - 32 F) x 5 C / 9 F = <font color=\"red\">";
  } else {
    // Kelvin differences equal Celsius ones, so a change keeps its number; a reading of 373.15 k
    // gives 100.
    value = change ? value : value - 273.15;
    middle = change ? " (a change of temperature is the same in C) = <font color=\"red\">"
                    : " - 273.15 = <font color=\"red\">";
  }
  out.value = value;
  out.converted = true;
  out.display = FormatFixed(value, decimals);
  // The step line for AppendUnitConversions shows the typed text, escaped for HTML, followed by
  // the conversion and its result.
  Append(out.stepLine, lead, HtmlEscape(field), middle, out.display, " &#176C</font><br><br>");
  // Example: with 2 decimals kept, the value is then shown with 5 significant figures.
  sigFigs = decimals + 3;
  return 0;
}

int ComputeColligative(std::string_view input, ColligativeResult& out) {
  out = ColligativeResult{};
  ConcentrationFields fields;
  if (ReadConcentrationFields(input, kRules, fields) != 0) return 1;
  // Every computed value is shown with the smallest significant-figure count among the typed
  // numbers.
  const int c = fields.minimum;
  out.moles = fields.q[0];
  out.mass = fields.q[1];
  out.weight = fields.q[2];
  out.solventMass = fields.q[4];
  out.molality = fields.q[6];
  // These flags are taken before computed values overwrite the quantities, so the page can tell
  // given values from derived ones.
  out.molesTyped = out.moles.Known();
  out.massGiven = out.mass.Known();

  const std::string& formula = fields.text[kFormulaField];
  // A typed molecular weight wins. The formula is weighed only when no weight was given, and a
  // formula that will not weigh fails the whole call.
  if (HoldsFormula(formula, true) && !out.weight.Known()) {
    if (WeightFromFormula(formula, kFormulaField, out.weight) != 0) return 1;
    out.formula = formula;
    out.weightFromFormula = true;
  }
  out.weightGiven = out.weight.Known();

  const std::string& solventText = fields.text[kSolventField];
  // Only uppercase X is tested here because the field reader has already turned a leading x into
  // X.
  if (solventText.empty() || solventText[0] == 'X') return FailAt(kStatusSolventNotChosen, {kSolventField});
  // Exact, case-sensitive match on the marked-text formula. The found row's index is stored so the
  // page reads the same constants.
  const auto solvent = std::ranges::find(kSolvents, std::string_view(solventText), &SolventRecord::formula);
  if (solvent == std::end(kSolvents)) return FailAt(kStatusNoSolventConstants, {kSolventField});
  out.solvent = static_cast<int>(solvent - std::begin(kSolvents));
  const SolventRecord& s = *solvent;

  // The order matches the four temperature fields. Even positions (the two changes) are converted
  // as differences, odd positions as readings.
  std::array<Quantity*, 4> temperature{&out.deltaTb, &out.tb, &out.deltaTf, &out.tf};
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(kFirstTemperature + i);
    int figures = fields.q[at].sigFigs;
    UnitStep step;
    // The figure count starts from the split's count and comes back adjusted when a unit was
    // converted.
    const int code = TemperatureToCelsius(fields.text[at], figures, step, i % 2 == 0);
    if (code == 2) return FailAt(kStatusIllegalNumber, {kFirstTemperature + i});
    Quantity& q = *temperature[static_cast<std::size_t>(i)];
    // An absent or unreadable field leaves its quantity at its defaults and its typed flag false.
    if (code != 0) continue;
    out.temperatureTyped[static_cast<std::size_t>(i)] = true;
    q.value = step.value;
    q.sigFigs = figures;
    q.display = std::move(step.display);
    q.converted = step.converted;
    q.stepLine = std::move(step.stepLine);
  }
  // A change typed at or below zero is no change to work from.
  if (!out.deltaTb.Known()) {
    // When the boiling reading was typed, the change is derived from it; for example, 101.02 C in
    // water gives 1.02. A reading at or below the solvent's point still leaves the change unknown.
    out.deltaTb = Quantity{};
    if (out.temperatureTyped[1]) out.deltaTb.Set(out.tb.value - s.boilingPoint, c);
  }
  if (!out.deltaTf.Known()) {
    out.deltaTf = Quantity{};
    // Depression is the solvent's point minus the reading, so a reading below the freezing point
    // gives a positive change: -0.93 C in water gives 0.93.
    if (out.temperatureTyped[3]) out.deltaTf.Set(s.freezingPoint - out.tf.value, c);
  }
  // Mass and weight together replace typed moles. molesTyped is cleared so the page shows the
  // division.
  if (out.mass.Known() && out.weight.Known()) {
    out.moles.Set(out.mass.value / out.weight.value, c);
    out.molesTyped = false;
  }
  // A typed molality is kept here; cases 2 and 3 overwrite it from the temperature change anyway.
  if (!out.molality.Known() && out.moles.Known() && out.solventMass.Known())
    out.molality.Set(out.moles.value / out.solventMass.value, c);

  const bool changeKnown = out.deltaTb.Known() || out.deltaTf.Known();
  // Case 1: no usable change, so the molality drives every temperature. Case 3: a change and the
  // solute moles, so the solvent mass is solved. Case 2: a change without moles, so the molality
  // is solved and then the solute side.
  out.colligativeCase = !changeKnown ? 1 : out.moles.Known() ? 3 : 2;
  // Nine slots in the order moles, mass, weight, solvent mass, molality, delta Tb, Tb, delta Tf,
  // Tf. Only solved values are filled; the rest stay empty.
  out.outputs.assign(9, {});
  auto& outputs = out.outputs;
  // Read before the switch, so it holds the molality as typed or as derived from moles and solvent
  // mass; case 1 needs it known.
  const double m = out.molality.value;
  switch (out.colligativeCase) {
    case 1:
      if (!out.molality.Known()) return Fail(kStatusColligativeInputError);
      // Example in water with m = 0.5: delta Tb = 0.5 x 0.51 = 0.255 and Tb = 100.255; delta Tf =
      // 0.5 x 1.86 = 0.93 and Tf = -0.93.
      out.deltaTb.Set(m * s.kb, c);
      out.tb.Set(s.boilingPoint + out.deltaTb.value, c);
      out.deltaTf.Set(m * s.kf, c);
      out.tf.Set(s.freezingPoint - out.deltaTf.value, c);
      outputs[5] = SlotText(out.deltaTb, " C");
      outputs[6] = SlotText(out.tb, " C");
      outputs[7] = SlotText(out.deltaTf, " C");
      outputs[8] = SlotText(out.tf, " C");
      break;
    case 2:
      // The boiling change is preferred when both changes are known; for example, a depression of
      // 0.93 in water alone gives 0.93 / 1.86 = 0.5 mol/kg.
      out.molality.Set(out.deltaTb.Known() ? out.deltaTb.value / s.kb : out.deltaTf.value / s.kf, c);
      // Without a solvent mass, only the molality can be reported.
      if (!out.solventMass.Known()) {
        outputs[4] = SlotText(out.molality);
        break;
      }
      out.moles.Set(out.molality.value * out.solventMass.value, c);
      outputs[0] = SlotText(out.moles);
      outputs[4] = SlotText(out.molality);
      // Mass and weight together would have made moles known and chosen case 3, so here at most
      // one is known. The other follows from it; with neither, only moles and molality are
      // reported.
      if (!out.weight.Known() && out.mass.Known()) {
        out.weight.Set(out.mass.value / out.moles.value, c);
        outputs[2] = SlotText(out.weight);
      } else if (out.weight.Known() && !out.mass.Known()) {
        out.mass.Set(out.weight.value * out.moles.value, c);
        outputs[1] = SlotText(out.mass, " g");
        outputs[2] = SlotText(out.weight);
      }
      break;
    default:
      // Example: 0.25 mol with a water boiling change of 0.255 gives m = 0.5, and a solvent mass
      // of 0.25 / 0.5 = 0.5 kg.
      out.molality.Set(out.deltaTb.Known() ? out.deltaTb.value / s.kb : out.deltaTf.value / s.kf, c);
      out.solventMass.Set(out.moles.value / out.molality.value, c);
      outputs[3] = SlotText(out.solventMass, " kg");
      break;
  }
  // A non-finite value in any of the nine quantities fails the call, even though the slots are
  // already filled.
  if (CheckQuantities({&out.moles, &out.mass, &out.weight, &out.solventMass, &out.molality, &out.deltaTb,
                       &out.tb, &out.deltaTf, &out.tf}) != 0)
    return 1;
  return 0;
}

std::string FormatColligativeResult(const ColligativeResult& r) {
  return JoinSlots(r.outputs);
}

// Needs a result that ComputeColligative filled without failure: solvent indexes the table, and
// the case decides which steps are written.
void WriteColligativePage(const ColligativeResult& r, std::string& page) {
  const SolventRecord& s = kSolvents[r.solvent];
  // HTML forms of every quantity, empty for values never known.
  const std::string n = QuantityHtml(r.moles), mass = QuantityHtml(r.mass), W = QuantityHtml(r.weight),
                    S = QuantityHtml(r.solventMass), m = QuantityHtml(r.molality),
                    dTb = QuantityHtml(r.deltaTb), Tb = QuantityHtml(r.tb), dTf = QuantityHtml(r.deltaTf),
                    Tf = QuantityHtml(r.tf);
  const std::string T0b = Fixed2(s.boilingPoint), Kb = Fixed2(s.kb), T0f = Fixed2(s.freezingPoint),
                    Kf = Fixed2(s.kf);
  WritePageHead(page, "Boiling-Point Elevation and Freezing-Point Depression");
  page +=
      "<STRONG><P>Boiling-Point (T<SUB>b</SUB>) - </STRONG>The temperature at which the vapor pressure "
      "of a liquid equals atmospheric pressure.</P>"
      "<B><P>Freezing-Point (T<SUB>f</SUB>)</B> - The temperature at which the rate of liquid converting "
      "to solid equals the rate of solid converting to liquid. </P>"
      "<STRONG><P>Boiling-Point Elevation (&#916;T<SUB>b</SUB>)</STRONG> - The increase in the boiling point "
      "for a solution than the pure solvent.</P>"
      "<STRONG><P>Freezing-Point Depression (&#916;T<SUB>f</SUB>)</STRONG> - The decrease in the freezing "
      "point for a solution than the pure solvent.</P>"
      "<P>For dilute solutions, the increase in boiling point, and the decrease "
      "in the freezing point depend on the molality of the solute in the solution:</P>"
      "<P>&#916;T<SUB>b</SUB> = K<SUB>b</SUB> x m<sub>solute</sub></P>"
      "<P>&#916;T<SUB>f</SUB> = K<SUB>f</SUB> x m<sub>solute</sub></P>"
      "<P>Where K<SUB>b </SUB>and<SUB> </SUB>K<SUB>f </SUB>are the boiling-point elevation "
      "constant and the freezing-point depression constant, respectively. </P>"
      "<FONT COLOR=blue><EM><P>This module calculates Boiling-Point Elevation"
      " or Freezing-Point Depression of a solution"
      " by knowing molality, or calculate other related quantities. "
      "</FONT></P></EM>";
  // Only typed temperatures were converted; a computed one has no step line.
  const auto typed = [&r](std::size_t i, const Quantity& q) { return r.temperatureTyped[i] && q.converted; };
  // A default quantity has converted false, so AppendUnitConversions skips any row that points at
  // it.
  Quantity none;
  AppendUnitConversions(page, {{"Solute mass = %s", &r.mass},
                               {"Solvent mass = %s", &r.solventMass},
                               {"BP Elevation = %s", typed(0, r.deltaTb) ? &r.deltaTb : &none},
                               {"FP Depression = %s", typed(2, r.deltaTf) ? &r.deltaTf : &none},
                               {"Measured BP = %s", typed(1, r.tb) ? &r.tb : &none},
                               {"Measured FP = %s", typed(3, r.tf) ? &r.tf : &none}});
  AppendLine(page,
             "<p>For the solvent molecule of %s, the Boiling point, K<sub>b</sub>, Freezing point and "
             "K<sub>f</sub> is:<br>%s, %s, %s and %s, respectively.</p>",
             {MarkupToHtml(s.formula), T0b, Kb, T0f, Kf});
  // Names where the weight came from only when it was weighed from the typed formula.
  if (r.weightFromFormula) AppendMolecularWeightSentence(page, r.formula, r.weight);
  page += "<STRONG><P>Final Calculations:</P></strong>";
  if (r.colligativeCase == 1) {
    // The division is shown only when moles were derived from mass and weight.
    if (!r.molesTyped && r.mass.Known() && r.weight.Known())
      AppendLine(page,
                 "<p>Solute moles = solute mass / solute molecular weight = %s / %s = <font color=\"red\">%s "
                 "</font></p>",
                 {mass, W, n});
    if (r.moles.Known() && r.solventMass.Known())
      AppendLine(page,
                 "<p>Molality = solute moles / solvent mass = %s / %s = <font color=\"red\">%s </font></p>",
                 {n, S, m});
    AppendLine(page,
               "<p>Boiling-Point Elevation = K<sub>b</sub> x molality = %s x %s = <font color=\"red\">%s "
               "&#176C</font></p>",
               {Kb, m, dTb});
    AppendLine(page,
               "<p>Boiling-Point<sub>Solution</sub> = Boiling-Point<sub>Solvent</sub> + &#916;T = %s + %s = "
               "<font color=\"red\">%s &#176C</font></p>",
               {T0b, dTb, Tb});
    AppendLine(page,
               "<p>Freezing-Point Depression = K<sub>f</sub> x molality = %s x %s = <font color=\"red\">%s "
               "&#176C</font></p>",
               {Kf, m, dTf});
    AppendLine(
        page,
        "<p>Freezing-Point<sub>Solution</sub> = Freezing-Point<sub>Solvent</sub> - &#916;T = %s - %s = "
        "<font color=\"red\">%s &#176C</font></p>",
        {T0f, dTf, Tf});
  } else {
    // The subtraction is written only when the change was derived from a typed reading, not typed
    // itself.
    if (!r.temperatureTyped[0] && r.temperatureTyped[1] && r.deltaTb.Known())
      AppendLine(page,
                 "<p>The Boiling-Point Elevation = %s - %s = <font color=\"red\">%s &#176C</font><br><br>",
                 {Tb, T0b, dTb});
    if (!r.temperatureTyped[2] && r.temperatureTyped[3] && r.deltaTf.Known())
      AppendLine(page,
                 "<p>The Freezing-Point Depression = %s - %s = <font color=\"red\">%s &#176C</font><br><br>",
                 {T0f, Tf, dTf});
    // When both changes are known, both molality lines print with the same m, which came from the
    // boiling change.
    if (r.deltaTb.Known())
      AppendLine(page,
                 "m<sub>solute</sub> = &#916;T<sub>b</sub> / K<sub>b</sub> = %s / %s = <font "
                 "color=\"red\">%s</font><br><br>",
                 {dTb, Kb, m});
    if (r.deltaTf.Known())
      AppendLine(
          page,
          "m<sub>solute</sub> = &#916;T / K<sub>f</sub> = %s / %s = <font color=\"red\">%s</font><br><br>",
          {dTf, Kf, m});
    // Case 2 without a solvent mass stops after the molality.
    if (r.colligativeCase == 2 && r.solventMass.Known()) {
      AppendLine(page,
                 "Solute moles = m<sub>solute</sub> x solvent mass = %s x %s kg = <font "
                 "color=\"red\">%s</font><br><br>",
                 {m, S, n});
      // Uses the typed flags rather than Known, because the solve has since filled in the missing
      // value.
      if (r.massGiven && !r.weightGiven)
        AppendLine(page,
                   "<STRONG><P>The molecular weight of solute molecule:</P></strong>"
                   "Molecular weight of solute = solute mass / solute moles = %s / %s = <font "
                   "color=\"red\">%s</font><br><br>",
                   {mass, n, W});
      else if (r.weightGiven && !r.massGiven)
        AppendLine(page,
                   "<STRONG><P>The mass of solute molecule:</P></strong>"
                   "Solute mass = solute molecular weight x solute moles = %s x %s = <font "
                   "color=\"red\">%s g</font><br><br>",
                   {W, n, mass});
    } else if (r.colligativeCase == 3) {
      // The moles division is skipped when moles were typed.
      if (!r.molesTyped)
        AppendLine(page,
                   "Solute moles = solute mass / solute molecular weight = %s / %s = <font "
                   "color=\"red\">%s</font><br><br>",
                   {mass, W, n});
      AppendLine(page,
                 "Solvent mass = solute moles / m<sub>solute</sub> = %s / %s = <font color=\"red\">%s "
                 "kg</font><br><br>",
                 {n, m, S});
    }
  }
  WritePageEnd(page);
}

// The page is written only after a successful compute, and its code is returned as is.
int CalcColligative(std::string_view input, ColligativeResult& out, const std::string& pagePath) {
  if (const int code = ComputeColligative(input, out)) return code;
  return WriteResultPage(out, WriteColligativePage, pagePath);
}

// Clears result first, so a failure leaves it empty.
int CalcColligative(std::string_view input, std::string& result, const std::string& pagePath) {
  result.clear();
  ColligativeResult r;
  if (const int code = CalcColligative(input, r, pagePath)) return code;
  result = FormatColligativeResult(r);
  return 0;
}

}  // namespace tavilor
