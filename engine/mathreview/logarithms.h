#pragma once
// The logarithm sheet: the common or natural logarithm of a number, and the
// logarithm of a product or quotient as the sum or difference of two.

#include <string>
#include <string_view>

#include "engine/mathreview/drill.h"

namespace tavilor {

enum class LogBase { kCommon, kNatural };

// A logarithm printed with as many decimals as its number has significant
// figures: log 2.50 = 0.398, ln 100 = 4.6.
struct LogResult {
  double value = 0;
  std::string text;
};

// 0, or 1 with the reader's status, or status 18 for a number that is not positive.
int ComputeLogarithm(LogBase base, std::string_view box, LogResult& out);

// How LogOfProduct combines the two logarithms; the numbers are its "type".
enum class LogCombination { kCommonSum = 1, kCommonDifference = 2, kNaturalSum = 3, kNaturalDifference = 4 };

struct LogProductResult {
  std::string a, b;  // the two numbers as typed (blanks removed)
  LogResult logA, logB;
  // log a + log b (or the difference) with the decimals of the smaller
  // significant-figure count of the two numbers.
  LogResult combined;
};

// 0, or 1 with the reader's status, or status 18 when either number is not positive.
int ComputeLogOfProduct(std::string_view first, std::string_view second, LogCombination combination,
                        LogProductResult& out);
// "a;b;log a;log b;result".
std::string FormatLogOfProductResult(const LogProductResult& r);

// The entries. CommonLog and NaturalLog take "x"; LogOfProduct takes
// "a;b;type" with type 1 to 4 (a type that is not a whole number is status
// 40, one outside 1 to 4 is 64).
int CommonLog(std::string_view input, std::string& result);
int NaturalLog(std::string_view input, std::string& result);
int LogOfProduct(std::string_view input, std::string& result);

}  // namespace tavilor
