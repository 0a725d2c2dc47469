// The periodicity sheet's inputs on arbitrary bytes: value lookups, sorting,
// Find, key moves, Classification sets and chart axes. Nothing may crash,
// every index stays inside the table, sorting keeps the rows and is settled
// on the table's columns (sorting again changes nothing), and an axis with a finite span prints
// only numbers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"
#include "engine/periodic/periodic_elements.h"
#include "engine/periodic/periodicity_sheet.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

// The fields of `text` between `separator`s, the empty ones included.
std::vector<std::string_view> Fields(std::string_view text, char separator) {
  const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
  std::vector<std::string_view> fields;
  for (std::size_t i = 0; i < count; ++i) fields.push_back(TakeField(text, separator));
  return fields;
}

void Lookup(std::string_view text) {
  const std::size_t semicolon = text.find(';');
  const std::string value = SheetValue(text.substr(0, semicolon),
                                       semicolon == std::string_view::npos ? "" : text.substr(semicolon + 1));
  Check(!value.empty(), "a lookup gives a value or N/A");
  const int z = AtomicNumberOfName(text);
  Check(z >= 0, "an atomic number or 0");
}

// "name|name|...", each row's cells its values of two properties and the raw
// text, so numeric, text and mixed columns all come up.
void Sort(std::string_view text, int column, bool ascending) {
  std::vector<SheetRow> rows;
  for (std::string_view name : Fields(text, '|')) {
    rows.push_back(
        {std::string(name),
         {SheetValue(name, "Density (g/cc)"), SheetValue(name, "Crystal Structure"), std::string(name)}});
  }
  std::vector<SheetRow> sorted = rows;
  SortSheetRows(sorted, column, ascending);
  Check(sorted.size() == rows.size(), "sorting keeps the row count");
  const auto names = [](const std::vector<SheetRow>& r) {
    std::vector<std::string> n;
    for (const SheetRow& row : r) n.push_back(row.element);
    return n;
  };
  std::vector<std::string> before = names(rows);
  std::vector<std::string> after = names(sorted);
  std::vector<std::string> again = after;
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  Check(before == after, "sorting keeps every row");
  // A column of the table holds numbers or texts alone, so its kind is the
  // same before and after: sorting again changes nothing. (The raw column may
  // mix both, and then its first value decides anew.)
  if (column < 3) {
    std::vector<SheetRow> twice = sorted;
    SortSheetRows(twice, column, ascending);
    Check(names(twice) == again, "sorting a sorted sheet changes nothing");
  }
}

void Find(std::string_view text) {
  const auto elements = PeriodicElements();
  const int found = FindElementByText(elements, text);
  Check(found == kNoElement || (found >= 0 && found < static_cast<int>(elements.size())),
        "Find stays in the table");
}

void Move(int current, int keyCode, std::string_view keyText) {
  const auto elements = PeriodicElements();
  const int count = static_cast<int>(elements.size());
  current = count == 0 ? kNoElement : current % (count + 1) - 1;
  TableKey key = static_cast<TableKey>(keyCode % 6);
  ReadTableKey(keyText, key);
  const int moved = MoveSelection(elements, current, key);
  Check(moved == kBeep || (moved >= 0 && moved < count), "a move stays in the table");
  if (count > 0 && (key == TableKey::kLeft || key == TableKey::kRight))
    Check(moved != kBeep, "Left and Right wrap");
}

void Highlight(int setCode, int step, std::string_view menuText) {
  const auto elements = PeriodicElements();
  Classification set = static_cast<Classification>(setCode % kClassificationCount);
  if (const ClassificationInfo* info = FindClassification(menuText)) set = info->set;
  const std::vector<int> lit = HighlightSet(elements, set, step);
  Check(std::is_sorted(lit.begin(), lit.end()) && std::adjacent_find(lit.begin(), lit.end()) == lit.end(),
        "a set is ascending without repeats");
  for (int i : lit) Check(i >= 0 && i < static_cast<int>(elements.size()), "a set stays in the table");
}

void Axis(std::string_view text) {
  std::vector<double> values;
  for (std::string_view part : Fields(text, ';')) {
    bool notAvailable = false;
    const double value = ChartValue(part, &notAvailable);
    Check(std::isfinite(value), "a chart value is finite");
    Check(!notAvailable || value == 0.0, "N/A counts as 0");
    values.push_back(value);
  }
  const ChartRange range = ChartRangeOf(values);
  Check(range.min < range.max, "an axis has a span");
  if (!std::isfinite(range.max - range.min)) return;  // the entry refuses it
  for (const std::string& label : ChartAxisLabels(range)) {
    Check(label.find("inf") == std::string::npos && label.find("nan") == std::string::npos,
          "a label is a number");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int op = data[0];
  const int parameter = data[1];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  switch (op % 6) {
    case 0:
      Lookup(text);
      break;
    case 1:
      Sort(text, parameter % 5 - 1, (op & 0x80) != 0);
      break;
    case 2:
      Find(text);
      break;
    case 3:
      Move(parameter, op / 6, text);
      break;
    case 4:
      Highlight(op / 6, parameter - 8, text);
      break;
    default:
      Axis(text);
      break;
  }
  return 0;
}
