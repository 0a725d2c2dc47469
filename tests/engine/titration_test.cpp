/*
 * Tests three titration calculators: strong acid with strong base, weak acid with strong base, and
 * weak base with strong acid. The text entries take a ';'-separated field list and write a
 * ';'-separated result. The Compute functions instead fill a TitrationResult, whose record feeds
 * MakeTitrationCurve and the pH function of each kind. The curve tests check that the pH rises or
 * falls at every point and meets the equivalence pH from Compute, and the page test reads back the
 * steps written to the page path.
 */
#include "engine/acidbase/titration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Field layouts: the weak acid is acid;volume;concentration;Ka;base;concentration, and the weak
// base is acid;concentration;base;volume;concentration;Kb. The strong pair is
// acid;volume;concentration;base;volume;concentration with one volume left empty, and that choice
// decides which side is titrated.
constexpr const char* kAceticAcid = "HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100";
constexpr const char* kAmmonia = "HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5";
constexpr const char* kHydrochloricAcid = "HCl;25.0mL;0.100;NaOH;;0.100";
constexpr const char* kSodiumHydroxide = "HCl;;0.100;NaOH;25.0mL;0.100";

using Compute = int (*)(std::string_view, TitrationResult&);
using TextEntry = int (*)(std::string_view, std::string&, TitrationRecord&, const std::string&);

// Uses EXPECT rather than ASSERT, so a failing compute still returns the default-built result and
// the calling test goes on.
TitrationResult Titrate(Compute compute, std::string_view input) {
  TitrationResult r;
  EXPECT_EQ(compute(input, r), 0) << input << ": " << GetEngineMessage();
  return r;
}

// The weak entries write initial pH;equivalence pH;titrant volume at equivalence, each pH to three
// decimals, for example 2.872 for 0.100 M acid with Ka 1.80e-5. The strong entry echoes its six
// fields first. In the litres row, 0.0250 L of 0.100 M acid is 2.50 mmol, which needs 12.5 mL of
// 0.200 M base.
TEST(Titrations, Results) {
  struct Case {
    TextEntry entry;
    const char* input;
    const char* expected;
    const char* why;
  } cases[] = {
      {CalcTitrationWASB, kAceticAcid, "2.872;8.722;25.0", "weak acid: three figures, three decimals"},
      {CalcTitrationWBSA, kAmmonia, "11.128;5.278;25.0", "weak base"},
      {CalcTitrationSASB, kHydrochloricAcid, "HCl;25.0mL;0.100;NaOH;;0.100;1.000;7.000;25.0",
       "strong: the fields, then the three results"},
      {CalcTitrationSASB, kSodiumHydroxide, "HCl;;0.100;NaOH;25.0mL;0.100;13.000;7.000;25.0",
       "the base given"},
      {CalcTitrationSASB, "HCl;0.0250L;0.100;NaOH;;0.200", "HCl;0.0250L;0.100;NaOH;;0.200;1.000;7.000;12.5",
       "litres become millilitres"},
      {CalcTitrationSASB, "HCl;25.0mL;0.100;Ca(OH);;0.100", "HCl;25.0mL;0.100;Ca(OH);;0.100;1.000;7.000;25.0",
       "one OH group passes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input) + ": " + c.why);
    std::string result;
    TitrationRecord record;
    EXPECT_EQ(c.entry(c.input, result, record, GetPagePath()), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(record.decimals, 3);
  }
  // The record keeps volumes in mL, and the base volume at equivalence equals the acid's here. Its
  // mode tells which volume was typed.
  const TitrationResult weak = Titrate(ComputeTitrationWASB, kAceticAcid);
  EXPECT_DOUBLE_EQ(weak.record.acidVolume, 25.0);
  EXPECT_DOUBLE_EQ(weak.record.baseVolume, 25.0);
  EXPECT_DOUBLE_EQ(weak.record.ka, 1.8e-5);
  EXPECT_EQ(Titrate(ComputeTitrationSASB, kSodiumHydroxide).record.mode, kBaseVolumeGiven);
  EXPECT_EQ(Titrate(ComputeTitrationSASB, kHydrochloricAcid).record.mode, kAcidVolumeGiven);
}

// Formula and range errors return 99, while the negative volume and the seventh field return 1.
// Each row runs through ExpectFailures as a one-row span so it can use its own compute function,
// and the status is cleared before each.
TEST(Titrations, EveryFailureHasItsStatus) {
  struct Case {
    Compute compute;
    FailureCase failure;
  } cases[] = {
      {ComputeTitrationSASB,
       {"H`2`SO`4`;25.0mL;0.100;NaOH;;0.100", 99, kStatusChemicalFormulaError, "two H+"}},
      {ComputeTitrationSASB,
       {"H2SO4;25.0mL;0.100;NaOH;;0.100", 99, kStatusChemicalFormulaError, "plain 2 too"}},
      {ComputeTitrationSASB,
       {"HCl;25.0mL;0.100;Ba(OH)`2`;;0.100", 99, kStatusChemicalFormulaError, "two OH-"}},
      {ComputeTitrationWASB,
       {"H`3`PO`4`;25.0mL;0.100;7.5e-3;NaOH;0.100", 99, kStatusChemicalFormulaError, "three"}},
      {ComputeTitrationWBSA,
       {"HCl;0.100;Ca(OH)`2`;25.0mL;0.100;1e-5", 99, kStatusChemicalFormulaError, "two OH-"}},
      {ComputeTitrationSASB, {"hcl;25.0mL;0.100;NaOH;;0.100", 99, kStatusChemicalFormulaError, "lower case"}},
      {ComputeTitrationWBSA,
       {"HCl;0.100;nh3;25.0mL;0.100;1e-5", 99, kStatusChemicalFormulaError, "base too"}},
      {ComputeTitrationSASB, {"HCl;25.0mL;0.100;NaOH;25.0mL;0.100", 99, kStatusWrongInput, "both volumes"}},
      {ComputeTitrationSASB, {"HCl;;0.100;NaOH;;0.100", 99, kStatusWrongInput, "no volume"}},
      {ComputeTitrationSASB, {"HCl;25.0mL;;NaOH;;0.100", 99, kStatusOutOfRange, "no acid concentration"}},
      {ComputeTitrationWASB, {"HC`2`H`3`O`2`;25.0mL;0.100;;NaOH;0.100", 99, kStatusOutOfRange, "no Ka"}},
      {ComputeTitrationWASB, {"HC`2`H`3`O`2`;;0.100;1.8e-5;NaOH;0.100", 99, kStatusOutOfRange, "no volume"}},
      {ComputeTitrationWBSA, {"HCl;0.100;NH`3`;;0.100;1.8e-5", 99, kStatusOutOfRange, "no volume"}},
      {ComputeTitrationSASB, {"HCl;-25mL;0.100;NaOH;;0.100", 1, kStatusNotPositiveNumber, "negative volume"}},
      {ComputeTitrationSASB, {"HCl;25.0mL;0.100;NaOH;;0.100;1", 1, kStatusTooManyInputs, "seven fields"}},
      {ComputeTitrationWASB,
       {"HA;25.0mL;1e300;1e300;NaOH;1e-300", 99, kStatusOutOfRange, "no volume to show"}},
      {ComputeTitrationWASB, {"HA;25.0mL;1e-300;1e-300;NaOH;1e-300", 99, kStatusPhOutOfRange, "pH inf"}},
  };
  for (const auto& c : cases) {
    ExpectFailures(std::span(&c.failure, 1), [&c](const std::string& input) {
      TitrationResult r;
      return c.compute(input, r);
    });
  }
}

// The curve has 200 points spaced 0.25 mL apart, from 0 to 49.75 mL, covering twice the 25.0 mL
// equivalence volume. Every point must be higher than the one before, so the largest pH is the
// last.
TEST(TitrationCurves, WeakAcidRisesFromItsStartAndMeetsTheEquivalencePh) {
  const TitrationResult r = Titrate(ComputeTitrationWASB, kAceticAcid);
  const TitrationCurve curve = MakeTitrationCurve(r);
  ASSERT_EQ(curve.points.size(), 200u);
  EXPECT_DOUBLE_EQ(curve.range, 50.0);
  EXPECT_DOUBLE_EQ(curve.points[1].volume, 0.25);
  EXPECT_NEAR(curve.points[1].ph, 3.038, 5e-4);
  EXPECT_DOUBLE_EQ(curve.points.back().volume, 49.75);
  for (std::size_t i = 1; i < curve.points.size(); ++i)
    EXPECT_GT(curve.points[i].ph, curve.points[i - 1].ph) << "at " << curve.points[i].volume << " mL";
  EXPECT_DOUBLE_EQ(curve.largestPh, curve.points.back().ph);
  // At the start the weak acid alone: x^2 + Ka x - Ka C = 0, up to water's own ions.
  const double start = std::pow(10.0, -curve.points[0].ph);
  // With Ka C = 1.8e-6, the initial [H+] must solve the quadratic within 1e-17 once the water term
  // is added on the right side.
  EXPECT_NEAR(start * start + 1.8e-5 * start - 1.8e-6, 1e-14 * (start + 1.8e-5) / start, 1e-17);
  // Halfway the buffer's pH is pKa; at the equivalence point the acetate's.
  EXPECT_NEAR(TitrationPhWASB(12.5, r.record), -std::log10(1.8e-5), 0.01);
  EXPECT_NEAR(TitrationPhWASB(25.0, r.record), r.equivalencePh, 1e-3);
}

TEST(TitrationCurves, WeakBaseFallsFromItsStartAndMeetsTheEquivalencePh) {
  const TitrationResult r = Titrate(ComputeTitrationWBSA, kAmmonia);
  const TitrationCurve curve = MakeTitrationCurve(r);
  ASSERT_EQ(curve.points.size(), 200u);
  for (std::size_t i = 1; i < curve.points.size(); ++i)
    EXPECT_LT(curve.points[i].ph, curve.points[i - 1].ph) << "at " << curve.points[i].volume << " mL";
  // The largest pH is the start, not an artefact above it.
  EXPECT_DOUBLE_EQ(curve.largestPh, curve.points[0].ph);
  // 11.13 is just above the 11.128 start that the text entry reports. Halfway, the pH is 14 - pKb,
  // about 9.26.
  EXPECT_LT(curve.largestPh, 11.13);
  EXPECT_NEAR(TitrationPhWBSA(12.5, r.record), 14 + std::log10(1.8e-5), 0.01);
  EXPECT_NEAR(TitrationPhWBSA(25.0, r.record), r.equivalencePh, 1e-3);
}

TEST(TitrationCurves, StrongAcidAndBaseMeetAtSeven) {
  const TitrationResult acid = Titrate(ComputeTitrationSASB, kHydrochloricAcid);
  const TitrationCurve curve = MakeTitrationCurve(acid);
  for (std::size_t i = 1; i < curve.points.size(); ++i) EXPECT_GT(curve.points[i].ph, curve.points[i - 1].ph);
  // 0.100 M HCl starts at pH 1. At 50 mL, 2.50 mmol of base is left over in 75 mL, so pH = 14 +
  // log10(0.1 x 25 / 75), about 12.52.
  EXPECT_NEAR(curve.points[0].ph, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(TitrationPhSASB(25.0, acid.record), 7.0);
  // A tiny excess of acid is below 7, of base above.
  EXPECT_LT(TitrationPhSASB(25.0 - 1e-9, acid.record), 7.0);
  EXPECT_GT(TitrationPhSASB(25.0 + 1e-9, acid.record), 7.0);
  EXPECT_NEAR(TitrationPhSASB(50.0, acid.record), 14 + std::log10(0.1 * 25 / 75), 1e-9);

  // The base given: acid is the titrant and the curve falls.
  const TitrationResult base = Titrate(ComputeTitrationSASB, kSodiumHydroxide);
  const TitrationCurve falling = MakeTitrationCurve(base);
  for (std::size_t i = 1; i < falling.points.size(); ++i)
    EXPECT_LT(falling.points[i].ph, falling.points[i - 1].ph);
  EXPECT_NEAR(falling.largestPh, 13.0, 1e-9);
  // The kind-dispatching TitrationPh also gives exactly 7 at equivalence for the record where the
  // base volume was given.
  EXPECT_DOUBLE_EQ(TitrationPh(TitrationKind::kStrongAcidStrongBase, 25.0, base.record), 7.0);
}

TEST(Titrations, PagesTellTheSteps) {
  const std::string path = GetPagePath();
  TitrationResult r;
  // This overload of CalcTitrationWASB fills a TitrationResult and writes its page to `path`. The
  // page shows the square-root estimate sqrt(1.80e-5 x 0.100) = 1.34e-3 and the millimoles of each
  // side.
  ASSERT_EQ(CalcTitrationWASB(kAceticAcid, r, path), 0);
  std::string page = ReadPageFile(path);
  EXPECT_NE(
      page.find("<p><strong>The titration of 25.0mL of 0.100M HC<sub>2</sub>H<sub>3</sub>O<sub>2</sub> with "
                "0.100M NaOH</strong> <br><br>"),
      std::string::npos)
      << page;
  EXPECT_NE(
      page.find(
          "x &#8776; &#8730;<span style=\"text-decoration: overline\">Ka x [HC<sub>2</sub>H<sub>3</sub>O"
          "<sub>2</sub>]</span> = &#8730;<span style=\"text-decoration: overline\">1.80x10<sup>-5</sup> x "
          "0.100</span> = 1.34x10<sup>-3</sup><br><br>"),
      std::string::npos);
  EXPECT_NE(page.find("When added 25.0mL of 0.100M NaOH, the equilibrium point"), std::string::npos);
  EXPECT_NE(
      page.find(
          "HC<sub>2</sub>H<sub>3</sub>O<sub>2</sub>: 0.100M x 25.0mL = 2.50mmol<br>NaOH: 0.100M x "
          "25.0mL = 2.50mmol<br><br>The pH at the equilibrium point is <font color=\"red\">8.722</font>"),
      std::string::npos);

  // The second call overwrites the same page. With the base titrated, the strong-pair page gives
  // the equivalence pH as 7.00, two decimals against the text entry's three.
  ASSERT_EQ(CalcTitrationSASB(kSodiumHydroxide, r, path), 0);
  page = ReadPageFile(path);
  EXPECT_NE(page.find("The titration of 25.0mL of 0.100M NaOH with 0.100M HCl"), std::string::npos);
  EXPECT_NE(page.find("Because the NaOH is a strong base"), std::string::npos);
  EXPECT_NE(
      page.find("equilibrium point is <font color=\"red\">7.00</font>, and the volume of the titrant (0.100M "
                "HCl) needed to achieve the equilibrium is <font color=\"red\">25.0mL</font>"),
      std::string::npos);
}

}  // namespace
}  // namespace tavilor
