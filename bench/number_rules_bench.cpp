// Reading and formatting one number: each should stay well under 1 us.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/pages/number_rules.h"

namespace {

using namespace tavilor;

void BM_CountSigFigs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CountSigFigs("0.00120"));
}
BENCHMARK(BM_CountSigFigs);

void BM_ReadNumber(benchmark::State& state) {
  // ReadNumber fills value through its second parameter; keeping value after the call stops that
  // write from being discarded.
  double value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadNumber("6.022e23", value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadNumber);

void BM_FormatSigFigs(benchmark::State& state) {
  double value = 298.15;
  for (auto _ : state) {
    // Passing value to DoNotOptimize each round makes the compiler treat it as changed, so
    // FormatSigFigs cannot be folded into one call with a constant result; the runs below do the
    // same.
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FormatSigFigs(value, 4));
  }
}
BENCHMARK(BM_FormatSigFigs);

void BM_FormatSigFigsExponent(benchmark::State& state) {
  // A value far below 1, a different range from 298.15, formatted to the same 4 figures.
  double value = 1.602176634e-19;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FormatSigFigs(value, 4));
  }
}
BENCHMARK(BM_FormatSigFigsExponent);

void BM_ToDisplayForm(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    // out is reused across rounds and kept after each call.
    benchmark::DoNotOptimize(ToDisplayForm("6.02e+023", out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ToDisplayForm);

void BM_DisplaySigFigs(benchmark::State& state) {
  double value = 0.0821;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(DisplaySigFigs(value, 3));
  }
}
BENCHMARK(BM_DisplaySigFigs);

void BM_FormatFixed(benchmark::State& state) {
  double value = 18.0153;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FormatFixed(value, 4));
  }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
