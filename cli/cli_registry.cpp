/*
 * Holds the tavilor-calc entry list that the Register constructors append to.
 */
#include "cli/cli_registry.h"

namespace tavilor::cli {

std::vector<Entry>& Registry() {
  // A function-local static is built on the first call, before any Register uses it.
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace tavilor::cli
