/*
 * Checks the engine's single current status: SetEngineStatus stores a code with its message, Fail
 * and FailAt record a failure and hand back a chosen return value, and a fault place stays only
 * with the status that set it.
 */
#include "engine/pages/engine_status.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tavilor {
namespace {

// SetEngineStatus returns the message length plus one for its terminator, so status 68, the
// longest message, shows that no message is cut short.
TEST(EngineStatus, LongestMessageIsKeptWhole) {
  const char* longest =
      "The strengths of two acids in your solution are not very different, the current algorithm is not "
      "applicable!";
  EXPECT_EQ(SetEngineStatus(68), static_cast<int>(std::strlen(longest)) + 1);
  EXPECT_STREQ(GetEngineMessage(), longest);
  EXPECT_EQ(GetEngineStatus(), 68);
}

// Status 0 has a single blank as its message and 79 an empty one; different codes may share a
// message, as 25 and 26 do.
TEST(EngineStatus, SpecialEntries) {
  struct Case {
    int status;
    const char* message;
  } cases[] = {
      {0, " "},
      {79, ""},
      {1, "Invalid element symbol entered, try again."},
      {25, "Can't be handled by the Inspection method."},
      {26, "Can't be handled by the Inspection method."},
      {17, "Illegal character in number."},  // misspellings corrected
      {24, "Input weight or percentage should be greater than zero."},
      {62, "Too many inputs."},
      {38, "The power has to be an integer."},
      {kStatusPageNotWritten, "Unable to write the solution page."},
  };
  for (const auto& c : cases) {
    SetEngineStatus(c.status);
    EXPECT_STREQ(GetEngineMessage(), c.message) << c.status;
  }
}

TEST(EngineStatus, SecondFailureReplacesFirst) {
  SetEngineStatus(4);
  SetEngineStatus(6);
  EXPECT_STREQ(GetEngineMessage(), "Unable to balance your equation.");
  // Fail returns its second argument, so a caller can record a failure and return in one
  // statement.
  EXPECT_EQ(Fail(kStatusAmountNotPositive, 3), 3);
  EXPECT_STREQ(GetEngineMessage(), "Mass/Moles should be greater than zero.");
}

TEST(EngineStatus, OutOfTableIndexRecordsZero) {
  // A code outside the message table is stored as 0, with the blank message.
  SetEngineStatus(999);
  EXPECT_EQ(GetEngineStatus(), 0);
  EXPECT_STREQ(GetEngineMessage(), " ");
}

// A place belongs to its status: the next status without one clears it.
TEST(EngineStatus, PlaceGoesWithItsStatus) {
  // FailAt records the place together with its status, and SetFaultPlace then replaces only the
  // place.
  EXPECT_EQ(FailAt(kStatusIllegalNumber, {2, 5}, 3), 3);
  EXPECT_EQ(GetFaultPlace(), (FaultPlace{2, 5}));
  SetFaultPlace({1, -1});
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
  EXPECT_EQ(GetFaultPlace(), (FaultPlace{1, -1}));
  Fail(kStatusEmptyInput);
  EXPECT_EQ(GetFaultPlace(), FaultPlace{});
}

}  // namespace
}  // namespace tavilor
