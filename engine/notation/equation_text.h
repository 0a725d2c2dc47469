#pragma once
// Marked text written for other programs: plain Unicode text with the
// subscript and superscript characters, and presentation MathML.

#include <string>

#include "engine/notation/marked_text.h"

namespace tavilor {

// UTF-8 text: 2H₂ + O₂ = 2H₂O, SO₄²⁻, CuSO₄·5H₂O (a full stop between
// formula parts is the hydrate dot). Characters without a script form keep
// their normal form.
std::string MarkedTextToUnicode(const MarkedText& text);

// A <math> element: element symbols as <mi>, numbers as <mn>, operators and
// other signs as <mo>, each script run as msub/msup/msubsup on the symbol or
// bracket group before it.
std::string MarkedTextToMathml(const MarkedText& text);

}  // namespace tavilor
