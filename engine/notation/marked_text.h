#pragma once
// Chemical text in its two forms: marked text, where a pair of backticks
// encloses a subscript and a pair of carets a superscript ("SO`4`^2-^"), and
// the text-and-kinds pair that the formula edit control edits.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

inline constexpr int KIND_SUBSCRIPT = 1;
inline constexpr int KIND_SUPERSCRIPT = 2;
inline constexpr int KIND_NORMAL = 4;
inline constexpr int KIND_HIGHLIGHT = 16;  // added to a base kind in wizard step texts

// The kind without the highlight bit.
constexpr int BaseKind(int kind) {
  return kind & ~KIND_HIGHLIGHT;
}
// The base kind of character `i`; KIND_NORMAL past the end of `kinds`.
constexpr int BaseKindAt(std::span<const int> kinds, std::size_t i) {
  return i < kinds.size() ? BaseKind(kinds[i]) : KIND_NORMAL;
}
// The base kind of any value, read bit by bit the way the formula edit
// control draws it: superscript first, then subscript, else normal. Equal to
// BaseKind for every well-formed kind; a stray value (0, 3, 8) still lands on
// one of the three, so an editor or a painter never meets a fourth.
constexpr int DrawnKind(int kind) {
  if (kind & KIND_SUPERSCRIPT) return KIND_SUPERSCRIPT;
  if (kind & KIND_SUBSCRIPT) return KIND_SUBSCRIPT;
  return KIND_NORMAL;
}

// Longest text of a MarkedText and of a LongMarkedText (characters, markers removed).
inline constexpr std::size_t kMarkedTextLimit = 255;
inline constexpr std::size_t kLongMarkedTextLimit = 4095;

struct MarkedText {
  std::string text;
  std::vector<int> kinds;  // one kind per character of text

  std::size_t size() const { return text.size(); }
  bool empty() const { return text.empty(); }
  void clear() {
    text.clear();
    kinds.clear();
  }
  void push_back(char c, int kind) {
    text.push_back(c);
    kinds.push_back(kind);
  }
  void append(std::string_view s, int kind) {
    for (char c : s) push_back(c, kind);
  }
  bool operator==(const MarkedText&) const = default;
};

// Marked text to text and kinds. No character is rejected; an unclosed marker
// leaves the rest in its state. `endState` receives the state at the end
// (KIND_NORMAL when every marker was closed).
MarkedText MarkupToKinds(std::string_view marked, int* endState = nullptr);

// Text and kinds back to marked text, one marker pair per run; the highlight
// bit is dropped, so a highlighted subscript stays a subscript.
std::string KindsToMarkup(const MarkedText& text);
std::string KindsToMarkup(std::string_view text, std::span<const int> kinds);

// Marked text to HTML with <sub>/<sup>, one pass with two independent flags.
std::string MarkupToHtml(std::string_view marked);

// The two-pass conversion (carets first, then backticks); equal to
// MarkupToHtml for well-formed input. Converts `text` in place.
void MarkupToHtmlInPlace(std::string& text);

// Text and kinds to HTML: each run of kind 1 or 2 in one tag pair, kind 4
// copied, any other kind dropped.
std::string KindsToHtml(std::string_view text, std::span<const int> kinds);
inline std::string KindsToHtml(const MarkedText& t) {
  return KindsToHtml(t.text, t.kinds);
}

// Plain formula text to marked text with every digit run subscripted.
std::string SubscriptDigits(std::string_view plain);

// Decimal number text to mantissa " x 10" exponent, the exponent superscripted.
MarkedText NumberToKinds(std::string_view number);

// Escapes text typed by the user before it goes into a page.
std::string HtmlEscape(std::string_view text);

// Takes the text up to the next `separator` off the front of `rest` (the
// separator goes with it); the last field is whatever remains.
constexpr std::string_view TakeField(std::string_view& rest, char separator) {
  const std::size_t end = rest.find(separator);
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

}  // namespace tavilor
