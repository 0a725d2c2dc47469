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

// Wizard step texts add a highlight bit to the kind; it does not change what
// the character is.
struct Occurrence {
  char first;
  char second;
  long long count;
  std::size_t at;  // where its symbol begins
};

// A formula failure at character `at`.
int FailAtChar(EngineStatus status, std::size_t at, int code = 1) {
  return FailAt(status, {-1, static_cast<int>(at)}, code);
}

// Multiplies the occurrences [from, to) by `factor`; false when a count would
// pass kMaxAtomCount (it could otherwise overflow an int further on).
bool Multiply(std::array<Occurrence, kMaxFormulaElements>& occ, int from, int to, long long factor) {
  for (int k = from; k < to; ++k) {
    auto& o = occ[static_cast<std::size_t>(k)];
    if (o.count > kMaxAtomCount / factor) return false;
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

int ParseFormula(std::string_view f, ParsedFormula& out) {
  out.elements.clear();
  if (f.size() > kMaxFormulaLength) return Fail(kStatusInputTooLong);
  if (f.empty() || !(IsLetter(f[0]) || f[0] == '(' || f[0] == '['))
    return FailAtChar(kStatusIllegalFormulaOrNumber, 0);

  std::array<Occurrence, kMaxFormulaElements> occ;
  int n = 0;
  struct Group {
    char close;
    int start;       // first occurrence inside the group
    std::size_t at;  // where it opens
  };
  std::array<Group, kMaxFormulaLength> groups;  // one per "(" or "[" at most
  int depth = 0;
  int pendingGroup = -1;  // start of the group closed just before, waiting for its number
  int segmentStart = 0;   // first occurrence after the last hydrate dot
  long long segmentFactor = 1;

  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '(' || c == '[') {
      groups[static_cast<std::size_t>(depth++)] = {c == '(' ? ')' : ']', n, i};
      pendingGroup = -1;
      ++i;
    } else if (c == ')' || c == ']') {
      if (depth == 0) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      const Group g = groups[static_cast<std::size_t>(--depth)];
      if (g.close != c || g.start == n) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      pendingGroup = g.start;
      ++i;
    } else if (IsUpper(c)) {
      if (n == kMaxFormulaElements) return FailAtChar(kStatusInputTooLong, i);
      occ[static_cast<std::size_t>(n++)] = {c, ' ', 1, i};
      pendingGroup = -1;
      ++i;
    } else if (IsLower(c)) {
      if (i == 0 || !IsUpper(f[i - 1]))
        return FailAtChar(kStatusInvalidElementSymbol, i, kLowerCaseSymbolCode);
      occ[static_cast<std::size_t>(n - 1)].second = c;
      pendingGroup = -1;
      ++i;
    } else if (IsDigit(c)) {
      long long value = 0;
      std::size_t j = i;
      for (; j < f.size() && IsDigit(f[j]); ++j) {
        value = value * 10 + (f[j] - '0');
        if (value > kMaxAtomCount) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      }
      if (value == 0) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      if (pendingGroup >= 0) {
        if (!Multiply(occ, pendingGroup, n, value)) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
        pendingGroup = -1;
      } else if (IsLetter(f[i - 1])) {  // i > 0: the formula cannot start with a digit
        occ[static_cast<std::size_t>(n - 1)].count = value;
      } else {
        return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      }
      i = j;
    } else if (IsHydrateDot(c)) {
      // A group cannot span the dot, and each side must hold something.
      if (depth > 0 || n == segmentStart) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      if (!Multiply(occ, segmentStart, n, segmentFactor)) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      std::size_t j = i + 1;
      while (j < f.size() && f[j] == ' ') ++j;
      long long factor = 0;
      bool hasDigits = false;
      for (; j < f.size() && IsDigit(f[j]); ++j) {
        hasDigits = true;
        factor = factor * 10 + (f[j] - '0');
        if (factor > kMaxAtomCount) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      }
      if (!hasDigits) factor = 1;  // "CuSO4.H2O" is one water
      if (factor == 0) return FailAtChar(kStatusIllegalFormulaOrNumber, i);
      segmentStart = n;
      segmentFactor = factor;
      pendingGroup = -1;
      i = j;
    } else if (c == ' ' || c == '+' || c == '-') {
      pendingGroup = -1;
      ++i;
    } else {
      return FailAtChar(kStatusIllegalFormulaChar, i);
    }
  }
  if (depth > 0)
    return FailAtChar(kStatusIllegalFormulaOrNumber, groups[static_cast<std::size_t>(depth - 1)].at);
  if (n == segmentStart || !Multiply(occ, segmentStart, n, segmentFactor))
    return FailAtChar(kStatusIllegalFormulaOrNumber, f.size());

  // Merge repeated symbols into their first appearance.
  for (int k = 0; k < n; ++k) {
    const Occurrence& o = occ[static_cast<std::size_t>(k)];
    FormulaElement* same = nullptr;
    for (auto& e : out.elements) {
      if (e.symbol[0] == o.first && e.symbol[1] == o.second) {
        same = &e;
        break;
      }
    }
    if (same) {
      if (same->atoms + o.count > kMaxAtomCount) return FailAtChar(kStatusIllegalFormulaOrNumber, o.at);
      same->atoms += static_cast<int>(o.count);
    } else {
      FormulaElement e;
      e.symbol[0] = o.first;
      e.symbol[1] = o.second;
      e.atoms = static_cast<int>(o.count);
      out.elements.push_back(e);
    }
  }
  for (auto& e : out.elements) {
    e.index = FindElement(e.symbol[0], e.symbol[1]);
    if (e.index == kElementNotFound) {
      out.elements.clear();
      std::size_t at = 0;  // where the symbol first stands
      for (int k = 0; k < n; ++k) {
        const Occurrence& o = occ[static_cast<std::size_t>(k)];
        if (o.first == e.symbol[0] && o.second == e.symbol[1]) {
          at = o.at;
          break;
        }
      }
      return FailAtChar(kStatusInvalidElementSymbol, at);
    }
  }
  return 0;
}

int FormulaWeight(std::string_view formula, FormulaWeightResult& out) {
  out = FormulaWeightResult{};
  ParsedFormula parsed;
  if (const int code = ParseFormula(formula, parsed)) return code;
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
