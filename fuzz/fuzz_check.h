#pragma once
// The fuzz targets' property check: a property that fails names itself and
// stops the run, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}
