#pragma once
// The equation list file: a header line with the four column titles, then
// one line per row with the row number, the equation as entered, the
// balanced equation (both in marked text) and a comment. Every cell is
// quoted, a quote inside a cell is doubled, lines end in CR LF. Reading is
// quote-aware, so a comment may hold commas and quotes; a line break in a
// cell is written as a blank.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

struct EquationListRow {
  std::string original;  // marked text
  std::string balanced;  // marked text
  std::string comment;
  bool operator==(const EquationListRow&) const = default;
};

inline constexpr std::string_view kEquationListHeader =
    R"("Item","Original Equation","Balanced Equation","Comment")";

// Reads the text of a list file into `rows` (replacing them). The row numbers
// in the file are not read; a line with fewer cells fills those it has.
// Returns 0, or kStatusListFileFormat (recorded) when the first line does not
// begin with the header; `rows` is then left as it was.
int ParseEquationList(std::string_view text, std::vector<EquationListRow>& rows);

// The whole file: the header line, then the rows numbered from 1.
std::string WriteEquationList(std::span<const EquationListRow> rows);

// Reads the file at `path`. 0, kStatusListFileNotOpened or kStatusListFileFormat.
int ReadEquationListFile(const std::string& path, std::vector<EquationListRow>& rows);

// The message of a list-file status with the path in it: "Could not open file
// -- PATH", "The format of file (PATH) is wrong.".
std::string ListFileMessage(int status, std::string_view path);

// Two pairs of equations are the same when they are equal with every blank,
// "-" and ">" removed (so an arrow and its spacing do not count).
bool SameEquations(std::string_view original1, std::string_view balanced1, std::string_view original2,
                   std::string_view balanced2);

}  // namespace tavilor
