// Feeds arbitrary records to the concentration entries (the first byte picks
// percent by mass, by volume, mass-volume, molarity, molality, dilution or
// the colligative properties). A failure always names its status; a success
// fills its result slots and page without "inf" or "nan".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "echoed_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "engine/solutions/colligative.h"
#include "engine/solutions/dilution.h"
#include "engine/solutions/molarity.h"
#include "engine/solutions/percent.h"

namespace {

using namespace tavilor;

template <class Result, class Compute, class Format, class Write>
void Run(std::string_view input, Compute compute, Format format, Write write) {
  SetEngineStatus(0);
  Result r;
  if (compute(input, r) != 0) {
    if (GetEngineStatus() == 0) std::abort();
    return;
  }
  const std::string text = format(r);
  std::string page;
  write(r, page);
  AbortOnInfOrNan(input, text, page);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int which = data[0] % 7;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  if (which < 3) {
    const auto kind = static_cast<PercentKind>(which);
    Run<PercentResult>(
        input, [kind](std::string_view in, PercentResult& r) { return ComputePercent(kind, in, r); },
        FormatPercentResult, WritePercentPage);
  } else if (which < 5) {
    const auto kind = which == 3 ? MolarityKind::kMolarity : MolarityKind::kMolality;
    Run<MolarityResult>(
        input, [kind](std::string_view in, MolarityResult& r) { return ComputeMolarity(kind, in, r); },
        FormatMolarityResult, WriteMolarityPage);
  } else if (which == 5) {
    Run<DilutionResult>(input, ComputeDilution, FormatDilutionResult, WriteDilutionPage);
  } else {
    Run<ColligativeResult>(input, ComputeColligative, FormatColligativeResult, WriteColligativePage);
  }
  return 0;
}
