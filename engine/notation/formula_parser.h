#pragma once
// The system's one reader of compound formulas, and the molar mass built on it.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor {

inline constexpr int kMaxFormulaElements = 40;         // element occurrences (a hydrate counts two)
inline constexpr std::size_t kMaxFormulaLength = 255;  // characters of a formula text

struct FormulaElement {
  char symbol[3] = {' ', ' ', 0};  // second character a blank for one-letter symbols
  int atoms = 0;
  int index = 0;  // index in the element table (= atomic number)
  // The symbol without the blank of a one-letter symbol.
  std::string_view Symbol() const { return std::string_view(symbol, symbol[1] == ' ' ? 1 : 2); }
};

struct ParsedFormula {
  std::vector<FormulaElement> elements;  // distinct elements in order of first appearance
};

// The formula text of a formula typed in the formula edit: markers dropped and
// the superscript charge removed, so the 2 of SO4 with charge 2- is never
// counted as atoms. Every caller that takes a formula from the edit uses this.
std::string FormulaTextFromKinds(std::string_view text, std::span<const int> kinds);
std::string FormulaTextFromMarkup(std::string_view marked);
// Where the character `at` of FormulaTextFromKinds(text, kinds) stands in
// `text` (text.size() past its end): a failure's place as typed.
std::size_t PositionInTyped(std::string_view text, std::span<const int> kinds, std::size_t at);
// For an entry whose formula field `field` failed to parse from
// FormulaTextFromKinds(text, kinds): names the field and moves the
// character to where it stands in `text`. Returns `code`.
int PlaceFormulaFault(int code, int field, std::string_view text, std::span<const int> kinds);

// Parses a formula text (no markers). Returns 0, or a non-zero code after
// recording the status: 21 not a formula start, 1 unknown symbol or a
// lower-case letter without an upper-case one before it, 81 beyond the limits.
//
// Round and square groups nest to any depth and may open the formula
// ("(NH4)2CO3", "[Cu(NH3)4]SO4"); the digits right after a closing bracket
// multiply the whole group. A "." or "*" starts an adduct whose leading number
// (1 when absent) multiplies everything after it: "CuSO4.5H2O" adds 10 H and
// 5 O, "CuSO4.H2O" one water. Blanks, "+" and "-" are ignored. Also rejected
// with status 21: an unmatched or empty bracket, a count or multiplier of 0 or
// above kMaxAtomCount, a digit that follows neither a symbol nor a closing
// bracket, an empty part after a hydrate dot, and a dot inside a bracket;
// any character outside the formula alphabet is status 11.
// Result codes: kLowerCaseSymbolCode for the lower-case letter fault, 1 for
// every other one. Every failure places its character (FaultPlace): the
// offending one, the first letter of an unknown symbol, the bracket left
// open, or the end when something is missing there.
inline constexpr int kLowerCaseSymbolCode = 2;
int ParseFormula(std::string_view formula, ParsedFormula& out);

inline constexpr long long kMaxAtomCount = 1'000'000'000;  // atoms of one element

// The grammar under ParseFormula, shared with the equation reader so that both
// read a formula alike: symbols with their counts, merged in order of first
// appearance, before the element table is consulted. Each caller turns a fault
// into its own status.
struct FormulaCount {
  char symbol[3];  // second character a blank for one-letter symbols
  long long count;
};
enum class FormulaFault {
  kNone,
  kTooLong,          // more than kMaxFormulaLength characters
  kNotAFormula,      // a bad start, a bracket, count or dot out of place, a count of 0
  kCharacter,        // a character outside the formula alphabet
  kLowerCase,        // a lower-case letter without an upper-case one before it
  kTooManyElements,  // more than kMaxFormulaElements occurrences
  kCountTooLarge,    // an element's atoms beyond kMaxAtomCount
};
// The equation reader's older reading, kept where it differs: a count of 0
// removes the entry, and a third letter of a symbol replaces the second.
struct FormulaLeniency {
  bool zeroCounts = false;
  bool thirdLetter = false;
};
struct FormulaCounts {
  std::array<FormulaCount, kMaxFormulaElements> entries;  // the first `size` are read
  std::array<std::size_t, kMaxFormulaElements> at;        // where each entry's symbol first stands
  int size = 0;
  std::size_t faultAt = 0;  // on a fault, the offending character (the end when something is missing)
};
FormulaFault ReadFormulaCounts(std::string_view formula, FormulaCounts& out, FormulaLeniency leniency = {});

// HTML of a formula text for a page: digits lowered, except a hydrate
// coefficient (from the dot to the next letter); the dot shown as a middle dot.
std::string FormulaDisplayHtml(std::string_view formula);

struct FormulaWeightResult {
  double weight = 0;  // g/mol
  int decimals = 0;   // smallest mass decimals of the elements involved
  std::string text;   // weight printed with those decimals
};
// Molar mass of a formula text (no markers; see FormulaTextFromKinds); a parse
// failure returns the parser's code with its status.
int FormulaWeight(std::string_view formula, FormulaWeightResult& out);

// Characters and kinds of a formula as typed: 0, or status 11 and 1. Allowed
// are letters, digits, blanks and ( ) [ ] * + - . ; a digit must be a
// subscript unless it is a hydrate coefficient (one of the two characters
// before it is "." or "*"). Superscript characters are a charge and are not
// judged. Kinds beyond the end of `kinds` count as normal. The failure
// places the offending character.
int CheckFormulaChars(std::string_view text, std::span<const int> kinds);

}  // namespace tavilor
