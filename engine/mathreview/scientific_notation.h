#pragma once
// The scientific-notation sheet: a number to and from the form with a power
// of ten, and the four operations on numbers in that form.

#include <string>
#include <string_view>

#include "engine/mathreview/drill.h"

namespace tavilor {

// Row 1: the display form of the typed number ("1500." gives "1.500x10^3^";
// from 0.01 to below 100 it stays plain). 0, or 1 with the reader's status.
int ToScientificNotation(std::string_view box, std::string& out);
// Row 2: the typed number in plain decimals ("2.50e-3" gives "0.00250").
// 0, or 1 with the reader's status.
int FromScientificNotation(std::string_view box, std::string& out);

// The sum (or difference) by decimal places: the answer's last significant
// digit stands at the coarser decimal place of the two numbers; the answer is
// rounded there first and then written with one digit before the point, so
// 9e2 + 8e1 gives 1.0x10^3^. An operand of zero gives the other number's
// display form (its sign changed when it is the one subtracted).
void SciSum(const DrillNumber& a, const DrillNumber& b, bool subtract, DrillResult& out);

// The product (or quotient) with the smaller significant-figure count of the
// two, rounded first and then written with one digit before the point, so
// 9.96e2 x 1.0 gives 1.0x10^3^. The failures of DrillProduct.
int SciProduct(const DrillNumber& a, const DrillNumber& b, bool divide, DrillResult& out);

// The entries: "a;b" in, the display text out.
int SciAdd(std::string_view input, std::string& result);
int SciSubtract(std::string_view input, std::string& result);
int SciMultiply(std::string_view input, std::string& result);
int SciDivide(std::string_view input, std::string& result);

}  // namespace tavilor
