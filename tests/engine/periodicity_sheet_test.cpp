#include "engine/periodic/periodicity_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavilor {
namespace {

TEST(PeriodicitySheet, LooksValuesUpByNameAndProperty) {
  const struct {
    const char* element;
    const char* property;
    const char* value;
  } cases[] = {
      {"Iron", "Density (g/cc)", "7.86"},
      {"iron", "Density (g/cc)", "7.86"},    // names as typed in any case
      {"Iron", "Ionic Form", "N/A"},         // an empty cell
      {"Meitnerium", "Atomic Mass", "268"},  // beyond the table view's 104
      {"Aluminium", "Atomic Number", "13"},
      {"Iron", "Oxidation State", "+6, +3, +2, 0, -2"},  // quoted commas kept
      {"Iron", "density (g/cc)", "N/A"},                 // headers exactly
      {"Ironn", "Density (g/cc)", "N/A"},
      {"", "", "N/A"},
      {"Iron", "Element Name", "Iron"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SheetValue(c.element, c.property), c.value) << c.element << ";" << c.property;
  EXPECT_EQ(AtomicNumberOfName("Caesium"), 55);
  EXPECT_EQ(AtomicNumberOfName("Cesium"), 0);
  const auto properties = SheetProperties();
  ASSERT_FALSE(properties.empty());
  EXPECT_EQ(properties.front(), "Atomic Number");
  EXPECT_NE(std::find(properties.begin(), properties.end(), "Density (g/cc)"), properties.end());
}

std::vector<std::string> Sorted(std::vector<SheetRow> rows, int column, bool ascending) {
  SortSheetRows(rows, column, ascending);
  std::vector<std::string> names;
  for (const SheetRow& row : rows) names.push_back(row.element);
  return names;
}

TEST(PeriodicitySheet, SortsRows) {
  // Cells: a numeric column with an N/A, a text column, a column led by N/A,
  // a numeric column with N/A at both ends.
  const std::vector<SheetRow> rows = {
      {"Sodium", {"97.72", "Bcc", "N/A", "N/A"}},
      {"Carbon", {"N/A", "Hex", "b", "19.3"}},
      {"Hydrogen", {"-259.34", "Hex", "N/A", "7.86"}},
      {"Iron", {"1537.85", "Bcc", "a", "100"}},
      {"Qq", {"1000", "Aaa", "c", "N/A"}},
  };
  const struct {
    int column;
    bool ascending;
    std::vector<std::string> order;
  } cases[] = {
      {0, true, {"Hydrogen", "Carbon", "Sodium", "Iron", "Qq"}},  // by atomic number, unknown last
      {0, false, {"Iron", "Sodium", "Carbon", "Hydrogen", "Qq"}},
      {1, true, {"Hydrogen", "Sodium", "Qq", "Iron", "Carbon"}},   // numbers, not texts: 1000 before 1537.85
      {1, false, {"Iron", "Qq", "Sodium", "Hydrogen", "Carbon"}},  // N/A last either way
      {2, true, {"Qq", "Sodium", "Iron", "Carbon", "Hydrogen"}},   // text; equal rows keep their order
      {2, false, {"Carbon", "Hydrogen", "Sodium", "Iron", "Qq"}},
      {3, true, {"Iron", "Carbon", "Qq", "Sodium", "Hydrogen"}},  // first N/A: the last row decides text
      {4, true, {"Hydrogen", "Carbon", "Iron", "Sodium", "Qq"}},  // N/A at both ends: still numbers
      {5, true, {"Sodium", "Carbon", "Hydrogen", "Iron", "Qq"}},  // no such column: all N/A, unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(Sorted(rows, c.column, c.ascending), c.order) << c.column << c.ascending;

  EXPECT_TRUE(Sorted({}, 1, true).empty());
  EXPECT_EQ(Sorted({{"Iron", {}}}, 1, false), std::vector<std::string>{"Iron"});
}

TEST(PeriodicitySheet, ChartRangeAndLabels) {
  bool na = false;
  EXPECT_DOUBLE_EQ(ChartValue("7.86", &na), 7.86);
  EXPECT_FALSE(na);
  EXPECT_DOUBLE_EQ(ChartValue("N/A", &na), 0.0);
  EXPECT_TRUE(na);
  EXPECT_DOUBLE_EQ(ChartValue("Hex", &na), 0.0);
  EXPECT_TRUE(na);
  EXPECT_DOUBLE_EQ(ChartValue("+3", &na), 3.0);
  for (const char* text : {"inf", "-infinity", "nan", "1e999"}) {
    EXPECT_DOUBLE_EQ(ChartValue(text, &na), 0.0) << text;  // no value, never a point off the chart
    EXPECT_TRUE(na) << text;
  }

  const struct {
    std::vector<double> values;
    double min, max;
  } cases[] = {
      {{5, 5, 5}, 4, 6},  // no span: the value at mid-height
      {{0}, -1, 1},        {{}, 0, 1},
      {{2, -1, 7}, -1, 7}, {{8e21, 8e21}, 7e21, 9e21},  // too large for +-1 to give a span
  };
  for (const auto& c : cases) {
    const ChartRange range = ChartRangeOf(c.values);
    EXPECT_DOUBLE_EQ(range.min, c.min);
    EXPECT_DOUBLE_EQ(range.max, c.max);
  }
  const auto labels = ChartAxisLabels({4, 6});
  EXPECT_EQ(labels.front(), "4.00");
  EXPECT_EQ(labels[1], "4.25");
  EXPECT_EQ(labels.back(), "6.00");
}

}  // namespace
}  // namespace tavilor
