/*
 * Computes common and natural logarithms of drill-box numbers, printed with as many decimals as
 * the number has significant figures, and the sum or difference of two such logarithms. Numbers go
 * through the drill readers, and any not above zero is status 18 placed at its field. LogOfProduct
 * reads the third "type" field before the numbers and maps 1 to 4 onto LogCombination.
 */
#include "engine/mathreview/logarithms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

// The logarithm of a number already read and found positive.
LogResult Logarithm(LogBase base, const DrillNumber& x) {
  LogResult r;
  r.value = base == LogBase::kCommon ? std::log10(x.value) : std::log(x.value);
  // Decimals follow the significant figures of the typed text: "2.50" has three, so log 2.50
  // prints 0.398.
  r.text = FormatFixed(r.value, CountSigFigs(x.text));
  return r;
}

int RunLogarithm(LogBase base, std::string_view input, std::string& result) {
  result.clear();
  LogResult r;
  if (const int code = ComputeLogarithm(base, input, r)) return code;
  result = std::move(r.text);
  return 0;
}

}  // namespace

int ComputeLogarithm(LogBase base, std::string_view box, LogResult& out) {
  out = LogResult{};
  DrillNumber x;
  if (ReadDrillNumber(box, x) != 0) return 1;
  // Zero and negatives fail here, placed in field 0, the only box.
  if (!(x.value > 0)) return FailInField(kStatusNumberNotAboveZero, 0);
  out = Logarithm(base, x);
  return 0;
}

int ComputeLogOfProduct(std::string_view first, std::string_view second, LogCombination combination,
                        LogProductResult& out) {
  out = LogProductResult{};
  DrillNumber a, b;
  if (ReadDrillPair(first, second, a, b) != 0) return 1;
  // Both boxes are read before either is checked for sign, and the first box that fails is the one
  // reported.
  if (!(a.value > 0)) return FailInField(kStatusNumberNotAboveZero, 0);
  if (!(b.value > 0)) return FailInField(kStatusNumberNotAboveZero, 1);
  const bool common =
      combination == LogCombination::kCommonSum || combination == LogCombination::kCommonDifference;
  const bool sum = combination == LogCombination::kCommonSum || combination == LogCombination::kNaturalSum;
  const LogBase base = common ? LogBase::kCommon : LogBase::kNatural;
  out.a = a.text;
  out.b = b.text;
  out.logA = Logarithm(base, a);
  out.logB = Logarithm(base, b);
  double value = sum ? out.logA.value + out.logB.value : out.logA.value - out.logB.value;
  if (value < 0 && value > -1e-10) value = 0;  // log 2 - log 2 is no negative number
  out.combined.value = value;
  // The fewer figures decide: "2.50" and "4.0" give two decimals.
  out.combined.text = FormatFixed(value, std::min(CountSigFigs(a.text), CountSigFigs(b.text)));
  return 0;
}

std::string FormatLogOfProductResult(const LogProductResult& r) {
  std::string text;
  for (const std::string* field : {&r.a, &r.b, &r.logA.text, &r.logB.text}) {
    text += *field;
    text += ';';
  }
  text += r.combined.text;
  return text;
}

int CommonLog(std::string_view input, std::string& result) {
  return RunLogarithm(LogBase::kCommon, input, result);
}

int NaturalLog(std::string_view input, std::string& result) {
  return RunLogarithm(LogBase::kNatural, input, result);
}

int LogOfProduct(std::string_view input, std::string& result) {
  result.clear();
  const auto [first, rest] = SplitAtFirstSemicolon(input);
  const auto [second, type] = SplitAtFirstSemicolon(rest);
  int combination = 0;
  // Type must be 1 to 4. The failure is moved to field 2, the type's, and is reported before
  // anything about the numbers.
  if (ReadWholeNumber(type, 1, 4, combination) != 0) {
    PlaceFaultInField(2);
    return 1;
  }
  LogProductResult r;
  if (const int code = ComputeLogOfProduct(first, second, static_cast<LogCombination>(combination), r))
    return code;
  result = FormatLogOfProductResult(r);
  return 0;
}

}  // namespace tavilor
