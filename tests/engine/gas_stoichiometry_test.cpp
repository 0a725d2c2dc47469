/*
 * Tests the gas stoichiometry calculation. Each case balances a reaction, either through
 * WithBalanced or BalanceEquation, then hands the balanced text, kinds and EquationWork to
 * CalcGasStoichiometry. The input holds a pressure, a temperature and one amount field per
 * species, separated by semicolons. Results are compared as one "mass,moles,volume;" triple per
 * species, failures by the code and status that ExpectFailures checks, and the written page is
 * read back for its steps. Engine status is global, so a test resets it before any call whose
 * status or message it reads.
 */
#include "engine/gases/gas_stoichiometry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Balances `equation` as the form's Balance does, then calculates with `input`.
int Calculate(std::string_view equation, std::string_view input, std::string& result,
              const std::string& page = GetPagePath()) {
  // The lambda gets the balancer's record and passes it on, so the calculation uses the
  // coefficients and states that balancing found; Calculate returns whatever WithBalanced returns.
  return WithBalanced(equation, [&](const MarkedText& balanced, const EquationWork& work) {
    return CalcGasStoichiometry(input, balanced.text, balanced.kinds, result, page, work);
  });
}

// Only this form marks states; "(g)" makes every species a gas, so each row of the result gets a
// volume.
constexpr const char* kAmmonia = "N`2`(g) + 3H`2`(g) = 2NH`3`(g)";
// Without states, no species is a gas unless the input gives it by volume.
constexpr const char* kAmmoniaNoStates = "N`2` + 3H`2` = 2NH`3`";
constexpr const char* kWater = "2H`2` + O`2` = 2H`2`O";

TEST(GasStoichiometry, EverySpeciesFromTheLimitingOne) {
  struct Case {
    const char* equation;
    const char* input;
    const char* expected;
    const char* why;
  } cases[] = {
      {kAmmonia, "1.00atm;273K;5.00L;12.0L;;", "5.00,0.178,4.00;1.08,0.535,12.0;6.08,0.357,8.00;",
       "two volumes: hydrogen limits, nitrogen shows what reacts"},
      {kAmmoniaNoStates, "1.00atm;298.15K;28.0g;;;", "28.0,1.00,;6.04,3.00,;34.0,2.00,;",
       "one mass; no gas, so no volumes"},
      {kWater, "1.00atm;298.15K;4.00g;64.0g;;", "4.00,1.98,;31.7,0.992,;35.7,1.98,;",
       "the excess oxygen shows the amount that reacts, not the 64.0 g typed"},
      {kWater, "1.00atm;298.15K;2.00m;1.00m;;", "4.03,2.00,;32.0,1.00,;36.0,2.00,;",
       "equal ratios: either decides, the same numbers"},
      {kAmmoniaNoStates, "1.00atm;273K;;6.00L;;", "2.50,0.0892,;0.540,0.268,6.00;3.04,0.178,;",
       "given by volume, hydrogen is a gas; the others are not"},
      {kAmmoniaNoStates, "X;X;;250mL;;", "0.0954,3.41x10^-3^,;0.0206,0.0102,0.250;0.116,6.81x10^-3^,;",
       "X stands for 1.0 atm and 298 K; 250mL is 0.250 L"},
      {kAmmonia, "760mmHg;0C;;;34.1g;", "28.0,1.00,22.5;6.05,3.00,67.4;34.1,2.00,44.9;",
       "a product given; mmHg and C converted"},
      {"P`46349` + O`46351` = P`2`O`5`", "1.00atm;273K;;;1.00m;",
       "61.9,4.32x10^-5^,;80.0,1.08x10^-4^,;1.42x10^2^,1.00,;", "a coefficient beyond 32 bits (2148322499)"},
  };
  // An empty amount field is skipped, and a trailing semicolon ends the last field.
  for (const auto& c : cases) {
    std::string result;
    // Without this reset, GetEngineMessage in a failure note could report an earlier case.
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(Calculate(c.equation, c.input, result), 0)
        << c.input << ": " << c.why << " / " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.input << ": " << c.why;
  }
}

// Each FailureCase gives the input, the expected return code, the status and the reason. The
// amount checks expect code 3, and all the others expect 1.
TEST(GasStoichiometry, RefusesBadInput) {
  const FailureCase cases[] = {
      {"1.00atm;273K;0g;;;", 3, kStatusAmountNotPositive, "a zero mass"},
      {"1.00atm;273K;;1e-9m;;", 3, kStatusAmountNotPositive, "moles below 1e-8"},
      {"1.00atm;273K;;1e-9L;;", 3, kStatusAmountNotPositive, "a volume is checked like a mass"},
      {"1.00atm;273K;;;;", 3, kStatusAmountNotPositive, "no species with an amount"},
      {"1.00atm;273K;250mLL;;;", 1, kStatusIllegalNumber, "letters before the L are no millilitres"},
      {"1.00atm;273K;5kg;;;", 1, kStatusIllegalNumber, "grams only"},
      {"1.00atm;273K;1,5g;;;", 1, kStatusIllegalNumber, "the number syntax of a mass"},
      {"1.00atm;273K;1e1.5L;;;", 1, kStatusFractionalPower, "the number syntax of a volume"},
      {"1.00atm;273K;5;;;", 1, kStatusIllegalFormulaOrNumber, "no unit letter"},
      {"1.00atm;273K;5g;;;5g;", 1, kStatusTooManyInputs, "more pieces than species"},
      {";273K;5g;;;", 1, kStatusGasStoichiometryNeedsPT, "no pressure"},
      {"1.00atm;;5g;;;", 1, kStatusGasStoichiometryNeedsPT, "no temperature"},
      {"1e-11atm;273K;5g;;;", 1, kStatusGasStoichiometryNeedsPT, "a gas at no pressure"},
      {"-1atm;273K;5g;;;", 1, kStatusNotPositiveNumber, "a negative pressure"},
      {"1.00atm;-300C;5g;;;", 1, kStatusNotPositiveNumber, "below absolute zero"},
      {"1.00atm;1,5K;5g;;;", 1, kStatusIllegalNumber, "a temperature that fails the number check stops"},
      {"1.00psi;273K;5g;;;", 1, kStatusIllegalNumber, "not a pressure unit"},
  };
  // The result starts as "stale" to show that a refused input clears it.
  ExpectFailures(cases, [](const std::string& input) {
    std::string result = "stale";
    const int code = Calculate(kAmmonia, input, result);
    EXPECT_TRUE(result.empty());
    return code;
  });
}

// The record is built by hand with no balanced text or kinds, so the refusal can only come from
// parsing the species text "Qq".
TEST(GasStoichiometry, SpeciesTheParserRejectsStops) {
  EquationWork work;
  work.speciesCount = 2;
  work.reactantCount = 1;
  work.coefficient[0] = work.coefficient[1] = 1;
  work.speciesText[0] = "H2";
  work.speciesText[1] = "Qq";
  std::string result;
  SetEngineStatus(kStatusNone);
  // The input has one amount field for each of the two species.
  EXPECT_NE(CalcGasStoichiometry("1.00atm;273K;2.0g;;", "", {}, result, GetPagePath(), work), 0);
  EXPECT_EQ(GetEngineStatus(), kStatusInvalidElementSymbol);
}

// The record is the form's: a calculation leaves it alone, so a species given
// by volume is a gas for that calculation only and the same input gives the
// same page.
TEST(GasStoichiometry, TheRecordIsNotChanged) {
  MarkedText balanced;
  EquationWork work;
  // One balance serves all three calculations, so anything a calculation wrote into work would
  // carry into the next.
  ASSERT_EQ(BalanceEquation(MarkupToKinds(kAmmoniaNoStates), balanced, work), 0);
  std::string pages[2];
  // Each run writes to a fresh path, so the two pages can be compared byte for byte.
  for (std::string& page : pages) {
    const std::string path = GetPagePath();
    std::string result;
    ASSERT_EQ(
        CalcGasStoichiometry("1.00atm;273K;;6.00L;;", balanced.text, balanced.kinds, result, path, work), 0);
    page = ReadPageFile(path);
  }
  EXPECT_EQ(pages[0], pages[1]);
  // Hydrogen was given by volume, yet its recorded state stays kStateNone.
  EXPECT_EQ(work.state[1], kStateNone);
  // The volume made hydrogen a gas, so the page converts it in step 6.
  EXPECT_NE(pages[0].find("<p>6. <em>"), std::string::npos);
  EXPECT_NE(
      pages[0].find("<strong>H<sub>2</sub></strong>:  0.268 moles x 0.0821 x 2.73x10<sup>2</sup> / 1.00 = "
                    "<font color=\"red\"> 6.00 L<br></font>"),
      std::string::npos);
  // Nitrogen reacts too, but it was never given as a gas, so step 6 gives it no volume.
  EXPECT_EQ(pages[0].find("<strong>N<sub>2</sub></strong>:  0.0892 moles x 0.0821"), std::string::npos);

  // A mass-only input after the volume run must give the same result as the one-mass case in
  // EverySpeciesFromTheLimitingOne.
  std::string result;
  ASSERT_EQ(CalcGasStoichiometry("1.00atm;273K;28.0g;;;", balanced.text, balanced.kinds, result,
                                 GetPagePath(), work),
            0);
  EXPECT_EQ(result, "28.0,1.00,;6.04,3.00,;34.0,2.00,;") << "no volume left over from the last calculation";
}

TEST(GasStoichiometry, PageSteps) {
  struct Case {
    const char* equation;
    const char* input;
    std::vector<std::string> holds;
  } cases[] = {
      {kAmmonia,
       "1.00atm;273K;5.00L;12.0L;;",
       {"<font color=\"red\">N<sub>2</sub>(g) + 3H<sub>2</sub>(g) = 2NH<sub>3</sub>(g)</font> <br>",
        "P = <font color=\"red\">1.00 atm</font><br>",
        "N<sub>2</sub>: 1.00 x 5.00 L  / (0.0821 x 2.73x10<sup>2</sup>) = <font color=\"red\">0.223 moles "
        "</font>",
        "<font color=\"red\">1 mol </font>(N<sub>2</sub>): <font color=\"red\">3 mol "
        "</font>(H<sub>2</sub>): ",
        "<strong>H<sub>2</sub></strong>: 0.535 moles / 3 = <font color=\"red\"> 0.178 moles </font><br>",
        "is: <font color=\"red\">H<sub>2</sub></font>, multiply it",
        "<strong>NH<sub>3</sub></strong>:  0.357 moles x 17.0305 (g/mol) = <font color=\"red\"> 6.08 "
        "g<br></font>"}},
      {kAmmoniaNoStates,
       "X;298.15K;;;2.00m;",
       {"P = <font color=\"red\">1.0 atm</font><br>", "(Your input has no masses or volumes, skip Step 2.)",
        "<p>Since only the moles of <font color=\"red\">NH<sub>3</sub></font> is known here, multiply"}},
      {kWater,
       "1.00atm;25C;4.00g;;;",
       {"T = 25C + 273.15 = <font color=\"red\">298 &#176K</font><br><br></P>",
        "H<sub>2</sub>: 4.00 g / 2.01588 (g/mol) = <font color=\"red\">1.98 moles </font> <br>"}},
  };
  for (const auto& c : cases) {
    const std::string path = GetPagePath();
    std::string result;
    // The page is read only after a zero return, since a failed run's file is not inspected.
    ASSERT_EQ(Calculate(c.equation, c.input, result, path), 0) << c.input << ": " << GetEngineMessage();
    const std::string page = ReadPageFile(path);
    for (const std::string& text : c.holds)
      EXPECT_NE(page.find(text), std::string::npos) << c.input << "\n" << text;
    // These two checks catch a non-finite number printed anywhere on the page.
    EXPECT_EQ(page.find("inf"), std::string::npos);
    EXPECT_EQ(page.find("nan"), std::string::npos);
  }
}

}  // namespace
}  // namespace tavilor
