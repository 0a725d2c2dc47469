// The scientific-notation entries on arbitrary text: "a;b" for the four
// operations, one box for the two conversions. Answers with a power of ten
// have a mantissa from 1 to below 10.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mathreview/scientific_notation.h"
#include "text_entry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  using namespace tavilor::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string result;
  for (auto entry : {SciAdd, SciSubtract}) {
    if (RunTextEntry(entry, input, result) == 0) RequireNormalMantissa(result);
  }
  for (auto entry : {SciMultiply, SciDivide}) {
    if (RunTextEntry(entry, input, result, kStatusDividedByZero) == 0) RequireNormalMantissa(result);
  }
  for (auto entry : {ToScientificNotation, FromScientificNotation}) {
    RunTextEntry(entry, input, result);
  }
  return 0;
}
