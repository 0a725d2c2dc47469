/*
 * Checks AssignOxidationNumbers on a table of neutral compounds and charged ions, formatting each
 * result with FormatOxidationNumbers and comparing the text. A second table reads the raw
 * per-element records to check the truncated number and the exact total side by side. A third
 * table feeds inputs that must fail and checks both the returned 1 and the engine status the
 * failed call leaves.
 */
#include "engine/equations/oxidation_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Expected text lists each element once, in order of first appearance, as symbol and signed number
// joined by ';', with zero written as a bare 0. Averages are truncated toward zero. In C3H8
// hydrogen gives +8, so the three carbons total -8, and -8/3 = -2.67 prints as -2. In NH4NO3 the
// two nitrogens total +2 and print +1.
TEST(OxidationNumbers, CommonCompoundsAndIons) {
  struct Case {
    const char* formula;
    int charge;
    const char* numbers;
    const char* why;
  } cases[] = {
      {"H2O", 0, "H +1;O -2", "two elements, hydrogen first"},
      {"H2O2", 0, "H +1;O -1", "peroxide"},
      {"NH3", 0, "N -3;H +1", "hydrogen second"},
      {"NaCl", 0, "Na +1;Cl -1", "one fixed"},
      {"MgCl2", 0, "Mg +2;Cl -1", "one fixed"},
      {"OF2", 0, "O +2;F -1", "fluorine fixed"},
      {"CO", 0, "C +2;O -2", "oxygen the more electronegative"},
      {"CS2", 0, "C +4;S -2", "equal electronegativity: the second is negative"},
      {"KMnO4", 0, "K +1;Mn +7;O -2", "one left after the fixed rules"},
      {"Cr2O7", -2, "Cr +6;O -2", "ion"},
      {"SO4", -2, "S +6;O -2", "ion"},
      {"NH4", 1, "N -3;H +1", "ion"},
      {"CuSCN", 0, "Cu +1;S -2;C +4;N -3", "the ion-group table decides"},
      {"KClO4", 0, "K +1;Cl +7;O -2", "table not needed"},
      {"Ca(ClO)2", 0, "Ca +2;Cl +1;O -2", "hypochlorite"},
      {"Ba(ClO4)2", 0, "Ba +2;Cl +7;O -2", "one left"},
      {"Na2CO3", 0, "Na +1;C +4;O -2", "carbonate"},
      {"NH4NO3", 0, "N +1;H +1;O -2", "one number per element: the average of -3 and +5"},
      {"CuSO4.5H2O", 0, "Cu +2;S +6;O -2;H +1", "hydrate"},
      {"O2", 0, "O 0", "element"},
      {"Cl2", 0, "Cl 0", "element"},
      {"Fe", 3, "Fe +3", "monatomic ion"},
      {"Fe3O4", 0, "Fe +2;O -2", "fractional average shows its whole part"},
      {"C3H8", 0, "C -2;H +1", "fractional average shows its whole part"},
      // Mended rows and rules.
      {"Pb(C2H3O2)2", 0, "Pb +2;C 0;H +1;O -2", "acetate carbon averages 0"},
      {"Fe(ClO2)3", 0, "Fe +3;Cl +3;O -2", "chlorite is not hypochlorite"},
      {"KCNO", 0, "K +1;C +4;N -3;O -2", "cyanate is not cyanide"},
      {"KCNS", 0, "K +1;C +4;N -3;S -2", "thiocyanate is not cyanide"},
      {"Fe(SCN)3", 0, "Fe +3;S -2;C +4;N -3", "thiocyanate written SCN"},
      {"Fe(CN)6", -3, "Fe +3;C +2;N -3", "cyanide"},
      {"LiAlH4", 0, "Li +1;Al +3;H -1", "hydride: hydrogen bound only to metals"},
      {"NaH", 0, "Na +1;H -1", "hydride"},
      {"CaH2", 0, "Ca +2;H -1", "hydride"},
      {"TiH2", 0, "Ti +2;H -1", "hydride of a metal without a fixed number"},
      {"HCl", 0, "H +1;Cl -1", "hydrogen with a non-metal stays +1"},
      {"NaBH4", 0, "Na +1;B +3;H -1", "hydride: boron is less electronegative than hydrogen"},
      {"BH4", -1, "B +3;H -1", "borohydride ion"},
      {"SiH4", 0, "Si +4;H -1", "hydride: silicon is less electronegative than hydrogen"},
      {"H3BO3", 0, "H +1;B +3;O -2", "hydrogen beside oxygen stays +1"},
      {"PH3", 0, "P -3;H +1", "phosphorus is not on the list"},
  };
  for (const auto& c : cases) {
    std::vector<ElementOxidation> numbers;
    // ASSERT ends the whole test at the first failing call, so the rows after it go unchecked.
    ASSERT_EQ(AssignOxidationNumbers(c.formula, c.charge, numbers), 0) << c.formula << " (" << c.why << ")";
    EXPECT_EQ(FormatOxidationNumbers(numbers), c.numbers) << c.formula << " (" << c.why << ")";
  }
}

// number is the shown whole part of the average and total is the exact sum over every atom of that
// element, so no fraction is lost. For S4O6 with charge -2, oxygen gives -12, so the sulfurs total
// -2 + 12 = 10 and number is 2 from 2.5. In KO2 the oxygens total -1, and -1/2 truncates to 0.
TEST(OxidationNumbers, ExactTotalsOfFractionalAverages) {
  struct Case {
    const char* formula;
    int charge;
    int element;
    int number;
    long long total;
  } cases[] = {
      {"Fe3O4", 0, 0, 2, 8}, {"C3H8", 0, 0, -2, -8}, {"S4O6", -2, 0, 2, 10},  // tetrathionate: 2.5 on average
      {"KO2", 0, 1, 0, -1},                                                   // superoxide: -1/2 on average
      {"H2O", 0, 1, -2, -2},
  };
  for (const auto& c : cases) {
    std::vector<ElementOxidation> numbers;
    ASSERT_EQ(AssignOxidationNumbers(c.formula, c.charge, numbers), 0) << c.formula;
    // element indexes the records in formula order, so 1 in KO2 and in H2O is oxygen.
    EXPECT_EQ(numbers[c.element].number, c.number) << c.formula;
    EXPECT_EQ(numbers[c.element].total, c.total) << c.formula;
  }
}

// Each failing call must return 1, and the status is read right after it. Parse failures (a
// leading coefficient, an unknown symbol) give codes apart from the arithmetic ones. In MgF, for
// example, Mg +2 and F -1 leave +1 where 0 is needed.
TEST(OxidationNumbers, Failures) {
  struct Case {
    const char* formula;
    int charge;
    int status;
    const char* why;
  } cases[] = {
      {"S8", 1, 5, "one element whose count does not divide the charge"},
      {"MgF", 0, 5, "two fixed elements that do not add up"},
      {"NaOH2", 0, 5, "numbers that do not add up to the charge"},
      {"FeCuZn", 0, 5, "two elements left after the table"},
      {"2H2O", 0, 21, "not a formula start"},
      {"Xx2O", 0, 1, "unknown symbol"},
  };
  for (const auto& c : cases) {
    std::vector<ElementOxidation> numbers;
    EXPECT_EQ(AssignOxidationNumbers(c.formula, c.charge, numbers), 1) << c.formula << " (" << c.why << ")";
    EXPECT_EQ(GetEngineStatus(), c.status) << c.formula << " (" << c.why << ")";
  }
}

}  // namespace
}  // namespace tavilor
