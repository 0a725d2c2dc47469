#pragma once
// Reaction stoichiometry with gases: from the masses, moles or gas volumes
// given for some species of a balanced equation, at a pressure and a
// temperature, the mass, moles and gas volume of every species, through the
// limiting species. Built as every entry is (see solution_page.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/number_rules.h"

namespace tavilor {

enum class GasAmount { kNone, kMass, kMoles, kVolume };

struct GasSpecies {
  std::string formula;        // the record's species text
  long long coefficient = 0;  // the balancer's, which may pass 32 bits
  bool gas = false;           // in the gas state, or given by its volume in this calculation
  GasAmount given = GasAmount::kNone;
  double givenAmount = 0;  // g, mol or L as given
  int sigFigs = 0;         // of the given amount and the molar mass
  double molarMass = 0;
  std::string molarMassText;  // as FormulaWeight prints it
  double knownMoles = 0;      // from the given amount
  double mass = 0, moles = 0, volume = 0;
  std::string massText, molesText, volumeText;  // display texts; no volume text for a species that is no gas
};

struct GasStoichiometryResult {
  std::string equationHtml;
  UnitStep pressure;     // atm
  UnitStep temperature;  // K
  std::vector<GasSpecies> species;
  bool anyGas = false;
  int limiting = 0;    // the species whose amount decides every other
  int knownCount = 0;  // species with a given amount
  double ratio = 0;    // the limiting species' moles over its coefficient
  int precision = 0;
};

// Input: pressure and unit ";" temperature and unit ";" then one piece per
// species of `work` in its order, each ended by ";": a mass followed by "g",
// moles followed by "m", a volume followed by "L" or "mL", or nothing. A
// pressure of "X" stands for 1.0 atm, a temperature of "X" for 298 K.
// `work` is the record of the last balance; a species given by its volume is
// a gas for this calculation only. `equation` is shown on the page.
// Failures (code 1 unless named): 42 an empty pressure or temperature, or
// none below 1e-10 atm when a gas is involved; 20 a pressure or temperature
// not above 0; the number statuses (38, 40; 40 also a unit the field does not
// take or letters after a volume); 3/22 an amount below 1e-8 or no species
// with an amount; 21 a piece without its unit letter; 62 more pieces than
// species; the parser's status for a species; 64 amounts beyond the range of numbers.
int ComputeGasStoichiometry(std::string_view input, const MarkedText& equation, const EquationWork& work,
                            GasStoichiometryResult& out);

// Per species "mass,moles,volume;" as display texts.
std::string FormatGasStoichiometryResult(const GasStoichiometryResult& r);

void WriteGasStoichiometryPage(const GasStoichiometryResult& r, std::string& page);

int CalcGasStoichiometry(std::string_view input, std::string_view equationText,
                         std::span<const int> equationKinds, GasStoichiometryResult& out,
                         const std::string& pagePath, const EquationWork& work);
// The text entry: the result text above, empty on failure.
int CalcGasStoichiometry(std::string_view input, std::string_view equationText,
                         std::span<const int> equationKinds, std::string& result, const std::string& pagePath,
                         const EquationWork& work);

}  // namespace tavilor
