// Feeds arbitrary text to the titration entry WBSA, then draws its curve.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/titration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  FuzzTitration(data, size, "fuzz_titration_wbsa", CalcTitrationWBSA);
  return 0;
}
