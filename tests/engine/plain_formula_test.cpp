/*
 * Tests the conversion of typed plain text into marked text, which holds one kind per character,
 * rendered here by KindsToMarkup with backticks around lowered runs and carets around raised runs.
 * The tables fix the rules: when a digit is a subscript and when a coefficient, where a charge
 * starts and ends, and which numbers stay plain. Further tests check that text already marked
 * reads as MarkupToKinds reads it. They also check that plain and marked input give one answer
 * from the formula-weight and balancing engines. The last two tests cover the number-keeping rule
 * of a formula field and the per-character rule AutomaticKind applies while typing.
 */
#include "engine/notation/plain_formula.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/equations/balancer.h"
#include "engine/notation/formula_parser.h"

namespace tavilor {
namespace {

// `marked` is compared against KindsToMarkup of the converted text, so it shows the resulting
// kinds as markup, not the input.
struct Case {
  const char* typed;
  const char* marked;  // KindsToMarkup of the conversion
  const char* why;
};

// Plain text as people type it.
const Case kPlainCases[] = {
    {"H2O", "H`2`O", "a digit after a symbol is lowered"},
    {"Cl2", "Cl`2`", "after a two-letter symbol"},
    {"C12H22O11", "C`12`H`22`O`11`", "the digits after it too"},
    {"Ca(OH)2", "Ca(OH)`2`", "after a closing bracket"},
    {"(NH4)2SO4", "(NH`4`)`2`SO`4`", "a group first"},
    {"[Cu(NH3)4]SO4", "[Cu(NH`3`)`4`]SO`4`", "square and round groups"},
    {"2H2O", "2H`2`O", "a coefficient stays"},
    {"2Fe + 3Cl2 = 2FeCl3", "2Fe + 3Cl`2` = 2FeCl`3`", "an equation: coefficients and separators stay"},
    {"CuSO4.5H2O", "CuSO`4`.5H`2`O", "the hydrate count after the dot stays"},
    {"Na2CO3*10H2O", "Na`2`CO`3`*10H`2`O", "and after a star"},
    {"1.5e23", "1.5e23", "a number stays"},
    {"5E3", "5E3", "E is no element"},
    {"1e-3", "1e-3", "a number's exponent sign stays"},
    {"1.5e-3", "1.5e-3", "also after a point"},
    {"Xx2", "Xx2", "no symbol, no subscript: the engine says what is wrong"},
    {"h2o", "h2o", "lower case is no symbol"},
    {"SO4^2-", "SO`4`^2-^", "a caret raises the charge"},
    {"Fe^3+", "Fe^3+^", "to the end"},
    {"Cu^2+", "Cu^2+^", "a charge of two with the caret"},
    {"Cu2+", "Cu`2`^+^", "without it the 2 is a count and the sign one charge"},
    {"SO4^2-(aq)", "SO`4`^2-^(aq)", "a charge ends at the first character that is no digit or sign"},
    {"Na+", "Na^+^", "a sign after a species is one charge"},
    {"Cl-", "Cl^-^", "minus"},
    {"NH4+", "NH`4`^+^", "after a subscript"},
    {"(NH4)+", "(NH`4`)^+^", "after a group"},
    {"e-", "e^-^", "a free electron"},
    {"Cu^2+ + 2e- = Cu", "Cu^2+^ + 2e^-^ = Cu", "an electron after its coefficient"},
    {"Na+(aq)", "Na^+^(aq)", "a state after a charge"},
    {"Fe3+ + 3e-", "Fe`3`^+^ + 3e^-^", "blanks around a separator"},
    {"H2+O2=H2O", "H`2`+O`2`=H`2`O", "a sign followed by a formula separates"},
    {"A->B", "A->B", "an arrow"},
    {"Fe^3+^+e^-^", "Fe^3+^+e^-^", "a closed caret leaves the sign after it to the rule"},
    {"Cu + Ag+ = Cu^2+ + Ag", "Cu + Ag^+^ = Cu^2+^ + Ag", "a caret's charge ends at the blank"},
    {"", "", "empty"},
    {"   ", "   ", "blanks"},
    {"^", "", "a caret alone"},
    {"2", "2", "a digit alone"},
    {"+", "+", "a sign alone"},
};

TEST(PlainFormula, TypedTextToKinds) {
  for (const Case& c : kPlainCases) {
    // The conversion returns text and kinds side by side. The text may lose characters, as a lone
    // caret turns into an empty string.
    const MarkedText converted = PlainFormulaToKinds(c.typed);
    // Every character of the text must have exactly one kind. The markup rendering reads the two
    // sequences in step.
    EXPECT_EQ(converted.kinds.size(), converted.text.size()) << c.typed;
    EXPECT_EQ(KindsToMarkup(converted), c.marked) << c.typed << ": " << c.why;
  }
}

// Marked text that is a valid formula or equation keeps its meaning.
TEST(PlainFormula, MarkedTextReadsAsBefore) {
  // The list includes malformed markup: an unclosed caret in "Fe^3+", a raised run with its own
  // carets, and a stray backtick before a caret. These pin the rule for input that is not valid
  // plain text too, not only for clean formulas.
  for (const char* marked : {"H`2`O", "SO`4`^2-^", "C`6`H`12`O`6`", "Fe^3+", "NH`4`^+^(aq)", "CuSO`4`.5H`2`O",
                             "[Cu(NH`3`)`4`]SO`4`", "Cu + 2Ag^+^ = Cu^2+^ + 2Ag",
                             "MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> Mn^2+^ + 5Fe^3+^ + 4H`2`O",
                             "Fe + O`2` = Fe`2`O`3`", "6.02214 x 10^23^",
                             "^"
                             "xxxx"
                             "^",
                             "`1^2"}) {
    // Equality compares the whole MarkedText, meaning both text and kinds, with what MarkupToKinds
    // makes of the same string.
    EXPECT_EQ(PlainFormulaToKinds(marked), MarkupToKinds(marked)) << marked;
  }
}

// What a student types gives what the marked text gives, through the engine.
TEST(PlainFormula, PlainAndMarkedGiveOneAnswer) {
  // The plain route converts twice, once for the text and once for the kinds. The conversion is
  // pure, so the two calls agree.
  FormulaWeightResult plain;
  FormulaWeightResult marked;
  ASSERT_EQ(FormulaWeight(FormulaTextFromKinds(PlainFormulaToKinds("Ca3(PO4)2").text,
                                               PlainFormulaToKinds("Ca3(PO4)2").kinds),
                          plain),
            0);
  // The marked route builds its formula text straight from the markup. Both routes must give
  // Ca3(PO4)2 = 3×40.078 + 2×(30.974 + 4×15.999) = 310.177.
  ASSERT_EQ(FormulaWeight(FormulaTextFromMarkup("Ca`3`(PO`4`)`2`"), marked), 0);
  EXPECT_EQ(plain.text, "310.177");
  EXPECT_EQ(plain.text, marked.text);

  EquationWork work;
  // Plain "Cu^2+" and "Ag+" must parse as charged species. Only then can the balancer find the
  // coefficient 2 on silver that balances the charge.
  ASSERT_EQ(ComputeBalance(PlainFormulaToKinds("Cu + Ag+ = Cu^2+ + Ag"), work), 0);
  EXPECT_EQ(FormatBalanceResult(work), "Cu + 2Ag^+^ = Cu^2+^ + 2Ag");
}

// A formula field keeps a typed number as it is, so entering a quantity in a formula box does not
// subscript its digits. A field is a number when it starts with a digit, a point, or a sign after
// blanks.
TEST(PlainFormula, FormulaFieldKeepsNumbers) {
  const Case cases[] = {
      {"H2O", "H`2`O", "a formula"},
      {"2H2O", "2H2O", "a field that begins with a digit is a number"},
      {" -5e-3", " -5e-3", "a sign after blanks"},
      {".5", ".5", "a point"},
      {"6.02x10^23", "6.02x10^23^", "markers still read"},
      {"", "", "empty"},
  };
  // "6.02x10^23" shows that a number field still honours caret markers: its superscript closes at
  // the end of the field.
  for (const Case& c : cases) EXPECT_EQ(KindsToMarkup(FormulaFieldToKinds(c.typed)), c.marked) << c.why;
}

// The rule for one character as the formula edit asks it, after text of
// any kinds.
TEST(PlainFormula, AutomaticKindLooksAtTheKinds) {
  // AutomaticKind takes the text and kinds typed so far plus the next character, and returns that
  // character's kind. It does not change the text.
  const MarkedText raisedThree = MarkupToKinds("Fe^3^");
  // After a raised "3", a sign continues the charge as superscript. A further digit returns to
  // normal, because "Fe^3^" is already a closed charge.
  EXPECT_EQ(AutomaticKind(raisedThree.text, raisedThree.kinds, '+'), KIND_SUPERSCRIPT);
  EXPECT_EQ(AutomaticKind(raisedThree.text, raisedThree.kinds, '4'), KIND_NORMAL);
  // Here the H itself is lowered, so a following digit is not treated as its count.
  const MarkedText loweredH = MarkupToKinds("`H`");
  EXPECT_EQ(AutomaticKind(loweredH.text, loweredH.kinds, '2'), KIND_NORMAL);
  // Highlighted kinds of a wizard step read as their base kind; missing kinds as normal.
  const int highlighted[] = {KIND_NORMAL | KIND_HIGHLIGHT, KIND_SUBSCRIPT | KIND_HIGHLIGHT};
  // Both highlighted kinds are read after the highlight bit is removed. The 2 follows a subscript
  // 2, so it continues the count as a subscript.
  EXPECT_EQ(AutomaticKind("H2", highlighted, '2'), KIND_SUBSCRIPT);
  // An empty kinds span counts as all normal: "O" is read as an element symbol, so a following
  // digit is lowered.
  EXPECT_EQ(AutomaticKind("O", {}, '2'), KIND_SUBSCRIPT);
  // With no preceding text there is no symbol to subscript.
  EXPECT_EQ(AutomaticKind("", {}, '2'), KIND_NORMAL);
}

}  // namespace
}  // namespace tavilor
