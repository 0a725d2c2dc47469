#pragma once
// Reads one value from an INI-style data file: a "[section]" line, then
// "key=value" lines. The key is everything before the first "=" and must
// match exactly (case and blanks count); the value is the rest of the line,
// commas and semicolons included, cut to kProfileValueLimit characters. Every
// other line is ignored; the first matching key of the section wins.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavilor {

inline constexpr std::size_t kProfileValueLimit = 2047;

// From the text of a file.
std::optional<std::string> FindProfileString(std::string_view text, std::string_view section,
                                             std::string_view key);
// From a file; nothing when the file cannot be read or holds no such key.
std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);

}  // namespace tavilor
