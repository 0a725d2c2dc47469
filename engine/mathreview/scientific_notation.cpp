#include "engine/mathreview/scientific_notation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

// The display form of a number already read (it cannot fail).
std::string DisplayOf(const DrillNumber& n) {
  std::string display;
  ToDisplayForm(n.text, display);
  return display;
}

// mantissa x 10^shift for shift <= 0, by division so that 2.5 / 10 is exactly 0.25.
double Shifted(double mantissa, int shift) {
  return shift == 0 ? mantissa : mantissa / std::pow(10.0, -shift);
}

// Mantissa in [1, 10) and power of a non-zero value. NormalizeExponent takes
// 0.0999999999 for 0.1; here every digit counts, so the mantissa is never below 1.
std::pair<double, int> Normalised(double value) {
  auto [mantissa, power] = NormalizeExponent(value);
  if (std::fabs(mantissa) < 1) {
    mantissa *= 10;
    --power;
  }
  return {mantissa, power};
}

// A rounded mantissa that reached ten: two digits before the point ("10.", "-10.0").
bool ReachedTen(std::string_view mantissa) {
  if (!mantissa.empty() && mantissa[0] == '-') mantissa.remove_prefix(1);
  return std::min(mantissa.find_first_not_of("0123456789"), mantissa.size()) >= 2;
}

}  // namespace

int ToScientificNotation(std::string_view box, std::string& out) {
  out.clear();
  DrillNumber n;
  if (ReadDrillNumber(box, n) != 0) return 1;
  return ToDisplayForm(n.text, out);
}

int FromScientificNotation(std::string_view box, std::string& out) {
  out.clear();
  DrillNumber n;
  if (ReadDrillNumber(box, n) != 0) return 1;
  return ExpandExponent(n.text, out);
}

void SciSum(const DrillNumber& a, const DrillNumber& b, bool subtract, DrillResult& out) {
  out = DrillResult{};
  // Only an exact zero is left out: 1.6e-19 is a charge, not nothing.
  if (a.value == 0 && b.value == 0) {
    out.display = "0";
    return;
  }
  if (b.value == 0) {
    out.display = DisplayOf(a);
    return;
  }
  if (a.value == 0) {
    out.display = subtract ? WithSignChanged(DisplayOf(b)) : DisplayOf(b);
    return;
  }
  const NumberPartsResult pa = NumberParts(a.text);
  const NumberPartsResult pb = NumberParts(b.text);
  int power = std::max(pa.power, pb.power);
  const double mb = subtract ? -pb.mantissa : pb.mantissa;
  const double sum = Shifted(pa.mantissa, pa.power - power) + Shifted(mb, pb.power - power);
  if (sum == 0) {
    out.display = "0";
    return;
  }
  // The decimals of the mantissa put its last digit at the coarser decimal
  // place of the two numbers; they move with the power as the sum is normalised.
  const auto [mantissa, shift] = Normalised(sum);
  power += shift;
  int decimals = power + std::min(pa.decimalPlace, pb.decimalPlace);
  std::string text;
  if (decimals >= 0) {
    text = FormatFixed(mantissa, decimals);
    if (ReachedTen(text)) {  // 9.8 to no decimals is 10: 1.0 at the next power
      ++power;
      ++decimals;
      text = FormatFixed(mantissa < 0 ? -1 : 1, decimals);
    }
  } else if (decimals == -1 && std::fabs(mantissa) >= 5) {
    // The last significant digit is the next power's: the sum rounds up to it.
    ++power;
    text = mantissa < 0 ? "-1" : "1";
  } else {
    // It rounds down to nothing: 1.0e3 - 9.9e2 known to the hundreds.
    out.display = "0";
    return;
  }
  AppendPowerOfTen(text, power);
  out.display = std::move(text);
}

int SciProduct(const DrillNumber& a, const DrillNumber& b, bool divide, DrillResult& out) {
  out = DrillResult{};
  double value = 0;
  if (DrillProduct(a, b, divide, value) != 0) return 1;
  const int figures = std::min(CountSigFigs(a.text), CountSigFigs(b.text));
  if (figures <= 0 || value == 0) {
    out.display = "0";
    return 0;
  }
  auto [mantissa, power] = Normalised(value);
  std::string text = FormatSigFigs(mantissa, figures);
  if (ReachedTen(text)) {  // 9.96 to two figures is 10.: 1.0 at the next power
    ++power;
    text = FormatSigFigs(mantissa < 0 ? -1 : 1, figures);
  }
  AppendPowerOfTen(text, power);
  out.display = std::move(text);
  return 0;
}

int SciAdd(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSciAdd, input, result);
}

int SciSubtract(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSciSubtract, input, result);
}

int SciMultiply(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSciMultiply, input, result);
}

int SciDivide(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSciDivide, input, result);
}

}  // namespace tavilor
