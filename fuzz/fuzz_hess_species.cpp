// Feeds arbitrary marked text to the species reader of Hess's law: it
// fails with a status or gives named species within the limits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/pages/engine_status.h"
#include "engine/thermo/hess_law.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(kStatusNone);
  std::vector<HessSpecies> species;
  if (ParseHessEquation(MarkupToKinds(text), species) != 0) {
    Check(GetEngineStatus() != kStatusNone, "a failure names its status");
    return 0;
  }
  Check(!species.empty() && species.size() <= static_cast<std::size_t>(kHessSpeciesLimit), "species count");
  for (const HessSpecies& s : species) {
    Check(!s.name.empty() && s.name.size() <= kHessNameLimit, "a name within the limit");
    Check(std::isfinite(s.coefficient), "a finite coefficient");
  }
  return 0;
}
