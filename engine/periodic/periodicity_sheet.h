#pragma once
// What the periodicity sheet and chart compute: a property value of an
// element from the whole ELEMENTS table, the order of the sheet's rows, and
// the value range and labels of a chart axis.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

inline constexpr std::string_view kNotAvailable = "N/A";

// The text of `property` (an ELEMENTS header) for the element named
// `elementName` (case not minded), from every row of the table, Meitnerium
// included. "N/A" when either is unknown or the cell is empty.
std::string SheetValue(std::string_view elementName, std::string_view property);
// The atomic number of the element named `elementName`, 0 when unknown.
int AtomicNumberOfName(std::string_view elementName);
// The ELEMENTS headers after the element name, the properties a sheet column
// can show, in table order.
std::span<const std::string> SheetProperties();

struct SheetRow {
  std::string element;
  std::vector<std::string> cells;  // one per property column
};

// Sorts by `column`: 0 the element (by atomic number), k the property cells[k - 1].
// A property column compares numerically unless its first value (or its last,
// when the first is "N/A"; or the first one there when both are) holds a
// letter; then it compares texts. "N/A"
// values and unknown elements go last in either direction; equal rows keep
// their order.
void SortSheetRows(std::vector<SheetRow>& rows, int column, bool ascending);

// A cell's value on the chart: its number, 0 for "N/A" or text that is not
// one ("inf" and "nan" included).
double ChartValue(std::string_view text, bool* notAvailable = nullptr);

struct ChartRange {
  double min = 0;
  double max = 1;
};
// The axis range of `values`: their least and greatest; when they are all
// equal, one below and one above (an eighth of the value away when 1 is
// too small to tell), so the points sit at mid-height; 0 to 1 for no values.
ChartRange ChartRangeOf(std::span<const double> values);
// The nine axis labels from min to max, "%.2f".
std::array<std::string, 9> ChartAxisLabels(const ChartRange& range);

}  // namespace tavilor
