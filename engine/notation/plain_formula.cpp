#include "engine/notation/plain_formula.h"

#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"

namespace tavilor {
namespace {

int KindAt(std::span<const int> kinds, std::size_t i) {
  return i < kinds.size() ? DrawnKind(kinds[i]) : KIND_NORMAL;
}

// The text ends with an element symbol of normal size ("H", "Cl").
bool EndsWithSymbol(std::string_view text, std::span<const int> kinds) {
  const std::size_t n = text.size();
  const char last = text[n - 1];
  if (KindAt(kinds, n - 1) != KIND_NORMAL) return false;
  if (IsUpper(last)) return IsElementSymbol(last, ' ');
  return IsLower(last) && n >= 2 && IsUpper(text[n - 2]) && KindAt(kinds, n - 2) == KIND_NORMAL &&
         IsElementSymbol(text[n - 2], last);
}

// The text ends with a free electron: an "e" that begins a term, maybe after
// its coefficient ("e", "+ 2e"). Digits and an "e" that begin the text are a
// number ("1e-3").
bool EndsWithElectron(std::string_view text, std::span<const int> kinds) {
  const std::size_t n = text.size();
  if (text[n - 1] != 'e' || KindAt(kinds, n - 1) != KIND_NORMAL) return false;
  std::size_t start = n - 1;
  while (start > 0 && IsDigit(text[start - 1]) && KindAt(kinds, start - 1) == KIND_NORMAL) --start;
  if (start == 0) return n == 1;
  const char before = text[start - 1];
  return before == ' ' || before == '+' || before == '=' || before == '>';
}

// A caret whose closing caret comes before the next blank encloses a
// superscript, as in marked text; any other caret opens a typed charge.
bool ClosedBeforeBlank(std::string_view typed, std::size_t from) {
  for (std::size_t j = from; j < typed.size(); ++j) {
    if (typed[j] == '^') return true;
    if (typed[j] == ' ') return false;
  }
  return false;
}

}  // namespace

int AutomaticKind(std::string_view text, std::span<const int> kinds, char c) {
  const bool sign = c == '+' || c == '-';
  if (text.empty() || (!sign && !IsDigit(c))) return KIND_NORMAL;
  const std::size_t last = text.size() - 1;
  const char before = text[last];
  const int kind = KindAt(kinds, last);
  if (IsDigit(c)) {
    if (kind == KIND_SUBSCRIPT) return IsDigit(before) ? KIND_SUBSCRIPT : KIND_NORMAL;
    if (kind != KIND_NORMAL) return KIND_NORMAL;
    return before == ')' || before == ']' || EndsWithSymbol(text, kinds) ? KIND_SUBSCRIPT : KIND_NORMAL;
  }
  if (sign) {
    if (kind == KIND_SUPERSCRIPT) return IsChargeCharacter(before) ? KIND_SUPERSCRIPT : KIND_NORMAL;
    if (kind == KIND_SUBSCRIPT) return IsDigit(before) ? KIND_SUPERSCRIPT : KIND_NORMAL;
    return before == ')' || before == ']' || EndsWithSymbol(text, kinds) || EndsWithElectron(text, kinds)
               ? KIND_SUPERSCRIPT
               : KIND_NORMAL;
  }
  return KIND_NORMAL;
}

MarkedText PlainFormulaToKinds(std::string_view typed) {
  enum class State { kNormal, kSubscript, kRaised, kCharge };  // kRaised: a caret pair
  // Written in place and cut to length at the end: the markers drop out.
  MarkedText out;
  out.text.resize(typed.size());
  out.kinds.resize(typed.size());
  std::size_t n = 0;
  State state = State::kNormal;
  constexpr std::size_t kNoSign = std::string_view::npos;
  std::size_t sign = kNoSign;  // a one-charge sign from the rule, while it is the last character
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == '`') {
      state = state == State::kSubscript ? State::kNormal : State::kSubscript;
      sign = kNoSign;
      continue;
    }
    if (c == '^') {
      if (state == State::kRaised || state == State::kCharge) {
        state = State::kNormal;
      } else {
        state = ClosedBeforeBlank(typed, i + 1) ? State::kRaised : State::kCharge;
      }
      sign = kNoSign;
      continue;
    }
    if (state == State::kCharge && !IsChargeCharacter(c)) state = State::kNormal;
    int kind = KIND_NORMAL;
    switch (state) {
      case State::kSubscript:
        kind = KIND_SUBSCRIPT;
        sign = kNoSign;
        break;
      case State::kRaised:
      case State::kCharge:
        kind = KIND_SUPERSCRIPT;
        sign = kNoSign;
        break;
      case State::kNormal:
        if (sign != kNoSign && SignTurnsSeparator(c)) out.kinds[sign] = KIND_NORMAL;
        kind =
            AutomaticKind(std::string_view(out.text.data(), n), std::span<const int>(out.kinds.data(), n), c);
        sign = kind == KIND_SUPERSCRIPT ? n : kNoSign;
        break;
    }
    out.text[n] = c;
    out.kinds[n] = kind;
    ++n;
  }
  out.text.resize(n);
  out.kinds.resize(n);
  return out;
}

MarkedText FormulaFieldToKinds(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first != std::string_view::npos) {
    const char c = typed[first];
    if (IsDigit(c) || c == '+' || c == '-' || c == '.') return MarkupToKinds(typed);
  }
  return PlainFormulaToKinds(typed);
}

}  // namespace tavilor
