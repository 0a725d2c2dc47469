/*
 * Tests the empirical-formula engine. Its input is element rows joined by ';', each a symbol, a
 * blank and a value marked % for percent, g or nothing for grams and m for moles, optionally
 * followed by a molecular-weight field. CalcEmpiricalFormula returns a status and fills a result
 * string with the empirical formula and its weight, then the molecular formula and its weight when
 * a weight was given, and it writes an HTML solution page at the path it is passed.
 * ComputeEmpiricalFormula yields the same values as a typed result, EmpiricalFormulaInput builds
 * the input text from form rows, and failures must clear the result and point to their field.
 */
#include "engine/notation/empirical_formula.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/notation/element_table.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

TEST(CalcEmpiricalFormula, FindsTheSmallestWholeRatio) {
  struct Case {
    const char* input;
    const char* expected;
    const char* why;
  } cases[] = {
      {"C 40.00%;H 6.71%;O 53.29%;180.16", "CH`2`O;30.026;C`6`H`12`O`6`;180.16;",
       "with the molecular weight"},
      {"C 40.0%;H 6.7%;O 53.3%;", "CH`2`O;30.026;", "without it (carbon's 3 decimals)"},
      {"C 40.0%;H 6.7%;O 53.3%", "CH`2`O;30.026;", "the last row is a row, not a lost weight"},
      {" C 40.0 % ; H 6.7% ; O 53.3%", "CH`2`O;30.026;", "blanks around the fields"},
      {"Na 39.34%;Cl 60.66%", "NaCl;58.443;", "two-letter symbols"},
      {"Fe 69.94%;O 30.06%", "Fe`2`O`3`;159.692;", "ratio 1.5 needs the multiplier 2"},
      {"Fe 72.36%;O 27.64%", "Fe`3`O`4`;231.539;", "ratio 1.33 needs the multiplier 3"},
      {"C 2.4g;H 0.4g;O 3.2g", "CH`2`O;30.026;", "masses are not summed to 100"},
      {"C 2.4;H 0.4;O 3.2", "CH`2`O;30.026;", "a mass without its unit mark"},
      {"C 1m;H 2m;O 1m;60.05", "CH`2`O;30.026;C`2`H`4`O`2`;60.05;", "moles are taken as moles, not grams"},
      {"Na 1m;Cl 35.453g", "NaCl;58.443;", "moles and grams rows together"},
  };
  for (const auto& c : cases) {
    std::string result;
    // The engine message is streamed so that a failing case shows the engine's own reason.
    EXPECT_EQ(CalcEmpiricalFormula(c.input, result, GetPagePath()), 0)
        << c.input << ": " << c.why << " / " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.input << ": " << c.why;
  }
}

TEST(CalcEmpiricalFormula, EveryFailureHasItsStatus) {
  // 41 distinct elements, one gram each.
  std::string tooMany;
  // Symbols come from the table with a blank second character dropped, giving 'H 1g;He 1g;…' up to
  // atomic number 41.
  for (int z = 1; z <= 41; ++z) {
    const char* s = Element(z).symbol;
    tooMany += s[0];
    if (s[1] != ' ') tooMany += s[1];
    tooMany += " 1g;";
  }
  // A molecular weight must be a whole multiple of the empirical weight: 180 / 30.026 is about
  // 5.995 and fails, while 180.16 in the first test gives 6.
  const FailureCase cases[] = {
      {"C 40.0%;H 6.7%;O 53.3%;180", 1, 23, "180 is not a whole multiple of 30.026"},
      {"C 40.0%;H 6.7%;O 53.3%;0.01", 1, 23, "a weight below the empirical one is no multiple"},
      {"C 1m;H 1.2345m;O 1.5432m;N 1.7777m;S 1.9191m", 1, 23,
       "no multiplier up to 360 makes the ratios whole"},
      {"C 40.0%;H 6.7%;O 52.8%", 3, 13, "percentages summing to 99.5"},
      {"C 40.0%;H 6.7%;O 53.4%", 3, 13, "percentages summing to 100.1"},
      {"C 40.0%;H 6.7%;C 53.3%", 3, 39, "the same element twice"},
      {"Abc 40%;H 60%", 1, 1, "three-letter symbol"},
      {"c 40%;H 60%", 1, 1, "symbol not capitalised"},
      {"Xx 40%;H 60%", 1, 1, "symbol not in the element table"},
      {"C40%;H 60%", 1, 1, "no blank after the symbol"},
      {"C 40%;H 6.7g;O 53.3%", 2, 21, "percentages mixed with masses"},
      {"C 2.4g;H 0.4%", 2, 21, "masses mixed with percentages"},
      {"C 0%;H 100%", 3, 24, "a zero value"},
      {"C -4g;H 1g", 3, 24, "a negative value"},
      {"C 40%;H 6.7%;O 53.3%;-180", 4, 24, "a negative molecular weight"},
      {"C 40%;H 6.7%;O 53.3%;1.8e2.5", 1, 38, "fractional power in the molecular weight"},
      {"C 4x0g;H 1g", 1, 40, "not a number"},
      {"C 40kg;H 1g", 1, 40, "no such unit"},
      {"180.16", 1, 32, "no element rows"},
      {"", 1, 32, "nothing at all"},
      {tooMany, 1, kStatusInputTooLong, "41 elements"},
      {"C " + std::string(300, '1') + "g", 1, kStatusInputTooLong, "a field over 255 characters"},
  };
  // The result starts as 'stale', so the check proves that a failure empties it instead of leaving
  // old text.
  ExpectFailures(cases, [](const std::string& input) {
    std::string result = "stale";
    const int code = CalcEmpiricalFormula(input, result, GetPagePath());
    EXPECT_TRUE(result.empty());
    return code;
  });
}

// Field k is row k of the form's list, the molecular weight the last one;
// empty fields count, and blanks around a field are part of it.
TEST(CalcEmpiricalFormula, FailuresArePlacedInTheirField) {
  // A place pairs a field number with a character offset inside that field; in 'H 6 0.5.1%' offset
  // 7 is the second point, counted from H with the blanks included, and in '1.8e2.5' offset 5 is
  // the point of the power.
  const PlaceCase cases[] = {
      {"C 40%;H x%;O 60%", kStatusIllegalNumber, {1, 2}, "the value that is no number"},
      {"C 40%;H 6 0.5.1%;O 34%", kStatusIllegalNumber, {1, 7}, "blanks in the value counted"},
      {"C 40%;  Q 60%", kStatusInvalidElementSymbol, {1, 2}, "the symbol after the blanks"},
      {"C 40%;;C 60%", kStatusRepeatedElement, {2, 0}, "the second C, after an empty field"},
      {"C 40g;H 60%", kStatusIllegalFormulaOrNumber, {1, 4}, "the percent sign that differs"},
      {"C 40%;H  -60%", kStatusWeightOrPercentNotPositive, {1, 3}, "the sign of the value"},
      {"C 40%;H 60%;0", kStatusWeightOrPercentNotPositive, {2, 0}, "the molecular weight"},
      {"C 40%;H 60%;1.8e2.5", kStatusFractionalPower, {2, 5}, "the point of the power"},
      {"C 40.0%;H 6.7%;O 53.3%;180", kStatusWeightNotEmpiricalMultiple, {3, -1}, "no multiple"},
  };
  ExpectPlaces(cases, [](const std::string& input) {
    std::string result;
    return CalcEmpiricalFormula(input, result, GetPagePath());
  });
}

// Reads back the page written by the call and looks for each solution step with its numbers, for
// example 319.38 / 159.692 = 2, which gives Fe4O6.
TEST(CalcEmpiricalFormula, PageShowsRatiosMultiplierAndMolecularFormula) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcEmpiricalFormula("Fe 69.94%;O 30.06%;319.38", result, path), 0);
  // Every call rewrites the same path, so each page has to be read before the next call.
  const std::string page = ReadPageFile(path);
  for (const char* line : {
           "<title>Empirical and Molecular Formulas</title>",
           "becomes the same as its mass percentage(%).</p>",
           "<strong>Fe</strong> : 69.94% of 100.0g =<font color=\"red\"> 69.94 g</font><br>\n",
           "<strong>O </strong> : 30.06 (g) / 15.9994 (g/mol) = <font color=\"red\">1.88 moles</font><br>\n",
           "<p>The smallest number of moles is: <font color=\"red\">1.25 of Fe atom</font></p>",
           "<strong>Fe</strong> : 1.25 moles / 1.25 moles = <font color=\"red\">1</font><br>",
           "<strong>O </strong> : 1.88 moles / 1.25 moles = <font color=\"red\">1.50</font><br>",
           "converts above fractional into whole numbers is: <font color=\"red\">2</font><br>",
           "<strong>O </strong> : 1.50 * 2 = <font color=\"red\">3</font><br>",
           "the empirical formula is: <font color=\"red\">Fe<sub>2</sub>O<sub>3</sub></font>",
           "<p>319.38 (g/mol) / 159.692 (g/mol) = <font color=\"red\">2</font></p>",
           "<p>Therefore, the molecular formula = 2 (Fe<sub>2</sub>O<sub>3</sub>) = <font "
           "color=\"red\">Fe<sub>4</sub>O<sub>6</sub></font></p>",
       }) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }

  // Whole ratios need no multiplying step; a page is written without a molecular weight too.
  ASSERT_EQ(CalcEmpiricalFormula("C 1m;H 2m", result, path), 0);
  // Moles given directly are shown as '(given)'; when the ratios are already whole the numbered
  // multiply step is left out, and without a weight there is no molecular formula, yet the page
  // still ends with </html>.
  const std::string simple = ReadPageFile(path);
  EXPECT_NE(simple.find("<strong>C </strong> : <font color=\"red\">1.00 moles</font> (given)"),
            std::string::npos);
  EXPECT_EQ(simple.find("4. <em>Multiply"), std::string::npos);
  EXPECT_EQ(simple.find("molecular formula ="), std::string::npos);
  EXPECT_NE(simple.find("</html>"), std::string::npos);
}

// Rows stop at the first one with an empty symbol, so O after the gap is dropped; values lose
// trailing blanks and gain the unit mark, and the weight field is appended even when empty,
// leaving a final ';'.
TEST(EmpiricalFormulaInput, JoinsRowsUpToTheFirstEmptyOne) {
  const EmpiricalRow rows[] = {{"C", "40.0 "}, {"H", "6.7"}, {"", ""}, {"O", "53.3"}};
  EXPECT_EQ(EmpiricalFormulaInput(rows, EmpiricalUnit::kPercent, "180.16"), "C 40.0%;H 6.7%;180.16");
  EXPECT_EQ(EmpiricalFormulaInput(rows, EmpiricalUnit::kMoles, ""), "C 40.0m;H 6.7m;");
}

TEST(ComputeEmpiricalFormula, TypedResultHoldsWhatTheFormShows) {
  EmpiricalFormulaResult r;
  ASSERT_EQ(ComputeEmpiricalFormula("Fe 69.94%;O 30.06%;319.38", r), 0);
  EXPECT_TRUE(r.percentages);
  ASSERT_EQ(r.elements.size(), 2u);
  EXPECT_EQ(r.elements[1].Symbol(), "O");
  EXPECT_EQ(r.elements[0].subscript, 2);
  EXPECT_EQ(r.elements[1].subscript, 3);
  EXPECT_EQ(r.smallest, 0u);
  EXPECT_EQ(r.multiplier, 2);
  EXPECT_EQ(r.empiricalFormula, "Fe`2`O`3`");
  EXPECT_EQ(r.empiricalWeightText, "159.692");
  EXPECT_EQ(r.factor, 2);
  EXPECT_EQ(r.molecularFormula, "Fe`4`O`6`");
  EXPECT_EQ(r.molecularWeightText, "319.38");

  // Without a weight, factor is 0 and both molecular fields are empty; since r is reused, this
  // also shows that the earlier values are cleared.
  ASSERT_EQ(ComputeEmpiricalFormula("C 1m;H 2m", r), 0);
  EXPECT_EQ(r.factor, 0);
  EXPECT_TRUE(r.molecularFormula.empty());
  EXPECT_TRUE(r.molecularWeightText.empty());
}

}  // namespace
}  // namespace tavilor
