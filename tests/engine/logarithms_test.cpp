// The logarithm sheet: a logarithm has as many decimals as its number has
// significant figures; only positive numbers have one.

#include <gtest/gtest.h>

#include <string>

#include "engine/mathreview/logarithms.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Checks CommonLog and NaturalLog on single numbers, and LogOfProduct on two numbers plus a type,
// through the shared table helpers ExpectResults and ExpectFailures. The same refusal table is run
// against both logarithms, so each refusal is checked for both.
TEST(Logarithms, OfOneNumber) {
  const ResultCase common[] = {
      {"2.50", "0.398", "three figures, three decimals"},
      {"1.0e-7", "-7.00", "the pH of pure water's [H+] has two decimals"},
      {"2.50x10-3", "-2.602", "typed with x10"},
      {"1", "0.0", "one figure, one decimal"},
  };
  ExpectResults(common, CommonLog);
  const ResultCase natural[] = {
      {"100", "4.6", "100 has one figure"},
      {"2.718", "0.9999", "four figures, four decimals"},
  };
  ExpectResults(natural, NaturalLog);
  const FailureCase refused[] = {
      {"0", 1, kStatusNumberNotAboveZero, "zero has no logarithm"},
      {"-5", 1, kStatusNumberNotAboveZero, "nor has a negative number"},
      {"-0.0", 1, kStatusNumberNotAboveZero, "negative zero"},
      {"", 1, kStatusIllegalNumber, "nothing typed"},
      {"ten", 1, kStatusLetterInNumber, "letters"},
      {"1.2.3", 1, kStatusIllegalNumber, "two points"},
  };
  ExpectFailures(refused, TextEntryCode(CommonLog));
  ExpectFailures(refused, TextEntryCode(NaturalLog));
}

TEST(Logarithms, OfProductsAndQuotients) {
  // Types 1 to 4 are common product, common quotient, natural product and natural quotient, as the
  // rows show. In the 25.0;4;1 row, log 25.0 has three figures and so three decimals (1.398), and
  // log 4 has one (0.6). Their sum keeps the fewer decimals: 2.0.
  const ResultCase cases[] = {
      {"2.0;3.0;1", "2.0;3.0;0.30;0.48;0.78", "log(2.0 x 3.0) = log 2.0 + log 3.0"},
      {"2.0;3.0;2", "2.0;3.0;0.30;0.48;-0.18", "log(2.0 / 3.0) = log 2.0 - log 3.0"},
      {"2.0;3.0;3", "2.0;3.0;0.69;1.10;1.79", "natural logarithms"},
      {"2.0;3.0;4", "2.0;3.0;0.69;1.10;-0.41", "natural, quotient"},
      {"2.0;2.0;2", "2.0;2.0;0.30;0.30;0.00", "log 2 - log 2 is zero, not a negative number"},
      {"25.0;4;1", "25.0;4;1.398;0.6;2.0", "each logarithm its own decimals, the result the fewer"},
      {" 2.0 ; 3.0 ; 1 ", "2.0;3.0;0.30;0.48;0.78", "blanks are ignored"},
  };
  ExpectResults(cases, LogOfProduct);
  // The type must be a whole number from 1 to 4, every box must be present, and numbers take a
  // point, not a comma.
  const FailureCase refused[] = {
      {"2.0;-3.0;1", 1, kStatusNumberNotAboveZero, "a negative number"},
      {"0;3.0;2", 1, kStatusNumberNotAboveZero, "zero"},
      {"2.0;3.0;5", 1, kStatusOutOfRange, "there are four types"},
      {"2.0;3.0;0", 1, kStatusOutOfRange, "numbered from 1"},
      {"2.0;3.0;x", 1, kStatusIllegalNumber, "the type is a whole number"},
      {"2.0;3.0", 1, kStatusIllegalNumber, "no type"},
      {"2,0;3.0;1", 1, kStatusIllegalNumber, "a decimal comma"},
  };
  ExpectFailures(refused, TextEntryCode(LogOfProduct));
}

}  // namespace
}  // namespace tavilor
