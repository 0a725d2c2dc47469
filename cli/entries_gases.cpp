// Entries for the gas laws, kinetic theory, effusion and gas stoichiometry.
// Their input is marked text, as the forms send it: the formulas, the gas
// name and the equation may be typed plainly, and reach the entry marked.

#include <span>
#include <string>
#include <vector>

#include "cli/cli_registry.h"
#include "engine/equations/balancer.h"
#include "engine/gases/gas_laws.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/gases/kinetic_theory.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

// Every gas entry takes its input as one markup string made from the marked text, together with
// the output and the page path.
template <int (*Entry)(std::string_view, std::string&, const std::string&)>
int RunText(Call& call) {
  return Entry(call.Markup(), call.output, call.pagePath);
}

// "equation|input": the equation is balanced as Balance does, then the amounts are calculated.
int RunCalcGasStoichiometry(Call& call) {
  const std::string& text = call.marked.text;
  const std::size_t bar = text.find('|');
  // Without a bar there is no amount part, and the input is reported as empty.
  if (bar == std::string::npos) return Fail(kStatusEmptyInput);
  const auto kind = call.marked.kinds.begin();
  // The equation is copied together with its kinds, which stay aligned one for one with its
  // characters.
  const MarkedText equation{text.substr(0, bar),
                            std::vector<int>(kind, kind + static_cast<std::ptrdiff_t>(bar))};
  // The amount kinds start at bar + 1, matching the text, so every character keeps its own kind
  // when turned back into markup.
  const std::string amounts = KindsToMarkup(std::string_view(text).substr(bar + 1),
                                            std::span<const int>(call.marked.kinds).subspan(bar + 1));
  MarkedText balanced;
  EquationWork work;
  // Balancing fills `balanced` and `work`; both go to the stoichiometry step, which needs the
  // coefficients in `work`.
  if (const int code = BalanceEquation(equation, balanced, work)) return code;
  // The balanced equation goes in as text and kinds, while the amounts go in as markup.
  return CalcGasStoichiometry(amounts, balanced.text, balanced.kinds, call.output, call.pagePath, work);
}

// In the sample, P2 is the unknown typed as X.
const Register kBoyle{{"CalcBoyle", "760mmHg;5.00L;X;2.00L",
                       "P1;V1;P2;V2 with the unknown's slot filled (the unknown typed as X)",
                       RunText<CalcBoyle>, PageUse::kAlways}};
const Register kCharles{{"CalcCharles", "2.0L;25C;X;50C", "V1;T1;V2;T2 with the unknown's slot filled",
                         RunText<CalcCharles>, PageUse::kAlways}};
const Register kGayLussac{{"CalcGayLussac", "1.00atm;300K;X;350K",
                           "P1;T1;P2;T2 with the unknown's slot filled", RunText<CalcGayLussac>,
                           PageUse::kAlways}};
const Register kAvogadro{{"CalcAvogadro", "2.00L;0.100;X;0.250", "V1;n1;V2;n2 with the unknown's slot filled",
                          RunText<CalcAvogadro>, PageUse::kAlways}};
const Register kCombined{{"CalcCombinedGas", "1.00atm;2.50L;25C;2.00atm;X;100C",
                          "P1;V1;T1;P2;V2;T2 with the unknown's slot filled", RunText<CalcCombinedGas>,
                          PageUse::kAlways}};
const Register kIdeal{{"CalcIdealGas", "1.00atm;X;273K;1.00", "P;V;T;n with the unknown's slot filled",
                       RunText<CalcIdealGas>, PageUse::kAlways}};
const Register kIdealDensity{{"CalcIdealGasDensity", "1.00atm;X;273K;CO2",
                              "P;d;T;M with the unknown's slot filled (M a number or a formula)",
                              RunText<CalcIdealGasDensity>, PageUse::kAlways, "---F"}};
// The sample gives M as 32.0 and leaves the formula field empty, as only one of them is needed.
const Register kIdealMass{{"CalcIdealGasMass", "X;2.50L;25.0C;5.00g;32.0;",
                           "P;V;T;m;M with the unknown's slot filled (input M;formula, one of them given)",
                           RunText<CalcIdealGasMass>, PageUse::kAlways, "-----F"}};
const Register kReal{{"CalcRealGas", "X;0.500L;300K;1.00;CO2",
                      "P;V by the van der Waals equation (input P;V;T;n;gas, P or V unknown)",
                      RunText<CalcRealGas>, PageUse::kAlways, "----F"}};
const Register kKineticEnergy{{"CalcKineticEnergy", "25C", "average kinetic energy followed by KJ/mol",
                               RunText<CalcKineticEnergy>, PageUse::kAlways}};
const Register kRmsVelocity{{"CalcRmsVelocity", "32.0;300K;",
                             "root-mean-square velocity in m/s (molecule a formula or a molar mass)",
                             RunText<CalcRmsVelocity>, PageUse::kAlways, "F"}};
const Register kEffusion{{"CalcEffusion", "H2;O2", "rate of effusion of gas 1 over gas 2",
                          RunText<CalcEffusion>, PageUse::kAlways, "FF"}};
// In the sample, N2 is given 5.00 L and H2 12.0 L; NH3's fields are left empty, so its amounts are
// the ones calculated.
const Register kGasStoichiometry{
    {"CalcGasStoichiometry", "N2(g) + 3H2(g) = 2NH3(g)|1.00atm;273K;5.00L;12.0L;;",
     "per species mass,moles,volume; (equation|P;T; then per species a mass g, moles m, volume L or mL, or "
     "nothing)",
     RunCalcGasStoichiometry, PageUse::kAlways, "E"}};

}  // namespace
}  // namespace tavilor::cli
