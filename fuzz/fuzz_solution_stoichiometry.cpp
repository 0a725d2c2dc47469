// Feeds arbitrary "equation|amounts" text to solution stoichiometry as
// tavilor-calc does: the equation is balanced first. A failure always names
// its status; a success fills every species with finite amounts and writes
// a page without "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "engine/solutions/solution_stoichiometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return 0;
  MarkedText balanced;
  EquationWork work;
  if (BalanceEquation(MarkupToKinds(text.substr(0, bar)), balanced, work) != 0) return 0;
  SetEngineStatus(0);
  SolutionStoichiometryResult r;
  if (ComputeSolutionStoichiometry(text.substr(bar + 1), balanced, work, r) != 0) {
    if (GetEngineStatus() == 0) std::abort();
    return 0;
  }
  if (r.species.size() != static_cast<std::size_t>(work.speciesCount)) std::abort();
  for (const SolutionSpecies& s : r.species)
    if (!std::isfinite(s.mass) || !std::isfinite(s.volume) || !std::isfinite(s.molarity) || !(s.moles > 0))
      std::abort();
  std::string page;
  WriteSolutionStoichiometryPage(r, page);
  const std::string result = FormatSolutionStoichiometryResult(r);
  AbortOnInfOrNan(text, result, page);
  return 0;
}
