/*
 * Exercises the formula parser and the helpers around it. ParseFormula fills a ParsedFormula with
 * each element once, in order of first appearance, with its atoms multiplied through round and
 * square groups and summed over a hydrate part; on failure it returns nonzero and leaves the list
 * empty. Marked input reaches it through FormulaTextFromMarkup, which drops superscripts so
 * charges never add atoms. Further tests cover the character check on typed text, formula weight
 * with its printed decimals, and the HTML display form.
 */
#include "engine/notation/formula_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// "Ca1 O2 H2": each element with its atoms, in parse order.
std::string Describe(const ParsedFormula& p) {
  std::string s;
  for (const auto& e : p.elements) {
    if (!s.empty()) s += ' ';
    s += e.symbol[0];
    // Symbols are two characters, with a blank second one for one-letter elements, so the blank is
    // skipped and "C " prints as C.
    if (e.symbol[1] != ' ') s += e.symbol[1];
    s += std::to_string(e.atoms);
  }
  return s;
}

TEST(ParseFormula, ReadsFormulasAsTypedInTheFormulaEdit) {
  struct Case {
    const char* marked;
    const char* expected;
    const char* why;
  } cases[] = {
      {"H`2`O", "H2 O1", "plain subscripts"},
      {"C`6`H`12`O`6`", "C6 H12 O6", "two-digit count"},
      {"CH`3`COOH", "C2 H4 O2", "repeats merge into the first appearance"},
      {"Ca(OH)`2`", "Ca1 O2 H2", "round group multiplier"},
      {"Ca`3`(PO`4`)`2`", "Ca3 P2 O8", "group count times inner count"},
      {"(NH`4`)`2`CO`3`", "N2 H8 C1 O3", "formula may begin with a round group"},
      {"[Cu(NH`3`)`4`]SO`4`", "Cu1 N4 H12 S1 O4", "square group without a number; last 4 is oxygen's"},
      {"K`4`[Fe(CN)`6`]", "K4 Fe1 C6 N6", "square group at the end"},
      {"[Co(NH`3`)]`2`", "Co2 N2 H6", "after \")]\" the square group takes the number"},
      {"[Co(NH`3`)`6`]`2`(SO`4`)`3`", "Co2 N12 H36 S3 O12", "both group kinds with numbers"},
      {"((CH`3`)`3`C)`2`O", "C8 H18 O1", "nested round groups"},
      {"CuSO`4`.5H`2`O", "Cu1 S1 O9 H10", "hydrate with a normal-size count"},
      {"CuSO`4`*5H`2`O", "Cu1 S1 O9 H10", "star as hydrate dot"},
      {"CuSO`4`.H`2`O", "Cu1 S1 O5 H2", "hydrate without a count is one water"},
      {"Na`2`CO`3`.10H`2`O", "Na2 C1 O13 H20", "two-digit hydrate count"},
      {"CaSO`4` . 2 H`2`O", "Ca1 S1 O6 H4", "blanks around the hydrate count"},
      {"CuCl`2`.2NH`3`", "Cu1 Cl2 N2 H6", "an adduct other than water is read, not assumed"},
      {"Fe^3+^", "Fe1", "the charge is ignored"},
      {"SO`4`^2-^", "S1 O4", "the 2 of the charge is not an atom count"},
      {"NH`4`^+^", "N1 H4", "single-sign charge"},
      {"[Fe(CN)`6`]^3-^", "Fe1 C6 N6", "charge after a square group"},
      {"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH", "H40", "40 occurrences are within the limit"},
  };
  // Worked row: in Ca`3`(PO`4`)`2`, P is 1×2 = 2 and O is 4×2 = 8; in CH`3`COOH the later C, O and
  // H add to the first entries, giving C2 H4 O2.
  for (const auto& c : cases) {
    ParsedFormula p;
    // The charge superscripts are gone before parsing, so SO`4`^2-^ reaches the parser as SO4 and
    // its 2 is never read as a count.
    EXPECT_EQ(ParseFormula(FormulaTextFromMarkup(c.marked), p), 0) << c.marked << ": " << c.why;
    EXPECT_EQ(Describe(p), c.expected) << c.marked << ": " << c.why;
  }
}

TEST(ParseFormula, ElementIndicesAreAtomicNumbers) {
  ParsedFormula p;
  ASSERT_EQ(ParseFormula("NaCl", p), 0);
  ASSERT_EQ(p.elements.size(), 2u);
  EXPECT_EQ(p.elements[0].index, 11);
  EXPECT_STREQ(p.elements[0].symbol, "Na");
  EXPECT_EQ(p.elements[1].index, 17);
  // Reusing p shows that a second parse replaces the earlier elements rather than appending to
  // them.
  ASSERT_EQ(ParseFormula("C", p), 0);
  EXPECT_STREQ(p.elements[0].symbol, "C ");
}

TEST(ParseFormula, RejectsWhatIsNotAFormula) {
  // Each row gives the expected return value and status; a lower-case slip returns 2 while an
  // unknown symbol returns 1, both with the same status. Forty occurrences of H pass in the test
  // above and 41 fail here, and 256 characters fail even when most of them are blanks.
  const FailureCase cases[] = {
      {"", 1, 21, "empty"},
      {"2H2O", 1, 21, "begins with a digit"},
      {" H2O", 1, 21, "begins with a blank"},
      {"h2o", 2, 1, "lower-case letter without an upper-case one before it"},
      {"Hee", 2, 1, "symbols have at most two letters"},
      {"NaCL", 1, 1, "no symbol L"},
      {"Xx", 1, 1, "unknown two-letter symbol"},
      {"Ca(OH", 1, 21, "unclosed group"},
      {"CaOH)2", 1, 21, "closing bracket without an opening one"},
      {"[Cu(NH3]4)", 1, 21, "crossed brackets"},
      {"()", 1, 21, "empty group"},
      {"H0", 1, 21, "zero count"},
      {"(OH)0", 1, 21, "zero multiplier"},
      {"H(2O)", 1, 21, "a digit must follow a symbol or a closing bracket"},
      {"(OH) 2", 1, 21, "the blank separates the number from its group"},
      {"CuSO4.", 1, 21, "nothing after the hydrate dot"},
      {"CuSO4.5", 1, 21, "a hydrate count without a formula"},
      {"CuSO4.0H2O", 1, 21, "zero hydrate count"},
      {"(CuSO4.5H2O)2", 1, 21, "hydrate dot inside a group"},
      {"H2O#", 1, 11, "character outside the formula alphabet"},
      {"H99999999999", 1, 21, "count beyond the atom limit"},
      {"((((C999)999)999)999)", 1, 21, "product of multipliers beyond the atom limit"},
      {std::string(41, 'H'), 1, kStatusInputTooLong, "41 element occurrences"},
      {"H" + std::string(255, ' '), 1, kStatusInputTooLong, "256 characters"},
  };
  ExpectFailures(cases, [](const std::string& formula) {
    ParsedFormula p;
    const int code = ParseFormula(formula, p);
    // Every refused parse must leave elements empty, so a caller never works on a partial list.
    EXPECT_TRUE(p.elements.empty());
    return code;
  });
}

TEST(FormulaTextFromKinds, DropsSuperscriptsIncludingHighlightedOnes) {
  // One kind per character of "SO42-": a highlighted superscript is still dropped, so the 2 and
  // the minus both go.
  const int kinds[] = {KIND_NORMAL, KIND_NORMAL + KIND_HIGHLIGHT, KIND_SUBSCRIPT + KIND_HIGHLIGHT,
                       KIND_SUPERSCRIPT + KIND_HIGHLIGHT, KIND_SUPERSCRIPT};
  EXPECT_EQ(FormulaTextFromKinds("SO42-", kinds), "SO4");
  // Missing kinds count as normal rather than reading past the array.
  EXPECT_EQ(FormulaTextFromKinds("SO42-", std::span<const int>(kinds, 2)), "SO42-");
}

TEST(CheckFormulaChars, AcceptsOnlyFormulaCharactersAndSubscriptCounts) {
  struct Case {
    const char* marked;
    bool ok;
    const char* why;
  } cases[] = {
      {"H`2`O", true, "subscript count"},
      {"[Cu(NH`3`)`4`]SO`4`", true, "brackets"},
      {"CuSO`4`.5H`2`O", true, "normal-size hydrate count after the dot"},
      {"Na`2`CO`3`*10H`2`O", true, "two-digit hydrate count after a star"},
      {"CaSO`4`. 2H`2`O", true, "blank between dot and count"},
      {"SO`4`^2-^", true, "a superscript charge is not judged"},
      {"NH`4`^#^", true, "not even a stray superscript character"},
      {"H2O", false, "normal-size digit typed without subscripts"},
      {"Cu(NH`3`)4", false, "normal-size group number"},
      {"Na`2`CO`3`.100H`2`O", false, "three-digit hydrate count"},
      {"H`2`O;", false, "semicolon"},
      {"H`2`O<b>", false, "markup characters"},
  };
  for (const auto& c : cases) {
    // The status is reset for each row because a passing check must leave it at 0; a refusal
    // returns 1 and sets status 11. Normal-size digits pass only as a hydrate count of one or two
    // digits after a dot or star, and superscripts are not examined.
    SetEngineStatus(0);
    const MarkedText m = MarkupToKinds(c.marked);
    EXPECT_EQ(CheckFormulaChars(m.text, m.kinds), c.ok ? 0 : 1) << c.marked << ": " << c.why;
    EXPECT_EQ(GetEngineStatus(), c.ok ? 0 : 11) << c.marked;
  }
}

TEST(FormulaWeight, PrintsWithTheSmallestMassDecimals) {
  struct Case {
    const char* marked;
    const char* text;
    int decimals;
  } cases[] = {
      {"H`2`O", "18.0153", 4},          // 18.01528: oxygen's 4 decimals beat hydrogen's 5
      {"C`6`H`12`O`6`", "180.158", 3},  // carbon's 3
      {"SO`4`^2-^", "96.064", 3},       // the charge adds nothing
      {"Pb(NO`3`)`2`", "331.2", 1},     // lead's one decimal
      {"Fe^3+^", "55.847", 3},
  };
  for (const auto& c : cases) {
    FormulaWeightResult r;
    ASSERT_EQ(FormulaWeight(FormulaTextFromMarkup(c.marked), r), 0) << c.marked;
    EXPECT_EQ(r.text, c.text) << c.marked;
    EXPECT_EQ(r.decimals, c.decimals) << c.marked;
  }
  FormulaWeightResult r;
  ASSERT_EQ(FormulaWeight("H2O", r), 0);
  EXPECT_NEAR(r.weight, 18.01528, 1e-9);
  // The failed call runs on an r just filled for H2O, yet its text comes back empty, so a failure
  // clears the result; the status is 1.
  EXPECT_EQ(FormulaWeight("Qq", r), 1);
  EXPECT_EQ(GetEngineStatus(), 1);
  EXPECT_TRUE(r.text.empty());
}

TEST(FormulaDisplayHtml, LowersCountsButNotHydrateCoefficients) {
  // Digits after a symbol become subscripts one at a time, so C6H12 gives two sub elements for 12.
  // The count after a hydrate dot or star stays normal size, and the dot becomes a middle-dot
  // entity followed by a blank.
  EXPECT_EQ(FormulaDisplayHtml("CuSO4.5H2O"), "CuSO<sub>4</sub>&#183 5H<sub>2</sub>O");
  EXPECT_EQ(FormulaDisplayHtml("Na2CO3*10H2O"), "Na<sub>2</sub>CO<sub>3</sub>&#183 10H<sub>2</sub>O");
  EXPECT_EQ(FormulaDisplayHtml("C6H12"), "C<sub>6</sub>H<sub>1</sub><sub>2</sub>");
}

}  // namespace
}  // namespace tavilor
