/*
 * Tests the parsing of stored sheet lists: '|'-separated element and property names read back in
 * table spelling and in first-seen order. Blanks and empty parts are dropped, as are repeats and
 * names the table does not know. Element names are matched without regard to case, while property
 * headers must match exactly apart from blanks. The drop format, an index followed by names, is
 * checked both for parsing and for a round trip through WriteElementDrop.
 */
#include "engine/periodic/sheet_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/periodic/periodicity_sheet.h"

namespace tavilor {
namespace {

using Names = std::vector<std::string>;

// "Cesium" is left out while "Caesium" is kept, so only the table's own spelling is known.
// Meitnerium proves that the lookup covers the whole table.
TEST(SheetLists, ReadsTheKnownNamesOnceInTableSpelling) {
  const struct {
    const char* stored;
    Names elements;
    const char* why;
  } cases[] = {
      {"Iron|Sodium", {"Iron", "Sodium"}, "order kept"},
      {" iron | SODIUM ", {"Iron", "Sodium"}, "blanks and case"},
      {"Iron||Iron|iron|", {"Iron"}, "empty parts and repeats"},
      {"Iron|Unobtainium|Cesium|Caesium", {"Iron", "Caesium"}, "unknown names left out"},
      {"Meitnerium", {"Meitnerium"}, "the whole table, past the first 104"},
      {"", {}, "nothing stored"},
      {"|||", {}, "only separators"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSheetElements(c.stored), c.elements) << c.why;

  // Surrounding blanks are trimmed but case is not folded: "density (g/cc)" is refused. "Element
  // Name" is refused because no column shows it.
  EXPECT_EQ(ReadSheetProperties(
                " Density (g/cc) |Melting Point (C)|density (g/cc)|Element Name|Nope|Density (g/cc)"),
            (Names{"Density (g/cc)", "Melting Point (C)"}))
      << "headers exactly, only those a column can show, once";
}

// 5000 stored names reduce to the two known ones. Parsing must stay within the table's size
// however long the stored text is.
TEST(SheetLists, ThousandsOfStoredEntriesRebuildAtMostTheTable) {
  std::string stored;
  // Even i gives Neon and odd i gives Iron, each followed by its number. Since i = 0 comes first,
  // Neon leads, and the numbers are dropped as unknown names.
  for (int i = 0; i < 5000; ++i) stored += (i % 2 ? "Iron|" : "Neon|") + std::to_string(i) + "|";
  EXPECT_EQ(ReadSheetElements(stored), (Names{"Neon", "Iron"}));
  std::string every;
  for (int round = 0; round < 20; ++round)
    for (const std::string& property : SheetProperties()) every += property + "|";
  // Twenty repeats of every property collapse to one each, so the count equals
  // SheetProperties().size().
  EXPECT_EQ(ReadSheetProperties(every).size(), SheetProperties().size());
}

TEST(SheetLists, JoinedNamesReadBack) {
  const Names names = {"Hydrogen", "Iron", "Meitnerium"};
  EXPECT_EQ(JoinSheetNames(names), "Hydrogen|Iron|Meitnerium");
  // Joining and then reading gives the same names back, because they are already in table spelling
  // and free of repeats.
  EXPECT_EQ(ReadSheetElements(JoinSheetNames(names)), names);
  EXPECT_EQ(JoinSheetNames({}), "");
}

// A drop text is "index|names…". An index below 0 or past any sheet becomes -1, meaning append,
// and unknown names are dropped.
TEST(SheetLists, ReadsElementDrops) {
  const struct {
    const char* text;
    bool read;
    int index;
    Names names;
  } cases[] = {
      {"-1|Iron|Neon", true, -1, {"Iron", "Neon"}},
      {"2|Iron", true, 2, {"Iron"}},
      {" 0 |iron|bogus|Iron", true, 0, {"Iron"}},
      {"-7|Iron", true, -1, {"Iron"}},           // any index below 0 appends
      {"99999999999|Iron", true, -1, {"Iron"}},  // past any sheet: appends
      {"3", true, 3, {}},
      {"Iron|Neon", false, -1, {}},  // no index
      {"2x|Iron", false, -1, {}},
      {"", false, -1, {}},
  };
  // Only readable cases check fields. A false return leaves no drop to compare.
  for (const auto& c : cases) {
    ElementDrop drop;
    EXPECT_EQ(ReadElementDrop(c.text, drop), c.read) << c.text;
    if (!c.read) continue;
    EXPECT_EQ(drop.index, c.index) << c.text;
    EXPECT_EQ(drop.names, c.names) << c.text;
    ElementDrop again;
    // A parsed drop written back with WriteElementDrop must parse to the same index and names.
    ASSERT_TRUE(ReadElementDrop(WriteElementDrop(drop), again)) << c.text;
    EXPECT_EQ(again.index, drop.index);
    EXPECT_EQ(again.names, drop.names);
  }
}

}  // namespace
}  // namespace tavilor
