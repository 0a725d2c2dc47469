#pragma once
// The frame every step-by-step solution page shares, writing the page file,
// and the one-pass appender pages are built with.
//
// How a calculation entry is built (each module follows this):
//   struct XResult { ... };            the numbers, rows and display texts, no page
//   int ComputeX(input, XResult&);     0, or the entry's failure code with the status set
//                                      (computed values pass CheckFinite before formatting)
//   std::string FormatXResult(const XResult&);          the entry's specified result text
//   void WriteXPage(const XResult&, std::string& page);  the step-by-step page, appended
//   int CalcX(input, XResult&, pagePath);   compute, then the page file: what a form calls
//   int CalcX(input, std::string& result, pagePath);  the specified text entry for
//                                      tavilor-calc: the typed CalcX, then FormatXResult
// A form shows the XResult's fields; it never parses the result text back.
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

// Adds `page` at the end of the file at `path` (made when missing): a step
// that continues an earlier page. 0, or 1 with kStatusPageNotWritten.
int AppendPageFile(const std::string& path, std::string_view page);

// What a calculation entry returns when its page could not be written.
inline constexpr int kPageNotWrittenCode = 5;

// Builds the page of a computed result with `writePage` and writes it to
// `path`: 0, or kPageNotWrittenCode with the status recorded.
template <class Result>
int WriteResultPage(const Result& result, void (*writePage)(const Result&, std::string&),
                    const std::string& path) {
  std::string page;
  page.reserve(8192);
  writePage(result, page);
  return WritePageFile(path, page) != 0 ? kPageNotWrittenCode : 0;
}

// ---- Appending in one pass -------------------------------------------------
// Append(page, "<td>", count, "</td>") appends each piece in turn: text, a
// character, a whole number (locale-free), or one of the padded pieces below.
// Numbers with decimals go through the number formatting of number_rules.h.

// A whole number right-aligned in `width` columns (printf's "%4d").
struct PaddedNumber {
  long long value;
  int width;
};
// Text right-aligned in `width` columns (printf's "%6s").
struct PaddedText {
  std::string_view text;
  std::size_t width;
};

inline void AppendPiece(std::string& out, std::string_view text) {
  out.append(text);
}
inline void AppendPiece(std::string& out, char c) {
  out.push_back(c);
}
void AppendPiece(std::string& out, long long value);
inline void AppendPiece(std::string& out, int value) {
  AppendPiece(out, static_cast<long long>(value));
}
void AppendPiece(std::string& out, PaddedNumber number);
void AppendPiece(std::string& out, PaddedText text);

template <class... Pieces>
void Append(std::string& out, const Pieces&... pieces) {
  (AppendPiece(out, pieces), ...);
}

}  // namespace tavilor
