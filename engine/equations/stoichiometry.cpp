/*
 * Turns the semicolon-separated amounts typed for the species of the last balanced equation into
 * the moles and masses of every species, then writes the step-by-step page. ComputeStoichiometry
 * reads each field with ReadAmount, turns given masses into moles through FormulaWeight, picks the
 * limiting species by moles per coefficient and scales every coefficient by that ratio.
 * WriteStoichiometryPage builds step views over the result for the three step writers. The
 * CalcReactionStoichiometry entries chain compute and page, and the text entry adds
 * FormatStoichiometryResult.
 */
#include "engine/equations/stoichiometry.h"

#include <algorithm>
#include <cmath>

#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

constexpr std::size_t kAmountsLimit = 4096;
constexpr int kAmountCode = 3;  // an amount below 1e-8, or none at all
constexpr double kSmallestAmount = 1e-8;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Html(std::string text) {
  MarkupToHtmlInPlace(text);
  return text;
}

// One species' field as typed (blanks kept, so a failure points at the
// character the user sees): empty, or a number followed by its unit letter.
int ReadAmount(std::string_view field, int index, StoichiometrySpecies& species) {
  // Only trailing blanks are trimmed, so the unit letter is the last character typed while leading
  // blanks stay and positions count from the start of the field.
  std::size_t last = field.size();
  while (last > 0 && IsBlank(field[last - 1])) --last;
  // An empty or all-blank field leaves `given` as kNone and is not an error.
  if (last == 0) return 0;
  switch (field[last - 1]) {
    case 'g':
    case 'G':
      species.given = StoichiometryAmount::kMass;
      break;
    case 'm':
    case 'M':
      species.given = StoichiometryAmount::kMoles;
      break;
    default:
      // A number without its letter would be silently dropped; say so instead.
      return FailAt(kStatusIllegalNumber, {index, static_cast<int>(last)});
  }
  // The number is everything before the letter, e.g. " 2.50g" gives " 2.50" as a mass.
  const std::string_view number = field.substr(0, last - 1);
  double value = 0;
  if (std::ranges::all_of(number, IsBlank)) {
    // The letter alone reads as no amount at all.
    return FailAt(kStatusAmountNotPositive, {index, static_cast<int>(last - 1)}, kAmountCode);
  }
  // A number ReadNumber rejects is placed at the field only and returns code 1.
  if (ReadNumber(number, value) != 0) {
    PlaceFaultInField(index);
    return 1;
  }
  // The negated `>=` also rejects NaN, because every comparison with NaN is false; zero and
  // negatives are placed at the start of the field.
  if (!(value >= kSmallestAmount)) return FailAt(kStatusAmountNotPositive, {index, 0}, kAmountCode);
  species.givenAmount = value;
  // Figures come from the typed text, so "2.50" counts three; ComputeStoichiometry may lower this
  // to the molar mass's count.
  species.sigFigs = CountSigFigs(number);
  return 0;
}

}  // namespace

// `limiting` must index `species`. Each known ratio is recomputed from knownMoles and coefficient
// and printed at `sigFigs` figures, while every species' moles come from its prepared molesText.
void AppendLimitingReagentStep(std::string& page, std::span<const StoichiometryStepSpecies> species,
                               int limiting, int sigFigs) {
  const auto number = [sigFigs](double value) { return Html(DisplaySigFigs(value, sigFigs)); };
  page +=
      "<p>4. <em>Use the mole ratios to calculate the number of moles of the desired reactant or product. "
      "If the mass or the mole of only one species in the equation is known, use it to calculate "
      "the rest according to the coefficients (mole ratios) of the equation. Otherwise, find the limiting "
      "reagent and use it to calculate the rest.</em></p>";
  const std::string_view limitingHtml = species[static_cast<std::size_t>(limiting)].formulaHtml;
  // With several known species the page lists each ratio to justify the choice; with a single one
  // it names `limiting` directly.
  if (std::ranges::count_if(species, &StoichiometryStepSpecies::known) > 1) {
    page +=
        "<p>In the equation, the moles of following molecules are known from input "
        "and their reactive qualities (moles divided by its coefficient in the equation) are: </p>";
    for (const StoichiometryStepSpecies& s : species) {
      if (!s.known) continue;
      Append(page, "<strong>", s.formulaHtml, "</strong>: ", number(s.knownMoles), " moles / ", s.coefficient,
             " = <font color=\"red\"> ", number(s.knownMoles / static_cast<double>(s.coefficient)),
             " moles </font><br>");
    }
    Append(page,
           "<p>Therefore, the Limit reagent (the molecule with minimum reactive quantity in moles) is: "
           "<font color=\"red\">",
           limitingHtml, "</font>, ");
  } else {
    Append(page, "<p>Since only the moles of <font color=\"red\">", limitingHtml, "</font> is known here, ");
  }
  page += "multiply it by the corresponding ratio to obtain the moles for other species.</p>";
  // Every species is listed, known or not, with its moles as already formatted.
  for (const StoichiometryStepSpecies& s : species)
    Append(page, "<strong>", s.formulaHtml, "</strong>: <font color=\"red\"> ",
           Html(std::string(s.molesText)), " moles<br></font>");
}

// Species are joined in equation order, as "2 mol (A): 1 mol (B)".
void AppendMoleRatioStep(std::string& page, std::span<const StoichiometryStepSpecies> species) {
  page += "<p>3. <em>Use the balanced equation to set up the appropriate mole ratios.</em></p>";
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (i > 0) page += ": ";
    Append(page, "<font color=\"red\">", species[i].coefficient, " mol </font>(", species[i].formulaHtml,
           ")");
  }
  page += "<br>";
}

// Each line shows texts, the formatted moles times the molar mass text, and recomputes nothing.
void AppendMolesToGramsStep(std::string& page, std::span<const StoichiometryStepSpecies> species) {
  page += "<p>5. <em>Convert from moles back to grams using molecular weights.</em></p>";
  for (const StoichiometryStepSpecies& s : species) {
    Append(page, "<strong>", s.formulaHtml, "</strong>: ");
    AppendLine(page, " %s moles x %s (g/mol) = <font color=\"red\"> %s g<br>",
               {Html(std::string(s.molesText)), s.molarMassText, Html(std::string(s.massText))});
    page += "</font>";
  }
}

int ComputeStoichiometry(std::string_view amounts, const MarkedText& equation, const EquationWork& work,
                         StoichiometryResult& out) {
  // Reset first so nothing from an earlier call survives; a later failure still leaves the species
  // filled up to that point.
  out = StoichiometryResult{};
  if (amounts.size() > kAmountsLimit) return Fail(kStatusInputTooLong);
  // Clamping keeps a bad speciesCount from sizing `out.species` above kMaxSpecies or below zero.
  const int count = std::clamp(work.speciesCount, 0, kMaxSpecies);

  // The fields are the pieces before the last ";"; anything typed after it
  // is one more field. A count that differs from the species would give
  // amounts to the wrong species.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = amounts.find(';', start)) != std::string_view::npos; start = end + 1)
    fields.push_back(amounts.substr(start, end - start));
  // A trailing piece of blanks only is not a field, so "2g;5m;" and "2g;5m" both give two fields.
  if (!std::ranges::all_of(amounts.substr(start), IsBlank)) fields.push_back(amounts.substr(start));
  if (static_cast<int>(fields.size()) != count) {
    // The fault goes on the first field past the species count, kept at 0 or above: with two
    // species, three fields point at field 2, while one field or none point at field 0.
    const int last = static_cast<int>(fields.size()) - 1;
    return FailAt(kStatusInputError, {std::max(0, std::min(last, count)), 0});
  }

  out.species.resize(static_cast<std::size_t>(count));
  // All fields are read before any molar mass, so a malformed amount is reported before a formula
  // error in any species.
  for (int s = 0; s < count; ++s) {
    if (const int code =
            ReadAmount(fields[static_cast<std::size_t>(s)], s, out.species[static_cast<std::size_t>(s)]))
      return code;
  }

  int limiting = -1;
  for (int s = 0; s < count; ++s) {
    StoichiometrySpecies& species = out.species[static_cast<std::size_t>(s)];
    species.formula = work.speciesText[static_cast<std::size_t>(s)];
    species.coefficient = work.coefficient[static_cast<std::size_t>(s)];
    // A coefficient below 1 is refused because the moles are divided by it below.
    if (species.coefficient < 1) return Fail(kStatusInputError);
    FormulaWeightResult weight;
    if (const int code = FormulaWeight(species.formula, weight)) return code;
    if (!(weight.weight > 0)) return Fail(kStatusChemicalFormulaError);
    species.molarMass = weight.weight;
    species.molarMassText = weight.text;
    switch (species.given) {
      // Species without an amount skip the reduction of figures and never compete for limiting.
      case StoichiometryAmount::kNone:
        continue;
      case StoichiometryAmount::kMass:
        // E.g. 9.0 g at 18.02 g/mol gives about 0.4994 mol.
        species.knownMoles = species.givenAmount / species.molarMass;
        break;
      case StoichiometryAmount::kMoles:
        species.knownMoles = species.givenAmount;
        break;
    }
    // The molar mass can lower the typed count: 3 typed figures against the 4 of "18.02" stays 3.
    species.sigFigs = std::min(species.sigFigs, CountSigFigs(weight.text));
    if (CheckFinite(species.knownMoles) != 0) return 1;
    // Every typed amount counts, however small its moles: the limiting
    // species is the smallest moles per coefficient, the later on a tie,
    // and the page shows this same choice.
    const double ratio = species.knownMoles / static_cast<double>(species.coefficient);
    if (limiting < 0 || ratio <= out.ratio) {
      // E.g. 4 mol at coefficient 2 and then 2 mol at coefficient 1 both give 2, so the second
      // becomes limiting.
      limiting = s;
      out.ratio = ratio;
    }
  }
  // No field had an amount, so nothing can decide the other species.
  if (limiting < 0) return FailAt(kStatusAmountNotPositive, {0, 0}, kAmountCode);
  out.limiting = limiting;
  // Every output number uses the limiting species' figures, not each species' own.
  out.precision = out.species[static_cast<std::size_t>(limiting)].sigFigs;

  for (StoichiometrySpecies& species : out.species) {
    const double c = static_cast<double>(species.coefficient);
    // Each species is its coefficient times the ratio: a ratio of 0.5 with coefficient 3 at 18.0
    // g/mol gives 1.5 mol and 27 g.
    species.moles = c * out.ratio;
    species.mass = c * (out.ratio * species.molarMass);
    // Results too large for a double stop here with code 1.
    if (CheckFinite({species.moles, species.mass}) != 0) return 1;
    species.massText = DisplaySigFigs(species.mass, out.precision);
    species.molesText = DisplaySigFigs(species.moles, out.precision);
  }
  out.equationHtml = TypedFormulaHtml(KindsToMarkup(equation));
  return 0;
}

std::string FormatStoichiometryResult(const StoichiometryResult& r) {
  std::string out;
  // Each species adds one "mass,moles;" piece, e.g. "27.0,1.50;", so n species give n pieces.
  for (const StoichiometrySpecies& s : r.species) Append(out, s.massText, ',', s.molesText, ';');
  return out;
}

void WriteStoichiometryPage(const StoichiometryResult& r, std::string& page) {
  const int n = r.precision;
  const auto number = [n](double value) { return Html(DisplaySigFigs(value, n)); };
  std::vector<std::string> names;
  names.reserve(r.species.size());
  for (const StoichiometrySpecies& s : r.species) names.push_back(FormulaDisplayHtml(s.formula));

  WritePageHead(page, "Stoichiometry");
  page +=
      "<p><strong>Stoichiometry</strong> - The study of the quantitative relationships among "
      "reactants and products in a reaction.</p>"
      "<p><font color=\"blue\"><em>This module provides a step-wise solution to "
      "typical stoichiometric problems.</font></em></p>"
      "<p><strong>The Step-by-Step Solution: </strong></p>";
  Append(page, "<p>1. <em>Enter and balance the equation for the reaction.</em></p><font color=\"red\">",
         r.equationHtml, "</font> <br>");

  page += "<p>2. <em>Convert known masses of the molecules to moles using molecular weight.</em></p>";
  // Step 2 only applies to species typed in grams; typed moles need no conversion.
  if (std::ranges::none_of(
          r.species, [](const StoichiometrySpecies& s) { return s.given == StoichiometryAmount::kMass; })) {
    page += "<p>(Your input has no masses, skip Step 2.)</p>";
  } else {
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const StoichiometrySpecies& s = r.species[i];
      if (s.given != StoichiometryAmount::kMass) continue;
      page += names[i];
      AppendLine(page, ": %s g / %s (g/mol) = <font color=\"red\">%s moles </font> <br>",
                 {number(s.givenAmount), s.molarMassText, number(s.knownMoles)});
    }
  }

  // The step views point into `names` and `r`, which outlive the three step writers called below.
  std::vector<StoichiometryStepSpecies> step(r.species.size());
  for (std::size_t i = 0; i < r.species.size(); ++i) {
    const StoichiometrySpecies& s = r.species[i];
    // `known` holds for any typed amount, mass or moles, the same species that competed for
    // limiting.
    step[i] = {names[i],   s.coefficient,  s.given != StoichiometryAmount::kNone, s.knownMoles, s.molesText,
               s.massText, s.molarMassText};
  }
  AppendMoleRatioStep(page, step);
  // `r.limiting` indexes `step` because both follow the order of `r.species`.
  AppendLimitingReagentStep(page, step, r.limiting, n);
  AppendMolesToGramsStep(page, step);
  WritePageEnd(page);
}

int CalcReactionStoichiometry(std::string_view amounts, std::string_view equationText,
                              std::span<const int> equationKinds, StoichiometryResult& out,
                              const std::string& pagePath, const EquationWork& work) {
  MarkedText equation;
  equation.text.assign(equationText);
  equation.kinds.assign(equationKinds.begin(), equationKinds.end());
  // Kinds are padded with KIND_NORMAL or cut down so the text and its kinds have the same length.
  equation.kinds.resize(equation.text.size(), KIND_NORMAL);
  if (const int code = ComputeStoichiometry(amounts, equation, work, out)) return code;
  // The page is written only after the computation succeeds.
  return WriteResultPage(out, WriteStoichiometryPage, pagePath);
}

int CalcReactionStoichiometry(std::string_view amounts, std::string_view equationText,
                              std::span<const int> equationKinds, std::string& result,
                              const std::string& pagePath, const EquationWork& work) {
  // Cleared first so every failure leaves `result` empty.
  result.clear();
  StoichiometryResult r;
  if (const int code = CalcReactionStoichiometry(amounts, equationText, equationKinds, r, pagePath, work))
    return code;
  result = FormatStoichiometryResult(r);
  return 0;
}

}  // namespace tavilor
