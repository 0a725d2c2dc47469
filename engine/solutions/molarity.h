#pragma once
// Molarity (moles per litre of solution) and molality (moles per kilogram of
// solvent): one of the moles, the volume or solvent mass and the
// concentration is found from the other two; the moles may come from a mass
// and a molecular weight or a formula. Built as every entry is (see solution_page.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions/concentration_fields.h"

namespace tavilor {

enum class MolarityKind { kMolarity, kMolality };
enum class MolaritySolved { kMoles, kAmount, kConcentration };

struct MolarityResult {
  MolarityKind kind = MolarityKind::kMolarity;
  Quantity moles, mass, weight;  // mol, g, g/mol
  // Molarity: the solution volume in L; molality: the solvent mass in kg.
  Quantity amount;
  Quantity concentration;  // mol/L or mol/kg
  // Molality only: the solution's mass (kg), volume (L) and density (g/mL).
  Quantity solutionMass, solutionVolume, density;
  std::string formula;  // marked text, when the weight came from it
  bool molesTyped = false, massTyped = false, weightTyped = false, weightFromFormula = false;
  bool solutionMassTyped = false, solutionVolumeTyped = false;
  MolaritySolved solved = MolaritySolved::kConcentration;
  std::vector<std::string> outputs;
};

// Molarity input: moles;mass;weight;formula;volume;molarity.
// Molality input: moles;mass;weight;formula;solvent;solution mass;solution volume;density;molality.
// Masses end in g or kg, volumes in l or ml; "X" for an empty field.
// Failures (code 1): the split's 20, 21, 38, 40, 62; 21 an unreadable
// formula; 50 no volume, 51 no concentration, 52 no moles, 55 no solvent,
// 62 every quantity typed, 64 a value beyond the range of numbers.
int ComputeMolarity(MolarityKind kind, std::string_view input, MolarityResult& out);
std::string FormatMolarityResult(const MolarityResult& r);
void WriteMolarityPage(const MolarityResult& r, std::string& page);
int CalcMolarity(MolarityKind kind, std::string_view input, MolarityResult& out, const std::string& pagePath);

int CalcMolarity(std::string_view input, std::string& result, const std::string& pagePath);
int CalcMolality(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
