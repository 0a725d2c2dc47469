/*
 * Builds the property sheet of one element from the ELEMENTS CSV table: the row whose index column
 * holds the atomic number, plus header names read once from the table's first row. The row's
 * fields fill the identity fields, then four spans of ten consecutive columns become the sheet's
 * property columns, each line pairing a header with its value.
 */
#include "engine/periodic/element_properties.h"

#include <string_view>

#include "engine/notation/csv_table_reader.h"
#include "engine/periodic/elements_columns.h"

namespace tavilor {

namespace {

using namespace elements_table;

struct ColumnSpan {
  const char* heading;
  std::size_t first;  // ten columns from here
};
constexpr std::array<ColumnSpan, kPropertyColumnCount> kColumnSpans = {{
    {"Atomic Properties", 8},
    {"Physical Properties", 22},
    {"Thermodynamic Properties", 32},
    {"Electronic Properties", 43},
}};
constexpr std::size_t kLinesPerColumn = 10;
constexpr std::string_view kNotAvailable = "N/A";

const std::vector<std::string>& Headers() {
  static const std::vector<std::string> headers = [] {
    CsvTableReader reader;
    // Static local: headers are read once per process, and if the table cannot be opened they stay
    // empty for good, so every heading comes out empty.
    if (!reader.OpenTable("ELEMENTS") || !reader.NextRow()) return std::vector<std::string>{};
    return CsvTableReader::SplitLine(reader.CurrentLine());
  }();
  return headers;
}

std::string Field(const std::vector<std::string>& fields, std::size_t column) {
  return column < fields.size() ? fields[column] : std::string();
}

}  // namespace

std::optional<ElementPropertySheet> ElementProperties(int atomicNumber) {
  if (atomicNumber <= 0) return std::nullopt;
  const std::string wanted = std::to_string(atomicNumber);
  CsvTableReader reader;
  // The first NextRow skips the header row, so it is never matched as an element.
  if (!reader.OpenTable("ELEMENTS") || !reader.NextRow()) return std::nullopt;
  std::vector<std::string> row;
  while (reader.NextRow()) {
    // Exact text comparison: 8 matches "8" but not "08" or " 8".
    if (CsvTableReader::SplitField(reader.CurrentLine(), kIndexColumn) == wanted) {
      row = CsvTableReader::SplitLine(reader.CurrentLine());
      break;
    }
  }
  // A row without a name is no element (the table's blank last row).
  if (Field(row, kNameColumn).empty()) return std::nullopt;

  const std::vector<std::string>& headers = Headers();
  ElementPropertySheet sheet;
  sheet.atomicNumber = atomicNumber;
  sheet.massNumber = Field(row, kMassNumberColumn);
  sheet.symbol = Field(row, kSymbolColumn);
  sheet.name = Field(row, kNameColumn);
  sheet.elementType = Field(row, kElementTypeColumn);
  sheet.crystalStructure = Field(row, kCrystalStructureColumn);
  sheet.crystalPicture = Field(row, kCrystalBitmapColumn);
  for (std::size_t c = 0; c < kColumnSpans.size(); ++c) {
    PropertyColumn& column = sheet.columns[c];
    column.heading = kColumnSpans[c].heading;
    for (std::size_t k = kColumnSpans[c].first; k < kColumnSpans[c].first + kLinesPerColumn; ++k) {
      // Field returns empty past the end of a short row, so missing cells become "N/A" just as
      // blank ones do.
      PropertyLine line{Field(headers, k), Field(row, k), k == kConfigurationColumn};
      if (line.value.empty()) line.value = kNotAvailable;
      column.lines.push_back(std::move(line));
    }
  }
  return sheet;
}

}  // namespace tavilor
