// Budget: a math-review page is ready for the student in under 50 ms, from
// choosing it to the page painted: the tab's form made, its guide page
// loaded and the window shown. Each page's first display, made anew each
// iteration.
//   QT_QPA_PLATFORM=offscreen tavilor_ui_bench --benchmark_filter=MathReview

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "ui/forms/logarithms_form.h"
#include "ui/forms/physical_constants_form.h"
#include "ui/forms/quadratic_form.h"
#include "ui/forms/scientific_notation_form.h"
#include "ui/forms/significant_figures_form.h"
#include "ui/forms/unit_conversion_form.h"
#include "ui/framework/module_page.h"

namespace {

using namespace tavilor::ui;

using Maker = ModulePage* (*)(const ModuleRecord& module, const ModuleRecord& subPage);

template <class Form>
ModulePage* Make(const ModuleRecord& module, const ModuleRecord& subPage) {
  return new Form(module, subPage);
}

void FirstDisplay(benchmark::State& state, Maker make, const char* tab) {
  ModuleRecord module;
  module.name = QStringLiteral("Math View");
  ModuleRecord subPage;
  subPage.name = QString::fromLatin1(tab);
  for (auto _ : state) {
    const std::unique_ptr<ModulePage> form(make(module, subPage));
    form->resize(800, 600);
    form->show();
    QApplication::processEvents();
    form->repaint();
  }
}

const bool kRegistered = [] {
  const struct {
    const char* tab;
    Maker make;
  } pages[] = {
      {"Significant Figures", Make<SignificantFiguresForm>},
      {"Scientific Notation", Make<ScientificNotationForm>},
      {"Logarithms", Make<LogarithmsForm>},
      {"Quadratic Equation", Make<QuadraticForm>},
      {"Unit Conversion", Make<UnitConversionForm>},
      {"Physical Constants", Make<PhysicalConstantsForm>},
  };
  for (const auto& page : pages) {
    benchmark::RegisterBenchmark((std::string("MathReviewFirstDisplay/") + page.tab).c_str(), FirstDisplay,
                                 page.make, page.tab)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
