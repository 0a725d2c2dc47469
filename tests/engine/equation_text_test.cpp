/*
 * Checks that marked formula text, first turned into per-character kinds by MarkupToKinds, renders
 * as Unicode with subscript and superscript characters and as MathML inside a namespaced math
 * element. Each table row carries a reason streamed into the failure message. Highlight flags
 * added to a kind must leave both renderings unchanged.
 */
#include "engine/notation/equation_text.h"

#include <gtest/gtest.h>

namespace tavilor {
namespace {

struct TextCase {
  const char* marked;
  const char* expected;
  const char* why;
};

TEST(EquationText, Unicode) {
  const TextCase cases[] = {
      {"2H`2` + O`2` = 2H`2`O", "2H₂ + O₂ = 2H₂O", "water"},
      {"SO`4`^2-^", "SO₄²⁻", "sulfate ion: subscript then charge"},
      {"CuSO`4`.5H`2`O", "CuSO₄·5H₂O", "the hydrate dot"},
      {"Cu + 2Ag^+^ = Cu^2+^ + 2Ag", "Cu + 2Ag⁺ = Cu²⁺ + 2Ag", "charges"},
      {"C`10`H`16`O", "C₁₀H₁₆O", "every digit of a run"},
      {"0.5O`2`", "0.5O₂", "a decimal point stays a full stop"},
      {"e^-^ + Fe^3+^(aq)", "e⁻ + Fe³⁺(aq)", "electron and state"},
      {"10^-3^ x^n^", "10⁻³ xⁿ", "letters with a raised form"},
      {"X`b`^q^", "Xbq", "letters without a script form stay as they are"},
      {"", "", "empty"},
  };
  for (const TextCase& c : cases) {
    // Both steps run together, so a failing row may lie in MarkupToKinds or in the renderer; a dot
    // between formula parts becomes a middle dot, while a dot between digits stays a full stop.
    EXPECT_EQ(MarkedTextToUnicode(MarkupToKinds(c.marked)), c.expected) << c.why;
  }
}

TEST(EquationText, HighlightedKindsAreWrittenAsDrawn) {
  const MarkedText text{"H2", {KIND_NORMAL + KIND_HIGHLIGHT, KIND_SUBSCRIPT + KIND_HIGHLIGHT}};
  EXPECT_EQ(MarkedTextToUnicode(text), "H₂");
  // The highlighted MathML is compared with the same text built from markup, so only the highlight
  // flag differs between the two sides.
  EXPECT_EQ(MarkedTextToMathml(text), MarkedTextToMathml(MarkupToKinds("H`2`")));
}

// Rows give only the body, so the empty row expects an empty math element rather than an empty
// string.
std::string Math(const std::string& body) {
  return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + body + "</math>";
}

TEST(EquationText, Mathml) {
  // Brackets form an mrow group only when they pair: an unclosed ( stays an mo, a lone ) becomes
  // the base of the script after it, and a script with nothing before it gets an empty mrow base.
  // The minus of a charge is written as the minus sign.
  const TextCase cases[] = {
      {"2H`2` + O`2` = 2H`2`O",
       "<mn>2</mn><msub><mi>H</mi><mn>2</mn></msub><mo>+</mo><msub><mi>O</mi><mn>2</mn></msub><mo>=</mo>"
       "<mn>2</mn><msub><mi>H</mi><mn>2</mn></msub><mi>O</mi>",
       "coefficients, symbols, operators"},
      {"SO`4`^2-^", "<mi>S</mi><msubsup><mi>O</mi><mn>4</mn><mrow><mn>2</mn><mo>−</mo></mrow></msubsup>",
       "a subscript and a charge on the same symbol"},
      {"Cu^2+^", "<msup><mi>Cu</mi><mrow><mn>2</mn><mo>+</mo></mrow></msup>", "two-letter symbol"},
      {"Ca(OH)`2`", "<mi>Ca</mi><msub><mrow><mo>(</mo><mi>O</mi><mi>H</mi><mo>)</mo></mrow><mn>2</mn></msub>",
       "a script on a bracket group"},
      {"(NH`4`)`2`SO`4`",
       "<msub><mrow><mo>(</mo><mi>N</mi><msub><mi>H</mi><mn>4</mn></msub><mo>)</mo></mrow><mn>2</mn></msub>"
       "<mi>S</mi><msub><mi>O</mi><mn>4</mn></msub>",
       "scripts inside and after a group"},
      {"CuSO`4`.5H`2`O",
       "<mi>Cu</mi><mi>S</mi><msub><mi>O</mi><mn>4</mn></msub><mo>·</mo><mn>5</mn><msub><mi>H</mi><mn>2</"
       "mn></msub>"
       "<mi>O</mi>",
       "hydrate dot"},
      {"Fe^3+^(aq)",
       "<msup><mi>Fe</mi><mrow><mn>3</mn><mo>+</mo></mrow></msup><mrow><mo>(</mo><mi>aq</mi><mo>)</mo></"
       "mrow>",
       "state in brackets"},
      {"(H`2`O", "<mo>(</mo><msub><mi>H</mi><mn>2</mn></msub><mi>O</mi>",
       "an unclosed bracket is a plain sign"},
      {"H)`2`", "<mi>H</mi><msub><mo>)</mo><mn>2</mn></msub>", "a stray closing bracket is a plain sign"},
      {"`2`H", "<msub><mrow/><mn>2</mn></msub><mi>H</mi>", "a script with nothing before it"},
      {"A < B & C", "<mi>A</mi><mo>&lt;</mo><mi>B</mi><mo>&amp;</mo><mi>C</mi>", "markup characters escaped"},
      {"CH`4` -> C", "<mi>C</mi><msub><mi>H</mi><mn>4</mn></msub><mo>→</mo><mi>C</mi>", "arrow"},
      {"", "", "empty"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(MarkedTextToMathml(MarkupToKinds(c.marked)), Math(c.expected)) << c.why;
}

}  // namespace
}  // namespace tavilor
