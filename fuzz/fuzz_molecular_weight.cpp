// Feeds arbitrary marked text to the molecular-weight entry the way the form
// does, and to the parser and molar mass directly.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  static const std::string page = GetTempFolder() + "fuzz_molecular_weight.htm";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const MarkedText m = MarkupToKinds(input);
  const std::size_t formulaLength = std::min(m.text.find(';'), m.text.size());

  SetEngineStatus(0);
  MolecularWeightResult result;
  const int code =
      CalcMolecularWeight(m.text, std::span<const int>(m.kinds.data(), formulaLength), result, page);
  // A failure always names its reason; a success always has element rows.
  if (code != 0 && GetEngineStatus() == 0) std::abort();
  if (code == 0) {
    if (result.rows.empty()) std::abort();
    if (!FormatMolecularWeightResult(result).starts_with(result.weightText + ';')) std::abort();
  }

  ParsedFormula parsed;
  SetEngineStatus(0);
  if (ParseFormula(FormulaTextFromKinds(m.text, m.kinds), parsed) != 0 && GetEngineStatus() == 0)
    std::abort();
  for (const auto& e : parsed.elements) {
    if (e.atoms <= 0) std::abort();
  }
  FormulaWeightResult weight;
  FormulaWeight(input, weight);
  return 0;
}
