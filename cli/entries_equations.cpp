// Entries for the equation reader, the balancer and oxidation numbers.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_registry.h"
#include "engine/equations/balancer.h"
#include "engine/equations/equation_reader.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

std::string Signed(long long value) {
  // Only positive values get an explicit '+': 2 gives "+2", -1 gives "-1" and 0 gives "0".
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Balances the input; with --page the step-by-step page is written too.
int Balance(Call& call, BalanceResult& result) {
  // Both routes fill `result` in the same way; the page-writing route is taken only when a page
  // was asked for.
  return call.pageRequested ? CalcBalance(call.marked, result, call.pagePath)
                            : ComputeBalance(call.marked, result);
}

int RunBalanceEquation(Call& call) {
  BalanceResult result;
  if (const int code = Balance(call, result); code != 0) return code;
  // Only the balanced work is printed, not the rest of the result.
  call.output = FormatBalanceResult(result.work);
  return 0;
}

int RunBalanceFamily(Call& call) {
  BalanceResult result;
  if (const int code = Balance(call, result); code != 0) return code;
  // The whole result is formatted here, not only its work part.
  call.output = FormatBalanceFamily(result);
  return 0;
}

int RunParseEquation(Call& call) {
  // The state code indexes this table, and index 0 prints "none".
  static constexpr const char* kStates[] = {"none", "g", "l", "s", "aq"};
  EquationWork work;
  if (const int code = ReadEquation(call.marked, work); code != 0) return code;
  // If the element check fails, its code is returned before any text is built, so `call.output`
  // stays untouched.
  if (const int code = CheckElements(false, work); code != 0) return code;
  // For the sample "Cu + 2Ag+ = Cu^2+ + 2Ag", the header reports 4 species and 2 reactants.
  std::string out = std::to_string(work.speciesCount) + " species, " + std::to_string(work.reactantCount) +
                    " reactants, ionic " + std::to_string(work.ionic);
  for (int s = 0; s < work.speciesCount; ++s) {
    // Species are stored reactants first, so any index below reactantCount is a reactant.
    out += s < work.reactantCount ? "\nreactant " : "\nproduct ";
    out += work.speciesText[s] + ":";
    if (work.entryCount[s] == 0) out += " no element";
    for (int e = 0; e < work.entryCount[s]; ++e) {
      out += e == 0 ? " " : ", ";
      out += std::string(work.Symbol(s, e)) + " " + std::to_string(work.atomCount[s][e]);
    }
    out += "; charge " + Signed(work.charge[s]);
    out += "; state ";
    // A state code outside 0..kStateAqueous falls back to index 0 and prints "none".
    out += kStates[work.state[s] >= 0 && work.state[s] <= kStateAqueous ? work.state[s] : 0];
  }
  call.output = out;
  return 0;
}

// A charge written "2-", "-2", "+", "3" or empty.
bool ReadCharge(std::string_view text, int& charge) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Set before any return, so empty or blank text gives charge 0 and true, and every failure also
  // leaves 0.
  charge = 0;
  if (text.empty()) return true;
  int sign = 1;
  // Only one sign is taken, from the front first and otherwise from the back. In "+2-" the front
  // '+' is removed and the leftover "2-" then fails to parse.
  if (text.front() == '+' || text.front() == '-') {
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  } else if (text.back() == '+' || text.back() == '-') {
    sign = text.back() == '-' ? -1 : 1;
    text.remove_suffix(1);
  }
  // The magnitude defaults to 1, so a lone "+" gives +1 and a lone "-" gives -1.
  int magnitude = 1;
  if (!text.empty()) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The whole remainder must be digits from 0 to 1000: "2-" gives -2 and "-2" gives -2, while
    // "2+3" and "1001" fail.
    if (ec != std::errc() || end != text.data() + text.size() || magnitude < 0 || magnitude > 1000)
      return false;
  }
  charge = sign * magnitude;
  return true;
}

// "formula;charge"; without a charge field the formula's superscript charge counts.
int RunAssignOxidationNumbers(Call& call) {
  const std::string& input = call.marked.text;
  const auto semicolon = input.find(';');
  // min() turns a missing semicolon (npos) into the full length.
  const std::size_t formulaLength = std::min(semicolon, input.size());
  // The kinds are copied for the formula part only, so they stay aligned one for one with its
  // characters.
  const MarkedText marked{
      input.substr(0, formulaLength),
      std::vector<int>(call.marked.kinds.begin(),
                       call.marked.kinds.begin() + static_cast<std::ptrdiff_t>(formulaLength))};
  std::string chargeText;
  if (semicolon != std::string::npos) {
    chargeText = input.substr(semicolon + 1);
  } else {
    // With no charge field, the superscript characters are gathered in order: a superscript "2-"
    // becomes the charge text "2-".
    for (std::size_t i = 0; i < marked.size(); ++i) {
      if (marked.kinds[i] == KIND_SUPERSCRIPT) chargeText.push_back(marked.text[i]);
    }
  }
  int charge = 0;
  // Charge text that cannot be read is reported as an illegal formula or number.
  if (!ReadCharge(chargeText, charge)) return Fail(kStatusIllegalFormulaOrNumber);
  std::vector<ElementOxidation> numbers;
  // The formula is rebuilt from its kinds first, so the charge superscripts are read only through
  // `charge`.
  if (const int code =
          AssignOxidationNumbers(FormulaTextFromKinds(marked.text, marked.kinds), charge, numbers);
      code != 0) {
    return code;
  }
  call.output = FormatOxidationNumbers(numbers);
  return 0;
}

// Balancing writes its step page only on request, unlike the parser and oxidation entries, which
// write none.
const Register kBalance{{"BalanceEquation", "Fe + O2 = Fe2O3", "the balanced equation in marked text",
                         RunBalanceEquation, PageUse::kOnRequest, "E"}};
const Register kBalanceFamily{
    {"BalanceFamily", "Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O",
     "the number of independent balances, then one independent balanced reaction a line", RunBalanceFamily,
     PageUse::kOnRequest, "E"}};
const Register kParse{{"ParseEquation", "Cu + 2Ag+ = Cu^2+ + 2Ag",
                       "each species with its element entries, charge and state", RunParseEquation,
                       PageUse::kNone, "E"}};
const Register kOxidation{{"AssignOxidationNumbers", "Cr2O7;2-",
                           "the oxidation number of each element of formula;charge",
                           RunAssignOxidationNumbers, PageUse::kNone, "F"}};

}  // namespace
}  // namespace tavilor::cli
