#pragma once
// The steps every stoichiometry page words alike: the mole ratios of the
// balanced equation (step 3) and the moles of every species from the
// limiting one (step 4). Pages with other amounts (masses, gas volumes,
// solution volumes) add their own conversion steps around these.

#include <span>
#include <string>
#include <string_view>

namespace tavilor {

struct StepSpecies {
  std::string_view nameHtml;  // the formula as the page shows it
  long long coefficient = 0;
  bool known = false;           // its moles were known before the ratios
  std::string_view knownMoles;  // display HTML of those moles
  std::string_view ratio;       // display HTML of moles / coefficient
  std::string_view moles;       // display HTML of the moles that react or form
};

// "<p>3. ..." and "n mol (formula)" for every species.
void AppendMoleRatioStep(std::string& page, std::span<const StepSpecies> species);

// "<p>4. ...": the known species and their ratios with the limiting one, or
// the one known species, then the moles of every species.
void AppendLimitingStep(std::string& page, std::span<const StepSpecies> species, int limiting);

}  // namespace tavilor
