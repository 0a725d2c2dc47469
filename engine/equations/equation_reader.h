#pragma once
// The equation reader: turns an equation typed in marked text into the
// equation work record (species split into reactants and products, each with
// its element entries, charge and state), and the element check that every
// equation engine applies.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

// Fixed limits of the record; input beyond them fails with status 81.
inline constexpr int kMaxSpecies = 30;
inline constexpr int kMaxEntries = 40;  // element entries of one species before merging
inline constexpr std::size_t kMaxSpeciesText = 39;
inline constexpr int kMaxSideEntries = 64;  // element entries of one side in CheckElements
inline constexpr std::size_t kMaxEquationText = 255;
inline constexpr long long kMaxEntryAtoms = 1000000000;  // one entry's count after group multipliers

// Species texts are read as the formula parser reads formulas, with the
// reader's two old allowances: a count of 0 removes its entry ("H2O0H2" is
// H4), and a third letter of a symbol replaces the second ("Uuq" is Uq, which
// the element check then refuses).
inline constexpr FormulaLeniency kEquationFormulaLeniency{.zeroCounts = true, .thirdLetter = true};

enum SpeciesState : int {
  kStateNone = 0,
  kStateGas = 1,
  kStateLiquid = 2,
  kStateSolid = 3,
  kStateAqueous = 4
};

// Two characters and a terminating zero; the second is a blank for one-letter symbols.
using ElementSymbol = std::array<char, 3>;
// Compared character by character: the array's own == calls memcmp, which
// costs more than the comparison where symbols are looked up in loops.
constexpr bool SameSymbol(const ElementSymbol& a, const ElementSymbol& b) {
  return a[0] == b[0] && a[1] == b[1];
}

// The equation work record. The caller owns it; every engine call fills it
// again from the equation text. Species 0..reactantCount-1 are reactants, the
// rest products. A free electron ("e" with a minus charge) is a species with
// no element entries.
struct EquationWork {
  int speciesCount = 0;
  int reactantCount = 0;
  int rowCount = 0;  // rows of the element matrix, set by the balancer
  int ionic = 0;     // 1 when the text held a superscript (a charge or an electron)
  std::array<long long, kMaxSpecies> coefficient{};
  std::array<int, kMaxSpecies> entryCount{};
  std::array<std::array<ElementSymbol, kMaxEntries>, kMaxSpecies> symbol{};
  std::array<std::array<long long, kMaxEntries>, kMaxSpecies> atomCount{};
  // Oxidation number of each entry as shown (the whole part of a fractional
  // average, as Fe 2 in Fe3O4), and the entry's exact total (number times
  // atoms for whole numbers, 8 for the iron of Fe3O4). Filled by the balancer.
  std::array<std::array<int, kMaxEntries>, kMaxSpecies> oxidation{};
  std::array<std::array<long long, kMaxEntries>, kMaxSpecies> oxidationTotal{};
  std::array<std::string, kMaxSpecies> speciesText;  // as typed, without coefficient, charge and state
  std::array<int, kMaxSpecies> state{};
  std::array<int, kMaxSpecies> charge{};

  std::string_view Symbol(int s, int e) const {
    const auto& sym = symbol[s][e];
    return std::string_view(sym.data(), sym[1] == ' ' ? 1 : 2);
  }
  bool IsElectron(int s) const { return entryCount[s] == 0 && speciesText[s] == "e"; }
};

// Step 1: blanks every leading coefficient the user typed.
void StripCoefficients(MarkedText& text);

// Step 2: gives every free "e" (one not after an upper-case letter) the
// superscript kind, so that it is read as an electron.
void MarkElectrons(MarkedText& text);

// Step 3: reads the superscript charges into `charge` (one per species, in
// order) and blanks them; a superscript "e" stays. The caller zeroes `charge`.
void ParseCharges(MarkedText& text, std::array<int, kMaxSpecies>& charge);

// Step 4: splits the text into species and reads their element entries,
// states and texts. Returns 0, 4 (syntax) or 81 (a limit of the record) after
// recording the status. Changes the text (blanks removed).
int ParseSpecies(MarkedText& text, EquationWork& work);

// Every symbol must be a known element (status 1); with `bothSides`, every
// element must stand on both sides (status 2). 81 beyond 64 entries a side.
int CheckElements(bool bothSides, const EquationWork& work);

// Steps 1 to 4 on a copy of the caller's text: strip coefficients, mark
// electrons (when asked), read the charges when a superscript is present, and
// parse the species. Returns 0 or the status recorded (4 or 81).
int ReadEquation(MarkedText text, EquationWork& work, bool markElectrons = true);

}  // namespace tavilor
