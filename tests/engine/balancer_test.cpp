#include "engine/equations/balancer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/equations/least_squares.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Balances marked text and returns the result as marked text, or "status N".
std::string Balance(const std::string& marked, EquationWork* record = nullptr) {
  EquationWork work;
  MarkedText out;
  const int code = BalanceEquation(MarkupToKinds(marked), out, work);
  if (record) *record = work;
  if (code != 0) return "status " + std::to_string(code);
  EXPECT_EQ(FormatBalanceResult(work), KindsToMarkup(out)) << "the result text of tavilor-calc";
  return KindsToMarkup(out);
}

TEST(Balancer, BalancedEquations) {
  struct Case {
    const char* marked;
    const char* balanced;
    const char* why;
  } cases[] = {
      {"H`2` + O`2` = H`2`O", "2H`2` + O`2` = 2H`2`O", "fractions 1/2"},
      {"Fe + O`2` = Fe`2`O`3`", "4Fe + 3O`2` = 2Fe`2`O`3`", "fractions 3/4 and 1/2"},
      {"C`3`H`8` + O`2` = CO`2` + H`2`O", "C`3`H`8` + 5O`2` = 3CO`2` + 4H`2`O", "combustion"},
      {"C`8`H`18` + O`2` = CO`2` + H`2`O", "2C`8`H`18` + 25O`2` = 16CO`2` + 18H`2`O", "combustion"},
      {"C`6`H`12`O`6` + O`2` -> CO`2` + H`2`O", "C`6`H`12`O`6` + 6O`2` = 6CO`2` + 6H`2`O",
       "arrow written back as ="},
      {"4H`2` + 7O`2` = 9H`2`O", "2H`2` + O`2` = 2H`2`O", "typed coefficients ignored"},
      {"CaCO`3` = CaO + CO`2`(g)", "CaCO`3` = CaO + CO`2`(g)", "states kept"},
      {"NaCl(aq) + AgNO`3`(aq) = AgCl(s) + NaNO`3`(aq)", "NaCl(aq) + AgNO`3`(aq) = AgCl(s) + NaNO`3`(aq)",
       "all states"},
      {"Al + NaOH + H`2`O = NaAl(OH)`4` + H`2`", "2Al + 2NaOH + 6H`2`O = 2NaAl(OH)`4` + 3H`2`", "groups"},
      {"Ca`3`(PO`4`)`2` + SiO`2` + C = CaSiO`3` + P`4` + CO",
       "2Ca`3`(PO`4`)`2` + 6SiO`2` + 10C = 6CaSiO`3` + P`4` + 10CO", "groups"},
      // Hydrates: the count stays normal size.
      {"CuSO`4`.5H`2`O = CuSO`4` + H`2`O", "CuSO`4`.5H`2`O = CuSO`4` + 5H`2`O", "hydrate"},
      {"CuSO`4`*5H`2`O = CuSO`4` + H`2`O", "CuSO`4`.5H`2`O = CuSO`4` + 5H`2`O", "* written back as ."},
      {"Na`2`CO`3`.10H`2`O = Na`2`CO`3` + H`2`O", "Na`2`CO`3`.10H`2`O = Na`2`CO`3` + 10H`2`O",
       "two-digit hydrate"},
      // Redox, molecular.
      {"KMnO`4` + HCl = KCl + MnCl`2` + Cl`2` + H`2`O",
       "2KMnO`4` + 16HCl = 2KCl + 2MnCl`2` + 5Cl`2` + 8H`2`O", "redox"},
      {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O", "3Cu + 8HNO`3` = 3Cu(NO`3`)`2` + 2NO + 4H`2`O", "redox"},
      {"Zn + HNO`3` = Zn(NO`3`)`2` + NH`4`NO`3` + H`2`O",
       "4Zn + 10HNO`3` = 4Zn(NO`3`)`2` + NH`4`NO`3` + 3H`2`O", "redox"},
      {"FeS`2` + O`2` = Fe`2`O`3` + SO`2`", "4FeS`2` + 11O`2` = 2Fe`2`O`3` + 8SO`2`", "redox"},
      // Large coefficients that small-denominator fraction guessing misreads.
      {"K`4`Fe(CN)`6` + KMnO`4` + H`2`SO`4` = KHSO`4` + Fe`2`(SO`4`)`3` + MnSO`4` + HNO`3` + CO`2` + H`2`O",
       "10K`4`Fe(CN)`6` + 122KMnO`4` + 299H`2`SO`4` = 162KHSO`4` + 5Fe`2`(SO`4`)`3` + 122MnSO`4` + 60HNO`3` "
       "+ "
       "60CO`2` + 188H`2`O",
       "coefficients in the hundreds"},
      {"[Cr(N`2`H`4`CO)`6`]`4`[Cr(CN)`6`]`3` + KMnO`4` + H`2`SO`4` = K`2`Cr`2`O`7` + MnSO`4` + CO`2` + "
       "KNO`3` + "
       "K`2`SO`4` + H`2`O",
       "10[Cr(N`2`H`4`CO)`6`]`4`[Cr(CN)`6`]`3` + 1176KMnO`4` + 1399H`2`SO`4` = 35K`2`Cr`2`O`7` + 1176MnSO`4` "
       "+ "
       "420CO`2` + 660KNO`3` + 223K`2`SO`4` + 1879H`2`O",
       "coefficients in the thousands"},
      {"K`4`Fe(SCN)`6` + K`2`Cr`2`O`7` + H`2`SO`4` = Fe`2`(SO`4`)`3` + Cr`2`(SO`4`)`3` + CO`2` + H`2`O + "
       "K`2`SO`4` + "
       "KNO`3`",
       "6K`4`Fe(SCN)`6` + 97K`2`Cr`2`O`7` + 355H`2`SO`4` = 3Fe`2`(SO`4`)`3` + 97Cr`2`(SO`4`)`3` + 36CO`2` + "
       "355H`2`O + 91K`2`SO`4` + 36KNO`3`",
       "ten species"},
      {"Pb(N`3`)`2` + Cr(MnO`4`)`2` = Cr`2`O`3` + MnO`2` + Pb`3`O`4` + NO",
       "15Pb(N`3`)`2` + 44Cr(MnO`4`)`2` = 22Cr`2`O`3` + 88MnO`2` + 5Pb`3`O`4` + 90NO", "large coefficients"},
      {"Fe(CN)`6`^4-^ + MnO`4`^-^ + H^+^ = Fe^3+^ + Mn^2+^ + NO`3`^-^ + CO`2` + H`2`O",
       "5Fe(CN)`6`^4-^ + 61MnO`4`^-^ + 188H^+^ = 5Fe^3+^ + 61Mn^2+^ + 30NO`3`^-^ + 30CO`2` + 94H`2`O",
       "ionic, large coefficients"},
      // Ionic equations: the charge row.
      {"Cu + Ag^+^ = Cu^2+^ + Ag", "Cu + 2Ag^+^ = Cu^2+^ + 2Ag", "charge row"},
      {"Fe^3+^ + Cu = Fe^2+^ + Cu^2+^", "2Fe^3+^ + Cu = 2Fe^2+^ + Cu^2+^", "charge row"},
      {"Ag^+^(aq) + Cl^-^(aq) = AgCl(s)", "Ag^+^(aq) + Cl^-^(aq) = AgCl(s)", "net ionic with states"},
      // Redox in acid and in base, with charges or with electrons.
      {"MnO`4`^-^ + Fe^2+^ + H^+^ = Mn^2+^ + Fe^3+^ + H`2`O",
       "MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O", "acid, charges"},
      {"Cr(OH)`3` + ClO`3`^-^ + OH^-^ = CrO`4`^2-^ + Cl^-^ + H`2`O",
       "2Cr(OH)`3` + ClO`3`^-^ + 4OH^-^ = 2CrO`4`^2-^ + Cl^-^ + 5H`2`O", "base, charges"},
      {"MnO`4`^-^ + H^+^ + e^-^ = Mn^2+^ + H`2`O", "MnO`4`^-^ + 8H^+^ + 5e^-^ = Mn^2+^ + 4H`2`O",
       "acid half reaction"},
      {"Cr`2`O`7`^2-^ + H^+^ + e = Cr^3+^ + H`2`O", "Cr`2`O`7`^2-^ + 14H^+^ + 6e^-^ = 2Cr^3+^ + 7H`2`O",
       "acid half reaction, electron without its sign"},
      {"MnO`4`^-^ + H`2`O + e = MnO`2` + OH^-^", "MnO`4`^-^ + 2H`2`O + 3e^-^ = MnO`2` + 4OH^-^",
       "base half reaction"},
      {"Fe^2+^ = Fe^3+^ + e^-^", "Fe^2+^ = Fe^3+^ + e^-^", "oxidation half reaction"},
      {"SO`4`^-2^ + H^+^ + e = SO`2` + H`2`O", "SO`4`^2-^ + 4H^+^ + 2e^-^ = SO`2` + 2H`2`O",
       "charge typed sign first"},
      // Two degrees of freedom.
      {"H`2` + O`2` = H`2`O + H`2`O`2`", "3H`2` + 2O`2` = 2H`2`O + H`2`O`2`",
       "the electron row adds nothing: the shortest solution"},
      {"C + O`2` = CO + CO`2`", "3C + 2O`2` = 2CO + CO`2`", "shortest solution"},
      {"Fe + O`2` = FeO + Fe`2`O`3`", "3Fe + 2O`2` = FeO + Fe`2`O`3`", "shortest solution"},
      {"KClO`3` = KCl + KClO`4` + O`2`", "14KClO`3` = 4KCl + 10KClO`4` + O`2`",
       "electrons lost equal electrons gained"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Balance(c.marked), c.balanced) << c.marked << " (" << c.why << ")";
  }
}

TEST(Balancer, Failures) {
  struct Case {
    const char* marked;
    int status;
    const char* message;
    const char* why;
  } cases[] = {
      {"H`2`O = H`2`O`2`", 4, "Input Error.", "only the zero solution"},
      {"H2 + O2 = H2O", 4, "Input Error.", "reading fails"},
      {"H`2` + O`2`", 2, "Missing element type on one side.", "no side separator"},
      {"CH`4` + O`2` > CO`2` + H`2`O", 2, "Missing element type on one side.", "> alone is no arrow"},
      {"H`2` + Cl`2` = HCl + H`2`O", 2, "Missing element type on one side.", "O only on one side"},
      {"Xx + O`2` = XxO", 1, "Invalid element symbol entered, try again.", "unknown symbol"},
      {"NaOH + HCl + KOH = NaCl + KCl + H`2`O", 3, "Sorry, there is no unique solution.",
       "two degrees of freedom and no element changes its number"},
      {"H`2` + O`2` + N`2` + C = H`2`O + NO + CO + CH`4`", 3, "Sorry, there is no unique solution.",
       "more than two degrees of freedom"},
      {"H`2` + H`2`O = O`2`", 2, "Missing element type on one side.", "H only among the reactants"},
      {"H`2` + O`2` = H`2` + O`2`", 3, "Sorry, there is no unique solution.", "identity"},
      {"O`2` + N`2`O`4` = N`2`O`4`", 6, "Unable to balance your equation.",
       "the first species takes part in no solution"},
      {"H`2`O`2` + O`2` = H`2`O", 6, "Unable to balance your equation.",
       "the only solution needs a negative O2"},
      {"KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O", 6,
       "Unable to balance your equation.", "non-unique: the electron row admits no positive solution"},
      {"H`999999937` + O`999999929` = H`999999929`O`999999937`", 6, "Unable to balance your equation.",
       "coefficients beyond the integers: a status, not a crash"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Balance(c.marked), "status " + std::to_string(c.status)) << c.marked << " (" << c.why << ")";
    EXPECT_STREQ(GetEngineMessage(), c.message) << c.marked;
  }
}

TEST(Balancer, RecordAfterSuccess) {
  EquationWork w;
  ASSERT_EQ(Balance("Fe + O`2` = Fe`2`O`3`", &w), "4Fe + 3O`2` = 2Fe`2`O`3`");
  EXPECT_EQ(w.speciesCount, 3);
  EXPECT_EQ(w.reactantCount, 2);
  EXPECT_EQ(w.rowCount, 2);
  EXPECT_EQ(w.coefficient[0], 4);
  EXPECT_EQ(w.coefficient[1], 3);
  EXPECT_EQ(w.coefficient[2], 2);
  EXPECT_EQ(w.speciesText[2], "Fe2O3");

  ASSERT_EQ(Balance("Cu + Ag^+^ = Cu^2+^ + Ag", &w), "Cu + 2Ag^+^ = Cu^2+^ + 2Ag");
  EXPECT_EQ(w.rowCount, 3);  // Cu, Ag and the charge
}

TEST(Balancer, IntegerCoefficientsAreTheSmallestWholeNumbers) {
  struct Case {
    std::vector<Rational> x;
    std::vector<int> expected;
  } cases[] = {
      {{{1, 1}, {1, 3}, {1, 4}}, {12, 4, 3}},
      {{{1, 1}, {2, 3}, {2, 5}}, {15, 10, 6}},
      {{{1, 1}, {1, 7}, {1, 9}, {1, 11}}, {693, 99, 77, 63}},
      {{{1, 1}, {2500, 1}}, {1, 2500}},
      {{{1, 1}, {1, 2}, {1, 1}}, {2, 1, 2}},
      {{{1, 1}, {100000, 3}}, {3, 100000}},
  };
  for (const auto& c : cases) {
    std::vector<int> out(c.x.size());
    ASSERT_EQ(IntegerCoefficients(c.x, out), 0);
    EXPECT_EQ(out, c.expected);
  }
  // Coefficients that do not fit an int are status 6.
  std::vector<Rational> huge = {{1, 1}, {1, 2147483647}, {1, 2147483629}};
  std::vector<int> out(3);
  EXPECT_EQ(IntegerCoefficients(huge, out), 6);
}

TEST(Balancer, CheckBalanceWantsPositiveWholeNumbers) {
  EquationWork w;
  ASSERT_EQ(Balance("H`2` + O`2` = H`2`O", &w), "2H`2` + O`2` = 2H`2`O");
  struct Case {
    int a, b, c;
    int status;
  } cases[] = {
      {2, 1, 2, 0},  {4, 2, 4, 0},     // not reduced is still balanced
      {2, 1, -2, 6}, {-2, -1, -2, 6},  // negative coefficients are never balanced
      {2, 1, 0, 6},  {0, 0, 0, 6},    {2, 2, 2, 6},
  };
  for (const auto& c : cases) {
    w.coefficient[0] = c.a;
    w.coefficient[1] = c.b;
    w.coefficient[2] = c.c;
    EXPECT_EQ(CheckBalance(w), c.status) << c.a << " " << c.b << " " << c.c;
  }

  ASSERT_EQ(Balance("Cu + Ag^+^ = Cu^2+^ + Ag", &w), "Cu + 2Ag^+^ = Cu^2+^ + 2Ag");
  EXPECT_EQ(CheckBalance(w), 0);
  w.coefficient = {2, 4, 1, 4};  // copper 2 against 1
  EXPECT_EQ(CheckBalance(w), 6);
  w.coefficient = {1, 1, 1, 1};  // atoms balance, charge does not
  EXPECT_EQ(CheckBalance(w), 6);
}

TEST(Balancer, RedoxRowUsesExactTotals) {
  // Propane's carbon averages -8/3: shown as -2, counted as -8 (20 electrons to CO2, not 18).
  EquationWork w;
  ASSERT_EQ(ReadEquation(MarkupToKinds("C`3`H`8` + O`2` = CO`2` + H`2`O"), w), 0);
  std::vector<long long> row;
  ASSERT_EQ(BuildRedoxRow(w, row), 0);
  EXPECT_EQ(w.oxidation[0][0], -2);
  EXPECT_EQ(w.oxidationTotal[0][0], -8);
  EXPECT_EQ(w.oxidationTotal[2][0], 4);
  EXPECT_EQ(row, (std::vector<long long>{-8, 0, -4, 2}));

  // No element changes its number: no row.
  ASSERT_EQ(ReadEquation(MarkupToKinds("NaOH + HCl = NaCl + H`2`O"), w), 0);
  EXPECT_EQ(BuildRedoxRow(w, row), 1);
}

TEST(Balancer, LongResultIsNotCut) {
  // A record whose written equation is far beyond 255 characters.
  EquationWork w;
  std::string text = "C`10`H`22`";
  for (int i = 0; i < 14; ++i) text += "+C`10`H`22`";
  text += "=C`10`H`22`";
  for (int i = 0; i < 14; ++i) text += "+C`10`H`22`";
  ASSERT_EQ(ReadEquation(MarkupToKinds(text), w), 0);
  ASSERT_EQ(w.speciesCount, 30);
  for (int s = 0; s < w.speciesCount; ++s) w.coefficient[s] = 1000000 + s;
  MarkedText out;
  WriteBalancedEquation(w, out);
  EXPECT_GT(out.size(), 255u);
  EXPECT_EQ(out.kinds.size(), out.size());
  EXPECT_TRUE(out.text.starts_with("1000000C10H22 + 1000001C10H22"));
  EXPECT_TRUE(out.text.ends_with(" + 1000029C10H22"));
}

TEST(LeastSquares, SolvesAndReportsRank) {
  // Hess's law: C + O2 -> CO2, H2 + 1/2 O2 -> H2O, CH4 + 2 O2 -> CO2 + 2 H2O combine
  // to C + 2 H2 -> CH4 with the multipliers 1, 2, -1. Rows: C, O2, CO2, H2, H2O, CH4.
  const std::vector<double> a = {1, 0, 0, 1, 0.5, 2, -1, 0, -1, 0, 1, 0, 0, -1, -2, 0, 0, 1};
  const std::vector<double> b = {1, 0, 0, 2, 0, -1};
  LeastSquaresResult r;
  ASSERT_EQ(LeastSquares(6, 3, a, b, r), 0);
  EXPECT_EQ(r.rank, 3);
  EXPECT_NEAR(r.x[0], 1, 1e-12);
  EXPECT_NEAR(r.x[1], 2, 1e-12);
  EXPECT_NEAR(r.x[2], -1, 1e-12);

  // A repeated reaction: rank 2, the shortest combination, and no blow-up.
  const std::vector<double> twice = {1, 1, 2, 2};
  ASSERT_EQ(LeastSquares(2, 2, twice, std::vector<double>{2, 4}, r), kLeastSquaresRankDeficient);
  EXPECT_EQ(r.rank, 1);
  EXPECT_NEAR(r.x[0], 1, 1e-12);
  EXPECT_NEAR(r.x[1], 1, 1e-12);

  // Singular values up to max(rows, cols) * epsilon * the largest count as zero:
  // a column that differs by rounding noise is dependent, a small real difference is not.
  ASSERT_EQ(LeastSquares(2, 2, std::vector<double>{1, 1, 1, 1 + 1e-15}, std::vector<double>{2, 2}, r),
            kLeastSquaresRankDeficient);
  EXPECT_EQ(r.rank, 1);
  EXPECT_NEAR(r.x[0], 1, 1e-12);
  EXPECT_NEAR(r.x[1], 1, 1e-12);
  ASSERT_EQ(LeastSquares(2, 2, std::vector<double>{1, 1, 1, 1 + 1e-9}, std::vector<double>{2, 2 + 1e-9}, r),
            0);
  EXPECT_EQ(r.rank, 2);
  EXPECT_NEAR(r.x[0], 1, 1e-6);
  EXPECT_NEAR(r.x[1], 1, 1e-6);

  // An inconsistent system: the least-squares answer.
  ASSERT_EQ(LeastSquares(3, 1, std::vector<double>{1, 1, 1}, std::vector<double>{1, 2, 6}, r), 0);
  EXPECT_NEAR(r.x[0], 3, 1e-12);

  EXPECT_EQ(LeastSquares(2, 2, std::vector<double>{1, 0, 0}, std::vector<double>{1, 1}, r),
            kLeastSquaresBadInput);
  EXPECT_EQ(LeastSquares(1, 1, std::vector<double>{std::numeric_limits<double>::quiet_NaN()},
                         std::vector<double>{1}, r),
            kLeastSquaresBadInput);
  EXPECT_EQ(LeastSquares(0, 1, {}, {}, r), kLeastSquaresBadInput);
}

}  // namespace
}  // namespace tavilor
