/*
 * Builds the marked text of an entry's input field by field: each ";"-field is read by the reader
 * its letter in `fields` names, and its text and kinds are appended. The ";" between fields is put
 * back as a normal character, so the result keeps the input's field layout.
 */
#include "cli/input_fields.h"

#include "engine/notation/plain_formula.h"

namespace tavilor::cli {

MarkedText ReadInput(std::string_view input, std::string_view fields) {
  MarkedText out;
  // The loop runs at least once, so an empty input gives one empty field.
  for (std::size_t index = 0, start = 0;; ++index) {
    const std::size_t end = input.find(';', start);
    // When no ";" follows, npos as the length takes the rest of the input.
    const std::string_view field = input.substr(start, end == std::string_view::npos ? end : end - start);
    // A field past the letters given is read as marked text.
    const char kind = index < fields.size() ? fields[index] : '-';
    const MarkedText read = kind == 'F'   ? FormulaFieldToKinds(field)
                            : kind == 'E' ? PlainFormulaToKinds(field)
                                          : MarkupToKinds(field);
    out.text += read.text;
    out.kinds.insert(out.kinds.end(), read.kinds.begin(), read.kinds.end());
    if (end == std::string_view::npos) break;
    out.push_back(';', KIND_NORMAL);
    start = end + 1;
  }
  return out;
}

}  // namespace tavilor::cli
