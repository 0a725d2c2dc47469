// Entries for formulas: the parser, the molar mass, the mole and molecular
// weight, and the empirical and molecular formula.

#include <algorithm>
#include <span>
#include <string>

#include "cli/cli_registry.h"
#include "engine/notation/empirical_formula.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

int RunCalcMolecularWeight(Call& call) {
  const std::string& text = call.marked.text;
  // The kinds of the formula part only, as the form passes them.
  const std::size_t formulaLength = std::min(text.find(';'), text.size());
  const std::span<const int> kinds(call.marked.kinds.data(), formulaLength);
  return CalcMolecularWeight(text, kinds, call.output, call.pagePath);
}

int RunCalcEmpiricalFormula(Call& call) {
  return CalcEmpiricalFormula(call.marked.text, call.output, call.pagePath);
}

// "symbol,atoms,atomic number;" per element, in the order of first appearance.
int RunParseFormula(Call& call) {
  ParsedFormula parsed;
  // A parse failure returns its code before anything is appended to the output.
  if (const int code = ParseFormula(FormulaTextFromKinds(call.marked.text, call.marked.kinds), parsed))
    return code;
  for (const auto& e : parsed.elements) {
    // Symbols are two characters padded with a blank, so a one-letter symbol prints alone. "H2O"
    // gives "H,2,1;O,1,8;", each entry ending in ';'.
    call.output += e.symbol[0];
    if (e.symbol[1] != ' ') call.output += e.symbol[1];
    call.output += ',' + std::to_string(e.atoms) + ',' + std::to_string(e.index) + ';';
  }
  return 0;
}

int RunFormulaWeight(Call& call) {
  FormulaWeightResult weight;
  if (const int code = FormulaWeight(FormulaTextFromKinds(call.marked.text, call.marked.kinds), weight))
    return code;
  // Only the text of the weight is printed, not its other fields.
  call.output = weight.text;
  return 0;
}

const Register kMolecularWeight{
    {"CalcMolecularWeight", "H2O;36g",
     "molecular weight; per element atoms,symbol,weight,percentage; then mass;moles;molecules of the amount "
     "(unit g, m for moles, none for molecules)",
     RunCalcMolecularWeight, PageUse::kAlways, "F"}};
const Register kEmpiricalFormula{
    {"CalcEmpiricalFormula", "C 40.00%;H 6.71%;O 53.29%;180.16",
     "empirical formula;its weight; then molecular formula;molecular weight when the last field is one "
     "(rows in %, g or m)",
     RunCalcEmpiricalFormula, PageUse::kAlways}};
const Register kParseFormula{{"ParseFormula", "[Cu(NH3)4]SO4",
                              "element entries of a formula: symbol,atoms,atomic number;", RunParseFormula,
                              PageUse::kNone, "F"}};
const Register kFormulaWeight{{"FormulaWeight", "Ca3(PO4)2",
                               "molar mass printed with the smallest mass decimals", RunFormulaWeight,
                               PageUse::kNone, "F"}};

}  // namespace
}  // namespace tavilor::cli
