// Budgets: each acid and base entry, page included, under 50 us; the 200
// points of a titration curve under 200 us.
//
// Each calculation writes a new page file, as the forms do: rewriting one
// file in place makes some file systems flush on close, which would measure
// the disk rather than the engine.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/acidbase/buffer.h"
#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/titration.h"
#include "engine/acidbase/weak_acid_base.h"
#include "engine/pages/temp_folder.h"

namespace tavilor {
namespace {

const std::string& BenchPage() {
  static const std::string page = GetTempFolder() + "bench_acidbase.htm";
  return page;
}

constexpr const char* kAcetateBuffer = "HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10";

// One entry with its typical input; `run` writes the page to the path given.
struct Entry {
  const char* name;
  int (*run)(const std::string& page, std::string& result);
};

const Entry kEntries[] = {
    {"CalcPhInterconversion",
     [](const std::string& page, std::string& result) {
       return CalcPhInterconversion(0, "1.0e-3", result, page);
     }},
    {"CalcWeakAcid", [](const std::string& page,
                        std::string& result) { return CalcWeakAcid("0.0100;1.00e-3;", result, page); }},
    {"CalcWeakBase",
     [](const std::string& page, std::string& result) { return CalcWeakBase("0.15;1.8e-5", result, page); }},
    {"CalcWeakAcidMixture",
     [](const std::string& page, std::string& result) {
       return CalcWeakAcidMixture("1.0e-4;1.0;1.0e-4;1.0e-6", result, page);
     }},
    {"CalcSaltBasic",
     [](const std::string& page, std::string& result) {
       return CalcSaltBasic("NaC`2`H`3`O`2`;0.10;1.8e-5", result, page);
     }},
    {"CalcSaltAcidic",
     [](const std::string& page, std::string& result) {
       return CalcSaltAcidic("NH`4`Cl;0.10;1.8e-5", result, page);
     }},
    {"CalcBuffer",
     [](const std::string& page, std::string& result) {
       BufferState state;
       return CalcBuffer(kAcetateBuffer, result, page, false, state);
     }},
    {"CalcTitrationSASB",
     [](const std::string& page, std::string& result) {
       TitrationRecord record;
       return CalcTitrationSASB("HCl;25.0mL;0.100;NaOH;;0.100", result, record, page);
     }},
    {"CalcTitrationWASB",
     [](const std::string& page, std::string& result) {
       TitrationRecord record;
       return CalcTitrationWASB("HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100", result, record, page);
     }},
    {"CalcTitrationWBSA",
     [](const std::string& page, std::string& result) {
       TitrationRecord record;
       return CalcTitrationWBSA("HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5", result, record, page);
     }},
};

void RunEntry(benchmark::State& state, const Entry& entry) {
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(BenchPage().c_str());
    state.ResumeTiming();
    if (entry.run(BenchPage(), result) != 0) state.SkipWithError("the entry failed");
    benchmark::DoNotOptimize(result.data());
  }
}

// The After Reaction step appends to the Original step's page, written afresh before each run.
void BM_CalcBufferAddition(benchmark::State& state) {
  BufferState buffer;
  std::string result;
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(BenchPage().c_str());
    if (CalcBuffer(kAcetateBuffer, result, BenchPage(), false, buffer) != 0) state.SkipWithError("no buffer");
    state.ResumeTiming();
    if (CalcBufferAddition("1.0L;NaOH;0.010", result, BenchPage(), buffer) != 0)
      state.SkipWithError("failed");
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_CalcBufferAddition);

// The 200 points a titration page computes for its plot, each from the charge balance.
void RunCurve(benchmark::State& state, int (*compute)(std::string_view, TitrationResult&),
              const char* input) {
  TitrationResult titration;
  if (compute(input, titration) != 0) state.SkipWithError("did not compute");
  for (auto _ : state) {
    const TitrationCurve curve = MakeTitrationCurve(titration);
    benchmark::DoNotOptimize(curve.points.data());
  }
}

const bool kRegistered = [] {
  for (const Entry& entry : kEntries) benchmark::RegisterBenchmark(entry.name, RunEntry, entry);
  benchmark::RegisterBenchmark("TitrationCurveSASB", RunCurve, ComputeTitrationSASB,
                               "HCl;25.0mL;0.100;NaOH;;0.100");
  benchmark::RegisterBenchmark("TitrationCurveWASB", RunCurve, ComputeTitrationWASB,
                               "HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100");
  benchmark::RegisterBenchmark("TitrationCurveWBSA", RunCurve, ComputeTitrationWBSA,
                               "HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5");
  return true;
}();

}  // namespace
}  // namespace tavilor
