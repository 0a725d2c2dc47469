/*
 * Answers sheet and chart questions from one index of the whole ELEMENTS table, which Index builds
 * on first use and every call then shares. SheetValue, AtomicNumberOfName and SheetProperties read
 * that index. SortSheetRows builds one key per row, stable-sorts the keys, then moves the rows
 * into key order. ChartValue, ChartRangeOf and ChartAxisLabels turn cell text into numbers, an
 * axis range and nine evenly spaced labels.
 */
#include "engine/periodic/periodicity_sheet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "engine/notation/csv_table_reader.h"

namespace tavilor {

namespace {

constexpr std::size_t kNameColumn = 7;
// AtomicNumberOfName reads this column as the atomic number; rows too short to reach it are
// dropped when indexing.
constexpr std::size_t kNumberColumn = 8;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The ELEMENTS table split once, with its rows found by lower-case name and
// its columns by header.
struct ElementsIndex {
  std::vector<std::string> headers;
  std::vector<std::string> properties;
  std::vector<std::vector<std::string>> rows;
  std::unordered_map<std::string, std::size_t> rowOfName;
  std::unordered_map<std::string, std::size_t> columnOfHeader;

  ElementsIndex() {
    CsvTableReader reader;
    // A table that cannot be opened or has no header leaves everything empty, so every lookup
    // gives N/A or 0.
    if (!reader.OpenTable("ELEMENTS") || !reader.NextRow()) return;
    headers = CsvTableReader::SplitLine(reader.CurrentLine());
    for (std::size_t c = 0; c < headers.size(); ++c) {
      // emplace keeps the first column when a header repeats; only headers after the name column
      // become sheet properties.
      columnOfHeader.emplace(headers[c], c);
      if (c > kNameColumn) properties.push_back(headers[c]);
    }
    while (reader.NextRow()) {
      std::vector<std::string> row = CsvTableReader::SplitLine(reader.CurrentLine());
      if (row.size() <= kNumberColumn || row[kNameColumn].empty()) continue;
      // A repeated name keeps pointing at its first row, though the later row is still stored.
      rowOfName.emplace(Lower(row[kNameColumn]), rows.size());
      rows.push_back(std::move(row));
    }
  }

  const std::vector<std::string>* Row(std::string_view name) const {
    const auto found = rowOfName.find(Lower(name));
    // The pointer points into the static index, so it stays valid for the whole run.
    return found == rowOfName.end() ? nullptr : &rows[found->second];
  }
};

const ElementsIndex& Index() {
  static const ElementsIndex index;
  return index;
}

// The leading number of `text`, or none.
std::optional<double> LeadingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // std::from_chars rejects a leading '+', so one is dropped first: " +3.5 g" gives 3.5. Text
  // after the number is ignored, and "inf" and "nan" parse.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  return value;
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

std::string SheetValue(std::string_view elementName, std::string_view property) {
  const ElementsIndex& index = Index();
  const std::vector<std::string>* row = index.Row(elementName);
  // Headers match exactly, case included, while element names ignore case.
  const auto column = index.columnOfHeader.find(std::string(property));
  if (row == nullptr || column == index.columnOfHeader.end() || column->second >= row->size() ||
      (*row)[column->second].empty())
    return std::string(kNotAvailable);
  return (*row)[column->second];
}

int AtomicNumberOfName(std::string_view elementName) {
  const std::vector<std::string>* row = Index().Row(elementName);
  if (row == nullptr) return 0;
  int number = 0;
  // The indexing loop keeps only rows that reach this column; non-numeric text leaves number at 0,
  // which reads as unknown.
  const std::string& text = (*row)[kNumberColumn];
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::span<const std::string> SheetProperties() {
  return Index().properties;
}

void SortSheetRows(std::vector<SheetRow>& rows, int column, bool ascending) {
  if (rows.size() < 2 || column < 0) return;
  const auto cell = [column](const SheetRow& row) -> std::string_view {
    const auto k = static_cast<std::size_t>(column - 1);
    // A row with fewer cells than the column counts as N/A there.
    return k < row.cells.size() ? std::string_view(row.cells[k]) : kNotAvailable;
  };
  struct Key {
    bool last = false;  // N/A or unknown: after the others either way
    double number = 0;
    std::string_view text;
  };
  bool byText = false;
  if (column > 0) {
    const auto missing = [](std::string_view v) { return v == kNotAvailable || v.empty(); };
    std::string_view probe = cell(rows.front());
    if (missing(probe)) probe = cell(rows.back());
    // With N/A at both ends, "N/A" itself would make a numeric column sort as
    // text: the first value that is there decides.
    for (std::size_t i = 1; missing(probe) && i + 1 < rows.size(); ++i) probe = cell(rows[i]);
    // When every row is N/A the column sorts numerically; a first value of "Hex" makes it sort as
    // text, and "7.87" keeps it numeric.
    byText = !missing(probe) && HasLetter(probe);
  }
  std::vector<std::pair<Key, std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Key key;
    if (column == 0) {
      const int z = AtomicNumberOfName(rows[i].element);
      key.last = z == 0;
      key.number = z;
    } else {
      key.text = cell(rows[i]);
      key.last = key.text == kNotAvailable || key.text.empty();
      if (!byText && !key.last) {
        const std::optional<double> number = LeadingNumber(key.text);
        // In a numeric column, a value with no leading number, such as "unknown", joins the N/A
        // rows at the end.
        key.last = !number;
        key.number = number.value_or(0);
      }
    }
    keys.emplace_back(key, i);
  }
  std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    // Rows marked last come after the rest in either direction and compare equal among themselves,
    // so stable_sort keeps their order.
    if (a.first.last != b.first.last) return b.first.last;
    if (a.first.last) return false;
    // Text compares byte by byte, so upper case sorts before lower case.
    if (byText && column > 0) return ascending ? a.first.text < b.first.text : b.first.text < a.first.text;
    return ascending ? a.first.number < b.first.number : b.first.number < a.first.number;
  });
  std::vector<SheetRow> sorted;
  sorted.reserve(rows.size());
  // The keys hold views into the rows' cells, so the rows are moved only after the sort ends.
  for (const auto& [key, i] : keys) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

double ChartValue(std::string_view text, bool* notAvailable) {
  std::optional<double> number = text == kNotAvailable ? std::nullopt : LeadingNumber(text);
  // "inf" and "nan" read as numbers but are no values of a property.
  if (number && !std::isfinite(*number)) number.reset();
  if (notAvailable != nullptr) *notAvailable = !number;
  return number.value_or(0.0);
}

ChartRange ChartRangeOf(std::span<const double> values) {
  if (values.empty()) return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high) {
    // One below and one above; a value too large for 1 to move it gets an
    // eighth of itself, so the axis never loses its span.
    const double step = *low - 1 == *low + 1 ? std::abs(*low) / 8 : 1;
    return {*low - step, *low + step};
  }
  return {*low, *high};
}

std::array<std::string, 9> ChartAxisLabels(const ChartRange& range) {
  std::array<std::string, 9> labels;
  const double span = range.max - range.min;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    char text[64];
    // The labels sit at eighths of the span: a range of 4 to 6 gives 4.00, 4.25, and so on up to
    // 6.00.
    std::snprintf(text, sizeof text, "%.2f", range.min + static_cast<double>(k) * span / 8);
    labels[k] = text;
  }
  return labels;
}

}  // namespace tavilor
