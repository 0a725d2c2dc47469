/*
 * Checks the wizard's exact-number helpers. ToFraction turns a double into a numerator and
 * denominator, ReduceByPrimes divides a list of integers by the primes up to 13, and exact::Lcm
 * gives a least common multiple. Fraction arithmetic keeps results in lowest terms and throws
 * IntegerOverflow when a value leaves 64 bits. One table drives the first three routines, and
 * there an empty expected list means ToFraction reports failure or Lcm throws.
 */
#include "engine/equations/wizard_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tavilor {
namespace {

// One table for the wizard's number routines: each row names the routine,
// its input and what it must give.
TEST(WizardNumbers, Routines) {
  enum Routine { kFraction, kPrimes, kMultiple };
  struct Case {
    Routine routine;
    std::vector<double> input;
    std::vector<long long> expected;  // num, den; the reduced values; the multiple
    const char* why;
  } cases[] = {
      {kFraction, {0.5}, {1, 2}, "1/f is whole"},
      {kFraction, {3.5}, {7, 2}, "whole part carried into the numerator"},
      {kFraction, {0.75}, {3, 4}, "continued fraction, k = 1"},
      {kFraction, {2.0 / 3.0}, {2, 3}, "repeating decimal"},
      {kFraction, {0.4}, {2, 5}, "g/n"},
      {kFraction, {5.0 / 13.0}, {5, 13}, "needs k = 3"},
      {kFraction, {1.0 / 7.0}, {1, 7}, "1/7"},
      {kFraction, {10.0 / 3.0}, {10, 3}, "above one"},
      {kFraction, {-3.5}, {-7, 2}, "the sign stays on the numerator"},
      {kFraction, {6.0}, {6, 1}, "a whole number"},
      {kFraction, {10000.0}, {10000, 1}, "a multiple of 10000"},
      {kFraction, {2500.0}, {10000, 4}, "a share of 10000 comes back over its denominator"},
      {kFraction, {5000.0}, {10000, 2}, "half of 10000"},
      {kFraction, {4990.0}, {9980, 2}, "last digits near 5000 read as halves"},
      {kFraction, {1e-7}, {0, 1}, "below the tolerance is 0"},
      {kFraction, {std::nan("")}, {}, "not a number"},
      {kFraction, {1e19}, {}, "beyond 64 bits"},
      {kFraction, {std::numeric_limits<double>::infinity()}, {}, "infinite"},
      {kPrimes, {6, 4}, {3, 2}, "2 divides both"},
      {kPrimes, {12, 18, 30}, {2, 3, 5}, "2 then 3, each while all divide"},
      {kPrimes, {26, 39}, {2, 3}, "13 is the last prime tried"},
      {kPrimes, {34, 51}, {34, 51}, "17 is not tried"},
      {kPrimes, {0, 6}, {0, 1}, "a zero does not stop a division"},
      {kPrimes, {0, 0}, {0, 0}, "all zero stays"},
      {kPrimes, {7}, {1}, "a single value"},
      {kMultiple, {4, 6}, {12}, "not the product"},
      {kMultiple, {1, 7}, {7}, "one"},
      {kMultiple, {8, 8}, {8}, "equal"},
      {kMultiple, {4294967311.0, 4294967313.0}, {}, "beyond 64 bits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    switch (c.routine) {
      case kFraction: {
        Fraction f;
        // ToFraction returns whether it succeeded, and that must match whether the row expects a
        // value.
        ASSERT_EQ(ToFraction(c.input[0], f), !c.expected.empty());
        if (!c.expected.empty()) {
          EXPECT_EQ(f, (Fraction{c.expected[0], c.expected[1]}));
        }
        break;
      }
      case kPrimes: {
        // ReduceByPrimes works on integers in place, so the table's doubles are converted first.
        std::vector<long long> values(c.input.begin(), c.input.end());
        ReduceByPrimes(values);
        EXPECT_EQ(values, c.expected);
        break;
      }
      case kMultiple: {
        // 4294967311 and 4294967313 are odd and differ by 2, so their gcd is 1. Their lcm is then
        // the product, about 1.84e19, which is above the long long limit of about 9.22e18 and so
        // throws.
        const auto a = static_cast<long long>(c.input[0]);
        const auto b = static_cast<long long>(c.input[1]);
        if (c.expected.empty()) {
          EXPECT_THROW(exact::Lcm(a, b), IntegerOverflow);
        } else {
          EXPECT_EQ(exact::Lcm(a, b), c.expected[0]);
        }
        break;
      }
    }
  }
}

TEST(WizardNumbers, FractionsStayInLowestTerms) {
  const Fraction sixth{1, 6};
  const Fraction third{1, 3};
  const Fraction half{1, 2};
  const Fraction zero{0, 1};
  // MakeFraction reduces 6/-4 and moves the sign onto the numerator, giving -3/2.
  EXPECT_EQ(MakeFraction(6, -4), (Fraction{-3, 2}));
  EXPECT_EQ(sixth + third, half);
  EXPECT_EQ(half - half, zero);
  EXPECT_EQ(third * MakeFraction(9, 2), (Fraction{3, 2}));
  EXPECT_EQ(MakeFraction(8, 3) / MakeFraction(2, 1), (Fraction{4, 3}));
  // Dividing by a zero fraction raises IntegerOverflow.
  EXPECT_THROW(half / zero, IntegerOverflow);
  // big is 2^62, so big + big is 2^63, one past the long long maximum.
  const Fraction big{std::numeric_limits<long long>::max() / 2 + 1, 1};
  EXPECT_THROW(big + big, IntegerOverflow);
}

}  // namespace
}  // namespace tavilor
