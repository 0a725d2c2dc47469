#pragma once
// The equation as the redox methods of the balance wizard read it: the
// record with an oxidation number on every element entry, which species are
// the medium (water, hydrogen and hydroxide ions), and the element that is
// oxidized and the one that is reduced, each from a reactant to a product.

#include <string>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

struct RedoxPair {
  bool found = false;
  ElementSymbol symbol{};
  int from = -1;  // the reactant species
  int to = -1;    // the product species
  long long fromAtoms = 0;
  long long toAtoms = 0;
  int fromNumber = 0;  // oxidation numbers per atom
  int toNumber = 0;

  int Change() const { return toNumber - fromNumber; }
  // The atoms that change: a whole number of both species.
  long long ChangingAtoms() const;
};

struct RedoxEquation {
  explicit RedoxEquation(EquationWork& record) : work(record) {}

  EquationWork& work;        // the caller's record, read again when species are taken out
  bool ionic = false;        // some species has a charge
  std::vector<bool> medium;  // per species
  int mediumCount = 0;       // taken as 0 in an equation of three species or fewer
  RedoxPair oxidation;
  RedoxPair reduction;

  int Species() const { return work.speciesCount; }
  bool Reactant(int s) const { return s < work.reactantCount; }
  long long Atoms(int s, const ElementSymbol& symbol) const;
  // The oxidation number of `symbol` in species `s`; false when it holds none.
  bool NumberOf(int s, const ElementSymbol& symbol, int& number) const;
  // The distinct elements whose oxidation number differs between a reactant and a product.
  std::vector<ElementSymbol> ChangingElements() const;
};

bool IsWater(const EquationWork& work, int s);
bool IsHydrogenIon(const EquationWork& work, int s);
bool IsHydroxideIon(const EquationWork& work, int s);

// Reads the equation, assigns the oxidation numbers (status 5 when one
// cannot be), marks the medium and finds the two pairs. With
// `electronsAsMedium` a typed electron counts as medium too. Returns 0 or the
// status recorded.
int ReadRedoxEquation(MarkedText equation, bool markElectrons, bool electronsAsMedium, RedoxEquation& eq);

// The equation without coefficients: species joined by " + ", the sides by
// " -> "; species with `skip` set are left out. `places` receives where
// every element symbol stands.
MarkedText PlainEquation(const EquationWork& work, const std::vector<bool>& skip,
                         std::vector<SymbolPlace>* places = nullptr);

// Reads `eq` again without the species marked in `drop`.
int ReadWithout(RedoxEquation& eq, const std::vector<bool>& drop, bool markElectrons, bool electronsAsMedium);

// The notes field of oxidation numbers over the symbols at `places`.
std::string OxidationListField(const RedoxEquation& eq, const std::vector<SymbolPlace>& places);

}  // namespace tavilor
