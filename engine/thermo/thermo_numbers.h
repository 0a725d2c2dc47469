#pragma once
// Small text rules the thermochemistry entries share.

#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"
#include "engine/pages/number_rules.h"

namespace tavilor {

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The ";"-fields of a data text in which every field is followed by ";":
// the empty piece after the last ";" is no field.
inline std::vector<std::string_view> SplitDataFields(std::string_view data) {
  std::vector<std::string_view> fields;
  while (!data.empty()) fields.push_back(TakeField(data, ';'));
  return fields;
}

// `value` rounded to `decimals` places, without a sign when it rounds to zero.
inline std::string FormatRounded(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);
  return text;
}

}  // namespace tavilor
