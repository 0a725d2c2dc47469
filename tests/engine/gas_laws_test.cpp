/*
 * Tests the gas-law solvers. Each entry reads semicolon-separated fields, one of them X for the
 * unknown, converts units and solves. It writes a result string with one slot per quantity,
 * placing the answer in the unknown's slot rounded to the fewest significant figures of the
 * inputs, and it writes an HTML page at the given path. ComputeGasLaw gives the same answer as a
 * GasLawResult without a page path and serves the failure, placement and typed-result tests, while
 * CalcGasLaw picks the law by enum and writes the page.
 */
#include "engine/gases/gas_laws.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

using Entry = int (*)(std::string_view, std::string&, const std::string&);

// One row: the entry function, its input, the exact result string, and a reason for the failure
// message.
struct LawCase {
  Entry entry;
  const char* input;
  const char* expected;  // the result text
  const char* why;
};

TEST(GasLaws, SolveForTheUnknown) {
  // Worked rows: Boyle gives 1.00 × 2.0 / 0.50 = 4.0, two figures from 2.0 and 0.50; Charles gives
  // 2.0 × 323.15 / 298.15 = 2.17, shown as 2.2; ideal gas gives n = 1.00 × 22.4 / (0.0821 × 273) =
  // 0.9994, shown as 0.999. Zeros before a unit count as figures, but a bare 100 counts one, so
  // 2.00 × 200 / 100 prints as "4.". Real-gas results have slots only for P and V.
  const LawCase cases[] = {
      // Boyle: P1;V1;P2;V2
      {CalcBoyle, "1.00atm;2.0L;0.50atm;X", ";;;4.0", "two figures, the fewest of the inputs"},
      {CalcBoyle, "760mmHg;5.00L;X;2.00L", ";;2.50;", "760 with a unit counts three figures; mmHg to atm"},
      {CalcBoyle, "X;2.0L;1.0atm;4.0L", "2.0;;;", "P1 = V2 P2 / V1"},
      {CalcBoyle, "1.00atm;X;2.00atm;1.50L", ";3.00;;", "V1 = V2 P2 / P1"},
      {CalcBoyle, "101.325kPa;1.000L;X;2.000L", ";;0.5000;", "kPa to atm"},
      {CalcBoyle, "1.00atm;500mL;2.00atm;X", ";;;0.250", "mL to L, the zeros before the unit count"},
      {CalcBoyle, "1.0e-8mmHg;2.0L;X;1.0L", ";;2.6x10^-11^;", "a tiny pressure is converted too"},
      {CalcBoyle, "1 . 0 0 atm ; 2.0 L;0.50atm;X", ";;;4.0", "blanks are ignored"},
      // Charles: V1;T1;V2;T2
      {CalcCharles, "2.00L;300K;X;600K", ";;4.00;", "V2 = V1 T2 / T1"},
      {CalcCharles, "2.0L;25C;X;50C", ";;2.2;", "Celsius to kelvin before the ratio"},
      {CalcCharles, "1.00L;X;2.00L;300.K", ";1.50x10^2^;;", "T1 = V1 T2 / V2, shown with a power of ten"},
      {CalcCharles, "X;77F;1.00L;25C", "1.00;;;", "77 F is 298 K, as is 25 C"},
      // Gay-Lussac: P1;T1;P2;T2
      {CalcGayLussac, "1.00atm;300.K;X;450.K", ";;1.50;", "P2 = P1 T2 / T1"},
      {CalcGayLussac, "1.00atm;300.K;2.00atm;X", ";;;6.00x10^2^", "T2 = P2 T1 / P1"},
      // Avogadro: V1;n1;V2;n2
      {CalcAvogadro, "2.00L;0.100;X;0.250", ";;5.00;", "V2 = V1 n2 / n1"},
      {CalcAvogadro, "2.00L;X;5.00L;0.250", ";0.100;;", "n1 = V1 n2 / V2"},
      {CalcAvogadro, "2.00L;100;X;200", ";;4.;", "moles without a unit: 100 counts one figure"},
      // Combined: P1;V1;T1;P2;V2;T2
      {CalcCombinedGas, "1.00atm;2.50L;25C;2.00atm;X;100C", ";;;;1.56;", "V2 = P1 V1 T2 / (P2 T1)"},
      {CalcCombinedGas, "1.00atm;1.00L;X;2.00atm;2.00L;300.K", ";;75.0;;;", "T1 = P1 V1 T2 / P2 / V2"},
      {CalcCombinedGas, "X;1.00L;300.K;2.00atm;2.00L;600.K", "2.00;;;;;", "P1"},
      // Ideal gas: P;V;T;n
      {CalcIdealGas, "1.00atm;X;273K;1.00", ";22.4;;", "V = nRT / P"},
      {CalcIdealGas, "1.00atm;X;0C;1.00", ";22.4;;", "0 C is 273 K"},
      {CalcIdealGas, "X;22.4L;273K;1.00", "1.00;;;", "P = nRT / V"},
      {CalcIdealGas, "1.00atm;22.4L;X;1.00", ";;2.73x10^2^;", "T = PV / nR"},
      {CalcIdealGas, "1.00atm;22.4L;273K;X", ";;;0.999", "n = PV / RT"},
      // With density: P;d;T;M
      {CalcIdealGasDensity, "1.00atm;X;273K;CO`2`", ";1.96;;", "M from the formula"},
      {CalcIdealGasDensity, "1.00atm;X;273K;Xe", ";5.86;;", "a formula beginning with X is no unknown"},
      {CalcIdealGasDensity, "1.00atm;1.96;273K;X", ";;;43.9", "M = dRT / P"},
      {CalcIdealGasDensity, "X;1.96;273K;44.0", "0.998;;;", "M as a number"},
      // With molecular weight: P;V;T;m;M;formula
      {CalcIdealGasMass, "X;2.50L;25.0C;5.00g;32.0;", "1.53;;;;", "P = mRT / (VM)"},
      {CalcIdealGasMass, "X;2.50L;25.0C;5.00g;;O`2`", "1.53;;;;", "M from the formula field"},
      {CalcIdealGasMass, "1.00atm;2.50L;25.0C;5.00g;X;", ";;;;49.0", "the unknown M: X in the number slot"},
      {CalcIdealGasMass, "1.00atm;2.50L;25.0C;5.00g;;X", ";;;;49.0", "or X in the formula slot"},
      {CalcIdealGasMass, "1.00atm;X;273K;0.00500kg;32.0;", ";3.50;;;", "kg to g"},
      // Real gas: P;V;T;n;gas
      {CalcRealGas, "X;0.500L;300K;1.00;CO`2`", "39.5;", "van der Waals pressure"},
      {CalcRealGas, "1.00atm;X;273K;1.00;He", ";22.4", "van der Waals volume"},
      {CalcRealGas, "X;1.00L;300K;1.00;Xe", "21.8;", "xenon is a gas of the table, not the unknown"},
  };
  for (const LawCase& c : cases) {
    std::string result;
    // The status is reset per row so that the message streamed on failure belongs to this input.
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(c.entry(c.input, result, GetPagePath()), 0)
        << c.input << ": " << c.why << " / " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.input << ": " << c.why;
  }
}

TEST(GasLaws, RefuseBadInput) {
  struct Case {
    GasLaw law;
    FailureCase failure;
  };
  // Zero gives the illegal-formula-or-number status but a negative the not-positive one;
  // temperatures are judged after conversion, so -300 C and -500 F fall below 0 K. In the real-gas
  // rows only P or V may be unknown. For N2, 1.00 × 0.0391 = 0.0391 L exceeds V = 0.0300. CO2 at
  // 200 K gives 0.0821 × 200 / (0.100 - 0.04267) - 3.592 / 0.0100, about -72.8 atm. A plain CO2
  // misses the table, whose names keep their backtick markup.
  const Case cases[] = {
      {GasLaw::kBoyle,
       {"X;2.0L;1.0atm;X", 1, kStatusIllegalFormulaOrNumber, "two unknowns: the second is no 0"}},
      {GasLaw::kBoyle, {"Xatm;2.0L;X;1.0L", 1, kStatusIllegalFormulaOrNumber, "X typed into a field"}},
      {GasLaw::kBoyle, {"1.0atm;2.0L;1.0atm;2.0L", 1, kStatusIllegalFormulaOrNumber, "no unknown"}},
      {GasLaw::kBoyle, {";2.0L;X;1.0L", 1, kStatusIllegalFormulaOrNumber, "an empty field"}},
      {GasLaw::kBoyle, {"0atm;2.0L;X;1.0L", 1, kStatusIllegalFormulaOrNumber, "zero"}},
      {GasLaw::kBoyle, {"-2atm;2.0L;X;1.0L", 1, kStatusNotPositiveNumber, "negative"}},
      {GasLaw::kBoyle, {"1e2.5atm;2.0L;X;1.0L", 1, kStatusFractionalPower, "a fractional power"}},
      {GasLaw::kBoyle, {"1-2atm;2.0L;X;1.0L", 1, kStatusIllegalNumber, "no number"}},
      {GasLaw::kBoyle, {"1.0psi;2.0L;X;1.0L", 1, kStatusIllegalNumber, "a unit the field does not take"}},
      {GasLaw::kBoyle, {"1.0atm;2.0L;X;1.0L;5", 1, kStatusTooManyInputs, "a fifth field"}},
      {GasLaw::kBoyle, {"1e300atm;1e300L;X;1e-300L", 1, kStatusOutOfRange, "the answer leaves the numbers"}},
      {GasLaw::kBoyle, {std::string(3000, '1') + "atm;2.0L;X;1.0L", 1, kStatusInputTooLong, "too long"}},
      {GasLaw::kCharles, {"2.0L;-300C;X;300K", 1, kStatusNotPositiveNumber, "below absolute zero"}},
      {GasLaw::kCharles, {"2.0L;0K;X;300K", 1, kStatusNotPositiveNumber, "absolute zero"}},
      {GasLaw::kCombined, {"1.00atm;2.50L;25C;2.00atm;X;-500F", 1, kStatusNotPositiveNumber, "T2 below 0 K"}},
      {GasLaw::kIdealDensity, {"1.00atm;X;273K;Qq", 1, kStatusInvalidElementSymbol, "the parser's status"}},
      {GasLaw::kIdealDensity, {"1.00atm;X;273K;", 1, kStatusIllegalFormulaOrNumber, "no molar mass"}},
      {GasLaw::kIdealMass, {"1.00atm;2.50L;25.0C;X;;", 1, kStatusIllegalFormulaOrNumber, "no molar mass"}},
      {GasLaw::kIdealMass, {"X;2.50L;25.0C;5.00g;;H`2`Q", 1, kStatusInvalidElementSymbol, "the formula"}},
      {GasLaw::kIdealMass, {"X;2.50L;25.0C;1e306kg;32.0;", 1, kStatusOutOfRange, "kg to g overflows"}},
      {GasLaw::kReal, {"X;0.0300L;300K;1.00;N`2`", 1, kStatusIllegalFormulaOrNumber, "V below n b"}},
      {GasLaw::kReal, {"X;0.100L;200K;1.00;CO`2`", 1, kStatusIllegalFormulaOrNumber, "a negative pressure"}},
      {GasLaw::kReal, {"1.00atm;22.4L;X;1.00;He", 1, kStatusRealGasMoles, "T unknown"}},
      {GasLaw::kReal, {"1.00atm;22.4L;273K;X;He", 1, kStatusRealGasMoles, "n unknown"}},
      {GasLaw::kReal, {"X;22.4L;273K;1.00;CO2", 1, kStatusNoVanDerWaalsConstants, "not a name of the table"}},
  };
  for (const Case& c : cases) {
    // Each row is wrapped as a one-element span so the shared checker runs it with its own law.
    ExpectFailures(std::span(&c.failure, 1), [&](const std::string& input) {
      GasLawResult r;
      return ComputeGasLaw(c.law, input, r);
    });
  }
}

// The form marks the field a failure is placed in: quantity i is field i,
// the characters counted without blanks (the entry drops them).
TEST(GasLaws, FailuresArePlacedInTheirField) {
  struct Case {
    GasLaw law;
    PlaceCase place;
  };
  // Positions count the formula text without markup, so the Q in H`2`Qq is at 2; rows give -1
  // where no single character is at fault, as with an unaccepted unit, a temperature below 0 K, or
  // a gas not in the table.
  const Case cases[] = {
      {GasLaw::kBoyle, {"1.0atm;2,0L;X;1.0L", kStatusIllegalNumber, {1, 1}, "the comma"}},
      {GasLaw::kBoyle, {"1.0atm;2.0L;X;-1.0L", kStatusNotPositiveNumber, {3, 0}, "the sign"}},
      {GasLaw::kBoyle,
       {"1.0psi;2.0L;X;1.0L", kStatusIllegalNumber, {0, -1}, "a unit the field does not take"}},
      {GasLaw::kCharles, {"2.0L;-300C;X;300K", kStatusNotPositiveNumber, {1, -1}, "below absolute zero"}},
      {GasLaw::kIdealDensity, {"1.00atm;X;273K;H`2`Qq", kStatusInvalidElementSymbol, {3, 2}, "the formula"}},
      {GasLaw::kIdealMass, {"X;2.50L;25.0C;5.00g;;Xx", kStatusInvalidElementSymbol, {5, 0}, "its own field"}},
      {GasLaw::kReal, {"X;22.4L;273K;1.00;Qq", kStatusNoVanDerWaalsConstants, {4, -1}, "the gas"}},
  };
  for (const Case& c : cases) {
    ExpectPlaces(std::span(&c.place, 1), [&](const std::string& input) {
      GasLawResult r;
      return ComputeGasLaw(c.law, input, r);
    });
  }
}

// The page of the combined law, whole from the conversions to the answer.
TEST(GasLaws, CombinedPageShowsConversionsAndTheCalculation) {
  const std::string path = GetPagePath();
  std::string result;
  // 1.00 × 2.50 × 373 / (2.00 × 298) = 1.5646, shown as 1.56 L.
  ASSERT_EQ(CalcCombinedGas("1.00atm;2.50L;25C;2.00atm;X;100C", result, path), 0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>The Combined Gas law Calculations</title>"), std::string::npos);
  // The block is matched as one substring, so spaces, line breaks and order must match exactly;
  // 100C is echoed as 100.C, with the point showing that its zeros count as figures.
  EXPECT_NE(
      page.find("<P>For your problem:</P>"
                "   Unit Conversions:<br><br>"
                "T<sub>1</sub> = 25C + 273.15 = <font color=\"red\">298 &#176K</font><br><br>"
                "T<sub>2</sub> = 100.C + 273.15 = <font color=\"red\">373 &#176K</font><br><br>"
                "   Final Calculations:<br><br>"
                "V<sub>2</sub> = P<sub>1</sub>V<sub>1</sub>T<sub>2</sub>/P<sub>2</sub>T<sub>1</sub><br> \n"
                "   = 1.00 atm x 2.50 L x 373 &#176K / (2.00 atm x 298 &#176K) <br> \n"
                "   = <font color=\"red\"> 1.56 L</font> </p>\n\n"),
      std::string::npos)
      << page;
}

TEST(GasLaws, PagesOfTheOtherLaws) {
  struct Case {
    GasLaw law;
    const char* input;
    // holds lists text the page must contain and lacks lists text it must not, such as conversion
    // or molecular-weight lines where nothing was converted or no formula was given.
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  } cases[] = {
      {GasLaw::kBoyle,
       "760mmHg;5.00L;X;2.00L",
       {"P<sub>1</sub> = 760.mmHg / 760 mmHg x 1.000 atm = <font color=\"red\">1.00 atm</font>",
        "   = 1.00 atm x 5.00 L / 2.00 L <br> \n   = <font color=\"red\"> 2.50 atm</font>"},
       {}},
      {GasLaw::kAvogadro,
       "2.00L;X;5.00L;0.250",
       {"   = 2.00 L x 0.250 moles / 5.00 L <br> \n   = <font color=\"red\"> 0.100 moles</font>"},
       {"Unit Conversions"}},
      {GasLaw::kIdeal,
       "1.00atm;X;0C;1.00",
       {"T = 0.C + 273.15", "     V = nRT / P <br> \n", " V = 1.00  x 0.0821 x 273 / 1.00  <br> \n"},
       {"Final Calculations"}},
      {GasLaw::kIdealDensity,
       "1.00atm;X;273K;CO`2`",
       {"<p>the molecular weight of CO<sub>2</sub> is 44.010",
        " d = 1.00 x 44.010 / (0.0821 x 2.73x10<sup>2</sup>)"},
       {}},
      {GasLaw::kIdealDensity, "1.00atm;1.96;273K;X", {" M = 1.96  x 0.0821 x"}, {"the molecular weight of"}},
      {GasLaw::kIdealMass,
       "X;2.50L;25.0C;0.00500kg;32.0;",
       {"M = 0.00500kg x 1000.0 g/kg", " P = 5.00  x 0.0821 x 298.2 / (2.50 x 32.0)"},
       {"the molecular weight of"}},
      {GasLaw::kReal,
       "X;0.500L;300K;1.00;CO`2`",
       {"   Final Calculations:<br><br><p>The van der Waals constants a and b of molecular CO<sub>2</sub> is "
        "3.592000 and 0.042670, respectively.</p>",
        "<dir>P = 1.00  x 0.0821 x 3.00x10<sup>2</sup> / (0.500 - 1.00 x 0.042670) - (1.00)<sup>2</sup> x "
        "3.592000 /(0.500)<sup>2</sup> <br> \n",
        "<font color=\"red\"> 39.5 atm</font>"},
       {}},
  };
  for (const Case& c : cases) {
    const std::string path = GetPagePath();
    GasLawResult r;
    // CalcGasLaw writes the page to path, which ReadPageFile then reads whole.
    ASSERT_EQ(CalcGasLaw(c.law, c.input, r, path), 0) << c.input << ": " << GetEngineMessage();
    const std::string page = ReadPageFile(path);
    for (const std::string& text : c.holds)
      EXPECT_NE(page.find(text), std::string::npos) << c.input << "\n" << text;
    for (const std::string& text : c.lacks)
      EXPECT_EQ(page.find(text), std::string::npos) << c.input << "\n" << text;
    // No page may print an infinite value anywhere in its text.
    EXPECT_EQ(page.find("inf"), std::string::npos) << c.input;
  }
}

// What the form shows: the answer, its result field, and the record.
TEST(GasLaws, TypedResultNamesTheUnknownsField) {
  GasLawResult r;
  // An X in the formula slot solves for molar mass. The answer lands in slot 4 of 5 because the
  // number and the formula share one slot, and the three figures come from 1.00, 2.50, 25.0 and
  // 5.00.
  ASSERT_EQ(ComputeGasLaw(GasLaw::kIdealMass, "1.00atm;2.50L;25.0C;5.00g;;X", r), 0);
  EXPECT_EQ(r.unknown, kGasMolarMass);
  EXPECT_EQ(r.answerSlot, 4);
  EXPECT_EQ(r.slotCount, 5);
  EXPECT_EQ(r.record.unknown, 5);  // the number and the formula are one quantity
  EXPECT_EQ(r.precision, 3);

  ASSERT_EQ(ComputeGasLaw(GasLaw::kCharles, "2.0L;25.0C;X;50C", r), 0);
  // 25.0 C converts to 298.15 K, stored for display as 298.2, while V1 needs no conversion;
  // precision 2 comes from 2.0 L and 50 C.
  EXPECT_EQ(r.record.display[kGasT1], "298.2");
  EXPECT_TRUE(r.record.converted[kGasT1]);
  EXPECT_FALSE(r.record.converted[kGasV1]);
  EXPECT_EQ(r.precision, 2);

  ASSERT_EQ(ComputeGasLaw(GasLaw::kReal, "X;1.00L;300K;1.00;Xe", r), 0);
  // gasIndex indexes VanDerWaalsTable, so Xe is found as a gas even though it begins with X.
  EXPECT_EQ(VanDerWaalsTable()[static_cast<std::size_t>(r.record.gasIndex)].name, "Xe");
}

TEST(VanDerWaalsTable, TwentyGasesInTheirOrder) {
  const auto table = VanDerWaalsTable();
  // The table holds twenty gases whose names are in backtick markup, which is why a plain CO2
  // input finds no constants.
  ASSERT_EQ(table.size(), 20u);
  EXPECT_EQ(table.front().name, "NH`3`");
  EXPECT_EQ(table[6].name, "C`2`H`5`OH");
  EXPECT_DOUBLE_EQ(table[6].a, 12.02);
  EXPECT_EQ(table.back().name, "N`2`");
  EXPECT_DOUBLE_EQ(table.back().b, 0.0391);
}

}  // namespace
}  // namespace tavilor
