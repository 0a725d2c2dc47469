/*
 * Tests the solution calculators: percent and ppm, molarity and molality, dilution, colligative
 * properties and solution stoichiometry. Each entry takes ';'-separated fields where X or an empty
 * field marks an unknown. It returns 0 with one field per quantity, leaving " " where nothing was
 * computed, and writes an explanation page to the given path. SlotCase tables let one
 * ExpectResults loop run mixed entries. Failure tables call each entry through a lambda so its
 * status can be checked. Page tests read the written file and look for its exact lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/equations/balancer.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"
#include "engine/solutions/solution_stoichiometry.h"
#include "test_support.h"

namespace tavilor {
namespace {

using Entry = int (*)(std::string_view, std::string&, const std::string&);

// Each case carries its own entry, so one table can mix the percent calculators.
struct SlotCase {
  Entry entry;
  const char* input;
  const char* expected;  // the result text
  const char* why;
};

// This overload takes the entry from each case, unlike the two-argument form that passes a single
// entry for a whole table.
void ExpectResults(std::span<const SlotCase> cases) {
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.input) + ": " + c.why);
    std::string result;
    // The status is reset before each call, so a failure message shows this call's status and not
    // one left from an earlier case.
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(c.entry(c.input, result, GetPagePath()), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.expected);
  }
}

// The mass fields are solute;solvent;solution;percent, and the output adds ppm. For
// "X;90.0g;X;10.0": solute = 10.0 × 90.0 / (100 - 10.0) = 10.0 g and solution = 10.0 + 90.0 = 100
// g.
TEST(Percent, SolvesTheQuantityLeftOut) {
  // "2.0kg;8.0kg" converts to grams: 2000 / (2000 + 8000) = 20.%, where two figures need the
  // point. A typed solution mass is replaced by the sum of the two masses.
  const SlotCase cases[] = {
      {CalcPercentMass, "X;90.0g;X;10.0", "10.0 g; ;1.00x10^2^ g; ; ",
       "solute from the solvent, then the solution"},
      {CalcPercentMass, "10.0g;X;50.0g;X", " ; ; ;20.0%;2.00x10^5^ppm",
       "the percent takes the masses' figures"},
      {CalcPercentMass, "2.0kg;8.0kg;X;X", " ; ; ;20.%;2.0x10^5^ppm", "kg to g; the solution completed"},
      {CalcPercentMass, "5.00g;X;X;25.0", " ;15.0 g;20.0 g; ; ", "the solution and solvent from the solute"},
      {CalcPercentMass, "X;X;200.g;10.0", "20.0 g;1.80x10^2^ g; ; ; ", "the solute from the solution"},
      {CalcPercentMass, "10.0g;40.0g;99.0g;X", " ; ; ;20.0%;2.00x10^5^ppm", "a typed solution is replaced"},
      {CalcPercentMass, "10.0g;x;50.0g; x ", " ; ; ;20.0%;2.00x10^5^ppm", "x for an empty field too"},
      {CalcPercentVolume, "35.0ml;0.250l;X", " ; ;14.0%;1.40x10^5^ppm", "mL to L"},
      {CalcPercentVolume, "X;0.500l;12.0", "0.0600 L; ; ; ", "the solute volume"},
      {CalcPercentVolume, "0.0600l;X;12.0", " ;0.500 L; ; ", "the solution volume"},
      {CalcPercentMassVolume, "5.00g;250ml;X", " ; ;2.00%;2.00x10^4^ppm", "grams per millilitre"},
      {CalcPercentMassVolume, "X;0.250l;2.00", "5.00 g; ; ; ", "L to mL"},
      {CalcPercentMassVolume, "5.00g;X;2.00", " ;2.50x10^2^ mL; ; ", "the solution volume in mL"},
  };
  ExpectResults(cases);
}

// The 100 % case must be refused before the solvent formula divides by 100 - 100. A negative mass
// and a wrong unit fail at parsing with their own statuses.
TEST(Percent, RefusesWhatHasNoAnswer) {
  const FailureCase mass[] = {
      {"X;90.0g;X;100", 1, kStatusPercentageOver100, "all solvent: refused before dividing by zero"},
      {"X;90.0g;X;150", 1, kStatusPercentageOver100, "above 100 from the solvent"},
      {"10.0g;X;X;120", 1, kStatusPercentageOver100, "above 100, found after solving"},
      {"X;60.0g;50.0g;X", 1, kStatusNegativeImplicitConcentration, "more solvent than solution"},
      {"10.0g;X;X;X", 1, kStatusNoConcentration, "nothing but the solute"},
      {"X;X;X;10.0", 1, kStatusNoSolution, "nothing but the percent"},
      {"X;X;50.0g;X", 1, kStatusNoConcentration, "the solution alone"},
      {"-5g;X;X;10", 1, kStatusNotPositiveNumber, "a negative mass"},
      {"abc;X;X;10", 1, kStatusIllegalFormulaOrNumber, "no number"},
      {"5.0lb;X;X;10", 1, kStatusIllegalNumber, "a unit the field does not take"},
      {"1;2;3;4;5", 1, kStatusTooManyInputs, "a fifth field"},
  };
  // Each failure table wraps its entry in a lambda that owns a result string and the page path.
  ExpectFailures(mass, [](const std::string& in) {
    std::string result;
    return CalcPercentMass(in, result, GetPagePath());
  });
  const FailureCase volume[] = {
      {"X;X;12.0", 1, kStatusNoSolution, "no solution for the solute"},
      {"0.0600l;X;X", 1, kStatusNoConcentration, "no percent for the solution"},
      {"60.0ml;0.0500l;X", 1, kStatusPercentageOver100, "more solute than solution"},
  };
  ExpectFailures(volume, [](const std::string& in) {
    std::string result;
    return CalcPercentVolume(in, result, GetPagePath());
  });
}

// For "2.0kg;8.0kg;X;X" the page shows each kilogram-to-gram step, the solution sum, and ppm = 20.
// × 10,000.
TEST(Percent, PageStatesWhatWasComputed) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcPercentMass("2.0kg;8.0kg;X;X", result, path), 0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>Percent and PPM by Mass</title>"), std::string::npos);
  EXPECT_NE(page.find("Solute Mass = 2.0kg x 1000.0 g/kg"), std::string::npos);
  EXPECT_NE(page.find("Solution = Solute + Solvent = 2.0x10<sup>3</sup> + 8.0x10<sup>3</sup> = "),
            std::string::npos);
  EXPECT_NE(page.find("ppm(m/m) = Percent x 10,000 = 20. x 10,000 = <font color=\"red\">"),
            std::string::npos);
}

// Molarity fields are moles;mass;weight;formula;volume;molarity, and the output gives
// moles;mass;weight;volume;molarity. 5.85 g / 58.443 = 0.1001 mol, divided by 0.250 L, gives
// 0.400.
TEST(Molarity, SolvesTheQuantityLeftOut) {
  // A typed weight wins over the formula. With 58.4 the unreadable formula "Qq" is never read, and
  // 5.85 / 58.4 / 0.250 = 0.401.
  const SlotCase cases[] = {
      {CalcMolarity, "X;5.85g;X;NaCl;250ml;X", " ; ; ; ;0.400", "moles from the formula's weight"},
      {CalcMolarity, "0.100;X;X;X;X;0.500", " ; ; ;0.200 L; ", "the volume"},
      {CalcMolarity, "X;X;X;NaCl;0.500l;0.200", "0.100;5.84;58.443; ; ",
       "moles, then the mass from the formula"},
      {CalcMolarity, "X;5.00g;X;X;0.500l;0.200", "0.100;5.00;50.0; ; ", "the weight from the mass and moles"},
      {CalcMolarity, "X;5.85g;58.4;Qq;250ml;X", " ; ; ; ;0.401", "a typed weight wins over the formula"},
      {CalcMolality, "X;5.85g;X;NaCl;0.500kg;X;X;X;X", " ; ; ; ; ; ; ;0.200", "the molality"},
      {CalcMolality, "X;X;X;NaCl;500g;X;X;X;0.200", "0.100;5.84 g; ; ;0.506 kg; ; ; ",
       "moles, mass, solution mass"},
      {CalcMolality, "0.100;X;X;X;X;X;X;X;0.200", " ; ; ;0.500 kg; ; ; ; ", "the solvent mass"},
      {CalcMolality, "X;5.85g;X;NaCl;X;X;X;1.02;0.200", " ; ; ;0.500 kg;0.506 kg;0.496 L; ; ",
       "with a density, the solution's mass and volume"},
      {CalcMolality, "0.500;5.85g;X;NaCl;0.500kg;X;X;X;X", " ; ; ; ; ; ; ;0.200",
       "mass and weight replace typed moles"},
  };
  ExpectResults(cases);
}

// Exactly one unknown must be solvable. Typing everything is refused, as are moles with no
// molarity and a formula that cannot be read.
TEST(Molarity, RefusesWhatHasNoAnswer) {
  const FailureCase molarity[] = {
      {"0.100;X;X;X;1.00l;0.100", 1, kStatusTooManyInputs, "every quantity typed"},
      {"X;X;X;X;1.00l;X", 1, kStatusNoConcentration, "moles with no molarity"},
      {"0.100;X;X;X;X;X", 1, kStatusNoConcentration, "volume with no molarity"},
      {"X;X;X;X;X;0.100", 1, kStatusNoSolution, "moles with no volume"},
      {"X;5.00g;X;Qq;1.00l;X", 1, kStatusIllegalFormulaOrNumber, "a formula that cannot be read"},
  };
  ExpectFailures(molarity, [](const std::string& in) {
    std::string result;
    return CalcMolarity(in, result, GetPagePath());
  });
  const FailureCase molality[] = {
      {"0.100;X;X;X;X;X;X;X;X", 1, kStatusNoConcentration, "solvent with no molality"},
      {"X;X;X;X;X;X;X;X;0.200", 1, kStatusNoSolvent, "moles with no solvent"},
      {"X;X;X;X;0.500kg;X;X;X;X", 1, kStatusNoConcentration, "the solvent alone"},
      {"0.100;X;X;X;0.500kg;X;X;X;0.200", 1, kStatusTooManyInputs, "every quantity typed"},
  };
  ExpectFailures(molality, [](const std::string& in) {
    std::string result;
    return CalcMolality(in, result, GetPagePath());
  });
}

// For "X;X;X;NaCl;500ml;0.200", 500 mL is divided by 1000 to give 0.500 L, and 0.200 × 0.500 =
// 0.100 mol.
TEST(Molarity, PageNamesTheUnitsItUses) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcMolarity("X;X;X;NaCl;500ml;0.200", result, path), 0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("   = 0.200 mol/L x 0.500 L<br>"), std::string::npos);
  EXPECT_NE(page.find("The molecular weight of NaCl is 58.443"), std::string::npos);
  EXPECT_NE(page.find("Solution Volume = 500.ml / 1000.0 mL/L"), std::string::npos);
}

// The fields are M1;V1;M2;V2;Md;Vd. In case 7, Vd = 2.00 × 50.0 / 0.400 = 250 mL, and V2 = 250 -
// 50 = 200 mL of added solvent. Mixing gives Md = (2.00 × 50 + 1.00 × 50) / 100 = 1.50.
TEST(Dilution, SolvesEachCase) {
  const SlotCase cases[] = {
      {CalcDilution, "2.00;50.0ml;X;X;0.400;X", " ; ; ;2.00x10^2^ ml; ;2.50x10^2^ ml",
       "7: the diluted volume"},
      {CalcDilution, "X;50.0ml;X;X;0.400;250.ml", "2.00; ; ; ; ; ", "1: the stock molarity"},
      {CalcDilution, "2.00;X;X;X;0.400;250.ml", " ;50.0 ml; ;2.00x10^2^ ml; ; ", "2: the stock volume"},
      {CalcDilution, "2.00;50.0ml;X;X;X;250.ml", " ; ; ;2.00x10^2^ ml;0.400; ", "6: the diluted molarity"},
      {CalcDilution, "2.00;50.0ml;1.00;50.0ml;X;X", " ; ; ; ;1.50;1.00x10^2^ mL", "5: mixing two solutions"},
      {CalcDilution, "2.0e-4;2.0e-3ml;1.0e-4;2.0e-3ml;X;X", " ; ; ; ;1.5x10^-4^;4.0x10^-3^ mL",
       "5: small quantities are each given"},
      {CalcDilution, "2.00;50.0ml;1.00;X;1.00;0.500l", " ; ; ;4.00x10^2^ ml; ; ", "4: the second volume"},
  };
  ExpectResults(cases);
  // The kWrongInput case fails because the stock holds 2.00 × 50.0 = 100 mmol, but the diluted
  // solution only 0.100 × 500 = 50 mmol.
  const FailureCase failures[] = {
      {"2.00;50.0ml;X;X;2.50;X", 1, kStatusDilutedMolarityTooHigh, "diluted above the stock"},
      {"X;X;X;50.0ml;X;40.0ml", 1, kStatusDilutedVolumeTooSmall, "diluted volume below the second's"},
      {"X;50.0ml;X;X;0.400;X", 1, kStatusDilutionMissingQuantity, "the stock molarity without Vd"},
      {"X;X;X;X;X;X", 1, kStatusDilutionMissingQuantity, "nothing typed"},
      {"2.00;50.0ml;1.00;X;0.100;0.500l", 1, kStatusWrongInput,
       "the diluted solution holds less than the stock"},
  };
  ExpectFailures(failures, [](const std::string& in) {
    std::string result;
    return CalcDilution(in, result, GetPagePath());
  });
}

// The stock volume comes from V1 = Md × Vd / M1 = 0.400 × 250 / 2.00 = 50.0 mL.
TEST(Dilution, PageLinesStateTheFormulaComputed) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcDilution("2.00;X;X;X;0.400;250.ml", result, path), 0);
  EXPECT_NE(ReadPageFile(path).find("V<sub>1</sub> = M<sub>d</sub> x V<sub>d</sub> / M<sub>1</sub>= 0.400 x "
                                    "2.50x10<sup>2</sup> / 2.00 = <font color=\"red\"> 50.0 mL</font>"),
            std::string::npos);
  // With a second solution, M1 = (Md × Vd - M2 × V2) / V1 = (100 - 10.0) / 50.0 = 1.80.
  ASSERT_EQ(CalcDilution("X;50.0ml;0.100;100.ml;0.400;250.ml", result, path), 0);
  EXPECT_EQ(result, "1.80; ; ; ; ; ");
  EXPECT_NE(ReadPageFile(path).find("(M<sub>d</sub> x V<sub>d</sub> - M<sub>2</sub> x V<sub>2</sub>) / "
                                    "V<sub>1</sub>"),
            std::string::npos);
}

// There are eleven fields, and the solvent is given as marked formula text. The last four outputs
// are the boiling-point change, the boiling point, the freezing-point change and the freezing
// point.
TEST(Colligative, SolvesEachCase) {
  // Changes of temperature convert without an offset: 1.50 K is 1.50 C, and 2.70 F × 5/9 = 1.50 C,
  // so both give the same solvent mass. The case numbers in the reasons label which unknowns are
  // solved.
  const SlotCase cases[] = {
      {CalcColligative, "0.0500;X;X;X;250g;CCl`4`;X;X;X;X;X", " ; ; ; ; ;1.01 C;77.5 C;6.00 C;-29.0 C",
       "1: the four temperatures from the molality"},
      {CalcColligative, "0.100;X;X;X;0.500kg;H`2`O;X;X;X;X;X",
       " ; ; ; ; ;0.102 C;1.00x10^2^ C;0.372 C;-0.372 C", "1: water"},
      {CalcColligative, "X;1.32g;X;(NH`4`)`2`SO`4`;100.g;H`2`O;X;X;X;X;X",
       " ; ; ; ; ;0.0509 C;1.00x10^2^ C;0.186 C;-0.186 C", "1: a formula beginning with a bracket"},
      {CalcColligative, "X;1.00g;X;X;20.0g;C`6`H`6`;X;X;X;X;4.00c",
       "5.86x10^-3^; ;1.71x10^2^; ;0.293; ; ; ; ", "2: the molecular weight from a freezing point"},
      {CalcColligative, "X;1.00g;X;X;X;C`6`H`6`;X;X;X;X;4.00c", " ; ; ; ;0.293; ; ; ; ",
       "2 without the solvent mass: the molality alone"},
      {CalcColligative, "X;X;171.;X;20.0g;C`6`H`6`;X;X;X;X;4.00c",
       "5.86x10^-3^;1.00 g;1.71x10^2^; ;0.293; ; ; ; ", "2: the mass from the weight"},
      {CalcColligative, "0.200;X;X;X;X;H`2`O;X;X;X;1.50k;X", " ; ; ;0.248 kg; ; ; ; ; ",
       "3: a change in k is the same in C"},
      {CalcColligative, "0.200;X;X;X;X;H`2`O;X;X;X;2.70F;X", " ; ; ;0.248 kg; ; ; ; ; ",
       "3: a change in F is 5/9 of it, no offset"},
      {CalcColligative, "0.200;X;X;X;X;H`2`O;X;X;373.66k;X;X", " ; ; ;0.200 kg; ; ; ; ; ",
       "3: a boiling point in kelvin"},
  };
  ExpectResults(cases);
  // The solvent must be chosen and must have constants in the table. A boiling point below the
  // solvent's own has no solution.
  const FailureCase failures[] = {
      {"0.100;X;X;X;0.500kg;X;X;X;X;X;X", 1, kStatusSolventNotChosen, "no solvent"},
      {"0.100;X;X;X;0.500kg;Hg;X;X;X;X;X", 1, kStatusNoSolventConstants, "a solvent not in the table"},
      {"X;X;X;X;X;H`2`O;X;X;X;X;X", 1, kStatusColligativeInputError, "nothing to work from"},
      {"X;X;X;X;X;H`2`O;X;X;99.0c;X;X", 1, kStatusColligativeInputError,
       "a boiling point below the solvent's"},
      {"X;1.00g;X;Qq;0.100kg;H`2`O;X;X;X;X;X", 1, kStatusIllegalFormulaOrNumber, "an unreadable formula"},
      {"X;1.00g;X;X;0.100kg;H`2`O;X;X;X;X;4.0q", 1, kStatusIllegalNumber, "a unit that is no temperature's"},
  };
  ExpectFailures(failures, [](const std::string& in) {
    std::string result;
    return CalcColligative(in, result, GetPagePath());
  });
}

// TemperatureToCelsius returns 0 on success, 1 for an absent field and 2 for a unit that is not a
// temperature's. It writes the display form to step and may raise the figure count.
TEST(Colligative, TemperaturesToCelsius) {
  struct Case {
    const char* field;
    bool change;
    int code;
    const char* display;
    int sigFigs;  // after the call, from 3
    const char* why;
  };
  const Case cases[] = {
      {"25.0c", false, 0, "25.0", 3, "Celsius stays"},
      {"300.15k", false, 0, "27.00", 5, "kelvin less 273.15, two decimals kept"},
      {"77.0F", false, 0, "25.0", 4, "Fahrenheit with the offset"},
      {"1.50k", true, 0, "1.50", 5, "a change in kelvin is the same number"},
      {"2.70F", true, 0, "1.50", 5, "a change in Fahrenheit is 5/9 of it"},
      {"X", false, 1, "", 3, "absent"},
      {"5.0q", false, 2, "", 3, "no temperature unit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + ": " + c.why);
    // The count enters at 3 on every case. The expected counts show how the conversion changed it:
    // 300.15k keeps its two decimals after subtracting 273.15 and ends at 5.
    int figures = 3;
    UnitStep step;
    EXPECT_EQ(TemperatureToCelsius(c.field, figures, step, c.change), c.code);
    // Failing codes leave step and the count unchecked.
    if (c.code != 0) continue;
    EXPECT_EQ(step.display, c.display);
    EXPECT_EQ(figures, c.sigFigs);
  }
}

// The page must state that a change in kelvin is the same in Celsius. ListSolvents gives the
// table's solvents as ';'-separated marked formulas, in order.
TEST(Colligative, PageShowsTheChangeConversion) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(CalcColligative("0.200;X;X;X;X;H`2`O;X;X;X;1.50k;X", result, path), 0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("FP Depression = 1.50k (a change of temperature is the same in C)"), std::string::npos);
  EXPECT_NE(page.find("<font color=\"red\">0.248 kg</font>"), std::string::npos);
  std::string list;
  ListSolvents(list);
  EXPECT_EQ(list, "H`2`O;CCl`4`;CHCl`3`;C`6`H`6`;CS`2`;C`4`H`10`O;C`10`H`16`O");
}

// The reaction is balanced first. The lambda then receives the balanced text and its work and
// passes both on, with the amounts, to CalcSolutionStoichiometry. The path default is evaluated at
// each call.
int SolutionStoichiometry(const char* equation, const std::string& amounts, std::string& result,
                          const std::string& path = GetPagePath()) {
  return WithBalanced(equation, [&](const MarkedText& balanced, const EquationWork& work) {
    return CalcSolutionStoichiometry(amounts, balanced, work, result, path);
  });
}

// The amounts give four fields per species, mass;moles;volume;molarity, with units m, g, l and M.
// The result writes "mass,moles,volume,molarity;" per species.
TEST(SolutionStoichiometry, FillsEverySpecies) {
  struct Case {
    const char* equation;
    const char* amounts;
    const char* expected;
    const char* why;
  };
  // In 2H2 + O2 = 2H2O, 4.0 mol H2 would need 2.0 mol O2, so the 1.0 mol of O2 limits. That gives
  // 2.0 mol H2 (4.0 g) and 2.0 mol H2O (36 g).
  const Case cases[] = {
      {"HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)", ";;;0.150M;;;0.0250l;0.100M;;;;;;;;;",
       "0.0912,2.50x10^-3^,0.0167,0.150;0.100,2.50x10^-3^,0.0250,0.100;0.146,2.50x10^-3^,,;0.0450,2.50x10^-3^"
       ",,;",
       "moles from volume and molarity; the other volume from its molarity"},
      {"H`2` + O`2` = H`2`O", ";4.0m;;;;1.0m;;;;;;;", "4.0,2.0,,;32.,1.0,,;36.,2.0,,;",
       "O2 is limiting; a species without a state may have a volume"},
      {"H`2` + O`2` = H`2`O", ";3.0e7m;;;;;;;;;;;",
       "6.0x10^7^,3.0x10^7^,,;4.8x10^8^,1.5x10^7^,,;5.4x10^8^,3.0x10^7^,,;",
       "more than 1e7 moles per coefficient"},
      {"HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)", "3.65g;;0.500l;;;;;;;;;;;;;;",
       "3.65,0.100,0.500,0.200;4.00,0.100,,;5.85,0.100,,;1.80,0.100,,;", "the molarity from the volume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amounts) + ": " + c.why);
    std::string result;
    EXPECT_EQ(SolutionStoichiometry(c.equation, c.amounts, result), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.expected);
  }
  // These run against H2 + Cl2 = HCl, which has three species and so twelve fields. A thirteenth
  // field is too many. Exactly one species must have known moles, and a volume without a molarity
  // gives no moles.
  const FailureCase failures[] = {
      {";1.0m;;;;1.0m;;;;2.0m;;;", 1, kStatusMoleculeQuantityCount, "every species' moles typed"},
      {";;;;;;;;", 1, kStatusMoleculeQuantityCount, "no species with moles"},
      {";;1.0l;;;;;;", 1, kStatusMoleculeQuantityCount, "a volume without a molarity"},
      {"0g;;;;;;;;", 1, kStatusNotPositiveNumber, "a zero mass"},
      {"5x;;;;;;;;", 1, kStatusIllegalFormulaOrNumber, "a field without its letter"},
      {"1+5g;;;;;;;;", 1, kStatusIllegalNumber, "not a number"},
      {";;;;;;;;;;;;1.0g;", 1, kStatusTooManyInputs, "more fields than species"},
  };
  ExpectFailures(failures, [](const std::string& in) {
    std::string result;
    return SolutionStoichiometry("H`2` + Cl`2` = HCl", in, result);
  });
}

// The NaOH moles come from 0.0250 L × 0.100 mol/L = 2.50e-3. The page must word the step for a
// single known species.
TEST(SolutionStoichiometry, PageWordsStepFourAsTheReactionPage) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(SolutionStoichiometry("HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)",
                                  ";;;0.150M;;;0.0250l;0.100M;;;;;;;;;", result, path),
            0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>Solution Stoichiometry</title>"), std::string::npos);
  EXPECT_NE(page.find(": 0.0250 L x 0.100 (mol/L) = <font color=\"red\">2.50x10<sup>-3</sup> moles"),
            std::string::npos);
  EXPECT_NE(page.find("<p>Since only the moles of <font color=\"red\">NaOH</font> is known here, "),
            std::string::npos);
}

}  // namespace
}  // namespace tavilor
