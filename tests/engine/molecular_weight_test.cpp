/*
 * Tests the molecular-weight entry point. A formula is typed with backtick-marked subscripts and
 * caret-marked superscripts, and an amount may follow a semicolon. The tests check the result
 * string, the typed result struct, failure codes and the typed position of each failure, and the
 * explanation page written to a file. Weigh and Compute both turn the markup into plain text plus
 * one kind per character. They pass on only the kinds of the formula part, before the first
 * semicolon. The failure and placement tables are checked by ExpectFailures and ExpectPlaces from
 * test_support.h.
 */
#include "engine/notation/molecular_weight.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Runs the entry the way the form does: marked text to text and kinds, the
// kinds of the formula part only.
int Weigh(std::string_view marked, std::string& result, const std::string& page = GetPagePath()) {
  const MarkedText m = MarkupToKinds(marked);
  // The index of the semicolon in the plain text is the formula's length. With no semicolon, find
  // returns npos and min clamps it to the whole text.
  const std::size_t formulaLength = std::min(m.text.find(';'), m.text.size());
  return CalcMolecularWeight(m.text, std::span<const int>(m.kinds.data(), formulaLength), result, page);
}

// Water with no amount: the total weight, then one group per element giving its atom count, its
// symbol padded to two characters, that element's share of the mass and its percentage.
constexpr const char* kWater = "18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;";

// When an amount is given, three more values follow: mass, moles and molecules, each with the
// figures of the typed amount. For example, "36g" has two figures, so 36 / 18.0153 = 1.998 is
// printed as 2.0, and 1.998 x 6.022e23 = 1.2x10^24.
TEST(CalcMolecularWeight, WeightCompositionAndAmounts) {
  struct Case {
    const char* input;
    std::string expected;
    const char* why;
  } cases[] = {
      {"H`2`O", kWater, "oxygen's 4 decimals, fewer than hydrogen's 5"},
      {"H`2`O;", kWater, "empty amount"},
      {"H`2`O;0g", kWater, "a zero amount converts nothing"},
      {"H`2`O;36g", std::string(kWater) + "36.;2.0;1.2x10^24^;", "grams at two figures"},
      {"H`2`O;5 0g", std::string(kWater) + "50.;2.8;1.7x10^24^;", "a blank inside the amount is ignored"},
      {"C`6`H`12`O`6`;180g",
       "180.158;6,C ,72.066,40.0016%;12,H ,12.09528,6.7137%;6,O "
       ",95.9964,53.2847%;1.80x10^2^;0.999;6.02x10^23^;",
       "zeros typed before the unit count: three figures"},
      {"H`2`O;1.000m", std::string(kWater) + "18.02;1.000;6.022x10^23^;", "a mole is 6.022x10^23 molecules"},
      {"H`2`O;1.000M", std::string(kWater) + "18.02;1.000;6.022x10^23^;", "unit letter in either case"},
      {"H`2`O;6.022e23", std::string(kWater) + "18.01;1.000;6.022x10^23^;",
       "and back: molecules to one mole"},
      {"H`2`O;1.5e3", std::string(kWater) + "4.5x10^-20^;2.5x10^-21^;1.5x10^3^;",
       "a bare number is molecules"},
      {"H`2`O;1e-30", kWater, "fewer than 1e-25 molecules is no amount"},
      {"Fe^3+^", "55.847;1,Fe,55.847,100.0000%;", "the charge weighs nothing"},
      {"SO`4`^2-^", "96.064;1,S ,32.066,33.3800%;4,O ,63.9976,66.6200%;",
       "the 2 of the charge is no atom count"},
  };
  for (const auto& c : cases) {
    std::string result;
    // The engine message is appended so that a failing call explains itself in the test output.
    EXPECT_EQ(Weigh(c.input, result), 0) << c.input << ": " << c.why << " / " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.input << ": " << c.why;
  }
}

// The typed result the form shows.
MolecularWeightResult Compute(std::string_view marked) {
  const MarkedText m = MarkupToKinds(marked);
  const std::size_t formulaLength = std::min(m.text.find(';'), m.text.size());
  // A nonzero return is only reported through EXPECT_EQ, so r is still returned, possibly partly
  // filled.
  MolecularWeightResult r;
  EXPECT_EQ(ComputeMolecularWeight(m.text, std::span<const int>(m.kinds.data(), formulaLength), r), 0)
      << marked << ": " << GetEngineMessage();
  return r;
}

TEST(ComputeMolecularWeight, GroupsAndHydratesReachTheElementRows) {
  // The dot of the hydrate multiplies what follows it. Oxygen gets 4 + 5 x 1 = 9 and hydrogen gets
  // 5 x 2 = 10, which puts them in rows 2 and 3 after Cu and S.
  const MolecularWeightResult r = Compute("CuSO`4`.5H`2`O;10.0g");
  EXPECT_EQ(r.weightText, "249.686");
  EXPECT_NEAR(r.weight, 249.686, 1e-3);
  ASSERT_EQ(r.rows.size(), 4u);
  EXPECT_EQ(r.rows[2].element.Symbol(), "O");
  EXPECT_EQ(r.rows[2].element.atoms, 9);
  EXPECT_EQ(r.rows[3].element.Symbol(), "H");
  EXPECT_EQ(r.rows[3].element.atoms, 10);
  EXPECT_EQ(r.given, GivenAmount::kMass);
  EXPECT_EQ(r.massText, "10.0");
  // The moles text has three figures, as "10.0g" does: 10.0 / 249.686 = 0.04005, which rounds to
  // 0.0401.
  EXPECT_EQ(r.molesText, "0.0401");
  EXPECT_EQ(r.moleculesText, "2.41x10^22^");
  // The stored moles are not the rounded text: 0.0401 x 249.686 would miss 10.0 by far more than
  // 1e-9.
  EXPECT_NEAR(r.moles * r.weight, 10.0, 1e-9);

  // A subscript after a closing bracket multiplies the whole group, so the hydrogen of (NH4)2
  // counts 4 x 2 = 8.
  const MolecularWeightResult carbonate = Compute("(NH`4`)`2`CO`3`");
  EXPECT_EQ(carbonate.rows[1].element.atoms, 8);
  EXPECT_FALSE(carbonate.HasAmount());
  EXPECT_TRUE(carbonate.massText.empty());
}

TEST(CalcMolecularWeight, EveryFailureHasItsStatus) {
  // Each row gives the input, the expected return code, the expected engine status and the reason.
  // The return codes differ by case, from 1 to 4.
  const FailureCase cases[] = {
      {"H`O`", 4, 21, "a subscript letter"},
      {"Fe^Cl^", 4, 21, "a superscript letter"},
      {"H`2`O;1.8e1.5g", 1, 38, "fractional power"},
      {"H`2`O;1+5g", 1, 40, "sign inside the number"},
      {"H`2`O;36x", 2, 12, "unknown unit letter"},
      {"H`2`O;-5g", 3, 22, "negative amount"},
      {"H`2`O;1e300m", 3, kStatusOutOfRange, "molecules beyond the range of numbers"},
      {"H`2`O;1e-323g", 3, kStatusMoleculeCountOutOfRange, "moles below the smallest number"},
      {"H2O;36g", 1, 11, "digits typed without subscripts"},
      {"H`2`O#", 1, 11, "character outside the formula alphabet"},
      {";36g", 1, 21, "no formula"},
      {" H`2`O", 1, 21, "formula does not begin with a letter or bracket"},
      {"NaCL", 1, 1, "no symbol L"},
      {"Xx", 1, 1, "no symbol Xx"},
      {"h`2`o", 2, 1, "lower-case letter without an upper-case one before it"},
      {"Ca(OH`2`", 1, 21, "unclosed group"},
      {std::string(256, 'H'), 1, kStatusInputTooLong, "formula over 255 characters"},
      {"H`2`O;" + std::string(256, '1'), 1, kStatusInputTooLong, "amount over 255 characters"},
  };
  ExpectFailures(cases, [](const std::string& input) {
    // The result starts non-empty, so the check below proves that a failing call empties the
    // output instead of leaving old text in it.
    std::string result = "stale";
    const int code = Weigh(input, result);
    EXPECT_TRUE(result.empty());
    return code;
  });
}

// Where the form marks a failure: field 0 the formula, 1 the amount, the
// character as typed.
TEST(CalcMolecularWeight, FailuresArePlacedAsTyped) {
  // The place is {field, character}. A character of -1 marks the whole field, as the reasons of
  // the last two rows say.
  const PlaceCase cases[] = {
      {"H2O;36g", kStatusIllegalFormulaChar, {0, 1}, "the normal-size 2"},
      {"Xx2", kStatusIllegalFormulaChar, {0, 2}, "no symbol, so the 2 stayed normal"},
      {"NaCL", kStatusInvalidElementSymbol, {0, 3}, "the L, a symbol of its own"},
      {"Fe^3+^Xx", kStatusInvalidElementSymbol, {0, 4}, "the charge before it counted as typed"},
      {"h`2`o", kStatusInvalidElementSymbol, {0, 0}, "a lower-case letter first"},
      {"Ca(OH`2`", kStatusIllegalFormulaOrNumber, {0, 2}, "the bracket left open"},
      {"H`O`", kStatusIllegalFormulaOrNumber, {0, 1}, "a subscript letter"},
      {"H`2`O;5 0x g", kStatusIllegalAmountChar, {1, 3}, "blanks of the amount counted"},
      {"H`2`O; 1.2.3g", kStatusIllegalNumber, {1, 4}, "the second point"},
      {"H`2`O;-5g", kStatusAmountNotPositive, {1, 0}, "the sign"},
      {"H`2`O;1e300m", kStatusOutOfRange, {1, -1}, "the whole amount"},
      {std::string(256, 'H'), kStatusInputTooLong, {0, -1}, "the whole formula"},
  };
  ExpectPlaces(cases, [](const std::string& input) {
    std::string result;
    return Weigh(input, result);
  });
}

TEST(CalcMolecularWeight, PageExplainsEachStep) {
  const std::string path = GetPagePath();
  std::string result;
  // The page is written to path on each call, so the checks below read the file that this call
  // produced.
  ASSERT_EQ(Weigh("H`2`O;36g", result, path), 0);
  const std::string page = ReadPageFile(path);
  // Each fragment must appear somewhere in the page. Together they cover the sum of the atom
  // weights, each element's line and percentage, the conversion from mass to moles, and the
  // closing tags.
  for (const char* line : {
           "<title>Molecular Weight Calculations</title>",
           "<p>For a sample molecule: H<sub>2</sub>O<br>M.W. = (   2 H  atom(s)) x (1.00794amu/H atom) "
           "<br>\n",
           "     + (   1 O  atom(s)) x (15.9994amu/O atom) <br>\n",
           "\n     =2.01588 (H ) <br>\n     +15.9994 (O ) <br>\n",
           "\n     = <font color=\"red\">18.0153 g/mol</font></p>\n\n",
           "<strong>H </strong>: 1.00794 x   2 = <font color=\"red\">2.01588 </font>amu <br>\n",
           "<strong>O </strong>: (15.9994 / 18.0153) x 100% = <font color=\"red\"> 88.81%</font> <br>\n",
           "<p>For input mass :36.g, </p><p>Calculated mole = 36. (g) /18.0153 (g/mol) = <font "
           "color=\"red\">2.0 moles</font></p>",
           "\n</font></body>\n</html>\n",
       }) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }

  // The second call rewrites the same file. A bare number is read as molecules, converted to
  // moles, and then to a mass with four figures.
  ASSERT_EQ(Weigh("H`2`O;6.022e23", result, path), 0);
  EXPECT_NE(ReadPageFile(path).find(
                "<p>The input number of molecules 6.022x10<sup>23</sup> molecules can be "
                "converted into moles: </p> <p>1.000 = 6.022x10<sup>23</sup> / 6.022 x 10 "
                "<sup>23</sup> </p><p>The mass of the sample is:</p> <p>18.01 g = 1.000 moles x "
                "18.0153 (g/mol)"),
            std::string::npos);
  // Without an amount, the conversion section heading must be absent from the rewritten page.
  ASSERT_EQ(Weigh("H`2`O", result, path), 0);
  EXPECT_EQ(ReadPageFile(path).find("3. <em>Converting"), std::string::npos)
      << "no amount, no conversion step";
}

// Grams and moles get the letters g and m. Molecules get no letter, which matches the first test,
// where a bare number is read as molecules. An empty amount still leaves the semicolon.
TEST(MolecularWeightInput, AppendsTheUnitLetterOnlyWithAnAmount) {
  EXPECT_EQ(MolecularWeightInput("H2O", "36", AmountUnit::kGrams), "H2O;36g");
  EXPECT_EQ(MolecularWeightInput("H2O", "2", AmountUnit::kMoles), "H2O;2m");
  EXPECT_EQ(MolecularWeightInput("H2O", "1e20", AmountUnit::kMolecules), "H2O;1e20");
  EXPECT_EQ(MolecularWeightInput("H2O", "", AmountUnit::kGrams), "H2O;");
}

}  // namespace
}  // namespace tavilor
