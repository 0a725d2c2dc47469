/*
 * Tests the equation balancer end to end: marked text is read into an EquationWork record, solved
 * for whole coefficients and written back as marked text, and failures give a status and a
 * message. For equations with several independent balances, ComputeBalance returns a BalanceChoice
 * of separate reactions and multipliers, and a brute-force search confirms that no small balance
 * beats the chosen answer. Further tests cover the record after success, CheckBalance and
 * CheckBalanceOfTexts, the redox row, the scaling of rational solutions to whole numbers, long
 * output, and the LeastSquares solver. Most cases go through the Balance helper, which also checks
 * that two writers of the answer agree.
 */
#include "engine/equations/balancer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "engine/equations/least_squares.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Balances marked text and returns the result as marked text, or "status N".
std::string Balance(const std::string& marked, EquationWork* record = nullptr) {
  // Balances marked text and returns the written result. The record is copied out even when
  // balancing fails, so callers can inspect what was read.
  EquationWork work;
  MarkedText out;
  const int code = BalanceEquation(MarkupToKinds(marked), out, work);
  if (record) *record = work;
  // A failure is returned as the string "status N", so successes and failures compare in the same
  // single EXPECT_EQ.
  if (code != 0) return "status " + std::to_string(code);
  // FormatBalanceResult writes from the record alone, while out is the balancer's own output.
  // Every successful case checks that the two agree.
  EXPECT_EQ(FormatBalanceResult(work), KindsToMarkup(out)) << "the result text of tavilor-calc";
  return KindsToMarkup(out);
}

// Each case gives the typed equation, the expected answer and the reason. The rows show several
// rewrites: typed coefficients are dropped, -> and * are written back as = and ., states are kept,
// a sign-first charge comes back as 2-, a bare e gains its sign, and coefficients may pass 2^31.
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
      // Coefficients beyond 32 bits.
      {"P`46349` + O`46351` = P`2`O`5`", "92702P`46349` + 231745O`46351` = 2148322499P`2`O`5`",
       "the product's coefficient passes 2^31"},
      // Every formula the formula parser reads: any adduct after the dot, nested groups.
      {"CuSO`4`.5NH`3` = CuSO`4` + NH`3`", "CuSO`4`.5NH`3` = CuSO`4` + 5NH`3`", "ammonia adduct, not water"},
      {"Pb`3`(VO`4`)`2`.PbCl`2` + HCl = VO`2`Cl + PbCl`2` + H`2`O",
       "Pb`3`(VO`4`)`2`.PbCl`2` + 8HCl = 2VO`2`Cl + 4PbCl`2` + 4H`2`O", "a salt after the dot"},
      {"Fe`3`(Fe(CN)`6`)`2` = Fe + C + N", "Fe`3`(Fe(CN)`6`)`2` = 5Fe + 12C + 12N", "nested round groups"},
      {"CuCl`2`.12NH`3` = CuCl`2` + NH`3`", "CuCl`2`.12NH`3` = CuCl`2` + 12NH`3`",
       "a two-digit count before a formula other than water"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Balance(c.marked), c.balanced) << c.marked << " (" << c.why << ")";
  }
}

// Each case gives the expected status and message. In the rows, 1 is an unknown symbol, 2 an
// element on one side only or no separator, 3 no unique solution, 4 input that does not read or
// admits only zero, and 6 no positive or representable balance.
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
      {"H`2` + O`2` + N`2` + C + S = H`2`O + NO + CO + CH`4` + SO`2` + H`2`S", 3,
       "Sorry, there is no unique solution.", "five independent balances: more than the search takes"},
      {"H`2` + O`2` = H`2` + O`2` + H`2`O + H`2`O`2` + O`3` + H`2`O`3`", 3,
       "Sorry, there is no unique solution.", "six independent balances"},
      {"H`2` + H`2`O = O`2`", 2, "Missing element type on one side.", "H only among the reactants"},
      {"O`2` + N`2`O`4` = N`2`O`4`", 6, "Unable to balance your equation.",
       "the first species takes part in no solution"},
      {"H`2`O`2` + O`2` = H`2`O", 6, "Unable to balance your equation.",
       "the only solution needs a negative O2"},
      {"H`2`O`2` + O`2` = H`2`O + H`2`O", 6, "Unable to balance your equation.",
       "two independent balances, none of them positive"},
      {"C`100003` + O`99991` = CO + CO`2` + C`2`O", 6, "Unable to balance your equation.",
       "three balances whose search passes 64 bits"},
      {"H`999999937` + O`999999929` = H`999999929`O`999999937`", 6, "Unable to balance your equation.",
       "coefficients near 10^18 whose atom totals pass 64 bits: a status, not a crash"},
      {"H`999999937` + O`999999929` + N`999999893` = H`999999929`O`999999937`N`999999883`", 6,
       "Unable to balance your equation.", "coefficients beyond 64 bits"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Balance(c.marked), "status " + std::to_string(c.status)) << c.marked << " (" << c.why << ")";
    // The message is read after Balance has returned, so it belongs to this case's failure.
    EXPECT_STREQ(GetEngineMessage(), c.message) << c.marked;
  }
}

// Equations that balance in more than one independent way: the answer, how
// many independent balances there are, and why the answer is the usual one.
struct SeveralCase {
  // SeveralCase fields are the typed equation, the expected answer, how many independent balances
  // the equation has, and why that answer is the one chosen.
  const char* marked;
  const char* balanced;
  int independent;
  const char* why;
};
constexpr SeveralCase kSeveralBalances[] = {
    {"KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O",
     "2KMnO`4` + 5H`2`O`2` + 3H`2`SO`4` = K`2`SO`4` + 2MnSO`4` + 5O`2` + 8H`2`O", 2,
     "the peroxide oxygen becomes O2, the oxygen at -2 stays at -2"},
    {"MnO`4`^-^ + H`2`O`2` + H^+^ = Mn^2+^ + O`2` + H`2`O",
     "2MnO`4`^-^ + 5H`2`O`2` + 6H^+^ = 2Mn^2+^ + 5O`2` + 8H`2`O", 2, "the same, ionic"},
    {"Cr`2`O`7`^2-^ + H`2`O`2` + H^+^ = Cr^3+^ + O`2` + H`2`O",
     "Cr`2`O`7`^2-^ + 3H`2`O`2` + 8H^+^ = 2Cr^3+^ + 3O`2` + 7H`2`O", 2, "dichromate and peroxide"},
    {"H`2`O`2` + KMnO`4` = MnO`2` + KOH + O`2` + H`2`O",
     "3H`2`O`2` + 2KMnO`4` = 2MnO`2` + 2KOH + 3O`2` + 2H`2`O", 2, "peroxide in base"},
    {"KClO`3` + HCl = KCl + Cl`2` + H`2`O + ClO`2`", "2KClO`3` + 4HCl = 2KCl + Cl`2` + 2H`2`O + 2ClO`2`", 2,
     "the chloride that stays chloride"},
    {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O", "2Cu + 6HNO`3` = 2Cu(NO`3`)`2` + NO + NO`2` + 3H`2`O",
     2, "no class decides: the smallest sum"},
    {"KClO`3` = KCl + KClO`4` + O`2`", "2KClO`3` = KCl + KClO`4` + O`2`", 2,
     "no class decides: the smallest sum, not the electron pairing's 14, 4, 10, 1"},
    {"C + O`2` = CO + CO`2`", "3C + 2O`2` = 2CO + CO`2`", 2, "the smallest sum"},
    {"H`2` + O`2` = H`2`O + H`2`O`2`", "3H`2` + 2O`2` = 2H`2`O + H`2`O`2`", 2, "the smallest sum"},
    {"Fe + O`2` = FeO + Fe`2`O`3`", "3Fe + 2O`2` = FeO + Fe`2`O`3`", 2, "the smallest sum"},
    {"Fe`2`O`3` + C = Fe + CO + CO`2`", "Fe`2`O`3` + 2C = 2Fe + CO + CO`2`", 2, "the smallest sum"},
    {"NaOH + HCl + KOH = NaCl + KCl + H`2`O", "NaOH + 2HCl + KOH = NaCl + KCl + 2H`2`O", 2,
     "two reactions written as one, no element changes its number"},
    {"H`2`O`2` + MnO`2` = H`2`O + O`2` + MnO`2`", "2H`2`O`2` + MnO`2` = 2H`2`O + O`2` + MnO`2`", 2,
     "a catalyst on both sides"},
    {"H`2` + O`2` = H`2` + O`2`", "H`2` + O`2` = H`2` + O`2`", 2, "every species on both sides"},
    {"Fe^3+^ + e = Fe^2+^ + Fe", "2Fe^3+^ + 4e^-^ = Fe^2+^ + Fe", 2, "electrons take part in no class"},
    {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + N`2`O + H`2`O",
     "6Cu + 16HNO`3` = 6Cu(NO`3`)`2` + NO + NO`2` + N`2`O + 8H`2`O", 3, "three independent balances"},
    {"Zn + HNO`3` = Zn(NO`3`)`2` + NO + N`2`O + NH`4`NO`3` + H`2`O",
     "11Zn + 28HNO`3` = 11Zn(NO`3`)`2` + 2NO + N`2`O + NH`4`NO`3` + 12H`2`O", 3,
     "the nitrate that stays nitrate"},
    {"KMnO`4` + H`2`O`2` + H`2`SO`4` + NaCl = K`2`SO`4` + MnSO`4` + O`2` + H`2`O + Na`2`SO`4` + Cl`2`",
     "2KMnO`4` + 4H`2`O`2` + 4H`2`SO`4` + 2NaCl = K`2`SO`4` + 2MnSO`4` + 4O`2` + 8H`2`O + Na`2`SO`4` + Cl`2`",
     3, "ten species"},
    {"H`2` + O`2` + N`2` + C = H`2`O + NO + CO + CH`4`",
     "3H`2` + 2O`2` + N`2` + 2C = H`2`O + 2NO + CO + CH`4`", 4, "four independent balances"},
};

// The element totals of `coefficients` (0 where a species takes no part): true
// when every element and the charge balance.
bool Balances(const EquationWork& w, const std::vector<long long>& coefficients) {
  // Checks a coefficient vector directly against each species' entries, apart from CheckBalance.
  // Reactants add and products subtract, and every element total and the charge must come to zero.
  std::map<std::string, long long> atoms;
  long long charge = 0;
  for (int s = 0; s < w.speciesCount; ++s) {
    // A coefficient of 0 leaves its species out, so one independent reaction that uses only some
    // species can be checked on its own. For example, 2H2 + O2 = 2H2O with {2, 1, 2} gives H 4 - 4
    // and O 2 - 2.
    const long long signedCount = s < w.reactantCount ? coefficients[s] : -coefficients[s];
    charge += signedCount * w.charge[s];
    for (int e = 0; e < w.entryCount[s]; ++e)
      atoms[std::string(w.Symbol(s, e))] += signedCount * w.atomCount[s][e];
  }
  return charge == 0 && std::all_of(atoms.begin(), atoms.end(), [](const auto& a) { return a.second == 0; });
}

// For each case the answer text must match. ComputeBalance must report the stated number of
// independent balances, with exactly one reaction and one multiplier for each.
TEST(Balancer, SeveralIndependentBalances) {
  for (const SeveralCase& c : kSeveralBalances) {
    SCOPED_TRACE(std::string(c.marked) + " (" + c.why + ")");
    EXPECT_EQ(Balance(c.marked), c.balanced);
    BalanceResult r;
    ASSERT_EQ(ComputeBalance(MarkupToKinds(c.marked), r), 0);
    const BalanceChoice& choice = r.choice;
    EXPECT_EQ(choice.independentBalances, c.independent);
    ASSERT_EQ(choice.reactions.size(), static_cast<std::size_t>(c.independent));
    ASSERT_EQ(choice.multipliers.size(), choice.reactions.size());
    // The reactions balance, each on its own, and add up to the answer with positive multipliers.
    std::vector<long long> sum(static_cast<std::size_t>(r.work.speciesCount), 0);
    // Every multiplier must be positive and every reaction must balance alone. Their weighted sum
    // must equal scale times the answer: for permanganate and peroxide, (1) + 5 x (2) gives 4, 10,
    // 6, 2, 4, 10, 16, which is 2 times 2, 5, 3, 1, 2, 5, 8.
    for (std::size_t i = 0; i < choice.reactions.size(); ++i) {
      EXPECT_GT(choice.multipliers[i], 0);
      EXPECT_TRUE(Balances(r.work, choice.reactions[i])) << "reaction " << i + 1;
      for (std::size_t s = 0; s < sum.size(); ++s) sum[s] += choice.multipliers[i] * choice.reactions[i][s];
    }
    for (std::size_t s = 0; s < sum.size(); ++s) EXPECT_EQ(sum[s], choice.scale * r.work.coefficient[s]) << s;
  }
}

// FormatBalanceFamily writes the number of independent balances on the first line, then one line
// per reaction. A single balance prints 1 and the answer itself.
TEST(Balancer, FamilyPrintsTheIndependentReactions) {
  struct Case {
    const char* marked;
    const char* family;
  } cases[] = {
      {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O",
       "2\n3Cu + 8HNO`3` = 3Cu(NO`3`)`2` + 2NO + 4H`2`O\nCu + 4HNO`3` = Cu(NO`3`)`2` + 2NO`2` + 2H`2`O"},
      {"KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O",
       "2\n4KMnO`4` + 6H`2`SO`4` = 2K`2`SO`4` + 4MnSO`4` + 5O`2` + 6H`2`O\n2H`2`O`2` = O`2` + 2H`2`O"},
      {"Fe + O`2` = Fe`2`O`3`", "1\n4Fe + 3O`2` = 2Fe`2`O`3`"},
      {"Fe^3+^ + e = Fe^2+^ + Fe", "2\nFe^3+^ + e^-^ = Fe^2+^\nFe^3+^ + 3e^-^ = Fe"},
  };
  for (const auto& c : cases) {
    BalanceResult r;
    ASSERT_EQ(ComputeBalance(MarkupToKinds(c.marked), r), 0) << c.marked;
    EXPECT_EQ(FormatBalanceFamily(r), c.family) << c.marked;
  }
}

// The rule spelled out naively: every balance with coefficients up to `box`,
// the most (element, oxidation number) classes with as many atoms left as
// right, then the smallest sum, then the smallest coefficients in order.
std::vector<long long> NaiveChoice(EquationWork w, long long box) {
  const int n = w.speciesCount;
  std::vector<std::vector<ElementOxidation>> numbers(static_cast<std::size_t>(n));
  for (int s = 0; s < n; ++s) {
    // Species with no element entries, such as a typed electron, get no oxidation numbers and so
    // join no class.
    if (w.entryCount[s] > 0) AssignOxidationNumbers(w.speciesText[s], w.charge[s], numbers[s]);
  }
  // The search starts at all ones and never tries 0, so every species takes part in every vector
  // tried.
  std::vector<long long> x(static_cast<std::size_t>(n), 1);
  std::vector<long long> best;
  std::tuple<long long, long long> bestKey;  // (-classes, sum)
  while (true) {
    // w was taken by value, so writing trial coefficients here leaves the caller's record
    // untouched.
    for (int s = 0; s < n; ++s) w.coefficient[s] = x[s];
    // CheckBalance passes only positive whole balances, so vectors that balance atoms but not
    // charge are skipped.
    if (CheckBalance(w) == 0) {
      std::map<std::tuple<std::string, long long, long long>, long long> classes;  // left minus right
      for (int s = 0; s < n; ++s) {
        for (const ElementOxidation& e : numbers[s]) {
          // Dividing the total and the atom count by their gcd makes the class the average
          // oxidation number as a reduced fraction. Oxygen in H2O2 (total -2, atoms 2) becomes
          // (-1, 1), while oxygen in water stays (-2, 1).
          const long long g = std::gcd(e.total, e.atoms);
          // Atoms are added on the left and subtracted on the right, so a class whose count ends
          // at zero keeps its atoms at that oxidation number.
          classes[{e.symbol, e.total / g, e.atoms / g}] += (s < w.reactantCount ? 1 : -1) * x[s] * e.atoms;
        }
      }
      const long long balanced =
          std::count_if(classes.begin(), classes.end(), [](const auto& c) { return c.second == 0; });
      // The class count is negated so the ordinary tuple order ranks more balanced classes first,
      // then the smaller sum.
      const std::tuple<long long, long long> key{-balanced, std::accumulate(x.begin(), x.end(), 0LL)};
      // x < best compares vectors lexicographically, which is the "smallest coefficients in order"
      // rule.
      if (best.empty() || key < bestKey || (key == bestKey && x < best)) {
        best = x;
        bestKey = key;
      }
    }
    // Works like an odometer: trailing positions at box reset to 1 and the next one to the left is
    // incremented. When every position is at box, k drops below 0 and the loop ends after box^n
    // vectors, for example 6^6 = 46656 for six species.
    int k = n - 1;
    while (k >= 0 && x[k] == box) x[k--] = 1;
    if (k < 0) break;
    ++x[k];
  }
  return best;
}

// box must reach the answer's largest coefficient, or the answer itself would never be enumerated
// and could not be matched.
TEST(Balancer, NoBalanceInABoxBeatsTheAnswer) {
  struct Case {
    const char* marked;
    long long box;  // at least the answer's largest coefficient
  } cases[] = {
      {"H`2`O`2` + KMnO`4` = MnO`2` + KOH + O`2` + H`2`O", 3},
      {"KClO`3` + HCl = KCl + Cl`2` + H`2`O + ClO`2`", 4},
      {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O", 6},
      {"KClO`3` = KCl + KClO`4` + O`2`", 6},
      {"Fe`2`O`3` + C = Fe + CO + CO`2`", 5},
      {"NaOH + HCl + KOH = NaCl + KCl + H`2`O", 3},
  };
  for (const auto& c : cases) {
    EquationWork w;
    MarkedText out;
    ASSERT_EQ(BalanceEquation(MarkupToKinds(c.marked), out, w), 0) << c.marked;
    // Only the first speciesCount coefficients are compared, because that is how many NaiveChoice
    // returns.
    const std::vector<long long> answer(w.coefficient.begin(), w.coefficient.begin() + w.speciesCount);
    EXPECT_EQ(NaiveChoice(w, c.box), answer) << c.marked;
  }
}

TEST(Balancer, PageSaysWhyTheAnswerWasChosen) {
  struct Case {
    const char* marked;
    std::vector<std::string> says;
    std::vector<std::string> saysNot;
  } cases[] = {
      {"KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O",
       {"<strong>2 independent balances</strong>", "(1) 4KMnO<sub>4</sub> + 6H<sub>2</sub>SO<sub>4</sub>",
        "(2) 2H<sub>2</sub>O<sub>2</sub> = O<sub>2</sub> + 2H<sub>2</sub>O",
        "only the atoms that must change their oxidation number change it",
        "Here O at -2 stays at -2 (20 atoms on each side)", "their sum is 26",
        "That answer is (1) + 5 x (2), divided by 2: a = 2, b = 5, c = 3, d = 1, e = 2, f = 5, g = 8.",
        "K: a = 2d", "O: 4a + 2b + 4c = 4d + 4e + 2f + g", "<td>O</td><td>30</td><td>30</td>"},
       {"Charge", "the charge"}},
      {"Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O",
       {"<strong>2 independent balances</strong>",
        "No balance keeps more atoms at their oxidation number than another, so the usual answer is the one "
        "with the smallest coefficients: their sum is 15.",
        "That answer is (1) + (2), divided by 2"},
       {"stays at"}},
      {"MnO`4`^-^ + H^+^ + e^-^ = Mn^2+^ + H`2`O",
       {"They fix the ratios of the coefficients", "Charge: -a + b - c = 2d",
        "count the atoms of each element, and the charge, on both sides",
        "<td>Charge</td><td>2</td><td>2</td>"},
       {"independent balances"}},
  };
  // CalcBalance writes the explanation page to a fresh path, and the page is read back as text.
  // Each says string must appear and each saysNot string must not.
  for (const auto& c : cases) {
    BalanceResult r;
    const std::string path = GetPagePath();
    ASSERT_EQ(CalcBalance(MarkupToKinds(c.marked), r, path), 0) << c.marked;
    // The quoted sums are the answers' coefficient sums: 2 + 5 + 3 + 1 + 2 + 5 + 8 = 26 for
    // permanganate and peroxide, and 2 + 6 + 2 + 1 + 1 + 3 = 15 for copper with both oxides.
    const std::string page = ReadPageFile(path);
    for (const std::string& text : c.says)
      EXPECT_NE(page.find(text), std::string::npos) << c.marked << ": " << text;
    for (const std::string& text : c.saysNot)
      EXPECT_EQ(page.find(text), std::string::npos) << c.marked << ": " << text;
  }
}

TEST(Balancer, TheTextsAreTheLastGuard) {
  // A record whose entries say water where the text says ammonia, as the
  // reader once read every hydrate: the record balances, the texts do not.
  EquationWork w;
  // CheckBalance works from the record's entries, while CheckBalanceOfTexts reads each species
  // text again. The ammonia adduct passes both.
  ASSERT_EQ(Balance("CuSO`4`.5NH`3` = CuSO`4` + NH`3`", &w), "CuSO`4`.5NH`3` = CuSO`4` + 5NH`3`");
  EXPECT_EQ(CheckBalanceOfTexts(w), 0);
  EquationWork water;
  ASSERT_EQ(Balance("CuSO`4`.5H`2`O = CuSO`4` + H`2`O", &water), "CuSO`4`.5H`2`O = CuSO`4` + 5H`2`O");
  // With the text swapped to the ammonia adduct, the entries still describe water, so the record
  // balances but the texts do not.
  water.speciesText[0] = "CuSO4.5NH3";
  EXPECT_EQ(CheckBalance(water), 0);
  // The status is cleared so that the recorded status can only have come from CheckBalanceOfTexts.
  SetEngineStatus(kStatusNone);
  EXPECT_EQ(CheckBalanceOfTexts(water), 6);
  EXPECT_EQ(GetEngineStatus(), kStatusUnableToBalance);
  // A text that cannot be read also returns 6 instead of passing.
  water.speciesText[1] = "Cu(";  // a text that does not read is no balance either
  EXPECT_EQ(CheckBalanceOfTexts(water), 6);
}

// After a success the record keeps the counts, one row per element, the final coefficients and the
// plain species text with its marks removed.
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
  // An ionic equation gets one row more than its elements: copper, silver and the charge give
  // three.
  EXPECT_EQ(w.rowCount, 3);  // Cu, Ag and the charge
}

// IntegerCoefficients scales rationals by the common multiple of their denominators and keeps the
// whole numbers. For example, 1, 1/3, 1/4 times 12 give 12, 4, 3, and 1, 2/3, 2/5 times 15 give
// 15, 10, 6.
TEST(Balancer, IntegerCoefficientsAreTheSmallestWholeNumbers) {
  struct Case {
    std::vector<Rational> x;
    std::vector<long long> expected;
  } cases[] = {
      {{{1, 1}, {1, 3}, {1, 4}}, {12, 4, 3}},
      {{{1, 1}, {2, 3}, {2, 5}}, {15, 10, 6}},
      {{{1, 1}, {1, 7}, {1, 9}, {1, 11}}, {693, 99, 77, 63}},
      {{{1, 1}, {2500, 1}}, {1, 2500}},
      {{{1, 1}, {1, 2}, {1, 1}}, {2, 1, 2}},
      {{{1, 1}, {100000, 3}}, {3, 100000}},
      // Beyond 32 bits: whole numbers of 64 bits are kept.
      {{{1, 1}, {1, 2147483647}, {1, 2147483629}}, {2147483647LL * 2147483629LL, 2147483629, 2147483647}},
  };
  for (const auto& c : cases) {
    std::vector<long long> out(c.x.size());
    // A return of 0 means every scaled value fit into a long long.
    ASSERT_EQ(IntegerCoefficients(c.x, out), 0);
    EXPECT_EQ(out, c.expected);
  }
  // Coefficients beyond 64 bits are status 6.
  std::vector<Rational> huge = {{1, 1}, {1, 2147483647}, {1, 2147483629}, {1, 2147483587}};
  std::vector<long long> out(4);
  EXPECT_EQ(IntegerCoefficients(huge, out), 6);
}

// CheckBalance accepts any positive multiple of a balance, not only the reduced one. A zero, a
// negative coefficient, or an unbalanced element gives 6; for {2, 2, 2}, oxygen is 4 on the left
// against 2 on the right.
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
  // The four coefficients follow the typed order Cu, Ag+, Cu2+, Ag.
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
  // BuildRedoxRow fills oxidation with the number shown for each element and oxidationTotal with
  // the whole species' sum for it. The row is built from the totals.
  ASSERT_EQ(BuildRedoxRow(w, row), 0);
  EXPECT_EQ(w.oxidation[0][0], -2);
  EXPECT_EQ(w.oxidationTotal[0][0], -8);
  EXPECT_EQ(w.oxidationTotal[2][0], 4);
  EXPECT_EQ(row, (std::vector<long long>{-8, 0, -4, 2}));

  // No element changes its number: no row.
  ASSERT_EQ(ReadEquation(MarkupToKinds("NaOH + HCl = NaCl + H`2`O"), w), 0);
  // When no element changes its oxidation number, BuildRedoxRow returns 1 and there is no redox
  // row.
  EXPECT_EQ(BuildRedoxRow(w, row), 1);
}

TEST(Balancer, LongResultIsNotCut) {
  // A record whose written equation is far beyond 255 characters.
  EquationWork w;
  // Fifteen decane terms on each side make 30 species. Coefficients of seven digits push the
  // written text well past 255 characters.
  std::string text = "C`10`H`22`";
  for (int i = 0; i < 14; ++i) text += "+C`10`H`22`";
  text += "=C`10`H`22`";
  for (int i = 0; i < 14; ++i) text += "+C`10`H`22`";
  ASSERT_EQ(ReadEquation(MarkupToKinds(text), w), 0);
  ASSERT_EQ(w.speciesCount, 30);
  // Each coefficient is distinct, 1000000 + s, so checking the start and the end also confirms the
  // order and that the last term was not dropped.
  for (int s = 0; s < w.speciesCount; ++s) w.coefficient[s] = 1000000 + s;
  MarkedText out;
  WriteBalancedEquation(w, out);
  EXPECT_GT(out.size(), 255u);
  // The kinds must stay one per character even when the text is long.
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
  // Rows [1, 1] and [2, 2] are dependent, so the status reports rank deficiency but x is still
  // filled in. Of all solutions of x0 + x1 = 2 it holds the shortest one, (1, 1).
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

  // Bad input covers a matrix with the wrong number of entries for its shape, a NaN entry, and
  // zero rows.
  EXPECT_EQ(LeastSquares(2, 2, std::vector<double>{1, 0, 0}, std::vector<double>{1, 1}, r),
            kLeastSquaresBadInput);
  EXPECT_EQ(LeastSquares(1, 1, std::vector<double>{std::numeric_limits<double>::quiet_NaN()},
                         std::vector<double>{1}, r),
            kLeastSquaresBadInput);
  EXPECT_EQ(LeastSquares(0, 1, {}, {}, r), kLeastSquaresBadInput);
}

}  // namespace
}  // namespace tavilor
