/*
 * Checks, reads and formats typed numbers and their units, counts significant figures and decimal
 * places, and converts pressure, volume, mass and temperature fields for step lines. Each input
 * path strips spaces and tabs, runs ScanNumber to validate the shape and find the mantissa,
 * exponent and unit, and then parses only the number part. On a fault, the blank-free position is
 * mapped back to where it stands in the typed text before the status is recorded. Output goes
 * through Decimal, a digit buffer taken from the shortest round-trip text of a double and rounded
 * half away from zero, so displayed figures follow the typed digits rather than binary noise. The
 * unit routines read one field, convert it when its unit matches, and render the converted value
 * with the field's figure count.
 */
#include "engine/pages/number_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/notation/ascii.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Digits a double carries reliably; the shortest round-trip text is cut here
// so that arithmetic noise (0.30000000000000004) does not decide a rounding.
constexpr int kDecimalDigits = 15;
// The shortest text that reads back as any double has at most this many digits.
constexpr int kRoundTripDigits = 17;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}
// Bytes above 127 count as letters so that a unit such as "°C" in UTF-8 ends
// the number part like any other unit.
bool IsUnitLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsUnitChar(char c) {
  return IsUnitLetter(c) || c == '/';
}
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only spaces and tabs are removed, so positions in the result can be mapped back with
// PositionWithBlanks.
std::string Compact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) out.push_back(c);
  return out;
}

// ---- Number text scanning --------------------------------------------------

// The shape of a blank-free number text: [sign] digits [. digits] [e [sign] digits],
// then optionally a unit (letters and "/").
struct Scan {
  EngineStatus status = kStatusNone;  // or kStatusIllegalNumber, kStatusFractionalPower
  std::size_t at = 0;                 // where the status arose
  std::size_t end = 0;                // end of the number part, where the unit begins
  // End of the sign, digits and point, before any exponent letter; when a validation fault stops
  // the scan it is left at 0.
  std::size_t mantissaEnd = 0;
  bool hasDigits = false;  // the mantissa has at least one digit
  bool hasPoint = false;
  bool hasExponent = false;
  int exponent = 0;  // saturated at +-99999
};

// Worked example: "-1.5e3kg" gives mantissaEnd 4, exponent 3, hasExponent true and end 6, so the
// unit is "kg". For "12kg" there is no exponent and end is 2. A text with no sign, digits or
// point, such as "kg", is not a fault here; callers check hasDigits themselves.
Scan ScanNumber(std::string_view s) {
  Scan r;
  const std::size_t n = s.size();
  std::size_t i = 0;
  bool signedText = false;
  if (i < n && IsSign(s[i])) {
    signedText = true;
    ++i;
  }
  for (; i < n; ++i) {
    if (IsDigit(s[i])) {
      r.hasDigits = true;
    } else if (s[i] == '.') {
      if (r.hasPoint) {  // "1.2.3"
        r.status = kStatusIllegalNumber;
        r.at = i;
        return r;
      }
      r.hasPoint = true;
    } else {
      break;
    }
  }
  r.mantissaEnd = i;
  // A bare sign or point must be followed by at least one mantissa digit, or the text has no
  // value.
  if ((signedText || r.hasPoint) && !r.hasDigits) {  // "-", ".", "-kg"
    r.status = kStatusIllegalNumber;
    r.at = i;
    return r;
  }
  // An "e" counts as an exponent only after mantissa digits, so a unit that starts with "e" after
  // a number still scans as a unit.
  if (r.hasDigits && i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool expSign = false;
    bool negative = false;
    if (j < n && IsSign(s[j])) {
      expSign = true;
      negative = s[j] == '-';
      ++j;
    }
    if (j < n && s[j] == '.') {  // "5e.5", "5e-.5"
      r.status = kStatusFractionalPower;
      r.at = j;
      return r;
    }
    if (j < n && IsDigit(s[j])) {
      r.hasExponent = true;
      long value = 0;
      // Clamping at 99999 keeps an absurdly long exponent from overflowing, while the value still
      // goes out of range when it is parsed.
      for (; j < n && IsDigit(s[j]); ++j) value = std::min<long>(value * 10 + (s[j] - '0'), 99999);
      r.exponent = static_cast<int>(negative ? -value : value);
      if (j < n && s[j] == '.') {  // "5e1.5"
        r.status = kStatusFractionalPower;
        r.at = j;
        return r;
      }
      // When no exponent digits follow, i stays on the "e", so end marks it as the start of the
      // unit.
      i = j;
    } else if (expSign) {  // "5e+" has a power sign but no power
      r.status = kStatusIllegalNumber;
      r.at = j;
      return r;
    }
    // Otherwise the "e" begins a unit.
  }
  r.end = i;
  // Everything after the number part must be unit letters or "/"; any digit, comma or sign in the
  // unit is a fault.
  for (; i < n; ++i) {
    if (!IsUnitChar(s[i])) {  // "1,5", "1+5", "5kg2", "2.5x10-3"
      r.status = kStatusIllegalNumber;
      r.at = i;
      return r;
    }
  }
  return r;
}

// Value of a validated blank-free number part (digits present). Returns
// kStatusNone, or the status when the value is beyond the range of a double.
EngineStatus ParseNumberPart(std::string_view part, double& value) {
  // The caller passes only the number part; a unit left in it would make ptr stop short and return
  // kStatusIllegalNumber.
  const char* first = part.data();
  const char* last = part.data() + part.size();
  // std::from_chars does not accept a leading '+', so it is skipped here; a '-' is handled by
  // from_chars itself.
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) return kStatusOutOfRange;
  // Anything that does not parse to the last character, or parses to infinity or NaN, counts as an
  // illegal number, not as out of range.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return kStatusIllegalNumber;
  return kStatusNone;
}

// Significant figures of a validated blank-free text (number part, maybe a unit).
int CountSigFigsCore(std::string_view s) {
  // Examples: "1200" counts 4 digits and drops 2 trailing zeros, giving 2; "1200." and "0.00120"
  // keep their zeros, giving 4 and 3; "1.20e3" counts up to the "e" and gives 3.
  if (s.empty()) return 0;
  if (s[0] == 'e' || s[0] == 'E') return 0;
  // A text that is exactly zero has no significant figures.
  if (s == "-e" || s == "-E" || s == "0" || s == "-0" || s == "0.0" || s == "-0.0") return 0;
  if (IsSign(s[0])) s.remove_prefix(1);
  // Trailing zeros of a whole number are not significant only when there is no point and no
  // exponent letter anywhere in the text.
  const bool dropTrailingZeros =
      s.find_first_of(".eE") == std::string_view::npos && !s.empty() && s.back() == '0';
  int count = 0;
  int trailingZeros = 0;  // zeros at the end of the counted digits
  bool started = false;
  for (char c : s) {
    if (IsUnitLetter(c)) break;
    if (!started) {
      // Leading zeros and a point before the first non-zero digit are placeholders, not figures.
      if (c == '0' || c == '.') continue;
      started = true;
    }
    if (c == '.') continue;
    ++count;
    trailingZeros = c == '0' ? trailingZeros + 1 : 0;
  }
  if (dropTrailingZeros) count -= trailingZeros;
  return count;
}

// Decimal place of a validated blank-free number part.
int CountDecimalsCore(std::string_view s, const Scan& scan) {
  // The result is the power of ten of the last written digit, as a count of decimals: "1.25" gives
  // 2, "1.25e2" gives 2 - 2 = 0, "1200" gives -2 and "0" gives 0.
  const std::string_view mantissa = s.substr(0, scan.mantissaEnd);
  const std::size_t point = mantissa.rfind('.');
  if (scan.hasExponent) {
    const int after = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // The exponent shifts the place of every digit, so it is subtracted from the decimals written
    // after the point.
    return after - scan.exponent;
  }
  if (point != std::string_view::npos) return static_cast<int>(mantissa.size() - point - 1);
  // Trailing zeros of a whole number (after its first non-zero digit) are not significant.
  int zeros = 0;
  bool nonZero = false;
  for (char c : mantissa) {
    if (!IsDigit(c)) continue;
    if (c == '0') {
      ++zeros;
    } else {
      nonZero = true;
      zeros = 0;
    }
  }
  return nonZero ? -zeros : 0;
}

// A blank-free copy of `text`, checked; returns the status (kStatusNone when fine).
EngineStatus PrepareNumberText(std::string_view text, std::string& compact, Scan& scan) {
  // The length check comes before any copy, so an overlong field fails with kStatusInputTooLong,
  // and scan keeps its at of 0.
  if (text.size() > kNumberTextLimit) return kStatusInputTooLong;
  compact = Compact(text);
  scan = ScanNumber(compact);
  return scan.status;
}

// Records `status` at the character `compactAt` of the blank-free copy of
// `text`, placed where that character stands in `text`.
int FailInText(EngineStatus status, std::string_view text, std::size_t compactAt) {
  // A too-long field has no single faulting character, so no position is recorded with it.
  if (status == kStatusInputTooLong) return Fail(status);  // the whole field
  // The fault is recorded for field -1 here; PlaceFaultInField later sets the field index when one
  // is known.
  return FailAt(status, {-1, static_cast<int>(PositionWithBlanks(text, compactAt))});
}

// ---- Decimal digits of a double ----------------------------------------------

// value = (negative ? -1 : 1) * 0.d1d2...dn * 10^point; no digits for zero.
struct Decimal {
  bool negative = false;
  std::array<char, 32> digits{};
  int size = 0;
  int point = 0;

  // When every digit is dropped the value is zero, and point is reset so that zero always has
  // point 0.
  void TrimZeros() {
    while (size > 0 && digits[static_cast<std::size_t>(size - 1)] == '0') --size;
    if (size == 0) point = 0;
  }
  // Indexes before the first digit or past the last read as '0', which lets AppendFixed pad on
  // either side without bounds checks.
  char DigitAt(int index) const {  // index from the first significant digit
    return index >= 0 && index < size ? digits[static_cast<std::size_t>(index)] : '0';
  }
  // Keeps `keep` significant digits, half away from zero.
  void Round(int keep) {
    // Worked example: digits "1996" with point 1 (1.996), Round(3): the dropped '6' rounds up, the
    // two 9s carry, and the result is "2", point 1. Digits "999" with point 1 become "1" with
    // point 2 (10). Round(0) keeps nothing and rounds to a single unit in the first place, or to
    // zero.
    if (keep >= size) return;
    // A negative keep asks for a place above the leading digit, so the value rounds to zero.
    if (keep < 0) {
      size = 0;
      point = 0;
      return;
    }
    // Only the first dropped digit is checked; since digits are the shortest round-trip text,
    // 2.675 rounds to 2.68.
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    size = keep;
    if (up) {
      int i = size - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') --i;
      // All kept digits were 9, so the carry adds a new leading 1 and the magnitude grows by one
      // place.
      if (i < 0) {
        digits[0] = '1';
        size = 1;
        ++point;
      } else {
        ++digits[static_cast<std::size_t>(i)];
        size = i + 1;
      }
    }
    TrimZeros();
  }
};

// The shortest decimal text that reads back as `value`, cut to `digits`
// (15 by default; 17 keeps the whole round-trip text).
Decimal ToDecimal(double value, int digits = kDecimalDigits) {
  // Zero and non-finite values yield an empty Decimal, which every formatter renders as zeros.
  Decimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  char buf[64];
  // Scientific output has one digit before the point, so the exponent plus one is the point
  // position of 0.d1d2... form.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) d.digits[static_cast<std::size_t>(d.size++)] = *p;
  int exponent = 0;
  if (p < res.ptr) {
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, res.ptr, exponent);
  }
  d.point = exponent + 1;
  d.TrimZeros();
  // Example: 0.30000000000000004 scans as 17 digits with point 0; cutting at 15 drops the final 4
  // and TrimZeros leaves just "3".
  d.Round(digits);
  return d;
}

void AppendExponent(std::string& out, int exponent) {
  // The exponent is written with a sign and at least three digits: 5 gives "e+005", -12 gives
  // "e-012".
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, exponent < 0 ? -exponent : exponent);
  const int length = static_cast<int>(res.ptr - buf);
  for (int i = length; i < 3; ++i) out += '0';
  out.append(buf, res.ptr);
}

// Plain notation with `decimals` decimals of an already rounded decimal.
void AppendFixed(std::string& out, const Decimal& d, int decimals) {
  // A value that rounded to zero prints no minus sign.
  if (d.negative && d.size > 0) out += '-';
  // Values below 1 print a single leading 0; DigitAt then supplies the zeros between the point and
  // the first digit, so 0.05 with 2 decimals gives "0.05".
  if (d.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.point; ++i) out += d.DigitAt(i);
  }
  if (decimals > 0) {
    out += '.';
    for (int j = 0; j < decimals; ++j) out += d.DigitAt(d.point + j);
  }
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (Lower(tail[i]) != Lower(suffix[i])) return false;
  return true;
}

bool StartsWithUnknown(std::string_view compact) {
  // Only the first character is checked, so any field whose compact text begins with X or x counts
  // as the unknown.
  return !compact.empty() && (compact[0] == 'X' || compact[0] == 'x');
}

}  // namespace

// ---- Reading and checking ----------------------------------------------------

void RemoveBlanks(std::string& text) {
  // Only spaces and tabs are erased, matching Compact.
  std::erase_if(text, IsBlank);
}

int CheckNumberSyntax(std::string& text) {
  if (text.size() > kNumberTextLimit) return Fail(kStatusInputTooLong);
  // The copy is taken before blanks are removed, so the fault position can be mapped back to the
  // text as typed.
  const std::string typed = text;  // places the fault as typed
  RemoveBlanks(text);
  const Scan scan = ScanNumber(text);
  // The check only validates the shape; the caller's text is left compacted in any case.
  if (scan.status != kStatusNone) return FailInText(scan.status, typed, scan.at);
  return 0;
}

int CheckNumberLetters(std::string& text) {
  if (text.size() > kNumberTextLimit) return Fail(kStatusInputTooLong);
  const std::string typed = text;
  RemoveBlanks(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The letters e and x are allowed because they can form an exponent or the "x10" notation; any
    // other letter, including any byte above 127, fails.
    if (IsUnitLetter(c) && c != 'E' && c != 'e' && c != 'X' && c != 'x')
      return FailInText(kStatusLetterInNumber, typed, i);
  }
  return 0;
}

int ReadNumber(std::string_view text, double& value) {
  std::string compact;
  Scan scan;
  if (const EngineStatus status = PrepareNumberText(text, compact, scan))
    return FailInText(status, text, scan.at);
  // ReadNumber accepts no unit: a number part that stops before the end of the text, or a text
  // with no digits, is illegal.
  if (!scan.hasDigits || scan.end != compact.size())
    return FailInText(kStatusIllegalNumber, text, scan.hasDigits ? scan.end : scan.mantissaEnd);
  // A parse failure covers the whole number, so it is placed at the first typed character.
  if (const EngineStatus status = ParseNumberPart(compact, value)) return FailInText(status, text, 0);
  return 0;
}

int ReadNumberPart(std::string_view field, double& value, std::string* unit) {
  std::string compact;
  Scan scan;
  if (const EngineStatus status = PrepareNumberText(field, compact, scan))
    return FailInText(status, field, scan.at);
  if (!scan.hasDigits) return FailInText(kStatusIllegalNumber, field, scan.mantissaEnd);
  if (const EngineStatus status = ParseNumberPart(std::string_view(compact).substr(0, scan.end), value))
    return FailInText(status, field, 0);
  // The unit is the compact text from the end of the number part, so "5 k g" gives "kg".
  if (unit) unit->assign(compact, scan.end);
  return 0;
}

int ReadWholeNumber(std::string_view text, int low, int high, int& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An empty text is caught here because from_chars then reports invalid_argument.
  if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size())
    return Fail(kStatusIllegalNumber);
  // On overflow from_chars leaves value unchanged, so the error code is checked along with the
  // bounds.
  if (ec == std::errc::result_out_of_range || value < low || value > high) return Fail(kStatusOutOfRange);
  return 0;
}

int CountSigFigs(std::string_view text) {
  std::string compact;
  Scan scan;
  if (const EngineStatus status = PrepareNumberText(text, compact, scan)) {
    FailInText(status, text, scan.at);
    // A failed text reports 9999 figures after the status is recorded.
    return 9999;
  }
  return CountSigFigsCore(compact);
}

int CountDecimals(std::string_view text) {
  std::string compact;
  Scan scan;
  // Unlike CountSigFigs, a bad text records nothing here and simply gives 0.
  if (PrepareNumberText(text, compact, scan) != 0) return 0;
  return CountDecimalsCore(compact, scan);
}

NumberPartsResult NumberParts(std::string_view text) {
  NumberPartsResult r;
  std::string compact;
  Scan scan;
  if (PrepareNumberText(text, compact, scan) != 0 || !scan.hasDigits) return r;
  const std::string_view s(compact);
  double mantissa = 0;
  // The mantissa is parsed on its own, so the typed exponent can be added separately without
  // parsing the whole value.
  if (ParseNumberPart(s.substr(0, scan.mantissaEnd), mantissa) != 0) return r;
  const auto [m, p] = NormalizeExponent(mantissa);
  r.mantissa = m;
  // Example: "125e3" normalizes the mantissa 125 to 1.25 with power 2, then adds 3, giving power
  // 5.
  r.power = p + (scan.hasExponent ? scan.exponent : 0);
  r.decimalPlace = CountDecimalsCore(s, scan);
  return r;
}

int ReadNumberField(std::string_view field, FieldFigures& out) {
  out = FieldFigures{};
  std::string compact;
  Scan scan;
  if (const EngineStatus status = PrepareNumberText(field, compact, scan))
    return FailInText(status, field, scan.at);
  // An empty field or the unknown X is accepted and leaves out zeroed, so the caller must treat 0
  // figures as unspecified.
  if (compact.empty() || StartsWithUnknown(compact)) return 0;
  const std::string_view number = std::string_view(compact).substr(0, scan.end);
  out.sigFigs = CountSigFigsCore(number);
  out.decimalPlace = CountDecimalsCore(number, scan);
  return 0;
}

int ReadPositiveNumberField(std::string_view field, FieldFigures& out) {
  // Any status from ReadNumberField is passed on as code 2, which SplitFieldsCommon returns
  // unchanged.
  if (ReadNumberField(field, out) != 0) return 2;
  const std::string compact = Compact(field);
  const Scan scan = ScanNumber(compact);
  double value = 0;
  if (scan.hasDigits) {
    if (const EngineStatus status = ParseNumberPart(std::string_view(compact).substr(0, scan.end), value)) {
      FailInText(status, field, 0);
      return 2;
    }
  }
  // A field with no digits leaves value at 0, so it fails here along with zero and negative
  // numbers.
  if (!(value > 0))
    return FailInText(
        !compact.empty() && compact[0] == '-' ? kStatusNotPositiveNumber : kStatusIllegalFormulaOrNumber,
        field, 0);
  return 0;
}

std::size_t MarkZeroBeforeUnit(std::string& field) {
  // A point already present means the zeros were typed as significant, so nothing is inserted.
  if (field.find('.') != std::string::npos) return std::string::npos;
  bool digits = false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (IsDigit(c)) {
      digits = true;
      continue;
    }
    if (!IsUnitLetter(c)) continue;
    // An exponent letter means the number has no unit-adjacent zeros to mark.
    if (digits && (c == 'e' || c == 'E') && i + 1 < field.size() &&
        (IsDigit(field[i + 1]) || IsSign(field[i + 1])))
      return std::string::npos;
    // Example: "100kg" becomes "100.kg" and the function returns 3, so CountSigFigsCore counts 3
    // figures instead of 1. "1kg" and "kg" are left unchanged.
    if (i > 0 && field[i - 1] == '0') {
      field.insert(i, 1, '.');
      return i;
    }
    return std::string::npos;
  }
  return std::string::npos;
}

std::size_t PositionWithBlanks(std::string_view text, std::size_t compactAt) {
  // Example: text "1 2,3" with compactAt 2 skips the blank and returns 3, the index of the comma
  // as typed.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsBlank(text[i])) continue;
    if (compactAt-- == 0) return i;
  }
  return text.size();
}

void PlaceFaultInField(int field, std::size_t inserted) {
  FaultPlace place = GetFaultPlace();
  place.field = field;
  // A fault found after the point inserted by MarkZeroBeforeUnit is moved back one place so it
  // matches the text as typed.
  if (inserted != std::string::npos && place.position > static_cast<int>(inserted)) --place.position;
  SetFaultPlace(place);
}

namespace {

std::vector<std::string> SplitAtSemicolons(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(';', start);
    // A trailing semicolon yields a final empty field, and an empty text yields one empty field.
    fields.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

char FirstNonBlank(std::string_view field) {
  for (char c : field)
    if (!IsBlank(c)) return c;
  return '\0';
}

// The pass must run MarkZeroBeforeUnit before any figure count, and the unknown figure counts of
// zero are filled in only after all fields are read.
int SplitFieldsCommon(std::string_view text, int fieldCount, const std::vector<bool>* isTemperature,
                      SplitFields& out) {
  out = SplitFields{};
  out.fields = SplitAtSemicolons(text);
  // A positive fieldCount fails on extra fields and pads missing ones with empty strings; zero or
  // less keeps what was typed.
  if (fieldCount > 0) {
    if (static_cast<int>(out.fields.size()) > fieldCount)
      return FailAt(kStatusTooManyInputs, {fieldCount, 0});
    out.fields.resize(static_cast<std::size_t>(fieldCount));
  }
  out.sigFigs.assign(out.fields.size(), 0);
  for (std::size_t i = 0; i < out.fields.size(); ++i) {
    std::string& field = out.fields[i];
    // The field in out.fields keeps any inserted point, so later readers see the same figure
    // count.
    const std::size_t inserted = MarkZeroBeforeUnit(field);
    const char first = FirstNonBlank(field);
    const bool temperature = isTemperature && i < isTemperature->size() && (*isTemperature)[i];
    // Only a capital first letter marks a formula or the unknown; a lowercase x goes on to be read
    // as a number.
    if (first >= 'A' && first <= 'Z') continue;  // a formula, or the unknown X
    // Without a temperature list, empty fields and fields starting with a bracket are skipped and
    // keep 0 figures.
    if (!isTemperature && (first == '\0' || first == '[' || first == '(')) continue;
    FieldFigures figures;
    const int index = static_cast<int>(i);
    if (temperature) {
      if (ReadNumberField(field, figures) != 0) {
        PlaceFaultInField(index, inserted);
        return 1;
      }
      const std::string compact = Compact(field);
      // Example: "25.5C" has decimalPlace 1, so its figures are 4, the decimals of the value in
      // kelvin plus the three whole digits; "20C" has decimalPlace -1 and gets 2. A field ending
      // in K keeps its own count.
      if (!compact.empty() && compact.back() != 'K' && !StartsWithUnknown(compact))
        figures.sigFigs = std::min(figures.decimalPlace, 2) + 3;
    } else if (first == '\0') {
      continue;
    } else if (const int code = ReadPositiveNumberField(field, figures)) {
      PlaceFaultInField(index, inserted);
      return code;
    }
    out.sigFigs[i] = figures.sigFigs;
  }
  // Fields with no count take the smallest count among the others; when no field has one, 100 is
  // used for all.
  int minimum = 100;
  for (int figures : out.sigFigs)
    if (figures > 0) minimum = std::min(minimum, figures);
  out.minimum = minimum;
  for (int& figures : out.sigFigs)
    if (figures <= 0) figures = minimum;
  return 0;
}

}  // namespace

int SplitInputFields(std::string_view text, int fieldCount, SplitFields& out) {
  return SplitFieldsCommon(text, fieldCount, nullptr, out);
}

int SplitInputFieldsWithTemperatures(std::string_view text, int fieldCount,
                                     const std::vector<bool>& isTemperature, SplitFields& out) {
  return SplitFieldsCommon(text, fieldCount, &isTemperature, out);
}

std::pair<std::string, std::string> SplitTwoFields(std::string_view text) {
  // Only the first two fields are returned; anything after a second semicolon is dropped. "a"
  // gives "a" and an empty second field.
  const std::size_t first = text.find(';');
  if (first == std::string_view::npos) return {std::string(text), std::string()};
  const std::size_t second = text.find(';', first + 1);
  const std::size_t length = second == std::string_view::npos ? std::string_view::npos : second - first - 1;
  return {std::string(text.substr(0, first)), std::string(text.substr(first + 1, length))};
}

std::string X10ToE(std::string_view text) {
  // Only the first occurrence is replaced, and a lowercase match is preferred: "2.5x10-3" becomes
  // "2.5e-3".
  std::size_t at = text.find("x10");
  if (at == std::string_view::npos) at = text.find("X10");
  if (at == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, at));
  out += 'e';
  out += text.substr(at + 3);
  return out;
}

// ---- Formatting ----------------------------------------------------------------

std::string FormatSigFigs(double value, int n) {
  // n is the number of significant figures; zero or less prints "0" whatever the value.
  if (n <= 0) return "0";
  if (!std::isfinite(value)) return NonFiniteText(value);
  n = std::min(n, kSigFigsLimit);
  std::string out;
  if (value == 0) {
    // Zero prints n figures as "0." followed by n - 1 zeros: n = 3 gives "0.00".
    out = "0.";
    out.append(static_cast<std::size_t>(n - 1), '0');
    return out;
  }
  // Up to 15 figures the noise beyond a double's reliable digits is cut
  // first; more figures than that show the shortest text that reads back as
  // the value, then zeros.
  Decimal d = ToDecimal(value, n > kDecimalDigits ? kRoundTripDigits : kDecimalDigits);
  const int position = d.point;  // chosen before rounding
  // Examples: 1234.5 with n = 2 has position 4 > 2, so it prints "1.2e+003"; 0.05 has position -1
  // and prints "5.0e-002"; 1234 with n = 4 stays plain as "1234.".
  if (position < 0 || position > n) {
    d.Round(n);
    if (d.negative) out += '-';
    out += d.DigitAt(0);
    if (n > 1) {
      out += '.';
      for (int i = 1; i < n; ++i) out += d.DigitAt(i);
    }
    // Rounding can raise point (9.99 to 10.0), so the exponent is taken after Round.
    AppendExponent(out, d.point - 1);
  } else {
    // Plain form keeps n figures by writing n - position decimals: 5 with n = 3 has 2 decimals,
    // giving "5.00".
    const int decimals = n - position;
    d.Round(d.point + decimals);
    AppendFixed(out, d, decimals);
  }
  // The zeros at the end of the fraction go, then as many come back as the
  // figures ask for: 5.00 -> 5. -> 5.00, but 100.0 (rounded up) -> 100.
  const std::size_t e = out.find('e');
  const std::size_t fractionEnd = e == std::string::npos ? out.size() : e;
  const std::size_t point = out.find('.');
  // Without a fraction, a trailing point marks every written digit as significant.
  if (point == std::string::npos) {
    if (e == std::string::npos) out += '.';
    return out;
  }
  std::size_t keep = fractionEnd;
  while (keep > point + 1 && out[keep - 1] == '0') --keep;
  out.erase(keep, fractionEnd - keep);
  // CountSigFigsCore stops at the "e", so only the mantissa digits are counted when zeros are put
  // back.
  const int count = CountSigFigsCore(out);
  if (count < n) {
    const std::size_t at = out.find('e');
    out.insert(at == std::string::npos ? out.size() : at, static_cast<std::size_t>(n - count), '0');
  }
  return out;
}

std::pair<double, int> NormalizeExponent(double value) {
  // Zero and non-finite values pass through with power 0.
  if (value == 0 || !std::isfinite(value)) return {value, 0};
  const Decimal d = ToDecimal(value);
  int power = d.point - 1;
  // The mantissa from the decimal digits, so 1e23 gives exactly 1 and 23.
  char buf[40];
  std::size_t length = 0;
  buf[length++] = d.DigitAt(0);
  buf[length++] = '.';
  // At least one digit is written after the point, so the buffer is never just "d.".
  for (int i = 1; i < std::max(d.size, 2); ++i) buf[length++] = d.DigitAt(i);
  double mantissa = 1;
  std::from_chars(buf, buf + length, mantissa);
  // Below 1, a mantissa a hair under 10 counts as the next power
  // (0.0999999999 is taken as 0.1 with the mantissa 0.999999999).
  if (power < 0 && mantissa / 10 + 1e-7 >= 1) {
    ++power;
    mantissa /= 10;
  }
  return {d.negative ? -mantissa : mantissa, power};
}

int ToDisplayForm(std::string_view text, std::string& out) {
  double x = 0;
  // The text must be a plain number with no unit; a failure returns 1 and keeps the status
  // ReadNumber recorded.
  if (ReadNumber(text, x) != 0) return 1;
  const int figures = CountSigFigs(text);
  const double magnitude = std::fabs(x);
  // Values from 0.01 up to 100 are shown without a power of ten, with any typed exponent expanded
  // into plain digits.
  if (magnitude >= 0.01 && magnitude < 100) return ExpandExponent(text, out);
  auto [mantissa, power] = NormalizeExponent(x);
  std::string display;
  // Example: "12500" has 3 figures and normalizes to 1.25 and 4, giving "1.25x10^4^".
  if (figures > kDecimalDigits) {
    // Dividing by the power of ten would lose the digits beyond the 15th:
    // the mantissa is the value's own round-trip digits instead.
    Decimal d = ToDecimal(x, kRoundTripDigits);
    d.Round(figures);
    power = d.point - 1;
    if (d.negative) display += '-';
    display += d.DigitAt(0);
    display += '.';
    for (int i = 1; i < figures; ++i) display += d.DigitAt(i);
  } else {
    display = FormatSigFigs(mantissa, figures);
    // NormalizeExponent counts 0.0999999999 as 0.1; when the figures keep those
    // nines, the mantissa goes back below 10 (not "0.9999999999x10^-1^").
    double rounded = 0;
    if (mantissa != 0 && std::fabs(mantissa) < 1 && ReadNumber(display, rounded) == 0 &&
        std::fabs(rounded) < 1) {
      mantissa *= 10;
      --power;
      display = FormatSigFigs(mantissa, figures);
    }
  }
  // A power of 0 prints no power at all.
  if (power != 0) {
    display += "x10^";
    display += std::to_string(power);
    display += '^';
  }
  out = std::move(display);
  return 0;
}

int ExpandExponent(std::string_view text, std::string& out) {
  // ExpandExponent is given the typed text, so it runs the same length, letter and syntax checks
  // as the other readers before changing anything.
  if (text.size() > kNumberTextLimit) return Fail(kStatusInputTooLong);
  std::string s(text);
  if (CheckNumberLetters(s) != 0 || CheckNumberSyntax(s) != 0) return 1;
  const Scan scan = ScanNumber(s);
  // A unit is not allowed here; the whole compact text must be the number.
  if (!scan.hasDigits || scan.end != s.size()) return Fail(kStatusIllegalNumber);
  double value = 0;
  if (const EngineStatus status = ParseNumberPart(s, value)) return Fail(status);
  if (!scan.hasExponent) {
    out = s;
    return 0;
  }
  // A zero value with an exponent prints a single "0", whatever digits were typed.
  if (value == 0) {
    out.assign(1, '0');
    return 0;
  }
  const std::string_view mantissa = std::string_view(s).substr(0, scan.mantissaEnd);
  if (scan.exponent == 0) {
    out = std::string(mantissa);
    return 0;
  }
  // Every digit of the mantissa stays; the point moves by the exponent.
  std::string_view body = mantissa;
  std::string sign;
  if (!body.empty() && IsSign(body[0])) {
    if (body[0] == '-') sign = "-";
    body.remove_prefix(1);
  }
  std::string digits;
  int point = 0;  // digits before the point
  bool seenPoint = false;
  for (char c : body) {
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    digits += c;
    if (!seenPoint) ++point;
  }
  point += scan.exponent;
  // Leading zeros of the integer part carry no figure; one stays before the point.
  while (point > 1 && !digits.empty() && digits[0] == '0') {
    digits.erase(0, 1);
    --point;
  }
  std::string result = sign;
  // Example: "0.5e-2" has digits "05" and point 1 - 2 = -1, so one zero is placed after "0.",
  // giving "0.005".
  if (point <= 0) {
    result += "0.";
    result.append(static_cast<std::size_t>(-point), '0');
    result += digits;
  } else if (point >= static_cast<int>(digits.size())) {
    result += digits;
    result.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    result += digits.substr(0, static_cast<std::size_t>(point));
    result += '.';
    result += digits.substr(static_cast<std::size_t>(point));
  }
  out = std::move(result);
  return 0;
}

std::string FormatValue(std::string_view field, int n, double* value) {
  // value is reset first so the caller sees 0 for every path that returns no text.
  if (value) *value = 0;
  const std::string compact = Compact(field);
  if (compact.empty() || StartsWithUnknown(compact)) return {};
  double x = 0;
  // The status is saved because a field that fails to read should not leave an error behind for
  // the caller.
  const int saved = GetEngineStatus();
  const int failed = ReadNumberPart(field, x, nullptr);
  if (failed) {
    SetEngineStatus(saved);  // a field that is not a number simply has no display text
    return {};
  }
  if (value) *value = x;
  // Values below 1e-7, including zero and all negatives, have no display text, although value
  // still holds them.
  if (x < 1e-7) return {};
  return DisplaySigFigs(x, n);
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // Negative decimals are clamped to 0 here; FormatDecimals handles them separately.
  decimals = std::clamp(decimals, 0, kDecimalsLimit);
  Decimal d = ToDecimal(value);
  // Rounding at point + decimals keeps the digits up to that decimal: 0.006 with 2 decimals rounds
  // up to 0.01, and 0.004 rounds to 0.00.
  d.Round(d.point + decimals);
  std::string out;
  AppendFixed(out, d, decimals);
  return out;
}

std::string FormatDecimals(double value, int places) {
  if (places >= 0) return FormatFixed(value, places);
  if (!std::isfinite(value)) return NonFiniteText(value);
  // Example: 1234.7 with places -2 is truncated to 1234, rounded to the digits "12" with point 4,
  // and printed as "1200".
  Decimal d = ToDecimal(std::trunc(value));
  d.Round(d.point + places);
  std::string out;
  AppendFixed(out, d, 0);
  return out;
}

int CheckFinite(double value) {
  return std::isfinite(value) ? 0 : Fail(kStatusOutOfRange);
}

int CheckFinite(std::initializer_list<double> values) {
  for (double value : values)
    if (CheckFinite(value) != 0) return 1;
  return 0;
}

int CheckFigureCount(int sigFigs, double value) {
  // Zero is the only value allowed to have fewer than one significant figure.
  return sigFigs >= 1 || value == 0 ? 0 : Fail(kStatusIllegalFormulaOrNumber);
}

std::string DisplaySigFigs(double value, int n) {
  const std::string text = FormatSigFigs(value, n);
  if (!std::isfinite(value)) return text;
  std::string display;
  // The status is saved because a text that cannot be put in display form simply falls back to the
  // plain figures.
  const int saved = GetEngineStatus();
  if (ToDisplayForm(text, display) != 0) {
    SetEngineStatus(saved);
    return text;
  }
  return display;
}

// ---- Unit step routines ----------------------------------------------------------

namespace {

// Reads a unit field. Returns 0 with `absent` set for an empty field or the
// unknown "X" (nothing to convert), 0 with the value, or 1 with the status.
int ReadUnitField(std::string_view field, double& value, std::string& compact, bool& absent) {
  value = 0;
  absent = false;
  if (field.size() > kNumberTextLimit) return Fail(kStatusInputTooLong);
  compact = Compact(field);
  if (compact.empty() || StartsWithUnknown(compact)) {
    absent = true;
    return 0;
  }
  // compact is already blank-free, so a fault position from here is counted in the compact text,
  // not the field as typed.
  return ReadNumberPart(compact, value, nullptr);
}

// A step line: lead, the field as typed, middle, the converted display, tail.
struct StepFormat {
  std::string_view lead, middle, tail;
};

std::string StepLine(const StepFormat& format, std::string_view field, const std::string& display) {
  // Only the converted display is turned to HTML; the typed field is escaped instead, because it
  // is raw user text.
  std::string html = display;
  MarkupToHtmlInPlace(html);
  std::string line;
  Append(line, format.lead, HtmlEscape(field), format.middle, html, format.tail);
  return line;
}

using Converter = bool (*)(std::string_view compact, double& value, StepFormat& format);

// Every positive value is converted and shown, however small: a value left in
// its own unit would enter a calculation as if it were in the standard one.
int ConvertUnit(std::string_view field, int sigFigs, Converter convert, UnitStep& out) {
  // sigFigs is stored before any read, so a caller still finds it after an early return.
  out = UnitStep{};
  out.sigFigs = sigFigs;
  std::string compact;
  bool absent = false;
  double value = 0;
  if (ReadUnitField(field, value, compact, absent) != 0) return 1;
  out.value = value;
  // A value of zero or below, or an absent field, returns success with no display and no
  // conversion.
  if (absent || !(value > 0)) return 0;
  if (CheckFigureCount(sigFigs, value) != 0) return 1;
  // The display is set before conversion, so a field whose unit is not matched still shows its own
  // value.
  out.display = DisplaySigFigs(value, sigFigs);
  StepFormat format;
  // The converter both scales value and fills the step text; a false return means the unit is
  // already the standard one.
  if (convert(compact, value, format)) {
    if (CheckFinite(value) != 0) {
      out = UnitStep{};
      return 1;
    }
    out.value = value;
    out.display = DisplaySigFigs(value, sigFigs);
    out.converted = true;
    out.stepLine = StepLine(format, field, out.display);
  }
  return 0;
}

bool UnitBefore(std::string_view compact, char unit, char notBefore) {
  // Example: UnitBefore(s, 'l', 'm') is true for "5L" and "5l" but false for "5mL", so milliliters
  // are not turned into liters twice over.
  if (compact.empty() || Lower(compact.back()) != unit) return false;
  return compact.size() < 2 || Lower(compact[compact.size() - 2]) != notBefore;
}

}  // namespace

int PressureToAtm(std::string_view field, int sigFigs, UnitStep& out) {
  return ConvertUnit(
      field, sigFigs,
      [](std::string_view s, double& v, StepFormat& format) {
        if (EndsWithNoCase(s, "mmHg")) {
          // The factor is 1/760, the division shown in the step text.
          v *= 0.0013157894736842105;
          format = {"", " / 760 mmHg x 1.000 atm = <font color=\"red\">", " atm</font><br><br>"};
          return true;
        }
        if (EndsWithNoCase(s, "kPa")) {
          // The factor is 1/101.325, the division shown in the step text.
          v *= 0.009869232667160128;
          format = {"", " / 101.325 kPa x 1.000 atm = <font color=\"red\">", " atm</font><br><br>"};
          return true;
        }
        return false;
      },
      out);
}

int VolumeToLiters(std::string_view field, int sigFigs, UnitStep& out) {
  return ConvertUnit(
      field, sigFigs,
      [](std::string_view s, double& v, StepFormat& format) {
        if (!EndsWithNoCase(s, "mL")) return false;
        v *= 0.001;
        format = {"", " / 1000.0 mL/L = <font color=\"red\">", " L</font><br><br>"};
        return true;
      },
      out);
}

int VolumeToMilliliters(std::string_view field, int sigFigs, UnitStep& out) {
  return ConvertUnit(
      field, sigFigs,
      [](std::string_view s, double& v, StepFormat& format) {
        // Only a bare L unit is converted; "mL" falls through unchanged.
        if (!UnitBefore(s, 'l', 'm')) return false;
        v *= 1000;
        format = {"", " / 1.000 L x 1000.0 mL = <font color=\"red\">", " mL</font><br><br>"};
        return true;
      },
      out);
}

int MassToGrams(std::string_view field, int sigFigs, UnitStep& out) {
  return ConvertUnit(
      field, sigFigs,
      [](std::string_view s, double& v, StepFormat& format) {
        if (!EndsWithNoCase(s, "kg")) return false;
        v *= 1000;
        format = {"", " x 1000.0 g/kg = <font color=\"red\">", " g</font><br><br>"};
        return true;
      },
      out);
}

int MassToKilograms(std::string_view field, int sigFigs, UnitStep& out) {
  return ConvertUnit(
      field, sigFigs,
      [](std::string_view s, double& v, StepFormat& format) {
        // Only a bare g unit is converted; "kg" is left alone as already standard.
        if (!UnitBefore(s, 'g', 'k')) return false;
        v *= 0.001;
        format = {"", " / 1000.0 g/kg = <font color=\"red\">", " kg</font><br><br>"};
        return true;
      },
      out);
}

int TemperatureToKelvin(std::string_view field, int sigFigs, UnitStep& out) {
  out = UnitStep{};
  out.sigFigs = sigFigs;
  // Unlike ConvertUnit, an empty field is an error here rather than absent.
  if (field.size() > kNumberTextLimit) return Fail(kStatusInputTooLong);
  const std::string compact = Compact(field);
  if (compact.empty()) return Fail(kStatusEmptyInput);
  FieldFigures figures;
  // This validates the field and gives the decimal place typed, which decides how many decimals
  // the kelvin value keeps.
  if (ReadNumberField(compact, figures) != 0) return 1;
  // Only the unknown X reaches this check, because an X in any other place has already failed as
  // illegal.
  if (StartsWithUnknown(compact)) return 0;  // the unknown: nothing to convert
  double value = 0;
  if (ReadNumberPart(compact, value, nullptr) != 0) return 1;
  if (CheckFigureCount(sigFigs, value) != 0) return 1;
  out.value = value;
  out.display = DisplaySigFigs(value, sigFigs);
  // The scale is read from the last character, so "25°C" and "25C" both count as Celsius, and any
  // other ending is kept as it stands.
  const bool celsius = Lower(compact.back()) == 'c';
  const bool fahrenheit = Lower(compact.back()) == 'f';
  if (!celsius && !fahrenheit) return 0;
  // The kelvin value keeps the typed decimals, clamped to 0 to 2: "25C" gives 298 and "25.50C"
  // gives 298.65.
  const int decimals = std::clamp(figures.decimalPlace, 0, 2);
  // The Fahrenheit factor is 5/9, matching the step text; "-40F" becomes 233.15 K before decimals
  // are applied.
  const double kelvin = celsius ? value + 273.15 : (value - 32) * 0.5555555555555556 + 273.15;
  if (CheckFinite(kelvin) != 0) {
    out = UnitStep{};
    return 1;
  }
  out.value = kelvin;
  out.display = FormatFixed(kelvin, decimals);
  // Three whole digits plus the kept decimals, matching the count SplitFieldsCommon gives to
  // temperature fields.
  out.sigFigs = decimals + 3;
  out.converted = true;
  out.stepLine =
      StepLine(celsius ? StepFormat{"", " + 273.15 = <font color=\"red\">", " &#176K</font><br><br>"}
                       : StepFormat{"(", "  - 32 F) x 5 C / 9 F + 273.15 = <font color=\"red\">",
                                    " &#176K</font><br><br>"},
               field, out.display);
  return 0;
}

}  // namespace tavilor
