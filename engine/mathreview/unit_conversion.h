#pragma once
// Unit conversion: a value in one unit of a category written in every unit of
// that category. Factors are the exact definitions of the units (an inch is
// 0.0254 m, a pound 0.45359237 kg, a calorie 4.184 J) or the constants of
// physical_constants.h.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

struct UnitDefinition {
  std::string_view name;   // marked text ("Centimeter^-1^")
  double factor;           // the unit's size in the category's first unit (not used for temperatures)
  std::string_view label;  // marked text after each converted number, UTF-8 ("(Å)", "°C"), may be empty
};

struct UnitCategory {
  std::string_view name;
  std::span<const UnitDefinition> units;
  bool temperature;  // converted by formula instead of by factor
};

inline constexpr int kTemperatureCategory = 6;

// Length, mass, time, area, volume, angle, temperature, force, energy, pressure.
std::span<const UnitCategory> UnitCategories();

struct ConvertedUnit {
  double value = 0;
  std::string display;     // the value's display text at the result's figures
  std::string_view label;  // the unit's label
};

struct ConversionResult {
  int category = 0;
  int unit = 0;     // the unit the value was given in
  int sigFigs = 0;  // of every result: at least 4 (5 for temperatures), more when the value has more
  std::vector<ConvertedUnit> units;  // one per unit of the category, in order
};

// Converts `value` (a number as a whole) given in unit `unit` of `category`.
// Failures (code 1): status 64 for a category or unit that does not exist, a
// temperature below absolute zero or a result beyond the range of numbers; 20
// for a value that is not positive (temperatures aside); the number syntax's
// statuses (38, 40, 81).
int ComputeConversion(int category, int unit, std::string_view value, ConversionResult& out);

// display + label + ";" per unit: "1.013x10^5^(N m^-2^);7.600x10^2^(mm Hg);...".
std::string FormatConversionResult(const ConversionResult& r);

// The unit names of a category joined by ";". 0, or 1 with status 64 for a
// category that does not exist.
int ListUnits(int category, std::string& result);

// The entry: `request` is "k;value" with k the index of the value's unit.
// Failures are placed in those two fields (see FaultPlace).
inline constexpr int kUnitField = 0;
inline constexpr int kValueField = 1;
int ConvertUnits(int category, std::string_view request, std::string& result);

}  // namespace tavilor
