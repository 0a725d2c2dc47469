// The quadratic entry on arbitrary "a;b;c" text: a success has its three fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mathreview/quadratic.h"
#include "text_entry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  using namespace tavilor::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string result;
  if (RunTextEntry(SolveQuadratic, input, result) == 0) {
    int fields = 1;
    for (char c : result) fields += c == ';';
    Require(fields == 3, "D;X1;X2");
  }
  return 0;
}
