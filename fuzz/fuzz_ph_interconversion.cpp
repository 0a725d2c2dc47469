// Feeds arbitrary numbers to the pH interconversion; the first byte chooses
// the kind (0 to 3, and 4 which no form sends).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/ph_interconversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const int kind = data[0] % 5;
  const std::string_view number(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string page = FuzzPagePath("fuzz_ph_interconversion");
  RemovePage(page);
  CheckTextEntry(page, number,
                 [&](std::string& result) { return CalcPhInterconversion(kind, number, result, page); });
  return 0;
}
