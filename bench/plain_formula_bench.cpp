// Converting typed text of the longest a field holds: under 2 us.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/notation/plain_formula.h"

namespace {

using namespace tavilor;

// 255 characters of a typed equation: symbols, counts, groups, a hydrate,
// charges with and without a caret, coefficients and blanks.
std::string TypedText() {
  const std::string piece = "CuSO4.5H2O + 2Fe^3+ + [Cu(NH3)4]SO4 = Ca(OH)2 + Na+ + SO4^2- + 2e- ";
  std::string text;
  while (text.size() < 255) text += piece;
  text.resize(255);
  return text;
}

void BM_PlainFormulaToKinds255(benchmark::State& state) {
  const std::string text = TypedText();
  for (auto _ : state) benchmark::DoNotOptimize(PlainFormulaToKinds(text));
}
BENCHMARK(BM_PlainFormulaToKinds255);

}  // namespace
