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

// Built as every entry is (see solution_page.h), without a page: the typed
// result is the equation record, WriteBalancedEquation its marked text.
//
// Reads and balances `equation` into `work`: on success it holds the species
// and their coefficients. Returns 0, or the status it recorded: 4 or 81
// (reading, or only the zero solution), 1 (unknown symbol), 2 (element on one
// side, no reactant or no product), 3 (no unique solution), 6 (no positive
// whole-number solution, or numbers beyond the arithmetic).
int ComputeBalance(MarkedText equation, EquationWork& work);

// The result text: the balanced equation as marked text ("2H`2` + O`2` = 2H`2`O").
std::string FormatBalanceResult(const EquationWork& work);

// The entry: ComputeBalance, then the balanced equation (coefficients,
// subscripts, charges and states) written into `balanced`.
int BalanceEquation(MarkedText equation, MarkedText& balanced, EquationWork& work);

// Fills `matrix` and work.rowCount. Returns 0, 1 or 2 after recording the status.
int BuildElementMatrix(EquationWork& work, ElementMatrix& matrix);

// Finds the coefficients: the one positive solution when the element rows
// leave one degree of freedom; with two, the electron-transfer row decides,
// or, when that row adds nothing, the shortest solution with the first
// coefficient 1. Returns 0, 3, 4 or 6 after recording the status.
int SolveCoefficients(const ElementMatrix& matrix, EquationWork& work);

// The row that balances the change of oxidation numbers (electrons lost and
// gained) over the species, from their oxidation numbers, which it stores in
// work.oxidation and work.oxidationTotal. Returns 0, or 1 when no row can be
// built (an oxidation number cannot be assigned, or no element changes).
int BuildRedoxRow(EquationWork& work, std::vector<long long>& row);

// The smallest whole numbers in the ratios of `x` (every x positive).
// Returns 0, or 6 after recording the status when they do not fit an int.
int IntegerCoefficients(std::span<const Rational> x, std::span<int> coefficients);

// Every coefficient a positive whole number, and atoms and charge equal on
// both sides. Returns 0 or 6 after recording the status.
int CheckBalance(const EquationWork& work);

// The equation with its coefficients as marked text: digits of formulas as
// subscripts (a hydrate count stays normal), charges as superscripts, states.
void WriteBalancedEquation(const EquationWork& work, MarkedText& out);

}  // namespace tavilor
