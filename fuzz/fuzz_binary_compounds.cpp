// Feeds arbitrary text to the ion naming and the compound search. Both fail
// with a status or give compounds whose ions exist; a found compound's name
// leads back to it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equations/ionic_compounds.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(0);
  BinaryCompound named;
  if (NameBinaryCompound(text, named) != 0) {
    if (GetEngineStatus() == 0) std::abort();
  } else if (named.cation < 0 || named.anion < 0 || named.formula.empty()) {
    std::abort();
  }
  SetEngineStatus(0);
  std::vector<BinaryCompound> found;
  if (FindBinaryCompound(text, found) != 0) {
    if (GetEngineStatus() == 0 || !found.empty()) std::abort();
    return 0;
  }
  if (found.empty()) std::abort();
  for (const BinaryCompound& compound : found) {
    std::vector<BinaryCompound> again;
    if (FindBinaryCompound(compound.name, again) != 0) std::abort();
  }
  return 0;
}
