// Entries for the periodic table and the periodicity sheet and chart: plain
// text in, no page out.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_registry.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/periodic/periodic_elements.h"
#include "engine/periodic/periodicity_sheet.h"

namespace tavilor::cli {
namespace {

// Returns every piece between separators, empty ones included: "a;;b" gives three pieces, a
// trailing ";" gives a last empty piece, and empty text gives one empty piece, so parts[0] always
// exists. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// True only when from_chars reads the whole text as an int. An empty text, "12x", " 5", "+5" or a
// number too big for int all give false.
bool ReadWhole(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Zero-based indices become one-based numbers joined by commas, so {0, 25} gives "1,26". An empty
// list gives an empty text.
std::string JoinNumbers(const std::vector<int>& indices) {
  std::string out;
  for (int i : indices) out += (out.empty() ? "" : ",") + std::to_string(i + 1);
  return out;
}

// "name;property"
int RunSheetValue(Call& call) {
  // Only the first ";" divides the input, and any later ";" stays in the property text.
  // "Iron;Density (g/cc)" gives the name "Iron" and the property "Density (g/cc)".
  const std::size_t semicolon = call.input.find(';');
  if (semicolon == std::string::npos) return Fail(kStatusInputError);
  call.output =
      SheetValue(std::string_view(call.input).substr(0, semicolon), call.input.substr(semicolon + 1));
  return 0;
}

int RunFindElementText(Call& call) {
  // The lookup's index is printed plus one, so index 0 prints "1" and a result of -1 prints "0".
  call.output = std::to_string(FindElementByText(PeriodicElements(), call.input) + 1);
  return 0;
}

// "Z;key", Z 0 for no selection.
int RunMoveSelection(Call& call) {
  const std::vector<std::string_view> parts = Split(call.input, ';');
  const auto elements = PeriodicElements();
  int z = 0;
  TableKey key;
  // Z may be 0 through the element count. Z 0 reaches MoveSelection as index -1, and "1;Down"
  // reaches it as index 0.
  if (parts.size() != 2 || !ReadWhole(parts[0], z) || z < 0 || z > static_cast<int>(elements.size()) ||
      !ReadTableKey(parts[1], key))
    return Fail(kStatusInputError);
  const int moved = MoveSelection(elements, z - 1, key);
  // The kBeep result is printed as "beep". Any other index is printed as a one-based atomic
  // number.
  call.output = moved == kBeep ? "beep" : std::to_string(moved + 1);
  return 0;
}

// "menu text" or "Group;n" / "Period;n".
int RunHighlightSet(Call& call) {
  const std::vector<std::string_view> parts = Split(call.input, ';');
  // The classification is looked up before the field count is checked. Split always gives a first
  // field, so parts[0] may be read even for empty input.
  const ClassificationInfo* info = FindClassification(parts[0]);
  if (info == nullptr || parts.size() > 2) return Fail(kStatusInputError);
  int step = 1;
  // A set with a positive cycle length needs a second field from 1 to that length. A set of cycle
  // 0 takes no second field and is passed step 1.
  const int cycle = CycleLength(info->set);
  if (cycle > 0 && (parts.size() != 2 || !ReadWhole(parts[1], step) || step < 1 || step > cycle))
    return Fail(kStatusInputError);
  if (cycle == 0 && parts.size() != 1) return Fail(kStatusInputError);
  call.output = JoinNumbers(HighlightSet(PeriodicElements(), info->set, step));
  return 0;
}

// "column;ascending|descending;name|name|..."
int RunSortSheet(Call& call) {
  const std::vector<std::string_view> parts = Split(call.input, ';');
  // Exactly three fields are needed, and the order word must be "ascending" or "descending"
  // exactly.
  if (parts.size() != 3 || (parts[1] != "ascending" && parts[1] != "descending"))
    return Fail(kStatusInputError);
  // Sorting by "Element" uses column 0, the row's name. Any other column name gives each row one
  // cell, that property's SheetValue, and the sort uses column 1.
  const bool byElement = parts[0] == "Element";
  std::vector<SheetRow> rows;
  for (std::string_view name : Split(parts[2], '|')) {
    SheetRow row{std::string(name), {}};
    if (!byElement) row.cells.push_back(SheetValue(name, parts[0]));
    rows.push_back(std::move(row));
  }
  SortSheetRows(rows, byElement ? 0 : 1, parts[1] == "ascending");
  // The names are printed in sorted order, joined by "|".
  for (const SheetRow& row : rows) call.output += (call.output.empty() ? "" : "|") + row.element;
  return 0;
}

// "v;v;..."
int RunChartAxis(Call& call) {
  std::vector<double> values;
  // An empty input gives no values instead of the single empty field Split would return.
  if (!call.input.empty()) {
    for (std::string_view text : Split(call.input, ';')) values.push_back(ChartValue(text));
  }
  const ChartRange range = ChartRangeOf(values);
  // Values near the ends of the double range leave a span that is not finite.
  if (CheckFinite(range.max - range.min) != 0) return 1;
  // The labels of the range are joined by ";".
  for (const std::string& label : ChartAxisLabels(range))
    call.output += (call.output.empty() ? "" : ";") + label;
  return 0;
}

// Each registration gives the entry's name, an example input (shown by --list after "e.g."), its
// description and its runner. PageUse::kNone means main rejects --page for these entries.
const Register kSheetValue{{"SheetValue", "Iron;Density (g/cc)",
                            "the value text of an element's property (element name;property), or N/A",
                            RunSheetValue, PageUse::kNone}};
const Register kFind{{"FindElementText", "fe",
                      "the atomic number of the element with that symbol or name, 0 for none",
                      RunFindElementText, PageUse::kNone}};
const Register kMove{
    {"MoveSelection", "1;Down",
     "the atomic number a key selects from Z (Z;Home|End|Left|Right|Up|Down, Z 0 for none), or beep",
     RunMoveSelection, PageUse::kNone}};
const Register kHighlight{{"HighlightSet", "Halogens",
                           "the atomic numbers of a Classification set (its menu text; Group;n or Period;n)",
                           RunHighlightSet, PageUse::kNone}};
const Register kSort{
    {"SortSheet", "Melting Point (C);descending;Sodium|Carbon|Hydrogen|Iron",
     "the element names sorted by a column (Element or a property;ascending|descending;names)", RunSortSheet,
     PageUse::kNone}};
const Register kAxis{{"ChartAxis", "5;5;5", "the nine chart axis labels of the values (v;v;...)",
                      RunChartAxis, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
