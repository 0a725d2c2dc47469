#pragma once
// The empirical formula of a compound from the percentages, masses or moles of
// its elements, and its molecular formula when the molar mass is known.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

inline constexpr int kMaxEmpiricalElements = 40;
inline constexpr int kMaxEmpiricalMultiplier = 360;  // largest multiplier tried to make the ratios whole

// One element row: as given, in moles, and its place in the formula.
struct EmpiricalFormulaElement {
  char symbol[3] = {' ', ' ', 0};  // second character a blank for one-letter symbols
  int atomicNumber = 0;
  double value = 0;      // as given: percent, grams or moles
  bool asMoles = false;  // the value is moles, not grams
  double moles = 0;
  double ratio = 0;         // moles over the smallest number of moles
  long long subscript = 0;  // in the empirical formula
  std::string_view Symbol() const { return std::string_view(symbol, symbol[1] == ' ' ? 1 : 2); }
};

// Built as every entry is (see solution_page.h).
struct EmpiricalFormulaResult {
  bool percentages = false;  // the rows were given in percent (a 100 g sample)
  std::vector<EmpiricalFormulaElement> elements;
  std::size_t smallest = 0;      // the element with the fewest moles
  int multiplier = 1;            // makes the ratios whole
  std::string empiricalFormula;  // marked text
  double empiricalWeight = 0;
  std::string empiricalWeightText;  // printed with the fewest mass decimals of its elements
  // With a molecular weight (factor > 0): how many empirical units make a molecule.
  long long factor = 0;
  std::string molecularWeightTyped;  // as typed
  double molecularWeight = 0;
  std::string molecularWeightText;  // two decimals
  std::string molecularFormula;     // marked text; empty without a molecular weight
};

// Input: one field per element, "symbol value" followed by its unit mark
// ("%" percentage, "g" grams, "m" moles), each field followed by ";", then the
// molecular weight when known: "C 40.00%;H 6.71%;O 53.29%;180.16". A last
// field that begins with a number is the molecular weight. Percentages must
// not be mixed with masses or moles; grams and moles rows may be mixed.
//
// Failures (code, status): 1/32 no element field; 1/81 more than 40 element
// fields or a field over 255 characters; 1/38 or 1/40 a value or the molecular
// weight is not a number; 4/24 the molecular weight is not positive; 2/21
// percentage fields mixed with others; 1/1 a field that is not a known symbol,
// a blank and a value; 3/24 a value that is not positive; 3/39 an element
// given twice; 3/13 percentages that do not add to 100 (within 0.01); 1/23 no
// multiplier up to 360 makes the ratios whole, or the molecular weight is not
// a whole multiple of the empirical weight. A failure in one field is placed
// (FaultPlace) at the field and, where it can be told, the character.
enum EmpiricalFormulaCode : int {
  kEmpiricalMixedUnitsCode = 2,  // percentages mixed with masses or moles
  kEmpiricalValueCode = 3,       // a value not positive, an element twice, a sum not 100
  kEmpiricalWeightCode = 4,      // the molecular weight not positive
};
int ComputeEmpiricalFormula(std::string_view input, EmpiricalFormulaResult& out);

// The result text: "empirical;empirical weight;" and, with a molecular
// weight, "molecular;molecular weight;", formulas as marked text:
// "CH`2`O;30.026;C`6`H`12`O`6`;180.16;".
std::string FormatEmpiricalFormulaResult(const EmpiricalFormulaResult& r);

// Appends the step-by-step page to `page`.
void WriteEmpiricalFormulaPage(const EmpiricalFormulaResult& r, std::string& page);

// Compute, then write the page to `pagePath` (5/80 when it cannot be written).
int CalcEmpiricalFormula(std::string_view input, EmpiricalFormulaResult& out, const std::string& pagePath);
// The text entry: the result text above, empty on failure.
int CalcEmpiricalFormula(std::string_view input, std::string& result, const std::string& pagePath);

enum class EmpiricalUnit { kPercent, kGrams, kMoles };

struct EmpiricalRow {
  std::string element;
  std::string value;
};
// The engine input from the form's list: rows up to the first empty one, each
// "element value" without trailing blanks plus the unit mark, then the
// molecular weight (left out when empty).
std::string EmpiricalFormulaInput(std::span<const EmpiricalRow> rows, EmpiricalUnit unit,
                                  std::string_view molecularWeight);

}  // namespace tavilor
