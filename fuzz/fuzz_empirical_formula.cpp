// Feeds arbitrary rows to the empirical-formula entry.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/notation/empirical_formula.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  static const std::string page = GetTempFolder() + "fuzz_empirical_formula.htm";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(0);
  EmpiricalFormulaResult result;
  const int code = CalcEmpiricalFormula(input, result, page);
  // A failure always names its reason; a success always has a formula and its weight.
  if (code != 0 && GetEngineStatus() == 0) std::abort();
  if (code == 0) {
    if (result.empiricalFormula.empty() || result.empiricalWeightText.empty()) std::abort();
    if (!FormatEmpiricalFormulaResult(result).starts_with(result.empiricalFormula + ';')) std::abort();
  }
  return 0;
}
