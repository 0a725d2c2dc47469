#pragma once
// The periodicity chart's stored state: the element names of its categories
// and the properties of its series, each kept "|"-joined in the settings
// store. Stored text may be old, edited by hand or damaged: reading keeps
// what still makes sense and never fails.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

inline constexpr std::size_t kChartSeriesLimit = 2;
// More elements than a chart can show apart; stored lists are cut there.
inline constexpr std::size_t kChartElementLimit = 512;

struct ChartSettings {
  std::vector<std::string> elements;
  std::vector<std::string> properties;  // at most kChartSeriesLimit
};

// Reads the stored "Row" and "Column" texts. Each part is trimmed of blanks;
// empty parts and names the ELEMENTS table does not know are dropped, as are
// elements past kChartElementLimit, a property named twice, and properties
// past the first two known ones.
ChartSettings ReadChartSettings(std::string_view rowText, std::string_view columnText);

// The names "|"-joined for the store. A name that holds "|" could not be
// read back as one and is left out.
std::string JoinSettingNames(std::span<const std::string> names);

}  // namespace tavilor
