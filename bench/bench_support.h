#pragma once
// What the entry benchmarks share: timing a text entry on one input, a new
// page file each time, as the forms write them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/pages/temp_folder.h"

namespace tavilor {

using TextEntry = int (*)(std::string_view, std::string&, const std::string&);

inline void RunTextEntry(benchmark::State& state, TextEntry entry, const char* input, const char* pageName) {
  const std::string page = GetTempFolder() + pageName;
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(entry(input, result, page));
  }
  if (entry(input, result, page) != 0) state.SkipWithError("did not calculate");
}

}  // namespace tavilor
