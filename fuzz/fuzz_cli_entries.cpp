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

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "inf" or "nan" as a word of its own, in any case.
bool HasNonFiniteWord(std::string_view text) {
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    if (i > 0 && IsLetter(text[i - 1])) continue;
    if (i + 3 < text.size() && IsLetter(text[i + 3])) continue;
    std::string word{Lower(text[i]), Lower(text[i + 1]), Lower(text[i + 2])};
    if (word == "inf" || word == "nan") return true;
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
