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

enum class Quantity { kNone, kMass, kMoles, kMolecules };

struct ElementLine {
  const FormulaElement* element;
  const ElementRecord* record;
  std::string contribution;  // with the element's own mass decimals
  double percentage;
};

// "%c%c" of a symbol: one-letter symbols keep their blank.
std::string_view Symbol(const FormulaElement& e) {
  return std::string_view(e.symbol, 2);
}

void WritePage(std::string& page, const std::string& formula, const std::vector<ElementLine>& lines,
               const std::string& weight, Quantity quantity, const std::string& mass,
               const std::string& moles, const std::string& molecules) {
  WritePageHead(page, "Molecular Weight Calculations");
  page +=
      "<p><strong>Molecular Weight (M.W.)</strong> of a molecule - The sum of atomic masses of "
      "atoms making up a molecule.</p>";
  page +=
      "<p><strong>Percent Composition</strong> of a compound - "
      "The fractional weight of each element in the compound expressed as a percentage.</p>";
  page +=
      "<p><strong>Moles</strong> of a compound - The mass (grams) of the sample of the compound divided by "
      "its "
      "molecular weight (g/mol).</p>";
  page +=
      "<p><font color=\"blue\"><em>This module is to compute the molecular weight of a compound and "
      "its percent compositions. The conversion between the moles and the mass of the compound can be "
      "performed if either is entered.</em></font></p>";
  page += "<h4>The Step-by-Step Solution:</h4>";
  page +=
      "<p>1. <em>Calculate the molecular weight by summing up the atomic contributions according to input "
      "formula.</em></p>";
  page += "<p>For a sample molecule: ";
  page += FormulaDisplayHtml(formula);

  bool first = true;
  for (const auto& l : lines) {
    const std::string_view s = Symbol(*l.element);
    AppendFormat(page,
                 first ? "<br>M.W. = (%4d %c%c atom(s)) x (%samu/%c%catom) <br>\n"
                       : "     + (%4d %c%c atom(s)) x (%samu/%c%catom) <br>\n",
                 l.element->atoms, s[0], s[1], l.record->massText, s[0], s[1]);
    first = false;
  }
  first = true;
  for (const auto& l : lines) {
    const std::string_view s = Symbol(*l.element);
    AppendFormat(page, first ? "\n     =%s (%c%c) <br>\n" : "     +%s (%c%c) <br>\n", l.contribution.c_str(),
                 s[0], s[1]);
    first = false;
  }
  AppendFormat(page, "\n     = <font color=\"red\">%s g/mol</font></p>\n\n", weight.c_str());

  page +=
      "<p>2. <em>Calculate the percent composition from its fractional weight of each element and the "
      "molecular weight from Step 1.</em></p>";
  page +=
      "<p>The fractional weight of each element is equal to the product of the atoms in the molecule "
      "and its atomic weight.</p>";
  for (const auto& l : lines) {
    const std::string_view s = Symbol(*l.element);
    AppendFormat(page, "<strong>%c%c</strong>: %s x %3d = <font color=\"red\">%s </font>amu <br>\n", s[0],
                 s[1], l.record->massText, l.element->atoms, l.contribution.c_str());
  }
  page +=
      "<p>Dividing each fractional weight by the molecular weight and multiplied by 100 "
      "produces the percent composition of each element: </p>";
  for (const auto& l : lines) {
    const std::string_view s = Symbol(*l.element);
    AppendFormat(page, "<strong>%c%c</strong>: (%s / %s) x 100%% = <font color=\"red\">%s%%</font> <br>\n",
                 s[0], s[1], l.contribution.c_str(), weight.c_str(),
                 PadLeft(FormatFixed(l.percentage, 2), 6).c_str());
  }

  if (quantity != Quantity::kNone) {
    page += "<p>3. <em>Converting between the mass and the moles using molecular weight.</em></p>";
    page += "<p>The relation between the number of moles and the mass of a molecule is:</p>";
    page += "<p>Number of Moles = Given Mass(g) / Molecular Weight (g/mol)</p>";
    page +=
        "<p>If the number of molecules is known, the moles of the sample can be converted according to the "
        "relation:";
    page += "<p>Number of Moles = Number of Molecules / 6.022 x 10 <sup>23</sup> (Avogadro's number)</p>";
    const std::string massHtml = MarkupToHtml(mass);
    const std::string molesHtml = MarkupToHtml(moles);
    const std::string moleculesHtml = MarkupToHtml(molecules);
    switch (quantity) {
      case Quantity::kMass:
        AppendFormat(page,
                     "<p>For input mass :%sg, </p><p>Calculated mole = %s (g) /%s (g/mol) = <font "
                     "color=\"red\">%s moles</font></p>",
                     massHtml.c_str(), massHtml.c_str(), weight.c_str(), molesHtml.c_str());
        break;
      case Quantity::kMoles:
        AppendFormat(page,
                     "<p>For input moles :%s moles,</p><p>Calculated mass = %s * %s = <font "
                     "color=\"red\">%sg</font></p>",
                     molesHtml.c_str(), molesHtml.c_str(), weight.c_str(), massHtml.c_str());
        break;
      case Quantity::kMolecules:
        AppendFormat(
            page,
            "<p>The input number of molecules %s molecules can be converted into moles: </p> <p>%s = "
            "%s / 6.022 x 10 <sup>23</sup> </p>",
            moleculesHtml.c_str(), molesHtml.c_str(), moleculesHtml.c_str());
        AppendFormat(page, "<p>The mass of the sample is:</p> <p>%s g = %s moles x %s (g/mol)",
                     massHtml.c_str(), molesHtml.c_str(), weight.c_str());
        break;
      case Quantity::kNone:
        break;
    }
  }
  WritePageEnd(page);
}

}  // namespace

int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds, std::string& result,
                        const std::string& pagePath) {
  result.clear();
  const std::size_t split = formulaAndAmount.find(';');
  const std::string_view formulaPart = formulaAndAmount.substr(0, split);
  const std::string_view amountPart =
      split == std::string_view::npos ? std::string_view() : formulaAndAmount.substr(split + 1);
  if (formulaPart.size() > kMaxFormulaLength || amountPart.size() > kMaxAmountLength)
    return Fail(kStatusInputTooLong);

  for (std::size_t i = 0; i < formulaPart.size(); ++i) {
    const int kind = BaseKindAt(kinds, i);
    if ((kind == KIND_SUBSCRIPT || kind == KIND_SUPERSCRIPT) && IsLetter(formulaPart[i]))
      return Fail(kStatusIllegalFormulaOrNumber, kWeightScriptLetterCode);
  }

  // The amount and its unit letter.
  std::string amount(amountPart);
  RemoveBlanks(amount);
  // As in every field with a unit, the zeros of "180g" are significant.
  MarkZeroBeforeUnit(amount);
  Quantity quantity = Quantity::kNone;
  bool hasUnit = false;
  if (!amount.empty()) {
    const char unit = amount.back();
    if (unit == 'g' || unit == 'G') {
      quantity = Quantity::kMass;
      hasUnit = true;
    } else if (unit == 'm' || unit == 'M') {
      quantity = Quantity::kMoles;
      hasUnit = true;
    }
    if (hasUnit) amount.pop_back();
  }
  if (CheckNumberSyntax(amount)) return 1;
  for (char c : amount) {
    const bool ok = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
    if (!ok) return Fail(kStatusIllegalAmountChar, kWeightAmountCharCode);
  }
  double value = 0;
  int sigFigs = 0;
  if (!amount.empty()) {
    if (ReadNumber(amount, value)) return 1;
    sigFigs = CountSigFigs(amount);
  }
  if (value < 0) return Fail(kStatusAmountNotPositive, kWeightAmountValueCode);
  // An empty or zero amount asks for the molecular weight alone; a bare number is molecules.
  if (value == 0) {
    quantity = Quantity::kNone;
  } else if (!hasUnit) {
    quantity = value >= 1e-25 ? Quantity::kMolecules : Quantity::kNone;
  }

  double mass = 0, moles = 0, molecules = 0;
  switch (quantity) {
    case Quantity::kMolecules:
      molecules = value;
      moles = value / kAvogadroNumber;
      break;
    case Quantity::kMoles:
      moles = value;
      molecules = value * kAvogadroNumber;
      break;
    case Quantity::kMass:
      mass = value;
      break;
    case Quantity::kNone:
      break;
  }

  if (const int code = CheckFormulaChars(formulaPart, kinds)) return code;
  const std::string formula = FormulaTextFromKinds(formulaPart, kinds);
  ParsedFormula parsed;
  if (const int code = ParseFormula(formula, parsed)) return code;

  double weight = 0;
  int decimals = 10;
  std::vector<ElementLine> lines;
  lines.reserve(parsed.elements.size());
  for (const auto& e : parsed.elements) {
    const ElementRecord& r = Element(e.index);
    weight += e.atoms * r.atomicMass;
    if (r.massDecimals < decimals) decimals = r.massDecimals;
    lines.push_back({&e, &r, FormatFixed(e.atoms * r.atomicMass, r.massDecimals), 0});
  }
  for (auto& l : lines) l.percentage = l.element->atoms * l.record->atomicMass / weight * 100;
  const std::string weightText = FormatFixed(weight, decimals);

  std::string out = weightText + ';';
  for (const auto& l : lines) {
    AppendFormat(out, "%d,%c%c,%s,%s%%;", l.element->atoms, l.element->symbol[0], l.element->symbol[1],
                 l.contribution.c_str(), FormatFixed(l.percentage, 4).c_str());
  }

  std::string massText, molesText, moleculesText;
  if (quantity != Quantity::kNone) {
    if (quantity == Quantity::kMass) {
      moles = mass / weight;
      molecules = moles * kAvogadroNumber;
    } else {
      mass = moles * weight;
    }
    // A huge or tiny amount can leave the range of doubles on the way.
    for (double v : {mass, moles, molecules}) {
      if (!std::isfinite(v) || v == 0) return Fail(kStatusMoleculeCountOutOfRange, kWeightAmountValueCode);
    }
    massText = DisplaySigFigs(mass, sigFigs);
    molesText = DisplaySigFigs(moles, sigFigs);
    moleculesText = DisplaySigFigs(molecules, sigFigs);
    out += massText + ';' + molesText + ';' + moleculesText + ';';
  }

  std::string page;
  page.reserve(4096);
  WritePage(page, formula, lines, weightText, quantity, massText, molesText, moleculesText);
  if (WritePageFile(pagePath, page)) return kPageNotWrittenCode;
  result = std::move(out);
  return 0;
}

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

MolecularWeightFields SplitMolecularWeightResult(std::string_view result) {
  MolecularWeightFields out;
  std::vector<std::string_view> amounts;
  bool first = true;
  while (!result.empty()) {
    const std::string_view field = TakeField(result, ';');
    if (first) {
      out.weight = field;
      first = false;
    } else if (field.find(',') != std::string_view::npos) {
      MolecularWeightRow row;
      std::string* parts[] = {&row.atoms, &row.symbol, &row.weight, &row.percentage};
      std::string_view rest = field;
      for (auto* part : parts) *part = TakeField(rest, ',');
      while (!row.symbol.empty() && row.symbol.back() == ' ') row.symbol.pop_back();
      out.rows.push_back(std::move(row));
    } else if (!field.empty()) {
      amounts.push_back(field);
    }
  }
  if (amounts.size() == 3) {
    out.hasAmount = true;
    out.mass = amounts[0];
    out.moles = amounts[1];
    out.molecules = amounts[2];
  }
  return out;
}

}  // namespace tavilor
