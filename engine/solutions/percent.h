#pragma once
// Percent and ppm of a solution: by mass (solute, solvent, solution),
// by volume and mass per volume (solute, solution). One of the quantities is
// found from the others. Built as every entry is (see solution_page.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions/concentration_fields.h"

namespace tavilor {

enum class PercentKind { kMass, kVolume, kMassVolume };

enum class PercentSolved { kNone, kSolute, kSoluteFromSolvent, kSolution, kPercent };
// Which of the mass triple was completed from the other two before solving.
enum class PercentDerived { kNone, kSolute, kSolvent, kSolution };

struct PercentResult {
  PercentKind kind = PercentKind::kMass;
  // Masses in g; volumes in L (by volume) or the solution in mL (mass-volume).
  Quantity solute, solvent, solution, percent, ppm;
  PercentSolved solved = PercentSolved::kNone;
  PercentDerived derived = PercentDerived::kNone;
  std::vector<std::string> outputs;  // one per output field, empty when not filled
};

// Input: solute;solvent;solution;percent by mass, solute;solution;percent
// otherwise, each number directly followed by its unit ("2.5kg"), "X" for
// an empty field. Failures (code 1): the split's 20, 21, 38, 40, 62;
// 50 no solution (or solvent), 51 no percent, 52 no solute, 53 a negative
// solute or solvent, 54 a percent above 100 (by mass from the solvent, at 100
// or above, before dividing), 64 a value beyond the range of numbers.
int ComputePercent(PercentKind kind, std::string_view input, PercentResult& out);
std::string FormatPercentResult(const PercentResult& r);
void WritePercentPage(const PercentResult& r, std::string& page);
int CalcPercent(PercentKind kind, std::string_view input, PercentResult& out, const std::string& pagePath);

// The text entries: the result text, empty on failure.
int CalcPercentMass(std::string_view input, std::string& result, const std::string& pagePath);
int CalcPercentVolume(std::string_view input, std::string& result, const std::string& pagePath);
int CalcPercentMassVolume(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
