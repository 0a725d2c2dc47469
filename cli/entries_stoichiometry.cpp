// Entries for reaction stoichiometry and binary ionic compounds.

#include <string>

#include "cli/cli_registry.h"
#include "cli/input_fields.h"
#include "engine/equations/ionic_compounds.h"
#include "engine/equations/stoichiometry.h"

namespace tavilor::cli {
namespace {

// "equation|amounts": the equation is balanced as Balance does, then the amounts are calculated.
int RunCalcReactionStoichiometry(Call& call) {
  MarkedText balanced;
  EquationWork work;
  std::string amounts;
  // Balances the equation before the "|" of the marked input and returns the text after it as the
  // amounts. Any failure code is returned unchanged.
  if (const int code = BalanceBeforeBar(call.marked, balanced, work, amounts)) return code;
  // The amounts are read against the balanced equation's text and kinds together with the work
  // from balancing.
  return CalcReactionStoichiometry(amounts, balanced.text, balanced.kinds, call.output, call.pagePath, work);
}

int RunGetIonLists(Call& call) {
  std::string cations, anions;
  GetIonLists(cations, anions);
  // The two lists are joined by one newline, and main adds the final one.
  call.output = cations + '\n' + anions;
  return 0;
}

// The ions as plain text ("Fe3+;SO42-"); marked items ("Fe^3+^") read the same.
int RunNameBinaryCompound(Call& call) {
  std::string formula, name;
  // The marked input is used, so plain items ("Fe3+") and marked ones ("Fe^3+^") both arrive as
  // text with kinds.
  if (const int code = NameBinaryCompound(call.marked.text, call.marked.kinds, formula, name)) return code;
  call.output = formula + ';' + name;
  return 0;
}

int RunFindBinaryCompound(Call& call) {
  // Reads the raw input, not the marked one, and returns the finder's code unchanged.
  return FindBinaryCompound(call.input, call.output);
}

const Register kStoichiometry{
    {"CalcReactionStoichiometry", "H2 + O2 = H2O|4.0g;;;",
     "per species mass,moles; (equation|then per species a mass g, moles m, or nothing, each ended by ;)",
     RunCalcReactionStoichiometry, PageUse::kAlways, "E"}};
const Register kIonLists{{"GetIonLists", "", "the cation items and the anion items, one list a line",
                          RunGetIonLists, PageUse::kNone}};
// No field letters are given, so every field is read as marked text.
const Register kNameCompound{{"NameBinaryCompound", "Fe3+;SO42-", "formula;name of the compound of two ions",
                              RunNameBinaryCompound, PageUse::kNone}};
const Register kFindCompound{{"FindBinaryCompound", "iron(III) sulfate",
                              "one line per compound of that name or formula: cation;anion;formula;name",
                              RunFindBinaryCompound, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
