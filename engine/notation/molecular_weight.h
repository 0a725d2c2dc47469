#pragma once
// The mole and molecular weight: molar mass, percent composition and the
// conversion of an amount between grams, moles and molecules.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/formula_parser.h"

namespace tavilor {

// One constant in both directions, so a mole-molecule round trip returns the amount.
inline constexpr double kAvogadroNumber = 6.02214076e23;

// The molar mass, the percent composition and, when an amount is given, the
// amount in grams, moles and molecules. Built as every entry is (see
// solution_page.h): ComputeMolecularWeight gives the numbers and texts,
// FormatMolecularWeightResult the result text, WriteMolecularWeightPage the page.
struct MolecularWeightRow {
  FormulaElement element;      // symbol (two characters), atoms, atomic number
  double weight = 0;           // the element's share of the molar mass, g/mol
  std::string weightText;      // printed with the element's own mass decimals
  double percentage = 0;       // of the molar mass
  std::string percentageText;  // four decimals, without the "%"
};

// The quantity the amount was given in; kNone when there is nothing to convert.
enum class GivenAmount { kNone, kMass, kMoles, kMolecules };

struct MolecularWeightResult {
  std::string formula;                   // the formula text: markers dropped, the charge removed
  double weight = 0;                     // molar mass, g/mol
  std::string weightText;                // printed with the fewest mass decimals of its elements
  std::vector<MolecularWeightRow> rows;  // one per element, in order of first appearance
  GivenAmount given = GivenAmount::kNone;
  double mass = 0, moles = 0, molecules = 0;
  // Display texts (marked text) at the amount's significant figures; empty without an amount.
  std::string massText, molesText, moleculesText;
  bool HasAmount() const { return given != GivenAmount::kNone; }
};

// Input: the formula text as the formula edit gives it, ";", then optionally
// the amount followed by its unit letter: "g" grams, "m" moles, none for a
// number of molecules (blanks in the amount are ignored). `kinds` runs
// parallel to the formula part (the text before the first ";"); superscripts
// there are a charge and weigh nothing. An empty or zero amount counts as no
// amount.
//
// Failures (code, status): 4/21 a subscript or superscript letter; 1/81 a
// formula over 255 characters or an amount over 255; 1/38 or 1/40 the amount's
// number syntax; 2/12 another character in the amount; 3/22 a negative
// amount; 3/9 an amount whose conversion leaves the range of numbers; the
// CheckFormulaChars and ParseFormula failures. Each failure is placed
// (FaultPlace) in field 0, the formula, or field 1, the amount, at the
// character as typed where it can be told.
enum MolecularWeightCode : int {
  kWeightAmountCharCode = 2,    // a character in the amount that belongs to no number
  kWeightAmountValueCode = 3,   // a negative amount, or one whose conversion leaves the range
  kWeightScriptLetterCode = 4,  // a letter in a subscript or superscript
};
int ComputeMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds,
                           MolecularWeightResult& out);

// The result text: "MW;" then per element "atoms,symbol-chars,contribution,percentage%;"
// (symbol-chars are two, a blank after one-letter symbols) and, with an
// amount, "mass;moles;molecules;" as display texts. Water with 36 g:
//   "18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;36.;2.0;1.2x10^24^;"
std::string FormatMolecularWeightResult(const MolecularWeightResult& r);

// Appends the step-by-step page to `page`.
void WriteMolecularWeightPage(const MolecularWeightResult& r, std::string& page);

// Compute, then write the page to `pagePath` (5/80 when it cannot be written).
int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds,
                        MolecularWeightResult& out, const std::string& pagePath);
// The text entry: the result text above, empty on failure.
int CalcMolecularWeight(std::string_view formulaAndAmount, std::span<const int> kinds, std::string& result,
                        const std::string& pagePath);

enum class AmountUnit { kGrams, kMoles, kMolecules };

// The engine input from the form's fields: the amount is left out when empty.
std::string MolecularWeightInput(std::string_view formula, std::string_view amount, AmountUnit unit);

}  // namespace tavilor
