#pragma once
// What the engine tests share: reading a page back and running a table of
// results or of failures. (Every entry that writes a page has its row in the one
// unwritable-page table, page_entries_test.cpp.)

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/equations/balancer.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

namespace tavilor {

// Balances `equation` as a form's Balance does, then hands the balanced
// equation and its work to `calc`; the balancer's status when it fails.
template <class Calc>
int WithBalanced(std::string_view equation, Calc calc) {
  MarkedText balanced;
  EquationWork work;
  if (const int code = BalanceEquation(MarkupToKinds(equation), balanced, work)) return code;
  return calc(std::as_const(balanced), std::as_const(work));
}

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

// One row of a result table: the input, the result text the entry writes,
// and why that is the answer.
struct ResultCase {
  std::string input;
  std::string result;
  const char* why;
};

// Runs `entry(input, result)` for every row and checks that it succeeds with
// that result text; failures name the row and show the engine's message.
template <class Entry>
void ExpectResults(std::span<const ResultCase> cases, Entry entry) {
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.input + ": " + c.why);
    std::string result;
    EXPECT_EQ(entry(c.input, result), 0) << GetEngineMessage();
    EXPECT_EQ(result, c.result);
  }
}

// An entry with the text signature entry(input, result) as ExpectFailures
// runs it: its code, after checking that a failure leaves no result text.
template <class Entry>
auto TextEntryCode(Entry entry) {
  return [entry](const std::string& input) {
    std::string result = "stale";
    const int code = entry(input, result);
    if (code != 0) {
      EXPECT_EQ(result, "");
    }
    return code;
  };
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
