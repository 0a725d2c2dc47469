// Budget: the complete Lewis description (both steps, as the view runs them)
// of SF6 or the sulfate ion under 20 us.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"

namespace tavilor {
namespace {

void CompleteDescription(benchmark::State& state, const char* formula) {
  const MarkedText m = MarkupToKinds(formula);
  std::string description;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompleteLewisStructure(m.text, m.kinds, description));
    benchmark::DoNotOptimize(description.data());
  }
}

void BM_LewisSF6(benchmark::State& state) {
  CompleteDescription(state, "SF`6`");
}
BENCHMARK(BM_LewisSF6);

void BM_LewisSulfate(benchmark::State& state) {
  CompleteDescription(state, "SO`4`^2-^");
}
BENCHMARK(BM_LewisSulfate);

void BM_ReadLewisDescription(benchmark::State& state) {
  const MarkedText m = MarkupToKinds("SO`4`^2-^");
  std::string description;
  CompleteLewisStructure(m.text, m.kinds, description);
  for (auto _ : state) benchmark::DoNotOptimize(ReadLewisDescription(description));
}
BENCHMARK(BM_ReadLewisDescription);

}  // namespace
}  // namespace tavilor
