// The quadratic equation a X^2 + b X + c = 0: the discriminant and both
// roots with two decimals, empty coefficients as specified.

#include <gtest/gtest.h>

#include <string>

#include "engine/mathreview/quadratic.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// The results read "D;X1;X2" with two decimals. For "1;2;-8": D = 4 + 32 = 36, X1 = (-2 + 6) / 2 =
// 2 and X2 = (-2 - 6) / 2 = -4.
TEST(Quadratic, Solutions) {
  // In the 1e-10 case, D = 1e10 + 4e-5 prints as 1e10. The small root 1.00 must still come out
  // whole, while the large root is about -b/a = -1e15.
  const ResultCase cases[] = {
      {"1;2;-8", "36.00;2.00;-4.00", "two roots, X1 with +sqrt(D)"},
      {"1;-3;2", "1.00;2.00;1.00", "X1 is the larger for a > 0"},
      {"2;3;-5", "49.00;1.00;-2.50", "the guide's example"},
      {"-1;0;4", "16.00;-2.00;2.00", "a < 0: X1 with +sqrt(D) is the smaller"},
      {"1;-2;1", "0.00;1.00;1.00", "a double root"},
      {"1;0;0", "0.00;0.00;0.00", "both roots zero, no minus sign"},
      {"1;0;1", "-4.00;No solution.;No solution.", "no real root"},
      {"0;2;-4", "4.00;2.00;", "a linear equation has one root and an empty X2"},
      {"0;0;5", "0.00;No solution.;No solution.", "no equation at all"},
      {";;", "1.00;0.00;-1.00", "empty a and b count as 1, empty c as 0"},
      {" ;-5; ", "25.00;5.00;0.00", "blank boxes are empty"},
      {"1e-10;1e5;-1e5", "10000000000.00;1.00;-1000000000000000.00",
       "the small root keeps its digits (the plain formula loses them to a difference)"},
      {"1x10-10;1e5;-1e5", "10000000000.00;1.00;-1000000000000000.00", "typed with x10"},
  };
  // ExpectResults calls SolveQuadratic on each input and compares the result text.
  ExpectResults(cases, SolveQuadratic);
}

// Each refusal returns 1 and sets one status. The two range cases fail only in the arithmetic: b²
// overflows in one, and the root of about -b/a = -1e310 overflows in the other.
TEST(Quadratic, RefusedInput) {
  const FailureCase refused[] = {
      {"1;2;5k", 1, kStatusLetterInNumber, "a letter"},
      {"1;2;x", 1, kStatusIllegalNumber, "x is no number"},
      {"1,5;2;3", 1, kStatusIllegalNumber, "a decimal comma"},
      {"1;2;3;4", 1, kStatusIllegalNumber, "a fourth field"},
      {"1e200;1e200;1", 1, kStatusOutOfRange, "the discriminant overflows"},
      {"1e-300;1e10;1", 1, kStatusOutOfRange, "a root overflows"},
  };
  // TextEntryCode adapts the two-argument entry for ExpectFailures.
  ExpectFailures(refused, TextEntryCode(SolveQuadratic));
}

}  // namespace
}  // namespace tavilor
