// Entries for the thermochemistry module. The equations may be typed
// plainly ("CH4(g) + 2O2(g) = CO2(g)"); the values after them are read as typed.

#include <charconv>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "engine/notation/plain_formula.h"
#include "engine/pages/engine_status.h"
#include "engine/thermo/hess_law.h"
#include "engine/thermo/reaction_thermo.h"
#include "engine/thermo/thermodynamic_list.h"

namespace tavilor::cli {
namespace {

// Text and kinds are parallel, one kind per character, so both must grow together or later kinds
// would belong to the wrong characters.
void AppendMarked(MarkedText& out, const MarkedText& more) {
  out.text += more.text;
  out.kinds.insert(out.kinds.end(), more.kinds.begin(), more.kinds.end());
}

// "TYPE|equation|data": TYPE 0 enthalpy, 1 entropy, 2 free energy, 3 free
// energy from enthalpy and entropy at a temperature.
int RunCalcReactionThermo(Call& call) {
  std::string_view rest = call.input;
  // Each TakeField removes one "|"-field from rest, so after two calls rest holds the data part,
  // which is passed on unchanged.
  const std::string_view typeText = TakeField(rest, '|');
  const std::string_view equationText = TakeField(rest, '|');
  int type = -1;
  // TYPE must be a whole integer, and its range is left to CalcReactionThermo.
  const auto [end, ec] = std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
  if (ec != std::errc() || end != typeText.data() + typeText.size()) return Fail(kStatusInputError);
  // The equation is read as plainly typed, whatever field letters built call.marked.
  const MarkedText equation = PlainFormulaToKinds(equationText);
  return CalcReactionThermo(equation.text, equation.kinds, rest, type, call.output, call.pagePath);
}

// "target|equation;enthalpy[;unit]|...": each equation read as typed plainly.
int RunCalcHessLaw(Call& call) {
  MarkedText input;
  std::string_view rest = call.input;
  // The loop runs at least once, so an empty input still gives one empty target, and it stops when
  // no text is left.
  for (bool first = true; first || !rest.empty(); first = false) {
    std::string_view part = TakeField(rest, '|');
    // The "|" between parts is put back as a normal character.
    if (!first) input.push_back('|', KIND_NORMAL);
    const std::size_t semicolon = part.find(';');
    // Only the text before the first ";" is read as a plain equation. For "C(s) + 1/2O2(g) =
    // CO(g);-110.5" the equation is read plainly and ";-110.5" as marked text, so the enthalpy is
    // not taken as a formula.
    AppendMarked(input, PlainFormulaToKinds(part.substr(0, semicolon)));
    if (semicolon != std::string_view::npos) AppendMarked(input, MarkupToKinds(part.substr(semicolon)));
  }
  return CalcHessLaw(input.text, input.kinds, call.output, call.pagePath);
}

int RunThermodynamicList(Call& call) {
  // Reads the built-in list and formats it, one substance per line. This entry always succeeds.
  call.output = FormatThermodynamicList(ReadThermodynamicList());
  return 0;
}

const Register kReactionThermo{
    {"CalcReactionThermo", "0|CH4(g) + 2O2(g) = CO2(g) + 2H2O(l)|-74.8;0;-393.5;-285.8;",
     "the reaction's change (TYPE|equation|values; TYPE 0 enthalpy, 1 entropy, 2 free energy, 3 free energy "
     "from all the enthalpies, all the entropies and a temperature in K)",
     RunCalcReactionThermo, PageUse::kAlways, "E"}};
const Register kHessLaw{
    {"CalcHessLaw", "C(s) + O2(g) = CO2(g)|C(s) + 1/2O2(g) = CO(g);-110.5|CO(g) + 1/2O2(g) = CO2(g);-283.0",
     "the target's enthalpy change and unit (target|equation;enthalpy[;kJ or kcal]|...)", RunCalcHessLaw,
     PageUse::kAlways, "E"}};
const Register kThermodynamicList{{"ThermodynamicList", "",
                                   "the built-in thermodynamic data, one substance a line: substance;Delta "
                                   "Hf;Delta Gf;S",
                                   RunThermodynamicList, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
