// tavilor-calc ENTRY INPUT [--page FILE]: runs one engine entry on INPUT and
// prints its result text, or "status N: MESSAGE" on standard error.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_registry.h"
#include "cli/input_fields.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

namespace {

// SIGTERM, SIGINT and SIGHUP end the tool without leaving its private
// temporary folder behind; the exit status says which signal it was.
void EndOnSignal(int signal) {
  tavilor::RemoveTempFolderNow();
  _exit(128 + signal);
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&action.sa_mask, s);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction previous {};
    // A signal that whoever started the tool ignores (nohup, a background
    // job) stays ignored.
    if (sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
  // A closed pipe is a failed write to report, not a silent end.
  std::signal(SIGPIPE, SIG_IGN);
}

// Flushes standard output: 0, or 1 after saying on standard error that the
// result could not be written (a full disk, a closed pipe).
int FinishOutput() {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  const int error = errno;
  std::fprintf(stderr, "tavilor-calc: cannot write to standard output: %s\n",
               error != 0 ? std::strerror(error) : "write error");
  return 1;
}

void PrintUsage(std::FILE* to) {
  std::fputs(
      "usage: tavilor-calc ENTRY INPUT [--page FILE]\n"
      "       tavilor-calc --list\n"
      "INPUT is the entry's input text; formulas are typed as H2O, SO4^2-, Na+, or marked\n"
      "(`2` subscript, ^2+^ superscript).\n",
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
  InstallSignalHandlers();
  if (argc == 2 && (std::strcmp(argv[1], "--list") == 0)) {
    PrintList();
    return FinishOutput();
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return FinishOutput();
  }
  const auto& entries = cli::Registry();
  const auto it =
      argc < 2 ? entries.end() : std::find_if(entries.begin(), entries.end(), [&](const cli::Entry& e) {
        return std::strcmp(e.name, argv[1]) == 0;
      });
  // An entry that takes no input (an empty example) may be named alone.
  const bool alone = argc == 2 && it != entries.end() && it->example[0] == '\0';
  if (argc != 3 && !alone && !(argc == 5 && std::strcmp(argv[3], "--page") == 0)) {
    PrintUsage(stderr);
    return 2;
  }
  if (it == entries.end()) {
    std::fprintf(stderr, "tavilor-calc: unknown entry '%s' (see tavilor-calc --list)\n", argv[1]);
    return 2;
  }
  if (argc == 5 && it->page == cli::PageUse::kNone) {
    std::fprintf(stderr, "tavilor-calc: %s writes no solution page, so --page does not apply\n", argv[1]);
    return 2;
  }
  cli::Call call;
  call.input = alone ? "" : argv[2];
  call.marked = cli::ReadInput(call.input, it->fields);
  if (argc == 5) {
    call.pagePath = argv[4];
    call.pageRequested = true;
  } else if (it->page == cli::PageUse::kAlways) {
    call.pagePath = GetPagePath();
  }
  const int code = it->run(call);
  if (code != 0) {
    std::fprintf(stderr, "status %d: %s\n", GetEngineStatus(), GetEngineMessage());
    if (!call.pageRequested && !TempFolderAttempts().empty() && GetTempFolder().empty()) {
      std::fprintf(stderr, "tavilor-calc: no private temporary folder could be made under: %s\n",
                   DescribeTempFolderAttempts().c_str());
    }
    return 1;
  }
  std::printf("%s\n", call.output.c_str());
  return FinishOutput();
}
