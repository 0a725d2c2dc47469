/*
 * Turns a typed equation into the redox view the balance wizard works from. ReadRedoxEquation
 * fills the caller's EquationWork through ReadEquation, stores each element entry's oxidation
 * number in work.oxidation, flags the medium species and then lets FindPairs choose the oxidized
 * and the reduced element. RedoxEquation only refers to the record, so ReadWithout rebuilds the
 * text through PlainEquation and reads it again, which renumbers the species and recomputes every
 * flag and pair in place. OxidationListField turns symbol positions from the writer into a notes
 * field.
 */
#include "engine/equations/redox_equation.h"

#include <algorithm>
#include <utility>

#include "engine/equations/oxidation_numbers.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Oxidation numbers of every entry into work.oxidation. 0, or 5 after recording it.
int AssignEntryNumbers(EquationWork& work) {
  std::vector<ElementOxidation> numbers;
  for (int s = 0; s < work.speciesCount; ++s) {
    const auto si = static_cast<std::size_t>(s);
    if (work.entryCount[si] == 0) continue;  // a free electron
    if (AssignOxidationNumbers(work.speciesText[si], work.charge[si], numbers) != 0)
      return FailWithStatusCode(kStatusOxidationNumberError);
    for (int e = 0; e < work.entryCount[si]; ++e) {
      const ElementSymbol& sym = work.symbol[si][static_cast<std::size_t>(e)];
      // Both characters are compared, so a one-letter symbol must carry the same blank second
      // character in the record as in ElementOxidation.
      const auto it = std::find_if(numbers.begin(), numbers.end(), [&](const ElementOxidation& x) {
        return x.symbol[0] == sym[0] && x.symbol[1] == sym[1];
      });
      // An element of the record that is missing from the computed list is treated like a failed
      // assignment.
      if (it == numbers.end()) return FailWithStatusCode(kStatusOxidationNumberError);
      // This is the shown whole part, so a fractional average such as Fe in Fe3O4 is stored as 2.
      work.oxidation[si][static_cast<std::size_t>(e)] = it->number;
    }
  }
  return 0;
}

// Reactant entries are scanned in order against product entries of the same element with a
// different number. A rise fills the oxidation pair, a fall fills the reduction pair, and the
// first match of each kind is kept. Both pairs are reset first, so a second read starts clean.
void FindPairs(RedoxEquation& eq) {
  const EquationWork& w = eq.work;
  eq.oxidation = RedoxPair{};
  eq.reduction = RedoxPair{};
  // Only in an equation of three species besides its medium may one species take part in both.
  const bool share = w.speciesCount - eq.mediumCount == 3;
  auto holds = [](const RedoxPair& p, int s) { return p.found && (p.from == s || p.to == s); };
  for (int s = 0; s < w.reactantCount; ++s) {
    const auto si = static_cast<std::size_t>(s);
    for (int e = 0; e < w.entryCount[si]; ++e) {
      const auto ei = static_cast<std::size_t>(e);
      for (int p = w.reactantCount; p < w.speciesCount; ++p) {
        const auto pi = static_cast<std::size_t>(p);
        for (int f = 0; f < w.entryCount[pi]; ++f) {
          const auto fi = static_cast<std::size_t>(f);
          if (w.symbol[pi][fi] != w.symbol[si][ei] || w.oxidation[pi][fi] == w.oxidation[si][ei]) continue;
          const bool rises = w.oxidation[pi][fi] > w.oxidation[si][ei];
          RedoxPair& pair = rises ? eq.oxidation : eq.reduction;
          const RedoxPair& other = rises ? eq.reduction : eq.oxidation;
          // Outside the three-species case, a candidate is skipped when either of its species
          // already belongs to the other pair, so the two pairs then use different species.
          if (pair.found || (!share && (holds(other, s) || holds(other, p)))) continue;
          pair = RedoxPair{true,
                           w.symbol[si][ei],
                           s,
                           p,
                           w.atomCount[si][ei],
                           w.atomCount[pi][fi],
                           w.oxidation[si][ei],
                           w.oxidation[pi][fi]};
        }
      }
    }
  }
}

}  // namespace

// For example, 2 atoms in the reactant and 3 in the product give 6, the fewest atoms that fill
// whole formulas on both sides.
long long RedoxPair::ChangingAtoms() const {
  return exact::Lcm(fromAtoms, toAtoms);
}

// Returns the count of the first matching entry, or 0 when the species lacks the element, so sums
// over species get nothing from it.
long long RedoxEquation::Atoms(int s, const ElementSymbol& symbol) const {
  const auto si = static_cast<std::size_t>(s);
  for (int e = 0; e < work.entryCount[si]; ++e) {
    if (work.symbol[si][static_cast<std::size_t>(e)] == symbol)
      return work.atomCount[si][static_cast<std::size_t>(e)];
  }
  return 0;
}

// `number` is left untouched when the element is absent.
bool RedoxEquation::NumberOf(int s, const ElementSymbol& symbol, int& number) const {
  const auto si = static_cast<std::size_t>(s);
  for (int e = 0; e < work.entryCount[si]; ++e) {
    if (work.symbol[si][static_cast<std::size_t>(e)] == symbol) {
      number = work.oxidation[si][static_cast<std::size_t>(e)];
      return true;
    }
  }
  return false;
}

// Only differences from a reactant to a product count, and each element is listed once, in the
// order of its first reactant appearance.
std::vector<ElementSymbol> RedoxEquation::ChangingElements() const {
  std::vector<ElementSymbol> changing;
  for (int s = 0; s < work.reactantCount; ++s) {
    for (int e = 0; e < work.entryCount[static_cast<std::size_t>(s)]; ++e) {
      const ElementSymbol& sym = work.symbol[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
      const int number = work.oxidation[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
      for (int p = work.reactantCount; p < work.speciesCount; ++p) {
        int other = 0;
        if (NumberOf(p, sym, other) && other != number &&
            std::find(changing.begin(), changing.end(), sym) == changing.end())
          changing.push_back(sym);
      }
    }
  }
  return changing;
}

bool IsWater(const EquationWork& work, int s) {
  return work.speciesText[static_cast<std::size_t>(s)] == "H2O" &&
         work.charge[static_cast<std::size_t>(s)] == 0;
}

bool IsHydrogenIon(const EquationWork& work, int s) {
  return work.speciesText[static_cast<std::size_t>(s)] == "H" &&
         work.charge[static_cast<std::size_t>(s)] == 1;
}

bool IsHydroxideIon(const EquationWork& work, int s) {
  return work.speciesText[static_cast<std::size_t>(s)] == "OH" &&
         work.charge[static_cast<std::size_t>(s)] == -1;
}

int ReadRedoxEquation(MarkedText equation, bool markElectrons, bool electronsAsMedium, RedoxEquation& eq) {
  EquationWork& w = eq.work;
  if (const int code = ReadEquation(std::move(equation), w, markElectrons); code != 0) return code;
  if (const int code = AssignEntryNumbers(w); code != 0) return code;
  const int n = w.speciesCount;
  // Only the first n charges are read, so work.charge must hold at least speciesCount values.
  eq.ionic = std::any_of(w.charge.begin(), w.charge.begin() + n, [](int q) { return q != 0; });
  eq.medium.assign(static_cast<std::size_t>(n), false);
  eq.mediumCount = 0;
  for (int s = 0; s < n; ++s) {
    const bool medium = IsWater(w, s) || IsHydrogenIon(w, s) || IsHydroxideIon(w, s) ||
                        (electronsAsMedium && w.IsElectron(s));
    eq.medium[static_cast<std::size_t>(s)] = medium;
    if (medium) ++eq.mediumCount;
  }
  // The flags stay set but count as nothing. In H2 + O2 -> H2O water is flagged, yet mediumCount
  // is 0, so FindPairs sees 3 species and allows sharing.
  if (n <= 3) eq.mediumCount = 0;
  FindPairs(eq);
  return 0;
}

// Coefficients are never written, and a `skip` shorter than the species list leaves the remaining
// species in.
MarkedText PlainEquation(const EquationWork& work, const std::vector<bool>& skip,
                         std::vector<SymbolPlace>* places) {
  MarkedText out;
  bool first = true;
  bool productsStarted = false;
  for (int s = 0; s < work.speciesCount; ++s) {
    if (static_cast<std::size_t>(s) < skip.size() && skip[static_cast<std::size_t>(s)]) continue;
    if (!first) {
      const bool product = s >= work.reactantCount;
      AppendMarked(out, product && !productsStarted ? " -> " : " + ", false);
    }
    if (s >= work.reactantCount) productsStarted = true;
    first = false;
    AppendFormula(out, work, s, {}, true, places);
  }
  return out;
}

// The indices in `drop` refer to the record before the new read; afterwards the record, medium
// flags and pairs describe the shorter equation.
int ReadWithout(RedoxEquation& eq, const std::vector<bool>& drop, bool markElectrons,
                bool electronsAsMedium) {
  MarkedText text = PlainEquation(eq.work, drop);
  return ReadRedoxEquation(std::move(text), markElectrons, electronsAsMedium, eq);
}

// Each place whose species holds the symbol adds its position, a comma, the label of the number
// and another comma; places without a number add nothing.
std::string OxidationListField(const RedoxEquation& eq, const std::vector<SymbolPlace>& places) {
  std::string field;
  for (const SymbolPlace& place : places) {
    int number = 0;
    if (!eq.NumberOf(place.species, place.symbol, number)) continue;
    field += std::to_string(place.position);
    field += ',';
    field += OxidationLabelText(number);
    field += ',';
  }
  return field;
}

}  // namespace tavilor
