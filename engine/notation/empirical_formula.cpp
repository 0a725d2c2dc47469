/*
 * Computes an empirical formula, and a molecular formula when a weight is given, from
 * ';'-separated "symbol value" fields, and writes the step-by-step page. The values are all
 * percentages marked %, or else grams or moles with an optional g or m. ComputeEmpiricalFormula
 * splits and trims the fields and takes a last field with a digit before any letter as the
 * molecular weight. It reads each element with ReadElement, turns the values into moles, divides
 * by the smallest, and searches for the least multiplier that makes every ratio whole. Failures
 * carry a field index and a position, kept through the Field helpers. The CalcEmpiricalFormula
 * overloads chain the computation, the page and the ';' result text.
 */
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

// A field longer than this fails with kStatusInputTooLong at its index.
constexpr std::size_t kMaxFieldLength = 255;
// Larger subscripts come only from data that is not a composition, and
// would overflow the integers they are printed as.
constexpr double kMaxSubscript = 1e6;

using Row = EmpiricalFormulaElement;

// Only spaces are trimmed; tabs and other characters stay in the text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A last field whose first digit comes before any letter is the molecular weight.
bool IsMolecularWeightField(std::string_view field) {
  // "180 g/mol" counts as a weight because its digit comes first, while "C 40" does not because
  // its letter comes first.
  for (char c : field) {
    if (IsDigit(c)) return true;
    if (IsUpper(c) || IsLower(c)) return false;
  }
  return false;
}

// "%c%c" of a symbol: one-letter symbols keep their blank.
std::string_view Symbol2(const Row& e) {
  return std::string_view(e.symbol, 2);
}

// The formula with each subscript times `factor`: marked text, or plain text for the page.
void AppendFormula(const std::vector<Row>& elements, long long factor, bool marked, std::string& out) {
  for (const auto& e : elements) {
    // For the molecular formula, subscript times factor is kept within kMaxAtomCount by the check
    // in ComputeEmpiricalFormula.
    const long long n = e.subscript * factor;
    out += e.Symbol();
    // A count of 1 is not written, so C1H4 prints as CH4.
    if (n == 1) continue;
    if (marked) {
      // Marked text puts each count between backquotes, as in C`6`H`6`, while the page's plain
      // text writes C6H6.
      Append(out, '`', n, '`');
    } else {
      Append(out, n);
    }
  }
}

std::string PlainFormula(const std::vector<Row>& elements, long long factor) {
  std::string plain;
  AppendFormula(elements, factor, false, plain);
  return plain;
}

// One ";"-separated field of the input: its text without the blanks around
// it, and where that stands in the input, for the place of a failure.
struct Field {
  std::string_view text;
  int index = 0;   // among all fields, empty ones counted
  int offset = 0;  // of the text in its field
};

// Records a failure placed at the character `at` of the field's text.
int FailInField(EngineStatus status, const Field& f, std::size_t at, int code = 1) {
  // Adding the field's offset turns a place in the trimmed text into a place in the untrimmed
  // field.
  return FailAt(status, {f.index, f.offset + static_cast<int>(at)}, code);
}

// Moves the place of a failure recorded while reading `part`, which starts
// at `from` in the field's text, to the field.
int PlaceInField(const Field& f, std::size_t from, int code) {
  FaultPlace place = GetFaultPlace();
  place.field = f.index;
  // A negative position means no place within the field, and it is kept as is.
  if (place.position >= 0) place.position += f.offset + static_cast<int>(from);
  SetFaultPlace(place);
  return code;
}

// Reads "symbol value" (the unit mark already removed in percent mode).
int ReadElement(const Field& f, bool percentages, Row& e) {
  const std::string_view field = f.text;
  // A symbol must start with an upper-case letter and be followed by a space: "C 40" reads, while
  // "C40" and "c 40" fail at the start of the field.
  if (field.empty() || !IsUpper(field[0])) return FailInField(kStatusInvalidElementSymbol, f, 0);
  std::size_t at = 1;
  e.symbol[0] = field[0];
  // Only one lower-case letter is taken, so "Abc 4" fails at the space check.
  if (at < field.size() && IsLower(field[at])) e.symbol[1] = field[at++];
  if (at >= field.size() || field[at] != ' ')
    return FailInField(kStatusInvalidElementSymbol, f, 0);  // "Abc 4", "C40"
  const std::string_view typed = field.substr(at);
  std::string value(typed);
  // Blanks inside the value are removed, so "12.0 g" becomes "12.0g" before its mark is cut.
  RemoveBlanks(value);
  if (!percentages && !value.empty()) {
    const char unit = value.back();
    // An m or M mark means moles. The mark, m or g in either case, is dropped before the number is
    // read, and an unmarked value counts as grams.
    if (unit == 'm' || unit == 'M') e.asMoles = true;
    if (unit == 'm' || unit == 'M' || unit == 'g' || unit == 'G') value.pop_back();
  }
  // The value is read blank-free; its failures are placed as typed.
  const auto valueFault = [&](int code) {
    // Positions found in the blank-free value are mapped back to where they stand in the typed
    // text, then shifted past the symbol by PlaceInField.
    FaultPlace place = GetFaultPlace();
    if (place.position >= 0)
      place.position = static_cast<int>(PositionWithBlanks(typed, static_cast<std::size_t>(place.position)));
    SetFaultPlace(place);
    return PlaceInField(f, at, code);
  };
  if (CheckNumberSyntax(value)) return valueFault(1);
  if (ReadNumber(value, e.value)) return valueFault(1);
  // The !(> 0) form also rejects NaN.
  if (!(e.value > 0))
    return FailInField(kStatusWeightOrPercentNotPositive, f, at + PositionWithBlanks(typed, 0),
                       kEmpiricalValueCode);
  return 0;
}

}  // namespace

int ComputeEmpiricalFormula(std::string_view input, EmpiricalFormulaResult& out) {
  out = EmpiricalFormulaResult{};
  std::vector<Field> fields;
  // Empty fields are skipped but still counted in index, so "C 40;;H 6" places any failure on H in
  // field 2.
  for (int index = 0; !input.empty(); ++index) {
    const std::string_view raw = TakeField(input, ';');
    const std::string_view field = Trim(raw);
    if (field.size() > kMaxFieldLength) return FailAt(kStatusInputTooLong, {index});
    // The offset is where the trimmed text starts in the raw field, used to place failures as
    // typed.
    if (!field.empty()) fields.push_back({field, index, static_cast<int>(raw.find_first_not_of(' '))});
  }

  int weightField = -1;  // the field of the molecular weight, when there is one
  // Only the last non-empty field may be the weight, and it is removed before the element fields
  // are read.
  if (!fields.empty() && IsMolecularWeightField(fields.back().text)) {
    const Field f = fields.back();
    fields.pop_back();
    weightField = f.index;
    out.molecularWeightTyped = f.text;
    std::string text(f.text);
    // The syntax check runs on a copy, and the number is then read from the typed text.
    if (CheckNumberSyntax(text)) return PlaceInField(f, 0, 1);
    if (ReadNumberPart(f.text, out.molecularWeight)) return PlaceInField(f, 0, 1);
    if (!(out.molecularWeight > 0))
      return FailInField(kStatusWeightOrPercentNotPositive, f, 0, kEmpiricalWeightCode);
  }
  if (fields.empty()) return Fail(kStatusEmptyInput);
  // The failure is placed at the first field past the limit.
  if (fields.size() > static_cast<std::size_t>(kMaxEmpiricalElements))
    return FailAt(kStatusInputTooLong, {fields[kMaxEmpiricalElements].index});

  // Percentages cannot be mixed with masses: there is no sample size to scale them by.
  out.percentages = fields.front().text.back() == '%';
  for (auto& f : fields) {
    // Every field has to agree with the first about the % mark; the failure is placed on the
    // field's last character.
    if ((f.text.back() == '%') != out.percentages)
      return FailInField(kStatusIllegalFormulaOrNumber, f, f.text.size() - 1, kEmpiricalMixedUnitsCode);
    // In percent mode the mark and the blanks before it are cut, so ReadElement sees "symbol
    // value".
    if (out.percentages) f.text = Trim(f.text.substr(0, f.text.size() - 1));
  }

  std::vector<Row>& elements = out.elements;
  elements.resize(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (const int code = ReadElement(fields[i], out.percentages, elements[i])) return code;
  }
  // Repeats are compared on the typed characters before any lookup, so a repeated symbol fails
  // even when it names no element.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (elements[i].symbol[0] == elements[j].symbol[0] && elements[i].symbol[1] == elements[j].symbol[1])
        return FailInField(kStatusRepeatedElement, fields[i], 0, kEmpiricalValueCode);
    }
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Row& e = elements[i];
    const int index = FindElement(e.symbol[0], e.symbol[1]);
    // Index 0 is the electron, which cannot be part of a formula.
    if (index == kElementNotFound || index == 0)
      return FailInField(kStatusInvalidElementSymbol, fields[i], 0);
    e.atomicNumber = index;
  }
  if (out.percentages) {
    // The percentages must total 100 within 0.01, so 40.0 + 6.7 + 53.3 = 100.0 passes.
    double sum = 0;
    for (const auto& e : elements) sum += e.value;
    // A small slack so that 99.99 typed as the sum is not lost to rounding of the addition.
    if (sum < 99.99 - 1e-9 || sum > 100.01 + 1e-9) return Fail(kStatusPercentagesNot100, kEmpiricalValueCode);
  }

  for (std::size_t i = 0; i < elements.size(); ++i) {
    Row& e = elements[i];
    // Values marked as moles are used as they are, and grams are divided by the atomic mass: 40.0
    // g over a mass of 12.0 gives 3.33 moles.
    e.moles = e.asMoles ? e.value : e.value / Element(e.atomicNumber).atomicMass;
    // out.smallest starts at 0 and keeps the first of equal minima.
    if (e.moles < elements[out.smallest].moles) out.smallest = i;
  }
  const double smallestMoles = elements[out.smallest].moles;
  double largestRatio = 0;
  for (auto& e : elements) {
    e.ratio = e.moles / smallestMoles;
    // Every value is positive, so a ratio can become non-finite only when a mole count underflows
    // or overflows.
    if (!std::isfinite(e.ratio)) return Fail(kStatusWeightNotEmpiricalMultiple);
    if (e.ratio > largestRatio) largestRatio = e.ratio;
  }

  int multiplier = 0;
  // Multipliers are tried from 1 up to kMaxEmpiricalMultiplier. The search stops early once the
  // largest subscript would pass kMaxSubscript.
  for (int m = 1; m <= kMaxEmpiricalMultiplier && m * largestRatio <= kMaxSubscript; ++m) {
    bool whole = true;
    for (const auto& e : elements) {
      const double c = m * e.ratio;
      // A product counts as whole within 0.1 of an integer. Ratios 1 and 1.5 fail at m = 1, with
      // 0.5 left over, and pass at m = 2 as 2 and 3.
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
  out.multiplier = multiplier;
  // Adding 0.1 before the floor rounds values just under a whole number up, as the test above
  // allows, so 2.95 becomes 3.
  for (auto& e : elements) e.subscript = static_cast<long long>(std::floor(multiplier * e.ratio + 0.1));

  AppendFormula(elements, 1, true, out.empiricalFormula);
  // The formula weight is written with the fewest decimals among its elements' printed masses,
  // never more than 10.
  int decimals = 10;
  for (const auto& e : elements) {
    const ElementRecord& record = Element(e.atomicNumber);
    out.empiricalWeight += static_cast<double>(e.subscript) * record.atomicMass;
    if (record.massDecimals < decimals) decimals = record.massDecimals;
  }
  out.empiricalWeightText = FormatFixed(out.empiricalWeight, decimals);

  if (out.molecularWeight > 0) {
    // The +0.01 lets a quotient just under a whole number round up. For example, 78.11 / 13.019 =
    // 5.9997 becomes 6, and 6 x 13.019 is within 0.05 of 78.11.
    const double quotient = std::floor(out.molecularWeight / out.empiricalWeight + 0.01);
    // The molecular formula is a whole, non-zero multiple of the empirical one.
    long long largestSubscript = 0;
    for (const auto& e : elements) largestSubscript = std::max(largestSubscript, e.subscript);
    // Three cases fail here, all placed in the weight field: a quotient below 1, a largest
    // subscript that would pass kMaxAtomCount, or a weight more than 0.05 off the multiple.
    if (!(quotient >= 1) ||
        quotient * static_cast<double>(largestSubscript) > static_cast<double>(kMaxAtomCount) ||
        std::fabs(quotient * out.empiricalWeight - out.molecularWeight) > 0.05)
      return FailAt(kStatusWeightNotEmpiricalMultiple, {weightField});
    out.factor = static_cast<long long>(quotient);
    AppendFormula(elements, out.factor, true, out.molecularFormula);
    // The weight is written with 2 decimals; the text as typed is kept apart for the page.
    out.molecularWeightText = FormatFixed(out.molecularWeight, 2);
  }
  return 0;
}

std::string FormatEmpiricalFormulaResult(const EmpiricalFormulaResult& r) {
  std::string out;
  // The result text is the empirical formula and its weight, then the molecular formula and its
  // weight when a weight was given, each followed by ';'.
  Append(out, r.empiricalFormula, ';', r.empiricalWeightText, ';');
  if (r.factor > 0) Append(out, r.molecularFormula, ';', r.molecularWeightText, ';');
  return out;
}

void WriteEmpiricalFormulaPage(const EmpiricalFormulaResult& r, std::string& page) {
  WritePageHead(page, "Empirical and Molecular Formulas");
  page +=
      "<p><strong>Empirical Formula</strong> - The formula of a compound that expresses the "
      "smallest whole-number ratio of the atoms, e.g. <font color=\"red\">CH</font>.</p>"
      "<p><strong>Molecular Formula</strong> - The actual formula of a compound, the one that "
      "gives the composition of the molecule, e.g. <font color=\"red\">C<sub>6</sub>H<sub>6</sub></font>. "
      "A molecular formula is the multiple of its empirical formula, "
      "<font color=\"red\">C<sub>6</sub>H<sub>6</sub></font>=<font "
      "color=\"red\">(CH)<sub>6</sub></font>.</p>"
      "<p><font color=\"blue\"><em>This module is to compute the empirical formula and/or "
      "molecular formula of a compound by providing the percentage compositions of each element "
      "in a molecule and its molecular weight (for molecular formula).</em></font></p>"
      "<h4>The Step-by-Step Solution:</h4>"
      "<p>1. <em>Express the composition of each element in a compound in grams.</em> (If you "
      "directly input the gram of each element, skip this step.) </p>";
  // Step 1 is shown only for percentages, each read as grams of a 100 g sample.
  if (r.percentages) {
    page +=
        "<p>For convenience, assume a 100.0 g sample size. The mass of each element in this case "
        "becomes the same as its mass percentage(%).</p>";
    for (const auto& e : r.elements) {
      const std::string v = FormatFixed(e.value, 2);
      Append(page, "<strong>", Symbol2(e), "</strong> : ", v, "% of 100.0g =<font color=\"red\"> ", v,
             " g</font><br>\n");
    }
  }
  page +=
      "<p>2. <em>Convert the grams of each element to moles of the element by dividing its atomic "
      "mass.</em></p>";
  for (const auto& e : r.elements) {
    // Values marked as moles skip the division and are shown as given.
    if (e.asMoles) {
      Append(page, "<strong>", Symbol2(e), "</strong> : <font color=\"red\">", FormatFixed(e.moles, 2),
             " moles</font> (given)<br>\n");
    } else {
      Append(page, "<strong>", Symbol2(e), "</strong> : ", FormatFixed(e.value, 2), " (g) / ",
             Element(e.atomicNumber).massText, " (g/mol) = <font color=\"red\">", FormatFixed(e.moles, 2),
             " moles</font><br>\n");
    }
  }
  page += "<p>3. <em>Divide the number of moles of each element by the smallest one of them. </em></p>";
  const Row& smallest = r.elements[r.smallest];
  const std::string smallestMoles = FormatFixed(smallest.moles, 2);
  Append(page, "<p>The smallest number of moles is: <font color=\"red\">", smallestMoles, " of ",
         Symbol2(smallest), " atom</font></p>");
  page +=
      "<p>The number of moles of each elements divided by the smallest (Round it up if closing to an "
      "integer):</p>";
  bool fractional = false;
  for (const auto& e : r.elements) {
    // The page shows a ratio as whole when it is within 0.04 of an integer, a tighter window than
    // the 0.1 used to find the multiplier.
    const double whole = std::floor(e.ratio + 0.04);
    Append(page, "<strong>", Symbol2(e), "</strong> : ", FormatFixed(e.moles, 2), " moles / ", smallestMoles,
           " moles = <font color=\"red\">");
    if (std::fabs(e.ratio - whole) <= 0.04) {
      Append(page, static_cast<long long>(whole));
    } else {
      fractional = true;
      page += FormatFixed(e.ratio, 2);
    }
    page += "</font><br>";
  }
  // Step 4 is written only when some ratio was shown with decimals.
  if (fractional) {
    page +=
        "<p>4. <em>Multiply the numbers you derived in step 3 by the smallest integer that will convert all "
        "of "
        "them to whole numbers. This set of whole numbers represents the subscripts in the empirical "
        "formula.</em></p>"
        "The smallest multiplier (integer) that converts above fractional into whole numbers is: ";
    Append(page, "<font color=\"red\">", r.multiplier, "</font><br>");
    for (const auto& e : r.elements) {
      Append(page, "<strong>", Symbol2(e), "</strong> : ", FormatFixed(e.ratio, 2), " * ", r.multiplier,
             " = <font color=\"red\">", e.subscript, "</font><br>");
    }
  }
  // The plain formula is built again and passed to FormulaDisplayHtml for the page's subscript
  // markup.
  const std::string empirical = FormulaDisplayHtml(PlainFormula(r.elements, 1));
  Append(page, "<p>Therefore, the empirical formula is: <font color=\"red\">", empirical,
         "</font><br>The formula mass of the compound is: ", "     <font color=\"red\">",
         r.empiricalWeightText, " g/mol </font>");
  if (r.factor > 0) {
    // The typed weight is HTML-escaped because it is the user's own text placed in the page.
    Append(page, "<p>The molecular weight divided by the empirical weight should be a whole number:<p>",
           "<p>", HtmlEscape(r.molecularWeightTyped), " (g/mol) / ", r.empiricalWeightText,
           " (g/mol) = <font color=\"red\">", r.factor, "</font></p>",
           "<p>Therefore, the molecular formula = ", r.factor, " (", empirical, ") = <font color=\"red\">",
           FormulaDisplayHtml(PlainFormula(r.elements, r.factor)), "</font></p>");
  }
  WritePageEnd(page);
}

int CalcEmpiricalFormula(std::string_view input, EmpiricalFormulaResult& out, const std::string& pagePath) {
  if (const int code = ComputeEmpiricalFormula(input, out)) return code;
  // The page is written only after a successful computation, and WriteResultPage's code is
  // returned as is.
  return WriteResultPage(out, WriteEmpiricalFormulaPage, pagePath);
}

int CalcEmpiricalFormula(std::string_view input, std::string& result, const std::string& pagePath) {
  result.clear();
  EmpiricalFormulaResult r;
  // On failure result stays empty, since it was cleared first.
  if (const int code = CalcEmpiricalFormula(input, r, pagePath)) return code;
  result = FormatEmpiricalFormulaResult(r);
  return 0;
}

std::string EmpiricalFormulaInput(std::span<const EmpiricalRow> rows, EmpiricalUnit unit,
                                  std::string_view molecularWeight) {
  // One unit mark serves all rows: % for percent, g for grams, and m otherwise.
  const char mark = unit == EmpiricalUnit::kPercent ? '%' : unit == EmpiricalUnit::kGrams ? 'g' : 'm';
  std::string input;
  for (const auto& r : rows) {
    // The first row with both element and value empty ends the input, and later rows are ignored.
    if (r.element.empty() && r.value.empty()) break;
    // Trailing blanks are cut so the mark follows the value directly: "C" and "40 " give "C 40%;".
    std::string field = r.element + ' ' + r.value;
    while (!field.empty() && field.back() == ' ') field.pop_back();
    input += field;
    input += mark;
    input += ';';
  }
  // The weight goes last with no mark, possibly empty, where ComputeEmpiricalFormula looks for it.
  input += molecularWeight;
  return input;
}

}  // namespace tavilor
