/*
 * Tests pH interconversion, which takes one of four quantities and returns all four as
 * "[H+];[OH-];pH;pOH", each formatted from the figures or decimals of the typed value. The first
 * test checks each kind on success. The second checks that each failure returns its status code
 * and leaves the result empty. The third reads the explanation page the call writes to GetPagePath
 * and checks its lines.
 */
#include "engine/acidbase/ph_interconversion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

TEST(CalcPhInterconversion, AnyOneGivesTheOtherThree) {
  // The number is text because its figures and decimals decide how every output is formatted. For
  // pOH "4.75", two decimals give two figures: pH = 14 - 4.75 = 9.25, [H+] = 10^-9.25 ≈ 5.6e-10
  // and [OH-] = 10^-4.75 ≈ 1.8e-5.
  struct Case {
    int kind;
    const char* number;
    const char* expected;
    const char* why;
  } cases[] = {
      {kHydronium, "1.0e-3", "1.0x10^-3^;1.0x10^-11^;3.00;11.00", "two figures: two pH decimals"},
      {kHydroxide, "2.50e-4", "4.00x10^-11^;2.50x10^-4^;10.398;3.602", "three figures"},
      {kHydronium, "1e-14", "1.x10^-14^;1.;14.0;0.0", "the smallest concentration taken"},
      {kPh, "7", "1.0x10^-7^;1.0x10^-7^;7;7", "no decimals: two figures, no pH decimals"},
      {kPh, "10", "1.0x10^-10^;1.0x10^-4^;10;4", "trailing zero: a negative decimal place counts as none"},
      {kPh, "0", "1.0;1.0x10^-14^;0;14", "zero"},
      {kPoh, "4.75", "5.6x10^-10^;1.8x10^-5^;9.25;4.75", "two decimals: two figures"},
  };
  // Each case has its own result string, so text from one case cannot carry into the next. On
  // failure the number and the reason name the case, and the engine message comes along with them.
  for (const Case& c : cases) {
    std::string result;
    EXPECT_EQ(CalcPhInterconversion(c.kind, c.number, result, GetPagePath()), 0)
        << c.number << ": " << c.why << " / " << GetEngineMessage();
    // For hydroxide "2.50e-4", three figures give [H+] = 1e-14 / 2.50e-4 = 4.00e-11. pOH = 3.602
    // takes three decimals, and pH = 14 - 3.602 = 10.398.
    EXPECT_EQ(result, c.expected) << c.number << ": " << c.why;
  }
}

// Each case's input starts with a one-digit kind and a semicolon, so the lambda below can split it
// by position.
TEST(CalcPhInterconversion, EveryFailureHasItsStatus) {
  // The input is "kind;number" as tavilor-calc takes it.
  const FailureCase cases[] = {
      {"0;1e-15", 1, kStatusOutOfRange, "below the ion product of water"},
      {"1;0", 1, kStatusOutOfRange, "no hydroxide at all"},
      {"2;400", 1, kStatusOutOfRange, "no [H+] left to print"},
      {"3;-400", 1, kStatusOutOfRange, "[OH-] beyond the range of numbers"},
      {"0;1e999", 1, kStatusOutOfRange, "beyond the range of numbers"},
      {"0;", 1, kStatusWrongInput, "nothing typed"},
      {"0;abc", 1, kStatusWrongInput, "not a number"},
      {"0;1.2.3", 1, kStatusWrongInput, "two points"},
      {"2;5e1.5", 1, kStatusWrongInput, "fractional power"},
      {"0;5M", 1, kStatusWrongInput, "a unit after the number"},
      {"4;7", 1, kStatusWrongInput, "no such kind"},
      {"0;" + std::string(300, '1'), 1, kStatusInputTooLong, "longer than a number field"},
  };
  // The lambda's return value is the code the failure case is checked against.
  ExpectFailures(cases, [](const std::string& input) {
    // The result is seeded with text, so the emptiness check proves that a failing call clears it
    // rather than leaving it untouched.
    std::string result = "stale";
    // input[0] - '0' turns the kind digit into an int, and substr(2) skips the digit and its
    // semicolon. This works only while every kind is a single digit.
    const int code =
        CalcPhInterconversion(input[0] - '0', std::string_view(input).substr(2), result, GetPagePath());
    EXPECT_TRUE(result.empty());
    return code;
  });
}

// The page lists the typed value first, then each conversion with its formula. The order of the
// conversions depends on which quantity was given.
TEST(CalcPhInterconversion, PageShowsTheGivenValueThenTheConversions) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcPhInterconversion(kPh, "3.00", result, path), 0);
  // CalcPhInterconversion wrote this file to the path, and the test reads back the whole page.
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>pH values and Hydronium ion concentrations</title>"), std::string::npos);
  // One concatenated string is searched for, so the lines must appear in exactly this order and be
  // adjacent: pOH, then [H+], then [OH-].
  const std::string lines =
      "<p><b>Final Calculations</b></p><p>Your input:<br>   pH = <font color=\"red\">3.00</font></p>"
      "<p>Conversions:<br>   pOH = 14.00 - pH = 14.00 - (3.00) = <font color=\"red\">11.00</font></p>"
      "   [H<sup>+</sup>] = 10<sup>-pH</sup> = 10<sup>-(3.00)</sup> = <font color=\"red\">1.0x10<sup>-3</sup>"
      "</font><br>   [OH<sup>-</sup>] = 1.00 x 10<sup>-14</sup> / [H<sup>+</sup>] = 1.00 x 10<sup>-14</sup> "
      "/ "
      "1.0x10<sup>-3</sup> = <font color=\"red\">1.0x10<sup>-11</sup></font></p>";
  EXPECT_NE(page.find(lines), std::string::npos) << page;

  // The same path is reused. For a hydroxide input the page derives [H+] from the ion product
  // before pH: 1e-14 / 1.0e-3 = 1.0e-11, so pH = 11.00.
  ASSERT_EQ(CalcPhInterconversion(kHydroxide, "1.0e-3", result, path), 0);
  EXPECT_NE(
      ReadPageFile(path).find("   [H<sup>+</sup>] = 1.00 x 10<sup>-14</sup> / [OH<sup>-</sup>] = 1.00 x "
                              "10<sup>-14</sup> / 1.0x10<sup>-3</sup> = <font color=\"red\">"
                              "1.0x10<sup>-11</sup></font><br>   pH = -log[H<sup>+</sup>] = -log "
                              "(1.0x10<sup>-11</sup>) = <font color=\"red\">11.00</font><br>"),
      std::string::npos);
}

}  // namespace
}  // namespace tavilor
