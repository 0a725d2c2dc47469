// Budgets: a sheet lookup, a key move, a Find and a Classification set each
// under 1 us; sorting a sheet of 104 rows under 1 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/periodic/element_properties.h"
#include "engine/periodic/periodic_elements.h"
#include "engine/periodic/periodicity_sheet.h"

namespace tavilor {
namespace {

void BM_SheetValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SheetValue("Iron", "Density (g/cc)"));
}
BENCHMARK(BM_SheetValue);

void BM_MoveSelectionUp(benchmark::State& state) {
  const auto elements = PeriodicElements();
  // From lutetium's row up: the search skips an empty cell and finds none.
  int from = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoveSelection(elements, 4 + from, TableKey::kUp));
    from = (from + 1) % 8;
  }
}
BENCHMARK(BM_MoveSelectionUp);

void BM_FindElement(benchmark::State& state) {
  const auto elements = PeriodicElements();
  for (auto _ : state) benchmark::DoNotOptimize(FindElementByText(elements, "rutherfordium"));
}
BENCHMARK(BM_FindElement);

void BM_HighlightSet(benchmark::State& state) {
  const auto elements = PeriodicElements();
  const auto set = static_cast<Classification>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(HighlightSet(elements, set, 3));
}
BENCHMARK(BM_HighlightSet)
    ->Arg(static_cast<int>(Classification::kGroup))
    ->Arg(static_cast<int>(Classification::kTransitionMetals))
    ->Arg(static_cast<int>(Classification::kNonAndSemiMetals));

// A sheet of the 104 elements and two property columns, in table order.
std::vector<SheetRow> FullSheet() {
  std::vector<SheetRow> rows;
  for (const PeriodicElement& e : PeriodicElements())
    rows.push_back({e.name, {SheetValue(e.name, "Density (g/cc)"), SheetValue(e.name, "Crystal Structure")}});
  return rows;
}

void BM_SortSheet(benchmark::State& state) {
  const std::vector<SheetRow> sheet = FullSheet();
  const int column = static_cast<int>(state.range(0));
  std::vector<SheetRow> rows;
  for (auto _ : state) {
    state.PauseTiming();
    rows = sheet;
    state.ResumeTiming();
    SortSheetRows(rows, column, false);
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != 104) state.SkipWithError("not 104 rows");
}
// The element column (by atomic number), a numeric column and a text column.
BENCHMARK(BM_SortSheet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ChartAxis(benchmark::State& state) {
  const std::vector<double> values = {0.0899, 7.86, 22.6, 1.74, 19.3};
  for (auto _ : state) benchmark::DoNotOptimize(ChartAxisLabels(ChartRangeOf(values)));
}
BENCHMARK(BM_ChartAxis);

// The Element Properties tab reads one row on each selection.
void BM_ElementProperties(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ElementProperties(104));
}
BENCHMARK(BM_ElementProperties)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavilor
