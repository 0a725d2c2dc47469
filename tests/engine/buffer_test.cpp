/*
 * Checks the buffer pages: CalcBuffer and ComputeBuffer turn a five-field input (acid or base
 * formula, its concentration, Ka or Kb, the salt, its concentration) into a pH and a BufferState.
 * ComputeBufferAddition and CalcBufferAddition then take a volume, a reagent and an amount and
 * apply them to that state. The state from the first step must be handed to the second. A failed
 * step must empty the result and leave the caller's state untouched. The addition page is appended
 * to the buffer page that is already there.
 */
#include "engine/acidbase/buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Backquotes mark subscripts, so HC`2`H`3`O`2` is written as
// HC<sub>2</sub>H<sub>3</sub>O<sub>2</sub> on the page. Equal acid and salt concentrations make
// the pH equal to pKa: -log(1.8e-5) = 4.745, shown as 4.74.
constexpr const char* kAcetateBuffer = "HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10";
// The same numbers on the base side give pOH 4.74, so the pH is 14 - 4.74 = 9.26.
constexpr const char* kAmmoniaBuffer = "NH`3`;0.10;1.8e-5;NH`4`Cl;0.10";

// Returns the state even when ComputeBuffer fails; the engine message is printed to explain the
// failure.
BufferState Buffer(const char* input, bool base) {
  BufferState state;
  EXPECT_EQ(ComputeBuffer(input, base, state), 0) << input << ": " << GetEngineMessage();
  return state;
}

TEST(CalcBuffer, PhOfBothKinds) {
  std::string result;
  BufferState acid;
  ASSERT_EQ(CalcBuffer(kAcetateBuffer, result, GetPagePath(), false, acid), 0);
  EXPECT_EQ(result, "4.74");
  EXPECT_EQ(acid.type, kAcidBuffer);
  // The conjugate base is the acid formula without its leading H, marked with a ^-^ superscript
  // charge.
  EXPECT_EQ(acid.conjugateBase, "C`2`H`3`O`2`^-^");
  EXPECT_EQ(acid.xText, "1.8x10^-5^");
  EXPECT_EQ(acid.decimals, 2);

  BufferState base;
  ASSERT_EQ(CalcBuffer(kAmmoniaBuffer, result, GetPagePath(), true, base), 0);
  EXPECT_EQ(result, "9.26");
  EXPECT_TRUE(base.isBase());
  // Only an acid buffer records a conjugate base.
  EXPECT_TRUE(base.conjugateBase.empty());
}

TEST(CalcBuffer, EveryFailureHasItsStatusAndKeepsTheState) {
  const FailureCase acidCases[] = {
      {"HC`2`H`3`O`2`;0.10;1.8e-5;KCl;0.10", 99, kStatusNoCommonConjugateBase, "KCl holds no acetate"},
      {"H`2`SO`4`;0.10;1.2e-2;NaHSO`4`;0.10", 99, kStatusCheckAcidFormula, "two H to give"},
      {"H;0.10;1.8e-5;NaCl;0.10", 99, kStatusCheckAcidFormula, "H alone is no acid"},
      {"CH`3`COOH;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10", 99, kStatusCheckAcidFormula, "the H must come first"},
      {"hc2h3o2;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10", 99, kStatusChemicalFormulaError, "formula before numbers"},
      {"HC`2`H`3`O`2`;0.10;1.8e-5;nac2h3o2;0.10", 99, kStatusChemicalFormulaError, "the salt too"},
      {"HC`2`H`3`O`2`;0.10;;NaC`2`H`3`O`2`;0.10", 99, kStatusOutOfRange, "no Ka"},
      {"HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;", 99, kStatusOutOfRange, "no salt concentration"},
      {"HC`2`H`3`O`2`;0.10;-1;NaC`2`H`3`O`2`;0.10", 1, kStatusNotPositiveNumber, "a negative Ka"},
      {std::string(kAcetateBuffer) + ";1", 1, kStatusTooManyInputs, "six fields"},
  };
  // The state starts as a base buffer, so a failed acid input that overwrote it would show as
  // isBase() turning false.
  BufferState state = Buffer(kAmmoniaBuffer, true);
  ExpectFailures(acidCases, [&state](const std::string& input) {
    // The preset "stale" text proves that a failure clears the result rather than leaving it
    // alone.
    std::string result = "stale";
    const int code = CalcBuffer(input, result, GetPagePath(), false, state);
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(state.isBase()) << "a failed Original step leaves the buffer before it";
    return code;
  });
  // A base buffer has no conjugate-base rule.
  BufferState base;
  // With base set to true, KCl is accepted as the salt.
  EXPECT_EQ(ComputeBuffer("NH`3`;0.10;1.8e-5;KCl;0.10", true, base), 0);
}

TEST(CalcBufferAddition, NewPhAndItsChange) {
  const BufferState acid = Buffer(kAcetateBuffer, false);
  BufferAdditionResult r;
  // Moles of acid: 0.10 - 0.010 = 0.090. Moles of salt: 0.10 + 0.010 = 0.11. pH = 4.745 +
  // log(0.11/0.090) ≈ 4.83, a rise of 0.09.
  ASSERT_EQ(ComputeBufferAddition("1.0L;NaOH;0.010", acid, r), 0);
  EXPECT_EQ(r.acidMolesAfterText, "0.090");
  EXPECT_EQ(r.saltMolesAfterText, "0.11");
  EXPECT_EQ(r.phText, "4.83");
  EXPECT_EQ(r.changeText, "0.09");

  // Millilitres become litres; acid added to a base buffer lowers the pH.
  const BufferState base = Buffer(kAmmoniaBuffer, true);
  ASSERT_EQ(ComputeBufferAddition("500mL;HCl;0.010", base, r), 0);
  // The mL suffix is divided by 1000, so the volume is stored in litres.
  EXPECT_DOUBLE_EQ(r.volume, 0.5);
  EXPECT_EQ(r.phText, "9.08");
  EXPECT_EQ(r.changeText, "-0.18");
  // Each page hands in its own buffer: the base one has nothing of the acid's.
  EXPECT_EQ(r.buffer.formula, "NH`3`");
}

TEST(CalcBufferAddition, EveryFailureHasItsStatus) {
  const BufferState acid = Buffer(kAcetateBuffer, false);
  const FailureCase cases[] = {
      {"1.0L;NaOH;0.2", 99, kStatusBufferOverwhelmed, "more base than acid"},
      {"1.0L;NaOH;0.10", 99, kStatusBufferOverwhelmed, "all the acid used up"},
      {"1.0L;naoh;0.010", 99, kStatusChemicalFormulaError, "formula before numbers"},
      {";NaOH;0.010", 99, kStatusOutOfRange, "no volume"},
      {"1.0L;NaOH;", 99, kStatusOutOfRange, "no amount"},
      {"1.0L;NaOH;-0.01", 1, kStatusNotPositiveNumber, "a negative amount"},
      {"1.0L;NaOH;0.010;1", 1, kStatusTooManyInputs, "four fields"},
  };
  ExpectFailures(cases, [&acid](const std::string& input) {
    std::string result = "stale";
    const int code = CalcBufferAddition(input, result, GetPagePath(), acid);
    EXPECT_TRUE(result.empty());
    return code;
  });
  // The status is reset so the check below sees only what this call sets.
  SetEngineStatus(kStatusNone);
  std::string result;
  // A default BufferState counts as no buffer, so the call is refused with kStatusWrongInput.
  EXPECT_EQ(CalcBufferAddition("1.0L;NaOH;0.010", result, GetPagePath(), BufferState{}), 99);
  EXPECT_EQ(GetEngineStatus(), kStatusWrongInput) << "no buffer computed yet";
}

TEST(CalcBufferAddition, AppendsToTheOriginalPage) {
  const std::string path = GetPagePath();
  std::string result;
  BufferState acid;
  ASSERT_EQ(CalcBuffer(kAcetateBuffer, result, path, false, acid), 0);
  const std::string original = ReadPageFile(path);
  EXPECT_NE(
      original.find("The equilibrium concentration of conjugate base, C<sub>2</sub>H<sub>3</sub>O<sub>2</sub>"
                    "<sup>-</sup>, of the weak acid is: <br> (0.10 + x)M<br><br>"),
      std::string::npos)
      << original;
  EXPECT_NE(original.find("\tx &#8776; 1.8x10<sup>-5</sup> x 0.10 / 0.10 = 1.8x10<sup>-5</sup> <br><br>"),
            std::string::npos);

  ASSERT_EQ(CalcBufferAddition("1.0L;NaOH;0.010", result, path, acid), 0);
  const std::string both = ReadPageFile(path);
  // The buffer page must stay byte for byte as it was, with the addition written after it.
  ASSERT_TRUE(both.starts_with(original));
  const std::string added = both.substr(original.size());
  EXPECT_TRUE(
      added.starts_with("<font face=\"verdana\", size=\"2\"><STRONG><P>pH Changes in Buffered Solutions"));
  // The appended part carries no second HTML head.
  EXPECT_EQ(added.find("<title>"), std::string::npos) << "no second head";
  EXPECT_NE(added.find("0.10 - 0.010 = 0.090 mol<br>0.10 + 0.010 = 0.11 mol<br><br>"), std::string::npos)
      << added;
  EXPECT_NE(
      added.find("4.83 - 4.74 = <font color=\"red\">0.09</font><br><br></font>\n</font></body>\n</html>\n"),
      std::string::npos);
}

}  // namespace
}  // namespace tavilor
