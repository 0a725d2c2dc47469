// The reference list of thermodynamic data filled: under 20 ms.

#include <benchmark/benchmark.h>

#include "ui/forms/thermodynamic_form.h"

namespace {

using tavilor::ui::ModuleRecord;
using tavilor::ui::ThermodynamicForm;

void BM_ThermodynamicListFill(benchmark::State& state) {
  ModuleRecord module;
  module.name = QStringLiteral("Thermochemistry");
  module.viewClass = QStringLiteral("CThermochemistry");
  ModuleRecord tab;
  tab.name = QStringLiteral("Thermodynamic");
  tab.viewClass = QStringLiteral("CThermodynamic");
  // The form is built inside the loop, so its construction is timed along with the fill, and it is
  // destroyed at the end of each round.
  for (auto _ : state) {
    ThermodynamicForm form(module, tab);
    form.fill();
    benchmark::DoNotOptimize(form.dataList());
  }
}
// Milliseconds, the unit of the 20 ms budget.
BENCHMARK(BM_ThermodynamicListFill)->Unit(benchmark::kMillisecond);

}  // namespace
