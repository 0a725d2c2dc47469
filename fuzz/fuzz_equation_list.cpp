// Feeds arbitrary file text to the equation list reader. A refused file
// leaves the rows alone; a read list written again reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/equations/equation_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<EquationListRow> before = {{"A", "B", "C"}};
  std::vector<EquationListRow> rows = before;
  if (ParseEquationList(input, rows) != 0) {
    if (rows != before) std::abort();
    return 0;
  }
  // A carriage return inside a line is written as a blank.
  for (EquationListRow& row : rows) {
    for (std::string* cell : {&row.original, &row.balanced, &row.comment}) {
      for (char& c : *cell) {
        if (c == '\r') c = ' ';
      }
    }
  }
  std::vector<EquationListRow> again;
  if (ParseEquationList(WriteEquationList(rows), again) != 0 || again != rows) std::abort();
  return 0;
}
