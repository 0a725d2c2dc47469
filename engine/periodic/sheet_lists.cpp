/*
 * Reads and writes the "|"-joined name lists of the periodicity sheet, checking each part against
 * the ELEMENTS index that periodicity_sheet builds. ReadKnown does the shared splitting: a checker
 * returns each part's accepted spelling or empty, and each spelling is kept once. Element drops
 * put a whole number in front of the names to give the row they go in at.
 */
#include "engine/periodic/sheet_lists.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>

#include "engine/periodic/periodicity_sheet.h"

namespace tavilor {

namespace {

std::string_view Trimmed(std::string_view text) {
  // Only space, tab, CR and LF count as blanks here.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Each "|"-separated part that `known` accepts, once, in order.
template <typename Known>
std::vector<std::string> ReadKnown(std::string_view joined, Known known) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  while (true) {
    const std::size_t bar = joined.find('|');
    // An empty part, as in "a||b", reaches known as empty text and is rejected, so an empty joined
    // text gives an empty list.
    std::string name = known(joined.substr(0, bar));
    // Duplicates are judged on the returned spelling, so "name|NAME" keeps one entry.
    if (!name.empty() && seen.insert(name).second) names.push_back(std::move(name));
    if (bar == std::string_view::npos) break;
    joined.remove_prefix(bar + 1);
  }
  return names;
}

}  // namespace

std::string KnownElementName(std::string_view name) {
  name = Trimmed(name);
  if (name.empty()) return {};
  // The table's own "Element Name" cell gives the spelling; without such a column every name reads
  // as unknown.
  std::string spelled = SheetValue(name, "Element Name");
  if (spelled == kNotAvailable) return {};
  return spelled;
}

std::string KnownSheetProperty(std::string_view name) {
  name = Trimmed(name);
  const auto properties = SheetProperties();
  // Property names must match exactly, case included.
  if (name.empty() || std::find(properties.begin(), properties.end(), name) == properties.end()) return {};
  return std::string(name);
}

std::vector<std::string> ReadSheetElements(std::string_view joined) {
  return ReadKnown(joined, KnownElementName);
}

std::vector<std::string> ReadSheetProperties(std::string_view joined) {
  return ReadKnown(joined, KnownSheetProperty);
}

std::string JoinSheetNames(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += '|';
    joined += names[i];
  }
  return joined;
}

bool ReadElementDrop(std::string_view text, ElementDrop& drop) {
  const std::size_t bar = text.find('|');
  const std::string_view head = Trimmed(text.substr(0, bar));
  long long index = 0;
  const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), index);
  // The whole head must be the number: "+3", "3x" and values beyond long long fail and leave drop
  // unchanged.
  if (head.empty() || ec != std::errc() || end != head.data() + head.size()) return false;
  // Any negative value, or one beyond int's range, becomes -1, the append index.
  drop.index = index < 0 || index > std::numeric_limits<int>::max() ? -1 : static_cast<int>(index);
  drop.names =
      bar == std::string_view::npos ? std::vector<std::string>{} : ReadSheetElements(text.substr(bar + 1));
  return true;
}

std::string WriteElementDrop(const ElementDrop& drop) {
  std::string text = std::to_string(drop.index < 0 ? -1 : drop.index);
  for (const std::string& name : drop.names) text += '|' + name;
  return text;
}

}  // namespace tavilor
