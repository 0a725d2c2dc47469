#include "engine/acidbase/acid_base_common.h"

#include <algorithm>

#include "engine/notation/marked_text.h"

namespace tavilor {

std::string PhText(double ph, int decimals) {
  return FormatFixed(ph, std::max(decimals, 0));
}

std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  RemoveBlanks(out);
  return out;
}

int ReadNumberInput(std::string_view field, NumberInput& out) {
  out = NumberInput{};
  const std::string compact = WithoutBlanks(field);
  if (compact.empty()) return 0;
  if (ReadNumberPart(compact, out.value, &out.unit) != 0) return 1;
  const std::string_view number = std::string_view(compact).substr(0, compact.size() - out.unit.size());
  if (ToDisplayForm(number, out.display) != 0) return 1;
  out.given = true;
  return 0;
}

int ReadPositiveInput(std::string_view field, NumberInput& out, int code) {
  if (ReadNumberInput(field, out) != 0) return 1;
  if (!(out.value > 0)) return Fail(kStatusOutOfRange, code);
  return 0;
}

bool StartsLikeFormula(std::string_view field) {
  for (char c : field) {
    if (c == ' ' || c == '\t') continue;
    return (c >= 'A' && c <= 'Z') || c == '[' || c == '(';
  }
  return false;
}

std::string_view RawField(std::string_view input, int index) {
  std::string_view field;
  for (int i = 0; i <= index; ++i) field = TakeField(input, ';');
  return field;
}

int CheckFormulaField(std::string_view field, int code) {
  if (!StartsLikeFormula(field)) return Fail(kStatusChemicalFormulaError, code);
  if (MarkupToKinds(field).size() > kMarkedTextLimit) return Fail(kStatusInputTooLong, code);
  return 0;
}

std::string FormulaHtml(std::string_view marked) {
  return KindsToHtml(MarkupToKinds(HtmlEscape(marked)));
}

std::string DropExponentZeros(std::string text) {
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
  return MarkupToHtml(DisplaySigFigs(value, figures));
}

}  // namespace tavilor
