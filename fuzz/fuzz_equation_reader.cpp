// Feeds arbitrary equations to the reader, either as marked text or as raw
// text-and-kinds pairs, and the species it accepts to the oxidation numbers;
// and arbitrary formulas to the reader and the formula parser, which must
// read them alike.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  MarkedText text;
  if (data[0] & 1) {
    // Character and kind pairs, any kind the edit control or a wizard may hand over.
    static constexpr int kKinds[] = {KIND_SUBSCRIPT, KIND_SUPERSCRIPT, KIND_NORMAL,
                                     KIND_NORMAL | KIND_HIGHLIGHT};
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) text.push_back(input[i], kKinds[input[i + 1] & 3]);
  } else {
    text = MarkupToKinds(input);
  }

  SetEngineStatus(0);
  if ((data[0] & 8) != 0) {
    // The input as a formula: what the formula parser reads, the reader reads alike.
    ParsedFormula parsed;
    const bool plain = std::all_of(input.begin(), input.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '(' ||
             c == ')' || c == '[' || c == ']' || c == '.';
    });
    // A formula that ends in "(S)" is read as a solid.
    if (plain && !input.ends_with("(S)") && input.size() <= kMaxSpeciesText &&
        ParseFormula(input, parsed) == 0) {
      EquationWork f;
      if (ReadEquation(MarkupToKinds(SubscriptDigits(input) + " = H"), f) != 0) std::abort();
      if (f.entryCount[0] != static_cast<int>(parsed.elements.size())) std::abort();
      for (int e = 0; e < f.entryCount[0]; ++e) {
        const FormulaElement& p = parsed.elements[static_cast<std::size_t>(e)];
        if (f.Symbol(0, e) != p.Symbol() || f.atomCount[0][e] != p.atoms) std::abort();
      }
    }
  }
  EquationWork w;
  const int code = ReadEquation(text, w, (data[0] & 2) == 0);
  if (code != 0) {
    if (GetEngineStatus() != code) std::abort();
    return 0;
  }
  // The record's invariants.
  if (w.reactantCount < 1 || w.reactantCount > w.speciesCount || w.speciesCount > kMaxSpecies) std::abort();
  for (int s = 0; s < w.speciesCount; ++s) {
    if (w.speciesText[s].empty() || w.speciesText[s].size() > kMaxSpeciesText) std::abort();
    if (w.entryCount[s] < 0 || w.entryCount[s] > kMaxEntries) std::abort();
    if (w.entryCount[s] == 0 && (!w.IsElectron(s) || w.charge[s] != -1)) std::abort();
    for (int e = 0; e < w.entryCount[s]; ++e) {
      if (w.atomCount[s][e] < 1 || w.atomCount[s][e] > kMaxEntryAtoms) std::abort();
      for (int f = 0; f < e; ++f) {
        if (w.symbol[s][f] == w.symbol[s][e]) std::abort();
      }
    }
  }
  const int check = CheckElements((data[0] & 4) != 0, w);
  if (check != 0 && GetEngineStatus() != check) std::abort();

  // Oxidation numbers of every species: a success adds up to the charge.
  std::vector<ElementOxidation> numbers;
  for (int s = 0; s < w.speciesCount; ++s) {
    if (AssignOxidationNumbers(w.speciesText[s], w.charge[s], numbers) != 0) continue;
    long long sum = 0;
    for (const auto& n : numbers) sum += n.total;
    if (sum != w.charge[s]) std::abort();
  }
  return 0;
}
