/*
 * Converts chemical markup, where backticks enclose subscripts and carets enclose superscripts,
 * into plain text with one kind per character and back again. The same markup is also turned into
 * HTML sub and sup tags, either as a new string or in place. The tests also cover KindsToHtml, the
 * end state left by an unclosed marker, subscripting digits, writing numbers in scientific
 * notation and escaping HTML.
 */
#include "engine/notation/marked_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilor {
namespace {

constexpr int N = KIND_NORMAL;
constexpr int B = KIND_SUBSCRIPT;
constexpr int P = KIND_SUPERSCRIPT;

struct MarkupCase {
  const char* marked;
  const char* text;
  std::vector<int> kinds;
  const char* back;  // KindsToMarkup of the kinds
  const char* html;  // MarkupToHtml of the marked text
  const char* why;
};

// Unclosed markers are handled differently by each direction. KindsToMarkup closes "Fe^3+" to
// "Fe^3+^", while MarkupToHtml leaves the sup tag open. A caret inside an open subscript starts a
// superscript, and the text comes back as two closed runs.
const MarkupCase kMarkupCases[] = {
    {"C`2`H`5`OH", "C2H5OH", {N, B, N, B, N, N}, "C`2`H`5`OH", "C<sub>2</sub>H<sub>5</sub>OH", "ethanol"},
    {"SO`4`^2-^", "SO42-", {N, N, B, P, P}, "SO`4`^2-^", "SO<sub>4</sub><sup>2-</sup>", "sulfate ion"},
    {"C`10`H`16`O",
     "C10H16O",
     {N, B, B, N, B, B, N},
     "C`10`H`16`O",
     "C<sub>10</sub>H<sub>16</sub>O",
     "one marker pair per run"},
    {"Fe^3+", "Fe3+", {N, N, P, P}, "Fe^3+^", "Fe<sup>3+", "an open superscript is closed on the way back"},
    {"``", "", {}, "", "<sub></sub>", "empty subscript"},
    {"^^", "", {}, "", "<sup></sup>", "empty superscript"},
    {"`1^2", "12", {B, P}, "`1`^2^", "<sub>1<sup>2", "a caret inside a subscript switches to superscript"},
    {"6.02214 x 10^23^ mol^-1^",
     "6.02214 x 1023 mol-1",
     {N, N, N, N, N, N, N, N, N, N, N, N, P, P, N, N, N, N, P, P},
     "6.02214 x 10^23^ mol^-1^",
     "6.02214 x 10<sup>23</sup> mol<sup>-1</sup>",
     "blanks stay normal"},
    {"NH`4`^+^(aq)",
     "NH4+(aq)",
     {N, N, B, P, N, N, N, N},
     "NH`4`^+^(aq)",
     "NH<sub>4</sub><sup>+</sup>(aq)",
     "ion with state"},
    {"", "", {}, "", "", "empty"},
};

TEST(MarkedText, MarkupToKindsAndBack) {
  for (const auto& c : kMarkupCases) {
    const MarkedText kinds = MarkupToKinds(c.marked);
    EXPECT_EQ(kinds.text, c.text) << c.why;
    EXPECT_EQ(kinds.kinds, c.kinds) << c.why;
    EXPECT_EQ(KindsToMarkup(kinds), c.back) << c.why;
    EXPECT_EQ(MarkupToHtml(c.marked), c.html) << c.why;
  }
}

// The same state variable is reused, so each call must overwrite it: the last call expects N after
// the previous one left B.
TEST(MarkedText, EndStateTellsAnUnclosedMarker) {
  int state = 0;
  MarkupToKinds("Fe^3+", &state);
  EXPECT_EQ(state, P);
  MarkupToKinds("H`2", &state);
  EXPECT_EQ(state, B);
  MarkupToKinds("SO`4`^2-^", &state);
  EXPECT_EQ(state, N);
}

// The two-pass conversion agrees with the one-pass one on well-formed text,
// and both match the kinds' own HTML.
TEST(MarkedText, HtmlConvertersAgreeOnWellFormedText) {
  // Each case is first made well formed through KindsToMarkup, because raw cases such as "Fe^3+"
  // produce HTML with an open tag and the agreement holds only for well-formed text.
  for (const auto& c : kMarkupCases) {
    const std::string wellFormed = KindsToMarkup(MarkupToKinds(c.marked));
    std::string inPlace = wellFormed;
    MarkupToHtmlInPlace(inPlace);
    const std::string html = MarkupToHtml(wellFormed);
    EXPECT_EQ(inPlace, html) << c.why;
    EXPECT_EQ(KindsToHtml(MarkupToKinds(wellFormed)), html) << c.why;
  }
}

// A character whose kind is not normal, subscript or superscript is dropped along with its kind,
// here a highlighted kind and kind 3. A kinds vector shorter than the text treats the remaining
// characters as normal.
TEST(MarkedText, KindsToHtmlDropsUnknownKinds) {
  struct Case {
    const char* text;
    std::vector<int> kinds;
    const char* html;
    const char* why;
  } cases[] = {
      {"SO42-", {N, N, B, P, P}, "SO<sub>4</sub><sup>2-</sup>", "runs in one tag pair"},
      {"H2O", {N, 1 + KIND_HIGHLIGHT, N}, "HO", "highlighted kinds are not written"},
      {"ABC", {N, 3, N}, "AC", "kind 3 is not used"},
      {"H2O", {N, B}, "H<sub>2</sub>O", "a missing kind reads as normal"},
  };
  for (const auto& c : cases) EXPECT_EQ(KindsToHtml(c.text, c.kinds), c.html) << c.why;
}

TEST(MarkedText, KindsToMarkupWritesOnlyBaseMarkers) {
  // A highlighted subscript of a wizard step is still a subscript: "H2O" would no longer balance.
  EXPECT_EQ(KindsToMarkup("H2O", std::vector<int>{N, B + KIND_HIGHLIGHT, N}), "H`2`O");
  // The highlight is stripped from normal and superscript kinds too, and the open superscript run
  // is closed at the end.
  EXPECT_EQ(KindsToMarkup("Fe3+", std::vector<int>{N + KIND_HIGHLIGHT, N, P + KIND_HIGHLIGHT, P}), "Fe^3+^");
  EXPECT_EQ(KindsToMarkup("H2O", std::vector<int>{N, B}), "H`2`O");
  EXPECT_EQ(KindsToMarkup(MarkedText{}), "");
}

// Every digit becomes a subscript wherever it stands, including a leading coefficient as in
// "2H2O".
TEST(MarkedText, SubscriptDigits) {
  struct Case {
    const char* plain;
    const char* marked;
  } cases[] = {
      {"CH4", "CH`4`"}, {"C10H16O", "C`10`H`16`O"}, {"2H2O", "`2`H`2`O"}, {"NaCl", "NaCl"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SubscriptDigits(c.plain), c.marked) << c.plain;
}

// A power of 1 is written as a bare "x 10" with no superscript. Input that is not a number, such
// as letters or a decimal comma, gives an empty result, while blanks between digits are ignored.
// 9.9999999 rounds up to 1.0 x 10 rather than giving 10.0.
TEST(MarkedText, NumberToKinds) {
  struct Case {
    const char* number;
    const char* marked;
  } cases[] = {
      {"0.00042", "4.2 x 10^-4^"},
      {"0.5", "0.5"},
      {"12500", "1.25 x 10^4^"},
      {"25", "2.5 x 10"},
      {"3", "3.0"},
      {"", ""},
      {"-0.05", "-5.0 x 10^-2^"},
      {"1 000", "1.0 x 10^3^"},
      {"abc", ""},
      {"1,5", ""},
      // Exact powers of ten below one keep a mantissa below ten.
      {"0.01", "1.0 x 10^-2^"},
      {"0.1", "1.0 x 10^-1^"},
      {"9.9999999", "1.0 x 10"},
      {"1e-310", "1.0 x 10^-310^"},  // 10^310 alone would overflow
  };
  for (const auto& c : cases) EXPECT_EQ(KindsToMarkup(NumberToKinds(c.number)), c.marked) << c.number;
}

// Backticks and carets pass through HtmlEscape unchanged, so typed text can be escaped and its
// markup still converted afterwards.
TEST(MarkedText, HtmlEscapeOfTypedText) {
  EXPECT_EQ(HtmlEscape("<b>\"A&B\"</b>"), "&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;");
  EXPECT_EQ(HtmlEscape("H`2`O"), "H`2`O");
}

}  // namespace
}  // namespace tavilor
