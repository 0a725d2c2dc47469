// Reaction enthalpy, entropy and free energy from typed values, Hess's law,
// and the reference list of thermodynamic data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "engine/thermo/hess_law.h"
#include "engine/thermo/reaction_thermo.h"
#include "engine/thermo/thermodynamic_list.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Both equations are marked text: a pair of backticks marks a subscript, as the page renders CH`4`
// as CH<sub>4</sub>, and carets mark a charge. Their data fields list one value per species,
// reactants first, in the order the species are written.
constexpr char kMethane[] = "CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)";
constexpr char kAmmonia[] = "N`2`(g) + 3H`2`(g) = 2NH`3`(g)";

// Splits the marked equation into text and kinds for CalcReactionThermo. `type` picks the
// quantity: 0 enthalpy, 1 entropy, 2 free energy from free energies of formation, 3 free energy
// from enthalpies, entropies and a temperature. An empty `page` writes to GetPagePath().
int ReactionThermo(int type, const std::string& equation, const std::string& data, std::string& result,
                   const std::string& page = "") {
  const MarkedText m = MarkupToKinds(equation);
  return CalcReactionThermo(m.text, m.kinds, data, type, result, page.empty() ? GetPagePath() : page);
}

// One row of the answer table: which quantity, the marked equation, the ';'-separated data and the
// exact result text.
struct ThermoCase {
  int type;
  const char* equation;
  const char* data;
  const char* answer;
  const char* why;
};

// Worked methane row: products -393.5 x 1 + -285.8 x 2 = -965.1, reactants -74.8 x 1 + 0 x 2 =
// -74.8, difference -890.3. It is shown with 1 decimal because the fewest decimals wins and 0
// counts as 5. Type 3 for ammonia: dH = 2(-46.1) = -92.2, dS = 2(192.5) - 191.6 - 3(130.7) =
// -198.7, and dG = -92.2 - 298(-198.7)/1000 = -32.99, shown as -33.0.
TEST(ReactionThermo, Answers) {
  const ThermoCase cases[] = {
      {0, kMethane, "-74.8;0;-393.5;-285.8;", "-890.3", "the 0 counts 5 decimals, the others 1"},
      {1, kAmmonia, "191.6;130.7;192.5;", "-198.7", "entropy: products minus reactants"},
      {2, kMethane, "-50.8;0;-394.4;-237.2;", "-818.0", "free energy from free energies of formation"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;298;", "-33.0", "dG = dH - T dS / 1000"},
      {0, "H`2` + O`2` = H`2`O", "0;0;-285.8;", "-571.6", "balanced again: 2H2 + O2 = 2H2O"},
      {0, "H`2`(g) + Cl`2`(g) = HCl(g)", "0;0;-90;", "-180.00000", "whole numbers ending in 0 count 5"},
      {0, "H`2`(g) + Cl`2`(g) = HCl(g)", "0;0;-92;", "-184", "a whole number without trailing zeros has 0"},
      {0, kMethane, "-74.86;0;-393.51;-285.83;", "-890.31", "rounded to the fewest decimals, not cut"},
      {1, kAmmonia, "191.6 ; 130.7; 192.5", "-198.7", "blanks and a missing last ';' are fine"},
      {0, "2H`2`(g) + O`2`(g) = 2H`2`O(g)", "0;0;-241.8;", "-483.6", "coefficients of 2 on both sides"},
      {0, "NH`4`^+^(aq) + OH^-^(aq) = NH`3`(aq) + H`2`O(l)", "-132.5;-230.0;-80.3;-285.8;", "-3.6",
       "ions: a charge's + does not cut the species"},
  };
  // ASSERT_EQ ends the whole test at the first row whose call fails, so later rows go unchecked
  // until that one passes.
  for (const ThermoCase& c : cases) {
    SCOPED_TRACE(std::string(c.data) + ": " + c.why);
    std::string result;
    ASSERT_EQ(ReactionThermo(c.type, c.equation, c.data, result), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.answer);
  }
}

// The counting rule the answers rely on: digits after a point count even when zero (1.50 gives 2,
// 0.0 gives 1, 100. gives 0). A whole number ending in 0 counts 5, and one ending in any other
// digit counts 0.
TEST(ReactionThermo, DecimalsOfATypedValue) {
  const struct {
    const char* value;
    int decimals;
  } cases[] = {{"-74.8", 1}, {"0", 5},    {"110", 5}, {"-90", 5},
               {"28", 0},    {"1.50", 2}, {"0.0", 1}, {"100.", 0}};
  for (const auto& c : cases) EXPECT_EQ(ThermoValueDecimals(c.value), c.decimals) << c.value;
}

// Each row also carries the field and character the fault is placed at. Fields count from 0 along
// the data, so {2, 4} is the comma at index 4 of -393,5.
TEST(ReactionThermo, Failures) {
  struct Failure {
    int type;
    const char* equation;
    const char* data;
    int status;
    FaultPlace place;
    const char* why;
  };
  const Failure cases[] = {
      {0, "H`2` + O`2` = H`2`O", "-74.8;0;-393.5;-285.8;", kStatusInputError, {}, "4 values for 3 species"},
      {0, kMethane, "-74.8;0;-393.5;", kStatusInputError, {}, "too few values: never read past the data"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;298;", kStatusInputError, {}, "type 3 needs 2N values and T"},
      {0, kMethane, "-74.8;0;-393,5;-285.8;", kStatusIllegalNumber, {2, 4}, "a decimal comma is no number"},
      {0, kMethane, "-74.8;abc;-393.5;-285.8;", kStatusIllegalNumber, {1, 0}, "letters are no number"},
      {0, kMethane, "-74.8;;-393.5;-285.8;", kStatusIllegalFormulaOrNumber, {1, 0}, "an empty value"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;;", kStatusIllegalFormulaOrNumber, {6, 0}, "no temperature"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;0;", kStatusNotPositiveNumber, {6, 0}, "T of 0 K"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;-5;", kStatusNotPositiveNumber, {6, 0}, "T below 0 K"},
      {3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;29,8;", kStatusIllegalNumber, {6, 2}, "T not a number"},
      {0, "H`2` + Xq = H`2`O", "0;0;0;", kStatusInvalidElementSymbol, {}, "the balancer's status"},
      {0, kMethane, "1e400;0;0;0;", 64, {0, 0}, "a value beyond the range of numbers"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(std::string(c.data) + ": " + c.why);
    SetEngineStatus(kStatusNone);
    // Seeded with text so the check below proves that a failure empties the result rather than
    // leaving it untouched.
    std::string result = "stale";
    EXPECT_NE(ReactionThermo(c.type, c.equation, c.data, result), 0);
    EXPECT_EQ(GetEngineStatus(), c.status);
    // The place is compared only when the row's field is zero or more.
    if (c.place.field >= 0) {
      EXPECT_EQ(GetFaultPlace(), c.place);
    }
    EXPECT_TRUE(result.empty());
  }
  // Type 4 is no quantity and must fail with an input error. The status is not cleared first, so
  // the check holds only because this call sets the status itself, replacing the last row's 64.
  std::string result;
  EXPECT_NE(ReactionThermo(4, kMethane, "-74.8;0;-393.5;-285.8;", result), 0);
  EXPECT_EQ(GetEngineStatus(), kStatusInputError);
}

// Both calls write to the same page path, so each ReadPageFile sees only the page of the call just
// before it. The enthalpy page lists every species with its typed value and spells out the sum as
// products minus reactants, with the answer in red.
TEST(ReactionThermo, PageShowsTheSums) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(ReactionThermo(0, kMethane, "-74.8;0;-393.5;-285.8;", result, path), 0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>Standard Enthalpies of Formation</title>"), std::string::npos);
  EXPECT_NE(page.find("<td width=\"150\">CH<sub>4</sub>(g)</td> <td width=\"100\">-74.8</td>"),
            std::string::npos);
  EXPECT_NE(
      page.find("<p>&#916H&deg;<sub>reaction</sub> = [(<font color=\"red\">-393.5</font>) *   1 + "
                "(<font color=\"red\">-285.8</font>) *   2] - [(<font color=\"red\">-74.8</font>) *   1 + "
                "(<font color=\"red\">0</font>) *   2] = <font color=\"red\">-890.3</font> kJ</p>"),
      std::string::npos)
      << page;

  // The type 3 page has three-column rows (name, enthalpy, entropy) and shows dG worked from the
  // -92.2 and -198.7 sums computed first.
  ASSERT_EQ(ReactionThermo(3, kAmmonia, "0;0;-46.1;191.6;130.7;192.5;298;", result, path), 0);
  const std::string energy = ReadPageFile(path);
  EXPECT_NE(energy.find("<td width=\"140\">NH<sub>3</sub>(g)</td> <td width=\"105\">-46.1</td> <td "
                        "width=\"105\">192.5</td>"),
            std::string::npos);
  EXPECT_NE(
      energy.find(
          "<p>To calculate the free energy in the reaction, &#916H&deg; and S&deg; were calculated first: "
          "</p>"),
      std::string::npos);
  EXPECT_NE(energy.find("(<font color=\"red\">192.5</font>) *   2] -[(<font color=\"red\">191.6</font>)"),
            std::string::npos);
  EXPECT_NE(energy.find("<p>&#916G&deg; = -92.2 - 298 x (-198.7)/1000 = <font color=\"red\">-33.0</font> "
                        "kJ</p>"),
            std::string::npos)
      << energy;
}

// Returns the parsed species and passes ParseHessEquation's code out through `code`; the vector is
// returned even when the code is not 0.
std::vector<HessSpecies> ParseHess(const std::string& equation, int& code) {
  std::vector<HessSpecies> species;
  code = ParseHessEquation(MarkupToKinds(equation), species);
  return species;
}

// Left-side coefficients stay positive and right-side ones turn negative, and fractions like 1/2
// become 0.5. Names drop the subscript marks but keep a charge (Na+). Only a state letter in
// parentheses sets the state, so Ca(OH)`2` has none.
TEST(HessLaw, SpeciesOfAnEquation) {
  int code = 0;
  const auto water = ParseHess("2H`2`(g) + 1/2O`2`(g) -> H`2`O(l)", code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(water.size(), 3u);
  EXPECT_EQ(water[0].name, "H2");
  EXPECT_EQ(water[0].state, HessState::kGas);
  EXPECT_DOUBLE_EQ(water[0].coefficient, 2);
  EXPECT_DOUBLE_EQ(water[1].coefficient, 0.5);
  EXPECT_EQ(water[2].name, "H2O");
  EXPECT_EQ(water[2].state, HessState::kLiquid);
  EXPECT_DOUBLE_EQ(water[2].coefficient, -1);

  const auto salt = ParseHess("Na^+^(aq) + Cl^-^(aq) = 2.5NaCl(s) + Ca(OH)`2`", code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(salt.size(), 4u);
  EXPECT_EQ(salt[0].name, "Na+");
  EXPECT_EQ(salt[0].state, HessState::kAqueous);
  EXPECT_EQ(salt[2].state, HessState::kSolid);
  EXPECT_DOUBLE_EQ(salt[2].coefficient, -2.5);
  EXPECT_EQ(salt[3].name, "Ca(OH)2");  // a group is no state
  EXPECT_EQ(salt[3].state, HessState::kNone);

  const FailureCase failures[] = {
      {"h`2` = H`2`", 1, kStatusInputError, "a name begins with a capital"},
      {"H`2`$ = H`2`", 1, kStatusInputError, "a stray character"},
      {"Xq = H`2`", 1, kStatusInvalidElementSymbol, "no such element"},
      {"Hgl = H`2`", 1, kStatusInvalidElementSymbol, "a small letter of its own"},
      {" = + ", 1, kStatusInputError, "no species"},
      {"HHHHHHHHHHHHHHHHHHHHHHHHHH = H", 1, kStatusInputTooLong, "a name of 26 characters"},
  };
  // ParseHess reports failure only through its out code, so the lambda returns that code and drops
  // the species.
  ExpectFailures(failures, [](const std::string& input) {
    int c = 0;
    ParseHess(input, c);
    return c;
  });
}

// The input is the target equation, then '|'-separated rows of equation;enthalpy with an optional
// ;unit, all in marked text. An empty `page` writes to GetPagePath().
int HessLaw(const std::string& input, std::string& result, const std::string& page = "") {
  const MarkedText m = MarkupToKinds(input);
  return CalcHessLaw(m.text, m.kinds, result, page.empty() ? GetPagePath() : page);
}

// Reused rows: the formation of CO2, the formation of liquid water and the burning of methane,
// each with its enthalpy in kJ.
const std::string kCarbon = "C(s) + O`2`(g) = CO`2`(g);-393.5";
const std::string kHydrogen = "H`2`(g) + 1/2O`2`(g) = H`2`O(l);-285.8";
const std::string kMethaneBurns = "CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l);-890.3";

// First row worked: 1 x (-393.5) + 2 x (-285.8) - 1 x (-890.3) = -74.8. In the unit rows the
// answer carries the first row's unit as spelled. A kcal row in a kJ sum is converted: -67.64 kcal
// is about -283.0 kJ, and -110.5 - 283.0 = -393.5.
TEST(HessLaw, Answers) {
  const struct {
    std::string input;
    const char* answer;
    const char* why;
  } cases[] = {
      {"C(s) + 2H`2`(g) = CH`4`(g)|" + kCarbon + "|" + kHydrogen + "|" + kMethaneBurns, "-74.8 kJ",
       "multipliers 1, 2, -1"},
      {"2C(s) + H`2`(g) = C`2`H`2`(g)|C`2`H`2`(g) + 5/2O`2`(g) = 2CO`2`(g) + H`2`O(l);-1299.6|" + kCarbon +
           "|" + kHydrogen,
       "226.8 kJ", "rounded, not cut after the noise of the sum"},
      {"CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(g)|" + kMethaneBurns + "|H`2`O(l) = H`2`O(g);44.0",
       "-802.3 kJ", "H2O(g) and H2O(l) are two species"},
      {"CO`2`(g) = C(s) + O`2`(g)|" + kCarbon, "393.5 kJ", "a reversed row"},
      {"C(s) + O`2`(g) -> CO`2`(g)|C(s) + 1/2O`2`(g) = CO(g);-110.5|CO(g) + 1/2O`2`(g) -> CO`2`(g);-283.0",
       "-393.5 kJ", "an arrow counts as ="},
      {"C(s) + O`2`(g) = CO`2`(g)|C(s) + 1/2O`2`(g) = CO(g);-26.42;kcal|CO(g) + 1/2O`2`(g) = "
       "CO`2`(g);-67.64;kcal",
       "-94.06 kcal", "kcal in, kcal out"},
      {"C(s) + O`2`(g) = CO`2`(g)|C(s) + 1/2O`2`(g) = CO(g);-26.42;Kcal|CO(g) + 1/2O`2`(g) = "
       "CO`2`(g);-67.64;kcal",
       "-94.06 Kcal", "the unit is not case-sensitive, both ways"},
      {"C(s) + O`2`(g) = CO`2`(g)|C(s) + 1/2O`2`(g) = CO(g);-110.5;kJ|CO(g) + 1/2O`2`(g) = "
       "CO`2`(g);-67.64;kcal",
       "-393.5 kJ", "a kcal row in a kJ sum"},
      {"C(s) + O`2`(g) = CO`2`(g)|" + kCarbon + "|" + kCarbon, "-393.5 kJ",
       "a reaction twice: the shortest multipliers, 0.5 each"},
      {"C + O`2` = CO`2`|" + kCarbon, "-393.5 kJ",
       "a target without states finds the one species of its name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input + ": " + c.why);
    std::string result;
    ASSERT_EQ(HessLaw(c.input, result), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.answer);
  }
}

// Every row fails with code 1; ExpectFailures clears the status before each one, and the lambda
// also checks that a failure leaves the result empty.
TEST(HessLaw, Failures) {
  const std::string target = "C(s) + 2H`2`(g) = CH`4`(g)|";
  const FailureCase cases[] = {
      {target + kCarbon + "|" + kHydrogen, 1, kStatusHessFunctionError, "the rows cannot make the target"},
      {"C(s) + O`2`(g) = CO(g)|" + kCarbon, 1, kStatusHessFunctionError, "CO is in no row"},
      {"CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O|" + kMethaneBurns + "|H`2`O(l) = H`2`O(g);44.0", 1,
       kStatusHessFunctionError, "H2O without a state has two candidates"},
      {"C(s) + O`2`(g) = CO`2`(g)", 1, kStatusHessFunctionError, "no rows"},
      {target + "C(s) + O`2`(g) = CO`2`(g);", 1, kStatusIllegalFormulaOrNumber, "an empty enthalpy"},
      {target + "C(s) + O`2`(g) = CO`2`(g);-393,5", 1, kStatusIllegalNumber, "not a number"},
      {target + "C(s) + O`2`(g) = CO`2`(g);abc", 1, kStatusIllegalNumber, "letters"},
      {target + "C(s) + O`2`(g) = CO`2`(g);-393.5;kg", 1, kStatusIllegalNumber, "no energy unit"},
      {target + "C(s) + Xq = CO`2`(g);-393.5", 1, kStatusInvalidElementSymbol, "the balancer's status"},
      {target + "C(s) + O`2`(g) = CO`2`(g);1e400", 1, 64, "an enthalpy beyond the range of numbers"},
  };
  ExpectFailures(cases, [](const std::string& input) {
    std::string result = "stale";
    const int code = HessLaw(input, result);
    EXPECT_TRUE(result.empty());
    return code;
  });
  // Repeats the decimal-comma row to check where the fault is placed: field 1, character 4, which
  // is the comma of -393,5.
  std::string result;
  EXPECT_NE(HessLaw(target + "C(s) + O`2`(g) = CO`2`(g);-393,5", result), 0);
  EXPECT_EQ(GetFaultPlace(), (FaultPlace{1, 4}));
}

// The page lists each row with its multiplier to two decimals. It then writes the sum term by term
// as multiplier times enthalpy, with the answer and its unit in red.
TEST(HessLaw, PageShowsTheMultipliers) {
  const std::string path = GetPagePath();
  std::string result;
  ASSERT_EQ(
      HessLaw("C(s) + 2H`2`(g) = CH`4`(g)|" + kCarbon + "|" + kHydrogen + "|" + kMethaneBurns, result, path),
      0);
  const std::string page = ReadPageFile(path);
  EXPECT_NE(page.find("<title>Hess's Law</title>"), std::string::npos);
  EXPECT_NE(page.find("<font size=\"2\" color=\"red\">2.00</font></td> <td width=\"240\"><font "
                      "size=\"2\">H<sub>2</sub>(g) + 1/2O<sub>2</sub>(g) = H<sub>2</sub>O(l)</font>"),
            std::string::npos)
      << page;
  EXPECT_NE(
      page.find("<p>&#916H = (<font color=\"red\">1.00</font>) * (-393.5) + (<font "
                "color=\"red\">2.00</font>) * (-285.8) + (<font color=\"red\">-1.00</font>) * (-890.3) = "
                "<font color=\"red\">-74.8 kJ</font> </p>"),
      std::string::npos)
      << page;
}

// The list read from its start has 222 rows of four fields: a marked name, then three values.
// Exactly two rows have N/A as their fourth field. The formatter joins fields with ';' and rows
// with newlines and keeps the marked text.
TEST(ThermodynamicList, EveryRowFromTheFirst) {
  const std::vector<ThermodynamicRow> rows = ReadThermodynamicList();
  ASSERT_EQ(rows.size(), 222u);
  EXPECT_EQ(rows.front(), (ThermodynamicRow{"Al(s)", "0", "0", "28.3"}));
  EXPECT_EQ(rows.back()[0], "ZnSO`4`(s)");
  int withoutData = 0;
  for (const ThermodynamicRow& row : rows) {
    if (row[0] == "Al(OH)`3`(s)" || row[0] == "Ba(OH)`2`(s)") {
      ++withoutData;
      EXPECT_EQ(row[3], "N/A") << row[0];
    }
  }
  EXPECT_EQ(withoutData, 2);
  const std::string text = FormatThermodynamicList(rows);
  EXPECT_TRUE(text.starts_with("Al(s);0;0;28.3\nAl`2`O`3`(s);-1675.7;-1582.3;50.9\n"));
}

}  // namespace
}  // namespace tavilor
