// Feeds arbitrary text to the gas-law entries (the first byte picks the law).
// A failure always names its status; a success always has its answer in
// exactly one result field, and neither the answer nor the page shows a
// number that is not finite.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/gases/gas_laws.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const auto law = static_cast<GasLaw>(data[0] % 9);
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  SetEngineStatus(0);
  GasLawResult r;
  if (ComputeGasLaw(law, input, r) != 0) {
    if (GetEngineStatus() == 0) std::abort();
    return 0;
  }
  if (r.answer.empty() || r.answerSlot < 0 || r.answerSlot >= r.slotCount) std::abort();
  const std::string text = FormatGasLawResult(r);
  std::string page;
  WriteGasLawPage(r, page);
  // The page echoes formulas as typed, so it is judged only when the input
  // itself holds no such letters.
  AbortOnInfOrNan(input, text, page);
  return 0;
}
