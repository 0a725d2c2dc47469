/*
 * Checks the reaction amount calculation end to end. Each case first balances the equation through
 * WithBalanced, then passes one ';'-ended amount field per species, in equation order, to
 * CalcReactionStoichiometry. It then checks the formatted mass and mole pairs and the limiting
 * species index, or the return code, engine status and fault field, or fragments of the solution
 * page written to a temporary path. Engine status is global, so cases reset it to kStatusNone
 * first.
 */
#include "engine/equations/stoichiometry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Balances `equation` as the form's Balance does, then calculates with `amounts`.
int Calculate(std::string_view equation, std::string_view amounts, StoichiometryResult& result,
              const std::string& page = GetPagePath()) {
  // The calculator gets the balanced text and kinds, so coefficients come from balancing, not from
  // what was typed. The default page argument runs GetPagePath on each call, giving every call a
  // fresh file.
  return WithBalanced(equation, [&](const MarkedText& balanced, const EquationWork& work) {
    return CalcReactionStoichiometry(amounts, balanced.text, balanced.kinds, result, page, work);
  });
}

constexpr const char* kWater = "H`2` + O`2` = H`2`O";
constexpr const char* kIron = "Fe`2`O`3` + CO = Fe + CO`2`";
constexpr const char* kAluminum = "Al + Cl`2` = AlCl`3`";

TEST(ReactionStoichiometry, EverySpeciesFromTheLimitingOne) {
  struct Case {
    const char* equation;
    const char* amounts;
    const char* expected;
    int limiting;
    const char* why;
  } cases[] = {
      {kWater, "4.0g;;;", "4.0,2.0;32.,0.99;36.,2.0;", 0,
       "one mass: two figures, the fewer of 4.0 and 2.01588"},
      {kWater, " 4.0 G ; ; ;", "4.0,2.0;32.,0.99;36.,2.0;", 0, "blanks and a capital letter"},
      {kIron, "100.g;50.0g;;;", "95.0,0.595;50.0,1.79;66.5,1.19;78.6,1.79;", 1, "carbon monoxide limits"},
      {kAluminum, "5.40g;8.10g;;", "2.05,0.0762;8.10,0.114;10.2,0.0762;", 1, "chlorine limits"},
      {kWater, "4.0m;1.0m;;", "4.0,2.0;32.,1.0;36.,2.0;", 1,
       "oxygen limits: the hydrogen row shows the 2.0 mol that react, not the 4.0 typed"},
      {kWater, "4.0m;2.00m;;", "8.06,4.00;64.0,2.00;72.1,4.00;", 1,
       "equal ratios: the later species decides"},
      {kWater, ";;36.0g;", "4.03,2.00;32.0,0.999;36.0,2.00;", 2, "a product alone"},
      {kWater, "5.0g;3.00m;;", "5.0,2.5;40.,1.2;45.,2.5;", 0, "a mass and moles together"},
      {kWater, "4.0g;1.0e-7g;;", "1.3x10^-8^,6.3x10^-9^;1.0x10^-7^,3.1x10^-9^;1.1x10^-7^,6.3x10^-9^;", 1,
       "a tiny amount still counts: oxygen limits, as the page says"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.amounts) + ": " + c.why);
    StoichiometryResult result;
    SetEngineStatus(kStatusNone);
    ASSERT_EQ(Calculate(c.equation, c.amounts, result), 0) << GetEngineMessage();
    EXPECT_EQ(FormatStoichiometryResult(result), c.expected);
    EXPECT_EQ(result.limiting, c.limiting);
  }
}

TEST(ReactionStoichiometry, BadAmountsAreRefusedAtTheirField) {
  struct Case {
    const char* equation;
    const char* amounts;
    int code;
    int status;
    int field;
    const char* why;
  } cases[] = {
      {kWater, "0g;;;", 3, kStatusAmountNotPositive, 0, "zero"},
      {kWater, ";-4g;;", 3, kStatusAmountNotPositive, 1, "negative"},
      {kWater, ";;g;", 3, kStatusAmountNotPositive, 2, "the letter without a number"},
      {kWater, ";;;", 3, kStatusAmountNotPositive, 0, "no species with an amount"},
      {kWater, "1+5g;;;", 1, kStatusIllegalNumber, 0, "not a number as a whole"},
      {kWater, "5kg;;;", 1, kStatusIllegalNumber, 0, "another unit before the letter"},
      {kWater, ";500mg;;", 1, kStatusIllegalNumber, 1, "milligrams are no unit here"},
      {kWater, "1,5g;;;", 1, kStatusIllegalNumber, 0, "a decimal comma"},
      {kWater, "4.0;;;", 1, kStatusIllegalNumber, 0, "a number without its letter is not dropped"},
      {kWater, ";;2L;", 1, kStatusIllegalNumber, 2, "litres are no unit here"},
      {kWater, "1e2.5g;;;", 1, kStatusFractionalPower, 0, "a fractional power"},
      {kWater, "4.0g;;", 1, kStatusInputError, 1, "a field short: the amounts would shift"},
      {kWater, "4.0g;;;;", 1, kStatusInputError, 3, "a field too many"},
      {kWater, "4.0g;;;5g", 1, kStatusInputError, 3, "a field after the last ;"},
      {kWater, "", 1, kStatusInputError, 0, "no fields at all"},
      {kWater, "1e400g;;;", 1, kStatusOutOfRange, 0, "beyond the range of numbers"},
      {kWater, "1e307m;;;", 1, kStatusOutOfRange, -1, "a mass beyond the range of numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.amounts) + ": " + c.why);
    StoichiometryResult result;
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(Calculate(c.equation, c.amounts, result), c.code);
    EXPECT_EQ(GetEngineStatus(), c.status);
    EXPECT_EQ(GetFaultPlace().field, c.field);
  }
}

TEST(ReactionStoichiometry, AnElectronHasNoWeight) {
  StoichiometryResult result;
  SetEngineStatus(kStatusNone);
  // The electron has no molar mass, so only some failure code and some status are required, not a
  // particular one.
  EXPECT_NE(Calculate("Fe^3+^ + e = Fe^2+^", "1.0m;;;", result), 0);
  EXPECT_NE(GetEngineStatus(), kStatusNone);
}

TEST(ReactionStoichiometry, PageShowsTheEngineDecision) {
  struct Case {
    const char* equation;
    const char* amounts;
    std::vector<const char*> shown;
    const char* why;
  } cases[] = {
      {kWater,
       "4.0g;;;",
       {"<title>Stoichiometry",
        "H<sub>2</sub>: 4.0 g / 2.01588 (g/mol) = <font color=\"red\">2.0 moles </font>",
        "Since only the moles of <font color=\"red\">H<sub>2</sub></font> is known here",
        "<strong>H<sub>2</sub>O</strong>: <font color=\"red\"> 2.0 moles<br></font>",
        " 2.0 moles x 18.0153 (g/mol) = <font color=\"red\"> 36. g<br>"},
       "one mass"},
      {kWater,
       "4.0m;1.0m;;",
       {"(Your input has no masses, skip Step 2.)", "<font color=\"red\">2 mol </font>(H<sub>2</sub>): ",
        "<strong>O<sub>2</sub></strong>: 1.0 moles / 1 = <font color=\"red\"> 1.0 moles </font>",
        "is: <font color=\"red\">O<sub>2</sub></font>, "},
       "moles only, oxygen limits"},
      {kWater,
       "4.0g;1.0e-7g;;",
       {"is: <font color=\"red\">O<sub>2</sub></font>, "},
       "a tiny amount limits on the page too"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.amounts) + ": " + c.why);
    const std::string path = GetPagePath();
    StoichiometryResult result;
    ASSERT_EQ(Calculate(c.equation, c.amounts, result, path), 0) << GetEngineMessage();
    const std::string page = ReadPageFile(path);
    // Each fragment only has to appear somewhere in the page, in any order; a failure prints the
    // whole page to show what was written.
    for (const char* text : c.shown) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  }
}

// The rows a stoichiometry list shows for a balanced equation.
TEST(ReactionStoichiometry, RowsOfABalancedEquation) {
  struct Case {
    const char* balanced;
    std::vector<std::string> rows;
  } cases[] = {
      {"2H`2` + O`2` = 2H`2`O", {"H`2`", "O`2`", "H`2`O"}},
      {"2Fe^3+^ + 2I^-^ = 2Fe^2+^ + I`2`(s)", {"Fe^3+^", "I^-^", "Fe^2+^", "I`2`(s)"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> rows;
    // Coefficients and the '+' and '=' separators are dropped, while charges and state marks stay
    // with their species, reading left side then right side.
    for (const MarkedText& species : SplitEquationSpecies(MarkupToKinds(c.balanced)))
      rows.push_back(KindsToMarkup(species));
    EXPECT_EQ(rows, c.rows) << c.balanced;
  }
}

}  // namespace
}  // namespace tavilor
