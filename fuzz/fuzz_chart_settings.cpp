// The chart's stored settings on arbitrary text: the input up to the first
// newline is the "Row" text, the rest the "Column" text. Whatever is read is
// within the limits, known to the ELEMENTS table, and reads back the same.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/periodic/chart_settings.h"
#include "engine/periodic/periodicity_sheet.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view rows = input.substr(0, newline);
  const std::string_view columns =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  const ChartSettings read = ReadChartSettings(rows, columns);
  Check(read.elements.size() <= kChartElementLimit, "elements within the limit");
  Check(read.properties.size() <= kChartSeriesLimit, "at most two series");
  for (const std::string& name : read.elements) Check(AtomicNumberOfName(name) != 0, "known elements only");
  const auto known = SheetProperties();
  for (const std::string& name : read.properties)
    Check(std::find(known.begin(), known.end(), name) != known.end(), "known properties only");
  const ChartSettings again =
      ReadChartSettings(JoinSettingNames(read.elements), JoinSettingNames(read.properties));
  Check(again.elements == read.elements && again.properties == read.properties, "stored settings read back");
  return 0;
}
