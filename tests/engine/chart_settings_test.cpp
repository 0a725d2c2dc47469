/*
 * Checks ReadChartSettings and JoinSettingNames. ReadChartSettings splits pipe-separated element
 * and property names, trims blanks, and drops empty and unknown names. It keeps repeated elements
 * but drops repeated properties, keeps at most two properties, caps the elements at
 * kChartElementLimit, and accepts element names in any case. JoinSettingNames joins names with "|"
 * for storing and drops any name that holds the separator, so joining and then reading gives back
 * the same list.
 */
#include "engine/periodic/chart_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilor {
namespace {

using Names = std::vector<std::string>;

// Each case pairs stored row and column strings with the lists expected from them, plus a reason
// shown on failure.
TEST(ChartSettings, ReadsWhatStillMakesSense) {
  const struct {
    const char* rows;
    const char* columns;
    Names elements;
    Names properties;
    const char* reason;
  } cases[] = {
      {"Iron|Sodium", "Density (g/cc)", {"Iron", "Sodium"}, {"Density (g/cc)"}, "a plain stored chart"},
      {"", "", {}, {}, "nothing stored"},
      {" Iron | |Sodium|", " Atomic Mass |", {"Iron", "Sodium"}, {"Atomic Mass"}, "blanks and empty parts"},
      {"Iron|Unobtainium|Cesium", "Colour|Atomic Mass", {"Iron"}, {"Atomic Mass"}, "unknown names"},
      {"Iron|Iron",
       "Atomic Mass|Atomic Mass|Density (g/cc)",
       {"Iron", "Iron"},
       {"Atomic Mass", "Density (g/cc)"},
       "a sheet row twice is kept; a series twice is not"},
      {"Iron",
       "Atomic Mass|Density (g/cc)|Atomic Number",
       {"Iron"},
       {"Atomic Mass", "Density (g/cc)"},
       "only the first two properties"},
      {"Meitnerium|iron", "", {"Meitnerium", "iron"}, {}, "the whole table, names in any case"},
      {"|||", "|", {}, {}, "separators alone"},
  };
  for (const auto& c : cases) {
    const ChartSettings read = ReadChartSettings(c.rows, c.columns);
    EXPECT_EQ(read.elements, c.elements) << c.reason;
    EXPECT_EQ(read.properties, c.properties) << c.reason;
  }
}

TEST(ChartSettings, CutsLongListsAndJoinsForTheStore) {
  std::string many;
  // 5000 repeated names are more than the limit, so the list is cut to kChartElementLimit entries.
  for (int i = 0; i < 5000; ++i) many += "Iron|";
  EXPECT_EQ(ReadChartSettings(many, "").elements.size(), kChartElementLimit);

  EXPECT_EQ(JoinSettingNames(Names{"Iron", "Sodium"}), "Iron|Sodium");
  EXPECT_EQ(JoinSettingNames(Names{}), "");
  // A name holding the separator would come back as two.
  EXPECT_EQ(JoinSettingNames(Names{"a|b", "Iron"}), "Iron");
  const Names stored = {"Hydrogen", "Carbon", "Iron"};
  // A joined list read back gives the same elements in the same order.
  EXPECT_EQ(ReadChartSettings(JoinSettingNames(stored), "").elements, stored);
}

}  // namespace
}  // namespace tavilor
