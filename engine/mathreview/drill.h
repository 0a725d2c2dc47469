#pragma once
// What the math-review drill sheets share: reading the number typed in a box
// (as a whole, never by its leading part), the result of one exercise, and
// the two-number exercises of the significant-figure and notation sheets.

#include <string>
#include <string_view>
#include <utility>

#include "engine/pages/engine_status.h"

namespace tavilor {

// A number typed in a drill box.
struct DrillNumber {
  std::string text;  // as typed, blanks removed and "x10" read as "e" ("2.5e-3")
  double value = 0;
};

// Reads one box: 2.5x10-3 may be typed for 2.5e-3. 0, or 1 after recording
// status 17 (a letter), 38 or 40 (the number syntax; an empty box is 40), 64
// (beyond the range of numbers) or 81 (too long), placed in `field` of the
// entry's input at the character as typed in the box.
int ReadDrillNumber(std::string_view box, DrillNumber& out, int field = 0);

// Reads two boxes, fields 0 and 1; a letter in either is reported before a
// syntax fault in either.
int ReadDrillPair(std::string_view first, std::string_view second, DrillNumber& a, DrillNumber& b);

// After a number reader failed on X10ToE(box) (blank-free when `compact`):
// places the failure in `field` at the character as typed in the box. Returns 1.
int PlaceFaultInBox(std::string_view box, bool compact, int field);

// Records `status` placed at the start of `field`, for a number read whole
// that the exercise cannot take (a divisor of zero, a logarithm of -5).
int FailInField(EngineStatus status, int field);

// "a;b" split at the first ";" (the rest, ";" and all, is the second field;
// no ";" gives an empty second field).
std::pair<std::string_view, std::string_view> SplitAtFirstSemicolon(std::string_view input);

// The answer of one exercise.
struct DrillResult {
  std::string display;  // marked text: "1.75x10^-2^", "13.6", "2479."
  int sigFigs = -1;     // the products and quotients of the significant-figure sheet: the count; else -1
};

// The result text: the display, then ";" and the count when there is one ("2479.;4").
std::string FormatDrillResult(const DrillResult& r);

// The two-number exercises, each the engine entry of the same name.
enum class DrillOperation {
  kSciAdd,
  kSciSubtract,
  kSciMultiply,
  kSciDivide,
  kSigAdd,
  kSigSubtract,
  kSigMultiply,
  kSigDivide,
};

// Reads both boxes and computes the exercise. Failures: the readers' statuses,
// 19 for a divisor of zero, 64 for a result beyond the range of numbers.
int ComputeDrill(DrillOperation operation, std::string_view first, std::string_view second, DrillResult& out);

// The entry with the text signature: "a;b" in, the result text out (empty on failure).
int RunDrillEntry(DrillOperation operation, std::string_view input, std::string& result);

// The product (or quotient) of two numbers read: 0, or 1 after recording
// status 19 for a divisor of zero or 64 for a result beyond the range of
// numbers (an overflow, or an underflow of a product of non-zero numbers).
int DrillProduct(const DrillNumber& a, const DrillNumber& b, bool divide, double& value);

// The text with its sign changed: "-5" for "5" or "+5", "5" for "-5".
std::string WithSignChanged(std::string_view text);

// The power of ten after a mantissa: nothing for 0, "x10" for 1, "x10^p^" otherwise.
void AppendPowerOfTen(std::string& out, int power);

}  // namespace tavilor
