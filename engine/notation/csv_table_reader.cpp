/*
 * Reads the built-in tables one CR LF line at a time. OpenTable finds a table by its upper-cased
 * name and resets the position. NextRow copies the next line into line_ and counts it in row_.
 * RewindTable skips the header so the first data row is current. GetField, FindRow and the static
 * helpers split lines with ForEachField, where a double-quoted part may hold commas.
 */
#include "engine/notation/csv_table_reader.h"

#include <algorithm>
#include <cctype>

#include "engine/notation/embedded_tables.h"

namespace tavilor {

bool CsvTableReader::OpenTable(std::string_view name) {
  std::string upper(name);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  name_ = upper;
  // The state is reset before the search, so a failed open leaves the reader with AtEnd true.
  data_ = nullptr;
  size_ = 0;
  offset_ = 0;
  row_ = 0;
  line_.clear();
  for (int i = 0; i < detail::kEmbeddedTableCount; ++i) {
    if (upper == detail::kEmbeddedTables[i].name) {
      data_ = detail::kEmbeddedTables[i].data;
      size_ = detail::kEmbeddedTables[i].size;
      return true;
    }
  }
  return false;
}

bool CsvTableReader::NextRow() {
  if (AtEnd()) return false;
  const std::string_view rest(data_ + offset_, static_cast<std::size_t>(size_ - offset_));
  // Lines end in CR LF; a lone LF stays inside the line.
  const std::size_t end = rest.find("\r\n");
  if (end == std::string_view::npos) {
    line_.assign(rest);
    // The last line may lack a terminator, so offset_ jumps to the end and AtEnd becomes true.
    offset_ = size_;
  } else {
    line_.assign(rest.substr(0, end));
    // The +2 skips both the CR and the LF.
    offset_ += static_cast<long>(end) + 2;
  }
  ++row_;
  return true;
}

void CsvTableReader::RewindTable() {
  offset_ = 0;
  row_ = 0;
  line_.clear();
  // The first read takes the header and the second the first data row. A table with fewer lines
  // leaves row_ lower, which FindRow checks.
  NextRow();
  NextRow();
}

namespace {

// Calls `take(field)` for each field of `line` in order until it returns false.
template <class Take>
void ForEachField(std::string_view line, Take take) {
  std::size_t i = 0;
  // The <= makes a trailing comma or an empty line yield a final empty field: "a," gives "a" and
  // "".
  while (i <= line.size()) {
    std::string field;
    while (i < line.size() && line[i] != ',') {
      if (line[i] == '"') {
        // A quoted part runs to the next quote; its commas do not separate.
        const std::size_t close = line.find('"', i + 1);
        const std::size_t stop = close == std::string_view::npos ? line.size() : close;
        // The quotes themselves are dropped, and an unclosed quote takes the rest of the line.
        // Example: x"1,2"y gives the single field x1,2y.
        field.append(line.substr(i + 1, stop - i - 1));
        i = close == std::string_view::npos ? line.size() : close + 1;
      } else {
        field.push_back(line[i++]);
      }
    }
    if (!take(std::move(field))) return;
    ++i;  // past the comma
  }
}

}  // namespace

std::string CsvTableReader::SplitField(std::string_view line, int column) {
  std::string found;
  int current = 0;
  ForEachField(line, [&](std::string&& field) {
    // The walk stops once the wanted column is taken; a column past the last leaves found empty.
    if (current++ != column) return true;
    found = std::move(field);
    return false;
  });
  return found;
}

std::vector<std::string> CsvTableReader::SplitLine(std::string_view line) {
  std::vector<std::string> fields;
  ForEachField(line, [&](std::string&& field) {
    fields.push_back(std::move(field));
    return true;
  });
  return fields;
}

std::string CsvTableReader::GetField(int column, int row) {
  // Only a later row is read forward to; an earlier row or -1 uses the current line. Running out
  // of lines clears the line.
  if (row > row_) {
    while (row_ < row) {
      if (!NextRow()) {
        line_.clear();
        return "N/A";
      }
    }
  }
  std::string field = SplitField(line_, column);
  if (field.empty()) return "N/A";
  return field;
}

bool CsvTableReader::FindRow(std::string_view name, int column, std::string_view value) {
  if (!OpenTable(name)) return false;
  RewindTable();
  // With fewer than two lines there is no data row to search.
  if (row_ < 2) return false;
  for (;;) {
    // The unquoted field is compared exactly; the header row is never compared.
    if (SplitField(line_, column) == value) return true;
    if (!NextRow()) return false;
  }
}

int CsvTableReader::CountColumns(std::string_view name) {
  if (!OpenTable(name) || !NextRow()) return 0;
  // Commas are counted in the raw header, so quoted commas count too.
  return static_cast<int>(std::count(line_.begin(), line_.end(), ','));
}

int CsvTableReader::FindColumn(std::string_view table, std::string_view header) {
  // A local reader is used, so the static call moves no other reader's position.
  CsvTableReader reader;
  if (!reader.OpenTable(table) || !reader.NextRow()) return -1;
  // The column count is the number of commas plus one; each column's header is split and compared
  // in turn.
  const int columns = static_cast<int>(std::count(reader.line_.begin(), reader.line_.end(), ',')) + 1;
  for (int c = 0; c < columns; ++c)
    if (SplitField(reader.line_, c) == header) return c;
  return -1;
}

}  // namespace tavilor
