#pragma once
// What the engine tests share: reading a page back and running a table of
// failures. (Every entry that writes a page has its row in the one
// unwritable-page table, page_entries_test.cpp.)

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "engine/pages/engine_status.h"

namespace tavilor {

// The whole file, or an empty text when it cannot be read.
inline std::string ReadPageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row of a failure table: the input, what the entry returns and the
// engine status it records, and why the input fails.
struct FailureCase {
  std::string input;
  int code;
  int status;
  const char* why;
};

// Runs `entry(input)` for every row with the status cleared first, and
// checks its code and status. The entry may check more itself (that it wrote
// nothing, say); failures name the row.
template <class Entry>
void ExpectFailures(std::span<const FailureCase> cases, Entry entry) {
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.input + ": " + c.why);
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(entry(c.input), c.code);
    EXPECT_EQ(GetEngineStatus(), c.status);
  }
}

}  // namespace tavilor
