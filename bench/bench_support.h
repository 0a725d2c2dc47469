#pragma once
// What the entry benchmarks share: timing a text entry on one input, a new
// page file each time, as the forms write them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/equations/balancer.h"
#include "engine/notation/marked_text.h"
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

// As tavilor-calc and the forms do it: Balance `equation`, then
// `calculate(balanced, work, result, page)`.
template <class Calculate>
void RunBalanceThen(benchmark::State& state, const char* equation, const char* pageName,
                    Calculate calculate) {
  const MarkedText typed = MarkupToKinds(equation);
  const std::string page = GetTempFolder() + pageName;
  std::string result;
  int code = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(page.c_str());
    state.ResumeTiming();
    MarkedText balanced;
    EquationWork work;
    code |= BalanceEquation(typed, balanced, work);
    code |= calculate(balanced, work, result, page);
    benchmark::DoNotOptimize(result.data());
  }
  if (code != 0) state.SkipWithError("did not calculate");
}

}  // namespace tavilor
