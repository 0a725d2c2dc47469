#pragma once
// Formulas and equations typed the way people type them: "H2O", "Ca(OH)2",
// "SO4^2-", "Na+", "2Fe + 3Cl2 = 2FeCl3", "CuSO4.5H2O". One rule turns such
// text into text and kinds: the formula edit control applies it to each key
// and to pasted text, tavilor-calc to its formula and equation fields.

#include <span>
#include <string_view>

#include "engine/notation/marked_text.h"

namespace tavilor {

// The kind of `c` typed directly after `text` (with its `kinds`), outside
// any marker:
//  - a digit directly after an element symbol of the table, ")" or "]", or
//    after a subscript digit, is a subscript ("H2O", "C12H22O11", "Ca(OH)2");
//  - "+" or "-" directly after a species (an element symbol, a subscript
//    digit, ")", "]" or a free electron "e") is a one-charge superscript
//    ("Na+", "Cl-", "e-"), and so is one right after a raised digit or sign;
//  - everything else is normal: a coefficient ("2H2O"), the hydrate count
//    after the dot ("CuSO4.5H2O"), a number ("1.5e23", "5E3", "1e-3") and
//    " + " between blanks.
int AutomaticKind(std::string_view text, std::span<const int> kinds, char c);

// A one-charge sign from AutomaticKind is a separator after all when `next`
// follows it directly: "H2+O2", "A->B".
constexpr bool SignTurnsSeparator(char next) {
  return (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') || (next >= '0' && next <= '9') ||
         next == '[' || next == '>';
}

// What a charge typed after a "^" holds; the first other character ends it.
constexpr bool IsChargeCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

// Typed text to text and kinds. Backticks and carets still mark: a pair of
// backticks encloses a subscript, and a caret closed again before the next
// blank a superscript, as MarkupToKinds reads them. A caret that is not
// closed before a blank raises the charge after it, up to the first
// character that is no digit or sign ("Cu^2+ + Ag", "SO4^2-(aq)"). Every
// other character takes its AutomaticKind, and a one-charge sign turns back
// into a separator where SignTurnsSeparator says so. Marked text that is a
// valid formula or equation keeps its meaning. No length limit: the callers
// keep theirs.
MarkedText PlainFormulaToKinds(std::string_view typed);

// A formula field, which may hold a number instead: a field whose first
// non-blank character is a digit, sign or point is a number and is read as
// marked text; anything else as PlainFormulaToKinds reads it.
MarkedText FormulaFieldToKinds(std::string_view typed);

}  // namespace tavilor
