// Feeds arbitrary text to the weak-acid entry ("C;Ka;percent").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/weak_acid_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  // The bytes are taken whole as the entry's text, with no leading byte split off.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string& page = FuzzPagePath("fuzz_weak_acid");
  RemovePage(page);
  // CalcWeakAcid writes to the page path removed just above.
  CheckTextEntry(page, [&](std::string& result) { return CalcWeakAcid(input, result, page); });
  return 0;
}
