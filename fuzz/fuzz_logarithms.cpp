// The logarithm entries on arbitrary text: "x" for the common and natural
// logarithm, "a;b;type" for the logarithm of a product or quotient.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mathreview/logarithms.h"
#include "engine/pages/number_rules.h"
#include "text_entry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  using namespace tavilor::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string result;
  for (auto entry : {CommonLog, NaturalLog}) {
    if (RunTextEntry(entry, input, result, kStatusNumberNotAboveZero) == 0) {
      double value = 0;
      Require(result.size() > kNumberTextLimit || ReadNumber(result, value) == 0, "a logarithm reads back");
    }
  }
  if (RunTextEntry(LogOfProduct, input, result, kStatusNumberNotAboveZero) == 0) {
    int fields = 1;
    for (char c : result) fields += c == ';';
    Require(fields == 5, "a;b;log a;log b;result");
  }
  return 0;
}
