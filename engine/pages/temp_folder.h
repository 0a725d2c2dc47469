#pragma once
// The process's private temporary folder for solution pages and every other
// generated file. Each process gets its own (mode 0700), removed with its
// content when the process ends, so two running copies never share files.

#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

// The folder path, ending in "/", created on first use under the first of
// XDG_RUNTIME_DIR, TMPDIR and /tmp where a folder can be made; empty when it
// could be made under none of them (TempFolderAttempts then says why).
const std::string& GetTempFolder();

// One base folder tried for the private folder, with the reason it failed
// (empty for the one that worked).
struct TempFolderAttempt {
  std::string base;
  std::string error;
};
// The folders GetTempFolder tried, in order (none before its first call).
const std::vector<TempFolderAttempt>& TempFolderAttempts();
// "/run/user/1000 (Permission denied), /tmp (Read-only file system)".
std::string DescribeTempFolderAttempts();

// Where GetTempFolder tries, in order: XDG_RUNTIME_DIR and TMPDIR when set,
// then /tmp, each once, without a final "/".
std::vector<std::string> TempFolderBases();
// Makes a folder "tavilor-XXXXXX" (mode 0700) under the first of `bases`
// where one can be made, noting each try in `attempts`; returns its path
// (without a final "/"), or empty when none worked. Only absolute bases count.
std::string MakePrivateFolder(const std::vector<std::string>& bases,
                              std::vector<TempFolderAttempt>& attempts);

// With an extension: the folder + "chem" + a four-digit counter starting at
// 100 + "." + extension (the counter grows past 9999 to five digits). Without
// one: a new unique empty file "chemXXXXXX.tmp" is created and its path returned.
std::string MakeTempFileName(std::string_view extension);

// A new solution-page path: chem0100.htm, chem0101.htm, ...
std::string GetPagePath();

// Removes the folder's files now (also done at process exit).
void ClearTempFolder();

// Removes the folder and the files in it now, using only async-signal-safe
// system calls, so a signal handler may call it before the process ends.
// Does nothing when no folder was made.
void RemoveTempFolderNow() noexcept;

}  // namespace tavilor
