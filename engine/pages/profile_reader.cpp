/*
 * Finds the value of one key in one section of INI-style text, either from a string or from a file
 * read line by line. Both entries feed each line to a Finder, which tracks whether the current
 * section matches and stops the scan at the first matching key; the value it holds is then moved
 * out as the result.
 */
#include "engine/pages/profile_reader.h"

#include <fstream>

namespace tavilor {
namespace {

// Strips any trailing CR or LF, so CRLF files match keys and values the same way LF files do.
std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

bool IsSectionLine(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return !line.empty() && line.front() == '[';
}

bool IsSection(std::string_view line, std::string_view section) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line.size() == section.size() + 2 && line.front() == '[' && line.back() == ']' &&
         line.substr(1, section.size()) == section;
}

// Follows the file line by line: which section it is in, and the value once found.
class Finder {
 public:
  Finder(std::string_view section, std::string_view key) : m_section(section), m_key(key) {}
  // True when `line` settled the search.
  bool take(std::string_view line) {
    line = WithoutLineEnd(line);
    if (IsSectionLine(line)) {
      // Every section header resets the flag, so a later section with the same name is searched
      // again while the keys of other sections are skipped.
      m_inSection = IsSection(line, m_section);
      return false;
    }
    if (!m_inSection) return false;
    const std::size_t equals = line.find('=');
    // No trimming here: in "key = v" the key is "key " and does not match "key".
    if (equals == std::string_view::npos || line.substr(0, equals) != m_key) return false;
    const std::string_view value = line.substr(equals + 1);
    m_value = std::string(value.substr(0, kProfileValueLimit));
    return true;
  }
  // Moves the value out, so a second call gives nothing; a key with nothing after "=" gives an
  // empty string, not nullopt.
  std::optional<std::string> value() { return std::move(m_value); }

 private:
  std::string_view m_section;
  std::string_view m_key;
  bool m_inSection = false;
  std::optional<std::string> m_value;
};

}  // namespace

std::optional<std::string> FindProfileString(std::string_view text, std::string_view section,
                                             std::string_view key) {
  Finder finder(section, key);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (finder.take(text.substr(0, end))) break;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return finder.value();
}

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Finder finder(section, key);
  std::string line;
  while (std::getline(in, line))
    if (finder.take(line)) break;
  return finder.value();
}

}  // namespace tavilor
