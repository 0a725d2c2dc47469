// Entries for chemical bonding: the Lewis structure description.

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "engine/bonding/lewis_structure.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

bool ReadCell(std::string_view text, int& cell) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
  return error == std::errc() && end == text.data() + text.size() && cell >= 0 && cell < kLewisCells;
}

// "formula" or "formula;a,b": the complete description, with the symbols of
// cells a and b exchanged first as a drop on the drawing would (a drop that
// would change nothing changes nothing here either).
int RunLewisStructure(Call& call) {
  const std::string& text = call.marked.text;
  const std::size_t formulaLength = std::min(text.find(';'), text.size());
  const std::string_view formula(text.data(), formulaLength);
  const std::span<const int> kinds(call.marked.kinds.data(), formulaLength);
  int a = -1;
  int b = -1;
  if (formulaLength < text.size()) {
    const std::string_view swap = std::string_view(text).substr(formulaLength + 1);
    const std::size_t comma = swap.find(',');
    if (comma == std::string_view::npos || !ReadCell(swap.substr(0, comma), a) ||
        !ReadCell(swap.substr(comma + 1), b))
      return Fail(kStatusInputError);
  }

  if (const int code = CompleteLewisStructure(formula, kinds, call.output, a, b); code > 0) {
    call.output.clear();
    return code;
  }
  return 0;  // the orbital-only description prints like any other
}

const Register kLewisStructure{
    {"LewisStructure", "SO`2`",
     "the complete Lewis description: atoms|bonds|lone pairs|centre|resonance...|geometry|polarity|"
     "hybrid|MO|species (an optional ;a,b first swaps the atoms of grid cells a and b)",
     RunLewisStructure, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
