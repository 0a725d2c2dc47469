// Typed formula text on arbitrary bytes: nothing may crash, the text is the
// input without its markers, and converting the result's marked text again
// changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/notation/marked_text.h"
#include "engine/notation/plain_formula.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

void CheckConversion(std::string_view input, const MarkedText& converted) {
  Check(converted.text.size() == converted.kinds.size(), "one kind per character");
  for (int k : converted.kinds)
    Check(k == KIND_NORMAL || k == KIND_SUBSCRIPT || k == KIND_SUPERSCRIPT, "base kinds only");
  Check(converted.text == MarkupToKinds(input).text, "only the markers are dropped");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const MarkedText converted = PlainFormulaToKinds(input);
  CheckConversion(input, converted);
  Check(PlainFormulaToKinds(KindsToMarkup(converted)) == converted, "the marked result reads back the same");
  CheckConversion(input, FormulaFieldToKinds(input));
  return 0;
}
