// The four balance wizard methods: the steps each writes (code and text),
// what each step highlights, the notes of the redox pages, and the statuses
// where a method cannot balance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/inspection_wizard.h"
#include "engine/equations/redox_equation.h"
#include "engine/equations/redox_wizard.h"
#include "engine/equations/wizard_steps.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

using enum WizardMethod;

// Runs one method on marked text and returns its result even when the method fails. The wizard's
// return code is written to *code only when a pointer is given, so callers that only want steps
// can leave it out.
WizardResult RunWizard(WizardMethod method, const std::string& marked, int* code = nullptr) {
  WizardResult result;
  // The status is cleared first so that GetEngineStatus afterwards reflects this run. Without the
  // reset, a status left by an earlier case could match a later expectation.
  SetEngineStatus(kStatusNone);
  const int status = RunBalanceWizard(method, MarkupToKinds(marked), result);
  if (code) *code = status;
  return result;
}

// Runs a method that must balance `equation`; no steps when it did not.
WizardResult Balanced(WizardMethod method, const std::string& equation) {
  int code = -1;
  WizardResult result = RunWizard(method, equation, &code);
  EXPECT_EQ(code, 0) << equation << ": " << GetEngineMessage();
  // On failure the steps are cleared, so every caller sees an empty list. A step comparison then
  // fails plainly, and an index assert stops before reading stale partial steps.
  if (code != 0) result.steps.clear();
  return result;
}

// Writes each step as its code, a blank, then its marked text, such as "100 1C`2`H`6` + O`2` ->
// CO`2` + 3H`2`O". A method's whole run can then be compared as one vector of strings.
std::vector<std::string> Lines(const StepList& steps) {
  std::vector<std::string> lines;
  for (const WizardStep& step : steps) lines.push_back(std::to_string(step.code) + ' ' + StepMarkup(step));
  return lines;
}

// The highlighted characters of a step, in order.
std::string Highlighted(const WizardStep& step) {
  // Walks the text and the kinds side by side, so kinds must hold one entry for each character of
  // the text.
  std::string out;
  for (std::size_t i = 0; i < step.text.size(); ++i) {
    // Kinds are bit flags, so the test uses & and a highlighted character counts whatever other
    // flags it carries. In the first ethane step, the flagged characters 1, H, 3 and H give
    // "1H3H".
    if (step.text.kinds[i] & KIND_HIGHLIGHT) out.push_back(step.text.text[i]);
  }
  return out;
}

// Each case lists every step one method writes, in order, with the step code in front. The why
// text is attached through SCOPED_TRACE so a mismatch names what the sequence was meant to show.
TEST(BalanceWizard, StepsOfEachMethod) {
  struct Case {
    WizardMethod method;
    const char* equation;
    std::vector<std::string> steps;
    const char* why;
  } cases[] = {
      {kInspection,
       "C`2`H`6` + O`2` = CO`2` + H`2`O",
       {"100 1C`2`H`6` + O`2` -> CO`2` + 3H`2`O", "200 1C`2`H`6` + O`2` -> 2CO`2` + 3H`2`O",
        "200 1C`2`H`6` + 7/2O`2` -> 2CO`2` + 3H`2`O", "999 2C`2`H`6` + 7O`2` = 4CO`2` + 6H`2`O"},
       "H first (most atoms in the largest species), then C and O in element order"},
      {kInspection,
       "Fe + O`2` = Fe`2`O`3`",
       {"100 Fe + 3O`2` -> 2Fe`2`O`3`", "999 4Fe + 3O`2` = 2Fe`2`O`3`"},
       "the step that completes every coefficient gets no page"},
      {kInspection,
       "Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O",
       {"100 1Cu + HNO`3` -> 1Cu(NO`3`)`2` + NO + H`2`O", "300 1Cu + xHNO`3` -> 1Cu(NO`3`)`2` + NO + H`2`O",
        "400 1Cu + xHNO`3` -> 1Cu(NO`3`)`2` + NO + x/2H`2`O",
        "400 1Cu + xHNO`3` -> 1Cu(NO`3`)`2` + (x-2)NO + x/2H`2`O",
        "500 1Cu + 8/3HNO`3` -> 1Cu(NO`3`)`2` + 2/3NO + 4/3H`2`O",
        "999 3Cu + 8HNO`3` = 3Cu(NO`3`)`2` + 2NO + 4H`2`O"},
       "x, expressions over a denominator, x from oxygen; the old denominator divides once"},
      {kInspection,
       "Cu + Ag^+^ = Cu^2+^ + Ag",
       {"100 1Cu + Ag^+^ -> 1Cu^2+^ + Ag", "700 1Cu + 2Ag^+^ -> 1Cu^2+^ + Ag",
        "999 Cu + 2Ag^+^ = Cu^2+^ + 2Ag"},
       "lone elements only: the first step still starts; then the charge"},
      {kInspection,
       "Fe^3+^ + Sn^2+^ = Fe^2+^ + Sn^4+^",
       {"100 1Fe^3+^ + Sn^2+^ -> 1Fe^2+^ + Sn^4+^", "300 1Fe^3+^ + xSn^2+^ -> 1Fe^2+^ + Sn^4+^",
        "400 1Fe^3+^ + xSn^2+^ -> 1Fe^2+^ + xSn^4+^", "800 1Fe^3+^ + 1/2Sn^2+^ -> 1Fe^2+^ + 1/2Sn^4+^",
        "999 2Fe^3+^ + Sn^2+^ = 2Fe^2+^ + Sn^4+^"},
       "x from the charge"},
      {kInspection,
       "MnO`4`^-^ + H`2`O`2` + H^+^ = Mn^2+^ + O`2` + H`2`O",
       {"100 1MnO`4`^-^ + H`2`O`2` + H^+^ -> 1Mn^2+^ + O`2` + H`2`O",
        "700 1MnO`4`^-^ + H`2`O`2` + 3H^+^ -> 1Mn^2+^ + O`2` + H`2`O",
        "300 1MnO`4`^-^ + xH`2`O`2` + 3H^+^ -> 1Mn^2+^ + O`2` + H`2`O",
        "400 1MnO`4`^-^ + xH`2`O`2` + 3H^+^ -> 1Mn^2+^ + O`2` + (2x+3)/2H`2`O",
        "400 1MnO`4`^-^ + xH`2`O`2` + 3H^+^ -> 1Mn^2+^ + (2x+5)/4O`2` + (2x+3)/2H`2`O",
        "900 1MnO`4`^-^ + 5/2H`2`O`2` + 3H^+^ -> 1Mn^2+^ + 5/2O`2` + 4H`2`O",
        "999 2MnO`4`^-^ + 5H`2`O`2` + 6H^+^ = 2Mn^2+^ + 5O`2` + 8H`2`O"},
       "x from the oxidation numbers once elements and charge are used"},
      {kOxidationNumber,
       "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^",
       {"201 MnO`4`^-^ + Fe^2+^ -> Mn^2+^ + Fe^3+^", "202 MnO`4`^-^ + Fe^2+^ -> Mn^2+^ + Fe^3+^",
        "204 MnO`4`^-^ + Fe^2+^ -> Mn^2+^ + Fe^3+^", "250 1MnO`4`^-^ + 5Fe^2+^ -> 1Mn^2+^ + 5Fe^3+^",
        "217 1MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> 1Mn^2+^ + 5Fe^3+^",
        "227 1MnO`4`^-^ + 5Fe^2+^ -> 1Mn^2+^ + 5Fe^3+^ + 8OH^-^",
        "218 MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O",
        "228 MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^"},
       "the medium is the user's choice; one atom changes on each side, no 203"},
      {kOxidationNumber,
       "Zn + Cu^2+^ = Zn^2+^ + Cu",
       {"201 Zn + Cu^2+^ -> Zn^2+^ + Cu", "202 Zn + Cu^2+^ -> Zn^2+^ + Cu",
        "250 1Zn + 1Cu^2+^ -> 1Zn^2+^ + 1Cu", "218 Zn + Cu^2+^ = Zn^2+^ + Cu",
        "228 Zn + Cu^2+^ = Zn^2+^ + Cu"},
       "charges already equal: no 217 or 227, the finish writes the equation with = and no 1"},
      {kOxidationNumber,
       "MnO`4`^-^ + Fe^2+^ + H^+^ = Mn^2+^ + Fe^3+^ + H`2`O",
       {"201 MnO`4`^-^ + Fe^2+^ + H^+^ -> Mn^2+^ + Fe^3+^ + H`2`O",
        "202 MnO`4`^-^ + Fe^2+^ + H^+^ -> Mn^2+^ + Fe^3+^ + H`2`O",
        "204 MnO`4`^-^ + Fe^2+^ + H^+^ -> Mn^2+^ + Fe^3+^ + H`2`O",
        "205 1MnO`4`^-^ + 5Fe^2+^ + H^+^ -> 1Mn^2+^ + 5Fe^3+^ + H`2`O",
        "207 1MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> 1Mn^2+^ + 5Fe^3+^ + H`2`O",
        "208 1MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> 1Mn^2+^ + 5Fe^3+^ + 4H`2`O"},
       "hydrogen ion from the charge, water from oxygen"},
      {kOxidationNumber,
       "Cl`2` + OH^-^ = Cl^-^ + ClO`3`^-^ + H`2`O",
       {"201 Cl`2` + Cl`2` -> Cl^-^ + ClO`3`^-^", "202 Cl`2` + Cl`2` -> Cl^-^ + ClO`3`^-^",
        "203 Cl`2` + Cl`2` -> Cl^-^ + ClO`3`^-^", "204 Cl`2` + Cl`2` -> Cl^-^ + ClO`3`^-^",
        "250 3Cl`2` -> 5Cl^-^ + 1ClO`3`^-^", "217 3Cl`2` -> 5Cl^-^ + 1ClO`3`^-^ + 6H^+^",
        "227 3Cl`2` + 6OH^-^ -> 5Cl^-^ + 1ClO`3`^-^", "218 3Cl`2` + 3H`2`O = 5Cl^-^ + ClO`3`^-^ + 6H^+^",
        "228 3Cl`2` + 6OH^-^ = 5Cl^-^ + ClO`3`^-^ + 3H`2`O"},
       "one element both ways: the medium goes, chlorine is written once for each pair"},
      {kOxidationNumber,
       "H`2` + O`2` = H`2`O",
       {"201 H`2` + O`2` -> H`2`O", "202 H`2` + O`2` -> H`2`O", "203 H`2` + O`2` -> H`2`O",
        "204 H`2` + O`2` -> H`2`O", "205 2H`2` + O`2` = 2H`2`O"},
       "molecular: no 250; water is the product of both pairs and takes the larger value"},
      {kHalfReactionAcidic,
       "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^",
       {"301 MnO`4`^-^ + Fe^2+^ -> Mn^2+^ + Fe^3+^", "302 Fe^2+^->Fe^3+^|MnO`4`^-^->Mn^2+^",
        "303 Fe^2+^->Fe^3+^|MnO`4`^-^->Mn^2+^", "305 Fe^2+^->Fe^3+^|MnO`4`^-^->Mn^2+^ + 4H`2`O",
        "306 Fe^2+^->Fe^3+^|MnO`4`^-^ + 8H^+^->Mn^2+^ + 4H`2`O",
        "307 Fe^2+^->Fe^3+^ + e^-^|MnO`4`^-^ + 8H^+^ + 5e^-^->Mn^2+^ + 4H`2`O",
        "308 Fe^2+^->Fe^3+^ + e^-^|MnO`4`^-^ + 8H^+^ + 5e^-^->Mn^2+^ + 4H`2`O",
        "309 MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O"},
       "the sum is the 218 equation; electrons left out, typed order kept"},
      {kHalfReactionBasic,
       "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^",
       {"401 MnO`4`^-^ + Fe^2+^ -> Mn^2+^ + Fe^3+^", "402 Fe^2+^->Fe^3+^|MnO`4`^-^->Mn^2+^",
        "403 Fe^2+^->Fe^3+^|MnO`4`^-^->Mn^2+^", "405 Fe^2+^->Fe^3+^|MnO`4`^-^ + 4H`2`O->Mn^2+^ + 8OH^-^",
        "406 Fe^2+^->Fe^3+^|MnO`4`^-^ + 4H`2`O->Mn^2+^ + 8OH^-^",
        "407 Fe^2+^->Fe^3+^ + e^-^|MnO`4`^-^ + 4H`2`O + 5e^-^->Mn^2+^ + 8OH^-^",
        "408 Fe^2+^->Fe^3+^ + e^-^|MnO`4`^-^ + 4H`2`O + 5e^-^->Mn^2+^ + 8OH^-^",
        "409 MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^"},
       "the sum is the 228 equation"},
      {kHalfReactionBasic,
       "Cl`2` + OH^-^ = Cl^-^ + ClO`3`^-^ + H`2`O",
       {"401 Cl`2` + OH^-^ -> Cl^-^ + ClO`3`^-^ + H`2`O", "777 Cl`2` -> Cl^-^ + ClO`3`^-^",
        "402 Cl`2`->ClO`3`^-^|Cl`2`->Cl^-^", "403 Cl`2`->2ClO`3`^-^|Cl`2`->2Cl^-^",
        "405 Cl`2` + 12OH^-^->2ClO`3`^-^ + 6H`2`O|Cl`2`->2Cl^-^",
        "406 Cl`2` + 12OH^-^->2ClO`3`^-^ + 6H`2`O|Cl`2`->2Cl^-^",
        "407 Cl`2` + 12OH^-^->2ClO`3`^-^ + 6H`2`O + 10e^-^|Cl`2` + 2e^-^->2Cl^-^",
        "408 Cl`2` + 12OH^-^->2ClO`3`^-^ + 6H`2`O + 10e^-^|Cl`2` + 2e^-^->2Cl^-^",
        "409 6Cl`2` + 12OH^-^ = 10Cl^-^ + 2ClO`3`^-^ + 6H`2`O",
        "411 3Cl`2` + 6OH^-^ = 5Cl^-^ + ClO`3`^-^ + 3H`2`O"},
       "the medium out (777), one species in both halves summed, the common factor 2 out"},
      {kHalfReactionAcidic,
       "H`2`S + SO`2` = S + H`2`O",
       {"301 H`2`S + SO`2` -> S + H`2`O", "777 H`2`S + SO`2` -> S", "302 H`2`S->S|SO`2`->S",
        "303 H`2`S->S|SO`2`->S", "305 H`2`S->S|SO`2`->S + 2H`2`O",
        "306 H`2`S->S + 2H^+^|SO`2` + 4H^+^->S + 2H`2`O",
        "307 H`2`S->S + 2H^+^ + 2e^-^|SO`2` + 4H^+^ + 4e^-^->S + 2H`2`O",
        "308 H`2`S->S + 2H^+^ + 2e^-^|SO`2` + 4H^+^ + 4e^-^->S + 2H`2`O",
        "309 2H`2`S + SO`2` + 4H^+^ = 3S + 2H`2`O + 4H^+^", "310 2H`2`S + SO`2` = 3S + 2H`2`O"},
       "hydrogen ions on both sides cancel; molecular, checked with the water added back"},
      {kHalfReactionAcidic,
       "PbO`2` + Cl^-^ + H^+^ = PbCl`2` + H`2`O",
       {"301 PbO`2` + Cl^-^ + H^+^ -> PbCl`2` + H`2`O", "777 PbO`2` + Cl^-^ -> PbCl`2`",
        "503 PbO`2` + Cl^-^->PbCl`2`|", "504 PbO`2` + 2Cl^-^->PbCl`2`|",
        "505 PbO`2` + 2Cl^-^->PbCl`2` + 2H`2`O|", "506 PbO`2` + 2Cl^-^ + 4H^+^->PbCl`2` + 2H`2`O|",
        "507 PbO`2` + 2Cl^-^ + 4H^+^ + 2e^-^ = PbCl`2` + 2H`2`O"},
       "a half equation alone, its third species from its last element"},
      {kHalfReactionBasic,
       "MnO`4`^-^ + H^+^ + e^-^ = Mn^2+^ + H`2`O",
       {"401 MnO`4`^-^ + H^+^ + e^-^ -> Mn^2+^ + H`2`O", "777 MnO`4`^-^ -> Mn^2+^", "603 MnO`4`^-^->Mn^2+^|",
        "605 MnO`4`^-^ + 4H`2`O->Mn^2+^ + 8OH^-^|", "606 MnO`4`^-^ + 4H`2`O->Mn^2+^ + 8OH^-^|",
        "607 MnO`4`^-^ + 4H`2`O + 5e^-^ = Mn^2+^ + 8OH^-^"},
       "a typed electron is read and left to the steps"},
  };
  // Balanced clears the steps when a method fails, so a failing equation shows up as an empty list
  // compared against the expected steps.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Lines(Balanced(c.method, c.equation).steps), c.steps);
  }
}

// Each case expects the same status twice: once as the returned code and once as the recorded
// engine status. A method that returns a failure without recording it fails here.
TEST(BalanceWizard, StatusesWhereAMethodCannotBalance) {
  struct Case {
    WizardMethod method;
    const char* equation;
    int status;
    const char* why;
  } cases[] = {
      {kInspection, "C + O`2` = CO + CO`2`", kStatusInspectionCannotStart,
       "no element alone on the product side"},
      {kInspection, "Na`2`O + CO`2` = C + Na`2`CO`3`", kStatusUnableToBalance,
       "carbon comes out 0: at once, not an endless loop"},
      {kInspection, "KMnO`4` + FeSO`4` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + Fe`2`(SO`4`)`3` + H`2`O",
       kStatusNotByInspection, "a second unknown would be needed"},
      {kInspection, "H`2` + O`2` H`2`O", kStatusElementOnOneSide, "no second side"},
      {kInspection, "Xx + O`2` = XxO", kStatusInvalidElementSymbol, "unknown element"},
      {kInspection, "H2 + O2 = H2O", kStatusInputError, "digits not lowered"},
      {kInspection, "H`2`O = H`2`O`2`", kStatusUnableToBalance, "no positive solution"},
      {kOxidationNumber, "NaCl + AgNO`3` = AgCl + NaNO`3`", kStatusNoRedoxPair, "nothing changes"},
      {kOxidationNumber, "Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O", kStatusNotByOxidationNumberMethod,
       "oxygen sums to -14"},
      {kOxidationNumber, "PbO`2` + Cl^-^ + H^+^ = PbCl`2` + H`2`O", kStatusNoRedoxPair, "only a reduction"},
      {kOxidationNumber, "S`8`^+^ = S", kStatusOxidationNumberError, "no oxidation numbers for S8+"},
      {kHalfReactionAcidic, "NaCl + AgNO`3` = AgCl + NaNO`3`", kStatusNoRedoxElementInHalf,
       "nothing changes"},
      {kHalfReactionBasic, "NaCl + AgNO`3` = AgCl + NaNO`3`", kStatusNoRedoxElementInHalf, "nothing changes"},
      {kHalfReactionAcidic, "H`2` + O`2` = H`2`O", kStatusNotByHalfReactionMethod,
       "two elements share their product"},
      {kHalfReactionAcidic, "FeS`2` + O`2` = Fe`2`O`3` + SO`2`", kStatusUnableToBalance,
       "both halves end in SO2: the check fails"},
      {kHalfReactionAcidic, "KMnO`4` + HCl = KCl + MnCl`2` + Cl`2` + H`2`O", kStatusMoleculeCountOutOfRange,
       "five species besides water"},
      {kHalfReactionAcidic, "Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O", kStatusUnableToBalance,
       "the nitrate of the product is not counted"},
  };
  // Both traces are pushed, so a failure reports the equation and the reason together.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    SCOPED_TRACE(c.why);
    int code = -1;
    // The result is dropped; only the code and the engine status matter here.
    RunWizard(c.method, c.equation, &code);
    EXPECT_EQ(code, c.status);
    EXPECT_EQ(GetEngineStatus(), c.status);
  }
}

// Each case takes one step by its index in the list and gives the characters it highlights, in
// text order. An empty string, as in the last copper step, means that step carries no highlight.
TEST(BalanceWizard, WhatEachStepHighlights) {
  struct Case {
    WizardMethod method;
    const char* equation;
    int step;  // index in the list
    const char* highlighted;
    const char* why;
  } cases[] = {
      {kInspection, "C`2`H`6` + O`2` = CO`2` + H`2`O", 0, "1H3H", "both coefficients and the target"},
      {kInspection, "C`2`H`6` + O`2` = CO`2` + H`2`O", 2, "7/2OOO", "the new coefficient and every O"},
      {kInspection, "Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O", 1, "xHNO3", "x and its species"},
      {kInspection, "Cu + Ag^+^ = Cu^2+^ + Ag", 1, "2+2+", "the coefficient and the charges"},
      {kInspection, "Cu + Ag^+^ = Cu^2+^ + Ag", 2, "", "the last step"},
      {kInspection, "NaN`3` = Na + N`2`", 0, "2N3N", "a one-letter target leaves Na alone"},
      {kOxidationNumber, "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", 4, "8H+", "the added hydrogen ions"},
      {kOxidationNumber, "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", 7, "4H2O", "the added water"},
      {kHalfReactionAcidic, "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", 5, "e-5e-", "the electrons"},
      {kHalfReactionAcidic, "Cr`2`O`7`^2-^ + Fe^2+^ = Cr^3+^ + Fe^3+^", 2, "2",
       "the half whose coefficients changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const WizardResult result = Balanced(c.method, c.equation);
    // The index is asserted before it is used, because a failed balance leaves the list empty and
    // indexing it would go out of range.
    ASSERT_LT(static_cast<std::size_t>(c.step), result.steps.size());
    EXPECT_EQ(Highlighted(result.steps[static_cast<std::size_t>(c.step)]), c.highlighted);
  }
}

TEST(BalanceWizard, NotesOfTheRedoxPages) {
  // Runs the oxidation-number method on permanganate and iron and reads back the notes its pages
  // use. Field 0 of the notes holds the oxidation labels, whose positions point into the text of
  // step 0.
  const WizardResult on = Balanced(kOxidationNumber, "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^");
  ASSERT_FALSE(on.steps.empty());
  // "MnO4- + Fe2+ -> Mn2+ + Fe3+": Mn at 0, O at 2, Fe at 8, Mn at 16, Fe at 23.
  const std::vector<OxidationLabel> labels = ReadOxidationLabels(NoteField(on.notes, 0));
  // There are five labels: Mn, O and Fe on the left, then Mn and Fe on the right. The position of
  // label 2 must land on "Fe" in the first step's text.
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(on.steps[0].text.text.substr(static_cast<std::size_t>(labels[2].position), 2), "Fe");
  // Label values are whole oxidation numbers with their sign: +7 for Mn, -2 for O, and +3 for the
  // iron on the right.
  EXPECT_EQ(labels[0].value, 7);
  EXPECT_EQ(labels[1].value, -2);
  EXPECT_EQ(labels[4].value, 3);
  StepBracket up;
  StepBracket down;
  // Field 1 holds one bracket for the element that goes up and one for the element that goes down.
  // StepBracket compares all five members, including the two positions, which must match the label
  // positions of Fe and Mn.
  ASSERT_TRUE(ReadBrackets(NoteField(on.notes, 1), up, down));
  EXPECT_EQ(up, (StepBracket{"2", "(+1)", "3", 8, 23}));
  EXPECT_EQ(down, (StepBracket{"7", "(-5)", "2", 0, 16}));
  EXPECT_EQ(NoteField(on.notes, 2), "") << "no 203: its field is written empty";
  // Field 3 carries the changes multiplied out: iron's +1 is taken five times against manganese's
  // -5, so the middles read 5(+1) and (-5).
  ASSERT_TRUE(ReadBrackets(NoteField(on.notes, 3), up, down));
  EXPECT_EQ(up.middle, "5(+1)");
  EXPECT_EQ(down.middle, "(-5)");
  EXPECT_EQ(up.start, "$");

  // In H2 + O2 each species has two atoms of its element, so the field 2 middles carry that count:
  // 2(+1) and 2(-2).
  const WizardResult h2 = Balanced(kOxidationNumber, "H`2` + O`2` = H`2`O");
  ASSERT_FALSE(h2.steps.empty());
  ASSERT_TRUE(ReadBrackets(NoteField(h2.notes, 2), up, down));
  EXPECT_EQ(up.middle, "2(+1)");
  EXPECT_EQ(down.middle, "2(-2)");
  ASSERT_TRUE(ReadBrackets(NoteField(h2.notes, 3), up, down));
  // In field 3 a factor and an atom count that are both not 1 are written as
  // factor[atoms(change)], here 2[2(+1)].
  EXPECT_EQ(up.middle, "2[2(+1)]") << "factor and atoms both not 1: in brackets";

  // For the acidic half-reaction method, field 1 gives the multipliers of the oxidation and
  // reduction halves. Iron's half is taken five times and permanganate's once.
  const WizardResult half = Balanced(kHalfReactionAcidic, "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^");
  ASSERT_FALSE(half.steps.empty());
  long long ox = 0;
  long long red = 0;
  ASSERT_TRUE(ReadMultipliers(NoteField(half.notes, 1), ox, red));
  EXPECT_EQ(ox, 5);
  EXPECT_EQ(red, 1);
  // Passing the notes to FormatWizardSteps still starts the output with the first step's code and
  // a blank.
  EXPECT_EQ(FormatWizardSteps(half.steps, &half.notes).substr(0, 4), "301 ");
}

TEST(BalanceWizard, ReadingNotesRefusesMalformedFields) {
  // Starts the brackets with values no reader would produce, so it is visible if a failed read
  // wrote into them.
  StepBracket up{"a", "b", "c", 1, 2};
  StepBracket down = up;
  // A short field of four parts, a non-numeric position x, and a negative position -4 are all
  // refused. The out brackets keep their old values.
  EXPECT_FALSE(ReadBrackets("1,(+2),3,4", up, down));
  EXPECT_FALSE(ReadBrackets("1,(+2),3,4,x,1,2,3,4,5", up, down));
  EXPECT_FALSE(ReadBrackets("1,(+2),3,-4,5,1,2,3,4,5", up, down));
  EXPECT_EQ(up.start, "a") << "nothing set on failure";
  // Labels are read pairwise until a pair does not read. "0,+7,2,-2,x,1," yields the two pairs
  // before x, and an empty field yields none.
  EXPECT_EQ(ReadOxidationLabels("0,+7,2,-2,x,1,").size(), 2u);
  EXPECT_TRUE(ReadOxidationLabels("").empty());
  long long a = 0;
  long long b = 0;
  // Multipliers need exactly two numbers, so both one number and three numbers are refused.
  EXPECT_FALSE(ReadMultipliers("5", a, b));
  EXPECT_FALSE(ReadMultipliers("5,1,2", a, b));
  // Asking for a field past the last one gives an empty string, not an error.
  EXPECT_EQ(NoteField("a;b;", 5), "");
}

// PageKindFor maps a method and a step code to the kind of page shown. The same code can map
// differently by method: 305 under the basic method is plain, while the lone half-equation codes
// 506 and 603 share the halves kind.
TEST(BalanceWizard, PagesByMethodAndCode) {
  struct Case {
    WizardMethod method;
    int code;
    StepPageKind kind;
  } cases[] = {
      {kInspection, 100, StepPageKind::kPlain},
      {kInspection, 999, StepPageKind::kPlain},
      {kOxidationNumber, 201, StepPageKind::kOxidation},
      {kOxidationNumber, 204, StepPageKind::kOxidation},
      {kOxidationNumber, 205, StepPageKind::kPlain},
      {kOxidationNumber, 250, StepPageKind::kChoice},
      {kOxidationNumber, 217, StepPageKind::kNone},
      {kOxidationNumber, 228, StepPageKind::kNone},
      {kHalfReactionAcidic, 301, StepPageKind::kOxidation},
      {kHalfReactionAcidic, 302, StepPageKind::kHalves},
      {kHalfReactionAcidic, 506, StepPageKind::kHalves},
      {kHalfReactionAcidic, 308, StepPageKind::kMultiplied},
      {kHalfReactionAcidic, 309, StepPageKind::kPlain},
      {kHalfReactionAcidic, 777, StepPageKind::kPlain},
      {kHalfReactionBasic, 401, StepPageKind::kOxidation},
      {kHalfReactionBasic, 603, StepPageKind::kHalves},
      {kHalfReactionBasic, 408, StepPageKind::kMultiplied},
      {kHalfReactionBasic, 607, StepPageKind::kPlain},
      {kHalfReactionBasic, 305, StepPageKind::kPlain},
  };
  // The code is streamed into the failure message, because many cases share a method and a kind.
  for (const Case& c : cases) EXPECT_EQ(PageKindFor(c.method, c.code), c.kind) << c.code;
}

TEST(BalanceWizard, FinalEquationsBalanceAndCarryNoHighlight) {
  // The record holds the coefficients of the last step; a highlighted subscript in
  // a step is still a subscript once the step is marked text again.
  const WizardResult result = Balanced(kInspection, "Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O");
  ASSERT_FALSE(result.steps.empty());
  // The record must balance as the last step leaves it, and writing the record gives the same
  // markup as the final step.
  EXPECT_EQ(CheckBalance(result.work), 0);
  EXPECT_EQ(FormatBalanceResult(result.work), StepMarkup(result.steps.back()));
  EXPECT_EQ(StepMarkup(result.steps[1]), "1Cu + xHNO`3` -> 1Cu(NO`3`)`2` + NO + H`2`O");
}

// ChangingAtoms gives the least common multiple of the two atom counts: 4 and 6 give 12, and 4 and
// 2 give 4.
TEST(BalanceWizard, AtomsThatChangeAreACommonMultiple) {
  RedoxPair pair;
  pair.fromAtoms = 4;
  pair.toAtoms = 6;
  EXPECT_EQ(pair.ChangingAtoms(), 12) << "4 of one and 6 of the other: 12 atoms, 3 and 2 species";
  pair.toAtoms = 2;
  EXPECT_EQ(pair.ChangingAtoms(), 4);
}

// CheckBalanceWithTerms adds counts of hydrogen ions, water, hydroxide and electrons on each side
// to the species' own totals.
TEST(BalanceWizard, AddedTermsCountInTheCheck) {
  EquationWork work;
  ASSERT_EQ(ReadEquation(MarkupToKinds("MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^"), work), 0);
  // The coefficients follow the typed species order, which gives MnO4- + 5Fe2+ = Mn2+ + 5Fe3+.
  work.coefficient = {1, 5, 1, 5};
  AddedTerms acidic;
  acidic.reactants.hydrogen = 8;
  acidic.products.water = 4;
  // With 8 H+ and 4 H2O added, O is 4 against 4, H is 8 against 8, and the charge is -1 + 10 + 8 =
  // 17 against 2 + 15 = 17.
  EXPECT_EQ(CheckBalanceWithTerms(work, acidic), 0);
  acidic.products.water = 3;
  // With only 3 waters, the products hold 3 O and 6 H, so both O and H are off.
  EXPECT_EQ(CheckBalanceWithTerms(work, acidic), kStatusUnableToBalance);
  AddedTerms basic;
  basic.reactants.water = 4;
  basic.products.hydroxide = 8;
  // In base, 4 H2O on the left and 8 OH- on the right give O 8 against 8, H 8 against 8, and
  // charge 9 against 17 - 8 = 9.
  EXPECT_EQ(CheckBalanceWithTerms(work, basic), 0);
  basic.reactants.electrons = 1;
  // One electron on the left drops the left charge to 8 against 9.
  EXPECT_EQ(CheckBalanceWithTerms(work, basic), kStatusUnableToBalance) << "an electron left over";
}

}  // namespace
}  // namespace tavilor

namespace tavilor {
namespace {

// GuideSubtitle returns the trimmed text of the first h2 element. The tag matches in either case
// and with attributes, but not as the prefix of a longer name such as h20. It returns an empty
// string when there is no h2, when the h2 is never closed, or when the page is empty.
TEST(BalanceWizard, SummaryTitlesComeFromTheFirstH2) {
  struct Case {
    const char* page;
    const char* subtitle;
    const char* why;
  } cases[] = {
      {"<html><body><h2>Balance the next element</h2></body></html>", "Balance the next element", "plain"},
      {"<H2 class=\"x\">\n  Find x\n</H2>", "Find x", "upper case, attributes, line breaks"},
      {"<h1>a</h1><h2>first</h2><h2>second</h2>", "first", "the first one"},
      {"<h20>no</h20><h2>yes</h2>", "yes", "a longer tag name is not h2"},
      {"<html><body><p>no heading</p></body></html>", "", "no h2"},
      {"<h2>never closed", "", "no closing tag"},
      {"", "", "a missing page reads as empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(GuideSubtitle(c.page), c.subtitle) << c.why;
}

TEST(BalanceWizard, SummaryPageHasOneNumberedBlockPerPage) {
  // WizardSummaryPage takes (title, image) pairs and numbers the blocks from 1 in the order given.
  // With two pairs, no block numbered 3 may appear.
  const std::string page = WizardSummaryPage({{"Your original equation to be balanced", "chem0100.png"},
                                              {"Balance the next element", "chem0101.png"}});
  EXPECT_TRUE(page.starts_with("<html>\n<head>\n<title>The Equation Balance Summary</title>"));
  EXPECT_NE(page.find("<strong>1. Your original equation to be balanced</strong>"), std::string::npos);
  EXPECT_NE(page.find("<strong>2. Balance the next element</strong>"), std::string::npos);
  EXPECT_NE(page.find("<img border=\"0\" src=\"chem0101.png\">"), std::string::npos);
  EXPECT_EQ(page.find("3. "), std::string::npos);
  // The page must open with its html head and title and close its table, body and html, so the
  // output is checked at both ends.
  EXPECT_TRUE(page.ends_with("</table>\n</body>\n</html>"));
}

}  // namespace
}  // namespace tavilor
