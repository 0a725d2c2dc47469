#pragma once
// Reaction stoichiometry: from the masses or moles typed for some species of
// a balanced equation, the mass and moles of every species that react or
// form, through the limiting species. Built as every entry is (see
// solution_page.h). Also the steps other stoichiometry pages share.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

// One species as the mole steps of a stoichiometry page show it.
struct StoichiometryStepSpecies {
  std::string_view formulaHtml;  // the formula as the page shows it
  long long coefficient = 0;
  bool known = false;          // an amount was given for it
  double knownMoles = 0;       // from that amount
  std::string_view molesText;  // display texts of what reacts or forms
  std::string_view massText;
  std::string_view molarMassText;  // as FormulaWeight prints it
};

// Step 3 of a stoichiometry page: the mole ratios of the balanced equation.
void AppendMoleRatioStep(std::string& page, std::span<const StoichiometryStepSpecies> species);

// Step 4: the known species' moles per coefficient (when more than one is
// known), the limiting species `limiting`, and the moles of every species.
// Numbers of the known species are printed to `sigFigs` significant figures.
void AppendLimitingReagentStep(std::string& page, std::span<const StoichiometryStepSpecies> species,
                               int limiting, int sigFigs);

// Step 5: every species' moles back to grams.
void AppendMolesToGramsStep(std::string& page, std::span<const StoichiometryStepSpecies> species);

enum class StoichiometryAmount { kNone, kMass, kMoles };

struct StoichiometrySpecies {
  std::string formula;        // the record's species text
  long long coefficient = 0;  // the balancer's
  StoichiometryAmount given = StoichiometryAmount::kNone;
  double givenAmount = 0;  // g or mol as typed
  int sigFigs = 0;         // of the typed amount and the molar mass; 0 without an amount
  double molarMass = 0;
  std::string molarMassText;        // as FormulaWeight prints it
  double knownMoles = 0;            // from the typed amount
  double mass = 0, moles = 0;       // what reacts or forms
  std::string massText, molesText;  // display texts
};

struct StoichiometryResult {
  std::string equationHtml;
  std::vector<StoichiometrySpecies> species;
  int limiting = 0;   // the species whose amount decides every other
  double ratio = 0;   // its moles over its coefficient
  int precision = 0;  // significant figures of every number, the limiting species'
};

// Amounts: one field per species of `work`, in its order, each ended by ";":
// empty, a number followed by g or G (grams) or m or M (moles). Blanks are
// ignored. `work` is the record of the last balance, `equation` the balanced
// equation shown on the page.
// Failures (code 1 unless named), placed at the field (the species) and its
// character: 4 a field count other than the species count; 40 (or 38) a
// field that is not a number followed by its letter; 22 with code 3 an amount
// below 1e-8 or no species with an amount; FormulaWeight's status for a
// species; 64 results beyond the range of numbers; 81 an amounts text too long.
int ComputeStoichiometry(std::string_view amounts, const MarkedText& equation, const EquationWork& work,
                         StoichiometryResult& out);

// Per species "mass,moles;" as display texts.
std::string FormatStoichiometryResult(const StoichiometryResult& r);

void WriteStoichiometryPage(const StoichiometryResult& r, std::string& page);

// What a form calls: compute, then write the page (80 with code 5 when it cannot be written).
int CalcReactionStoichiometry(std::string_view amounts, std::string_view equationText,
                              std::span<const int> equationKinds, StoichiometryResult& out,
                              const std::string& pagePath, const EquationWork& work);
// The text entry: the result text above, empty on failure.
int CalcReactionStoichiometry(std::string_view amounts, std::string_view equationText,
                              std::span<const int> equationKinds, std::string& result,
                              const std::string& pagePath, const EquationWork& work);

}  // namespace tavilor
