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

// One row of a table of failure places: the input, the status, and the field
// and character the failure is placed at (see FaultPlace).
struct PlaceCase {
  std::string input;
  int status;
  FaultPlace place;
  const char* why;
};

// Runs `entry(input)` for every row and checks that it fails with the row's
// status at the row's place.
template <class Entry>
void ExpectPlaces(std::span<const PlaceCase> cases, Entry entry) {
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.input + ": " + c.why);
    SetEngineStatus(kStatusNone, {7, 7});
    EXPECT_NE(entry(c.input), 0);
    EXPECT_EQ(GetEngineStatus(), c.status);
    EXPECT_EQ(GetFaultPlace().field, c.place.field);
    EXPECT_EQ(GetFaultPlace().position, c.place.position);
  }
}

}  // namespace tavilor
