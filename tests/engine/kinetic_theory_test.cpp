/*
 * Tests three gas calculations that share the Entry signature of input, result and page path:
 * average kinetic energy from a temperature, rms velocity from a molar mass or formula plus a
 * temperature, and the effusion ratio of two gases. A single table can therefore drive all three.
 * The Compute functions are also checked for the field and position each failure is placed at, and
 * the written pages for their text.
 */
#include "engine/gases/kinetic_theory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

using Entry = int (*)(std::string_view, std::string&, const std::string&);

// Worked figures: 3/2 x 8.3145 x 298 / 1000 is 3.7166, shown as 3.72. The square root of 3 x
// 8.3145 x 300 / 0.0320 is about 484 m/s. The square root of 31.9988 / 2.01588 is 3.98414.
TEST(KineticTheory, Results) {
  struct Case {
    Entry entry;
    const char* input;
    const char* expected;
    const char* why;
  } cases[] = {
      {CalcKineticEnergy, "298K", "3.72KJ/mol", "3/2 R T in kJ/mol, no blank before the unit"},
      {CalcKineticEnergy, "25C", "3.72KJ/mol", "25 C is 298 K with three figures"},
      {CalcKineticEnergy, "25.0C", "3.718KJ/mol", "one decimal more, one figure more"},
      {CalcRmsVelocity, "32.0;300K;", "4.84x10^2^", "a number is the molar mass"},
      {CalcRmsVelocity, "O`2`;300K;", "4.84x10^2^", "a formula gives its molar mass"},
      {CalcRmsVelocity, "Xe;300K;", "2.39x10^2^", "xenon, a formula beginning with X"},
      {CalcEffusion, "H`2`;O`2`", "3.98414", "the lighter gas first: faster"},
      {CalcEffusion, "O`2`;H`2`", "0.250995", "swapped: the reciprocal"},
  };
  for (const auto& c : cases) {
    std::string result;
    EXPECT_EQ(c.entry(c.input, result, GetPagePath()), 0)
        << c.input << ": " << c.why << " / " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.input << ": " << c.why;
  }
}

// A molar mass of 0 and one of -5 are refused with different statuses.
TEST(KineticTheory, RefuseBadInput) {
  const FailureCase energy[] = {
      {"0K", 1, kStatusNotPositiveNumber, "absolute zero"},
      {"-300C", 1, kStatusNotPositiveNumber, "below absolute zero"},
      {"", 1, kStatusEmptyInput, "no temperature"},
      {"1,5K", 1, kStatusIllegalNumber, "a temperature that fails the number check stops"},
      {"25Q", 1, kStatusIllegalNumber, "not a temperature unit"},
  };
  ExpectFailures(energy, [](const std::string& input) {
    std::string result;
    return CalcKineticEnergy(input, result, GetPagePath());
  });
  const FailureCase velocity[] = {
      {"Qq;300K;", 1, kStatusInvalidElementSymbol, "an unreadable formula stops"},
      {"0;300K;", 1, kStatusIllegalFormulaOrNumber, "a molar mass of zero"},
      {"-5;300K;", 1, kStatusNotPositiveNumber, "a negative molar mass"},
      {"32.0g;300K;", 1, kStatusIllegalNumber, "a molar mass is a bare number"},
      {"32.0;-5K;", 1, kStatusNotPositiveNumber, "below absolute zero"},
      {"32.0;;", 1, kStatusEmptyInput, "no temperature"},
      {"32.0;1e2.5K;", 1, kStatusFractionalPower, "a temperature that fails the number check stops"},
  };
  ExpectFailures(velocity, [](const std::string& input) {
    std::string result;
    return CalcRmsVelocity(input, result, GetPagePath());
  });
  const FailureCase effusion[] = {
      {"H`2`;Qq", 1, kStatusInvalidElementSymbol, "the parser's status"},
  };
  ExpectFailures(effusion, [](const std::string& input) {
    std::string result;
    return CalcEffusion(input, result, GetPagePath());
  });
}

// Each PlaceCase pairs a field index with a position inside that field. For example, -32 fails at
// position 0 of field 0, and the comma of 3,00K fails at position 1 of field 1.
TEST(KineticTheory, FailuresArePlacedInTheirField) {
  const PlaceCase energy[] = {{"2,5C", kStatusIllegalNumber, {0, 1}, "the only field"}};
  ExpectPlaces(energy, [](const std::string& input) {
    KineticEnergyResult r;
    return ComputeKineticEnergy(input, r);
  });
  const PlaceCase velocity[] = {
      {"O`2`Qq;300K;", kStatusInvalidElementSymbol, {0, 2}, "the molecule"},
      {"-32;300K;", kStatusNotPositiveNumber, {0, 0}, "the molar mass"},
      {"32.0;3,00K;", kStatusIllegalNumber, {1, 1}, "the temperature"},
  };
  ExpectPlaces(velocity, [](const std::string& input) {
    RmsVelocityResult r;
    return ComputeRmsVelocity(input, r);
  });
  const PlaceCase effusion[] = {{"H`2`;Xx", kStatusInvalidElementSymbol, {1, 0}, "the second gas"}};
  ExpectPlaces(effusion, [](const std::string& input) {
    EffusionResult r;
    return ComputeEffusion(input, r);
  });
}

// A kelvin input has no unit-conversion section, and a bare molar mass gives no molecular-weight
// sentence.
TEST(KineticTheory, Pages) {
  struct Case {
    Entry entry;
    const char* input;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  } cases[] = {
      {CalcKineticEnergy,
       "25C",
       {"<title>Average Kinetic Energy Calculation</title>",
        "   Unit Conversions:<br><br>T = 25C + 273.15 = <font color=\"red\">298 &#176K</font><br><br>",
        "= 3/2 x 8.3145 x 298 / 1000.0 = <font color=red>3.72KJ/mol</font>\n"},
       {}},
      {CalcKineticEnergy, "298K", {"x 2.98x10<sup>2</sup> / 1000.0"}, {"Unit Conversions"}},
      {CalcRmsVelocity,
       "32.0;300K;",
       {"square root[3 x 8.3145 (J/K x mol) x 3.00x10<sup>2</sup> K / (32.0 x 0.001 kg/mol)] = <font color = "
        "red>4.84x10<sup>2</sup> m/s</font>"},
       {"AMU (See Weight Module"}},
      {CalcRmsVelocity, "O`2`;300K;", {"the molecular weight of O<sub>2</sub> is 31.9988 AMU"}, {}},
      {CalcEffusion,
       "H`2`;O`2`",
       {"the molecular weight of H<sub>2</sub> is 2.01588 AMU and that of O<sub>2</sub> is 31.9988 AMU.",
        "<P>Rate of effusion =  square root(31.9988) / square root(2.01588) = <font color=\"red\"> 3.98414 "
        "</font></p><P>The relative distance traveled =  square root(31.9988)"},
       {}},
  };
  for (const auto& c : cases) {
    const std::string path = GetPagePath();
    std::string result;
    ASSERT_EQ(c.entry(c.input, result, path), 0) << c.input;
    const std::string page = ReadPageFile(path);
    for (const std::string& text : c.holds)
      EXPECT_NE(page.find(text), std::string::npos) << c.input << "\n" << text;
    for (const std::string& text : c.lacks)
      EXPECT_EQ(page.find(text), std::string::npos) << c.input << "\n" << text;
  }
}

}  // namespace
}  // namespace tavilor
