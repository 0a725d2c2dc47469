#include "cli/cli_registry.h"

#include <span>

namespace tavilor::cli {

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

bool Call::SplitEquation(MarkedText& equation, std::string& rest) const {
  const std::size_t bar = marked.text.find('|');
  if (bar == std::string::npos) return false;
  const auto kind = marked.kinds.begin();
  equation =
      MarkedText{marked.text.substr(0, bar), std::vector<int>(kind, kind + static_cast<std::ptrdiff_t>(bar))};
  rest = KindsToMarkup(std::string_view(marked.text).substr(bar + 1),
                       std::span<const int>(marked.kinds).subspan(bar + 1));
  return true;
}

}  // namespace tavilor::cli
