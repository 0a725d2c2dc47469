// Number readers and formatters on arbitrary text and arbitrary doubles:
// nothing may crash, and every formatted number must read back as a number
// close to the value it came from.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

// Formatting properties of one finite value.
void CheckFormatting(double value, int figures, int decimals) {
  const std::string text = FormatSigFigs(value, figures);
  double back = 0;
  if (ReadNumber(text, back) != 0) {
    // Rounding next to the largest double may step past it ("2e+308").
    Check(GetEngineStatus() == kStatusOutOfRange && std::fabs(value) > 1e307,
          "FormatSigFigs output reads as a number");
    return;
  }
  // Values are rounded on their 15-digit decimal form, so more figures add no precision.
  const double tolerance = std::fabs(value) * std::max(std::pow(10.0, 1 - figures), 1e-14);
  Check(std::fabs(back - value) <= tolerance, "FormatSigFigs keeps the value");
  if (value != 0 && text.size() <= kNumberTextLimit) {
    const int count = CountSigFigs(text);
    Check(count == figures || count == figures + 1, "FormatSigFigs shows its figures");
  }
  std::string display;
  Check(ToDisplayForm(text, display) == 0, "a formatted number has a display form");
  std::string plain;
  if (text.size() <= kNumberTextLimit) {
    Check(ExpandExponent(text, plain) == 0, "a formatted number expands");
    double expanded = 0;
    if (plain.size() <= kNumberTextLimit) {
      Check(ReadNumber(plain, expanded) == 0 && expanded == back, "expanding keeps the exact value");
    }
  }
  const std::string fixed = FormatFixed(value, decimals);
  if (fixed.size() <= kNumberTextLimit) {
    double fixedBack = 0;
    Check(ReadNumber(fixed, fixedBack) == 0, "FormatFixed output reads as a number");
    Check(std::fabs(fixedBack - value) <= 0.5000001 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14,
          "FormatFixed keeps the value");
  }
  FormatDecimals(value, decimals - 10);
  NormalizeExponent(value);
  DisplaySigFigs(value, figures);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int figures = 1 + data[0] % 40;
  const int decimals = data[0] / 40 % 21;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // Readers on the text.
  std::string copy(text);
  CheckNumberSyntax(copy);
  copy.assign(text);
  CheckNumberLetters(copy);
  const int count = CountSigFigs(text);
  CountDecimals(text);
  NumberParts(text);
  double value = 0;
  const bool whole = ReadNumber(text, value) == 0;
  double part = 0;
  std::string unit;
  ReadNumberPart(text, part, &unit);
  FieldFigures fieldFigures;
  ReadNumberField(text, fieldFigures);
  ReadPositiveNumberField(text, fieldFigures);
  copy.assign(text);
  MarkZeroBeforeUnit(copy);
  Check(copy.size() <= text.size() + 1, "MarkZeroBeforeUnit adds at most a point");
  SplitFields split;
  SplitInputFields(text, 0, split);
  SplitInputFieldsWithTemperatures(text, 4, {true, false, true, false}, split);
  SplitTwoFields(text);
  X10ToE(text);
  std::string out;
  const bool displayed = ToDisplayForm(text, out) == 0;
  Check(!displayed || whole, "only whole numbers have a display form");
  ExpandExponent(text, out);
  FormatValue(text, figures);
  // A unit step either fails or gives a finite value; the count may be 0 or negative too.
  const int stepFigures = data[0] % 7 == 0 ? -(data[0] % 3) : figures;
  for (auto routine : {PressureToAtm, TemperatureToKelvin, VolumeToLiters, VolumeToMilliliters, MassToGrams,
                       MassToKilograms}) {
    UnitStep step;
    if (routine(text, stepFigures, step) == 0) {
      Check(std::isfinite(step.value), "a unit step gives a finite value");
      Check(step.display.find("inf") == std::string::npos && step.display.find("nan") == std::string::npos,
            "a unit step never shows inf or nan");
    }
  }

  if (whole) {
    Check(count != 9999, "a whole number has a figure count");
    CheckFormatting(value, figures, decimals);
  }
  // Any bit pattern as a double, subnormals and extremes included.
  if (size >= 1 + sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, data + 1, sizeof raw);
    if (std::isfinite(raw)) CheckFormatting(raw, figures, decimals);
  }
  return 0;
}
