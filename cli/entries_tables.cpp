// Entries for the engine status table and the built-in tables.

#include <charconv>
#include <string>

#include "cli/cli_registry.h"
#include "engine/notation/csv_table_reader.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

int RunGetEngineMessage(Call& call) {
  int index = -1;
  const auto& s = call.input;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
  if (ec != std::errc() || end != s.data() + s.size() || index < 0 || index >= kEngineStatusCount)
    return Fail(kStatusIllegalFormulaOrNumber);
  SetEngineStatus(index);
  call.output = GetEngineMessage();
  return 0;
}

// "TABLE;row key;column name": the row whose first column is the key.
int RunGetField(Call& call) {
  const std::string& s = call.input;
  const auto first = s.find(';');
  const auto second = first == std::string::npos ? std::string::npos : s.find(';', first + 1);
  if (second == std::string::npos) return Fail(kStatusInputError);
  const std::string table = s.substr(0, first);
  const std::string key = s.substr(first + 1, second - first - 1);
  const std::string columnName = s.substr(second + 1);
  CsvTableReader reader;
  if (!reader.OpenTable(table)) return Fail(kStatusInputError);
  // A header text names the column; a plain number is its index (THERMODYNAMIC has no header).
  int column = -1;
  const auto [end, ec] = std::from_chars(columnName.data(), columnName.data() + columnName.size(), column);
  if (ec != std::errc() || end != columnName.data() + columnName.size())
    column = CsvTableReader::FindColumn(table, columnName);
  if (column < 0 || !reader.FindRow(table, 0, key)) return Fail(kStatusInputError);
  call.output = reader.GetField(column);
  return 0;
}

const Register kMessage{{"GetEngineMessage", "68", "the message of an engine status number",
                         RunGetEngineMessage, PageUse::kNone}};
const Register kField{{"GetField", "ELEMENTS;26;Element Name",
                       "a field of a built-in table: TABLE;row key (first column);column name or index",
                       RunGetField, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
