#pragma once
// The system's one reader of compound formulas, and the molar mass built on it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/marked_text.h"

namespace tavilor {

inline constexpr int kMaxFormulaElements = 40;         // element occurrences (a hydrate counts two)
inline constexpr std::size_t kMaxFormulaLength = 255;  // characters of a formula text

struct FormulaElement {
  char symbol[3] = {' ', ' ', 0};  // second character a blank for one-letter symbols
  int atoms = 0;
  int index = 0;  // index in the element table (= atomic number)
};

struct ParsedFormula {
  std::vector<FormulaElement> elements;  // distinct elements in order of first appearance
};

// The formula text of a formula typed in the formula edit: markers dropped and
// the superscript charge removed, so the 2 of SO4 with charge 2- is never
// counted as atoms. Every caller that takes a formula from the edit uses this.
std::string FormulaTextFromKinds(std::string_view text, std::span<const int> kinds);
std::string FormulaTextFromMarkup(std::string_view marked);

// Parses a formula text (no markers). Returns 0, or a non-zero code after
// recording the status: 21 not a formula start, 1 unknown symbol or a
// lower-case letter without an upper-case one before it, 81 beyond the limits.
int ParseFormula(std::string_view formula, ParsedFormula& out);

struct FormulaWeightResult {
  double weight = 0;  // g/mol
  int decimals = 0;   // smallest mass decimals of the elements involved
  std::string text;   // weight printed with those decimals
};
// Molar mass of a formula text; a parse failure returns the parser's code.
int FormulaWeight(std::string_view formula, FormulaWeightResult& out);

// Characters and kinds of a formula as typed: 0, or status 11 and 1.
int CheckFormulaChars(std::string_view text, std::span<const int> kinds);

}  // namespace tavilor
