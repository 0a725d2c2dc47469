#pragma once
// The significant-figure sheet: counting a number's figures, rounding it, and
// the four operations with the precision rules of a chemistry course (sums by
// decimal places, products by significant figures).

#include <string>
#include <string_view>

#include "engine/mathreview/drill.h"

namespace tavilor {

// Row 1 (Get): the significant figures of the typed number. 0, or 1 with the reader's status.
int GetSigFigs(std::string_view box, int& count);

// Row 2: x rounded to n significant figures, never to more than x has
// (25 to 4 figures stays 25.); n <= 0 gives "0". The display form.
void SigRound(const DrillNumber& x, int n, DrillResult& out);
// Reads the number and the wanted count (a whole number; 40 otherwise, 64
// beyond the range of counts) and rounds.
int ComputeSigRoundOff(std::string_view number, std::string_view figures, DrillResult& out);

// The sum (or difference) to the coarser decimal place of the two numbers
// (1200 + 345 gives 1500, 12.52 + 1.1 gives 13.6). A number written with an
// exponent makes it the scientific-notation sum; a zero gives the other
// number as typed (its sign changed when it is the one subtracted).
void SigSum(const DrillNumber& a, const DrillNumber& b, bool subtract, DrillResult& out);

// The product (or quotient) with the smaller significant-figure count, which
// goes into sigFigs (1.5 x 2.00 gives 3.0 and 2). The failures of DrillProduct.
int SigProduct(const DrillNumber& a, const DrillNumber& b, bool divide, DrillResult& out);

// The entries. SigRoundOff takes "x;n"; the others "a;b". SigMultiply and
// SigDivide write "answer;count".
int SigRoundOff(std::string_view input, std::string& result);
int SigAdd(std::string_view input, std::string& result);
int SigSubtract(std::string_view input, std::string& result);
int SigMultiply(std::string_view input, std::string& result);
int SigDivide(std::string_view input, std::string& result);

}  // namespace tavilor
