// Feeds arbitrary special molecules files to the profile reader and every
// value found to the step-text reader, as the bonding view reads them.
//
// Input: a key up to the first newline, then the file text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/bonding/special_molecules.h"
#include "engine/pages/profile_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view key = input.substr(0, newline);
  const std::string_view file =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  const auto value = FindProfileString(file, kSpecialMoleculesSection, key);
  if (value && value->size() > kProfileValueLimit) std::abort();
  for (std::string_view text : {value ? std::string_view(*value) : std::string_view(), input}) {
    const SpecialMolecule m = ReadSpecialMolecule(text);
    if (m.steps.size() > kSpecialMaxSteps) std::abort();
    for (const SpecialStep& step : m.steps) {
      if (step.structures.empty() || step.structures.size() > kSpecialMaxStructures) std::abort();
      for (const SpecialStructure& s : step.structures)
        if (s.rowCount > kSpecialGridSize || s.columnCount > kSpecialGridSize) std::abort();
    }
  }
  return 0;
}
