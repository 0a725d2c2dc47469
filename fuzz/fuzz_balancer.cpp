// Feeds arbitrary marked text to the balancer. A success must be a balanced
// equation in the smallest positive whole numbers, and balancing its own
// output again must give the same coefficients.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/equations/balancer.h"
#include "engine/equations/equation_reader.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(0);
  EquationWork w;
  MarkedText out;
  const int code = BalanceEquation(MarkupToKinds(input), out, w);
  if (code != 0) {
    if (GetEngineStatus() != code) std::abort();
    return 0;
  }
  if (CheckBalance(w) != 0) std::abort();
  int common = 0;
  for (int s = 0; s < w.speciesCount; ++s) {
    if (w.coefficient[s] <= 0) std::abort();
    common = std::gcd(common, w.coefficient[s]);
  }
  if (common != 1) std::abort();
  if (out.kinds.size() != out.text.size()) std::abort();

  if (out.size() > kMaxEquationText) return 0;
  EquationWork again;
  MarkedText outAgain;
  if (BalanceEquation(MarkupToKinds(KindsToMarkup(out)), outAgain, again) != 0) {
    // A hydrate count is written normal size, which the reader takes only before
    // the water formula: ".12O" does not read back. Anything else must.
    for (int s = 0; s < w.speciesCount; ++s) {
      if (w.speciesText[s].find('.') != std::string::npos) return 0;
    }
    std::abort();
  }
  // The same coefficients (the text may lose a stray character that the
  // first reading kept, such as a dot that opens a species).
  if (again.speciesCount != w.speciesCount || again.coefficient != w.coefficient) std::abort();
  return 0;
}
