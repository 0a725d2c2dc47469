#pragma once
// The mole and molecular weight: molar mass, percent composition and the
// conversion of an amount between grams, moles and molecules.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

// One constant in both directions, so a mole-molecule round trip returns the amount.
inline constexpr double kAvogadroNumber = 6.02214076e23;

// Input: the formula text as the formula edit gives it, ";", then optionally
// the amount followed by its unit letter: "g" grams, "m" moles, none for a
// number of molecules (blanks in the amount are ignored). `kinds` runs
// parallel to the formula part (the text before the first ";"); superscripts
// there are a charge and weigh nothing.
//
// Result on success (0):
//   "MW;" then per element "atoms,symbol-chars,contribution,percentage%;"
//   (symbol-chars are two, a blank after one-letter symbols) and, when an
//   amount was given, "mass;moles;molecules;" as display texts (marked text)
//   at the amount's significant figures. Water with 36 g:
//   "18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;36.;2.0;1.2x10^24^;"
// The solution page is written to `pagePath`.
//
// Failures (code, status): 4/21 a subscript or superscript letter; 81 a
// formula over 255 characters or an amount over 255; 1/38 or 1/40 the amount's
// number syntax; 2/12 another character in the amount; 3/22 a negative
// amount; 3/9 an amount whose conversion leaves the range of numbers; the
// CheckFormulaChars and ParseFormula failures; 5/80 the page not written.
// An empty or zero amount counts as no amount.
enum MolecularWeightCode : int {
  kWeightAmountCharCode = 2,    // a character in the amount that belongs to no number
  kWeightAmountValueCode = 3,   // a negative amount, or one whose conversion leaves the range
  kWeightScriptLetterCode = 4,  // a letter in a subscript or superscript
};
int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds, std::string& result,
                        const std::string& pagePath);

enum class AmountUnit { kGrams, kMoles, kMolecules };

// The engine input from the form's fields: the amount is left out when empty.
std::string MolecularWeightInput(std::string_view formula, std::string_view amount, AmountUnit unit);

// The result text split for the form: the weight, the element rows, and the
// three amounts (empty without an amount).
struct MolecularWeightRow {
  std::string atoms;
  std::string symbol;  // trailing blank removed
  std::string weight;
  std::string percentage;  // with its "%"
};
struct MolecularWeightFields {
  std::string weight;
  std::vector<MolecularWeightRow> rows;
  bool hasAmount = false;
  std::string mass, moles, molecules;  // marked text
};
MolecularWeightFields SplitMolecularWeightResult(std::string_view result);

}  // namespace tavilor
