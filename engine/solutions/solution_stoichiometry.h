#pragma once
// Reaction stoichiometry in solution: from the masses, moles, or volumes and
// molarities given for some species of a balanced equation, the mass, moles,
// and for dissolved species the volume or molarity of every species, through
// the limiting species. Built as every entry is (see solution_page.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

struct SolutionSpecies {
  std::string formula;  // the record's species text
  long long coefficient = 0;
  bool dissolved = false;  // aqueous, or no state given
  double molarMass = 0;
  std::string molarMassText;
  // Typed amounts (g, mol, L, mol/L); 0 when not typed.
  double typedMass = 0, typedMoles = 0, typedVolume = 0, typedMolarity = 0;
  int massFigures = 0, molesFigures = 0, volumeFigures = 0, molarityFigures = 0;
  enum class MolesFrom { kNone, kTyped, kMass, kVolume } molesFrom = MolesFrom::kNone;
  double knownMoles = 0;
  double mass = 0, moles = 0, volume = 0, molarity = 0;
  // Display texts (marked), typed or computed, empty where neither.
  std::string massText, molesText, volumeText, molarityText;
  bool volumeComputed = false, molarityComputed = false;
};

struct SolutionStoichiometryResult {
  std::string equationHtml;
  std::vector<SolutionSpecies> species;
  int limiting = 0;
  double ratio = 0;   // the limiting species' moles over its coefficient
  int precision = 0;  // the smallest significant-figure count of the typed numbers
};

// Input: per species of `work`, in order, four fields each followed by ";":
// a mass followed by "g" (or "kg"), moles followed by "m", a volume followed
// by "l" (or "ml"), a molarity followed by "M"; an empty field when not given.
// Failures (code 1): 21 a field without its letter; 20 a value not above
// zero; 38, 40 the number syntax; 62 more fields than species; 61 every
// species with its moles typed, or none with moles known; 4 a species without
// a coefficient; the parser's status for a species; 64 values beyond the range
// of numbers. The place names the field (species x 4 + 0 mass, 1 moles, 2 volume, 3 molarity).
int ComputeSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                                 SolutionStoichiometryResult& out);

// Per species "mass,moles,volume,molarity;".
std::string FormatSolutionStoichiometryResult(const SolutionStoichiometryResult& r);

void WriteSolutionStoichiometryPage(const SolutionStoichiometryResult& r, std::string& page);

int CalcSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                              SolutionStoichiometryResult& out, const std::string& pagePath);
int CalcSolutionStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                              std::string& result, const std::string& pagePath);

}  // namespace tavilor
