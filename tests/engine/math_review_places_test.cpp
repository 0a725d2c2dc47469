// Where the math-review exercises place a refused box: the field of the
// entry's input and the character as the student typed it, so the page
// marks the right box of a row.

#include <gtest/gtest.h>

#include <string>

#include "engine/mathreview/drill.h"
#include "engine/mathreview/logarithms.h"
#include "engine/mathreview/quadratic.h"
#include "engine/mathreview/scientific_notation.h"
#include "engine/mathreview/significant_figures.h"
#include "engine/mathreview/unit_conversion.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Runs math-review entries on inputs they must refuse and checks both the status and the reported
// place. The place is a field index plus a character index counted in the box as typed, including
// blanks and "x10". Failing turns an entry that takes the input and a result string into a
// function of the input alone, discarding the result. ExpectPlaces can then take template
// instances and lambdas alike.
template <int (*Entry)(std::string_view, std::string&)>
int Failing(const std::string& input) {
  std::string result;
  return Entry(input, result);
}

TEST(MathReviewPlaces, FailuresPointAtTheBoxAsTyped) {
  // The same rows are run against SciDivide and SigDivide. In "4;1 . 2 . 3" the second box is "1 .
  // 2 . 3", and its second point is character 6 because the blanks count. In "1.2.3;4" the second
  // point is character 3.
  const PlaceCase pairs[] = {
      {"1.5;2q", kStatusLetterInNumber, {1, 1}, "a letter in the second box"},
      {"1.2.3;4", kStatusIllegalNumber, {0, 3}, "the second point of the first box"},
      {"4;1 . 2 . 3", kStatusIllegalNumber, {1, 6}, "blanks counted"},
      {"2.5x10-3;1.2.3", kStatusIllegalNumber, {1, 3}, "the second box, the first read well"},
      {"2.5x10-3.5;1", kStatusFractionalPower, {0, 8}, "the power's point after x10 as typed"},
      {"2.5 x10 1,5;1", kStatusIllegalNumber, {0, 9}, "x10 and blanks both counted"},
      {"4.0;0", kStatusDividedByZero, {1, 0}, "the divisor"},
  };
  ExpectPlaces(pairs, Failing<SciDivide>);
  ExpectPlaces(pairs, Failing<SigDivide>);

  const PlaceCase others[] = {
      {"-5", kStatusNumberNotAboveZero, {0, 0}, "the logarithm of a negative number"},
  };
  ExpectPlaces(others, Failing<CommonLog>);
  const PlaceCase products[] = {
      {"2;-5;1", kStatusNumberNotAboveZero, {1, 0}, "the second number not positive"},
      {"0;5;1", kStatusNumberNotAboveZero, {0, 0}, "the first number not positive"},
      {"2;5;7", kStatusOutOfRange, {2, -1}, "no such combination"},
  };
  ExpectPlaces(products, Failing<LogOfProduct>);
  const PlaceCase roundings[] = {{"3.14159;2.5", kStatusIllegalNumber, {1, -1}, "a count that is not whole"}};
  ExpectPlaces(roundings, Failing<SigRoundOff>);
  const PlaceCase quadratics[] = {
      {"1;;3k", kStatusLetterInNumber, {2, 1}, "c"},
      {" ;1,5;3", kStatusIllegalNumber, {1, 1}, "b after an empty a"},
  };
  ExpectPlaces(quadratics, Failing<SolveQuadratic>);
  // ConvertUnits takes a number before the input, which the lambda fixes at 0 here and at 6 for
  // the temperature row. Places use the kValueField and kUnitField constants instead of raw field
  // numbers.
  const PlaceCase conversions[] = {
      {"0;0", kStatusNotPositiveNumber, {kValueField, 0}, "nothing to convert"},
      {"0;1x10 3.5", kStatusFractionalPower, {kValueField, 6}, "the value as typed"},
      {"12;1", kStatusOutOfRange, {kUnitField, 0}, "no such unit"},
  };
  ExpectPlaces(conversions, [](const std::string& input) {
    std::string result;
    return ConvertUnits(0, input, result);
  });
  const PlaceCase temperatures[] = {{"1;-300", kStatusOutOfRange, {kValueField, 0}, "below absolute zero"}};
  ExpectPlaces(temperatures, [](const std::string& input) {
    std::string result;
    return ConvertUnits(6, input, result);
  });
}

}  // namespace
}  // namespace tavilor
