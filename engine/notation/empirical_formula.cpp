#include "engine/notation/empirical_formula.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

constexpr std::size_t kMaxFieldLength = 255;
// Larger subscripts come only from data that is not a composition, and
// would overflow the integers they are printed as.
constexpr double kMaxSubscript = 1e6;

enum class Mode { kPercent, kAmounts };

struct Row {
  char symbol[3] = {' ', ' ', 0};  // second character a blank for one-letter symbols
  const ElementRecord* record = nullptr;
  double value = 0;      // as given: percent, grams or moles
  bool asMoles = false;  // the value is moles, not grams
  double moles = 0;
  double ratio = 0;
  long long subscript = 0;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A last field whose first digit comes before any letter is the molecular weight.
bool IsMolecularWeightField(std::string_view field) {
  for (char c : field) {
    if (IsDigit(c)) return true;
    if (IsUpper(c) || IsLower(c)) return false;
  }
  return false;
}

std::string_view SymbolText(const Row& r) {
  return std::string_view(r.symbol, r.symbol[1] == ' ' ? 1 : 2);
}

// The formula with each subscript times `factor`, as marked text and as plain text for the page.
void WriteFormula(const std::vector<Row>& rows, long long factor, std::string& marked, std::string& plain) {
  for (const auto& r : rows) {
    const long long n = r.subscript * factor;
    marked += SymbolText(r);
    plain += SymbolText(r);
    if (n != 1) {
      const std::string digits = std::to_string(n);
      ((marked += '`') += digits) += '`';
      plain += digits;
    }
  }
}

// Reads "symbol value" (the unit mark already removed in percent mode).
int ReadRow(std::string_view field, Mode mode, Row& row) {
  if (field.empty() || !IsUpper(field[0])) return Fail(kStatusInvalidElementSymbol);
  std::size_t at = 1;
  row.symbol[0] = field[0];
  if (at < field.size() && IsLower(field[at])) row.symbol[1] = field[at++];
  if (at >= field.size() || field[at] != ' ') return Fail(kStatusInvalidElementSymbol);  // "Abc 4", "C40"
  std::string value(field.substr(at));
  RemoveBlanks(value);
  if (mode == Mode::kAmounts && !value.empty()) {
    const char unit = value.back();
    if (unit == 'm' || unit == 'M') row.asMoles = true;
    if (unit == 'm' || unit == 'M' || unit == 'g' || unit == 'G') value.pop_back();
  }
  if (CheckNumberSyntax(value)) return 1;
  if (ReadNumber(value, row.value)) return 1;
  if (!(row.value > 0)) return Fail(kStatusWeightOrPercentNotPositive, kEmpiricalValueCode);
  return 0;
}

void WritePage(std::string& page, Mode mode, const std::vector<Row>& rows, const Row& smallest,
               int multiplier, const std::string& empiricalPlain, const std::string& empiricalWeight,
               std::string_view molecularWeightTyped, long long factor, const std::string& molecularPlain) {
  WritePageHead(page, "Empirical and Molecular Formulas");
  page +=
      "<p><strong>Empirical Formula</strong> - The formula of a compound that expresses the "
      "smallest whole-number ratio of the atoms, e.g. <font color=\"red\">CH</font>.</p>";
  page +=
      "<p><strong>Molecular Formula</strong> - The actual formula of a compound, the one that "
      "gives the composition of the molecule, e.g. <font color=\"red\">C<sub>6</sub>H<sub>6</sub></font>. "
      "A molecular formula is the multiple of its empirical formula, "
      "<font color=\"red\">C<sub>6</sub>H<sub>6</sub></font>=<font "
      "color=\"red\">(CH)<sub>6</sub></font>.</p>";
  page +=
      "<p><font color=\"blue\"><em>This module is to compute the empirical formula and/or "
      "molecular formula of a compound by providing the percentage compositions of each element "
      "in a molecule and its molecular weight (for molecular formula).</em></font></p>";
  page += "<h4>The Step-by-Step Solution:</h4>";
  page +=
      "<p>1. <em>Express the composition of each element in a compound in grams.</em> (If you "
      "directly input the gram of each element, skip this step.) </p>";
  if (mode == Mode::kPercent) {
    page +=
        "<p>For convenience, assume a 100.0 g sample size. The mass of each element in this case "
        "becomes the same as its mass percentage(%).</p>";
    for (const auto& r : rows) {
      const std::string v = FormatFixed(r.value, 2);
      AppendFormat(page, "<strong>%c%c</strong> : %s%% of 100.0g =<font color=\"red\"> %s g</font><br>\n",
                   r.symbol[0], r.symbol[1], v.c_str(), v.c_str());
    }
  }
  page +=
      "<p>2. <em>Convert the grams of each element to moles of the element by dividing its atomic "
      "mass.</em></p>";
  for (const auto& r : rows) {
    if (r.asMoles) {
      AppendFormat(page, "<strong>%c%c</strong> : <font color=\"red\">%s moles</font> (given)<br>\n",
                   r.symbol[0], r.symbol[1], FormatFixed(r.moles, 2).c_str());
    } else {
      AppendFormat(page,
                   "<strong>%c%c</strong> : %s (g) / %s (g/mol) = <font color=\"red\">%s moles</font><br>\n",
                   r.symbol[0], r.symbol[1], FormatFixed(r.value, 2).c_str(), r.record->massText,
                   FormatFixed(r.moles, 2).c_str());
    }
  }
  page += "<p>3. <em>Divide the number of moles of each element by the smallest one of them. </em></p>";
  const std::string smallestMoles = FormatFixed(smallest.moles, 2);
  AppendFormat(page, "<p>The smallest number of moles is: %s%s of %c%c atom</font></p>",
               "<font color=\"red\">", smallestMoles.c_str(), smallest.symbol[0], smallest.symbol[1]);
  page +=
      "<p>The number of moles of each elements divided by the smallest (Round it up if closing to an "
      "integer):</p>";
  bool fractional = false;
  for (const auto& r : rows) {
    const double whole = std::floor(r.ratio + 0.04);
    const std::string moles = FormatFixed(r.moles, 2);
    if (std::fabs(r.ratio - whole) <= 0.04) {
      AppendFormat(page, "<strong>%c%c</strong> : %s moles / %s moles = <font color=\"red\">%lld</font><br>",
                   r.symbol[0], r.symbol[1], moles.c_str(), smallestMoles.c_str(),
                   static_cast<long long>(whole));
    } else {
      fractional = true;
      AppendFormat(page, "<strong>%c%c</strong> : %s moles / %s moles = <font color=\"red\">%s</font><br>",
                   r.symbol[0], r.symbol[1], moles.c_str(), smallestMoles.c_str(),
                   FormatFixed(r.ratio, 2).c_str());
    }
  }
  if (fractional) {
    page +=
        "<p>4. <em>Multiply the numbers you derived in step 3 by the smallest integer that will convert all "
        "of "
        "them to whole numbers. This set of whole numbers represents the subscripts in the empirical "
        "formula.</em></p>";
    page += "The smallest multiplier (integer) that converts above fractional into whole numbers is: ";
    AppendFormat(page, "%s%d</font><br>", "<font color=\"red\">", multiplier);
    for (const auto& r : rows) {
      AppendFormat(page, "<strong>%c%c</strong> : %s * %d = <font color=\"red\">%lld</font><br>", r.symbol[0],
                   r.symbol[1], FormatFixed(r.ratio, 2).c_str(), multiplier, r.subscript);
    }
  }
  page += "<p>Therefore, the empirical formula is: ";
  page += "<font color=\"red\">";
  page += FormulaDisplayHtml(empiricalPlain);
  page += "</font>";
  page += "<br>The formula mass of the compound is: ";
  AppendFormat(page, "     <font color=\"red\">%s g/mol </font>", empiricalWeight.c_str());
  if (factor > 0) {
    page += "<p>The molecular weight divided by the empirical weight should be a whole number:<p>";
    AppendFormat(page, "<p>%s (g/mol) / %s (g/mol) = %s%lld</font></p>",
                 HtmlEscape(molecularWeightTyped).c_str(), empiricalWeight.c_str(), "<font color=\"red\">",
                 factor);
    AppendFormat(page, "<p>Therefore, the molecular formula = %lld (", factor);
    page += FormulaDisplayHtml(empiricalPlain);
    page += ") = <font color=\"red\">";
    page += FormulaDisplayHtml(molecularPlain);
    page += "</font></p>";
  }
  WritePageEnd(page);
}

}  // namespace

int CalcEmpiricalFormula(std::string_view input, std::string& result, const std::string& pagePath) {
  result.clear();
  std::vector<std::string_view> fields;
  while (!input.empty()) {
    const std::string_view field = Trim(TakeField(input, ';'));
    if (field.size() > kMaxFieldLength) return Fail(kStatusInputTooLong);
    if (!field.empty()) fields.push_back(field);
  }

  std::string_view molecularWeightTyped;
  double molecularWeight = 0;
  if (!fields.empty() && IsMolecularWeightField(fields.back())) {
    molecularWeightTyped = fields.back();
    fields.pop_back();
    std::string text(molecularWeightTyped);
    if (CheckNumberSyntax(text)) return 1;
    if (ReadNumberPart(text, molecularWeight)) return 1;
    if (!(molecularWeight > 0)) return Fail(kStatusWeightOrPercentNotPositive, kEmpiricalWeightCode);
  }
  if (fields.empty()) return Fail(kStatusEmptyInput);
  if (fields.size() > static_cast<std::size_t>(kMaxEmpiricalElements)) return Fail(kStatusInputTooLong);

  // Percentages cannot be mixed with masses: there is no sample size to scale them by.
  const Mode mode = fields.front().back() == '%' ? Mode::kPercent : Mode::kAmounts;
  for (auto& f : fields) {
    if ((f.back() == '%') != (mode == Mode::kPercent))
      return Fail(kStatusIllegalFormulaOrNumber, kEmpiricalMixedUnitsCode);
    if (mode == Mode::kPercent) f = Trim(f.substr(0, f.size() - 1));
  }

  std::vector<Row> rows(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (const int code = ReadRow(fields[i], mode, rows[i])) return code;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[i].symbol[0] == rows[j].symbol[0] && rows[i].symbol[1] == rows[j].symbol[1])
        return Fail(kStatusRepeatedElement, kEmpiricalValueCode);
    }
  }
  for (auto& r : rows) {
    const int index = FindElement(r.symbol[0], r.symbol[1]);
    if (index == kElementNotFound || index == 0) return Fail(kStatusInvalidElementSymbol);
    r.record = &Element(index);
  }
  if (mode == Mode::kPercent) {
    double sum = 0;
    for (const auto& r : rows) sum += r.value;
    // A small slack so that 99.99 typed as the sum is not lost to rounding of the addition.
    if (sum < 99.99 - 1e-9 || sum > 100.01 + 1e-9) return Fail(kStatusPercentagesNot100, kEmpiricalValueCode);
  }

  const Row* smallest = nullptr;
  for (auto& r : rows) {
    r.moles = r.asMoles ? r.value : r.value / r.record->atomicMass;
    if (!smallest || r.moles < smallest->moles) smallest = &r;
  }
  double largestRatio = 0;
  for (auto& r : rows) {
    r.ratio = r.moles / smallest->moles;
    if (!std::isfinite(r.ratio)) return Fail(kStatusWeightNotEmpiricalMultiple);
    if (r.ratio > largestRatio) largestRatio = r.ratio;
  }

  int multiplier = 0;
  for (int m = 1; m <= kMaxEmpiricalMultiplier && m * largestRatio <= kMaxSubscript; ++m) {
    bool whole = true;
    for (const auto& r : rows) {
      const double c = m * r.ratio;
      if (std::fabs(c - std::floor(c + 0.1)) > 0.1) {
        whole = false;
        break;
      }
    }
    if (whole) {
      multiplier = m;
      break;
    }
  }
  // Reporting the last attempt would give a formula the data does not support.
  if (multiplier == 0) return Fail(kStatusWeightNotEmpiricalMultiple);
  for (auto& r : rows) r.subscript = static_cast<long long>(std::floor(multiplier * r.ratio + 0.1));

  std::string empiricalMarked, empiricalPlain;
  WriteFormula(rows, 1, empiricalMarked, empiricalPlain);
  double empiricalWeight = 0;
  int decimals = 10;
  for (const auto& r : rows) {
    empiricalWeight += static_cast<double>(r.subscript) * r.record->atomicMass;
    if (r.record->massDecimals < decimals) decimals = r.record->massDecimals;
  }
  const std::string empiricalWeightText = FormatFixed(empiricalWeight, decimals);
  std::string out = empiricalMarked + ';' + empiricalWeightText + ';';

  long long factor = 0;
  std::string molecularPlain;
  if (molecularWeight > 0) {
    const double quotient = std::floor(molecularWeight / empiricalWeight + 0.01);
    // The molecular formula is a whole, non-zero multiple of the empirical one.
    long long largestSubscript = 0;
    for (const auto& r : rows) largestSubscript = std::max(largestSubscript, r.subscript);
    if (!(quotient >= 1) ||
        quotient * static_cast<double>(largestSubscript) > static_cast<double>(kMaxAtomCount) ||
        std::fabs(quotient * empiricalWeight - molecularWeight) > 0.05)
      return Fail(kStatusWeightNotEmpiricalMultiple);
    factor = static_cast<long long>(quotient);
    std::string molecularMarked;
    WriteFormula(rows, factor, molecularMarked, molecularPlain);
    out += molecularMarked + ';' + FormatFixed(molecularWeight, 2) + ';';
  }

  std::string page;
  page.reserve(4096);
  WritePage(page, mode, rows, *smallest, multiplier, empiricalPlain, empiricalWeightText,
            molecularWeightTyped, factor, molecularPlain);
  if (WritePageFile(pagePath, page)) return kPageNotWrittenCode;
  result = std::move(out);
  return 0;
}

std::string EmpiricalFormulaInput(std::span<const EmpiricalRow> rows, EmpiricalUnit unit,
                                  std::string_view molecularWeight) {
  const char mark = unit == EmpiricalUnit::kPercent ? '%' : unit == EmpiricalUnit::kGrams ? 'g' : 'm';
  std::string input;
  for (const auto& r : rows) {
    if (r.element.empty() && r.value.empty()) break;
    std::string field = r.element + ' ' + r.value;
    while (!field.empty() && field.back() == ' ') field.pop_back();
    input += field;
    input += mark;
    input += ';';
  }
  input += molecularWeight;
  return input;
}

EmpiricalFormulaFields SplitEmpiricalFormulaResult(std::string_view result) {
  EmpiricalFormulaFields out;
  std::string* parts[] = {&out.empiricalFormula, &out.empiricalWeight, &out.molecularFormula,
                          &out.molecularWeight};
  for (auto* part : parts) {
    if (result.empty()) break;
    *part = TakeField(result, ';');
  }
  return out;
}

}  // namespace tavilor
