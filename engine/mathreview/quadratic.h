#pragma once
// The quadratic-equation sheet: a X^2 + b X + c = 0 by the quadratic formula.

#include <string>
#include <string_view>

namespace tavilor {

struct QuadraticResult {
  double a = 1, b = 1, c = 0;  // the coefficients used (empty boxes as 1, 1 and 0)
  double discriminant = 0;     // b^2 - 4ac
  int rootCount = 0;           // 0, 1 (a linear equation) or 2 (equal roots counted twice)
  double x1 = 0, x2 = 0;
  // Two decimals each; "No solution." where there is no real root; x2Text is
  // empty for a linear equation.
  std::string discriminantText, x1Text, x2Text;
};

// An empty a or b counts as 1, an empty c as 0. X1 is the root with +sqrt(D),
// X2 the one with -sqrt(D). 0, or 1 with the reader's status for a box that
// is not a number, or status 64 when a result leaves the range of numbers.
int ComputeQuadratic(std::string_view a, std::string_view b, std::string_view c, QuadraticResult& out);

// "D;X1;X2" ("36.00;2.00;-4.00").
std::string FormatQuadraticResult(const QuadraticResult& r);

// The entry: "a;b;c" in.
int SolveQuadratic(std::string_view input, std::string& result);

}  // namespace tavilor
