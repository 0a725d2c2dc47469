/*
 * Reads chemical formula text into per-element atom counts and derives its weight and an HTML
 * form. CheckFormulaChars vets the marked text, and FormulaTextFromKinds removes the superscript
 * charge. ReadOccurrences walks the remaining text once, recording each element occurrence and
 * applying bracket, group and hydrate-dot multipliers as it goes. ReadFormulaCounts then merges
 * repeated symbols. ParseFormula maps each fault kind to an engine status at a character of the
 * stripped text, and PlaceFormulaFault maps that character back to the typed text. FormulaWeight
 * builds on ParseFormula.
 */
#include "engine/notation/formula_parser.h"

#include <array>

#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

bool IsHydrateDot(char c) {
  return c == '.' || c == '*';
}

// A formula failure at character `at`.
int FailAtChar(EngineStatus status, std::size_t at, int code = 1) {
  // Only the character is known here; PlaceFormulaFault sets the field afterwards.
  return FailAt(status, {-1, static_cast<int>(at)}, code);
}

// Multiplies the counts [from, to) by `factor`; false when a count would
// pass kMaxAtomCount (it could otherwise overflow an int further on).
bool Multiply(FormulaCounts& occ, int from, int to, long long factor) {
  for (int k = from; k < to; ++k) {
    auto& o = occ.entries[static_cast<std::size_t>(k)];
    // The division test is true exactly when count times factor would pass the limit, so the
    // product itself never overflows. A factor of 0 skips it and zeroes the counts.
    if (factor != 0 && o.count > kMaxAtomCount / factor) return false;
    o.count *= factor;
  }
  return true;
}

}  // namespace

std::string FormulaTextFromKinds(std::string_view text, std::span<const int> kinds) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (BaseKindAt(kinds, i) == KIND_SUPERSCRIPT) continue;  // the charge weighs nothing
    out.push_back(text[i]);
  }
  return out;
}

// Turns index `at` in the stripped text back into the typed text by skipping superscript
// characters. An index at or past the end of the stripped text gives text.size(), where
// end-of-formula faults point.
std::size_t PositionInTyped(std::string_view text, std::span<const int> kinds, std::size_t at) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (BaseKindAt(kinds, i) == KIND_SUPERSCRIPT) continue;
    if (at-- == 0) return i;
  }
  return text.size();
}

int PlaceFormulaFault(int code, int field, std::string_view text, std::span<const int> kinds) {
  FaultPlace place = GetFaultPlace();
  place.field = field;
  // A negative position means no character is known and is left as is.
  if (place.position >= 0)
    place.position = static_cast<int>(PositionInTyped(text, kinds, static_cast<std::size_t>(place.position)));
  SetFaultPlace(place);
  return code;
}

std::string FormulaTextFromMarkup(std::string_view marked) {
  const MarkedText m = MarkupToKinds(marked);
  return FormulaTextFromKinds(m.text, m.kinds);
}

int CheckFormulaChars(std::string_view text, std::span<const int> kinds) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = BaseKindAt(kinds, i);
    if (kind == KIND_SUPERSCRIPT) continue;
    const char c = text[i];
    if (IsLetter(c)) continue;
    switch (c) {
      case ' ':
      case '(':
      case ')':
      case '*':
      case '+':
      case '-':
      case '.':
      case '[':
      case ']':
        continue;
      default:
        break;
    }
    if (!IsDigit(c)) return FailAtChar(kStatusIllegalFormulaChar, i);
    if (kind == KIND_SUBSCRIPT) continue;
    // A normal-size digit is only a hydrate coefficient of up to two digits.
    const bool afterDot = (i >= 1 && IsHydrateDot(text[i - 1])) || (i >= 2 && IsHydrateDot(text[i - 2]));
    if (!afterDot) return FailAtChar(kStatusIllegalFormulaChar, i);
  }
  return 0;
}

namespace {

// Every element occurrence of the formula in order, counts multiplied out;
// `occ.at` receives where each occurrence's symbol begins, and on a fault,
// `occ.faultAt` the offending character.
FormulaFault ReadOccurrences(std::string_view f, FormulaCounts& occ, FormulaLeniency leniency) {
  using enum FormulaFault;
  std::size_t& faultAt = occ.faultAt;
  // Set to each character as it is read, so an early return points at the offending one.
  faultAt = 0;
  if (f.size() > kMaxFormulaLength) return kTooLong;
  // A leading digit is rejected here, which lets the digit branch read f[i - 1] safely.
  if (f.empty() || !(IsLetter(f[0]) || f[0] == '(' || f[0] == '[')) return kNotAFormula;

  int& n = occ.size;
  struct Group {
    char close;
    int start;       // first occurrence inside the group
    std::size_t at;  // where it opens
  };
  // Each bracket uses a character, so the depth cannot exceed the length.
  std::array<Group, kMaxFormulaLength> groups;  // one per "(" or "[" at most
  const std::size_t length = f.size();
  int depth = 0;
  int pendingGroup = -1;  // start of the group closed just before, waiting for its number
  int segmentStart = 0;   // first occurrence after the last hydrate dot
  long long segmentFactor = 1;

  std::size_t i = 0;
  while (i < length) {
    const char c = f[i];
    faultAt = i;
    // The commonest characters first.
    if (IsUpper(c)) {
      if (n == kMaxFormulaElements) return kTooManyElements;
      occ.at[static_cast<std::size_t>(n)] = i;
      // The second symbol character stays blank until a lower-case letter fills it.
      occ.entries[static_cast<std::size_t>(n++)] = {{c, ' ', 0}, 1};
      // Any symbol, sign or dot ends the wait, so in "(OH)Na2" the 2 belongs to Na, not the group.
      pendingGroup = -1;
      ++i;
    } else if (IsDigit(c)) {
      long long value = 0;
      std::size_t j = i;
      for (; j < length && IsDigit(f[j]); ++j) {
        value = value * 10 + (f[j] - '0');
        // Checked after each digit, so a long run of digits cannot overflow.
        if (value > kMaxAtomCount) return kCountTooLarge;
      }
      if (value == 0 && !leniency.zeroCounts) return kNotAFormula;
      // Right after a closing bracket the number multiplies the whole group: "(OH)2" sets O and H
      // to 2.
      if (pendingGroup >= 0) {
        if (!Multiply(occ, pendingGroup, n, value)) return kCountTooLarge;
        pendingGroup = -1;
      } else if (IsLetter(f[i - 1])) {  // i > 0: the formula cannot start with a digit
        occ.entries[static_cast<std::size_t>(n - 1)].count = value;
      } else {
        return kNotAFormula;
      }
      i = j;
    } else if (IsLower(c)) {
      // The letter goes into the second symbol place of the last occurrence.
      const bool afterSymbol = i > 0 && (leniency.thirdLetter ? IsLetter(f[i - 1]) : IsUpper(f[i - 1]));
      if (!afterSymbol) return kLowerCase;
      occ.entries[static_cast<std::size_t>(n - 1)].symbol[1] = c;
      pendingGroup = -1;
      ++i;
    } else if (c == '(' || c == '[') {
      groups[static_cast<std::size_t>(depth++)] = {c == '(' ? ')' : ']', n, i};
      pendingGroup = -1;
      ++i;
    } else if (c == ')' || c == ']') {
      if (depth == 0) return kNotAFormula;
      const Group g = groups[static_cast<std::size_t>(--depth)];
      // A mismatched bracket or an empty group such as "()" is rejected.
      if (g.close != c || g.start == n) return kNotAFormula;
      pendingGroup = g.start;
      ++i;
    } else if (IsHydrateDot(c)) {
      // A group cannot span the dot, and each side must hold something.
      if (depth > 0 || n == segmentStart) return kNotAFormula;
      // The part before the dot takes the coefficient read after the previous dot, or 1. In
      // "CuSO4.5H2O", Cu, S and O stay as they are; at the end H2 and O are multiplied by 5.
      if (!Multiply(occ, segmentStart, n, segmentFactor)) return kCountTooLarge;
      std::size_t j = i + 1;
      while (j < length && f[j] == ' ') ++j;
      long long factor = 0;
      bool hasDigits = false;
      for (; j < length && IsDigit(f[j]); ++j) {
        hasDigits = true;
        factor = factor * 10 + (f[j] - '0');
        if (factor > kMaxAtomCount) return kCountTooLarge;
      }
      if (!hasDigits) factor = 1;  // "CuSO4.H2O" is one water
      if (factor == 0 && !leniency.zeroCounts) return kNotAFormula;
      segmentStart = n;
      segmentFactor = factor;
      pendingGroup = -1;
      i = j;
    } else if (c == ' ' || c == '+' || c == '-') {
      pendingGroup = -1;
      ++i;
    } else {
      return kCharacter;
    }
  }
  if (depth > 0) {
    // Points at the innermost bracket still open.
    faultAt = groups[static_cast<std::size_t>(depth - 1)].at;  // the bracket left open
    return kNotAFormula;
  }
  faultAt = length;  // something missing at the end
  if (n == segmentStart) return kNotAFormula;
  // A factor of 1 leaves the counts unchanged, so the multiply is skipped.
  if (segmentFactor != 1 && !Multiply(occ, segmentStart, n, segmentFactor)) return kCountTooLarge;
  return kNone;
}

}  // namespace

FormulaFault ReadFormulaCounts(std::string_view f, FormulaCounts& out, FormulaLeniency leniency) {
  out.size = 0;
  if (const FormulaFault fault = ReadOccurrences(f, out, leniency); fault != FormulaFault::kNone) {
    // Cleared on failure so callers never see a partial list.
    out.size = 0;
    return fault;
  }
  // Merge repeated symbols into their first appearance, in place; with zero
  // counts allowed, an element left at 0 is not there.
  int kept = 0;
  // Each symbol keeps its first position. "CH3COOH" gives C 2, H 4 and O 2, placed at characters
  // 0, 1 and 5.
  for (int k = 0; k < out.size; ++k) {
    const FormulaCount o = out.entries[static_cast<std::size_t>(k)];
    int same = 0;
    while (same < kept && (out.entries[static_cast<std::size_t>(same)].symbol[0] != o.symbol[0] ||
                           out.entries[static_cast<std::size_t>(same)].symbol[1] != o.symbol[1]))
      ++same;
    if (same < kept) {
      long long& count = out.entries[static_cast<std::size_t>(same)].count;
      // The merged sum is checked against the same limit as each single count.
      if (count + o.count > kMaxAtomCount) {
        out.size = 0;
        out.faultAt = out.at[static_cast<std::size_t>(k)];
        return FormulaFault::kCountTooLarge;
      }
      count += o.count;
    } else {
      out.at[static_cast<std::size_t>(kept)] = out.at[static_cast<std::size_t>(k)];
      out.entries[static_cast<std::size_t>(kept++)] = o;
    }
  }
  // Drops elements whose count stays 0 when zero counts are allowed, keeping positions aligned
  // with entries.
  int present = 0;
  for (int e = 0; e < kept; ++e) {
    if (out.entries[static_cast<std::size_t>(e)].count > 0) {
      out.at[static_cast<std::size_t>(present)] = out.at[static_cast<std::size_t>(e)];
      out.entries[static_cast<std::size_t>(present++)] = out.entries[static_cast<std::size_t>(e)];
    }
  }
  out.size = present;
  return FormulaFault::kNone;
}

int ParseFormula(std::string_view f, ParsedFormula& out) {
  out.elements.clear();
  FormulaCounts counts;
  switch (ReadFormulaCounts(f, counts)) {
    case FormulaFault::kNone:
      break;
    case FormulaFault::kNotAFormula:
    case FormulaFault::kCountTooLarge:
      return FailAtChar(kStatusIllegalFormulaOrNumber, counts.faultAt);
    case FormulaFault::kCharacter:
      return FailAtChar(kStatusIllegalFormulaChar, counts.faultAt);
    case FormulaFault::kLowerCase:
      return FailAtChar(kStatusInvalidElementSymbol, counts.faultAt, kLowerCaseSymbolCode);
    case FormulaFault::kTooLong:
      return Fail(kStatusInputTooLong);
    case FormulaFault::kTooManyElements:
      return FailAtChar(kStatusInputTooLong, counts.faultAt);
  }
  out.elements.reserve(static_cast<std::size_t>(counts.size));
  for (int k = 0; k < counts.size; ++k) {
    const FormulaCount& c = counts.entries[static_cast<std::size_t>(k)];
    FormulaElement e;
    e.symbol[0] = c.symbol[0];
    e.symbol[1] = c.symbol[1];
    e.atoms = static_cast<int>(c.count);
    e.index = FindElement(e.symbol[0], e.symbol[1]);
    // An unknown symbol fails at the first character of that occurrence.
    if (e.index == kElementNotFound) {
      out.elements.clear();
      return FailAtChar(kStatusInvalidElementSymbol, counts.at[static_cast<std::size_t>(k)]);
    }
    out.elements.push_back(e);
  }
  return 0;
}

int FormulaWeight(std::string_view formula, FormulaWeightResult& out) {
  out = FormulaWeightResult{};
  ParsedFormula parsed;
  if (const int code = ParseFormula(formula, parsed)) return code;
  // The weight is printed with the fewest mass decimals among its elements; masses given to 3 and
  // 4 decimals give 3.
  int decimals = 10;
  double weight = 0;
  for (const auto& e : parsed.elements) {
    const ElementRecord& r = Element(e.index);
    weight += e.atoms * r.atomicMass;
    if (r.massDecimals < decimals) decimals = r.massDecimals;
  }
  out.weight = weight;
  out.decimals = decimals;
  out.text = FormatFixed(weight, decimals);
  return 0;
}

std::string FormulaDisplayHtml(std::string_view formula) {
  std::string out;
  out.reserve(formula.size() * 4);
  bool inCoefficient = false;
  // A hydrate dot becomes the middle-dot entity, and the digits after it print at normal size as
  // the coefficient. Any other digit is a subscript, and a letter ends the coefficient, so
  // "CuSO4.5H2O" gives CuSO<sub>4</sub>, the dot, 5H<sub>2</sub>O.
  for (char c : formula) {
    if (IsHydrateDot(c)) {
      out += "&#183 ";
      inCoefficient = true;
    } else if (IsDigit(c)) {
      if (inCoefficient) {
        out.push_back(c);
      } else {
        (out += "<sub>") += c;
        out += "</sub>";
      }
    } else {
      if (IsLetter(c)) inCoefficient = false;
      out += HtmlEscape(std::string_view(&c, 1));
    }
  }
  return out;
}

}  // namespace tavilor
