/*
 * Computes the mass, moles and gas volume of every species of a balanced reaction from amounts
 * given for some of them at one pressure and temperature, and writes a step-by-step HTML page of
 * the work. ComputeGasStoichiometry reads the pressure, the temperature and one amount piece per
 * species. It takes each species' formula, coefficient and state from the EquationWork and turns
 * every given amount into moles. The limiting species is the one with the smallest moles per
 * coefficient, and every species is scaled from that ratio. The page writer and the formatter only
 * read the filled result; the text entry clears the result, computes, writes the page, then
 * formats.
 */
#include "engine/gases/gas_stoichiometry.h"

#include <algorithm>
#include <cmath>

#include "engine/gases/gas_law_table.h"
#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Longer input is refused before it is copied or split.
constexpr std::size_t kInputLimit = 4096;
// Gas constant in L atm/(K mol); the page text prints 0.0821 as a literal, so the two must change
// together.
constexpr double R = 0.0821;
constexpr int kAmountCode = 3;  // an amount below 1e-8, or none at all

// Only the first character is tested, so any piece starting with X or x, such as "Xyz", counts as
// unknown.
bool HoldsUnknown(std::string_view piece) {
  return !piece.empty() && (piece[0] == 'X' || piece[0] == 'x');
}

// ASCII-only lowering that does not depend on the locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The pressure: "X" is 1.0 atm; otherwise a number with a pressure unit.
int ReadPressure(std::string_view piece, UnitStep& out) {
  // Reset first so no converted flag or step line from an earlier call survives; the unknown
  // branch leaves converted false, so the page prints the default as a plain atm value.
  out = UnitStep{};
  if (HoldsUnknown(piece)) {
    out.value = 1.0;
    out.display = "1.0";
    return 0;
  }
  double number = 0;
  std::string unit;
  // The unit is split off and checked for the pressure field before conversion, so a unit the
  // field does not take fails with the illegal-number status rather than reaching the converter.
  if (ReadNumberPart(piece, number, &unit) != 0) return 1;
  if (!TakesUnit(GasField::kPressure, unit)) return Fail(kStatusIllegalNumber);
  // Significant figures are counted over the whole piece, unit included.
  if (PressureToAtm(piece, CountSigFigs(piece), out) != 0) return 1;
  // The negated test also rejects a NaN result, not only zero or negative values.
  if (!(out.value > 0)) return Fail(kStatusNotPositiveNumber);
  return 0;
}

// The temperature: "X" is 298 K; otherwise a number with a temperature unit.
int ReadTemperature(std::string_view piece, UnitStep& out) {
  out = UnitStep{};
  if (HoldsUnknown(piece)) {
    out.value = 298;
    out.display = "298";
    return 0;
  }
  // Unit handling and range checks of the temperature are left to ReadGasTemperature; figures are
  // counted over the whole piece.
  return ReadGasTemperature(piece, CountSigFigs(piece), out);
}

// One species piece: the amount by its unit letter. The number before the
// unit must be a number as a whole, so "250mLL" or "5kg" are refused rather
// than read as 250 L or 5 g.
int ReadAmount(std::string_view piece, GasSpecies& species) {
  // An empty piece leaves the species at kNone, meaning no amount was given for it.
  if (piece.empty()) return 0;
  // The last character is taken as the unit letter and everything before it as the number, so a
  // bare "2" ends in a digit and fails in the default case.
  std::string_view number = piece.substr(0, piece.size() - 1);
  double factor = 1;
  // Unit letters are case-insensitive: "G", "M" and "L" work as well.
  switch (Lower(piece.back())) {
    case 'g':
      species.given = GasAmount::kMass;
      break;
    case 'm':
      species.given = GasAmount::kMoles;
      break;
    case 'l':
      species.given = GasAmount::kVolume;
      // "mL" is trimmed to a number and a factor of 0.001: "250mL" reads "250", then becomes 0.25
      // L; in "250mLL" the letter before the last is L, so the number "250mL" fails the syntax
      // check.
      if (!number.empty() && Lower(number.back()) == 'm') {
        number.remove_suffix(1);
        factor = 0.001;
      }
      break;
    default:
      return Fail(kStatusIllegalFormulaOrNumber);
  }
  std::string text(number);
  if (CheckNumberSyntax(text) != 0) return 1;
  double value = 0;
  if (ReadNumber(text, value) != 0) return 1;
  value *= factor;
  // Also catches NaN; 5e-9 is refused with the amount status and code 3.
  if (!(value >= 1e-8)) return Fail(kStatusAmountNotPositive, kAmountCode);
  species.givenAmount = value;
  // The unit follows the number, so its zeros count: 250g has three figures.
  species.sigFigs = CountSigFigs(piece);
  return 0;
}

// Converts marked text to HTML on a copy, leaving the caller's text untouched.
std::string Html(std::string text) {
  MarkupToHtmlInPlace(text);
  return text;
}

}  // namespace

int ComputeGasStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                            GasStoichiometryResult& out) {
  // Reset so a failed call leaves no partial result from an earlier one.
  out = GasStoichiometryResult{};
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  // The count is clamped to the fixed species arrays of `work`, so a negative count becomes 0 and
  // a larger one kMaxSpecies.
  const int count = std::clamp(work.speciesCount, 0, kMaxSpecies);
  std::string text(input);
  // Blanks are removed first, so "2.5 L" reads as "2.5L".
  RemoveBlanks(text);
  std::string_view rest = text;
  const std::string_view pressure = TakeField(rest, ';');
  const std::string_view temperature = TakeField(rest, ';');

  if (pressure.empty() || temperature.empty()) return Fail(kStatusGasStoichiometryNeedsPT);
  if (ReadPressure(pressure, out.pressure) != 0) return 1;
  if (ReadTemperature(temperature, out.temperature) != 0) return 1;

  // Species beyond the pieces given stay at kNone; pieces past the species count are accepted only
  // when empty, and any other fails with too many inputs.
  out.species.resize(static_cast<std::size_t>(count));
  for (int s = 0; !rest.empty(); ++s) {
    const std::string_view piece = TakeField(rest, ';');
    if (s >= count) {
      if (piece.empty()) continue;
      return Fail(kStatusTooManyInputs);
    }
    if (const int code = ReadAmount(piece, out.species[static_cast<std::size_t>(s)])) return code;
  }

  const double P = out.pressure.value;
  const double T = out.temperature.value;
  for (int s = 0; s < count; ++s) {
    GasSpecies& species = out.species[static_cast<std::size_t>(s)];
    species.formula = work.speciesText[static_cast<std::size_t>(s)];
    species.coefficient = work.coefficient[static_cast<std::size_t>(s)];
    // A coefficient below 1 means the equation was not balanced into positive coefficients for
    // this species.
    if (species.coefficient < 1) return Fail(kStatusInputError);
    FormulaWeightResult weight;
    if (const int code = FormulaWeight(species.formula, weight)) return code;
    species.molarMass = weight.weight;
    species.molarMassText = weight.text;
    // Species with no amount keep 0 figures here; only the limiting species' figures are used
    // later, and it always has an amount.
    species.sigFigs = std::min(species.sigFigs, CountSigFigs(weight.text));
    // A species given by volume is treated as a gas even when its recorded state is not gas.
    species.gas = work.state[static_cast<std::size_t>(s)] == kStateGas || species.given == GasAmount::kVolume;
    out.anyGas = out.anyGas || species.gas;
  }
  // A tiny positive pressure would blow up V = nRT/P, so it is refused only when some species is a
  // gas.
  if (out.anyGas && P < 1e-10) return Fail(kStatusGasStoichiometryNeedsPT);

  // Moles of each species with an amount, and the limiting one among them:
  // the smallest moles per coefficient, the later one on equal ratios.
  int limiting = -1;
  for (int s = 0; s < count; ++s) {
    GasSpecies& species = out.species[static_cast<std::size_t>(s)];
    switch (species.given) {
      case GasAmount::kMass:
        species.knownMoles = species.givenAmount / species.molarMass;
        break;
      case GasAmount::kMoles:
        species.knownMoles = species.givenAmount;
        break;
      case GasAmount::kVolume:
        // Ideal gas law n = PV/(RT): 1 atm, 22.4 L, 298 K gives 22.4 / (298 x 0.0821) ≈ 0.916 mol.
        species.knownMoles = P * species.givenAmount / (T * R);
        break;
      case GasAmount::kNone:
        continue;
    }
    // A zero molar mass or an overflow gives an infinite or non-positive mole count, refused as
    // out of range.
    if (!std::isfinite(species.knownMoles) || !(species.knownMoles > 0)) return Fail(kStatusOutOfRange);
    ++out.knownCount;
    const double ratio = species.knownMoles / species.coefficient;
    // "<=" lets a later species win a tie; e.g. 2 mol at coefficient 1 (ratio 2) and 3 mol at
    // coefficient 2 (ratio 1.5) make the second limiting.
    if (limiting < 0 || ratio <= out.ratio) {
      limiting = s;
      out.ratio = ratio;
    }
  }
  // No species had an amount at all.
  if (limiting < 0) return Fail(kStatusAmountNotPositive, kAmountCode);
  out.limiting = limiting;
  // The answer's precision comes from the limiting species' amount and molar mass only.
  const int n = out.species[static_cast<std::size_t>(limiting)].sigFigs;
  out.precision = n;

  // Every species, given ones too, is recomputed from the ratio, so a reactant given in excess
  // shows the moles the limiting one consumes, not its given amount.
  for (GasSpecies& species : out.species) {
    const double c = species.coefficient;
    species.moles = c * out.ratio;
    species.mass = c * (out.ratio * species.molarMass);
    // V = nRT/P only for gases; every other species gets volume 0.
    species.volume = species.gas ? c * (out.ratio * T * R / P) : 0;
    if (!std::isfinite(species.mass) || !std::isfinite(species.volume) || !(species.moles > 0))
      return Fail(kStatusOutOfRange);
    species.massText = DisplaySigFigs(species.mass, n);
    species.molesText = DisplaySigFigs(species.moles, n);
    // A non-gas keeps an empty volume text, so its formatted field is empty.
    if (species.volume > 1e-10) species.volumeText = DisplaySigFigs(species.volume, n);
  }
  out.equationHtml = TypedFormulaHtml(KindsToMarkup(equation));
  return 0;
}

// A non-gas species gives "mass,moles,;" with the volume slot empty.
std::string FormatGasStoichiometryResult(const GasStoichiometryResult& r) {
  std::string out;
  for (const GasSpecies& s : r.species) Append(out, s.massText, ',', s.molesText, ',', s.volumeText, ';');
  return out;
}

void WriteGasStoichiometryPage(const GasStoichiometryResult& r, std::string& page) {
  const int n = r.precision;
  // Every number on the page is shown at the result's precision.
  const auto number = [n](double value) { return Html(DisplaySigFigs(value, n)); };
  const std::string P = Html(r.pressure.display);
  const std::string T = Html(r.temperature.display);
  std::vector<std::string> names;
  for (const GasSpecies& s : r.species) names.push_back(FormulaDisplayHtml(s.formula));

  WritePageHead(page, "Gas Stoichiometry");
  page +=
      "<p><strong>Gas Stoichiometry</strong> - The study of the quantitative relationships among "
      "reactants and products in a reaction including gases.</p>"
      "<p><font color=\"blue\"><em>This module provides a step-wise solution to "
      "typical gas stoichiometric problems.</font></em></p>"
      "<p><strong>The Step-by-Step Solution: </strong></p>";

  Append(page, "<p>1. <em>Enter and balance the equation for the reaction.</em></p><font color=\"red\">",
         r.equationHtml,
         "</font> <br>"
         "<P>In Gas Stoichiometric problems, the pressure and temperature of a system are needed to input. "
         "<P>In your input:<br>");
  // A converted pressure shows its conversion step line; otherwise the displayed value with atm.
  if (r.pressure.converted) {
    AppendLine(page, "P = %s<br>", {r.pressure.stepLine});
  } else {
    AppendLine(page, "P = <font color=\"red\">%s atm</font><br>", {P});
  }
  if (r.temperature.converted) {
    AppendLine(page, "T = %s</P>", {r.temperature.stepLine});
  } else {
    AppendLine(page, "T = <font color=\"red\">%s &#176K</font></P>", {T});
  }

  page +=
      "<p>2. <em>Convert to moles. If the mass is input, the molecular weight is used to the conversion. "
      "If the molecule is in gas state and the volume is input, the <strong>Ideal Gas Law</strong> is used "
      "to "
      "the conversion.</em></p>";
  const auto given = [&r](GasAmount amount) {
    return std::ranges::any_of(r.species, [amount](const GasSpecies& s) { return s.given == amount; });
  };
  // Step 2 is skipped when only moles were given.
  if (!given(GasAmount::kMass) && !given(GasAmount::kVolume)) {
    page += "<p>(Your input has no masses or volumes, skip Step 2.)</p>";
  } else {
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const GasSpecies& s = r.species[i];
      if (s.given != GasAmount::kMass) continue;
      page += names[i];
      AppendLine(page, ": %s g / %s (g/mol) = <font color=\"red\">%s moles </font> <br>",
                 {number(s.givenAmount), s.molarMassText, number(s.knownMoles)});
    }
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const GasSpecies& s = r.species[i];
      if (s.given != GasAmount::kVolume) continue;
      page += names[i];
      AppendLine(page, ": %s x %s L  / (0.0821 x %s) = <font color=\"red\">%s moles </font> <br>",
                 {P, number(s.givenAmount), T, number(s.knownMoles)});
    }
  }

  page += "<p>3. <em>Use the balanced equation to set up the appropriate mole ratios.</em></p>";
  for (std::size_t i = 0; i < r.species.size(); ++i) {
    if (i > 0) page += ": ";
    Append(page, "<font color=\"red\">", r.species[i].coefficient, " mol </font>(", names[i], ")");
  }
  page += "<br>";

  page +=
      "<p>4. <em>Use the mole ratios to calculate the number of moles of the desired reactant or product. "
      "If the mass or the mole of only one species in the equation is known, use it to calculate "
      "the rest according to the coefficients (mole ratios) of the equation. Otherwise, find the limiting "
      "reagent and use it to calculate the rest.</em></p>";
  // Compute succeeds only with a limiting index set, so this lookup stays in range on any filled
  // result.
  const std::string& limiting = names[static_cast<std::size_t>(r.limiting)];
  // With more than one known species the page lists each ratio to justify the limiting choice;
  // with one it just names it.
  if (r.knownCount > 1) {
    page +=
        "<p>In the equation, the moles of following molecules are known from input "
        "and their reactive qualities (moles divided by its coefficient in the equation) are: </p>";
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const GasSpecies& s = r.species[i];
      if (s.given == GasAmount::kNone) continue;
      Append(page, "<strong>", names[i], "</strong>: ", number(s.knownMoles), " moles / ", s.coefficient,
             " = <font color=\"red\"> ", number(s.knownMoles / s.coefficient), " moles </font><br>");
    }
    Append(page,
           "<p>Therefore, the Limit reagent (the molecule with minimum reactive quantity in moles) is: "
           "<font color=\"red\">",
           limiting, "</font>, ");
  } else {
    Append(page, "<p>Since only the moles of <font color=\"red\">", limiting, "</font> is known here, ");
  }
  page += "multiply it by the corresponding ratio to obtain the moles for other species.</p>";
  for (std::size_t i = 0; i < r.species.size(); ++i)
    Append(page, "<strong>", names[i], "</strong>: <font color=\"red\"> ", Html(r.species[i].molesText),
           " moles<br></font>");

  page += "<p>5. <em>Convert from moles back to grams using molecular weights.</em></p>";
  for (std::size_t i = 0; i < r.species.size(); ++i) {
    const GasSpecies& s = r.species[i];
    Append(page, "<strong>", names[i], "</strong>: ");
    AppendLine(page, " %s moles x %s (g/mol) = <font color=\"red\"> %s g<br>",
               {Html(s.molesText), s.molarMassText, Html(s.massText)});
    page += "</font>";
  }

  // Step 6 appears only when some species is a gas, and lists only gas species.
  if (r.anyGas) {
    page +=
        "<p>6. <em>If the reaction includes gas molecule, the number of moles of the gas molecules will "
        "convert "
        "to volume in liter according to the <strong>Ideal Gas Law</strong> (See <strong>Ideal Gas "
        "Law</strong> module for details.)</em></p>";
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const GasSpecies& s = r.species[i];
      if (!s.gas) continue;
      Append(page, "<strong>", names[i], "</strong>: ");
      AppendLine(page, " %s moles x 0.0821 x %s / %s = <font color=\"red\"> %s L<br>",
                 {Html(s.molesText), T, P, number(s.volume)});
      page += "</font>";
    }
  }
  WritePageEnd(page);
}

int CalcGasStoichiometry(std::string_view input, std::string_view equationText,
                         std::span<const int> equationKinds, GasStoichiometryResult& out,
                         const std::string& pagePath, const EquationWork& work) {
  MarkedText equation;
  equation.text.assign(equationText);
  equation.kinds.assign(equationKinds.begin(), equationKinds.end());
  // Kinds are padded or trimmed to the text length, missing ones as KIND_NORMAL.
  equation.kinds.resize(equation.text.size(), KIND_NORMAL);
  if (const int code = ComputeGasStoichiometry(input, equation, work, out)) return code;
  // The page is written only after the computation succeeded.
  return WriteResultPage(out, WriteGasStoichiometryPage, pagePath);
}

int CalcGasStoichiometry(std::string_view input, std::string_view equationText,
                         std::span<const int> equationKinds, std::string& result, const std::string& pagePath,
                         const EquationWork& work) {
  // Cleared first so a failure leaves the result empty.
  result.clear();
  GasStoichiometryResult r;
  if (const int code = CalcGasStoichiometry(input, equationText, equationKinds, r, pagePath, work))
    return code;
  result = FormatGasStoichiometryResult(r);
  return 0;
}

}  // namespace tavilor
