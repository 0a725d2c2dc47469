/*
 * Turns the ELEMENTS table into PeriodicElement records and answers the views' questions about
 * them by grid position. LoadPeriodicElements reads rows until one fails the cell check, and
 * PeriodicElements keeps the built-in table's records for the whole run. CellAt and TableFrame map
 * rows and columns to pixel boxes of a CellGeometry, and HitTest and MoveSelection search records
 * by those positions. HighlightSet picks records by row and column or by atomic number, taken as
 * the record's index plus one, so the table's rows must run in atomic-number order.
 */
#include "engine/periodic/periodic_elements.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/notation/csv_table_reader.h"
#include "engine/periodic/elements_columns.h"

namespace tavilor {

namespace {

using namespace elements_table;
// The last column a record reads.
constexpr std::size_t kLastColumnRead = kElectronegativityColumn;

// std::from_chars leaves value at 0 when the text does not start with a digit or '-', so empty
// cells, leading blanks and a leading '+' give 0, while "12 (est.)" gives 12.
int ToInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double ToDouble(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Sizes are compared first, so std::equal cannot run past the end of b.
bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<PeriodicElement> LoadPeriodicElements(std::string_view tableName) {
  std::vector<PeriodicElement> elements;
  CsvTableReader reader;
  if (!reader.OpenTable(tableName)) return elements;
  // Skips the header; a table holding only a header returns an empty list.
  reader.NextRow();  // the header
  while (static_cast<int>(elements.size()) < kPeriodicElementLimit && reader.NextRow()) {
    const std::vector<std::string> f = CsvTableReader::SplitLine(reader.CurrentLine());
    // A short row ends the list instead of being skipped, so every index read below stays in
    // range.
    if (f.size() <= kLastColumnRead) break;
    PeriodicElement e;
    e.row = ToInt(f[kRowColumn]);
    e.column = ToInt(f[kColumnColumn]);
    // A row without a cell or a symbol ends the elements.
    if (e.row < 1 || e.row > 9 || e.column < 1 || e.column > 18 || f[kSymbolColumn].empty()) break;
    // Group 1 gives 0; an empty Group gives -1.
    e.family = ToInt(f[kGroupColumn]) - 1;
    // Class 1 to 3 become 0 to 2; an empty Class is pinned to kNonMetal and Class 7 to kMetalloid.
    e.colourClass = std::clamp(ToInt(f[kClassColumn]) - 1, 0, kColourClassCount - 1);
    e.massNumber = ToInt(f[kMassNumberColumn]);
    e.symbol = f[kSymbolColumn];
    e.name = f[kNameColumn];
    e.atomicMass = ToDouble(f[kAtomicMassColumn]);
    e.elementType = f[kElementTypeColumn];
    e.crystalStructure = f[kCrystalStructureColumn];
    e.crystalBitmap = f[kCrystalBitmapColumn];
    e.density = ToDouble(f[kDensityColumn]);
    e.electronConfiguration = f[kConfigurationColumn];
    e.oxidationStates = f[kOxidationColumn];
    e.electronegativity = f[kElectronegativityColumn];
    elements.push_back(std::move(e));
  }
  return elements;
}

// Built once, on the first call; a table that failed to open stays empty for the rest of the run.
std::span<const PeriodicElement> PeriodicElements() {
  static const std::vector<PeriodicElement> elements = LoadPeriodicElements("ELEMENTS");
  return elements;
}

CellGeometry CellGeometry::Scaled(double factor) const {
  return {cellWidth * factor, cellHeight * factor, leftMargin * factor, topMargin * factor,
          lineHeight * factor};
}

// At design size, row 8, column 4 gives x = 16 + 33 * 3 = 115 and y = 32 + 32 * 7 + 8 = 264, the 8
// being the quarter-cell drop.
CellBox CellAt(const CellGeometry& g, int row, int column) {
  double y = g.topMargin + g.cellHeight * (row - 1);
  if (row >= 8) y += g.cellHeight / 4;
  return {g.leftMargin + g.cellWidth * (column - 1), y, g.cellWidth, g.cellHeight};
}

CellBox TableFrame(const CellGeometry& g) {
  // The 4-pixel pad scales with the cell width against the design width of 33, so it is 6 at
  // factor 1.5; the 9.5-cell height reaches past row 9, which ends at 9.25 cells.
  const double pad = 4 * g.cellWidth / CellGeometry{}.cellWidth;
  return {g.leftMargin - pad, g.topMargin - pad, 18 * g.cellWidth + 2 * pad, 9.5 * g.cellHeight + 2 * pad};
}

// Contains is half-open, so a point on a shared border belongs to the right or lower cell; points
// in gaps and margins give kNoElement.
int HitTest(std::span<const PeriodicElement> elements, const CellGeometry& g, double x, double y) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (CellOf(g, elements[i]).Contains(x, y)) return static_cast<int>(i);
  }
  return kNoElement;
}

namespace {

int ElementAt(std::span<const PeriodicElement> elements, int row, int column) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].row == row && elements[i].column == column) return static_cast<int>(i);
  }
  return kNoElement;
}

}  // namespace

int MoveSelection(std::span<const PeriodicElement> elements, int current, TableKey key) {
  const int count = static_cast<int>(elements.size());
  // With no records even Home and End beep.
  if (count == 0) return kBeep;
  const bool selected = current >= 0 && current < count;
  switch (key) {
    case TableKey::kHome:
      return 0;
    case TableKey::kEnd:
      return count - 1;
    case TableKey::kLeft:
      // Left and Right step through indices, not screen positions; from no selection Left starts
      // at the last record and Right at the first.
      return !selected || current == 0 ? count - 1 : current - 1;
    case TableKey::kRight:
      return !selected || current == count - 1 ? 0 : current + 1;
    case TableKey::kUp:
    case TableKey::kDown: {
      if (!selected) return kBeep;
      const int step = key == TableKey::kUp ? -1 : 1;
      const PeriodicElement& from = elements[static_cast<std::size_t>(current)];
      int row = from.row + step;
      int found = ElementAt(elements, row, from.column);
      // One empty cell is skipped: Down from row 5, with row 6 empty in that column, tries row 7.
      // From row 1 Up or from row 9 Down the next row is off the grid, so nothing further is tried
      // and the key beeps.
      if (found == kNoElement && row >= 1 && row <= 9) found = ElementAt(elements, row + step, from.column);
      return found == kNoElement ? kBeep : found;
    }
  }
  return kBeep;
}

// Matches the whole text without trimming; key is left unchanged when nothing matches.
bool ReadTableKey(std::string_view text, TableKey& key) {
  static constexpr std::pair<std::string_view, TableKey> kKeys[] = {
      {"Home", TableKey::kHome},   {"End", TableKey::kEnd}, {"Left", TableKey::kLeft},
      {"Right", TableKey::kRight}, {"Up", TableKey::kUp},   {"Down", TableKey::kDown},
  };
  for (const auto& [name, value] : kKeys) {
    if (EqualNoCase(text, name)) {
      key = value;
      return true;
    }
  }
  return false;
}

int FindElementByText(std::span<const PeriodicElement> elements, std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return kNoElement;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Within a record the symbol is tried before the name, and the lowest index wins when several
    // records match.
    if (EqualNoCase(text, elements[i].symbol) || EqualNoCase(text, elements[i].name))
      return static_cast<int>(i);
  }
  return kNoElement;
}

std::span<const ClassificationInfo> Classifications() {
  static constexpr ClassificationInfo kInfo[] = {
      {Classification::kGroup, 32801, "Group", "Group", "Group"},
      {Classification::kPeriod, 32802, "Period", "Period", "Period"},
      {Classification::kSBlock, 32803, "S-block", "S-block", "S-Block"},
      {Classification::kPBlock, 32804, "P-block", "P-block", "P-Block"},
      {Classification::kDBlock, 32805, "D-block", "D-block", "D-Block"},
      {Classification::kFBlock, 32806, "F-block", "F-block", "F-Block"},
      {Classification::kMainGroup, 32807, "Main Group Elements", "Main Group Elements",
       "Main Group Elements"},
      {Classification::kTransitionMetals, 32808, "Transition Metals", "Transition Metals",
       "Transition Metals"},
      {Classification::kRareEarthMetals, 32809, "Rare Earth Metals", "Rare Earth Metals",
       "Rare Earth Metals"},
      {Classification::kAlkaliMetals, 32810, "Alkali Metals", "Alkali Metals", "Alkali Metals"},
      {Classification::kAlkalineEarthMetals, 32811, "Alkaline Earth Metals", "Alkaline Earth Metals",
       "Alkaline Earth Metals"},
      {Classification::kMetalloids, 32812, "Metalloids", "Metalloids", "Metalloids"},
      {Classification::kNonAndSemiMetals, 32813, "Non- && Semi-Metals", "Non- & Semi-Metals", "Non-metals"},
      {Classification::kHalogens, 32814, "Halogens", "Halogens", "Halogens"},
      {Classification::kNobleGases, 32815, "Noble Gases", "Noble Gases", "Noble Gases"},
      {Classification::kLanthanides, 32816, "Lanthanide Series", "Lanthanide Series", "Lanthanide Series"},
      {Classification::kActinides, 32817, "Actinides Series", "Actinides Series", "Actinides Series"},
  };
  static_assert(std::size(kInfo) == kClassificationCount);
  return kInfo;
}

const ClassificationInfo* FindClassification(std::string_view shownText) {
  for (const ClassificationInfo& info : Classifications()) {
    // Exact and case-sensitive: this is the shown text with one ampersand, not the menu's "&&".
    if (shownText == info.shownText) return &info;
  }
  return nullptr;
}

int CycleLength(Classification set) {
  switch (set) {
    case Classification::kGroup:
      return 18;
    case Classification::kPeriod:
      return 7;
    default:
      return 0;
  }
}

std::vector<int> HighlightSet(std::span<const PeriodicElement> elements, Classification set, int step) {
  // Column tests keep to rows 1 to 7 because rows 8 and 9 use the same column numbers; sets that
  // include those rows add inFBlock themselves.
  const auto inColumns = [](const PeriodicElement& e, int first, int last) {
    return e.row <= 7 && e.column >= first && e.column <= last;
  };
  const auto inFBlock = [](const PeriodicElement& e) { return e.row == 8 || e.row == 9; };
  std::vector<int> indices;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const PeriodicElement& e = elements[i];
    const int z = static_cast<int>(i) + 1;
    bool in = false;
    switch (set) {
      // Group 3 also takes both f-block rows; a step outside 1 to 18 matches nothing.
      case Classification::kGroup:
        in = inColumns(e, step, step) || (step == 3 && inFBlock(e));
        break;
      // Period 6 carries row 8 with it, and period 7 carries row 9.
      case Classification::kPeriod:
        in = e.row == step || (step == 6 && e.row == 8) || (step == 7 && e.row == 9);
        break;
      case Classification::kSBlock:
        in = inColumns(e, 1, 2);
        break;
      case Classification::kPBlock:
        in = inColumns(e, 13, 18);
        break;
      case Classification::kDBlock:
        in = inColumns(e, 3, 12);
        break;
      case Classification::kFBlock:
      case Classification::kRareEarthMetals:
        in = inFBlock(e);
        break;
      case Classification::kMainGroup:
        in = inColumns(e, 1, 2) || inColumns(e, 13, 18);
        break;
      case Classification::kTransitionMetals:
        in = inColumns(e, 3, 12) || inFBlock(e);
        break;
      // Column 1 from row 2 on, so row 1 stays out.
      case Classification::kAlkaliMetals:
        in = inColumns(e, 1, 1) && e.row >= 2;
        break;
      case Classification::kAlkalineEarthMetals:
        in = inColumns(e, 2, 2);
        break;
      case Classification::kMetalloids:
        in = z == 5 || z == 14 || z == 32 || z == 33 || z == 51 || z == 52 || z == 84 || z == 85;
        break;
      case Classification::kNonAndSemiMetals:
        // By the colour class, so the metals of columns 13 to 16 stay out.
        in = e.colourClass == kNonMetal || e.colourClass == kMetalloid;
        break;
      case Classification::kHalogens:
        in = inColumns(e, 17, 17);
        break;
      case Classification::kNobleGases:
        in = inColumns(e, 18, 18);
        break;
      case Classification::kLanthanides:
        in = z >= 58 && z <= 71;
        break;
      case Classification::kActinides:
        in = z >= 90 && z <= 103;
        break;
    }
    if (in) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

}  // namespace tavilor
