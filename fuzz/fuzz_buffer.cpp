// Feeds arbitrary text to the Original step of a buffer; the first byte
// chooses the acid or the base kind. A success leaves a buffer to add to.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const bool base = (data[0] & 1) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string page = FuzzPagePath("fuzz_buffer");
  RemovePage(page);
  BufferState state;
  const int code = CheckTextEntry(
      page, input, [&](std::string& result) { return CalcBuffer(input, result, page, base, state); });
  Check(code != 0 || (state.computed() && state.isBase() == base), "a success leaves a buffer of its kind");
  Check(code == 0 || !state.computed(), "a failure leaves no buffer");
  return 0;
}
