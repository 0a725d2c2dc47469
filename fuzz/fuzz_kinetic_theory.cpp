// Feeds arbitrary text to the kinetic energy, rms velocity and effusion
// entries (the first byte picks one). A failure always names its status; a
// success has a finite, positive answer on a page without "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/gases/kinetic_theory.h"
#include "engine/pages/engine_status.h"

namespace {

// The page echoes formulas as typed, so it is judged only when the input
// itself holds no such letters.
template <class Result>
void Check(std::string_view input, int code, const Result& r, double answer,
           void (*writePage)(const Result&, std::string&)) {
  if (code != 0) {
    if (tavilor::GetEngineStatus() == 0) std::abort();
    return;
  }
  if (!std::isfinite(answer) || !(answer > 0)) std::abort();
  std::string page;
  writePage(r, page);
  if (TypesInfOrNan(input)) return;
  if (page.find("inf") != std::string::npos || page.find("nan") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  SetEngineStatus(0);
  switch (data[0] % 3) {
    case 0: {
      KineticEnergyResult r;
      const int code = ComputeKineticEnergy(input, r);
      Check(input, code, r, r.energy, WriteKineticEnergyPage);
      break;
    }
    case 1: {
      RmsVelocityResult r;
      const int code = ComputeRmsVelocity(input, r);
      Check(input, code, r, r.velocity, WriteRmsVelocityPage);
      break;
    }
    default: {
      EffusionResult r;
      const int code = ComputeEffusion(input, r);
      Check(input, code, r, r.ratio, WriteEffusionPage);
      break;
    }
  }
  return 0;
}
