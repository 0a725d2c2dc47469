/*
 * Writes steps 3 and 4 of a stoichiometry page from species whose numbers already arrive as
 * display HTML, so these functions only format and compute nothing. A caller fills one StepSpecies
 * per species in equation order, appends the ratio step, then the limiting step with the limiting
 * species' index, and adds its own conversion steps around them.
 */
#include "engine/equations/stoichiometry_steps.h"

#include <algorithm>

#include "engine/pages/solution_page.h"

namespace tavilor {

void AppendMoleRatioStep(std::string& page, std::span<const StepSpecies> species) {
  page += "<p>3. <em>Use the balanced equation to set up the appropriate mole ratios.</em></p>";
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (i > 0) page += ": ";
    // Species are joined as "2 mol (A): 1 mol (B)" in equation order.
    Append(page, "<font color=\"red\">", species[i].coefficient, " mol </font>(", species[i].nameHtml, ")");
  }
  page += "<br>";
}

// `limiting` must index `species`; the knownMoles, ratio and moles texts are printed as given, in
// whatever precision the caller formatted them.
void AppendLimitingStep(std::string& page, std::span<const StepSpecies> species, int limiting) {
  page +=
      "<p>4. <em>Use the mole ratios to calculate the number of moles of the desired reactant or product. "
      "If the mass or the mole of only one species in the equation is known, use it to calculate "
      "the rest according to the coefficients (mole ratios) of the equation. Otherwise, find the limiting "
      "reagent and use it to calculate the rest.</em></p>";
  const std::string_view name = species[static_cast<std::size_t>(limiting)].nameHtml;
  // More than one known species calls for the list of ratios behind the choice; a single one is
  // named directly.
  if (std::ranges::count_if(species, &StepSpecies::known) > 1) {
    page +=
        "<p>In the equation, the moles of following molecules are known from input "
        "and their reactive qualities (moles divided by its coefficient in the equation) are: </p>";
    for (const StepSpecies& s : species)
      if (s.known)
        Append(page, "<strong>", s.nameHtml, "</strong>: ", s.knownMoles, " moles / ", s.coefficient,
               " = <font color=\"red\"> ", s.ratio, " moles </font><br>");
    Append(page,
           "<p>Therefore, the Limit reagent (the molecule with minimum reactive quantity in moles) is: "
           "<font color=\"red\">",
           name, "</font>, ");
  } else {
    Append(page, "<p>Since only the moles of <font color=\"red\">", name, "</font> is known here, ");
  }
  page += "multiply it by the corresponding ratio to obtain the moles for other species.</p>";
  for (const StepSpecies& s : species)
    Append(page, "<strong>", s.nameHtml, "</strong>: <font color=\"red\"> ", s.moles, " moles<br></font>");
}

}  // namespace tavilor
