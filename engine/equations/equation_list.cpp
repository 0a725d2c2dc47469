/*
 * Reads and writes the equation list as quoted comma-separated text. ParseEquationList takes
 * lines, requires the header first, splits each later line with SplitCells and keeps cells after
 * the row number; WriteEquationList numbers rows and quotes every cell through AppendCell.
 * ReadEquationListFile loads the whole file, then parses it. SameEquations compares equations
 * after WithoutArrowMarks strips blanks, "-" and ">".
 */
#include "engine/equations/equation_list.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>

#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// The cells of one line: a quoted cell runs to its closing quote ("" stands
// for one quote inside it); an unquoted cell runs to the next comma.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t i = 0;
  // Every line yields at least one cell, so an empty line gives one empty cell and a trailing
  // comma adds a final empty one. Example: `"a""b",c` gives cells `a"b` and `c`.
  for (;;) {
    std::string cell;
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell.push_back(line[i++]);
      }
    }
    // Text after a closing quote, or an unquoted cell, runs to the comma.
    while (i < line.size() && line[i] != ',') cell.push_back(line[i++]);
    cells.push_back(std::move(cell));
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return cells;
}

void AppendCell(std::string& out, std::string_view cell) {
  out.push_back('"');
  for (char c : cell) {
    if (c == '"') {
      out += "\"\"";
    } else if (c == '\r' || c == '\n') {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

std::string WithoutArrowMarks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '-' && c != '>') out.push_back(c);
  }
  return out;
}

}  // namespace

int ParseEquationList(std::string_view text, std::vector<EquationListRow>& rows) {
  std::vector<EquationListRow> read;
  bool header = true;
  while (!text.empty()) {
    std::string_view line = TakeField(text, '\n');
    // Drops the CR of a CR LF ending, so the header check and the cells see bare text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header) {
      if (!line.starts_with(kEquationListHeader)) return FailWithStatusCode(kStatusListFileFormat);
      header = false;
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string> cells = SplitCells(line);
    EquationListRow row;
    std::string* columns[] = {&row.original, &row.balanced, &row.comment};
    // cells[0] is the row number and is skipped. Example: a line with 3 cells fills original and
    // balanced; comment stays empty.
    for (std::size_t c = 0; c < 3 && c + 1 < cells.size(); ++c) *columns[c] = cells[c + 1];
    read.push_back(std::move(row));
  }
  // Empty text never passes the header, so it is a format error.
  if (header) return FailWithStatusCode(kStatusListFileFormat);
  // `rows` is replaced only here, after every line was read.
  rows = std::move(read);
  return 0;
}

std::string WriteEquationList(std::span<const EquationListRow> rows) {
  std::string out;
  out.reserve(64 + rows.size() * 96);
  out += kEquationListHeader;
  out += "\r\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    AppendCell(out, std::to_string(i + 1));
    for (const std::string* cell : {&rows[i].original, &rows[i].balanced, &rows[i].comment}) {
      out.push_back(',');
      AppendCell(out, *cell);
    }
    out += "\r\n";
  }
  return out;
}

int ReadEquationListFile(const std::string& path, std::vector<EquationListRow>& rows) {
  // A folder opens like a file and fails only when read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return FailWithStatusCode(kStatusListFileNotOpened);
  std::string text;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FailWithStatusCode(kStatusListFileNotOpened);
    // Binary mode keeps each CR; ParseEquationList removes it.
    text.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return FailWithStatusCode(kStatusListFileNotOpened);
  } catch (const std::ios_base::failure&) {
    return FailWithStatusCode(kStatusListFileNotOpened);
  }
  return ParseEquationList(text, rows);
}

std::string ListFileMessage(int status, std::string_view path) {
  std::string message(EngineMessageText(status));
  const std::size_t at = message.find("%s");
  // Only the first "%s" is replaced.
  if (at != std::string::npos) message.replace(at, 2, path);
  return message;
}

bool SameEquations(std::string_view original1, std::string_view balanced1, std::string_view original2,
                   std::string_view balanced2) {
  // "=" is kept, so "A -> B" and "A = B" are different.
  return WithoutArrowMarks(original1) == WithoutArrowMarks(original2) &&
         WithoutArrowMarks(balanced1) == WithoutArrowMarks(balanced2);
}

}  // namespace tavilor
