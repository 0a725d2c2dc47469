/*
 * Computes a compound's molar mass, its percent composition and, when an amount is given, the
 * conversion between mass, moles and molecules. It writes the results as a field string and as an
 * HTML solution page. Input arrives as one string "formula;amount" with a kind per formula
 * character. ComputeMolecularWeight validates the amount first, then the formula through the
 * shared formula reader, and fills a MolecularWeightResult. FormatMolecularWeightResult and
 * WriteMolecularWeightPage only read that result, and CalcMolecularWeight runs the computation and
 * then the page, in that order. Failures record a fault place whose field is 0 for the formula and
 * 1 for the amount.
 */
#include "engine/notation/molecular_weight.h"

#include <cmath>

#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

constexpr std::size_t kMaxAmountLength = 255;
// The input's fields, for the place of a failure.
constexpr int kFormulaField = 0;
constexpr int kAmountField = 1;

// "%c%c" of a symbol: one-letter symbols keep their blank.
std::string_view Symbol2(const FormulaElement& e) {
  // Always two characters, so a one-letter symbol keeps its trailing blank, unlike
  // FormulaElement::Symbol(); the result string and the page lines use this fixed width.
  return std::string_view(e.symbol, 2);
}

}  // namespace

int ComputeMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds,
                           MolecularWeightResult& out) {
  // The result is reset first, so a failure never leaves values from an earlier call.
  out = MolecularWeightResult{};
  const std::size_t split = formulaAndAmount.find(';');
  const std::string_view formulaPart = formulaAndAmount.substr(0, split);
  // Without a ';' the whole input is the formula and the amount is empty, which asks for the
  // weight alone.
  const std::string_view amountPart =
      split == std::string_view::npos ? std::string_view() : formulaAndAmount.substr(split + 1);
  if (formulaPart.size() > kMaxFormulaLength) return FailAt(kStatusInputTooLong, {kFormulaField});
  if (amountPart.size() > kMaxAmountLength) return FailAt(kStatusInputTooLong, {kAmountField});

  for (std::size_t i = 0; i < formulaPart.size(); ++i) {
    const int kind = BaseKindAt(kinds, i);
    // Letters are checked against their kinds before the formula characters are judged, so a
    // subscripted or superscripted letter fails with its own code at its typed position.
    if ((kind == KIND_SUBSCRIPT || kind == KIND_SUPERSCRIPT) && IsLetter(formulaPart[i]))
      return FailAt(kStatusIllegalFormulaOrNumber, {kFormulaField, static_cast<int>(i)},
                    kWeightScriptLetterCode);
  }

  // The amount and its unit letter.
  std::string amount(amountPart);
  RemoveBlanks(amount);
  // As in every field with a unit, the zeros of "180g" are significant.
  const std::size_t inserted = MarkZeroBeforeUnit(amount);
  // A failure in the amount, placed where its character stands as typed.
  const auto amountFault = [&](int code) {
    FaultPlace place = GetFaultPlace();
    place.field = kAmountField;
    if (place.position >= 0) {
      auto at = static_cast<std::size_t>(place.position);
      // `inserted` is where MarkZeroBeforeUnit put a character into `amount`, or npos; a position
      // past it moves back by one, then the blanks removed earlier are counted back in to give the
      // place as typed.
      if (inserted != std::string::npos && at > inserted) --at;
      place.position = static_cast<int>(PositionWithBlanks(amountPart, at));
    }
    SetFaultPlace(place);
    return code;
  };
  GivenAmount given = GivenAmount::kNone;
  bool hasUnit = false;
  if (!amount.empty()) {
    const char unit = amount.back();
    // The last character picks the unit in either case: "18g" is a mass, "2m" is moles; the letter
    // is removed before the number is read.
    if (unit == 'g' || unit == 'G') {
      given = GivenAmount::kMass;
      hasUnit = true;
    } else if (unit == 'm' || unit == 'M') {
      given = GivenAmount::kMoles;
      hasUnit = true;
    }
    if (hasUnit) amount.pop_back();
  }
  if (CheckNumberSyntax(amount)) return amountFault(1);
  for (std::size_t i = 0; i < amount.size(); ++i) {
    const char c = amount[i];
    const bool ok = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
    // The reported position is in the amount with blanks removed and the unit letter cut;
    // amountFault maps it back to the typed text.
    if (!ok)
      return amountFault(FailAt(kStatusIllegalAmountChar, {-1, static_cast<int>(i)}, kWeightAmountCharCode));
  }
  double value = 0;
  int sigFigs = 0;
  if (!amount.empty()) {
    if (ReadNumber(amount, value)) return amountFault(1);
    sigFigs = CountSigFigs(amount);
  }
  if (value < 0) return amountFault(FailAt(kStatusAmountNotPositive, {-1, 0}, kWeightAmountValueCode));
  // An empty or zero amount asks for the molecular weight alone; a bare number is molecules.
  if (value == 0) {
    given = GivenAmount::kNone;
  } else if (!hasUnit) {
    // A bare number counts molecules, but one below 1e-25 is treated like zero: "5" is five
    // molecules, while "1e-30" only asks for the weight.
    given = value >= 1e-25 ? GivenAmount::kMolecules : GivenAmount::kNone;
  }

  // The formula's characters as typed are judged before parsing; the failure already carries its
  // position, and only the field is set here.
  if (const int code = CheckFormulaChars(formulaPart, kinds)) {
    PlaceFaultInField(kFormulaField);
    return code;
  }
  // The parser gets the text with markers dropped and the charge removed, so a parse failure's
  // position is mapped back to the typed text by PlaceFormulaFault.
  out.formula = FormulaTextFromKinds(formulaPart, kinds);
  ParsedFormula parsed;
  if (const int code = ParseFormula(out.formula, parsed))
    return PlaceFormulaFault(code, kFormulaField, formulaPart, kinds);

  // The weight is printed with the fewest mass decimals among the elements involved, starting from
  // 10: elements with 3 and 4 decimals give 3.
  int decimals = 10;
  out.rows.reserve(parsed.elements.size());
  for (const auto& e : parsed.elements) {
    const ElementRecord& r = Element(e.index);
    MolecularWeightRow row;
    row.element = e;
    // Each row is its atoms times the element's atomic mass; the total weight is the sum of the
    // rows.
    row.weight = e.atoms * r.atomicMass;
    row.weightText = FormatFixed(row.weight, r.massDecimals);
    out.weight += row.weight;
    if (r.massDecimals < decimals) decimals = r.massDecimals;
    out.rows.push_back(std::move(row));
  }
  for (auto& row : out.rows) {
    // Percentages need the final total, so they are computed in a second pass after every row has
    // been summed.
    row.percentage = row.weight / out.weight * 100;
    row.percentageText = FormatFixed(row.percentage, 4);
  }
  out.weightText = FormatFixed(out.weight, decimals);

  // Each case takes the given value and derives the other two. Molecules divided by Avogadro's
  // number give moles, moles times the weight give grams, and grams divided by the weight give
  // moles.
  if (given != GivenAmount::kNone) {
    switch (given) {
      case GivenAmount::kMolecules:
        out.molecules = value;
        out.moles = value / kAvogadroNumber;
        out.mass = out.moles * out.weight;
        break;
      case GivenAmount::kMoles:
        out.moles = value;
        out.molecules = value * kAvogadroNumber;
        out.mass = out.moles * out.weight;
        break;
      case GivenAmount::kMass:
        out.mass = value;
        out.moles = out.mass / out.weight;
        out.molecules = out.moles * kAvogadroNumber;
        break;
      case GivenAmount::kNone:
        break;
    }
    // A huge amount can leave the range of doubles on the way (the shared
    // out-of-range status), a tiny one can fall to zero.
    if (CheckFinite({out.mass, out.moles, out.molecules}) != 0) {
      PlaceFaultInField(kAmountField);
      return kWeightAmountValueCode;
    }
    for (double v : {out.mass, out.moles, out.molecules}) {
      // Any of the three at exactly zero is refused with the out-of-range status for the amount
      // field.
      if (v == 0) return FailAt(kStatusMoleculeCountOutOfRange, {kAmountField}, kWeightAmountValueCode);
    }
    out.given = given;
    // All three are shown with the significant figures of the amount as typed.
    out.massText = DisplaySigFigs(out.mass, sigFigs);
    out.molesText = DisplaySigFigs(out.moles, sigFigs);
    out.moleculesText = DisplaySigFigs(out.molecules, sigFigs);
  }
  return 0;
}

std::string FormatMolecularWeightResult(const MolecularWeightResult& r) {
  std::string out;
  out.reserve(32 + 32 * r.rows.size());
  // The string is "weight;", then "atoms,symbol,weight,percent%;" per element in order of first
  // appearance, then "mass;moles;molecules;" when HasAmount() holds; a one-letter symbol appears
  // as "H ".
  Append(out, r.weightText, ';');
  for (const auto& row : r.rows) {
    Append(out, row.element.atoms, ',', Symbol2(row.element), ',', row.weightText, ',', row.percentageText,
           "%;");
  }
  if (r.HasAmount()) Append(out, r.massText, ';', r.molesText, ';', r.moleculesText, ';');
  return out;
}

void WriteMolecularWeightPage(const MolecularWeightResult& r, std::string& page) {
  WritePageHead(page, "Molecular Weight Calculations");
  page +=
      "<p><strong>Molecular Weight (M.W.)</strong> of a molecule - The sum of atomic masses of "
      "atoms making up a molecule.</p>"
      "<p><strong>Percent Composition</strong> of a compound - "
      "The fractional weight of each element in the compound expressed as a percentage.</p>"
      "<p><strong>Moles</strong> of a compound - The mass (grams) of the sample of the compound divided by "
      "its "
      "molecular weight (g/mol).</p>"
      "<p><font color=\"blue\"><em>This module is to compute the molecular weight of a compound and "
      "its percent compositions. The conversion between the moles and the mass of the compound can be "
      "performed if either is entered.</em></font></p>"
      "<h4>The Step-by-Step Solution:</h4>"
      "<p>1. <em>Calculate the molecular weight by summing up the atomic contributions according to input "
      "formula.</em></p>"
      "<p>For a sample molecule: ";
  page += FormulaDisplayHtml(r.formula);

  bool first = true;
  for (const auto& row : r.rows) {
    const std::string_view s = Symbol2(row.element);
    // Atom counts are padded to width 4 here and to width 3 in step 2 below, and the blank of a
    // one-letter symbol is kept.
    Append(page, first ? "<br>M.W. = (" : "     + (", PaddedNumber{row.element.atoms, 4}, ' ', s,
           " atom(s)) x (", Element(row.element.index).massText, "amu/", s, "atom) <br>\n");
    first = false;
  }
  first = true;
  for (const auto& row : r.rows) {
    Append(page, first ? "\n     =" : "     +", row.weightText, " (", Symbol2(row.element), ") <br>\n");
    first = false;
  }
  Append(page, "\n     = <font color=\"red\">", r.weightText, " g/mol</font></p>\n\n");

  page +=
      "<p>2. <em>Calculate the percent composition from its fractional weight of each element and the "
      "molecular weight from Step 1.</em></p>"
      "<p>The fractional weight of each element is equal to the product of the atoms in the molecule "
      "and its atomic weight.</p>";
  for (const auto& row : r.rows) {
    Append(page, "<strong>", Symbol2(row.element), "</strong>: ", Element(row.element.index).massText, " x ",
           PaddedNumber{row.element.atoms, 3}, " = <font color=\"red\">", row.weightText,
           " </font>amu <br>\n");
  }
  page +=
      "<p>Dividing each fractional weight by the molecular weight and multiplied by 100 "
      "produces the percent composition of each element: </p>";
  // The page shows percentages rounded to 2 decimals from the stored value, while the result
  // string carries the 4-decimal text.
  for (const auto& row : r.rows) {
    Append(page, "<strong>", Symbol2(row.element), "</strong>: (", row.weightText, " / ", r.weightText,
           ") x 100% = <font color=\"red\">", PaddedText{FormatFixed(row.percentage, 2), 6},
           "%</font> <br>\n");
  }

  if (r.HasAmount()) {
    page +=
        "<p>3. <em>Converting between the mass and the moles using molecular weight.</em></p>"
        "<p>The relation between the number of moles and the mass of a molecule is:</p>"
        "<p>Number of Moles = Given Mass(g) / Molecular Weight (g/mol)</p>"
        "<p>If the number of molecules is known, the moles of the sample can be converted according to the "
        "relation:"
        "<p>Number of Moles = Number of Molecules / 6.022 x 10 <sup>23</sup> (Avogadro's number)</p>";
    // The amount texts are converted from marked text, so their markers become sub and sup tags.
    const std::string mass = MarkupToHtml(r.massText);
    const std::string moles = MarkupToHtml(r.molesText);
    // Only the case of the given amount writes a line; kNone writes nothing even inside this
    // block.
    switch (r.given) {
      case GivenAmount::kMass:
        Append(page, "<p>For input mass :", mass, "g, </p><p>Calculated mole = ", mass, " (g) /",
               r.weightText, " (g/mol) = <font color=\"red\">", moles, " moles</font></p>");
        break;
      case GivenAmount::kMoles:
        Append(page, "<p>For input moles :", moles, " moles,</p><p>Calculated mass = ", moles, " * ",
               r.weightText, " = <font color=\"red\">", mass, "g</font></p>");
        break;
      case GivenAmount::kMolecules: {
        const std::string molecules = MarkupToHtml(r.moleculesText);
        Append(page, "<p>The input number of molecules ", molecules,
               " molecules can be converted into moles: </p> <p>", moles, " = ", molecules,
               " / 6.022 x 10 <sup>23</sup> </p>", "<p>The mass of the sample is:</p> <p>", mass,
               " g = ", moles, " moles x ", r.weightText, " (g/mol)");
        break;
      }
      case GivenAmount::kNone:
        break;
    }
  }
  WritePageEnd(page);
}

int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds,
                        MolecularWeightResult& out, const std::string& pagePath) {
  // The page is written only after the computation succeeds, and its return code becomes the
  // call's.
  if (const int code = ComputeMolecularWeight(formulaAndAmount, kinds, out)) return code;
  return WriteResultPage(out, WriteMolecularWeightPage, pagePath);
}

int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds, std::string& result,
                        const std::string& pagePath) {
  // Cleared first, so on any failure the caller gets an empty string along with the code.
  result.clear();
  MolecularWeightResult r;
  if (const int code = CalcMolecularWeight(formulaAndAmount, kinds, r, pagePath)) return code;
  result = FormatMolecularWeightResult(r);
  return 0;
}

// Builds the combined input: ("H2O", "18", kGrams) gives "H2O;18g". An empty amount gives "H2O;",
// which asks for the weight alone. A unit other than grams or moles adds no letter, so the number
// is read as molecules.
std::string MolecularWeightInput(std::string_view formula, std::string_view amount, AmountUnit unit) {
  std::string input(formula);
  input += ';';
  if (!amount.empty()) {
    input += amount;
    if (unit == AmountUnit::kGrams) input += 'g';
    if (unit == AmountUnit::kMoles) input += 'm';
  }
  return input;
}

}  // namespace tavilor
