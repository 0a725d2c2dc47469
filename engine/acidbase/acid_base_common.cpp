/*
 * Helpers the acid and base calculations share. FieldReader splits an entry's input with blanks
 * removed, then reads formula, number and volume fields from it. When a read fails, Placed records
 * the failing field and maps the failure position from the blank-free text back to the typed text
 * through RawField and PositionWithBlanks. The other functions format pH values, number texts and
 * results for the pages.
 */
#include "engine/acidbase/acid_base_common.h"

#include <algorithm>

#include "engine/notation/marked_text.h"

namespace tavilor {

std::string PhText(double ph, int decimals) {
  // A negative number of decimals is treated as zero.
  return FormatFixed(ph, std::max(decimals, 0));
}

std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  RemoveBlanks(out);
  return out;
}

namespace {

// Resets out first, so a failed read leaves no stale value.
int ReadNumberText(std::string_view field, NumberInput& out) {
  out = NumberInput{};
  const std::string compact = WithoutBlanks(field);
  // A field that is empty after removing blanks succeeds with value 0 and given left false.
  if (compact.empty()) return 0;
  if (ReadNumberPart(compact, out.value, &out.unit) != 0) return 1;
  // The unit is the tail of the compact text, so its length is cut off: "250ml" with unit "ml"
  // leaves "250" for the display form.
  const std::string_view number = std::string_view(compact).substr(0, compact.size() - out.unit.size());
  if (ToDisplayForm(number, out.display) != 0) return 1;
  out.given = true;
  return 0;
}

}  // namespace

// The first character that is not a space or tab decides the result. An empty or all-blank field
// gives false.
bool StartsLikeFormula(std::string_view field) {
  for (char c : field) {
    if (c == ' ' || c == '\t') continue;
    return (c >= 'A' && c <= 'Z') || c == '[' || c == '(';
  }
  return false;
}

std::string_view RawField(std::string_view input, int index) {
  std::string_view field;
  // Takes index + 1 fields and keeps the last one taken.
  for (int i = 0; i <= index; ++i) field = TakeField(input, ';');
  return field;
}

// Records field `index` as the fault's field. A recorded position (0 or more) is mapped from the
// blank-free field to the same character in the field as typed. Returns `code`.
int FieldReader::Placed(int index, int code) const {
  FaultPlace place = GetFaultPlace();
  place.field = index;
  if (place.position >= 0)
    place.position = static_cast<int>(PositionWithBlanks(RawField(m_input, index), place.position));
  SetFaultPlace(place);
  return code;
}

int FieldReader::Split(int count) {
  if (SplitInputFields(WithoutBlanks(m_input), count, m_split) == 0) return 0;
  const int index = GetFaultPlace().field;
  // A fault place outside 0 to count - 1 returns 1 without placing it.
  if (index < 0 || index >= count) return 1;  // too many fields: no field of the input to name
  return Placed(index, 1);
}

int FieldReader::Formula(int index, std::string& out, int code) const {
  const std::string_view typed = RawField(m_input, index);
  out = WithoutBlanks(typed);
  // The failure is marked at position 0 of the blank-free text, mapped back to where it stands in
  // the typed field.
  if (!StartsLikeFormula(out))
    return FailAt(kStatusChemicalFormulaError, {index, static_cast<int>(PositionWithBlanks(typed, 0))}, code);
  // The length checked is the size of the marked text after reading its markup, compared against
  // kMarkedTextLimit.
  if (MarkupToKinds(out).size() > kMarkedTextLimit) return FailAt(kStatusInputTooLong, {index}, code);
  return 0;
}

int FieldReader::Number(int index, NumberInput& out) const {
  if (ReadNumberText(field(index), out) != 0) return Placed(index, 1);
  return 0;
}

int FieldReader::Positive(int index, NumberInput& out, int code) const {
  if (Number(index, out) != 0) return 1;
  // !(value > 0) rejects zero, negative values and NaN, so an empty field, read as 0, fails here.
  if (!(out.value > 0)) return FailIn(index, kStatusOutOfRange, code);
  return 0;
}

int FieldReader::Volume(int index, int figures, UnitStep& out) const {
  if (VolumeToLiters(field(index), figures, out) != 0) return Placed(index, 1);
  return 0;
}

std::string FormulaHtml(std::string_view marked) {
  return KindsToHtml(MarkupToKinds(HtmlEscape(marked)));
}

std::string DropExponentZeros(std::string text) {
  // For "1.7e-005": e is at 3 and the digits start at 5, after the "-". The loop stops at the "5"
  // at 7, and erasing 5 to 7 gives "1.7e-5". The end + 1 bound keeps the last digit, so "1e+000"
  // becomes "1e+0". Text without "e" or "E" is returned unchanged.
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos) return text;
  std::size_t digits = e + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  std::size_t end = digits;
  while (end + 1 < text.size() && text[end] == '0') ++end;
  text.erase(digits, end - digits);
  return text;
}

std::string ResultHtml(double value, int figures) {
  // The value is shown to `figures` significant figures by DisplaySigFigs, then turned from marked
  // text into HTML.
  return MarkupToHtml(DisplaySigFigs(value, figures));
}

}  // namespace tavilor
