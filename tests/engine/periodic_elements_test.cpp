/*
 * Tests the periodic table model returned by PeriodicElements: the element records, the pixel
 * geometry of cells with its hit test, keyboard moves of the selection, lookup by symbol or name,
 * and the highlight sets behind the classification menu. Every query takes the element vector as
 * an argument, so a missing table, which loads as an empty vector, is tested by passing that
 * vector to each query. Results are element indices; adding one turns them into atomic numbers, so
 * cases are written as Z values.
 */
#include "engine/periodic/periodic_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilor {
namespace {

// Atomic numbers of element indices.
std::vector<int> Numbers(const std::vector<int>& indices) {
  // Index 0 is hydrogen, so adding one maps an index to its atomic number.
  std::vector<int> z;
  for (int i : indices) z.push_back(i + 1);
  return z;
}

// Both ends are included; Range(3, 10) gives the eight elements of period 2.
std::vector<int> Range(int first, int last) {
  std::vector<int> z;
  for (int n = first; n <= last; ++n) z.push_back(n);
  return z;
}

TEST(PeriodicElements, RecordsComeFromTheTable) {
  const auto elements = PeriodicElements();
  ASSERT_EQ(elements.size(), 104u);  // Meitnerium and beyond stay out of the table view
  const PeriodicElement& iron = elements[25];
  EXPECT_EQ(iron.symbol, "Fe");
  EXPECT_EQ(iron.name, "Iron");
  EXPECT_EQ(iron.row, 4);
  EXPECT_EQ(iron.column, 8);
  EXPECT_EQ(iron.colourClass, kMetal);
  EXPECT_EQ(iron.crystalBitmap, "Bcc");
  EXPECT_DOUBLE_EQ(iron.density, 7.86);
  EXPECT_EQ(elements[12].name, "Aluminium");
  EXPECT_EQ(elements[0].colourClass, kNonMetal);
  EXPECT_EQ(elements[0].electronConfiguration, "1s^1^");
  EXPECT_EQ(elements[4].colourClass, kMetalloid);
  // Cerium sits in row 8, the lanthanide row below the main table, at column 5, where the f-block
  // starts.
  EXPECT_EQ(elements[57].row, 8);  // cerium
  EXPECT_EQ(elements[57].column, 5);
  EXPECT_EQ(elements[103].symbol, "Rf");
}

TEST(PeriodicElements, MissingTableGivesNoElements) {
  EXPECT_TRUE(LoadPeriodicElements("NOSUCH").empty());
  const std::vector<PeriodicElement> none;
  EXPECT_EQ(HitTest(none, CellGeometry{}, 20, 40), kNoElement);
  EXPECT_EQ(MoveSelection(none, kNoElement, TableKey::kHome), kBeep);
  EXPECT_EQ(FindElementByText(none, "Fe"), kNoElement);
  EXPECT_TRUE(HighlightSet(none, Classification::kHalogens).empty());
}

// With the default geometry, columns step 33 from x 16 and rows step 32 from y 32. CellAt takes
// row, then column, so row r and column c start at 16 + (c-1)*33 and 32 + (r-1)*32.
TEST(PeriodicElements, CellGeometryAndHitTest) {
  const CellGeometry g;
  const CellBox hydrogen = CellAt(g, 1, 1);
  EXPECT_DOUBLE_EQ(hydrogen.x, 16);
  EXPECT_DOUBLE_EQ(hydrogen.y, 32);
  // The f-block rows stand a quarter cell below a plain continuation.
  EXPECT_DOUBLE_EQ(CellAt(g, 8, 5).y, 32 + 7 * 32 + 8);
  // Rows 8 and 9 carry the same 8-unit drop, so the drop counts once between row 7 and row 9.
  EXPECT_DOUBLE_EQ(CellAt(g, 9, 5).y - CellAt(g, 7, 5).y, 2 * 32 + 8);
  const CellBox frame = TableFrame(g);
  EXPECT_DOUBLE_EQ(frame.x, 12);
  // The frame starts 4 left of the first cell and spans 18 column steps plus 8; its height is 9.5
  // row steps plus 8.
  EXPECT_DOUBLE_EQ(frame.width, 18 * 33 + 8);
  EXPECT_DOUBLE_EQ(frame.height, 9.5 * 32 + 8);
  // Scaled(2) doubles origin and step alike: column 3 lies at 32 + 2 * 66, and the frame's x of 12
  // becomes 24.
  const CellGeometry big = g.Scaled(2);
  EXPECT_DOUBLE_EQ(CellAt(big, 2, 3).x, 32 + 2 * 66);
  EXPECT_DOUBLE_EQ(TableFrame(big).x, 24);

  const auto elements = PeriodicElements();
  struct Case {
    double x, y;
    int z;  // 0: none
  };
  // Hits are half-open: 32.9 past hydrogen's corner still hits it, while 33 lands in the empty
  // column 2. Above cerium, y + 1 falls in the 8-unit drop and y + 9 falls inside the cell.
  const Case cases[] = {
      {16, 32, 1},                             // the corner of hydrogen
      {16 + 32.9, 32 + 31.9, 1},               // its far inside corner
      {16 + 33, 32, 0},                        // the empty cell beside it
      {16 + 7 * 33 + 5, 32 + 3 * 32 + 5, 26},  // iron
      {16 + 4 * 33 + 1, 32 + 7 * 32 + 1, 0},   // the gap above the lanthanides
      {16 + 4 * 33 + 1, 32 + 7 * 32 + 9, 58},  // cerium
      {15, 40, 0},
  };
  for (const Case& c : cases) {
    // Adding one turns a miss into 0.
    EXPECT_EQ(HitTest(elements, g, c.x, c.y) + 1, c.z) << c.x << "," << c.y;
  }
}

TEST(PeriodicElements, KeyMoves) {
  const auto elements = PeriodicElements();
  struct Case {
    int fromZ;  // 0: nothing selected
    const char* key;
    int toZ;  // 0: beep
  };
  // Left and Right step by atomic number and wrap between 1 and 104. Home and End jump to the
  // ends, and key names match in any case. With nothing selected, Home and Right pick hydrogen
  // while Up beeps. Down from lanthanum or hafnium lands in row 7 of the main table.
  const Case cases[] = {
      {1, "Down", 3},   // hydrogen to lithium
      {3, "Up", 1},     // lithium to hydrogen
      {5, "Up", 0},     // boron: the empty cell above, then nothing
      {2, "Down", 10},  // helium to neon
      {1, "Right", 2},   {104, "Right", 1}, {1, "Left", 104}, {26, "left", 25},
      {26, "Home", 1},   {26, "END", 104},  {0, "Home", 1},   {0, "Right", 1},
      {0, "Up", 0},      {57, "Down", 89},  // lanthanum to actinium
      {72, "Down", 104},                    // hafnium to rutherfordium
      {104, "Down", 0},                     // the f-block begins at column 5: nothing below
      {87, "Down", 0},                      // francium: row 8 and row 9 empty in column 1
      {88, "Down", 0},   {72, "Up", 40},
  };
  for (const Case& c : cases) {
    TableKey key;
    ASSERT_TRUE(ReadTableKey(c.key, key)) << c.key;
    // A fromZ of 0 becomes index -1, which stands for no selection.
    const int moved = MoveSelection(elements, c.fromZ - 1, key);
    EXPECT_EQ(moved == kBeep ? 0 : moved + 1, c.toZ) << c.fromZ << " " << c.key;
  }
  TableKey key;
  // Unknown key names and empty text are refused.
  EXPECT_FALSE(ReadTableKey("PageUp", key));
  EXPECT_FALSE(ReadTableKey("", key));
}

TEST(PeriodicElements, FindBySymbolOrName) {
  const auto elements = PeriodicElements();
  // Matching ignores case and outer spaces and accepts a symbol or the table's spelling of the
  // name. Inner spaces, extra letters, empty text and names beyond the 104 records give no match.
  const std::pair<const char*, int> cases[] = {
      {"fe", 26},  {"Fe", 26},        {"iron", 26}, {" IRON ", 26}, {"Aluminium", 13}, {"caesium", 55},
      {"Rf", 104}, {"Meitnerium", 0}, {"", 0},      {"   ", 0},     {"F e", 0},        {"Ironn", 0},
  };
  for (const auto& [text, z] : cases) {
    EXPECT_EQ(FindElementByText(elements, text) + 1, z) << '"' << text << '"';
  }
}

TEST(PeriodicElements, ClassificationSets) {
  const auto elements = PeriodicElements();
  struct Case {
    Classification set;
    int step;
    std::vector<int> z;
  };
  // Sets are compared in ascending atomic number. step picks the group or period number for those
  // sets and is 1 for the rest.
  const Case cases[] = {
      {Classification::kHalogens, 1, {9, 17, 35, 53, 85}},
      {Classification::kNobleGases, 1, {2, 10, 18, 36, 54, 86}},
      {Classification::kNonAndSemiMetals, 1, {1,  2,  5,  6,  7,  8,  9,  10, 14, 15, 16, 17, 18,
                                              32, 33, 34, 35, 36, 51, 52, 53, 54, 84, 85, 86}},
      {Classification::kAlkaliMetals, 1, {3, 11, 19, 37, 55, 87}},
      {Classification::kAlkalineEarthMetals, 1, {4, 12, 20, 38, 56, 88}},
      {Classification::kMetalloids, 1, {5, 14, 32, 33, 51, 52, 84, 85}},
      {Classification::kLanthanides, 1, Range(58, 71)},
      {Classification::kActinides, 1, Range(90, 103)},
      {Classification::kGroup, 1, {1, 3, 11, 19, 37, 55, 87}},
      {Classification::kGroup, 4, {22, 40, 72, 104}},
      {Classification::kGroup, 18, {2, 10, 18, 36, 54, 86}},
      {Classification::kPeriod, 2, Range(3, 10)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Numbers(HighlightSet(elements, c.set, c.step)), c.z)
        << static_cast<int>(c.set) << " " << c.step;
  }

  // Group 3 and period 6 reach into the f-block rows; other column sets stay out of them.
  const std::vector<int> group3 = Numbers(HighlightSet(elements, Classification::kGroup, 3));
  // Four main-table cells plus the 14 lanthanides and 14 actinides, Range(58, 71) and Range(90,
  // 103).
  EXPECT_EQ(group3.size(), 4u + 28u);
  const std::vector<int> period6 = Numbers(HighlightSet(elements, Classification::kPeriod, 6));
  // Period 6 runs unbroken from 55 to 86 because lanthanides 58 to 71 count in it.
  EXPECT_EQ(period6, Range(55, 86));
  const std::vector<int> pBlock = Numbers(HighlightSet(elements, Classification::kPBlock));
  EXPECT_EQ(pBlock.size(), 31u);  // 1 + 6 x 5, no lanthanide or actinide
  const std::vector<int> transition = Numbers(HighlightSet(elements, Classification::kTransitionMetals));
  EXPECT_EQ(transition.size(), 10u * 3 + 2 + 28);  // Sc-Zn, Y-Cd, La and Hf-Hg, Ac and Rf, the f-block
  EXPECT_EQ(Numbers(HighlightSet(elements, Classification::kFBlock)),
            Numbers(HighlightSet(elements, Classification::kRareEarthMetals)));

  // Group and period cycle through 18 and 7 steps; a fixed set such as the halogens has no cycle
  // and reports 0.
  EXPECT_EQ(CycleLength(Classification::kGroup), 18);
  EXPECT_EQ(CycleLength(Classification::kPeriod), 7);
  EXPECT_EQ(CycleLength(Classification::kHalogens), 0);
}

TEST(PeriodicElements, ClassificationMenu) {
  // The menu holds exactly kClassificationCount entries, found by exact label, and an entry's
  // status text can differ from its label.
  ASSERT_EQ(Classifications().size(), static_cast<std::size_t>(kClassificationCount));
  const ClassificationInfo* nonMetals = FindClassification("Non- & Semi-Metals");
  ASSERT_NE(nonMetals, nullptr);
  EXPECT_EQ(nonMetals->command, 32813);
  EXPECT_STREQ(nonMetals->statusText, "Non-metals");
  EXPECT_STREQ(FindClassification("Period")->statusText, "Period");
  // The label written with a doubled ampersand does not match, so lookup compares the plain label
  // text.
  EXPECT_EQ(FindClassification("Non- && Semi-Metals"), nullptr);
  int command = 32801;
  // Commands run one after another from 32801, in list order.
  for (const ClassificationInfo& info : Classifications()) EXPECT_EQ(info.command, command++);
}

}  // namespace
}  // namespace tavilor
