// Feeds arbitrary marked text to the balancer. A success must be a balanced
// equation in the smallest positive whole numbers; balancing its own output
// again must give the same coefficients; the independent balances must each
// balance and add up to the answer with positive multipliers; and the page
// must be written.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

namespace {

using namespace tavilor;

__extension__ typedef __int128 Wide;  // sums that 64 bits need not hold

// True when the coefficients (0 for a species left out) balance every element
// and the charge.
bool Balances(const EquationWork& w, const std::vector<long long>& x) {
  std::vector<std::pair<std::string, Wide>> totals;
  Wide charge = 0;
  for (int s = 0; s < w.speciesCount; ++s) {
    const Wide c = (s < w.reactantCount ? 1 : -1) * static_cast<Wide>(x[static_cast<std::size_t>(s)]);
    charge += c * w.charge[s];
    for (int e = 0; e < w.entryCount[s]; ++e) {
      const std::string symbol(w.Symbol(s, e));
      auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == symbol; });
      if (it == totals.end()) {
        totals.emplace_back(symbol, 0);
        it = totals.end() - 1;
      }
      it->second += c * w.atomCount[s][e];
    }
  }
  if (charge != 0) return false;
  for (const auto& t : totals) {
    if (t.second != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(0);
  EquationWork w;
  MarkedText out;
  const int code = BalanceEquation(MarkupToKinds(input), out, w);
  BalanceResult result;
  const int full = ComputeBalance(MarkupToKinds(input), result);
  if (full != code) std::abort();  // every entry succeeds or fails alike
  if (code != 0) {
    if (GetEngineStatus() != code) std::abort();
    return 0;
  }
  if (CheckBalance(w) != 0 || CheckBalanceOfTexts(w) != 0) std::abort();
  long long common = 0;
  for (int s = 0; s < w.speciesCount; ++s) {
    if (w.coefficient[s] <= 0) std::abort();
    common = std::gcd(common, w.coefficient[s]);
  }
  if (common != 1) std::abort();
  if (out.kinds.size() != out.text.size()) std::abort();
  if (result.work.coefficient != w.coefficient) std::abort();

  const BalanceChoice& choice = result.choice;
  if (choice.independentBalances < 1 || choice.independentBalances > kMaxIndependentBalances) std::abort();
  if (choice.reactions.size() != static_cast<std::size_t>(choice.independentBalances)) std::abort();
  if (choice.multipliers.size() != choice.reactions.size() || choice.scale <= 0) std::abort();
  std::vector<Wide> sum(static_cast<std::size_t>(w.speciesCount), 0);
  for (std::size_t i = 0; i < choice.reactions.size(); ++i) {
    const std::vector<long long>& r = choice.reactions[i];
    if (r.size() != sum.size() || choice.multipliers[i] <= 0 || !Balances(w, r)) std::abort();
    for (std::size_t s = 0; s < sum.size(); ++s) {
      if (r[s] < 0) std::abort();
      sum[s] += static_cast<Wide>(choice.multipliers[i]) * r[s];
    }
  }
  for (std::size_t s = 0; s < sum.size(); ++s) {
    if (sum[s] != static_cast<Wide>(choice.scale) * w.coefficient[s]) std::abort();
  }
  std::string page;
  WriteBalancePage(result, page);
  if (!page.ends_with("</html>\n")) std::abort();
  (void)FormatBalanceFamily(result);

  if (out.size() > kMaxEquationText) return 0;
  EquationWork again;
  MarkedText outAgain;
  if (BalanceEquation(MarkupToKinds(KindsToMarkup(out)), outAgain, again) != 0) std::abort();
  // The same coefficients (the text may lose a stray character that the
  // first reading kept).
  if (again.speciesCount != w.speciesCount || again.coefficient != w.coefficient) std::abort();
  return 0;
}
