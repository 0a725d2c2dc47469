// The marked-text converters on arbitrary text and kinds: nothing may crash,
// and well-formed text survives the round trip through kinds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

bool HasMarkers(std::string_view text) {
  return text.find_first_of("`^") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // Marked text -> kinds -> marked text is well-formed and parses to the same kinds.
  int state = 0;
  const MarkedText kinds = MarkupToKinds(input, &state);
  Check(kinds.text.size() == kinds.kinds.size(), "one kind per character");
  for (int k : kinds.kinds)
    Check(k == KIND_NORMAL || k == KIND_SUBSCRIPT || k == KIND_SUPERSCRIPT, "base kinds only");
  const std::string marked = KindsToMarkup(kinds);
  int endState = 0;
  const MarkedText again = MarkupToKinds(marked, &endState);
  Check(again == kinds, "KindsToMarkup(MarkupToKinds(x)) re-parses to the same kinds");
  Check(endState == KIND_NORMAL, "KindsToMarkup closes every marker");
  Check(KindsToMarkup(again) == marked, "well-formed text is a fixed point");

  // The HTML converters agree on well-formed text.
  const std::string html = MarkupToHtml(marked);
  std::string inPlace = marked;
  MarkupToHtmlInPlace(inPlace);
  Check(inPlace == html, "two-pass and one-pass HTML agree on well-formed text");
  Check(KindsToHtml(kinds) == html, "kinds HTML equals marked HTML");
  MarkupToHtml(input);
  std::string raw(input);
  MarkupToHtmlInPlace(raw);

  // Plain text: digits become subscripts and nothing else changes.
  if (!HasMarkers(input)) {
    const MarkedText subscripted = MarkupToKinds(SubscriptDigits(input));
    Check(subscripted.text == input, "SubscriptDigits keeps the text");
    for (std::size_t i = 0; i < input.size(); ++i) {
      const bool digit = input[i] >= '0' && input[i] <= '9';
      Check(subscripted.kinds[i] == (digit ? KIND_SUBSCRIPT : KIND_NORMAL), "digits subscripted");
    }
    // Arbitrary kinds (highlight and unused values too) come back as base kinds.
    std::vector<int> anyKinds(input.size());
    for (std::size_t i = 0; i < input.size(); ++i)
      anyKinds[i] = static_cast<unsigned char>(input[size - 1 - i]) % 24;
    const MarkedText back = MarkupToKinds(KindsToMarkup(input, anyKinds));
    Check(back.text == input, "KindsToMarkup keeps the text");
    for (std::size_t i = 0; i < input.size(); ++i) {
      const int k = anyKinds[i];
      Check(back.kinds[i] == (k == KIND_SUBSCRIPT || k == KIND_SUPERSCRIPT ? k : KIND_NORMAL),
            "kinds survive");
    }
    KindsToHtml(input, anyKinds);
  }

  NumberToKinds(input);
  const std::string escaped = HtmlEscape(input);
  Check(escaped.find_first_of("<>\"") == std::string::npos, "escaped text has no markup characters");
  return 0;
}
