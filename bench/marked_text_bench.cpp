// Converting a 40-character marked text: each conversion should stay under 1 us.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/notation/marked_text.h"

namespace {

using namespace tavilor;

// 40 characters: a redox equation with subscripts and charges.
constexpr const char* kEquation = "MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> Mn^2+^ + ";
// The check repeats the literal rather than reading kEquation, so any edit to the equation must be
// made in both places and must still come to 40 characters.
static_assert(std::char_traits<char>::length("MnO`4`^-^ + 5Fe^2+^ + 8H^+^ -> Mn^2+^ + ") == 40);

void BM_MarkupToKinds(benchmark::State& state) {
  // DoNotOptimize keeps each result, so the compiler cannot drop the conversion.
  for (auto _ : state) benchmark::DoNotOptimize(MarkupToKinds(kEquation));
}
BENCHMARK(BM_MarkupToKinds);

void BM_KindsToMarkup(benchmark::State& state) {
  // Parsed once before the loop so only KindsToMarkup is timed; BM_KindsToHtml does the same for
  // its conversion.
  const MarkedText kinds = MarkupToKinds(kEquation);
  for (auto _ : state) benchmark::DoNotOptimize(KindsToMarkup(kinds));
}
BENCHMARK(BM_KindsToMarkup);

void BM_MarkupToHtml(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MarkupToHtml(kEquation));
}
BENCHMARK(BM_MarkupToHtml);

void BM_KindsToHtml(benchmark::State& state) {
  const MarkedText kinds = MarkupToKinds(kEquation);
  for (auto _ : state) benchmark::DoNotOptimize(KindsToHtml(kinds));
}
BENCHMARK(BM_KindsToHtml);

}  // namespace
