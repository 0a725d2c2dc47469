// Budgets: the periodic table's first display under 50 ms and a full repaint
// under 5 ms; the Element Properties tab's display of a new element in the
// same frame budget.
//   QT_QPA_PLATFORM=offscreen tavilor_ui_bench --benchmark_filter=Periodic

#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/periodic/element_properties.h"
#include "engine/periodic/periodic_elements.h"
#include "ui/framework/module_record.h"
#include "ui/periodic/element_properties_page.h"
#include "ui/periodic/element_table.h"
#include "ui/periodic/element_table_page.h"

namespace {

using tavilor::ui::ModuleRecord;

ModuleRecord Record(const char* name, const char* viewClass) {
  ModuleRecord record;
  record.name = QString::fromLatin1(name);
  record.viewClass = QString::fromLatin1(viewClass);
  return record;
}

// Reading the records from the ELEMENTS table, done once per run.
void BM_PeriodicLoadRecords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tavilor::LoadPeriodicElements("ELEMENTS"));
}
BENCHMARK(BM_PeriodicLoadRecords)->Unit(benchmark::kMillisecond);

// The tab made, shown and painted for the first time, as on choosing the module.
void BM_PeriodicFirstDisplay(benchmark::State& state) {
  const ModuleRecord module = Record("Periodic Table", "CElementView");
  const ModuleRecord tab = Record("Periodic Table", "CElementPage");
  for (auto _ : state) {
    tavilor::ui::ElementTablePage page(module, tab);
    page.resize(1000, 640);
    page.show();
    // Drawn into a picture of the whole page, children included, at once.
    benchmark::DoNotOptimize(page.grab());
    state.PauseTiming();
    page.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PeriodicFirstDisplay)->Unit(benchmark::kMillisecond);

void BM_PeriodicFullRepaint(benchmark::State& state) {
  tavilor::ui::ElementTable table;
  table.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  table.selectIndex(25);
  table.startHighlight(tavilor::Classification::kTransitionMetals);
  table.show();
  QApplication::processEvents();
  for (auto _ : state) table.repaint();
}
BENCHMARK(BM_PeriodicFullRepaint)->Args({800, 520})->Args({1600, 1000})->Unit(benchmark::kMillisecond);

void BM_PeriodicPropertiesNewElement(benchmark::State& state) {
  tavilor::ui::ElementPropertiesPage page(Record("Periodic Table", "CElementView"),
                                          Record("Element Properties", "CElementProperties"));
  page.resize(1000, 640);
  page.show();
  QApplication::processEvents();
  int index = 0;
  for (auto _ : state) {
    page.showElement(index);
    page.view()->repaint();
    index = (index + 1) % static_cast<int>(tavilor::PeriodicElements().size());
  }
}
BENCHMARK(BM_PeriodicPropertiesNewElement)->Unit(benchmark::kMillisecond);

}  // namespace
