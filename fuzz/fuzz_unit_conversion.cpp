// Unit conversion on arbitrary requests: the first byte picks the category
// (a few that do not exist among them), the rest is "k;value". A success
// has one slot per unit of the category.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mathreview/unit_conversion.h"
#include "text_entry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  using namespace tavilor::fuzz;
  if (size == 0) return 0;
  const int category = data[0] % 12 - 1;
  const std::string_view request(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string result;
  const auto convert = [category](std::string_view text, std::string& out) {
    return ConvertUnits(category, text, out);
  };
  if (RunTextEntry(convert, request, result, kStatusNotPositiveNumber) == 0) {
    int slots = 0;
    for (char c : result) slots += c == ';';
    Require(slots == static_cast<int>(UnitCategories()[category].units.size()), "a slot per unit");
  }
  std::string names;
  SetEngineStatus(kStatusNone);
  const int listed = ListUnits(category, names);
  Require((listed == 0) == (category >= 0 && category < 10), "ten categories have units");
  return 0;
}
