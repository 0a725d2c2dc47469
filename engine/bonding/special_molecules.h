#pragma once
// Molecules the engine's method does not describe (two centres, chains)
// ship as ready-made step texts in the special molecules file: section
// [Lewis], the formula as key (in marked text, or else as plain text), and a
// value of the form
//
//     step|step|...|!picture,caption
//
// One step per "|"-section; a step is rows separated by ";" of cells
// separated by "," (a grid of 5 x 5 cells, widened to at most 7 x 7 when a
// chain needs it), several structures of one step separated by "!", and an
// optional "%caption" at its end. A cell is empty, "~" (nothing), "@" and a
// bond code (1 vertical, 2 vertical double, 3 vertical triple, 4 horizontal,
// 5 horizontal double, 6 horizontal triple, 7 and 8 the diagonals "\" and
// "/", 9 and 10 double bonds along them), or a symbol optionally followed by
// "-" and a dot mask: electron pairs in the low eight bits (the bit order of
// the description's dot masks), single electrons in the eight above them.
// The second text, after the first "!" that follows the last "|", names the
// three-dimensional and orbital pictures (file stem) and their caption in
// marked text; anything after a further "!" is ignored.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bonding/lewis_description.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

inline constexpr std::string_view kSpecialMoleculesSection = "Lewis";
inline constexpr int kSpecialGridSize = 7;  // the largest grid
inline constexpr int kSpecialMinimumGrid = 5;
inline constexpr std::size_t kSpecialMaxSteps = 9;
inline constexpr std::size_t kSpecialMaxStructures = 9;

struct SpecialCell {
  enum Kind { kEmpty, kNothing, kBond, kAtom };
  Kind kind = kEmpty;
  int bond = 0;        // 1 to 10
  std::string symbol;  // for an atom
  int pairs = 0;
  int singles = 0;
};

struct SpecialStructure {
  std::array<std::array<SpecialCell, kSpecialGridSize>, kSpecialGridSize> rows;
  int rowCount = kSpecialMinimumGrid;  // the grid drawn: 5 to 7 each way
  int columnCount = kSpecialMinimumGrid;
};

struct SpecialStep {
  std::vector<SpecialStructure> structures;  // at least one
  std::string caption;                       // marked text
};

struct SpecialMolecule {
  std::vector<SpecialStep> steps;
  bool hasPicture = false;
  std::string picture;  // a plain file stem (letters, digits, "_" and "-")
  std::string caption;  // marked text
};

// Reads a value of the file; steps and structures beyond nine, rows and
// cells beyond seven, and cells that are none of the above are left out.
SpecialMolecule ReadSpecialMolecule(std::string_view value);

// The value for a formula from the file at `path`: the key in marked text
// first, then the plain text. Nothing when the file or the key is absent.
std::optional<std::string> FindSpecialMolecule(const std::string& path, const MarkedText& formula);

// The electronegativity rows of a formula's elements (for the polarity view
// of a special molecule), in order of first appearance; none when the
// formula does not parse.
std::vector<LewisPolarity::Element> ElectronegativityRows(const MarkedText& formula);

}  // namespace tavilor
