// Feeds arbitrary "TYPE-digit equation|data" text to the reaction enthalpy,
// entropy and free-energy entry. A failure names its status; a success has
// one substance per balanced species, a finite answer and no "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/pages/engine_status.h"
#include "engine/thermo/reaction_thermo.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto type = static_cast<ThermoQuantity>(data[0] % 4);
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return 0;
  SetEngineStatus(kStatusNone);
  ReactionThermoResult r;
  if (ComputeReactionThermo(type, MarkupToKinds(text.substr(0, bar)), text.substr(bar + 1), r) != 0) {
    Check(GetEngineStatus() != kStatusNone, "a failure names its status");
    return 0;
  }
  Check(std::isfinite(r.answer), "the answer is finite");
  Check(!r.substances.empty(), "a balanced equation has substances");
  std::string page;
  WriteReactionThermoPage(r, page);
  const std::string result = FormatReactionThermoResult(r);
  Check(result.find("inf") == std::string::npos && result.find("nan") == std::string::npos,
        "the answer is a number");
  if (!TypesInfOrNan(text))
    Check(page.find("inf") == std::string::npos && page.find("nan") == std::string::npos,
          "the page prints no inf or nan");
  return 0;
}
