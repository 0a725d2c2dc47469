#pragma once
// Oxidation numbers of the elements of a formula or ion, from fixed values,
// hydrogen and oxygen rules, electronegativity, a table of common ion groups
// and the charge balance.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

struct ElementOxidation {
  char symbol[3] = {' ', ' ', 0};  // second character a blank for one-letter symbols
  int atomicNumber = 0;
  long long atoms = 0;
  int number = 0;       // as shown; the whole part of a fractional average (Fe3O4 gives Fe 2)
  long long total = 0;  // exact sum over the element's atoms (Fe3O4 gives 8; C3H8 gives -8)
};

// The typed computation: fills `out` with one entry per element in order of
// first appearance. Returns 0, or 1 after recording status 5 ("Error in the
// oxidation number.") or the formula parser's status.
int AssignOxidationNumbers(std::string_view formula, int charge, std::vector<ElementOxidation>& out);

// The result text: "symbol number" per element, signed, joined by ";":
// "Cr +6;O -2" (0 is written without a sign).
std::string FormatOxidationNumbers(std::span<const ElementOxidation> numbers);

}  // namespace tavilor
