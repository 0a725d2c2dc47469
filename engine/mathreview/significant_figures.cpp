/*
 * Implements the significant-figure drill. Each entry splits its "a;b" or "x;n" text, reads the
 * numbers with ReadDrillNumber and applies the course's precision rules. Sums keep the coarser
 * decimal place and hand numbers typed with an exponent to SciSum. Products keep the smaller
 * figure count, and the result is turned into the display form when the formatted value comes out
 * with an exponent. SigRoundOff formats its own result; the other four entries go through
 * RunDrillEntry with their operation tag.
 */
#include "engine/mathreview/significant_figures.h"

#include <algorithm>
#include <climits>

#include "engine/mathreview/scientific_notation.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

// Looks at the typed text, not the value, so 1.5e2 and 150 take different sum rules.
bool HasExponent(const DrillNumber& n) {
  return n.text.find_first_of("eE") != std::string::npos;
}

}  // namespace

int GetSigFigs(std::string_view box, int& count) {
  DrillNumber n;
  if (ReadDrillNumber(box, n) != 0) return 1;
  // The count comes from the text as typed, not from the value, so two spellings of one number may
  // give different counts.
  count = CountSigFigs(n.text);
  return 0;
}

void SigRound(const DrillNumber& x, int n, DrillResult& out) {
  out = DrillResult{};
  if (n <= 0) {
    out.display = "0";
    return;
  }
  const std::string rounded = FormatSigFigs(x.value, std::min(CountSigFigs(x.text), n));
  // The rounded text may carry an exponent; ToDisplayForm turns it into the sheet's display form.
  ToDisplayForm(rounded, out.display);
}

int ComputeSigRoundOff(std::string_view number, std::string_view figures, DrillResult& out) {
  out = DrillResult{};
  DrillNumber x;
  if (ReadDrillNumber(number, x) != 0) return 1;
  int n = 0;
  // Any int is accepted here; a count of zero or below is left to SigRound, which gives "0". A
  // read failure is placed in field 1, the count.
  if (ReadWholeNumber(figures, INT_MIN, INT_MAX, n) != 0) {
    PlaceFaultInField(1);
    return 1;
  }
  SigRound(x, n, out);
  return 0;
}

void SigSum(const DrillNumber& a, const DrillNumber& b, bool subtract, DrillResult& out) {
  out = DrillResult{};
  // The hand-off comes before the zero cases, so a zero typed with an exponent gets SciSum's
  // handling instead of the text as typed.
  if (HasExponent(a) || HasExponent(b)) return SciSum(a, b, subtract, out);
  if (a.value == 0 && b.value == 0) {
    out.display = "0";
  } else if (b.value == 0) {
    out.display = a.text;
  } else if (a.value == 0) {
    out.display = subtract ? WithSignChanged(b.text) : b.text;
  } else {
    // Example: 5.0 - 1.234 has 1 and 3 decimals, so 3.766 is written with 1 decimal as 3.8.
    const int places = std::min(CountDecimals(a.text), CountDecimals(b.text));
    out.display = FormatDecimals(subtract ? a.value - b.value : a.value + b.value, places);
  }
}

int SigProduct(const DrillNumber& a, const DrillNumber& b, bool divide, DrillResult& out) {
  out = DrillResult{};
  double value = 0;
  if (DrillProduct(a, b, divide, value) != 0) return 1;
  // The count is kept in the result so the multiply and divide entries can write it after the
  // answer.
  out.sigFigs = std::min(CountSigFigs(a.text), CountSigFigs(b.text));
  out.display = FormatSigFigs(value, out.sigFigs);
  // Only an exponent in the formatted text triggers the display form; plain results stay as
  // formatted.
  if (out.display.find('e') != std::string::npos) {
    std::string display;
    ToDisplayForm(out.display, display);
    out.display = std::move(display);
  }
  return 0;
}

int SigRoundOff(std::string_view input, std::string& result) {
  result.clear();
  const auto [number, figures] = SplitAtFirstSemicolon(input);
  DrillResult r;
  // The code is passed up unchanged, and result stays empty on failure.
  if (const int code = ComputeSigRoundOff(number, figures, r)) return code;
  result = FormatDrillResult(r);
  return 0;
}

int SigAdd(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSigAdd, input, result);
}

int SigSubtract(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSigSubtract, input, result);
}

int SigMultiply(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSigMultiply, input, result);
}

int SigDivide(std::string_view input, std::string& result) {
  return RunDrillEntry(DrillOperation::kSigDivide, input, result);
}

}  // namespace tavilor
