#include "engine/thermo/thermodynamic_list.h"

#include "engine/notation/csv_table_reader.h"
#include "engine/thermo/thermo_numbers.h"

namespace tavilor {

std::vector<ThermodynamicRow> ReadThermodynamicList() {
  std::vector<ThermodynamicRow> rows;
  CsvTableReader reader;
  if (!reader.OpenTable("THERMODYNAMIC")) return rows;
  rows.reserve(256);
  // Read from the first line: the table has no header for RewindTable to skip.
  while (reader.NextRow()) {
    if (TrimBlanks(reader.CurrentLine()).empty()) continue;
    ThermodynamicRow& row = rows.emplace_back();
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string field = reader.GetField(static_cast<int>(c));
      const std::string_view trimmed = TrimBlanks(field);
      row[c] = trimmed.empty() ? "N/A" : std::string(trimmed);  // a single blank is empty too
    }
  }
  return rows;
}

std::string FormatThermodynamicList(const std::vector<ThermodynamicRow>& rows) {
  std::string out;
  for (const ThermodynamicRow& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) out += ';';
      out += row[c];
    }
    out += '\n';
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace tavilor
