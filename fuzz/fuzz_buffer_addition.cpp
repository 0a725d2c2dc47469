// Feeds arbitrary text to the After Reaction step: "buffer|addition" runs
// both steps on one page; without "|" the text is added to an acetate buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const bool base = (data[0] & 1) != 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string_view original =
      base ? "NH`3`;0.10;1.8e-5;NH`4`Cl;0.10" : "HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10";
  if (const std::size_t bar = input.find('|'); bar != std::string_view::npos) {
    original = input.substr(0, bar);
    input.remove_prefix(bar + 1);
  }
  const std::string page = FuzzPagePath("fuzz_buffer_addition");
  RemovePage(page);
  BufferState state;
  std::string pH;
  if (CalcBuffer(original, pH, page, base, state) != 0) return 0;
  CheckTextEntry(page, input,
                 [&](std::string& result) { return CalcBufferAddition(input, result, page, state); });
  return 0;
}
