/*
 * Keeps the last engine status, its fault place and a copy of its message in process-wide state.
 * Messages come from a table expanded from the same status list as the enum, so both stay in index
 * order. Setting a status always replaces the place too, and an index outside the table becomes
 * status 0.
 */
#include "engine/pages/engine_status.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tavilor {
namespace {

#define TAVILOR_STATUS_MESSAGE(name, message) message,
// Entry i is the message of status i, since both expansions walk the same list in the same order.
constexpr std::array<const char*, kEngineStatusCount> kMessages = {
    TAVILOR_ENGINE_STATUSES(TAVILOR_STATUS_MESSAGE)};
#undef TAVILOR_STATUS_MESSAGE

constexpr std::size_t LongestMessage() {
  std::size_t longest = 0;
  for (const char* m : kMessages) longest = std::max(longest, std::char_traits<char>::length(m));
  return longest;
}

int g_status = 0;
FaultPlace g_place;
char g_message[128] = " ";
// Guarantees that the copy in SetEngineStatus, terminator included, always fits in g_message.
static_assert(sizeof(g_message) > LongestMessage(), "the longest message must fit");

}  // namespace

int SetEngineStatus(int index) {
  return SetEngineStatus(index, FaultPlace{});
}

int SetEngineStatus(int index, FaultPlace place) {
  if (index < 0 || index >= kEngineStatusCount) index = 0;
  g_status = index;
  g_place = place;
  const char* text = kMessages[static_cast<std::size_t>(index)];
  const std::size_t length = std::strlen(text);
  std::memcpy(g_message, text, length + 1);
  // Counts the copied terminator: "Divided by zero." has 16 characters and returns 17.
  return static_cast<int>(length) + 1;
}

const char* GetEngineMessage() {
  return g_message;
}

int GetEngineStatus() {
  return g_status;
}

std::string_view EngineMessageText(int index) {
  if (index < 0 || index >= kEngineStatusCount) index = 0;
  return kMessages[static_cast<std::size_t>(index)];
}

FaultPlace GetFaultPlace() {
  return g_place;
}

void SetFaultPlace(FaultPlace place) {
  g_place = place;
}

}  // namespace tavilor
