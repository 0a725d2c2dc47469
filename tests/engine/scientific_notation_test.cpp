// The scientific-notation sheet: conversions to and from the form with a
// power of ten, and the four operations with their rounding rules.

#include <gtest/gtest.h>

#include <string>

#include "engine/mathreview/scientific_notation.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Conversions in both directions. Plain numbers from 0.01 to below 100 stay plain, so "0.0500" is
// returned unchanged.
TEST(ScientificNotation, Conversions) {
  // "1500." has four figures because of its point, so the mantissa keeps every digit: 1.500 with a
  // power of 3.
  const ResultCase toScientific[] = {
      {"1500.", "1.500x10^3^", "every digit of 1500. is significant"},
      {"0.0500", "0.0500", "from 0.01 to below 100 a number stays plain"},
      {"6.02e23", "6.02x10^23^", "three figures, exponent raised"},
      {"6.02x1023", "6.02x10^23^", "x10 may be typed for the exponent letter"},
      {" 2 5 0 0 ", "2.5x10^3^", "blanks are ignored; 2500 has two figures"},
      {"0", "0", "zero"},
  };
  // ExpectResults calls the entry on each input and compares the result text.
  ExpectResults(toScientific, ToScientificNotation);
  // From scientific notation, the trailing zero of 2.50e-3 stays significant: it shifts to 0.00250
  // and is not dropped.
  const ResultCase fromScientific[] = {
      {"2.50e-3", "0.00250", "the trailing zero stays significant"},
      {"2.50x10-3", "0.00250", "typed with x10"},
      {"1.5E3", "1500", "no fractional digits, no point"},
      {"-4.0e1", "-40", "the sign is kept"},
      {"12.5", "12.5", "a number without an exponent is left as it is"},
  };
  ExpectResults(fromScientific, FromScientificNotation);
}

// Sums are rounded to the coarser last decimal place of the two operands, then renormalised. For
// "9e2;8e1": 900 is known to the hundreds, so 980 rounds to 1000, which normalises to 1.0x10^3.
TEST(ScientificNotation, SumsByDecimalPlaces) {
  // The first case gives 0.0150 + 0.0025 = 0.0175, both known to the ten-thousandths, written
  // 1.75x10^-2. A power of 0 is omitted and a power of 1 is written "x10" with no exponent.
  const ResultCase add[] = {
      {"1.50e-2;2.5e-3", "1.75x10^-2^", "both known to the ten-thousandths"},
      {"9.8e2;3.0e1", "1.01x10^3^", "the sum passes 10: the mantissa is normalised"},
      {"9e2;8e1", "1.0x10^3^", "9.8 rounds to 10 first, then becomes 1.0 at the next power"},
      {"1.6e-19;1.6e-19", "3.2x10^-19^", "tiny operands are numbers, not zero"},
      {"2.5x10-3;1e-3", "4x10^-3^", "x10 typed; 1e-3 is known to the thousandths"},
      {"-2.5;-8.0", "-1.05x10", "a negative sum normalises and ends; a power of 1 is written x10"},
      {"3.0;4.0", "7.0", "a power of 0 adds nothing"},
      {"5.0;-5.0", "0", "an exact zero"},
      {"1e-30;1e30", "1x10^30^", "the small number is lost below the large one's last digit"},
      {"0;2.5", "2.5", "a zero operand gives the other's display form"},
      {"6.02e23;0", "6.02x10^23^", "zero second"},
      {"0;0.0", "0", "both zero"},
  };
  ExpectResults(add, SciAdd);
  // For "1.0e3;9.5e2" the difference is 50, which is rounded at the hundreds of 1.0e3 and becomes
  // 100. For 9.9e2 the difference of 10 rounds to 0.
  const ResultCase subtract[] = {
      {"1.50e-2;2.5e-3", "1.25x10^-2^", "the model of addition with the difference"},
      {"1.0e3;9e2", "1x10^2^", "the difference known to the hundreds"},
      {"1.0e3;9.5e2", "1x10^2^", "50 at the hundreds rounds up to the next power"},
      {"1.0e3;9.9e2", "0", "10 at the hundreds rounds down to nothing"},
      {"1.0;3.0", "-2.0", "a negative difference normalises and ends"},
      {"0;5", "-5", "a zero first number: the second with its sign changed"},
      {"0;-2.5e5", "2.5x10^5^", "a leading minus is removed"},
      {"0;+5", "-5", "a plus sign becomes a minus"},
      {"7.5;0", "7.5", "a zero second number: the first"},
  };
  ExpectResults(subtract, SciSubtract);
}

// Products and quotients keep the fewer significant figures of the two operands. For
// "3.0e4;2.00e-2" the product 600 gets two figures from 3.0 and becomes 6.0x10^2.
TEST(ScientificNotation, ProductsBySignificantFigures) {
  const ResultCase multiply[] = {
      {"3.0e4;2.00e-2", "6.0x10^2^", "two figures, from 3.0"},
      {"9.96e2;1.0", "1.0x10^3^", "9.96 rounds to 10. first, then becomes 1.0 at the next power"},
      {"5.0;3.0", "1.5x10", "a power of 1 is written x10"},
      {"-2.0;3.0", "-6.0", "the sign is kept"},
      {"0;5", "0", "zero"},
      {"5;0", "0", "zero second"},
      {"1.0e-20;1.0e-20", "1.0x10^-40^", "small products are numbers"},
  };
  ExpectResults(multiply, SciMultiply);
  // "1;3" has one figure, so 0.333 becomes 3. with a point, showing that the 3 is the single
  // significant digit.
  const ResultCase divide[] = {
      {"6.0e4;2.00e-2", "3.0x10^6^", "two figures"},
      {"1.0;6.63e-34", "1.5x10^33^", "a tiny divisor is a number, not zero"},
      {"1;3", "3.x10^-1^", "one figure, with its point"},
      {"6.0;3.0", "2.0", "a power of 0 adds nothing"},
  };
  ExpectResults(divide, SciDivide);
}

// Every failing input of the four entries, checked on each.
TEST(ScientificNotation, RefusedInput) {
  using Entry = int (*)(std::string_view, std::string&);
  // The same refusals must hold for all four operations. "1.2.3;5k" shows that a letter anywhere
  // in the input is reported before a malformed number in an earlier field.
  const FailureCase common[] = {
      {"1,000;1", 1, kStatusIllegalNumber, "a thousands comma is no number"},
      {"2.5x10^3;1", 1, kStatusIllegalNumber, "a caret is no part of a number"},
      {"1.2.3;1", 1, kStatusIllegalNumber, "two points, not 1.2"},
      {"1.2.3;5k", 1, kStatusLetterInNumber, "a letter anywhere is reported first"},
      {"5;1e1.5", 1, kStatusFractionalPower, "a fractional power"},
      {"5kg;1", 1, kStatusLetterInNumber, "a unit is no number"},
      {"5x;1", 1, kStatusIllegalNumber, "x without 10 after it"},
      {";1", 1, kStatusIllegalNumber, "an empty first box"},
      {"1", 1, kStatusIllegalNumber, "no second number"},
      {"1;2;3", 1, kStatusIllegalNumber, "a third number"},
      {"1e400;1", 1, kStatusOutOfRange, "beyond the range of numbers"},
      {std::string(300, '1') + ";1", 1, kStatusInputTooLong, "too long"},
  };
  // Entry is the two-argument signature shared by the four operations, so one loop runs the common
  // table against each of them.
  for (const Entry entry : {SciAdd, SciSubtract, SciMultiply, SciDivide}) {
    ExpectFailures(common, TextEntryCode(entry));
  }
  // -0.0 is refused as a zero divisor too. Both range cases pass parsing and fail only once the
  // quotient leaves the double range.
  const FailureCase divide[] = {
      {"4.0;0", 1, kStatusDividedByZero, "zero divisor"},
      {"4.0;-0.0", 1, kStatusDividedByZero, "a negative zero is zero"},
      {"1e-300;1e300", 1, kStatusOutOfRange, "the quotient underflows"},
      {"1e300;1e-300", 1, kStatusOutOfRange, "the quotient overflows"},
  };
  ExpectFailures(divide, TextEntryCode(SciDivide));
  const FailureCase multiply[] = {
      {"1e300;1e300", 1, kStatusOutOfRange, "the product overflows"},
      {"1e-300;1e-300", 1, kStatusOutOfRange, "the product of non-zero numbers underflows"},
  };
  ExpectFailures(multiply, TextEntryCode(SciMultiply));
  // The conversions take a single number, so this table has no second field.
  const FailureCase conversion[] = {
      {"1.5kg", 1, kStatusLetterInNumber, "a unit"},
      {"", 1, kStatusIllegalNumber, "nothing typed"},
      {"1,5", 1, kStatusIllegalNumber, "a decimal comma"},
  };
  for (const Entry entry : {ToScientificNotation, FromScientificNotation}) {
    ExpectFailures(conversion, TextEntryCode(entry));
  }
}

}  // namespace
}  // namespace tavilor
