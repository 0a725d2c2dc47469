#pragma once
// Filling the fixed lines of the gas pages: each line is kept whole, as the
// page shows it, with a "%s" where a value goes.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/notation/marked_text.h"

namespace tavilor {

// A formula as the user typed it (marked text) for a page: escaped, then its
// subscripts and superscripts as tags.
inline std::string TypedFormulaHtml(std::string_view marked) {
  return MarkupToHtml(HtmlEscape(marked));
}

// Appends `line` with each "%s" replaced by the next of `values`, in one
// pass. A "%s" without a value left is dropped.
inline void AppendLine(std::string& page, std::string_view line, std::span<const std::string_view> values) {
  std::size_t next = 0;
  for (;;) {
    const std::size_t at = line.find("%s");
    page.append(line.substr(0, at));
    if (at == std::string_view::npos) return;
    if (next < values.size()) page.append(values[next++]);
    line.remove_prefix(at + 2);
  }
}

inline void AppendLine(std::string& page, std::string_view line,
                       std::initializer_list<std::string_view> values) {
  AppendLine(page, line, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace tavilor
