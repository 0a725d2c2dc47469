/*
 * Solves molarity or molality problems from a semicolon-separated record. ComputeMolarity reads
 * the fields and, when it can, turns a mass and a molecular weight (given or read from a formula)
 * into moles. It then finds whichever of moles, amount and concentration is missing and fills the
 * output slots. WriteMolarityPage builds an HTML page from the same MolarityResult, using the
 * typed flags set during that computation to choose which derivation lines to show, so it needs a
 * result that ComputeMolarity has filled. CalcMolarity chains the two, and the text wrappers join
 * the slots into the result string.
 */
#include "engine/solutions/molarity.h"

#include <array>

#include "engine/gases/page_lines.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

using enum FieldRule;
// One rule per input field, in record order. The mass is converted to grams and the volume to
// litres. For molality, the solvent and solution masses go to kilograms and the solution volume to
// litres. The formula field is kept as text.
constexpr std::array kMolarityRules{kPlain, kMassToGrams, kPlain, kFormula, kVolumeToLiters, kPlain};
constexpr std::array kMolalityRules{kPlain,           kMassToGrams,    kPlain, kFormula, kMassToKilograms,
                                    kMassToKilograms, kVolumeToLiters, kPlain, kPlain};

// Field positions of the two records.
constexpr int kMolesField = 0, kMassField = 1, kWeightField = 2, kFormulaField = 3, kAmountField = 4;
// The concentration is the last field of each record: index 5 of the six molarity fields and index
// 8 of the nine molality fields.
constexpr int kMolarityField = 5, kMolalityField = 8;

// The solution's mass from the solute's grams and the solvent's kilograms.
void SolutionMass(MolarityResult& r, int figures) {
  // Solute grams are scaled by 0.001 before the solvent's kilograms are added, so 5 g of solute in
  // 0.1 kg of solvent gives 0.105 kg. A typed solution mass is never replaced.
  if (r.mass.Known() && r.amount.Known() && !r.solutionMassTyped)
    r.solutionMass.Set(r.mass.value * 0.001 + r.amount.value, figures);
}

}  // namespace

int ComputeMolarity(MolarityKind kind, std::string_view input, MolarityResult& out) {
  // Resetting the whole result first keeps flags and slots from an earlier call out of this one.
  out = MolarityResult{};
  out.kind = kind;
  const bool molality = kind == MolarityKind::kMolality;
  ConcentrationFields fields;
  if (ReadConcentrationFields(
          input,
          molality ? std::span<const FieldRule>(kMolalityRules) : std::span<const FieldRule>(kMolarityRules),
          fields) != 0)
    return 1;
  // The figure count from the field reader is used for every value derived below.
  const int n = fields.minimum;
  const int concentrationField = molality ? kMolalityField : kMolarityField;
  Quantity &moles = out.moles, &mass = out.mass, &weight = out.weight, &amount = out.amount,
           &c = out.concentration;
  moles = fields.q[kMolesField];
  mass = fields.q[kMassField];
  weight = fields.q[kWeightField];
  amount = fields.q[kAmountField];
  c = fields.q[static_cast<std::size_t>(concentrationField)];
  // Only molality carries the solution's mass, volume and density. The typed flags recorded here
  // stop a given solution mass or volume from being recomputed later.
  if (molality) {
    out.solutionMass = fields.q[5];
    out.solutionVolume = fields.q[6];
    out.density = fields.q[7];
    out.solutionMassTyped = out.solutionMass.Known();
    out.solutionVolumeTyped = out.solutionVolume.Known();
  }
  // The typed flags are taken before any derivation, so the page can tell a given value from a
  // computed one.
  out.molesTyped = moles.Known();
  out.massTyped = mass.Known();
  out.weightTyped = weight.Known();

  const std::string& formula = fields.text[kFormulaField];
  // A formula is consulted only when no molecular weight was typed. A formula that
  // WeightFromFormula cannot read fails the call.
  if (!weight.Known() && HoldsFormula(formula, !molality)) {
    if (WeightFromFormula(formula, kFormulaField, weight) != 0) return 1;
    out.formula = formula;
    out.weightFromFormula = true;
  }

  // Mass and weight together give the moles. For molarity this happens only when the moles are
  // missing, but for molality it replaces typed moles too, which is why molesTyped is cleared.
  // Example: 11.69 g / 58.44 g/mol = 0.2 mol. Otherwise, moles and weight give a missing mass.
  if (mass.Known() && weight.Known() && (molality || !moles.Known())) {
    moles.Set(mass.value / weight.value, n);
    out.molesTyped = false;
  } else if (moles.Known() && weight.Known() && !mass.Known()) {
    mass.Set(weight.value * moles.value, n);
  }

  // Slots follow the input order without the formula field: five for molarity, eight for molality,
  // with the concentration always in the last slot.
  out.outputs.assign(molality ? 8 : 5, {});
  std::vector<std::string>& outputs = out.outputs;
  const EngineStatus noAmount = molality ? kStatusNoSolvent : kStatusNoSolution;
  // Moles missing here means mass and weight were not both known, so at most one of them is
  // derived below from the moles. Example: 0.5 mol/L x 2 L = 1 mol, and with a weight of 58.44 the
  // mass is 58.44 g.
  if (!moles.Known()) {
    out.solved = MolaritySolved::kMoles;
    if (!amount.Known()) return FailAt(noAmount, {kAmountField});
    if (!c.Known()) return FailAt(kStatusNoConcentration, {concentrationField});
    moles.Set(c.value * amount.value, n);
    if (!mass.Known() && weight.Known()) mass.Set(weight.value * moles.value, n);
    if (!weight.Known() && mass.Known()) weight.Set(mass.value / moles.value, n);
    outputs[0] = SlotText(moles);
    if (!molality) {
      outputs[1] = SlotText(mass);
      outputs[2] = SlotText(weight);
    } else {
      SolutionMass(out, n);
      // For molality, the mass and solution-mass slots are filled only when the weight was given
      // or came from a formula. Otherwise a typed mass leads to a weight slot.
      if (out.weightTyped || out.weightFromFormula) {
        outputs[1] = SlotText(mass, " g");
        outputs[4] = SlotText(out.solutionMass, " kg");
      } else if (out.massTyped) {
        outputs[2] = SlotText(weight);
      }
    }
  } else if (!amount.Known()) {
    out.solved = MolaritySolved::kAmount;
    if (!c.Known()) return FailAt(kStatusNoConcentration, {concentrationField});
    amount.Set(moles.value / c.value, n);
    outputs[3] = SlotText(amount, molality ? " kg" : " L");
    if (molality) {
      SolutionMass(out, n);
      // Solution mass in kg over density in g/mL (the same as kg/L) gives litres, and a typed
      // volume is kept. Both solution slots are filled only when a density was given.
      if (out.solutionMass.Known() && out.density.Known() && !out.solutionVolumeTyped)
        out.solutionVolume.Set(out.solutionMass.value / out.density.value, n);
      if (out.density.Known()) {
        outputs[4] = SlotText(out.solutionMass, " kg");
        outputs[5] = SlotText(out.solutionVolume, " L");
      }
    }
  } else {
    out.solved = MolaritySolved::kConcentration;
    // Moles and amount both known leave only the concentration to find, so a typed concentration
    // as well leaves nothing to solve.
    if (c.Known()) return FailAt(kStatusTooManyInputs, {concentrationField});
    c.Set(moles.value / amount.value, n);
    outputs.back() = SlotText(c);
  }
  // All quantities are checked, including the molality-only ones that stay unknown for molarity. A
  // failure here returns 1 after the slots are already filled.
  if (CheckQuantities({&moles, &mass, &weight, &amount, &c, &out.solutionMass, &out.solutionVolume}) != 0)
    return 1;
  return 0;
}

std::string FormatMolarityResult(const MolarityResult& r) {
  return JoinSlots(r.outputs);
}

void WriteMolarityPage(const MolarityResult& r, std::string& page) {
  const bool molality = r.kind == MolarityKind::kMolality;
  const std::string n = QuantityHtml(r.moles), m = QuantityHtml(r.mass), W = QuantityHtml(r.weight),
                    A = QuantityHtml(r.amount), c = QuantityHtml(r.concentration),
                    T = QuantityHtml(r.solutionMass), U = QuantityHtml(r.solutionVolume),
                    d = QuantityHtml(r.density);
  if (!molality) {
    WritePageHead(page, "Molarity");
    page +=
        "<STRONG><P>Molarity (M)</STRONG> of a solution is a ratio giving the number of moles "
        "of solute per liter of solution.</p>"
        "<p>   Molarity(M) = moles of solute (n) / liters of solution (V) </p>"
        "<FONT COLOR=blue><EM><P>This module is to "
        "calculate the <b>molarity</b> of a solution by knowing the moles "
        "of the solute directly or indirectly, and the volume of the solution. "
        "Or calculate the moles of the solute or the volume of the solution by knowing "
        "the <b>molarity</b> and the other quantities.</P></FONT></EM>";
    AppendUnitConversions(page, {{"Solute mass = %s", &r.mass}, {"Solution Volume = %s", &r.amount}});
  } else {
    WritePageHead(page, "Molality");
    page +=
        "<STRONG><P>Molality (m)</STRONG> of a solution is a ratio giving the number of moles "
        "of solute per kilogram of solvent.</p>"
        "<p>   Molality(m) = moles of solute (n) / kilograms of solvent (V) </p>"
        "<FONT COLOR=blue><EM><P>This module is to "
        "calculate the <b>molality</b> of a solution by knowing the moles "
        "of the solute directly or indirectly, and the mass of the solvent. "
        "Or calculate either the moles of the solute or the mass of the solvent by knowing "
        "the <b>molality</b> and the other quantities.</P></FONT></EM>";
    AppendUnitConversions(page, {{"Solute mass = %s", &r.mass},
                                 {"Solvent mass = %s", &r.amount},
                                 {"Solution mass = %s", &r.solutionMass},
                                 {"Solution Volume = %s", &r.solutionVolume}});
  }
  page += "   Final Calculations:<br><br>";
  // The molecular weight sentence appears only when the weight came from a formula.
  if (r.weightFromFormula) AppendMolecularWeightSentence(page, r.formula, r.weight);

  // Shown only when the moles were computed from a typed mass and a known weight, matching the
  // derivation in ComputeMolarity.
  const auto molesFromMass = [&] {
    if (r.weight.Known() && r.massTyped && !r.molesTyped)
      AppendLine(page,
                 "Solute moles = Solute mass / Molecular weight  \n   = %s g / %s <br> \n"
                 "   = <font color=\"red\"> %s </font> </p>\n\n",
                 {m, W, n});
  };
  // Mirrors the conditions of SolutionMass, so the line appears only for a computed solution mass.
  // The two callers' middle lines differ only in spacing.
  const auto solutionMass = [&](std::string_view middle) {
    if (!molality || !r.mass.Known() || !r.amount.Known() || r.solutionMassTyped) return;
    page += "Solution mass = Solute mass + Solvent mass  \n";
    AppendLine(page, middle, {m, A});
    AppendLine(page, "   = <font color=\"red\"> %s kg</font> </p>\n\n", {T});
  };

  switch (r.solved) {
    case MolaritySolved::kMoles:
      if (!molality)
        AppendLine(page, "Solute moles (n) = M x V \n   = %s mol/L x %s L<br> \n", {c, A});
      else
        AppendLine(page, "Solute moles (n) = Molality x Solvent mass \n   = %s x %s kg<br> \n", {c, A});
      AppendLine(page, "   = <font color=\"red\"> %s mol</font> </p>\n\n", {n});
      // A known mass that was not typed was derived as moles times weight.
      if (r.weight.Known() && !r.massTyped)
        AppendLine(page,
                   "Solute mass = Solute moles x molecular weight  \n   = %s x %s <br> \n"
                   "   = <font color=\"red\"> %s g</font> </p>\n\n",
                   {n, W, m});
      // This line appears only when the weight was derived from the typed mass and the computed
      // moles.
      if (!r.weightTyped && !r.weightFromFormula && r.massTyped)
        AppendLine(page,
                   "Molecular weight = Solute mass / Solute moles  \n   = %s g / %s <br> \n"
                   "   = <font color=\"red\"> %s </font> </p>\n\n",
                   {m, n, W});
      solutionMass("   = %s /1000.0 kg + %s kg <br> \n");
      break;
    case MolaritySolved::kAmount:
      molesFromMass();
      if (!molality) {
        AppendLine(page,
                   "Solution volume (V) = n / M \n   = %s / %s <br> \n   = <font color=\"red\"> %s L</font> "
                   "</p>\n\n",
                   {n, c, A});
        // Molarity stops after the volume; the solvent and solution lines below are for molality
        // only.
        break;
      }
      AppendLine(page,
                 "Solvent mass (V) = Solute moles / Molality \n   = %s / %s <br> \n"
                 "   = <font color=\"red\"> %s kg</font> </p>\n\n",
                 {n, c, A});
      solutionMass("   = %s /1000.0 kg + %s kg<br> \n");
      // Uses the same conditions as the volume derivation in ComputeMolarity, so the line appears
      // only when a volume was computed.
      if (r.density.Known() && r.solutionMass.Known() && !r.solutionVolumeTyped)
        AppendLine(page,
                   "Solution volume = Solution mass / Solution density  \n   = %s / %s <br> \n"
                   "   = <font color=\"red\"> %s L</font> </p>\n\n",
                   {T, d, U});
      break;
    case MolaritySolved::kConcentration:
      molesFromMass();
      AppendLine(page,
                 molality ? "Molality = Solute moles / Solvent mass \n   = %s / %s kg<br> \n"
                            "   = <font color=\"red\"> %s </font> </p>\n\n"
                          : "Molarity (M) = n / V \n   = %s / %s L<br> \n"
                            "   = <font color=\"red\"> %s </font> </p>\n\n",
                 {n, A, c});
      break;
  }
  WritePageEnd(page);
}

int CalcMolarity(MolarityKind kind, std::string_view input, MolarityResult& out,
                 const std::string& pagePath) {
  // A failed computation returns its code before any page is written.
  if (const int code = ComputeMolarity(kind, input, out)) return code;
  return WriteResultPage(out, WriteMolarityPage, pagePath);
}

namespace {

int CalcMolarityText(MolarityKind kind, std::string_view input, std::string& result,
                     const std::string& pagePath) {
  // Cleared first, so any failure leaves the text empty; it is filled only after the page has been
  // written.
  result.clear();
  MolarityResult r;
  if (const int code = CalcMolarity(kind, input, r, pagePath)) return code;
  result = FormatMolarityResult(r);
  return 0;
}

}  // namespace

int CalcMolarity(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcMolarityText(MolarityKind::kMolarity, input, result, pagePath);
}
int CalcMolality(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcMolarityText(MolarityKind::kMolality, input, result, pagePath);
}

}  // namespace tavilor
