#pragma once
// Every tavilor-calc entry registers itself here from its own file, so adding
// an engine entry to the tool touches only that file.

#include <string>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor::cli {

struct Call {
  std::string input;  // the INPUT argument as typed
  MarkedText marked;  // the same as text and kinds, as the formula edit gives it (see ReadInput)
  // --page FILE; else, for an entry that always writes its page, a page in
  // the private temporary folder; else empty.
  std::string pagePath;
  bool pageRequested = false;
  std::string output;  // the result text printed on success

  // The input as marked text once its formula and equation fields are read,
  // for entries that take marked text ("CO2" typed reaches them as "CO`2`").
  std::string Markup() const { return KindsToMarkup(marked); }
};

// Whether an entry writes a solution page. `--page` is a usage error for an
// entry that writes none, and the temporary folder is made only for entries
// that always write one.
enum class PageUse {
  kNone,       // no page: --page is refused
  kOnRequest,  // a page only when --page is given
  kAlways,     // a page every time, in the temporary folder without --page
};

struct Entry {
  const char* name;
  const char* example;      // one-line input example for --list; empty: the entry takes no input
  const char* description;  // what the entry prints
  int (*run)(Call& call);   // 0, or an engine code with the engine status recorded
  PageUse page;  // no default: every entry says whether it writes a page
  // Which fields of INPUT hold a formula or an equation that may be typed
  // plainly ("H2O;36g"): one letter per field, as ReadInput reads them.
  const char* fields = "";
};

std::vector<Entry>& Registry();

struct Register {
  explicit Register(const Entry& entry) { Registry().push_back(entry); }
};

}  // namespace tavilor::cli
