// The significant-figure sheet: counting, rounding, and the four operations
// with the precision rules of a chemistry course.

#include <gtest/gtest.h>

#include <string>

#include "engine/mathreview/significant_figures.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// GetSigFigs returns 0 on success and writes the count. A power typed as x10 adds no figures, so
// "1.5x103" counts 2.
TEST(SignificantFigures, GetCountsTheTypedNumber) {
  const struct {
    const char* box;
    int count;
    const char* why;
  } cases[] = {
      {"0.00120", 3, "leading zeros do not count, the trailing one does"},
      {"250", 2, "trailing zeros of a whole number do not count"},
      {"250.", 3, "the point makes them count"},
      {"1.5x103", 2, "typed with x10: only the mantissa's digits"},
      {"0", 0, "zero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + ": " + c.why);
    // The count starts at -1, so a call that never writes it cannot pass on the zero case.
    int count = -1;
    EXPECT_EQ(GetSigFigs(c.box, count), 0);
    EXPECT_EQ(count, c.count);
  }
  const FailureCase refused[] = {
      {"5kg", 1, kStatusLetterInNumber, "a unit is no number"},
      {"1+5", 1, kStatusIllegalNumber, "a sign inside"},
      {"1,000", 1, kStatusIllegalNumber, "a thousands comma"},
  };
  // GetSigFigs has an output count, so a lambda supplies one and returns only the code.
  ExpectFailures(refused, [](const std::string& box) {
    int count = 0;
    return GetSigFigs(box, count);
  });
}

// Rounding never adds figures the number lacks. "25;4" gives "25." with a point to show its two
// figures are whole. Counts of zero or below give 0.
TEST(SignificantFigures, RoundOff) {
  // For "99.96;3", the value rounds to 100.0 at three figures and passes 100, so it is written
  // 1.00x10^2. In "2.5x10-3;1", half rounds away from zero to 3.
  const ResultCase cases[] = {
      {"3.14159;3", "3.14", "three figures"},
      {"25;4", "25.", "never more figures than typed, the point shows they are whole"},
      {"12345;2", "1.2x10^4^", "beyond 100 the display form has a power of ten"},
      {"99.96;3", "1.00x10^2^", "rounding up passes 100"},
      {"0.0500;1", "0.05", "one figure"},
      {"2.5x10-3;1", "3.x10^-3^", "typed with x10; half rounds away from zero"},
      {"3.1;0", "0", "no figures"},
      {"3.1;-2", "0", "a negative count"},
      {"0;3", "0", "zero has no figures"},
  };
  ExpectResults(cases, SigRoundOff);
  // The count must be a whole number that fits the count range: 99999999999 is out of range, not
  // an illegal number.
  const FailureCase refused[] = {
      {"3.1;2.5", 1, kStatusIllegalNumber, "the count is a whole number"},
      {"3.1;", 1, kStatusIllegalNumber, "no count"},
      {"3.1", 1, kStatusIllegalNumber, "no count field"},
      {"3.1;99999999999", 1, kStatusOutOfRange, "beyond any count"},
      {"3.1.4;2", 1, kStatusIllegalNumber, "two points"},
  };
  ExpectFailures(refused, TextEntryCode(SigRoundOff));
}

// A sum is rounded to the coarser last decimal place. 1200 + 345 = 1545 is rounded at the hundreds
// of 1200, giving 1500. A half rounds away from zero on either sign.
TEST(SignificantFigures, SumsToTheCoarserDecimalPlace) {
  // "0.1;0.2" must print 0.3, so the rounding at the tenths hides the binary error of 0.1 + 0.2.
  // Any exponent switches the sum to the scientific form.
  const ResultCase add[] = {
      {"12.52;1.1", "13.6", "1.1 is known to the tenths"},
      {"1200;345", "1500", "1200 is known to the hundreds"},
      {"1200;50", "1300", "half rounds up"},
      {"-1200;-50", "-1300", "and a negative half rounds down: symmetric"},
      {"0;2.50", "2.50", "a zero gives the other number as typed"},
      {"2.50;0", "2.50", "either way"},
      {"0;0", "0", "both zero"},
      {"0.1;0.2", "0.3", "no binary noise"},
      {"1.5e2;2.25", "1.5x10^2^", "an exponent makes it the scientific sum"},
  };
  ExpectResults(add, SigAdd);
  // 1.0 - 1.0 is known to the tenths, so zero prints as 0.0 with no minus sign.
  const ResultCase subtract[] = {
      {"12.52;1.1", "11.4", "tenths"},
      {"1.0;1.0", "0.0", "zero to the tenths, no minus sign"},
      {"1.00;1.04", "-0.04", "a negative difference"},
      {"0;2.50", "-2.50", "a zero first number: the second with its sign changed"},
      {"0;-2.50", "2.50", "a minus removed"},
      {"2.50;0", "2.50", "a zero second number: the first as typed"},
      {"1.5E2;25", "1.3x10^2^", "an exponent makes it the scientific difference"},
  };
  ExpectResults(subtract, SigSubtract);
}

// Results read "value;figures". 8.314 × 298.15 = 2478.8 keeps four figures from 8.314, giving
// 2479. with a point because the number is whole.
TEST(SignificantFigures, ProductsWithTheirCount) {
  const ResultCase multiply[] = {
      {"1.5;2.00", "3.0;2", "two figures, from 1.5"},
      {"8.314;298.15", "2479.;4", "a plain result keeps its plain form"},
      {"12345;100", "1.x10^6^;1", "an exponent result takes the display form"},
      {"0;5.0", "0;0", "zero has no figures"},
      {"5.0;0.00", "0;0", "in either place"},
  };
  ExpectResults(multiply, SigMultiply);
  // 1.0 / 6.63e-34 ≈ 1.508e33 keeps the two figures of 1.0.
  const ResultCase divide[] = {
      {"6.0;2.000", "3.0;2", "two figures"},
      {"1.0;6.63e-34", "1.5x10^33^;2", "a tiny divisor is a number"},
  };
  ExpectResults(divide, SigDivide);
  // "0.000" counts as a zero divisor even though it was typed with figures.
  const FailureCase refused[] = {
      {"4.0;0", 1, kStatusDividedByZero, "zero divisor"},
      {"4.0;0.000", 1, kStatusDividedByZero, "zero with figures"},
      {"4.0;x", 1, kStatusIllegalNumber, "no number"},
      {"1e300;1e-300", 1, kStatusOutOfRange, "the quotient overflows"},
  };
  ExpectFailures(refused, TextEntryCode(SigDivide));
}

}  // namespace
}  // namespace tavilor
