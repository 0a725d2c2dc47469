/*
 * Reads the numbers typed in drill boxes and places any fault at the character the user typed,
 * then passes the two-number exercises to the notation and significant-figure sheets and formats
 * their answers. A box is checked in order: length, then letters on its "x10"-as-"e" text, then
 * syntax and value. Fault positions found in the converted text are mapped back onto the box.
 * RunDrillEntry splits "a;b", calls ComputeDrill and fills the result only on success.
 */
#include "engine/mathreview/drill.h"

#include <cmath>
#include <string>

#include "engine/mathreview/scientific_notation.h"
#include "engine/mathreview/significant_figures.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

// Where the character `at` of the box's text with "x10" read as "e" stands
// in the box as typed.
int PositionInBox(std::string_view box, int at) {
  // Only the first "x10" is allowed for, lower case tried before upper. X10ToE made it one
  // character, so later positions move two right: in "2.5x10-3" read as "2.5e-3", the "-" at 4 is
  // at 6 in the box, while the "e" at 3 stays on the "x".
  std::size_t x10 = box.find("x10");
  if (x10 == std::string_view::npos) x10 = box.find("X10");
  if (x10 != std::string_view::npos && at > static_cast<int>(x10)) at += 2;
  return at;
}

// Letters first (status 17), then the syntax (38, 40), as the sheets check a box.
int CheckDrillLetters(std::string_view box, std::string& text, int field) {
  // Too long is placed at the start of the field, before any character is looked at.
  if (box.size() > kNumberTextLimit) return FailAt(kStatusInputTooLong, {field, 0});
  text = X10ToE(box);
  if (CheckNumberLetters(text) != 0) return PlaceFaultInBox(box, false, field);
  return 0;
}

int ReadCheckedNumber(std::string_view box, DrillNumber& out, int field) {
  // Reads out.text, so CheckDrillLetters must have filled it first.
  if (CheckNumberSyntax(out.text) != 0 || ReadNumber(out.text, out.value) != 0)
    return PlaceFaultInBox(box, true, field);
  return 0;
}

}  // namespace

int PlaceFaultInBox(std::string_view box, bool compact, int field) {
  FaultPlace place = GetFaultPlace();
  // A negative position means the fault has no character; only its field is set.
  if (place.position >= 0) {
    // The syntax readers count characters without blanks, so the position is first mapped onto the
    // converted text with its blanks.
    if (compact) place.position = static_cast<int>(PositionWithBlanks(X10ToE(box), place.position));
    place.position = PositionInBox(box, place.position);
  }
  place.field = field;
  SetFaultPlace(place);
  return 1;
}

int ReadDrillNumber(std::string_view box, DrillNumber& out, int field) {
  out = DrillNumber{};
  if (CheckDrillLetters(box, out.text, field) != 0) return 1;
  return ReadCheckedNumber(box, out, field);
}

int ReadDrillPair(std::string_view first, std::string_view second, DrillNumber& a, DrillNumber& b) {
  a = DrillNumber{};
  b = DrillNumber{};
  // Every letter check runs before any syntax check, so a letter in the second box is reported
  // over a syntax fault in the first.
  if (CheckDrillLetters(first, a.text, 0) != 0 || CheckDrillLetters(second, b.text, 1) != 0) return 1;
  if (ReadCheckedNumber(first, a, 0) != 0 || ReadCheckedNumber(second, b, 1) != 0) return 1;
  return 0;
}

int FailInField(EngineStatus status, int field) {
  return FailAt(status, {field, 0});
}

std::pair<std::string_view, std::string_view> SplitAtFirstSemicolon(std::string_view input) {
  const std::size_t split = input.find(';');
  if (split == std::string_view::npos) return {input, std::string_view()};
  return {input.substr(0, split), input.substr(split + 1)};
}

std::string FormatDrillResult(const DrillResult& r) {
  if (r.sigFigs < 0) return r.display;
  return r.display + ';' + std::to_string(r.sigFigs);
}

int DrillProduct(const DrillNumber& a, const DrillNumber& b, bool divide, double& value) {
  // Checked before dividing, and placed at the divisor's field 1.
  if (divide && b.value == 0) return FailInField(kStatusDividedByZero, 1);
  value = divide ? a.value / b.value : a.value * b.value;
  // isnormal is false for 0, so an exact 0 from a zero operand is allowed, but 1e-200 * 1e-200
  // flushing to 0 or a subnormal gives status 64.
  const bool underflow = a.value != 0 && b.value != 0 && !std::isnormal(value);
  if (!std::isfinite(value) || underflow) return Fail(kStatusOutOfRange);
  return 0;
}

int ComputeDrill(DrillOperation operation, std::string_view first, std::string_view second,
                 DrillResult& out) {
  out = DrillResult{};
  DrillNumber a, b;
  if (ReadDrillPair(first, second, a, b) != 0) return 1;
  switch (operation) {
    case DrillOperation::kSciAdd:
    case DrillOperation::kSciSubtract:
      SciSum(a, b, operation == DrillOperation::kSciSubtract, out);
      return 0;
    case DrillOperation::kSciMultiply:
    case DrillOperation::kSciDivide:
      return SciProduct(a, b, operation == DrillOperation::kSciDivide, out);
    case DrillOperation::kSigAdd:
    case DrillOperation::kSigSubtract:
      SigSum(a, b, operation == DrillOperation::kSigSubtract, out);
      return 0;
    case DrillOperation::kSigMultiply:
    case DrillOperation::kSigDivide:
      return SigProduct(a, b, operation == DrillOperation::kSigDivide, out);
  }
  // Reached only for a value outside the enumerators.
  return Fail(kStatusInputError);
}

int RunDrillEntry(DrillOperation operation, std::string_view input, std::string& result) {
  result.clear();
  const auto [first, second] = SplitAtFirstSemicolon(input);
  DrillResult r;
  if (const int code = ComputeDrill(operation, first, second, r)) return code;
  result = FormatDrillResult(r);
  return 0;
}

std::string WithSignChanged(std::string_view text) {
  if (!text.empty() && text[0] == '-') return std::string(text.substr(1));
  if (!text.empty() && text[0] == '+') return '-' + std::string(text.substr(1));
  return '-' + std::string(text);
}

void AppendPowerOfTen(std::string& out, int power) {
  if (power == 0) return;
  out += "x10";
  if (power == 1) return;
  out += '^';
  out += std::to_string(power);
  out += '^';
}

}  // namespace tavilor
