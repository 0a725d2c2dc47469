// The periodicity sheet's stored lists and drops on arbitrary bytes: nothing
// may crash, only names the table knows come back, each once, and what is
// read joins and reads back the same.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/periodic/periodicity_sheet.h"
#include "engine/periodic/sheet_lists.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

void CheckNames(const std::vector<std::string>& names, bool elements) {
  const std::set<std::string> unique(names.begin(), names.end());
  Check(unique.size() == names.size(), "each name once");
  for (const std::string& name : names)
    Check(elements ? KnownElementName(name) == name : KnownSheetProperty(name) == name, "only known names");
  const std::string joined = JoinSheetNames(names);
  Check((elements ? ReadSheetElements(joined) : ReadSheetProperties(joined)) == names,
        "joined names read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckNames(ReadSheetElements(input), true);
  CheckNames(ReadSheetProperties(input), false);
  ElementDrop drop;
  if (ReadElementDrop(input, drop)) {
    Check(drop.index >= -1, "an index or append");
    CheckNames(drop.names, true);
    ElementDrop again;
    Check(ReadElementDrop(WriteElementDrop(drop), again), "a written drop reads");
    Check(again.index == drop.index && again.names == drop.names, "a written drop reads back the same");
  }
  return 0;
}
