// Feeds arbitrary "target|equation;enthalpy[;unit]|..." text to Hess's law.
// A failure names its status; a success has a finite answer, one multiplier
// per row, and prints no "inf" or "nan".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/pages/engine_status.h"
#include "engine/thermo/hess_law.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(kStatusNone);
  HessResult r;
  if (ComputeHessLaw(MarkupToKinds(text), r) != 0) {
    Check(GetEngineStatus() != kStatusNone, "a failure names its status");
    return 0;
  }
  Check(std::isfinite(r.deltaH), "the enthalpy change is finite");
  Check(!r.rows.empty(), "a success has rows");
  for (const HessRow& row : r.rows) Check(std::isfinite(row.multiplier), "multipliers are finite");
  std::string page;
  WriteHessPage(r, page);
  const std::string result = FormatHessResult(r);
  Check(result.find("nan") == std::string::npos && result.find("inf") == std::string::npos,
        "the answer is a number");
  if (!TypesInfOrNan(text))
    Check(page.find("inf") == std::string::npos && page.find("nan") == std::string::npos,
          "the page prints no inf or nan");
  return 0;
}
