/*
 * Solves three kinetic-theory problems: the average kinetic energy from a temperature, the
 * root-mean-square velocity from a molar mass or formula and a temperature, and the relative
 * effusion rate of two gases from their molar masses. Each has a compute function filling its
 * result, a page writer and a formatter. One Entry instance per problem binds the three: Calc
 * computes and writes the page only on success, and CalcText also clears and fills the result
 * text. Input faults are placed in the field, 0 or 1, where they occur.
 */
#include "engine/gases/kinetic_theory.h"

#include <algorithm>
#include <cmath>

#include "engine/gases/gas_law_table.h"
#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Longer input is refused before it is copied.
constexpr std::size_t kInputLimit = 1024;

// Shared introduction of the kinetic-energy and velocity pages.
constexpr std::string_view kKineticTheory =
    "<STRONG><P>Kinetic Molecular Theory</STRONG> is a model "
    "trying to explain the properties of an ideal gas. The postulate "
    "of the theory is that gases consist of particles, and having "
    "the following properties:</P>"
    "<P>1. The volume of the individual particles is "
    "negligible.</P>"
    "<P>2. The particles are in constant motion.</P>"
    "<P>3. No forces exert between the particles.</P>"
    "<P>4. The average kinetic energy of a collection of gas "
    "particles is assumed to be directly proportional to the "
    "Kelvin temperature of the gas. </P>";

// Decides whether the first velocity field is a molar mass or a formula; a sign or a dot counts,
// so "-5" goes to the number reader and is refused there instead of being parsed as a formula.
bool BeginsNumber(std::string_view text) {
  return !text.empty() &&
         ((text[0] >= '0' && text[0] <= '9') || text[0] == '.' || text[0] == '+' || text[0] == '-');
}

// The molar mass of a formula typed in marked text: the parser's code on failure.
// The molar mass of the formula in input field `field`, a failure placed there.
int MolarMassOf(std::string_view marked, int field, FormulaWeightResult& weight) {
  // The marked input is split into plain text and kinds, then rebuilt into the formula text the
  // parser takes.
  const MarkedText typed = MarkupToKinds(marked);
  if (const int code = FormulaWeight(FormulaTextFromKinds(typed.text, typed.kinds), weight))
    return PlaceFormulaFault(code, field, typed.text, typed.kinds);
  return 0;
}

// The conversion block appears only when the temperature was given in another unit.
void AppendConversion(std::string& page, const UnitStep& temperature) {
  if (!temperature.converted) return;
  page += kUnitConversions;
  AppendLine(page, "T = %s", {temperature.stepLine});
}

std::string Html(std::string text) {
  MarkupToHtmlInPlace(text);
  return text;
}

// The three entries of this file, computed, written and formatted alike.
template <class Result>
struct Entry {
  int (*compute)(std::string_view, Result&);
  void (*writePage)(const Result&, std::string&);
  std::string (*format)(const Result&);

  // The page is written only when compute succeeded.
  int Calc(std::string_view input, Result& out, const std::string& pagePath) const {
    if (const int code = compute(input, out)) return code;
    return WriteResultPage(out, writePage, pagePath);
  }
  int CalcText(std::string_view input, std::string& result, const std::string& pagePath) const {
    // Cleared first so a failure leaves the result text empty.
    result.clear();
    Result r;
    if (const int code = Calc(input, r, pagePath)) return code;
    result = format(r);
    return 0;
  }
};

}  // namespace

// ---- Average kinetic energy ----------------------------------------------------------

int ComputeKineticEnergy(std::string_view input, KineticEnergyResult& out) {
  // Reset so a failed call leaves no earlier values.
  out = KineticEnergyResult{};
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  std::string text(input);
  RemoveBlanks(text);
  // Figures are counted over the whole field, unit included.
  const int figures = CountSigFigs(text);
  if (ReadGasTemperature(text, figures, out.temperature) != 0) {
    // Any temperature fault is placed in field 0, the only field.
    PlaceFaultInField(0);
    return 1;
  }
  // 3/2 R T with R = 8.3145 J/(K mol), in kJ/mol.
  out.energy = out.temperature.value * 8.3145 * 0.0015;
  if (!std::isfinite(out.energy)) return Fail(kStatusOutOfRange);
  // The energy keeps the temperature's significant figures.
  out.energyText = DisplaySigFigs(out.energy, out.temperature.sigFigs);
  return 0;
}

std::string FormatKineticEnergyResult(const KineticEnergyResult& r) {
  // The unit is appended with no space; the page shows this same text as its answer.
  return r.energyText + "KJ/mol";
}

void WriteKineticEnergyPage(const KineticEnergyResult& r, std::string& page) {
  WritePageHead(page, "Average Kinetic Energy Calculation");
  page += kKineticTheory;
  page +=
      "<FONT COLOR=blue><EM><P>This module is to compute "
      "the <B>Average Kinetic Energy</B> by given the temperature. </P></font></em>"
      "<P>According to the <STRONG>Kinetic Molecular Theory</STRONG>, "
      "the <B>Average Kinetic energy, </B>(KE)<SUB>avg </SUB>can be "
      "represented as:</P><DIR>"
      "<P>(KE)<SUB>avg </SUB> = 3/2 RT</P></DIR>";
  AppendConversion(page, r.temperature);
  AppendLine(page,
             "<p>In your problem,<p>(KE)<sub>avg</sub> = 3/2 RT = 3/2 x 8.3145 x %s / 1000.0 = <font "
             "color=red>%s</font>\n",
             {Html(r.temperature.display), Html(FormatKineticEnergyResult(r))});
  WritePageEnd(page);
}

namespace {
constexpr Entry<KineticEnergyResult> kKineticEnergy{ComputeKineticEnergy, WriteKineticEnergyPage,
                                                    FormatKineticEnergyResult};
}  // namespace

int CalcKineticEnergy(std::string_view input, KineticEnergyResult& out, const std::string& pagePath) {
  return kKineticEnergy.Calc(input, out, pagePath);
}

int CalcKineticEnergy(std::string_view input, std::string& result, const std::string& pagePath) {
  return kKineticEnergy.CalcText(input, result, pagePath);
}

// ---- Root-mean-square velocity ---------------------------------------------------------

int ComputeRmsVelocity(std::string_view input, RmsVelocityResult& out) {
  out = RmsVelocityResult{};
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  std::string text(input);
  RemoveBlanks(text);
  // The first field is the molecule or molar mass, the second the temperature.
  auto [molecule, temperature] = SplitTwoFields(text);
  out.molecule = molecule;

  int massFigures = 0;
  if (BeginsNumber(molecule)) {
    // The molar mass itself, a plain number in g/mol.
    FieldFigures figures;
    // The field is first checked as a positive number for its figures, then converted; a fault in
    // either is placed in field 0.
    if (ReadPositiveNumberField(molecule, figures) != 0) {
      PlaceFaultInField(0);
      return 1;
    }
    if (ReadNumber(molecule, out.molarMass) != 0) {
      PlaceFaultInField(0);
      return 1;
    }
    massFigures = figures.sigFigs;
    // The number is kept as typed, for the page to show.
    out.molarMassText = molecule;
    out.numberGiven = true;
  } else {
    FormulaWeightResult weight;
    if (const int code = MolarMassOf(molecule, 0, weight)) return code;
    out.molarMass = weight.weight;
    out.molarMassText = weight.text;
    // A formula's figures are those of the printed molar mass.
    massFigures = CountSigFigs(weight.text);
  }

  if (ReadGasTemperature(temperature, CountSigFigs(temperature), out.temperature) != 0) {
    PlaceFaultInField(1);
    return 1;
  }
  // The result keeps the fewer figures of the molar mass and the temperature.
  const int figures = std::min(massFigures, out.temperature.sigFigs);
  // sqrt(3RT/M) with M in kg/mol.
  out.velocity = std::sqrt(out.temperature.value * 8.3145 * 3000 / out.molarMass);
  // A zero molar mass gives an infinite velocity and NaN fails the positive test; both are refused
  // as out of range.
  if (!std::isfinite(out.velocity) || !(out.velocity > 0)) return Fail(kStatusOutOfRange);
  out.velocityText = DisplaySigFigs(out.velocity, figures);
  return 0;
}

std::string FormatRmsVelocityResult(const RmsVelocityResult& r) {
  return r.velocityText;
}

void WriteRmsVelocityPage(const RmsVelocityResult& r, std::string& page) {
  WritePageHead(page, "Root Mean Square Velocity Calculation");
  page += kKineticTheory;
  page +=
      "<FONT COLOR=blue><EM><P>This module is to compute "
      "<B>Root Mean Square Velocity </B>by known temperature and the "
      "molecular weight of the gas molecule.</P></EM></font>"
      "<P>According to the <STRONG>Kinetic Molecular Theory</STRONG>, "
      "<B>Root Mean Square Velocity, u<SUB>rms</SUB> </B>is:</P>"
      "<P>u<SUB>rms </SUB>= square root(3RT/M)</P>";
  AppendConversion(page, r.temperature);
  page += "<p>In your problem, \n";
  // Escaped once and used in both the weight sentence and the formula line.
  const std::string weight = HtmlEscape(r.molarMassText);
  // The molecular-weight sentence appears only when a formula was given, not a bare number.
  if (!r.numberGiven) {
    AppendLine(page,
               "the molecular weight of %s is %s AMU (See Weight Module to learn how to calculate the "
               "molecular weight.) \n",
               {TypedFormulaHtml(r.molecule), weight});
  }
  AppendLine(page,
             "<P>u<SUB>rms </SUB>= square root[3 x 8.3145 (J/K x mol) x %s K / (%s x 0.001 kg/mol)] = <font "
             "color = red>%s m/s</font>\n",
             {Html(r.temperature.display), weight, Html(r.velocityText)});
  WritePageEnd(page);
}

namespace {
constexpr Entry<RmsVelocityResult> kRmsVelocity{ComputeRmsVelocity, WriteRmsVelocityPage,
                                                FormatRmsVelocityResult};
}  // namespace

int CalcRmsVelocity(std::string_view input, RmsVelocityResult& out, const std::string& pagePath) {
  return kRmsVelocity.Calc(input, out, pagePath);
}

int CalcRmsVelocity(std::string_view input, std::string& result, const std::string& pagePath) {
  return kRmsVelocity.CalcText(input, result, pagePath);
}

// ---- Effusion and diffusion ----------------------------------------------------------------

int ComputeEffusion(std::string_view input, EffusionResult& out) {
  out = EffusionResult{};
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  std::string text(input);
  RemoveBlanks(text);
  // Each of the two fields holds one formula; a fault is placed in its own field.
  auto [first, second] = SplitTwoFields(text);
  out.formula = {std::move(first), std::move(second)};
  // Starts high so the first molar mass sets the figures, then the fewer of the two wins.
  int figures = 9999;
  for (std::size_t i = 0; i < 2; ++i) {
    FormulaWeightResult weight;
    if (const int code = MolarMassOf(out.formula[i], static_cast<int>(i), weight)) return code;
    out.molarMass[i] = weight.weight;
    figures = std::min(figures, CountSigFigs(weight.text));
    ToDisplayForm(weight.text, out.molarMassText[i]);
  }
  // sqrt(M2/M1) is rate 1 over rate 2: 2.016 and 32.00 g/mol give sqrt(15.87) ≈ 3.98, so the first
  // gas effuses about four times faster.
  out.ratio = std::sqrt(out.molarMass[1] / out.molarMass[0]);
  out.ratioText = DisplaySigFigs(out.ratio, figures);
  return 0;
}

std::string FormatEffusionResult(const EffusionResult& r) {
  return r.ratioText;
}

void WriteEffusionPage(const EffusionResult& r, std::string& page) {
  WritePageHead(page, "Effusion and Diffusion");
  page +=
      "<STRONG><P>Effusion</strong> is the term used to describe "
      "the passage of a gas through a tiny orifice into "
      "an evacuate chamber. <strong>Diffusion</strong> is the term "
      "used to describe the mixing of gases.</p>"
      "<FONT COLOR=blue><EM><P>This module is to compute "
      "the relative rates of <B>effusion</B> of two gases "
      "at the same temperature or the relative distances "
      "traveled (<B>diffusion</B>) of two gases by their "
      "molecular weight.</P></FONT></EM>"
      "<B><P>The Solution</B>:</P>"
      "<P>The relative rates of effusion "
      "of two gases at the same temperature is given:</P><DIR>"
      "<P>Rate of effusion for gas 1 / Rate of effusion for gas 2 "
      "=  square root(M<SUB>2</SUB>) /square root(M<SUB>1</SUB>)</P></DIR>"
      "<P>The relative distances traveled of two gases is:</P><DIR>"
      "<P>Distance traveled by gas 1 / Distance traveled by gas 2  "
      "=  square root(M<SUB>2</SUB>) /square root(M<SUB>1</SUB>)</P></DIR>"
      "<P>where M<SUB>1 </SUB>and<SUB> </SUB>M<SUB>2 </SUB>represent "
      "the atomic or molecular weights of gases.</P>";
  const std::string m1 = Html(r.molarMassText[0]);
  const std::string m2 = Html(r.molarMassText[1]);
  const std::string ratio = Html(r.ratioText);
  page += "<p>In your problem, the molecular weight of ";
  page += TypedFormulaHtml(r.formula[0]);
  AppendLine(page, " is %s AMU and that of ", {m1});
  page += TypedFormulaHtml(r.formula[1]);
  AppendLine(page, " is %s AMU.", {m2});
  page += " (See Weight module to learn how to calculate Molecular Weight of a molecule.)</p>";
  constexpr std::string_view kRatio =
      " square root(%s) / square root(%s) = <font color=\"red\"> %s </font></p>";
  page += "<P>Rate of effusion = ";
  // Effusion rates and diffusion distances share the same ratio, so both lines print the same
  // values.
  AppendLine(page, kRatio, {m2, m1, ratio});
  page += "<P>The relative distance traveled = ";
  AppendLine(page, kRatio, {m2, m1, ratio});
  WritePageEnd(page);
}

namespace {
constexpr Entry<EffusionResult> kEffusion{ComputeEffusion, WriteEffusionPage, FormatEffusionResult};
}  // namespace

int CalcEffusion(std::string_view input, EffusionResult& out, const std::string& pagePath) {
  return kEffusion.Calc(input, out, pagePath);
}

int CalcEffusion(std::string_view input, std::string& result, const std::string& pagePath) {
  return kEffusion.CalcText(input, result, pagePath);
}

}  // namespace tavilor
