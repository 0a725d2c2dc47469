#pragma once
// Every tavilor-calc entry registers itself here from its own file, so adding
// an engine entry to the tool touches only that file.

#include <string>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor::cli {

struct Call {
  std::string input;     // the INPUT argument as typed (marked text)
  MarkedText marked;     // the same as text and kinds, as the formula edit gives it
  std::string pagePath;  // --page FILE, or a page in the private temporary folder
  bool pageRequested = false;
  std::string output;  // the result text printed on success
  // On failure, the message printed after "status N: " when the entry words
  // it itself (a path in it); else the status message.
  std::string failureMessage;
};

struct Entry {
  const char* name;
  const char* example;      // one-line input example for --list
  const char* description;  // what the entry prints
  int (*run)(Call& call);   // 0, or an engine code with the engine status recorded
};

std::vector<Entry>& Registry();

struct Register {
  explicit Register(const Entry& entry) { Registry().push_back(entry); }
};

}  // namespace tavilor::cli
