// tavilor-calc ENTRY INPUT [--page FILE]: runs one engine entry on INPUT and
// prints its result text, or "status N: MESSAGE" on standard error.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_registry.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

namespace tavilor::cli {

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace tavilor::cli

namespace {

void PrintUsage(std::FILE* to) {
  std::fputs(
      "usage: tavilor-calc ENTRY INPUT [--page FILE]\n"
      "       tavilor-calc --list\n"
      "INPUT is the entry's input text; formulas are marked text (`2` subscript, ^2+^ superscript).\n",
      to);
}

void PrintList() {
  auto entries = tavilor::cli::Registry();
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  std::puts("Entries (tavilor-calc ENTRY INPUT [--page FILE]):");
  for (const auto& e : entries)
    std::printf("  %-26s %s\n  %-26s   e.g. tavilor-calc %s '%s'\n", e.name, e.description, "", e.name,
                e.example);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavilor;
  if (argc == 2 && (std::strcmp(argv[1], "--list") == 0)) {
    PrintList();
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return 0;
  }
  if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--page") == 0)) {
    PrintUsage(stderr);
    return 2;
  }
  const auto& entries = cli::Registry();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const cli::Entry& e) { return std::strcmp(e.name, argv[1]) == 0; });
  if (it == entries.end()) {
    std::fprintf(stderr, "tavilor-calc: unknown entry '%s' (see tavilor-calc --list)\n", argv[1]);
    return 2;
  }
  cli::Call call;
  call.input = argv[2];
  call.marked = MarkupToKinds(call.input);
  if (argc == 5) {
    call.pagePath = argv[4];
    call.pageRequested = true;
  } else {
    call.pagePath = GetPagePath();
  }
  const int code = it->run(call);
  if (code != 0) {
    std::fprintf(stderr, "status %d: %s\n", GetEngineStatus(),
                 call.failureMessage.empty() ? GetEngineMessage() : call.failureMessage.c_str());
    return 1;
  }
  std::printf("%s\n", call.output.c_str());
  return 0;
}
