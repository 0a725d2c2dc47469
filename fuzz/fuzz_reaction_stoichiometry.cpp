// Feeds arbitrary "equation|amounts" text to reaction stoichiometry as
// tavilor-calc does: the equation is balanced first. A failure always names
// its status; a success fills every species with finite amounts and writes a
// page without "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/equations/balancer.h"
#include "engine/equations/stoichiometry.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return 0;
  MarkedText balanced;
  EquationWork work;
  if (BalanceEquation(MarkupToKinds(text.substr(0, bar)), balanced, work) != 0) return 0;
  SetEngineStatus(0);
  StoichiometryResult r;
  const int code = ComputeStoichiometry(text.substr(bar + 1), balanced, work, r);
  if (code != 0) {
    if (GetEngineStatus() == 0) std::abort();
    return 0;
  }
  if (r.species.size() != static_cast<std::size_t>(work.speciesCount)) std::abort();
  if (r.limiting < 0 || r.limiting >= work.speciesCount) std::abort();
  if (r.species[static_cast<std::size_t>(r.limiting)].given == StoichiometryAmount::kNone) std::abort();
  for (const StoichiometrySpecies& s : r.species) {
    if (!std::isfinite(s.mass) || !std::isfinite(s.moles)) std::abort();
  }
  std::string page;
  WriteStoichiometryPage(r, page);
  const std::string result = FormatStoichiometryResult(r);
  AbortOnInfOrNan(text, result, page);
  return 0;
}
