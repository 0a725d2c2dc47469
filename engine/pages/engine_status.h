#pragma once
// The engine's one way of reporting failure: an index into a fixed table of
// user-facing messages, kept process-wide until the next failure.

#include <string_view>

namespace tavilor {

// Indices 80 and on report faults that must never end the process or
// overflow a buffer: an unwritable page and input beyond a fixed limit.
enum : int {
  kStatusPageNotWritten = 80,  // the solution page file could not be written
  kStatusInputTooLong = 81,    // an input exceeds one of the engine's fixed limits
};
inline constexpr int kEngineStatusCount = 82;

// Records `index` as the engine status and copies its message; returns the
// message length + 1. An index outside the table records status 0.
int SetEngineStatus(int index);

// The message of the last status set (a single blank before any failure).
const char* GetEngineMessage();

// The index of the last status set.
int GetEngineStatus();

// The message of any table entry, without changing the recorded status.
std::string_view EngineMessageText(int index);

// Convenience for engine entries: records `status` and returns `code`.
inline int Fail(int code, int status) {
  SetEngineStatus(status);
  return code;
}

}  // namespace tavilor
