/*
 * Converts between the two forms of chemical text, turns either form into HTML, and formats
 * numbers for display. MarkupToKinds and KindsToMarkup turn backtick and caret markers into one
 * kind per character and back. MarkupToHtml, MarkupToHtmlInPlace and KindsToHtml produce sub and
 * sup tags from either form. SubscriptDigits marks every digit run of plain text, NumberToKinds
 * writes a decimal number as a mantissa and a power of ten with a superscript exponent, and
 * HtmlEscape protects typed text before it enters a page.
 */
#include "engine/notation/marked_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tavilor {

MarkedText MarkupToKinds(std::string_view marked, int* endState) {
  MarkedText out;
  out.text.reserve(marked.size());
  out.kinds.reserve(marked.size());
  int state = KIND_NORMAL;
  for (char c : marked) {
    // Each marker toggles its own kind against normal; a caret met inside a subscript switches
    // straight to superscript. "SO`4`^2-^" gives kinds 4,4,1,2,2 for "SO42-".
    if (c == '^') {
      state = state == KIND_SUPERSCRIPT ? KIND_NORMAL : KIND_SUPERSCRIPT;
    } else if (c == '`') {
      state = state == KIND_SUBSCRIPT ? KIND_NORMAL : KIND_SUBSCRIPT;
    } else {
      out.push_back(c, state);
    }
  }
  if (endState) *endState = state;
  return out;
}

std::string KindsToMarkup(std::string_view text, std::span<const int> kinds) {
  std::string out;
  out.reserve(text.size() + 8);
  int previous = KIND_NORMAL;
  char open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A highlighted character (a wizard step) keeps its base kind.
    const int kind = i < kinds.size() ? BaseKind(kinds[i]) : KIND_NORMAL;
    // On a change of kind the open marker is closed and the new one opened, so kinds 4,4,1,2,2 of
    // "SO42-" give "SO`4`^2-^"; a return to normal only closes.
    if (kind != previous) {
      if (open) out.push_back(open);
      if (kind == KIND_SUPERSCRIPT) {
        open = '^';
      } else if (kind == KIND_SUBSCRIPT) {
        open = '`';
      } else {
        open = 0;
      }
      if (open) out.push_back(open);
    }
    out.push_back(text[i]);
    previous = kind;
  }
  // Closes a run that lasts to the end of the text.
  if (open) out.push_back(open);
  return out;
}

std::string KindsToMarkup(const MarkedText& text) {
  return KindsToMarkup(text.text, text.kinds);
}

std::string MarkupToHtml(std::string_view marked) {
  std::string out;
  out.reserve(marked.size() + 16);
  bool sup = false;
  bool sub = false;
  // The two flags are independent, so each marker alternates between its open and close tag
  // whatever the other's state.
  for (char c : marked) {
    if (c == '^') {
      out += sup ? "</sup>" : "<sup>";
      sup = !sup;
    } else if (c == '`') {
      out += sub ? "</sub>" : "<sub>";
      sub = !sub;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

namespace {
// One pass of the in-place conversion: every `marker` becomes the open or
// close tag alternately.
std::string ReplaceMarkers(const std::string& text, char marker, const char* open, const char* close) {
  std::string out;
  out.reserve(text.size() + 16);
  bool isOpen = false;
  for (char c : text) {
    if (c == marker) {
      out += isOpen ? close : open;
      isOpen = !isOpen;
    } else {
      out.push_back(c);
    }
  }
  return out;
}
}  // namespace

void MarkupToHtmlInPlace(std::string& text) {
  text = ReplaceMarkers(text, '^', "<sup>", "</sup>");
  text = ReplaceMarkers(text, '`', "<sub>", "</sub>");
}

std::string KindsToHtml(std::string_view text, std::span<const int> kinds) {
  std::string out;
  out.reserve(text.size() + 16);
  auto kindAt = [&](std::size_t i) { return i < kinds.size() ? kinds[i] : KIND_NORMAL; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = kindAt(i);
    // Kinds are compared as stored, not through BaseKind, so a value carrying the highlight bit
    // (17, 18) matches no case and its character is left out.
    if (kind == KIND_NORMAL) {
      out.push_back(text[i]);
      continue;
    }
    if (kind != KIND_SUBSCRIPT && kind != KIND_SUPERSCRIPT) continue;
    const char* tag = kind == KIND_SUBSCRIPT ? "sub>" : "sup>";
    // A tag opens when the previous character's kind differs and closes when the next one's
    // differs or the text ends, so each run gets exactly one pair.
    if (i == 0 || kindAt(i - 1) != kind) (out += '<') += tag;
    out.push_back(text[i]);
    if (i + 1 >= text.size() || kindAt(i + 1) != kind) (out += "</") += tag;
  }
  return out;
}

std::string SubscriptDigits(std::string_view plain) {
  std::string out;
  out.reserve(plain.size() + 8);
  bool inRun = false;
  for (char c : plain) {
    const bool digit = c >= '0' && c <= '9';
    // A marker goes in at each edge of a digit run: "H2SO4" becomes "H`2`SO`4`".
    if (digit && !inRun) {
      out.push_back('`');
      inRun = true;
    } else if (!digit && inRun) {
      out.push_back('`');
      inRun = false;
    }
    out.push_back(c);
  }
  if (inRun) out.push_back('`');
  return out;
}

MarkedText NumberToKinds(std::string_view number) {
  MarkedText out;
  std::string compact;
  for (char c : number)
    if (c != ' ') compact.push_back(c);
  if (compact.empty()) return out;
  double b = 0;
  const char* first = compact.data();
  // from_chars does not accept a leading plus sign, so it is skipped here; trailing text or a
  // non-finite value yields an empty result.
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, compact.data() + compact.size(), b);
  if (ec != std::errc() || end != compact.data() + compact.size() || !std::isfinite(b)) return out;

  int d = 0;
  if (b != 0) {
    const double lg = std::log10(std::fabs(b));
    // The exponent is the truncated common logarithm: 12345 gives 4.09, so d = 4 and the mantissa
    // is 1.2345; 0.05 gives -1.30, truncated to -1 before the step below.
    d = static_cast<int>(std::trunc(lg));
    if (d < 0) --d;  // 0.05 gives -2, while 0.5 stays at 0
  }
  // Scaling below 1e-308 goes in two steps, since 10^-d alone would overflow.
  auto scale = [b](int power) {
    // Negative powers are split into two factors: d = -310 multiplies by 10^155 twice.
    if (power > 0) return b / std::pow(10.0, power);
    const int half = -power / 2;
    return b * std::pow(10.0, half) * std::pow(10.0, -power - half);
  };
  double mantissa = scale(d);
  // An exact power of ten below one (0.01), or a mantissa that rounds up to
  // ten at six decimals, belongs to the next power: never "10.0 x 10".
  if (std::fabs(mantissa) >= 9.9999995) mantissa = scale(++d);

  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, mantissa, std::chars_format::fixed, 6);
  std::string text(buf, res.ptr);
  // Trailing zeros go, but one zero stays after the point.
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.push_back('0');
  out.append(text, KIND_NORMAL);
  // No power is written for d = 0, and d = 1 prints " x 10" without an exponent: 50 gives "5.0 x
  // 10", while 12345 gives "1.2345 x 10" with a superscript 4.
  if (d != 0) {
    out.append(" x 10", KIND_NORMAL);
    if (d != 1) out.append(std::to_string(d), KIND_SUPERSCRIPT);
  }
  return out;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Only these four characters are replaced; everything else, apostrophes included, is copied.
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace tavilor
