/*
 * Creates one private temporary folder per process on first use, hands out file names inside it,
 * and removes it at normal exit or on demand from a signal handler. GetTempFolder tries the
 * TempFolderBases through MakePrivateFolder once and records each attempt. It keeps two copies of
 * the path: g_folder, ending in "/", for normal code, and g_signalPath, a fixed buffer that
 * RemoveTempFolderNow reads without the heap. g_signalPathReady guards that buffer.
 */
#include "engine/pages/temp_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavilor {
namespace {

std::string g_folder;
// Set on the first call whether or not a folder was made, so a failed creation is never retried.
bool g_tried = false;
// Printed with "%4.4d", so 100 gives "chem0100." and 10000 gives five digits.
int g_counter = 100;
std::vector<TempFolderAttempt> g_attempts;

// The folder's path where a signal handler can read it without the heap; set
// only once the folder exists.
char g_signalPath[PATH_MAX];
volatile std::sig_atomic_t g_signalPathReady = 0;

void RemoveFolderAtExit() {
  if (g_folder.empty()) return;
  // Cleared before the tree is removed, so a signal arriving during the removal makes
  // RemoveTempFolderNow return at once.
  g_signalPathReady = 0;
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
}

}  // namespace

std::vector<std::string> TempFolderBases() {
  std::vector<std::string> bases;
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) bases.emplace_back(value);
  }
  bases.emplace_back("/tmp");
  std::vector<std::string> unique;
  for (std::string& base : bases) {
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    bool seen = false;
    for (const std::string& earlier : unique) seen = seen || earlier == base;
    if (!seen) unique.push_back(std::move(base));
  }
  return unique;
}

std::string MakePrivateFolder(const std::vector<std::string>& bases,
                              std::vector<TempFolderAttempt>& attempts) {
  for (const std::string& base : bases) {
    std::string error;
    std::string pattern = base == "/" ? std::string() : base;
    pattern += "/tavilor-XXXXXX";
    if (base.empty() || base.front() != '/') {
      error = "not an absolute path";
    } else if (pattern.size() >= sizeof g_signalPath) {
      error = "path too long";
    } else if (mkdtemp(pattern.data()) == nullptr) {
      error = std::generic_category().message(errno);
    }
    attempts.push_back({base, error});
    if (error.empty()) return pattern;
  }
  return {};
}

const std::string& GetTempFolder() {
  if (!g_tried) {
    g_tried = true;
    // A signal between making the folder and noting its path would leave it behind.
    sigset_t endingSignals;
    sigset_t previous;
    sigemptyset(&endingSignals);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endingSignals, s);
    // Only SIGTERM, SIGINT and SIGHUP are held back, only for this thread, and the earlier mask
    // comes back right after the path is noted.
    pthread_sigmask(SIG_BLOCK, &endingSignals, &previous);
    const std::string folder = MakePrivateFolder(TempFolderBases(), g_attempts);
    if (!folder.empty()) {
      std::memcpy(g_signalPath, folder.c_str(), folder.size() + 1);
      g_signalPathReady = 1;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!folder.empty()) {
      g_folder = folder + "/";
      std::atexit(RemoveFolderAtExit);
    }
  }
  return g_folder;
}

const std::vector<TempFolderAttempt>& TempFolderAttempts() {
  return g_attempts;
}

std::string DescribeTempFolderAttempts() {
  std::string text;
  for (const TempFolderAttempt& attempt : g_attempts) {
    if (!text.empty()) text += ", ";
    text += attempt.base;
    if (!attempt.error.empty()) text += " (" + attempt.error + ")";
  }
  return text;
}

std::string MakeTempFileName(std::string_view extension) {
  const std::string& folder = GetTempFolder();
  if (folder.empty()) return {};
  if (!extension.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "chem%4.4d.", g_counter++);
    return folder + name + std::string(extension);
  }
  std::string pattern = folder + "chemXXXXXX.tmp";
  // Suffix length 4 keeps ".tmp" fixed while mkstemps replaces the six X's and creates the file;
  // only the path is kept.
  const int fd = mkstemps(pattern.data(), 4);
  if (fd < 0) return {};
  close(fd);
  return pattern;
}

std::string GetPagePath() {
  return MakeTempFileName("htm");
}

void ClearTempFolder() {
  if (g_folder.empty()) return;
  std::error_code ec;
  // With ec, a folder that cannot be read yields no entries; failures on single entries are
  // ignored, and the folder itself stays.
  for (const auto& entry : std::filesystem::directory_iterator(g_folder, ec)) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

void RemoveTempFolderNow() noexcept {
  if (!g_signalPathReady) return;
  // errno is saved and restored so the interrupted code does not see it changed by these calls.
  const int savedErrno = errno;
  // Only system calls from here on: open, getdents64, unlinkat, close, rmdir.
  const int dir = ::open(g_signalPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir >= 0) {
    alignas(8) char buffer[4096];
    // Removing entries while reading the folder may hide some from this
    // pass; a few passes from the start catch them.
    for (int pass = 0; pass < 4; ++pass) {
      bool removed = false;
      ::lseek(dir, 0, SEEK_SET);
      for (;;) {
        const long count = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
        if (count <= 0) break;
        for (long at = 0; at < count;) {
          // struct linux_dirent64: 8-byte inode, 8-byte offset, 2-byte record
          // length, 1-byte type, then the name.
          unsigned short length = 0;
          std::memcpy(&length, buffer + at + 16, sizeof length);
          const char* name = buffer + at + 19;
          at += length;
          // A zero record length would never advance `at`, so it ends the scan of this buffer.
          if (length == 0) break;
          if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
          // Files go with plain unlinkat and empty subfolders with AT_REMOVEDIR; a subfolder that
          // still holds files stays.
          if (::unlinkat(dir, name, 0) == 0 || ::unlinkat(dir, name, AT_REMOVEDIR) == 0) removed = true;
        }
      }
      // At most four passes, ending early after a pass that removed nothing.
      if (!removed) break;
    }
    ::close(dir);
  }
  ::rmdir(g_signalPath);
  g_signalPathReady = 0;
  errno = savedErrno;
}

}  // namespace tavilor
