#pragma once
// The algebraic balancer: whole-number coefficients for a chemical equation
// from the null space of its element matrix, computed exactly in integers.
// Every module that needs a balanced reaction calls BalanceEquation.

#include <span>
#include <string>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

// A fraction in lowest terms with a positive denominator.
struct Rational {
  long long num = 0;
  long long den = 1;
  bool operator==(const Rational&) const = default;
};

// One row per element in order of first appearance, then a charge row when
// the equation is ionic; one column per species. Product columns are negated,
// so a balanced equation satisfies A x = 0 with every x positive.
struct ElementMatrix {
  int rows = 0;
  int cols = 0;
  std::vector<long long> values;  // row-major
  long long at(int r, int c) const { return values[static_cast<std::size_t>(r * cols + c)]; }
};

// How many independent balances the search chooses among; an equation with
// more is status 3.
inline constexpr int kMaxIndependentBalances = 4;

// An oxidation number that some atoms of an element have in the equation, and
// how many of them stand on each side in the chosen answer.
struct OxidationClassCount {
  ElementSymbol symbol{};
  long long numerator = 0;  // the oxidation number as a fraction in lowest terms
  long long denominator = 1;
  long long atoms = 0;
};

// How the coefficients were chosen. A unique balance is one reaction with
// multiplier 1. With several independent balances, `reactions` are that many
// independent balanced reactions (one coefficient per species, 0 where a
// species takes no part) and scale * answer = sum of multipliers[i] *
// reactions[i], all positive.
struct BalanceChoice {
  int independentBalances = 0;
  std::vector<std::vector<long long>> reactions;
  std::vector<long long> multipliers;
  long long scale = 1;
  // With several balances: the classes the answer balances that some other
  // balance does not (the atoms that keep their oxidation number).
  std::vector<OxidationClassCount> keptClasses;
  long long coefficientSum = 0;  // of the answer
};

struct BalanceResult {
  EquationWork work;
  BalanceChoice choice;
};

// Built as every entry is (see solution_page.h): the typed result is the
// equation record (and how its coefficients were chosen), WriteBalancedEquation
// its marked text, WriteBalancePage the page.
//
// Reads and balances `equation` into `work`: on success it holds the species
// and their coefficients. Returns 0, or the status it recorded: 4 or 81
// (reading, or only the zero solution), 1 (unknown symbol), 2 (element on one
// side, no reactant or no product), 3 (more than kMaxIndependentBalances
// independent balances), 6 (no positive whole-number solution within the
// search, numbers beyond 64 bits, or a failed check of the result).
//
// When the equation balances in more than one independent way, the answer is
// the balance, with every coefficient a positive whole number, in which the
// most (element, oxidation number) classes have as many atoms on the left as
// on the right; then the one with the smallest sum of coefficients; then the
// smallest coefficients in species order.
int ComputeBalance(MarkedText equation, EquationWork& work);
int ComputeBalance(MarkedText equation, BalanceResult& result);

// The result text: the balanced equation as marked text ("2H`2` + O`2` = 2H`2`O").
std::string FormatBalanceResult(const EquationWork& work);

// The number of independent balances on the first line, then one independent
// balanced reaction a line (the balanced equation itself when it is unique).
std::string FormatBalanceFamily(const BalanceResult& result);

// Appends the step-by-step page: the element equations, the independent
// balances and why the answer is the one chosen, the check.
void WriteBalancePage(const BalanceResult& result, std::string& page);

// Compute, then write the page to `pagePath` (kPageNotWrittenCode, status 80,
// when it cannot be written).
int CalcBalance(MarkedText equation, BalanceResult& result, const std::string& pagePath);

// The entry: ComputeBalance, then the balanced equation (coefficients,
// subscripts, charges and states) written into `balanced`.
int BalanceEquation(MarkedText equation, MarkedText& balanced, EquationWork& work);

// Fills `matrix` and work.rowCount. Returns 0, 1 or 2 after recording the status.
int BuildElementMatrix(EquationWork& work, ElementMatrix& matrix);

// Finds the coefficients: the one positive solution when the element and
// charge rows leave one degree of freedom, else the choice described at
// ComputeBalance, recorded in `choice` when given. Returns 0, 3, 4 or 6 after
// recording the status.
int SolveCoefficients(const ElementMatrix& matrix, EquationWork& work, BalanceChoice* choice = nullptr);

// The row that balances the change of oxidation numbers (electrons lost and
// gained) over the species, from their oxidation numbers, which it stores in
// work.oxidation and work.oxidationTotal. Returns 0, or 1 when no row can be
// built (an oxidation number cannot be assigned, or no element changes).
int BuildRedoxRow(EquationWork& work, std::vector<long long>& row);

// The smallest whole numbers in the ratios of `x` (every x positive).
// Returns 0, or 6 after recording the status when they pass 64 bits.
int IntegerCoefficients(std::span<const Rational> x, std::span<long long> coefficients);

// Every coefficient a positive whole number, and atoms and charge equal on
// both sides. Returns 0 or 6 after recording the status.
int CheckBalance(const EquationWork& work);

// The last guard before an equation is shown: CheckBalance, and every
// species' entries the atoms its text gives when read again the way the
// formula parser reads it. Returns 0 or 6 after recording the status.
int CheckBalanceOfTexts(const EquationWork& work);

// The equation with its coefficients as marked text: digits of formulas as
// subscripts (a hydrate count stays normal), charges as superscripts, states.
void WriteBalancedEquation(const EquationWork& work, MarkedText& out);
// The same with other coefficients; a species with coefficient 0 is left out.
void WriteEquationWith(const EquationWork& work, std::span<const long long> coefficients, MarkedText& out);

// The species of an equation as a list of them shows them: the text cut at
// "=" and at every "+" of normal size (a charge's "+" stays), each piece
// trimmed and without its leading coefficient digits, reactants first.
std::vector<MarkedText> SplitEquationSpecies(const MarkedText& equation);

}  // namespace tavilor
