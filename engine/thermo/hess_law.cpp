/*
 * Computes a reaction enthalpy by Hess's law from input shaped as
 * "target|row;dH[;unit]|row;dH...". ComputeHessLaw splits the parts, requires each to balance, and
 * parses every equation into signed species, with reactants positive and products negative. It
 * builds a species-by-row coefficient matrix and solves by least squares for the multiples of the
 * rows that rebuild the target. The fit must reproduce every species within a small residual. The
 * result is the sum of the row enthalpies weighted by those multiples, given in the first row's
 * unit, which WriteHessPage lays out step by step and the Calc entries chain with the result text.
 */
#include "engine/thermo/hess_law.h"

#include <algorithm>
#include <cmath>

#include "engine/equations/balancer.h"
#include "engine/equations/least_squares.h"
#include "engine/gases/page_lines.h"
#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"
#include "engine/thermo/thermo_numbers.h"

namespace tavilor {
namespace {

// Converts kcal row enthalpies to kJ; the next constant is its reciprocal, used to give the result
// in kcal.
constexpr double kKjPerKcal = 4.184;
constexpr double kKcalPerKj = 0.2390057361376673;
// The largest difference allowed, for any species, between the combined rows and the target before
// the fit is rejected.
constexpr double kResidualLimit = 0.01;
// A starting value above any row's decimal count, so the minimum over the rows replaces it.
constexpr int kNoDecimals = 20;

// Case-insensitive: each input character is lowered before it is compared with the lower-case
// literal, so "KCal" matches.
bool IsKcal(std::string_view unit) {
  return unit.size() == 4 &&
         std::equal(unit.begin(), unit.end(), "kcal", [](char a, char b) { return ToLower(a) == b; });
}
bool IsKj(std::string_view unit) {
  return unit.size() == 2 && ToLower(unit[0]) == 'k' && ToLower(unit[1]) == 'j';
}

// The state written in `text` from `at` (an opening parenthesis), or kNone.
HessState StateAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("(g)")) return HessState::kGas;
  if (rest.starts_with("(l)")) return HessState::kLiquid;
  if (rest.starts_with("(s)")) return HessState::kSolid;
  // Any state beginning "(a" counts as aqueous, for example "(aq)". Matching is case-sensitive, so
  // "(G)" is not a state.
  if (rest.starts_with("(a")) return HessState::kAqueous;
  return HessState::kNone;
}

// Digits a coefficient may have before or after its point.
constexpr std::size_t kCoefficientDigits = 15;

// The leading coefficient of a species: digits, with a decimal part or a
// one-digit denominator. Takes it off `text`; 1 when there is none, -1 when
// it has more digits than a coefficient may.
double TakeCoefficient(std::string_view& text) {
  // Whole digits come first; with none, the text is left untouched and 1 is returned. Examples:
  // "2H2O" gives 2 and leaves "H2O", "3/2O2" gives 1.5 and leaves "O2", and "0.5N2" gives 0.5 and
  // leaves "N2".
  std::size_t end = 0;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == 0) return 1;
  if (end > kCoefficientDigits) return -1;
  double value = 0;
  for (std::size_t i = 0; i < end; ++i) value = value * 10 + (text[i] - '0');
  // A zero denominator is not taken. The '/' then stays in front of the name, which CheckName
  // rejects because a name must begin with an upper-case letter.
  if (end + 1 < text.size() && text[end] == '/' && IsDigit(text[end + 1]) && text[end + 1] != '0') {
    value /= text[end + 1] - '0';
    end += 2;
  } else if (end < text.size() && text[end] == '.') {
    double scale = 0.1;
    const std::size_t point = end;
    for (++end; end < text.size() && IsDigit(text[end]); ++end, scale /= 10)
      value += (text[end] - '0') * scale;
    // The decimal digits are summed first and their count is checked afterwards.
    if (end - point - 1 > kCoefficientDigits) return -1;
  }
  text.remove_prefix(end);
  return value;
}

// The name must be a formula of element symbols; groups in brackets
// ("Ca(OH)2") are part of it.
int CheckName(std::string_view name) {
  if (name.empty() || !IsUpper(name[0])) return Fail(kStatusInputError);
  constexpr std::string_view kMarks = "+-.()[]";
  for (char c : name)
    if (!IsLetter(c) && !IsDigit(c) && kMarks.find(c) == std::string_view::npos)
      return Fail(kStatusInputError);
  // Each letter must begin an element symbol: an upper-case letter, with a following lower-case
  // letter taken as its second. So "Co" is always cobalt, never C then o, and "Ca(OH)2" reads as
  // Ca, O, H.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!IsLetter(name[i])) continue;
    if (!IsUpper(name[i])) return Fail(kStatusInvalidElementSymbol);  // a small letter of its own
    const char second = i + 1 < name.size() && IsLower(name[i + 1]) ? name[i + 1] : ' ';
    if (FindElement(name[i], second) == kElementNotFound) return Fail(kStatusInvalidElementSymbol);
    if (second != ' ') ++i;
  }
  return 0;
}

int ReadSpecies(std::string_view piece, double sign, std::vector<HessSpecies>& species) {
  // Caps the number of species in one equation at kHessSpeciesLimit.
  if (species.size() >= static_cast<std::size_t>(kHessSpeciesLimit)) return Fail(kStatusInputTooLong);
  HessSpecies s;
  const double coefficient = TakeCoefficient(piece);
  // A coefficient with too many digits is reported as input too long.
  if (coefficient < 0) return Fail(kStatusInputTooLong);
  s.coefficient = sign * coefficient;
  std::size_t end = piece.size();
  // The first parenthesis that opens a known state ends the name. Group brackets such as "(OH)"
  // match no state and stay in the name.
  for (std::size_t at = piece.find('('); at != std::string_view::npos; at = piece.find('(', at + 1)) {
    if ((s.state = StateAt(piece, at)) != HessState::kNone) {
      end = at;
      break;
    }
  }
  const std::string_view name = piece.substr(0, end);
  if (name.size() > kHessNameLimit) return Fail(kStatusInputTooLong);
  if (CheckName(name) != 0) return 1;
  s.name = std::string(name);
  species.push_back(std::move(s));
  return 0;
}

// One '|'-separated part of the input: its equation with marks, and the text of its enthalpy cell.
struct Part {
  MarkedText equation;
  std::string cell;  // after the first ";"
  std::size_t cellStart = 0;
};

// A '|' starts a new part. The first ';' of a part starts its cell, and any later ';' goes into
// the cell, so "C+O2->CO2;-393.5;kJ" gives the cell "-393.5;kJ". Part 0 is the target.
std::vector<Part> SplitParts(const MarkedText& input) {
  std::vector<Part> parts(1);
  bool inCell = false;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input.text[i];
    if (c == '|') {
      parts.emplace_back();
      inCell = false;
    } else if (inCell) {
      parts.back().cell.push_back(c);
    } else if (c == ';') {
      inCell = true;
    } else {
      // Marks are kept only for equation characters; the cell is plain text.
      parts.back().equation.push_back(c, BaseKindAt(input.kinds, i));
    }
  }
  return parts;
}

// Reads a row's enthalpy cell "number[;unit]" into kJ.
int ReadEnthalpy(const std::string& cell, int field, HessRow& row, std::string& unit) {
  std::string_view rest = cell;
  const std::string_view number = TakeField(rest, ';');
  unit = std::string(TrimBlanks(rest));
  // An empty number places the fault at the start of the field.
  if (TrimBlanks(number).empty()) return FailAt(kStatusIllegalFormulaOrNumber, {field, 0});
  if (ReadNumber(number, row.deltaH) != 0) {
    PlaceFaultInField(field);
    return 1;
  }
  // The typed decimal places, at least 0, later round the result.
  row.decimals = std::max(0, CountDecimals(number));
  // A kcal value is converted to kJ so that all rows add in one unit, and an empty unit means kJ.
  // Any other unit fails at its first character, just after the number's ';'.
  if (IsKcal(unit)) {
    row.deltaH *= kKjPerKcal;
  } else if (!unit.empty() && !IsKj(unit)) {
    return FailAt(kStatusIllegalNumber, {field, static_cast<int>(number.size() + 1)});
  }
  return 0;
}

// Where species `s` stands in `table` (by name and state), or -1.
int FindSpecies(const std::vector<HessSpecies>& table, const HessSpecies& s) {
  for (std::size_t j = 0; j < table.size(); ++j)
    if (table[j].name == s.name && table[j].state == s.state) return static_cast<int>(j);
  return -1;
}

// A target species without a state stands for the one species of its name.
int FindTargetSpecies(const std::vector<HessSpecies>& table, const HessSpecies& s) {
  // An exact match on name and state is tried first. Only a target name without a state falls back
  // to the name alone, and only when one entry has it: target "H2O" finds H2O(l) if that is the
  // only H2O, but finds nothing if both H2O(g) and H2O(l) are present.
  const int exact = FindSpecies(table, s);
  if (exact >= 0 || s.state != HessState::kNone) return exact;
  int found = -1;
  for (std::size_t j = 0; j < table.size(); ++j) {
    if (table[j].name != s.name) continue;
    if (found >= 0) return -1;
    found = static_cast<int>(j);
  }
  return found;
}

std::string EquationHtml(const MarkedText& equation) {
  return TypedFormulaHtml(KindsToMarkup(equation));
}

}  // namespace

int ParseHessEquation(const MarkedText& equation, std::vector<HessSpecies>& species) {
  species.clear();
  std::string piece;
  double sign = 1;
  // Parses the collected piece with the current sign. Empty pieces, such as those between doubled
  // separators, are skipped.
  const auto flush = [&]() -> int {
    if (piece.empty()) return 0;
    const int code = ReadSpecies(piece, sign, species);
    piece.clear();
    return code;
  };
  for (std::size_t i = 0; i < equation.size(); ++i) {
    const char c = equation.text[i];
    // Only characters of normal kind separate species, so a marked '+' or '-', such as a charge,
    // stays in the species text.
    const bool normal = BaseKindAt(equation.kinds, i) == KIND_NORMAL;
    if (c == ' ') continue;
    const bool arrow = normal && c == '-' && i + 1 < equation.size() && equation.text[i + 1] == '>';
    if (arrow || (normal && (c == '+' || c == '=' || c == '>'))) {
      if (flush() != 0) return 1;
      // '=', '>' and "->" all turn the sign to -1 for the rest of the equation, so "2H2 + O2 ->
      // 2H2O" gives H2 +2, O2 +1 and H2O -2.
      if (c != '+') sign = -1;
      if (arrow) ++i;
    } else {
      piece.push_back(c);
    }
  }
  if (flush() != 0) return 1;
  if (species.empty()) return Fail(kStatusInputError);
  return 0;
}

int ComputeHessLaw(const MarkedText& input, HessResult& out) {
  out = HessResult{};
  if (input.size() > kLongMarkedTextLimit) return Fail(kStatusInputTooLong);
  std::vector<Part> parts = SplitParts(input);
  // Every part, the target included, must balance. The balanced text is then discarded and the
  // typed coefficients are used, with any fault placed at part k.
  for (std::size_t k = 0; k < parts.size(); ++k) {
    MarkedText balanced;
    EquationWork work;
    if (BalanceEquation(parts[k].equation, balanced, work) != 0) {
      SetFaultPlace({static_cast<int>(k), -1});
      return 1;
    }
  }
  out.targetHtml = EquationHtml(parts[0].equation);
  std::vector<HessSpecies> target;
  if (ParseHessEquation(parts[0].equation, target) != 0) {
    SetFaultPlace({0, -1});
    return 1;
  }
  // m rows follow the target, and at least one is needed.
  const std::size_t m = parts.size() - 1;
  if (m == 0) return FailAt(kStatusHessFunctionError, {0, -1});

  // One column per row, one line per species in order of first appearance.
  std::vector<HessSpecies> table;
  std::vector<std::vector<double>> columns(m);
  out.rows.resize(m);
  out.decimals = kNoDecimals;
  for (std::size_t k = 1; k <= m; ++k) {
    HessRow& row = out.rows[k - 1];
    const int field = static_cast<int>(k);
    std::string unit;
    if (ReadEnthalpy(parts[k].cell, field, row, unit) != 0) return 1;
    // The result is given in the first row's unit; the units of later rows only convert their own
    // values.
    if (k == 1) out.unit = unit.empty() ? "kJ" : unit;
    out.decimals = std::min(out.decimals, row.decimals);
    row.equationHtml = EquationHtml(parts[k].equation);
    std::vector<HessSpecies> species;
    if (ParseHessEquation(parts[k].equation, species) != 0) {
      SetFaultPlace({field, -1});
      return 1;
    }
    std::vector<double>& column = columns[k - 1];
    for (const HessSpecies& s : species) {
      int j = FindSpecies(table, s);
      if (j < 0) {
        j = static_cast<int>(table.size());
        table.push_back(s);
      }
      // A column grows only to the table's size while its row is read, and entries past its end
      // count as 0. Coefficients of the same species within one row add, so a species on both
      // sides partly or fully cancels.
      column.resize(std::max(column.size(), table.size()), 0.0);
      column[static_cast<std::size_t>(j)] += s.coefficient;
    }
  }

  const std::size_t n = table.size();
  std::vector<double> b(n, 0.0);
  for (const HessSpecies& s : target) {
    // Every target species must appear in some row.
    const int j = FindTargetSpecies(table, s);
    if (j < 0) return FailAt(kStatusHessFunctionError, {0, -1});
    b[static_cast<std::size_t>(j)] += s.coefficient;
  }
  // a has n rows and m columns in row-major order: a[j*m+k] is the coefficient of species j in row
  // k, and b holds the target coefficients.
  std::vector<double> a(n * m, 0.0);
  for (std::size_t k = 0; k < m; ++k)
    for (std::size_t j = 0; j < columns[k].size(); ++j) a[j * m + k] = columns[k][j];
  LeastSquaresResult solution;
  // Only bad input fails here; whether the fit is exact is checked next.
  if (LeastSquares(static_cast<int>(n), static_cast<int>(m), a, b, solution) == kLeastSquaresBadInput)
    return Fail(kStatusHessFunctionError);
  for (std::size_t j = 0; j < n; ++j) {
    double made = 0;
    for (std::size_t k = 0; k < m; ++k) made += solution.x[k] * a[j * m + k];
    // The negated comparison also rejects NaN. Example: a row C + O2 -> CO2 and a target 2C + 2O2
    // -> 2CO2 give x = 2, while a target CO2 -> C + O2 gives x = -1.
    if (!(std::fabs(made - b[j]) <= kResidualLimit)) return Fail(kStatusHessFunctionError);
  }
  double sum = 0;
  for (std::size_t k = 0; k < m; ++k) {
    out.rows[k].multiplier = solution.x[k];
    // The sum is in kJ: with x = 2 and -393.5 it is -787.0. It is converted to kcal below only
    // when the first row's unit is kcal.
    sum += solution.x[k] * out.rows[k].deltaH;
  }
  out.deltaH = IsKcal(out.unit) ? sum * kKcalPerKj : sum;
  if (CheckFinite(out.deltaH) != 0) return 1;
  // The result is rounded to the fewest decimals that any row typed.
  out.resultText = FormatRounded(out.deltaH, out.decimals) + " " + out.unit;
  return 0;
}

std::string FormatHessResult(const HessResult& r) {
  return r.resultText;
}

void WriteHessPage(const HessResult& r, std::string& page) {
  WritePageHead(page, "Hess's Law");
  Append(page, "<p><strong>Hess's Law</strong> - states that because enthalpy is a state function, ",
         "the enthalpy change of a reaction is the same regardless of what pathway is taken to achieve the "
         "products. </p>\n",
         "<p><font color=\"blue\"><em>This module is to compute the enthalpy change for the net equation  ",
         "by adding the enthalpy change of each included equations.</font></em></p>\n",
         "<p>1. In the first step, you input the balanced net equation:</p>\n", "<font color=\"red\">",
         r.targetHtml, "</font> <br>\n",
         "<p>2. By the calculations, the coefficients combining the series of the equations ",
         "you supplied and the original equations and their corresponding &#916H are as following:</p>\n",
         "<table border=0 width=400>\n",
         "<tr> <font size=\"2\"> <td width=\"80\"><b>Coefficients</b></td> <td "
         "width=\"240\"><b>Reaction</b></td> "
         "<td width=\"80\"><b>&#916H&deg</b></td> </font></tr>\n");
  // Multipliers are shown at two decimals and each row's enthalpy at one, in kJ, since kcal rows
  // were converted on reading.
  for (const HessRow& row : r.rows)
    Append(page, "<tr> <td width=\"80\"><font size=\"2\" color=\"red\">", FormatRounded(row.multiplier, 2),
           "</font></td> <td width=\"240\"><font size=\"2\">", row.equationHtml,
           "</font></td> <td width=\"80\"><font size=\"2\" color=\"red\">", FormatRounded(row.deltaH, 1),
           "</font></td> </tr>\n");
  Append(page, "</table>\n",
         "<p>3. <em>The &#916H of the net reaction can be calculated as following: </em></p>\n",
         "<p>&#916H = ");
  // Writes the sum term by term, with "+" between terms and "=" after the last one.
  for (std::size_t k = 0; k < r.rows.size(); ++k)
    Append(page, "(<font color=\"red\">", FormatRounded(r.rows[k].multiplier, 2), "</font>) * (",
           FormatRounded(r.rows[k].deltaH, 1), k + 1 == r.rows.size() ? ") = " : ") + ");
  // The result text carries the unit typed in the input, so it is escaped.
  Append(page, "<font color=\"red\">", HtmlEscape(r.resultText), "</font> </p>\n");
  WritePageEnd(page);
}

int CalcHessLaw(const MarkedText& input, HessResult& out, const std::string& pagePath) {
  if (const int code = ComputeHessLaw(input, out)) return code;
  return WriteResultPage(out, &WriteHessPage, pagePath);
}

int CalcHessLaw(std::string_view text, std::span<const int> kinds, std::string& result,
                const std::string& pagePath) {
  // result is cleared first, so it stays empty on failure.
  result.clear();
  MarkedText input{std::string(text), std::vector<int>(kinds.begin(), kinds.end())};
  // The marks are padded with KIND_NORMAL, or cut, to the text's length, so every character has
  // exactly one mark.
  input.kinds.resize(input.text.size(), KIND_NORMAL);
  HessResult r;
  if (const int code = CalcHessLaw(input, r, pagePath)) return code;
  result = FormatHessResult(r);
  return 0;
}

}  // namespace tavilor
