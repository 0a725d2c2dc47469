/*
 * Holds the constants table as a static array of marked-text rows and joins it into one result
 * text, "name;symbol;value" per row, with rows separated by "|".
 */
#include "engine/mathreview/physical_constants.h"

namespace tavilor {

std::span<const ConstantRow> PhysicalConstants() {
  // Static constexpr storage outlives every call, so the returned span and the views into its
  // string literals stay valid.
  static constexpr ConstantRow kRows[] = {
      {"Atmospheric pressure", "atm", "1.01325 x 10^5^ N/m^2^"},
      {"Atomic mass unit", "amu", "1.66053906660 x 10^-27^ kg"},
      {"Avogadro's number", "N`a`", "6.02214076 x 10^23^ mol^-1^"},
      {"Bohr radius", "a`0`", "5.29177210903 x 10^-11^ m"},
      {"Boltzmann constant", "k", "1.380649 x 10^-23^ J K^-1^"},
      {"Charge of an electron", "e", "1.602176634 x 10^-19^ C"},
      {"Electron volt", "eV", "1.602176634 x 10^-19^ J"},
      {"Electrostatic constant", "k", "8.9875517923 x 10^9^ N m^2^/C^2^"},
      {"Faraday constant", "F", "96,485.33212 C mol^-1^"},
      {"Gas constant", "R", "8.314462618 J K^-1^ mol^-1^"},
      {"", "", "0.08205736608 L atm K^-1^ mol^-1^"},
      {"Mass of an electron", "m`e`", "9.1093837015 x 10^-31^ kg"},
      {"", "", "5.48579909065 x 10^-4^ amu"},
      {"Mass of neutron", "m`n`", "1.67492749804 x 10^-27^ kg"},
      {"", "", "1.00866491595 amu"},
      {"Mass of a proton", "m`p`", "1.67262192369 x 10^-27^ kg"},
      {"", "", "1.007276466621 amu"},
      {"Planck's constant", "h", "6.62607015 x 10^-34^ J s"},
      {"Speed of light", "c", "2.99792458 x 10^8^ m s^-1^"},
  };
  return kRows;
}

std::string FormatPhysicalConstants(std::span<const ConstantRow> rows) {
  std::string text;
  text.reserve(1024);
  for (const ConstantRow& row : rows) {
    // The separator goes before every row but the first, so there is no trailing "|". A
    // continuation row gives ";;value", and an empty span gives an empty string.
    if (!text.empty()) text += '|';
    text += row.name;
    text += ';';
    text += row.symbol;
    text += ';';
    text += row.value;
  }
  return text;
}

int ListPhysicalConstants(std::string& result) {
  result = FormatPhysicalConstants(PhysicalConstants());
  return 0;
}

}  // namespace tavilor
