// The reference list of thermodynamic data filled: under 20 ms.

#include <benchmark/benchmark.h>

#include "ui/forms/thermodynamic_form.h"

namespace {

using tavilor::ui::ModuleRecord;
using tavilor::ui::ThermodynamicForm;

void BM_ThermodynamicListFill(benchmark::State& state) {
  const ModuleRecord module{12, QStringLiteral("Thermochemistry"), 100, QStringLiteral("CThermochemistry")};
  const ModuleRecord tab{4, QStringLiteral("Thermodynamic"), 100, QStringLiteral("CThermodynamic")};
  for (auto _ : state) {
    ThermodynamicForm form(module, tab);
    form.fill();
    benchmark::DoNotOptimize(form.dataList());
  }
}
BENCHMARK(BM_ThermodynamicListFill)->Unit(benchmark::kMillisecond);

}  // namespace
