#pragma once
// Hess's law: the enthalpy change of a target reaction from reactions with
// known enthalpy changes. The multipliers that add the reactions up to the
// target come from a least-squares solution over the species, checked
// species by species. Built as every entry is (see solution_page.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor {

// A species' state as written after it: none, (g), (l), (s), (aq).
enum class HessState { kNone = 0, kGas = 1, kLiquid = 2, kSolid = 3, kAqueous = 4 };

inline constexpr int kHessSpeciesLimit = 20;       // species in one equation
inline constexpr std::size_t kHessNameLimit = 25;  // characters of a species name

struct HessSpecies {
  std::string name;  // the formula without coefficient and state, charges as typed ("Na+")
  HessState state = HessState::kNone;
  double coefficient = 0;  // positive on the left of "=", negative on the right
};

// Reads the species of one equation: "->" counts as "="; blanks are
// dropped; species are cut at "=", ">" and every "+" of normal size; a
// leading number ("2", "0.5", "5/2") is the coefficient. Returns 0, or 1
// with status 4 (a name that does not begin with a capital or holds another
// character than letters, digits, "+", "-", ".", brackets; no species), 1 (a letter
// that is no element symbol) or 81 (more than kHessSpeciesLimit species, a
// name longer than kHessNameLimit).
int ParseHessEquation(const MarkedText& equation, std::vector<HessSpecies>& species);

struct HessRow {
  std::string equationHtml;
  double deltaH = 0;  // kJ
  int decimals = 0;
  double multiplier = 0;
};

struct HessResult {
  std::string targetHtml;
  std::vector<HessRow> rows;
  double deltaH = 0;  // in `unit`
  std::string unit;   // of the first row, "kJ" when it gives none
  int decimals = 20;
  std::string resultText;
};

// Input: the target equation, then for each row "|" equation ";" enthalpy,
// optionally followed by ";" and the unit ("kJ" or "kcal", any case; the
// first row's unit is the result's). Returns 0, or 1 with the status set:
// the balancer's status for an equation that does not balance, the species
// statuses above, 21 an empty enthalpy, 40 an enthalpy that is not a number
// or an unknown unit, 78 when no combination of the rows makes the target
// (a target species no row holds, or a residual above 0.01), 64, 81. The
// place's field is the part (0 the target, k the k-th row); the position of
// an enthalpy's fault counts from the start of its cell (after the ";").
int ComputeHessLaw(const MarkedText& input, HessResult& out);

// The enthalpy change and its unit ("-74.8 kJ").
std::string FormatHessResult(const HessResult& r);

void WriteHessPage(const HessResult& r, std::string& page);

int CalcHessLaw(const MarkedText& input, HessResult& out, const std::string& pagePath);
// The text entry: the result text, empty on failure.
int CalcHessLaw(std::string_view text, std::span<const int> kinds, std::string& result,
                const std::string& pagePath);

}  // namespace tavilor
