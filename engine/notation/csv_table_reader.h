#pragma once
// Reader of the built-in comma-separated tables "ELEMENTS", "THERMODYNAMIC"
// and "CONTENT": one line at a time, fields split at commas outside quotes.

#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

class CsvTableReader {
 public:
  // Opens a table by name (compared in upper case). Nothing is read yet.
  bool OpenTable(std::string_view name);
  // Reads the next line (up to CR LF or the end) into the current line.
  bool NextRow();
  // Rewinds and reads two lines: the first is taken as the header, so the
  // second becomes current.
  void RewindTable();
  // Field `column` (from 0) of row `row` (from 1; -1 the current one). Reads
  // forward to a later row; an earlier row is not sought back. Empty gives "N/A".
  std::string GetField(int column, int row = -1);
  // Opens `name` and positions on the first line after the first whose
  // `column` equals `value` exactly.
  bool FindRow(std::string_view name, int column, std::string_view value);
  // Commas in the table's first line, quoted ones included.
  int CountColumns(std::string_view name);
  bool AtEnd() const { return data_ == nullptr || offset_ >= size_; }

  const std::string& CurrentLine() const { return line_; }
  int RowNumber() const { return row_; }
  const std::string& TableName() const { return name_; }

  // The column index whose header text is `header` in `table`, or -1.
  static int FindColumn(std::string_view table, std::string_view header);

  // Field `column` of a whole line, with the quoting rules of the tables.
  static std::string SplitField(std::string_view line, int column);
  // Every field of a whole line, with the same rules.
  static std::vector<std::string> SplitLine(std::string_view line);

 private:
  std::string name_;
  const char* data_ = nullptr;
  long size_ = 0;
  long offset_ = 0;
  int row_ = 0;
  std::string line_;
};

}  // namespace tavilor
