#include "engine/pages/temp_folder.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavilor {
namespace {

std::string g_folder;
bool g_tried = false;
int g_counter = 100;

void RemoveFolderAtExit() {
  if (g_folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
}

std::string BaseTempDirectory() {
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      std::error_code ec;
      if (std::filesystem::is_directory(value, ec)) return value;
    }
  }
  return "/tmp";
}

}  // namespace

const std::string& GetTempFolder() {
  if (!g_tried) {
    g_tried = true;
    std::string pattern = BaseTempDirectory();
    if (pattern.back() != '/') pattern += '/';
    pattern += "tavilor-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
      g_folder = pattern + "/";
      std::atexit(RemoveFolderAtExit);
    }
  }
  return g_folder;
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
  for (const auto& entry : std::filesystem::directory_iterator(g_folder, ec)) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace tavilor
