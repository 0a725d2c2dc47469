#pragma once
// The element table that every mass calculation uses, and the Pauling
// electronegativities beside it.

#include <string_view>

namespace tavilor {

struct ElementRecord {
  char symbol[3];        // two characters, a blank after one-letter symbols
  double atomicMass;     // g/mol
  int valenceElectrons;  // outer electrons for Lewis structures
  const char* massText;  // the mass as printed; its decimals set result precision
  int massDecimals;
};

inline constexpr int kElementCount = 104;  // 0 = electron, then Z = 1..103
inline constexpr int kElectronegativityCount = 93;
inline constexpr int kElementNotFound = -1;

const ElementRecord& Element(int index);

// Exact, case-sensitive lookup in index order; the second character is a
// blank for one-letter symbols. Returns the index or kElementNotFound.
int FindElement(char first, char second);
// The same for a one- or two-letter symbol.
int FindElement(std::string_view symbol);
// Whether `first` and `second` (a blank for one letter) name an element of
// the table, the electron aside; a table lookup, cheap enough for every key.
bool IsElementSymbol(char first, char second);

// Pauling electronegativity by atomic number (0.0 for none or beyond uranium).
double Electronegativity(int atomicNumber);

}  // namespace tavilor
