/*
 * Turns the "|"-joined row and column texts of the chart into element and property lists, and
 * joins lists back for storage. ForEachPart splits the text and trims each part, then hands it to
 * a callback that filters it and returns false once its list is full.
 */
#include "engine/periodic/chart_settings.h"

#include <algorithm>

#include "engine/periodic/periodicity_sheet.h"

namespace tavilor {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot fail here, since at least one non-blank character was found.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Calls `take` with every non-empty trimmed part of `text` until it returns false.
template <class Take>
void ForEachPart(std::string_view text, Take take) {
  while (true) {
    const std::size_t bar = text.find('|');
    const std::string_view part = Trimmed(text.substr(0, bar));
    if (!part.empty() && !take(part)) return;
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

}  // namespace

ChartSettings ReadChartSettings(std::string_view rowText, std::string_view columnText) {
  ChartSettings settings;
  ForEachPart(rowText, [&](std::string_view name) {
    if (AtomicNumberOfName(name) != 0) settings.elements.emplace_back(name);
    // Elements are not checked for duplicates; the scan stops as soon as the list reaches
    // kChartElementLimit.
    return settings.elements.size() < kChartElementLimit;
  });
  const std::span<const std::string> known = SheetProperties();
  ForEachPart(columnText, [&](std::string_view name) {
    const bool isKnown = std::find(known.begin(), known.end(), name) != known.end();
    const bool isNew =
        std::find(settings.properties.begin(), settings.properties.end(), name) == settings.properties.end();
    if (isKnown && isNew) settings.properties.emplace_back(name);
    // With A and B both known, "A|A|B" gives A and B, and no later part is read.
    return settings.properties.size() < kChartSeriesLimit;
  });
  return settings;
}

std::string JoinSettingNames(std::span<const std::string> names) {
  std::string joined;
  bool first = true;
  for (const std::string& name : names) {
    if (name.find('|') != std::string::npos) continue;
    // The bar goes before every kept name but the first, so {"a|b", "c"} joins to "c".
    if (!first) joined += '|';
    joined += name;
    first = false;
  }
  return joined;
}

}  // namespace tavilor
