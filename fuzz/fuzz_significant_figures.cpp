// The significant-figure entries on arbitrary text: "a;b" for the four
// operations, "x;n" for the round-off. Products and quotients end in their
// count of figures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mathreview/significant_figures.h"
#include "text_entry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  using namespace tavilor::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string result;
  for (auto entry : {SigAdd, SigSubtract, SigRoundOff}) {
    RunTextEntry(entry, input, result);
  }
  for (auto entry : {SigMultiply, SigDivide}) {
    if (RunTextEntry(entry, input, result, kStatusDividedByZero) == 0) {
      const std::size_t split = result.rfind(';');
      Require(split != std::string::npos && split + 1 < result.size(), "answer;count");
      RequireNormalMantissa(std::string_view(result).substr(0, split));
    }
  }
  int count = 0;
  SetEngineStatus(kStatusNone);
  if (GetSigFigs(input, count) != 0) {
    Require(GetEngineStatus() != kStatusNone, "a refused box names its reason");
  } else {
    Require(count >= 0 && count < 9999, "a count of figures");
  }
  return 0;
}
