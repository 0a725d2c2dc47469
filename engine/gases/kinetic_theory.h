#pragma once
// Kinetic molecular theory: the average kinetic energy of a gas at a
// temperature, the root-mean-square velocity of its molecules, and Graham's
// law of effusion and diffusion. Built as every entry is (see solution_page.h).

#include <array>
#include <string>
#include <string_view>

#include "engine/pages/number_rules.h"

namespace tavilor {

struct KineticEnergyResult {
  UnitStep temperature;    // in K, with its display text and conversion line
  double energy = 0;       // kJ/mol
  std::string energyText;  // display text (marked), without the unit
};

// Input: the temperature and its unit ("298K", "25.0C"). Failures (code 1):
// the number syntax (38, 40; 40 also for another unit), 32 an empty
// temperature, 20 a temperature not above 0 K, 81 too long.
int ComputeKineticEnergy(std::string_view input, KineticEnergyResult& out);
// The display text followed directly by "KJ/mol": "3.72KJ/mol".
std::string FormatKineticEnergyResult(const KineticEnergyResult& r);
void WriteKineticEnergyPage(const KineticEnergyResult& r, std::string& page);
int CalcKineticEnergy(std::string_view input, KineticEnergyResult& out, const std::string& pagePath);
int CalcKineticEnergy(std::string_view input, std::string& result, const std::string& pagePath);

struct RmsVelocityResult {
  std::string molecule;       // as typed (marked text)
  bool numberGiven = false;   // the molecule was its molar mass
  double molarMass = 0;       // g/mol
  std::string molarMassText;  // the number as typed, or the formula's weight
  UnitStep temperature;
  double velocity = 0;  // m/s
  std::string velocityText;
};

// Input: molecule ";" temperature and unit ";". The molecule is a formula in
// marked text, or a number (its molar mass in g/mol). Failures (code 1): the
// parser's statuses for the formula; 20 or 21 a molar mass not above 0 and
// 38 or 40 one that is no number; the temperature's as for the kinetic energy.
int ComputeRmsVelocity(std::string_view input, RmsVelocityResult& out);
std::string FormatRmsVelocityResult(const RmsVelocityResult& r);
void WriteRmsVelocityPage(const RmsVelocityResult& r, std::string& page);
int CalcRmsVelocity(std::string_view input, RmsVelocityResult& out, const std::string& pagePath);
int CalcRmsVelocity(std::string_view input, std::string& result, const std::string& pagePath);

struct EffusionResult {
  std::array<std::string, 2> formula;        // as typed (marked text)
  std::array<double, 2> molarMass{};         // g/mol
  std::array<std::string, 2> molarMassText;  // display form of the formula weights
  double ratio = 0;                          // rate (or distance) of gas 1 over gas 2
  std::string ratioText;
};

// Input: formula 1 ";" formula 2, in marked text. Failures: the parser's.
int ComputeEffusion(std::string_view input, EffusionResult& out);
std::string FormatEffusionResult(const EffusionResult& r);
void WriteEffusionPage(const EffusionResult& r, std::string& page);
int CalcEffusion(std::string_view input, EffusionResult& out, const std::string& pagePath);
int CalcEffusion(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
