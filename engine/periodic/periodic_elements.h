#pragma once
// The elements of the periodic-table views: one record per element of the
// ELEMENTS table (index = atomic number - 1, the first 104), where each cell
// sits, which cell a point falls in, how the selection moves with the keys,
// finding an element by symbol or name, and the families the Classification
// menu highlights.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

inline constexpr int kPeriodicElementLimit = 104;
inline constexpr int kNoElement = -1;

// Colour classes, the ELEMENTS "Class" value - 1.
enum ColourClass : int { kNonMetal = 0, kMetal = 1, kMetalloid = 2 };
inline constexpr int kColourClassCount = 3;

struct PeriodicElement {
  int row = 0;     // 1-7 the periods, 8 the lanthanide row, 9 the actinide row
  int column = 0;  // 1-18
  int family = 0;  // "Group" - 1
  int colourClass = kNonMetal;
  int massNumber = 0;
  std::string symbol;
  std::string name;
  double atomicMass = 0;
  std::string elementType;
  std::string crystalStructure;
  std::string crystalBitmap;  // picture name: Hex, Bcc, Fcc, ...; empty for none
  double density = 0;
  std::string electronConfiguration;  // marked text
  std::string oxidationStates;
  std::string electronegativity;
};

// The records of the built-in table, read once (empty when the table cannot
// be opened).
std::span<const PeriodicElement> PeriodicElements();
// The records of the table `tableName`: the rows up to the first one that is
// not an element, at most 104. Empty when the table cannot be opened.
std::vector<PeriodicElement> LoadPeriodicElements(std::string_view tableName);

// Cell sizes in pixels. The design sizes are those of a table 33 pixels a
// cell; a view scales them to its room and its screen.
struct CellGeometry {
  double cellWidth = 33;
  double cellHeight = 32;
  double leftMargin = 16;
  double topMargin = 32;
  double lineHeight = 22;  // a line of the property sheet

  // Every length times `factor`.
  CellGeometry Scaled(double factor) const;
};

struct CellBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool Contains(double px, double py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

// The cell at `row` and `column`: the lanthanide and actinide rows (8 and 9)
// stand a quarter cell lower than a plain continuation of the grid.
CellBox CellAt(const CellGeometry& g, int row, int column);
inline CellBox CellOf(const CellGeometry& g, const PeriodicElement& e) {
  return CellAt(g, e.row, e.column);
}
// The frame around every cell: 4 pixels (scaled) outside the grid of 18 by
// 9.5 cells.
CellBox TableFrame(const CellGeometry& g);
// The index of the first element whose cell holds the point, or kNoElement.
int HitTest(std::span<const PeriodicElement> elements, const CellGeometry& g, double x, double y);

// Keys that move the selection.
enum class TableKey { kHome, kEnd, kLeft, kRight, kUp, kDown };
inline constexpr int kBeep = -2;
// The index the key selects from `current` (kNoElement for none), or kBeep
// when there is none: Left and Right wrap; Up and Down take the cell in the
// same column one row away, or, when that cell is empty and its row is one of
// 1 to 9, the one beyond it.
int MoveSelection(std::span<const PeriodicElement> elements, int current, TableKey key);
// "Home", "End", "Left", "Right", "Up", "Down" (case not minded); false for others.
bool ReadTableKey(std::string_view text, TableKey& key);

// The first element whose symbol or name equals `text` without regard to
// case (blanks around it not minded), or kNoElement.
int FindElementByText(std::span<const PeriodicElement> elements, std::string_view text);

// The families of the Classification menu, in menu order.
enum class Classification {
  kGroup,
  kPeriod,
  kSBlock,
  kPBlock,
  kDBlock,
  kFBlock,
  kMainGroup,
  kTransitionMetals,
  kRareEarthMetals,
  kAlkaliMetals,
  kAlkalineEarthMetals,
  kMetalloids,
  kNonAndSemiMetals,
  kHalogens,
  kNobleGases,
  kLanthanides,
  kActinides,
};
inline constexpr int kClassificationCount = 17;

struct ClassificationInfo {
  Classification set;
  int command;             // menu command id
  const char* menuText;    // as in the menu: "&&" is one ampersand
  const char* shownText;   // as the menu shows it
  const char* statusText;  // the status bar's name of the set
};
std::span<const ClassificationInfo> Classifications();
// The entry whose shown menu text is `text`, or nullptr.
const ClassificationInfo* FindClassification(std::string_view shownText);

// Cycling sets: how many steps before they come round (18 groups, 7 periods;
// 0 for the fixed sets).
int CycleLength(Classification set);

// The indices (ascending) of the set. `step` (from 1) is the column of Group
// and the row of Period; the fixed sets ignore it. Column sets take rows 1 to
// 7 only, unless the set names rows 8 and 9 itself (group 3, the f-block, the
// transition and rare-earth metals); "Non- & Semi-Metals" takes the elements
// classed as non-metal or metalloid.
std::vector<int> HighlightSet(std::span<const PeriodicElement> elements, Classification set, int step = 1);

}  // namespace tavilor
