// Entries for the concentration calculators, dilution, solution
// stoichiometry and the colligative properties. Their input is the record
// the pages send: fields joined by ";", "X" for an empty one, each unit
// directly after its number, formulas in marked text (or typed plainly).

#include <span>
#include <string>
#include <vector>

#include "cli/cli_registry.h"
#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"
#include "engine/solutions/solution_stoichiometry.h"

namespace tavilor::cli {
namespace {

// One runner for every calculator with this signature: it passes the input as marked text, the
// output text and the page path from main.
template <int (*Entry)(std::string_view, std::string&, const std::string&)>
int RunText(Call& call) {
  return Entry(call.Markup(), call.output, call.pagePath);
}

int RunListSolvents(Call& call) {
  // The solvent names are written straight into the output, and the entry always succeeds.
  ListSolvents(call.output);
  return 0;
}

// "equation|amounts": the equation is balanced as Balance does, then the amounts are calculated.
int RunCalcSolutionStoichiometry(Call& call) {
  MarkedText equation, balanced;
  std::string amounts;
  // A failed split of the equation from its amounts reports empty input.
  if (!call.SplitEquation(equation, amounts)) return Fail(kStatusEmptyInput);
  EquationWork work;
  // Balancing comes first because the amounts are matched against the balanced equation and the
  // work it fills. A balancing failure code is returned unchanged.
  if (const int code = BalanceEquation(equation, balanced, work)) return code;
  return CalcSolutionStoichiometry(amounts, balanced, work, call.output, call.pagePath);
}

// PageUse::kAlways makes main set a page path from GetPagePath when --page is not given.
const Register kPercentMass{
    {"CalcPercentMass", "X;90.0g;X;10.0",
     "solute;solvent;solution;percent;ppm (input solute;solvent;solution;percent, X when "
     "unknown, masses in g or kg)",
     RunText<CalcPercentMass>, PageUse::kAlways}};
const Register kPercentVolume{
    {"CalcPercentVolume", "35.0ml;0.250l;X",
     "solute;solution;percent;ppm (input solute;solution;percent, volumes in l or ml)",
     RunText<CalcPercentVolume>, PageUse::kAlways}};
const Register kPercentMassVolume{
    {"CalcPercentMassVolume", "5.00g;250ml;X",
     "solute;solution;percent;ppm (input solute g or kg;solution l or ml;percent)",
     RunText<CalcPercentMassVolume>, PageUse::kAlways}};
const Register kMolarity{
    {"CalcMolarity", "X;5.85g;X;NaCl;250ml;X",
     "moles;mass;weight;volume;molarity (input moles;mass;weight;formula;volume;molarity)",
     RunText<CalcMolarity>, PageUse::kAlways, "---F"}};
const Register kMolality{{"CalcMolality", "X;5.85g;X;NaCl;0.500kg;X;X;X;X",
                          "moles;mass;weight;solvent;solution mass;volume;density;molality (input "
                          "moles;mass;weight;formula;solvent;solution mass;volume;density;molality)",
                          RunText<CalcMolality>, PageUse::kAlways, "---F"}};
const Register kDilution{{"CalcDilution", "2.00;50.0ml;X;X;0.400;X",
                          "M1;V1;M2;V2;Md;Vd with the found ones filled (volumes in l or ml)",
                          RunText<CalcDilution>, PageUse::kAlways}};
// "E" makes ReadInput read the first ";"-field, which holds the equation, as plainly typed text.
const Register kSolutionStoichiometry{
    {"CalcSolutionStoichiometry",
     "HCl(aq) + NaOH(aq) = NaCl(aq) + H2O(l)|;;;0.150M;;;0.0250l;0.100M;;;;;;;;;",
     "per species mass,moles,volume,molarity; (equation|then per species a mass g; moles m; volume l; "
     "molarity "
     "M;, each may be empty)",
     RunCalcSolutionStoichiometry, PageUse::kAlways, "E"}};
const Register kListSolvents{{"ListSolvents", "", "the solvents of the colligative calculator, joined by ;",
                              RunListSolvents, PageUse::kNone}};
// "---F-F" reads the fourth field (the formula, "X" in the example) and the sixth (the solvent,
// "CCl4") as formulas.
const Register kColligative{
    {"CalcColligative", "0.0500;X;X;X;250g;CCl4;X;X;X;X;X",
     "moles;mass;weight;solvent mass;molality;delta Tb;Tb;delta Tf;Tf (input "
     "moles;mass;weight;formula;solvent mass;solvent;molality;delta Tb;Tb;delta Tf;Tf, "
     "temperatures in c, k or F)",
     RunText<CalcColligative>, PageUse::kAlways, "---F-F"}};

}  // namespace
}  // namespace tavilor::cli
