#pragma once
// The process's private temporary folder for solution pages and every other
// generated file. Each process gets its own (mode 0700), removed with its
// content when the process ends, so two running copies never share files.

#include <string>
#include <string_view>

namespace tavilor {

// The folder path, ending in "/", created on first use; empty when no folder
// could be created.
const std::string& GetTempFolder();

// With an extension: the folder + "chem" + a four-digit counter starting at
// 100 + "." + extension (the counter grows past 9999 to five digits). Without
// one: a new unique empty file "chemXXXXXX.tmp" is created and its path returned.
std::string MakeTempFileName(std::string_view extension);

// A new solution-page path: chem0100.htm, chem0101.htm, ...
std::string GetPagePath();

// Removes the folder's files now (also done at process exit).
void ClearTempFolder();

}  // namespace tavilor
