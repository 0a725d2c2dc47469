/*
 * Solves reaction stoichiometry from typed amounts and the species record of an equation that has
 * already been read. ComputeSolutionStoichiometry reads four unit-tagged fields per species and
 * turns each species' typed moles, its mass, or its volume and molarity into known moles. It picks
 * the species with the smallest moles per coefficient as limiting and derives, from that ratio,
 * the moles and mass of every species and the missing volume or molarity of dissolved ones.
 * WriteSolutionStoichiometryPage renders the result as a step page. The Calc entries run the
 * computation, then the page, then (for the text entry) the "mass,moles,volume,molarity;" summary.
 */
#include "engine/solutions/solution_stoichiometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/equations/stoichiometry.h"
#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Inputs longer than this many characters fail before any field is read.
constexpr std::size_t kInputLimit = 8192;
// The field index divided by this gives the species and the remainder gives the kind: 0 mass, 1
// moles, 2 volume, 3 molarity. For example, field 6 is the volume of species 1.
constexpr int kFieldsPerSpecies = 4;
// Typed values below this, and NaN, are rejected as not positive, so 0 in a species record can
// stand for "not typed".
constexpr double kGiven = 1e-7;

// Lowers ASCII letters only, so unit letters and prefixes match in either case.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// One field: its letter last, and before it the number (a mass may end in
// "k" for kilograms, a volume in "m" for millilitres). 0 with the value in
// the field's standard unit and its figures, or 1 with the status.
int ReadField(std::string_view piece, int kind, int field, double& value, int& figures) {
  // Moles and molarity share a letter, and letters are compared lowered, so "m" and "M" are both
  // accepted for either kind.
  static constexpr std::array<char, kFieldsPerSpecies> kLetter{'g', 'm', 'l', 'm'};
  // The caller skips empty pieces, so back() always has a character to read. A wrong letter places
  // the fault at the piece's last character.
  if (Lower(piece.back()) != kLetter[static_cast<std::size_t>(kind)])
    return FailAt(kStatusIllegalFormulaOrNumber, {field, static_cast<int>(piece.size()) - 1});
  std::string_view number = piece.substr(0, piece.size() - 1);
  double factor = 1;
  if (!number.empty() &&
      ((kind == 0 && Lower(number.back()) == 'k') || (kind == 2 && Lower(number.back()) == 'm'))) {
    number.remove_suffix(1);
    factor = kind == 0 ? 1000 : 0.001;
  }
  std::string text(number);
  // The number readers set the status themselves; this step only places the fault in the field.
  if (CheckNumberSyntax(text) != 0 || ReadNumber(text, value) != 0) {
    PlaceFaultInField(field);
    return 1;
  }
  value *= factor;
  // The range is checked after scaling, so a kilogram factor that overflows a large value is
  // caught too.
  if (!std::isfinite(value)) return FailAt(kStatusOutOfRange, {field});
  if (!(value >= kGiven)) return FailAt(kStatusNotPositiveNumber, {field, 0});
  // The letter follows the number, so its zeros count: 250g has three figures.
  figures = CountSigFigs(piece.substr(0, number.size() + 1));
  return 0;
}

// Works on a copy, so the caller's marked text is left unchanged.
std::string Html(std::string text) {
  MarkupToHtmlInPlace(text);
  return text;
}

}  // namespace

int ComputeSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                                 SolutionStoichiometryResult& out) {
  // The result is reset first, so a failure leaves no values from an earlier call.
  out = SolutionStoichiometryResult{};
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  // The species count is clamped to 0..kMaxSpecies, which bounds every index into the arrays of
  // work.
  const int count = std::clamp(work.speciesCount, 0, kMaxSpecies);
  std::string text(input);
  // Blanks are removed before splitting, so "2.5 kg" reads as "2.5kg".
  RemoveBlanks(text);
  out.species.resize(static_cast<std::size_t>(count));

  int precision = 0;
  // precision ends as the smallest figure count among all typed fields; it stays 0 while none has
  // been typed.
  const auto take = [&precision](int figures) {
    precision = precision == 0 ? figures : std::min(precision, figures);
  };
  std::string_view rest = text;
  // The field index counts every piece, empty or not, so each value keeps its position. Empty
  // pieces are skipped before the species bound is checked, so empty fields past the last species
  // are not an error.
  for (int field = 0; !rest.empty(); ++field) {
    const std::string_view piece = TakeField(rest, ';');
    const int s = field / kFieldsPerSpecies, kind = field % kFieldsPerSpecies;
    if (piece.empty()) continue;
    if (s >= count) return FailAt(kStatusTooManyInputs, {field});
    SolutionSpecies& species = out.species[static_cast<std::size_t>(s)];
    double value = 0;
    int figures = 0;
    if (ReadField(piece, kind, field, value, figures) != 0) return 1;
    take(figures);
    switch (kind) {
      case 0:
        species.typedMass = value;
        species.massFigures = figures;
        break;
      case 1:
        species.typedMoles = value;
        species.molesFigures = figures;
        break;
      case 2:
        species.typedVolume = value;
        species.volumeFigures = figures;
        break;
      default:
        species.typedMolarity = value;
        species.molarityFigures = figures;
        break;
    }
  }

  // typedMoles counts the species whose moles were typed. limiting stays -1 until a species with
  // known moles is found.
  int typedMoles = 0;
  int limiting = -1;
  for (int s = 0; s < count; ++s) {
    SolutionSpecies& species = out.species[static_cast<std::size_t>(s)];
    species.formula = work.speciesText[static_cast<std::size_t>(s)];
    species.coefficient = work.coefficient[static_cast<std::size_t>(s)];
    // Every species needs a coefficient of at least 1; this is checked on the species record, not
    // on the input.
    if (species.coefficient < 1) return Fail(kStatusInputError);
    const int state = work.state[static_cast<std::size_t>(s)];
    // Only dissolved species may get their moles from volume times molarity, or have either of
    // those derived later.
    species.dissolved = state == kStateAqueous || state == kStateNone;
    FormulaWeightResult weight;
    if (const int code = FormulaWeight(species.formula, weight)) return code;
    species.molarMass = weight.weight;
    species.molarMassText = weight.text;

    using enum SolutionSpecies::MolesFrom;
    // Typed moles take priority over a typed mass, which takes priority over volume with molarity.
    // A species with none of these keeps kNone and 0 known moles and takes no part in choosing the
    // limiting species.
    if (species.typedMoles > 0) {
      species.knownMoles = species.typedMoles;
      species.molesFrom = kTyped;
      ++typedMoles;
    } else if (species.typedMass > 0) {
      species.knownMoles = species.typedMass / species.molarMass;
      species.molesFrom = kMass;
    } else if (species.dissolved && species.typedVolume > 0 && species.typedMolarity > 0) {
      species.knownMoles = species.typedVolume * species.typedMolarity;
      species.molesFrom = kVolume;
    } else {
      continue;
    }
    // Catches a quotient or product that overflows or underflows to 0, such as a mass divided by a
    // zero molar mass.
    if (!std::isfinite(species.knownMoles) || !(species.knownMoles > 0)) return Fail(kStatusOutOfRange);
    // The smallest moles per coefficient, from the first known species on;
    // on equal ratios the later species is the limiting one.
    const double ratio = species.knownMoles / static_cast<double>(species.coefficient);
    // Example: species A with coefficient 2 and 0.4 mol gives 0.2; B with coefficient 1 and 0.3
    // mol gives 0.3. So A is limiting with ratio 0.2, and B's moles later become 0.2.
    if (limiting < 0 || ratio <= out.ratio) {
      limiting = s;
      out.ratio = ratio;
    }
  }
  // If every species has typed moles there is nothing to derive, and if none has known moles there
  // is nothing to derive from; both cases fail with the same status.
  if (count > 0 && typedMoles == count) return Fail(kStatusMoleculeQuantityCount);
  if (limiting < 0) return Fail(kStatusMoleculeQuantityCount);
  out.limiting = limiting;
  out.precision = precision;

  for (SolutionSpecies& species : out.species) {
    const double c = static_cast<double>(species.coefficient);
    // Every species' moles come from the limiting ratio, so typed moles of a species in excess are
    // replaced by the amount that reacts.
    species.moles = c * out.ratio;
    // A typed mass is kept as typed; every other mass comes from the ratio and the molar mass.
    species.mass = species.typedMass > 0 ? species.typedMass : c * (out.ratio * species.molarMass);
    species.volume = species.typedVolume;
    species.molarity = species.typedMolarity;
    // When only one of volume or molarity is typed, the other is derived from the moles. With both
    // typed, or neither, nothing is derived, and species that are not dissolved keep only their
    // typed values.
    if (species.dissolved && species.typedMolarity == 0 && species.typedVolume > 0) {
      species.molarity = species.moles / species.typedVolume;
      species.molarityComputed = true;
    } else if (species.dissolved && species.typedVolume == 0 && species.typedMolarity > 0) {
      species.volume = species.moles / species.typedMolarity;
      species.volumeComputed = true;
    }
    if (CheckFinite({species.moles, species.mass, species.volume, species.molarity}) != 0) return 1;
    // A value of 0 shows as an empty text. Typed values keep their own figures, derived ones use
    // the overall precision, and moles always use the precision.
    const auto shown = [precision](double value, int typedFigures) {
      return value > 0 ? DisplaySigFigs(value, typedFigures > 0 ? typedFigures : precision) : std::string();
    };
    species.massText = shown(species.mass, species.typedMass > 0 ? species.massFigures : 0);
    species.molesText = shown(species.moles, 0);
    species.volumeText = shown(species.volume, species.volumeComputed ? 0 : species.volumeFigures);
    species.molarityText = shown(species.molarity, species.molarityComputed ? 0 : species.molarityFigures);
  }
  out.equationHtml = TypedFormulaHtml(KindsToMarkup(equation));
  return 0;
}

std::string FormatSolutionStoichiometryResult(const SolutionStoichiometryResult& r) {
  std::string out;
  for (const SolutionSpecies& s : r.species)
    Append(out, s.massText, ',', s.molesText, ',', s.volumeText, ',', s.molarityText, ';');
  return out;
}

void WriteSolutionStoichiometryPage(const SolutionStoichiometryResult& r, std::string& page) {
  // Every number the page computes itself is shown with the overall precision.
  const int n = r.precision;
  const auto number = [n](double value) { return Html(DisplaySigFigs(value, n)); };
  std::vector<std::string> names, known, moles;
  for (const SolutionSpecies& s : r.species) {
    names.push_back(FormulaDisplayHtml(s.formula));
    known.push_back(number(s.knownMoles));
    moles.push_back(Html(s.molesText));
  }

  WritePageHead(page, "Solution Stoichiometry");
  page +=
      "<p><strong>Solution Stoichiometry</strong> - The study of the quantitative relationships in a "
      "reaction "
      "among reactants and products.</p>"
      "<p><font color=\"blue\"><em>This module provides a step-by-step solution for "
      "solution stoichiometric problems.</font></em></p>"
      "<p><strong>The Step-by-Step Solution: </strong></p>";
  Append(page, "<p>1. <em>Enter and balance the equation for the reaction.</em></p><font color=\"red\">",
         r.equationHtml, "</font> <br>");

  page += "<p>2. <em>Convert known quantities of the molecules to moles.</em></p>";
  using enum SolutionSpecies::MolesFrom;
  // Step 2 lists only conversions. Species with typed moles need none, so on their own they leave
  // the step skipped.
  const bool converted = std::ranges::any_of(
      r.species, [](const SolutionSpecies& s) { return s.molesFrom == kMass || s.molesFrom == kVolume; });
  if (!converted) {
    page +=
        "<p>(Your input has no masses and no both volume and Molarity for solution molecule, skip Step "
        "2.)</p>";
  } else {
    page +=
        "<p>If the mass is known, it will be converted to moles by the <b>mass/molecular weight.</b></p>"
        "<P>If volume (V) and Molarity (M) of the molecule are known, "
        "the number of moles(n) of the molecule can be calculated by the definition of Molarity:</P><DIR>"
        "<P><b>M = n / V</b></P></DIR>";
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const SolutionSpecies& s = r.species[i];
      if (s.molesFrom == kMass) {
        page += names[i];
        AppendLine(page, ": %s g / %s (g/mol) = <font color=\"red\">%s moles </font> <br>",
                   {number(s.typedMass), s.molarMassText, known[i]});
      } else if (s.molesFrom == kVolume) {
        page += names[i];
        AppendLine(page, ": %s L x %s (mol/L) = <font color=\"red\">%s moles </font> <br>",
                   {number(s.typedVolume), number(s.typedMolarity), known[i]});
      }
    }
  }

  std::vector<std::string> masses;
  // These masses are recomputed from the moles for every species, whether or not a mass was typed,
  // and feed the mole-to-gram step.
  for (const SolutionSpecies& s : r.species) masses.push_back(DisplaySigFigs(s.moles * s.molarMass, n));
  std::vector<StoichiometryStepSpecies> steps;
  for (std::size_t i = 0; i < r.species.size(); ++i) {
    const SolutionSpecies& s = r.species[i];
    // The third value marks the species that had known moles, which the limiting step compares.
    steps.push_back({names[i], s.coefficient, s.molesFrom != kNone, s.knownMoles, s.molesText, masses[i],
                     s.molarMassText});
  }
  AppendMoleRatioStep(page, steps);
  AppendLimitingReagentStep(page, steps, r.limiting, n);
  AppendMolesToGramsStep(page, steps);
  if (std::ranges::any_of(r.species,
                          [](const SolutionSpecies& s) { return s.volumeComputed || s.molarityComputed; })) {
    page +=
        "<p>If either the volume or Molarity of the aqueous molecule are known, the moles can be used to "
        "convert "
        "to the Molarity or volume.</p>";
    for (std::size_t i = 0; i < r.species.size(); ++i) {
      const SolutionSpecies& s = r.species[i];
      if (!s.volumeComputed && !s.molarityComputed) continue;
      Append(page, "<strong>", names[i], "</strong>: ");
      // The "</font>" appended after each line closes the red font opened inside the format text.
      if (s.molarityComputed)
        AppendLine(page, " %s moles / %s L = <font color=\"red\"> %s <br>",
                   {moles[i], Html(s.volumeText), Html(s.molarityText)});
      else
        AppendLine(page, " %s moles / %s = <font color=\"red\"> %s L<br>",
                   {moles[i], Html(s.molarityText), Html(s.volumeText)});
      page += "</font>";
    }
  }
  WritePageEnd(page);
}

int CalcSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                              SolutionStoichiometryResult& out, const std::string& pagePath) {
  // The page is written only after a successful computation, and its status is returned as it is.
  if (const int code = ComputeSolutionStoichiometry(input, equation, work, out)) return code;
  return WriteResultPage(out, WriteSolutionStoichiometryPage, pagePath);
}

int CalcSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                              std::string& result, const std::string& pagePath) {
  // result is cleared first, so it stays empty on any failure, including a failed page write.
  result.clear();
  SolutionStoichiometryResult r;
  if (const int code = CalcSolutionStoichiometry(input, equation, work, r, pagePath)) return code;
  result = FormatSolutionStoichiometryResult(r);
  return 0;
}

}  // namespace tavilor
