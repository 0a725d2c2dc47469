// Feeds arbitrary formulas to the Lewis structure entries the way the view
// does, with the grid between the two steps swapped by a drop or overwritten
// cell by cell, and reads every description back as the drawing does.
//
// Input: one byte choosing the grid change, 1 to 8 bytes for it, then the
// formula in marked text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/bonding/bonding_pictures.h"
#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size < 3) return 0;
  const int mode = data[0] % 3;
  const std::size_t changeBytes = mode == 2 ? 8 : 2;
  if (size < 1 + changeBytes) return 0;
  const std::uint8_t* change = data + 1;
  const std::string_view input(reinterpret_cast<const char*>(data + 1 + changeBytes), size - 1 - changeBytes);
  const MarkedText m = MarkupToKinds(input);

  LewisWork work;
  LewisGrid grid{};
  LewisGrid copy{};
  std::string description;
  SetEngineStatus(0);
  const int code = LewisStructure(m.text, m.kinds, description, work, grid, copy);
  if (code > 0 && GetEngineStatus() == 0) std::abort();  // a failure always names its reason
  if (code != 0) {
    if (code == kLewisOnlyMo && description.substr(0, 8) != "||||||||") std::abort();
    ReadLewisDescription(description);
    return 0;
  }
  if (grid != copy) std::abort();

  if (mode == 1) {
    SwapLewisCells(grid, change[0] % 27 - 1, change[1] % 27 - 1);
  } else if (mode == 2) {
    // Two arbitrary values at two cells.
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::memcpy(&a, change, 4);
    std::memcpy(&b, change + 4, 4);
    grid[static_cast<std::size_t>(change[0] % kLewisCells)] = a;
    grid[static_cast<std::size_t>(change[4] % kLewisCells)] = b;
  }
  SetEngineStatus(0);
  const int completed = LewisDescription(m.text, m.kinds, description, work, grid, copy);
  if (completed != 0 && (completed != 2 || GetEngineStatus() == 0)) std::abort();
  if (completed == 0 && (description.empty() || description.back() != '|')) std::abort();
  const LewisSections s = ReadLewisDescription(description);
  if (const VseprPicture* picture = FindVseprPicture(s.geometry)) LabelPositions(*picture);
  VseprLabels(grid, s.twoAtoms);
  return 0;
}
