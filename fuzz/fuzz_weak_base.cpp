// Feeds arbitrary text to the weak-base entry ("C;Kb").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/weak_acid_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  // FuzzTextEntry gets the raw bytes and the page name; the lambda adapts CalcWeakBase to its
  // (input, result, page) call, and no page path is built or removed here.
  FuzzTextEntry(data, size, "fuzz_weak_base",
                [](std::string_view input, std::string& result, const std::string& page) {
                  return CalcWeakBase(input, result, page);
                });
  return 0;
}
