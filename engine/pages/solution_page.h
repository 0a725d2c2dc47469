#pragma once
// The frame every step-by-step solution page shares, and writing the page file.
// Engines build the page in memory and write it once, so a page that cannot
// be written is reported as a status instead of leaving half a file.

#include <string>
#include <string_view>

namespace tavilor {

void WritePageHead(std::string& page, std::string_view title);
void WritePageEnd(std::string& page);

// Writes `page` to `path`, replacing any earlier content. Returns 0, or
// records kStatusPageNotWritten and returns 1 when the file cannot be written.
int WritePageFile(const std::string& path, std::string_view page);

// What a calculation entry returns when its page could not be written.
inline constexpr int kPageNotWrittenCode = 5;

// Appends printf-style text. Only integer, character and string conversions:
// numbers with decimals go through the locale-independent number formatting.
void AppendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// `text` right-aligned in `width` columns (as printf's "%6s" would).
std::string PadLeft(std::string_view text, std::size_t width);

}  // namespace tavilor
