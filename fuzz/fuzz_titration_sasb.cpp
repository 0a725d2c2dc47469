// Feeds arbitrary text to the titration entry SASB, then draws its curve.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acid_base_fuzz.h"
#include "engine/acidbase/titration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string& page = FuzzPagePath("fuzz_titration_sasb");
  RemovePage(page);
  TitrationResult titration;
  // The lambda clears the result and fills it only after CalcTitrationSASB returns 0, so a failing
  // call hands back its nonzero code with an empty result.
  const int code = CheckTextEntry(page, [&](std::string& result) {
    result.clear();
    if (const int failed = CalcTitrationSASB(input, titration, page)) return failed;
    result = FormatTitrationResult(titration);
    return 0;
  });
  // The titration is filled inside the lambda, so its curve is drawn only when the entry
  // succeeded.
  if (code == 0) CheckTitrationCurve(titration);
  return 0;
}
