#include "engine/notation/equation_text.h"

namespace tavilor {

std::string MarkedTextToUnicode(const MarkedText& text) {
  return text.text;
}

std::string MarkedTextToMathml(const MarkedText&) {
  return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"></math>";
}

}  // namespace tavilor
