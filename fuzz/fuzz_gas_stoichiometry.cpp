// Feeds arbitrary "equation|input" text to gas stoichiometry as tavilor-calc
// does: the equation is balanced first. A failure always names its status
// and leaves the record alone; a success fills every species with a finite
// amount and writes a page without "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/equations/balancer.h"
#include "engine/gases/gas_stoichiometry.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return 0;
  MarkedText balanced;
  EquationWork work;
  if (BalanceEquation(MarkupToKinds(text.substr(0, bar)), balanced, work) != 0) return 0;
  const EquationWork before = work;
  SetEngineStatus(0);
  GasStoichiometryResult r;
  const int code = ComputeGasStoichiometry(text.substr(bar + 1), balanced, work, r);
  if (work.state != before.state) std::abort();
  if (code != 0) {
    if (GetEngineStatus() == 0) std::abort();
    return 0;
  }
  if (r.species.size() != static_cast<std::size_t>(work.speciesCount)) std::abort();
  for (const GasSpecies& s : r.species) {
    if (!std::isfinite(s.mass) || !std::isfinite(s.volume) || !(s.moles > 0)) std::abort();
  }
  std::string page;
  WriteGasStoichiometryPage(r, page);
  const std::string result = FormatGasStoichiometryResult(r);
  // The page echoes the equation as typed, so it is judged only when the
  // input itself holds no such letters.
  AbortOnInfOrNan(text, result, page);
  return 0;
}
