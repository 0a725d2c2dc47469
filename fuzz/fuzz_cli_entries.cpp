// Every tavilor-calc entry on arbitrary input, the first byte choosing the
// entry: a success never prints "inf" or "nan" that the input did not hold
// (a value past the range of a double is a failure with status 64), and a
// failure always records its status.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "inf" or "nan" as a word of its own, as number formatting writes them (an
// echoed formula such as NaN, sodium nitride, is no number).
bool HasNonFiniteWord(std::string_view text) {
  for (std::string_view word : {"inf", "nan"}) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
      const bool before = at > 0 && IsLetter(text[at - 1]);
      const bool after = at + 3 < text.size() && IsLetter(text[at + 3]);
      if (!before && !after) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  static const std::string page = GetTempFolder() + "fuzz_cli_entries.htm";
  const auto& entries = cli::Registry();
  if (size == 0 || entries.empty()) return 0;
  const cli::Entry& entry = entries[data[0] % entries.size()];
  cli::Call call;
  call.input.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  call.marked = MarkupToKinds(call.input);
  if (entry.page == cli::PageUse::kAlways) call.pagePath = page;

  SetEngineStatus(kStatusNone);
  const int code = entry.run(call);
  if (code != 0) {
    if (GetEngineStatus() == kStatusNone) {
      std::fprintf(stderr, "%s failed without a status\n", entry.name);
      std::abort();
    }
    return 0;
  }
  if (HasNonFiniteWord(call.output) && !HasNonFiniteWord(call.input) && !HasNonFiniteWord(call.marked.text)) {
    std::fprintf(stderr, "%s printed a value past the range of a double: %s\n", entry.name,
                 call.output.c_str());
    std::abort();
  }
  return 0;
}
