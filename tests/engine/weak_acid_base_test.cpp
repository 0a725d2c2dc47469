/*
 * Checks the weak acid, weak base, two-acid mixture and salt entries through their text form. Each
 * entry takes a semicolon-separated input string, writes a result string and a page file at the
 * path GetPagePath gives, and returns a code, with a status the engine keeps for a failure. One
 * table compares results for inputs that succeed, and per-entry tables pair bad inputs with the
 * code and status they must give. A typed test then reads the record ComputeWeakAcid fills, and a
 * last test searches each page right after the call that wrote it for the worked steps shown
 * there.
 */
#include "engine/acidbase/weak_acid_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

using TextEntry = int (*)(std::string_view, std::string&, const std::string&);

// A row of the result table: the entry to call, a label and a reason that only feed the trace, the
// input string, and the exact result string the entry must write.
struct ResultCase {
  TextEntry entry;
  const char* name;
  const char* input;
  const char* expected;
  const char* why;
};

TEST(WeakAcidsAndBases, Results) {
  // An acid result holds the pH and then whichever of Ka and percent was not given, so the given
  // field stays empty. For 0.10 with Ka 1.8e-5, x = sqrt(1.8e-6) = 1.34e-3, so the pH is 2.87 and
  // the percent is 1.3. The base row 0.15 with Kb 1.8e-5 gives [OH-] = 1.64e-3, so the pOH is 2.78
  // and the pH is 11.22. Mixture fields run C1;C2;Ka1;Ka2, and backticks in a formula mark
  // subscripts.
  const ResultCase cases[] = {
      {CalcWeakAcid, "acid", "0.10;1.8e-5;", "2.87;;1.3", "Ka given: pH and percent at two figures"},
      {CalcWeakAcid, "acid", "0.10;;1.3", "2.89;1.7e-5;", "percent given: Ka as its field takes it"},
      {CalcWeakAcid, "acid", "0.0100;1.00e-3;", "2.568;;27.0", "over 5 %: the root of x^2 + Kx - KC"},
      {CalcWeakAcid, "acid", "1.0e-4;1.0e-3;", "4.04;;92.", "C below K/4 still has a positive root"},
      {CalcWeakAcid, "acid", "0.10;;10", "2.0;1e-3;", "over 5 %: Ka = x^2 / (C - x), one figure"},
      {CalcWeakAcid, "acid", "0.100;;0.0134", "4.873;1.80e-9;", "a small Ka keeps its exponent"},
      {CalcWeakAcid, "acid", " 0.10 ; 1.8e-5 ; ", "2.87;;1.3", "blanks are ignored"},
      {CalcWeakBase, "base", "0.15;1.8e-5", "11.22", "x = sqrt(Kb C)"},
      {CalcWeakBase, "base", "0.0010;1.0e-3", "10.79", "over 5 %: the root"},
      {CalcWeakAcidMixture, "mixture", "1.0e-4;1.0;1.0e-4;1.0e-6", "3.00",
       "acid 2 has the smaller Ka but the larger Ka x C"},
      {CalcWeakAcidMixture, "mixture", "0.10;0.10;1.8e-5;1.0e-10", "2.87", "acid 1 dominates"},
      {CalcWeakAcidMixture, "mixture", "1.0e-10;0.010;1.0e-10;1.0e-3", "2.57", "acid 2, over 5 %"},
      {CalcSaltBasic, "basic salt", "NaC`2`H`3`O`2`;0.10;1.8e-5", "8.87", "Kb = Kw/Ka of acetic acid"},
      {CalcSaltAcidic, "acidic salt", "NH`4`Cl;0.10;1.8e-5", "5.13", "Ka = Kw/Kb of ammonia"},
      {CalcSaltAcidic, "acidic salt", "[Cu(NH`3`)`4`]Cl`2`;0.10;1.8e-5", "5.13",
       "a formula may begin with ["},
  };
  for (const ResultCase& c : cases) {
    // A table loop reports every failure on the same line, so the trace names the row.
    SCOPED_TRACE(std::string(c.name) + " " + c.input + ": " + c.why);
    std::string result;
    // A return of 0 is success; the engine's message is printed only when the check fails.
    EXPECT_EQ(c.entry(c.input, result, GetPagePath()), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.expected);
  }
}

// The failures of each entry, run through its text entry.
void ExpectEntryFailures(TextEntry entry, std::span<const FailureCase> cases) {
  // The result is preset to "stale" so that the empty check proves a failing entry clears its
  // output rather than leaving it alone. The lambda hands the entry's return code back for
  // ExpectFailures to judge.
  ExpectFailures(cases, [entry](const std::string& input) {
    std::string result = "stale";
    const int code = entry(input, result, GetPagePath());
    EXPECT_TRUE(result.empty());
    return code;
  });
}

// Rows pair each bad input with its code and status. 1e-20 with Ka 1e-5 takes the exact root,
// where x is close to C, so the pH is near 20. 1e300 gives x of about 3e148, so the pH is
// negative.
TEST(CalcWeakAcid, EveryFailureHasItsStatus) {
  const FailureCase cases[] = {
      {"0.10;0.05;", 1, kStatusNotWeakAcid, "Ka 0.05 is no weak acid"},
      {"0.10;0.01;", 1, kStatusNotWeakAcid, "the limit 0.01 is exclusive"},
      {"0.10;;100", 1, kStatusPercentageOutOfRange, "all dissociated: x = C would divide by zero"},
      {"0.10;;150", 1, kStatusPercentageOutOfRange, "over 100 %"},
      {"0.10;1.8e-5;1.3", 1, kStatusWrongInput, "both Ka and percent"},
      {"0.10;;", 1, kStatusWrongInput, "neither Ka nor percent"},
      {";1.8e-5;", 1, kStatusOutOfRange, "no concentration"},
      {"0.10;-1.8e-5;", 1, kStatusNotPositiveNumber, "a negative Ka"},
      {"0.10;0;", 1, kStatusIllegalFormulaOrNumber, "a zero Ka"},
      {"0.10;1+5;", 1, kStatusIllegalNumber, "a sign inside the number"},
      {"1;2;3;4", 1, kStatusTooManyInputs, "four fields"},
      {"1e-20;1e-5;", 1, kStatusPhOutOfRange, "pH 20"},
      {"1e300;1e-3;", 1, kStatusPhOutOfRange, "pH below 0"},
  };
  ExpectEntryFailures(CalcWeakAcid, cases);
}

// A base input has just two fields, C and Kb, so a third field is too many.
TEST(CalcWeakBase, EveryFailureHasItsStatus) {
  const FailureCase cases[] = {
      {"0.15;0.01", 1, kStatusNotWeakBase, "the limit 0.01 is exclusive"},
      {"0.15;", 1, kStatusOutOfRange, "no Kb"},
      {"1e-30;1e-3", 1, kStatusPhOutOfRange, "pH below 0"},
      {"0.15;1e-5;1", 1, kStatusTooManyInputs, "three fields"},
  };
  ExpectEntryFailures(CalcWeakBase, cases);
}

// The ratio row has Ka 1.8e-5 against 1.0e-6, a ratio of 18, which this entry rejects as too
// close.
TEST(CalcWeakAcidMixture, EveryFailureHasItsStatus) {
  const FailureCase cases[] = {
      {"0.1;0.1;1.8e-5;1.0e-6", 99, kStatusAcidStrengthsTooClose, "Ka ratio 18"},
      {"0.1;0.1;0.05;1e-6", 99, kStatusNotWeakAcid, "the larger Ka is no weak acid's"},
      {"0.1;;1e-5;1e-8", 99, kStatusOutOfRange, "a concentration missing"},
      {"0.1;0;1e-5;1e-8", 1, kStatusIllegalFormulaOrNumber, "a zero concentration fails the split"},
      {"1e-300;1e-300;1e-300;1e-308", 99, kStatusPhOutOfRange, "x too small to be a number: no inf"},
  };
  ExpectEntryFailures(CalcWeakAcidMixture, cases);
}

// One table runs through both salt entries, so the acidic and basic salts must agree on every
// status. A bad formula is reported even when the numbers are valid, and the 300-character row
// exceeds what a formula edit holds.
TEST(Salts, EveryFailureHasItsStatus) {
  const FailureCase cases[] = {
      {"nh4cl;0.10;1.8e-5", 99, kStatusChemicalFormulaError, "the formula is checked before the numbers"},
      {" nh`4`cl;0.10;1.8e-5", 99, kStatusChemicalFormulaError, "lower case after a blank"},
      {";0.10;1.8e-5", 99, kStatusChemicalFormulaError, "no salt"},
      {"NH`4`Cl;0.10;", 99, kStatusOutOfRange, "no constant"},
      {"NH`4`Cl;;1.8e-5", 99, kStatusOutOfRange, "no concentration"},
      {"NH`4`Cl;0.10;0", 1, kStatusIllegalFormulaOrNumber, "a zero constant fails the split"},
      {"NH`4`Cl;0.10;1.8e-5;1", 1, kStatusTooManyInputs, "four fields"},
      {std::string(300, 'N') + ";0.10;1.8e-5", 99, kStatusInputTooLong, "longer than a formula edit holds"},
  };
  ExpectEntryFailures(CalcSaltAcidic, cases);
  ExpectEntryFailures(CalcSaltBasic, cases);
}

// One record is reused for both calls, so each check reads what the latest call filled. The
// display texts write the exponent between carets, as in 10^-3^.
TEST(ComputeWeakAcid, TypedResultForTheForm) {
  AcidBaseRecord r;
  // 0.0100 with Ka 1.00e-3 dissociates by more than 5 %, so the mode is the exact root: x = -5e-4
  // + sqrt(2.5e-7 + 1e-5) = 2.70e-3.
  ASSERT_EQ(ComputeWeakAcid("0.0100;1.00e-3;", r), 0);
  EXPECT_EQ(r.mode, kExactRoot);
  // The root of x^2 + Kx - KC = 0, not sqrt(KC) - K/2.
  EXPECT_NEAR(r.x * r.x + 1e-3 * r.x - 1e-3 * 0.01, 0, 1e-18);
  EXPECT_EQ(r.percentText, "27.0");
  EXPECT_EQ(r.xText, "2.70x10^-3^");
  EXPECT_EQ(r.concentrationText, "0.0100");
  EXPECT_EQ(r.constantText, "1.00x10^-3^");

  ASSERT_EQ(ComputeWeakAcid("0.10;;1.3", r), 0);
  // A percent in the input makes Ka the computed value: it is kept in the page form and, in
  // e-notation, for the disabled Ka field.
  EXPECT_EQ(r.mode, kFromPercent);
  EXPECT_EQ(r.constantText, "1.7x10^-5^");  // the page's display form
  EXPECT_EQ(r.computedText, "1.7e-5");      // what the disabled Ka field shows
}

// Each step reads the page back before the next entry call writes to the same path.
TEST(WeakAcidsAndBases, PagesShowTheRootAndTheNumbers) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcWeakAcid("0.0100;1.00e-3;", result, path), 0);
  std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("a more complex way has to be used to calculate the pH: <be><br>"
                      "   x = [H<sup>+</sup>] = -Ka/2 + &#8730;<span style=\"text-decoration: overline\">"
                      "Ka<sup>2</sup>/4 + Ka x Concentration</span> = \t -1.00x10<sup>-3</sup>/2 + &#8730;"
                      "<span style=\"text-decoration: overline\">(1.00x10<sup>-3</sup>)<sup>2</sup>/4 + "
                      "1.00x10<sup>-3</sup> x 0.0100</span> = 2.70x10<sup>-3</sup><br><br>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("= <font color=\"red\">27.0%</font></p>"), std::string::npos);

  // 10 % of 0.10 is x = 0.01, so Ka = 0.01 x 0.01 / 0.09 = 1.1e-3, which is shown at one figure as
  // 1.x10^-3 and gives pH 2.0.
  ASSERT_EQ(CalcWeakAcid("0.10;;10", result, path), 0);
  EXPECT_NE(ReadPageFile(path).find("The Ka = x<sup>2</sup> / (initial concentration - x) = 0.01 x 0.01 / "
                                    "(0.10 - 0.01) = <font color=\"red\">1.x10<sup>-3</sup></font></p>"),
            std::string::npos);

  ASSERT_EQ(CalcWeakBase("0.15;1.8e-5", result, path), 0);
  page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>pH of Weak Bases </title>"), std::string::npos);
  EXPECT_NE(page.find("<strong>pH of Weak Bases </strong>"), std::string::npos);
  EXPECT_NE(
      page.find("[OH<sup>-</sup>] = &#8730;<span style=\"text-decoration: overline\">Kb x Concentration"
                "</span> = \t&#8730;<span style=\"text-decoration: overline\">1.8x10<sup>-5</sup> x 0.15"
                "</span> = 1.6x10<sup>-3</sup><br><br>"),
      std::string::npos);

  // Acid 2 dominates because Ka x C is 1e-6 against 1e-8, so x = sqrt(1e-6 x 1.0) = 1e-3.
  ASSERT_EQ(CalcWeakAcidMixture("1.0e-4;1.0;1.0e-4;1.0e-6", result, path), 0);
  page = ReadPageFile(path);
  EXPECT_NE(page.find("<p>The acid2 is the dominant producer of H<sup>+</sup>,<br><br>[H<sup>+</sup>] = x = "
                      "&#8730;<span style=\"text-decoration: overline\">Ka2 x concentration 2</span> = "
                      "&#8730;<span style=\"text-decoration: overline\">1.0x10<sup>-6</sup> x 1.0</span> = "
                      "1.0x10<sup>-3</sup>"),
            std::string::npos)
      << page;

  // What the user typed as the salt is escaped; its subscripts are closed.
  ASSERT_EQ(CalcSaltBasic("Na<b>C`2`H`3`O`2;0.10;1.8e-5", result, path), 0);
  page = ReadPageFile(path);
  EXPECT_NE(page.find("the salt, Na&lt;b&gt;C<sub>2</sub>H<sub>3</sub>O<sub>2</sub>, the ions"),
            std::string::npos)
      << page;
  // Kb = 1e-14 / 1.8e-5 = 5.6e-10, so [OH-] = sqrt(5.6e-11) = 7.5e-6, which gives pOH 5.13 and pH
  // 8.87.
  EXPECT_NE(
      page.find("K<sub>b</sub> = K<sub>w</sub>/K<sub>a</sub> = 1.0 x 10<sup>-14</sup> / 1.8x10<sup>-5</sup>"
                " = 5.6x10<sup>-10</sup> <br><br>"),
      std::string::npos);
}

}  // namespace
}  // namespace tavilor
