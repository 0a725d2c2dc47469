/*
 * Solves three percent-concentration families from a semicolon-separated record: by mass, by
 * volume, and mass over volume. ComputePercent picks the field rules by kind. SolveMass, which
 * also handles a solvent and the relation solute + solvent = solution, or SolvePair then finds the
 * missing quantity, derives ppm as percent x 10,000 and fills the output slots. WritePercentPage
 * builds the HTML page from the same result, taking its wording from the PercentPage returned by
 * PageFor and its derivation lines from the derived and solved markers. CalcPercent writes the
 * page only after a successful computation.
 */
#include "engine/solutions/percent.h"

#include <algorithm>
#include <array>

#include "engine/gases/page_lines.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// The words of each page of the family; the lines around them are shared.
struct PercentPage {
  std::string_view title;
  std::string_view intro;  // the first paragraph
  std::string_view task;   // the blue module text after "This module is to "
  // Each label is a format with one %s for the converted quantity. The solvent label is used only
  // by the mass page.
  std::string_view soluteLabel, solventLabel, solutionLabel;
  // The solving-line units end with a space before the closing font tag. The slot units follow the
  // number directly in an output slot.
  std::string_view soluteUnit, solutionUnit;  // after the number in a solving line
  std::string_view slotSoluteUnit, slotSolutionUnit;
  // Printed before each of the two ppm lines of a solved percent.
  std::string_view ppmTag;
  bool parenthesised;  // the percent line reads (solute / solution) x 100
};

constexpr PercentPage kMassPage{
    "Percent and PPM by Mass",
    "<STRONG><P>Percent and PPM by mass </STRONG> "
    "are the two forms representing the concentration of a solution. "
    "Dividing the mass of solute by the total mass of solution, "
    "the quotient multiplied by 100 is <strong>Percent by mass</strong>, "
    "while by 1,000,000 is <strong>PPM by mass</strong>.</P>",
    "calculate one of three quantities: concentration, solute mass, or solution mass "
    "if knowing other two. </P></FONT></EM>",
    "Solute Mass = %s",
    "Solvent Mass = %s",
    "Solution Mass = %s",
    " g ",
    " g ",
    " g",
    " g",
    "ppm(m/m)",
    false};

// Uses litres, with an empty solvent label since no solvent field is read for this kind.
constexpr PercentPage kVolumePage{
    "Percent and PPM by Volume",
    "<STRONG><P>Percent and PPM by volume </STRONG> "
    "are the two forms representing the concentration of a solution. "
    "Dividing the volume of solute by the total volume of solution, "
    "the quotient multiplied by 100 is <strong>Percent by volume</strong>, "
    "while by 1,000,000 is <strong>PPM by volume</strong>.</P>",
    "calculate one of three quantities: concentration, solute volume, or solution volume "
    "if knowing other two. </P></FONT></EM>",
    "Solute Volume = %s",
    "",
    "Solution Volume = %s",
    " L ",
    " L ",
    " L",
    " L",
    "ppm(v/v)",
    true};

// Solute is in g and solution in mL, so the percent is grams per 100 mL.
constexpr PercentPage kMassVolumePage{
    "Mass-Volume Percent and PPM",
    "<STRONG><P>Mass-Volume Percent and PPM </STRONG> "
    "are the two forms representing the concentration of a solution. "
    "Dividing the mass of solute in grams by the total volume of solution in mL, "
    "the quotient multiplied by 100 is <strong>Mass-Volume Percent</strong>, "
    "while by 1,000,000 is <strong>Mass-Volume PPM</strong>.</P>",
    "calculate one of three quantities: concentration, solute mass, or solution volume "
    "by knowing other two. </P></FONT></EM>",
    "Solute Mass = %s",
    "",
    "Solution Volume = %s",
    " g ",
    " mL ",
    " g",
    " mL",
    "ppm(m/v)",
    true};

// Any kind other than volume or mass-volume gets the mass page.
const PercentPage& PageFor(PercentKind kind) {
  switch (kind) {
    case PercentKind::kVolume:
      return kVolumePage;
    case PercentKind::kMassVolume:
      return kMassVolumePage;
    default:
      return kMassPage;
  }
}

// Field rules in record order. Mass reads solute, solvent, solution and percent; the other two
// kinds read solute, solution and percent, so field indices differ by kind.
constexpr std::array kMassRules{FieldRule::kMassToGrams, FieldRule::kMassToGrams, FieldRule::kMassToGrams,
                                FieldRule::kPlain};
constexpr std::array kVolumeRules{FieldRule::kVolumeToLiters, FieldRule::kVolumeToLiters, FieldRule::kPlain};
constexpr std::array kMassVolumeRules{FieldRule::kMassToGrams, FieldRule::kVolumeToMilliliters,
                                      FieldRule::kPlain};

// Ppm keeps the percent's figures: 2.5 % gives 25,000 ppm.
void SetPpm(PercentResult& r) {
  r.ppm.Set(r.percent.value * 10000, r.percent.sigFigs);
}

// The percent and ppm outputs, the last two of every page.
void FillPercentSlots(PercentResult& r) {
  // Needs outputs already sized: five slots for mass, four for the other kinds.
  const std::size_t n = r.outputs.size();
  r.outputs[n - 2] = SlotText(r.percent, "%");
  r.outputs[n - 1] = SlotText(r.ppm, "ppm");
}

int SolveMass(PercentResult& r, int minimum) {
  Quantity &A = r.solute, &B = r.solvent, &C = r.solution, &P = r.percent;
  // A typed percent gets its ppm here, since no branch below recomputes it then.
  if (P.Known()) SetPpm(r);
  // Any two of solute, solvent and solution give the third. When solute and solvent are both
  // known, the solution is taken from their sum whether or not it was typed.
  if (!A.Known() && B.Known() && C.Known()) {
    A.Set(C.value - B.value, A.sigFigs);
    r.derived = PercentDerived::kSolute;
  } else if (!B.Known() && A.Known() && C.Known()) {
    B.Set(C.value - A.value, B.sigFigs);
    r.derived = PercentDerived::kSolvent;
  } else if (A.Known() && B.Known()) {
    C.Set(A.value + B.value, C.sigFigs);
    r.derived = PercentDerived::kSolution;
  }
  // A negative solute or solvent fails, pointing at that field. Example: a 10 g solution with 12 g
  // of solvent gives -2 g of solute.
  if (A.value < 0 || B.value < 0) return FailAt(kStatusNegativeImplicitConcentration, {A.value < 0 ? 0 : 1});

  r.outputs.assign(5, {});
  // With the solute missing, at most one of solvent and solution is known here, since two would
  // have given the solute above.
  if (!A.Known()) {
    if (!B.Known() && !C.Known()) return FailAt(kStatusNoSolution, {2});
    if (!P.Known()) return FailAt(kStatusNoConcentration, {3});
    if (C.Known()) {
      r.solved = PercentSolved::kSolute;
      A.Set(C.value * P.value * 0.01, A.sigFigs);
    } else {
      // The whole solution would be solvent: no solute amount gives that percent.
      if (P.value >= 100) return FailAt(kStatusPercentageOver100, {3});
      r.solved = PercentSolved::kSoluteFromSolvent;
      // With p = P/100, solute = solvent x p / (1 - p). Example: 95 g of solvent at 5 % gives 95 x
      // 0.05 / 0.95 = 5 g of solute, for a 100 g solution.
      A.Set(B.value * P.value * 0.01 / (1 - P.value * 0.01), A.sigFigs);
    }
    // The missing one of solvent and solution gets the record's minimum figure count, not its own.
    if (!B.Known()) B.Set(C.value - A.value, minimum);
    if (!C.Known()) C.Set(B.value + A.value, minimum);
    if (r.solved == PercentSolved::kSolute) {
      r.outputs[0] = SlotText(A, " g");
      r.outputs[1] = SlotText(B, " g");
    } else {
      r.outputs[0] = SlotText(A, " g");
      r.outputs[2] = SlotText(C, " g");
    }
  } else if (!B.Known() && !C.Known()) {
    if (!P.Known()) return FailAt(kStatusNoConcentration, {3});
    r.solved = PercentSolved::kSolution;
    C.Set(A.value / (P.value * 0.01), C.sigFigs);
    B.Set(C.value - A.value, B.sigFigs);
    r.outputs[1] = SlotText(B, " g");
    r.outputs[2] = SlotText(C, " g");
  } else if (!P.Known()) {
    if (!C.Known()) {
      if (!B.Known()) return FailAt(kStatusNoSolution, {2});
      C.Set(A.value + B.value, C.sigFigs);
    }
    r.solved = PercentSolved::kPercent;
    P.Set(A.value / C.value * 100, P.sigFigs);
    SetPpm(r);
    FillPercentSlots(r);
  }
  return 0;
}

int SolvePair(PercentResult& r) {
  // Follows the same cases as SolveMass but without a solvent. It uses four slots, with slot units
  // taken from the kind's page text.
  Quantity &A = r.solute, &C = r.solution, &P = r.percent;
  const PercentPage& text = PageFor(r.kind);
  if (P.Known()) SetPpm(r);
  r.outputs.assign(4, {});
  if (!A.Known()) {
    if (!C.Known()) return FailAt(kStatusNoSolution, {1});
    if (!P.Known()) return FailAt(kStatusNoConcentration, {2});
    r.solved = PercentSolved::kSolute;
    A.Set(C.value * P.value * 0.01, A.sigFigs);
    r.outputs[0] = SlotText(A, text.slotSoluteUnit);
  } else if (!C.Known()) {
    if (!P.Known()) return FailAt(kStatusNoConcentration, {2});
    r.solved = PercentSolved::kSolution;
    C.Set(A.value / (P.value * 0.01), C.sigFigs);
    r.outputs[1] = SlotText(C, text.slotSolutionUnit);
  } else if (!P.Known()) {
    r.solved = PercentSolved::kPercent;
    P.Set(A.value / C.value * 100, P.sigFigs);
    SetPpm(r);
    FillPercentSlots(r);
  }
  // The check runs after solving, so it also rejects a negative solute derived from a negative
  // solution or percent.
  if (A.value < 0) return FailAt(kStatusNegativeImplicitConcentration, {0});
  return 0;
}

}  // namespace

int ComputePercent(PercentKind kind, std::string_view input, PercentResult& out) {
  out = PercentResult{};
  out.kind = kind;
  const std::span<const FieldRule> rules = kind == PercentKind::kMass ? std::span<const FieldRule>(kMassRules)
                                           : kind == PercentKind::kVolume
                                               ? std::span<const FieldRule>(kVolumeRules)
                                               : std::span<const FieldRule>(kMassVolumeRules);
  ConcentrationFields fields;
  if (ReadConcentrationFields(input, rules, fields) != 0) return 1;
  // For non-mass kinds the solvent keeps its default, and the solution and percent sit one field
  // earlier.
  const bool mass = kind == PercentKind::kMass;
  out.solute = fields.q[0];
  if (mass) out.solvent = fields.q[1];
  out.solution = fields.q[mass ? 2 : 1];
  out.percent = fields.q[mass ? 3 : 2];
  if (const int code = mass ? SolveMass(out, fields.minimum) : SolvePair(out)) return code;
  if (CheckQuantities({&out.solute, &out.solvent, &out.solution, &out.percent, &out.ppm}) != 0) return 1;
  // Checked last, on typed and derived percents alike. Example: 30 g of solute in a 20 g solution
  // gives 150 % and fails at the percent field.
  if (out.percent.value > 100) return FailAt(kStatusPercentageOver100, {mass ? 3 : 2});
  return 0;
}

std::string FormatPercentResult(const PercentResult& r) {
  return JoinSlots(r.outputs);
}

void WritePercentPage(const PercentResult& r, std::string& page) {
  const PercentPage& text = PageFor(r.kind);
  const std::string A = QuantityHtml(r.solute), B = QuantityHtml(r.solvent), C = QuantityHtml(r.solution),
                    P = QuantityHtml(r.percent), ppm = QuantityHtml(r.ppm);
  WritePageHead(page, text.title);
  Append(page, text.intro, "<FONT COLOR=blue><EM><P>This module is to ", text.task,
         "<p>In your problem:</p>");
  // Only the mass page lists a solvent among the unit conversions.
  if (r.kind == PercentKind::kMass) {
    AppendUnitConversions(
        page,
        {{text.soluteLabel, &r.solute}, {text.solventLabel, &r.solvent}, {text.solutionLabel, &r.solution}});
  } else {
    AppendUnitConversions(page, {{text.soluteLabel, &r.solute}, {text.solutionLabel, &r.solution}});
  }
  // A derivation line is shown when the solute or solution came from the other two. A solvent
  // derived by subtraction gets none.
  if (r.derived == PercentDerived::kSolute)
    AppendLine(page, "Solute = Solution - Solvent = %s - %s = %s <br>\n", {C, B, A});
  else if (r.derived == PercentDerived::kSolution)
    AppendLine(page, "Solution = Solute + Solvent = %s + %s = %s <br>\n", {A, B, C});

  // These endings close the red font span left open by the solving lines below.
  const std::string soluteEnd = std::string(text.soluteUnit) + "</font> </p>\n\n";
  const std::string solutionEnd = std::string(text.solutionUnit) + "</font> </p>\n\n";
  switch (r.solved) {
    case PercentSolved::kSolute:
      AppendLine(page, "<p>Solute = Percent x Solution = %s% x %s = <font color=\"red\"> %s", {P, C, A});
      page += soluteEnd;
      break;
    // Only the mass page reaches this case, so the grams are written literally.
    case PercentSolved::kSoluteFromSolvent:
      AppendLine(page,
                 "<p>Solute = Solvent x Percent / (1 - Percent) = %s x %s% / (1 - %s%) = <font "
                 "color=\"red\"> %s g </font> </p>\n\n",
                 {B, P, P, A});
      AppendLine(page, "Solution = Solute + Solvent = %s + %s = <font color=\"red\"> %s g </font> <br>\n",
                 {A, B, C});
      break;
    case PercentSolved::kSolution:
      AppendLine(page, "<p>Solution = Solute / Percent = %s / %s% = <font color=\"red\"> %s", {A, P, C});
      page += solutionEnd;
      break;
    case PercentSolved::kPercent:
      // Volume pages wrap the ratio in parentheses. The ppm is then shown twice: once from the
      // ratio and once from the percent.
      AppendLine(
          page,
          text.parenthesised
              ? "<p>Percent = Solute / Solution = (%s / %s) x 100 = <font color=\"red\"> %s % </font> "
                "<br>\n\n"
              : "<p>Percent = Solute / Solution = %s / %s x 100 = <font color=\"red\"> %s % </font> <br>\n\n",
          {A, C, P});
      Append(page, text.ppmTag);
      AppendLine(page,
                 text.parenthesised ? " = Solute / Solution = (%s / %s) x 1,000,000 = <font color=\"red\"> "
                                      "%s ppm </font> or <br>\n\n"
                                    : " = Solute / Solution = %s / %s x 1,000,000 = <font color=\"red\"> %s "
                                      "ppm </font> or <br>\n\n",
                 {A, C, ppm});
      Append(page, text.ppmTag);
      AppendLine(page, " = Percent x 10,000 = %s x 10,000 = <font color=\"red\"> %s ppm </font> </p>\n\n",
                 {P, ppm});
      break;
    case PercentSolved::kNone:
      break;
  }
  WritePageEnd(page);
}

int CalcPercent(PercentKind kind, std::string_view input, PercentResult& out, const std::string& pagePath) {
  // A failed computation returns before any page is written.
  if (const int code = ComputePercent(kind, input, out)) return code;
  return WriteResultPage(out, WritePercentPage, pagePath);
}

namespace {

int CalcPercentText(PercentKind kind, std::string_view input, std::string& result,
                    const std::string& pagePath) {
  // Cleared first, so any failure leaves the text empty.
  result.clear();
  PercentResult r;
  if (const int code = CalcPercent(kind, input, r, pagePath)) return code;
  result = FormatPercentResult(r);
  return 0;
}

}  // namespace

int CalcPercentMass(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcPercentText(PercentKind::kMass, input, result, pagePath);
}
int CalcPercentVolume(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcPercentText(PercentKind::kVolume, input, result, pagePath);
}
int CalcPercentMassVolume(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcPercentText(PercentKind::kMassVolume, input, result, pagePath);
}

}  // namespace tavilor
