/*
 * Converts a value typed in one unit into every unit of its category. Each category is a table of
 * units whose factor gives the unit's size in the category's first unit. A value is multiplied by
 * its own unit's factor and then divided by each unit's factor in turn. Temperature is the
 * exception and goes through Celsius by formula. ConvertUnits splits "k;value", reads k and runs
 * ComputeConversion, whose result FormatConversionResult joins into display and label pairs.
 * ListUnits gives the names in the same table order, so its positions are the indices k.
 */
#include "engine/mathreview/unit_conversion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/mathreview/drill.h"
#include "engine/mathreview/physical_constants.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

// Defining values the factors are built from.
constexpr double kInch = 0.0254;                           // m
constexpr double kPound = 0.45359237;                      // kg
constexpr double kMile = 1609.344;                         // m
// A US gallon is 231 cubic inches: 231 x 0.0254^3 is about 0.0037854 m^3.
constexpr double kGallon = 231 * kInch * kInch * kInch;    // m^3, 231 cubic inches
constexpr double kStandardGravity = 9.80665;               // m/s^2
// Pound-force is a pound of mass under standard gravity: 0.45359237 x 9.80665 is about 4.448 N.
constexpr double kPoundForce = kPound * kStandardGravity;  // N

// Each table's first entry has factor 1 and is the base the others are measured in. The order of
// entries is the unit index a request uses and the order ListUnits shows.
constexpr UnitDefinition kLength[] = {
    {"Meter", 1, "(m)"},          {"Centimeter", 1e-2, "(cm)"}, {"Millimeter", 1e-3, "(mm)"},
    {"Micron", 1e-6, " "},        {"Nanometer", 1e-9, "(nm)"},  {"Angstrom", 1e-10, "(\u00C5)"},
    {"Fermi", 1e-15, " "},        {"Kilometer", 1e3, "(km)"},   {"Inch", kInch, "(in)"},
    {"Foot", 12 * kInch, "(ft)"}, {"Yard", 36 * kInch, "(yd)"}, {"Mile", kMile, " "},
};

// Ton is 2000 pounds, 907.18474 kg, while Metric Ton is 1000 kg; both carry the label "(t)".
constexpr UnitDefinition kMass[] = {
    {"Kilogram", 1, "(kg)"},
    {"Gram", 1e-3, "(g)"},
    {"Grain", kPound / 7000, "(gr)"},
    {"Dram", kPound / 256, "(dr)"},
    {"Ounce", kPound / 16, "(oz)"},
    {"Pound", kPound, "(lb)"},
    {"Atomic Mass Unit", kAtomicMassUnit, "(amu)"},
    {"Ton", 2000 * kPound, "(t)"},
    {"Metric Ton", 1e3, "(t)"},
};

// Factors are in seconds: a week is 7 x 86400 = 604800.
constexpr UnitDefinition kTime[] = {
    {"Second", 1, "(s)"},  {"Nanosecond", 1e-9, " "}, {"Microsecond", 1e-6, " "}, {"Millisecond", 1e-3, " "},
    {"Minute", 60, "(m)"}, {"Hour", 3600, "(h)"},     {"Day", 86400, "(d)"},      {"Week", 604800, "(w)"},
};

// Acre is given directly in square meters: 43560 square feet x 0.09290304 = 4046.8564224.
constexpr UnitDefinition kArea[] = {
    {"Square meter", 1, "(m)^2^"},
    {"Square centimeter", 1e-4, "(cm)^2^"},
    {"Square millimeter", 1e-6, "(mm)^2^"},
    {"Square inch", kInch* kInch, "(in)^2^"},
    {"Square foot", 144 * kInch* kInch, "(ft)^2^"},
    {"Square yard", 1296 * kInch* kInch, "(yd)^2^"},
    {"Acre", 4046.8564224, " "},
    {"Square mile", kMile* kMile, " "},
};

// Quart and liquid ounce are a quarter and a 128th of kGallon, so they follow any change to it.
constexpr UnitDefinition kVolume[] = {
    {"Cubic meter", 1, "(m)^3^"},
    {"Liter", 1e-3, "(L)"},
    {"Cubic centimeter", 1e-6, "(cm)^3^"},
    {"Cubic millimeter", 1e-9, "(mm)^3^"},
    {"Cubic inch", kInch* kInch* kInch, "(in)^3^"},
    {"Cubic foot", 1728 * kInch* kInch* kInch, "(ft)^3^"},
    {"Cubic yard", 46656 * kInch* kInch* kInch, "(yd)^3^"},
    {"Gallon", kGallon, "(gal)"},
    {"Quart", kGallon / 4, "(qt)"},
    {"Ounce", kGallon / 128, "(oz)"},
};

// Angles are measured in degrees, so a radian is 180/pi, about 57.2958.
constexpr UnitDefinition kAngle[] = {
    {"Degree", 1, " "},           {"Radian", 180 / std::numbers::pi, "(rad)"},
    {"Revolution", 360, "(rev)"}, {"Minute", 1.0 / 60, " "},
    {"Second", 1.0 / 3600, " "},
};

// The factors here are not read. The temperature flag sends this category through Temperatures,
// which relies on the order Kelvin, Celsius, Fahrenheit.
constexpr UnitDefinition kTemperature[] = {
    {"Kelvin", 1, " K"},
    {"Celsius", 1, "\u00B0C"},
    {"Fahrenheit", 1, "\u00B0F"},
};

// Poundal is one pound accelerated at one foot per second squared: 0.45359237 x 0.3048 is about
// 0.1383 N.
constexpr UnitDefinition kForce[] = {
    {"Newton", 1, "(N)"},
    {"Dyne", 1e-5, ""},
    {"Gram force", 1e-3 * kStandardGravity, ""},
    {"Kilogram force", kStandardGravity, ""},
    {"Poundal", kPound * 12 * kInch, ""},
    {"Pound force", kPoundForce, ""},
};

// Electron volt takes the elementary charge as its size in joules. Centimeter^-1^ is h times c
// times 100, the energy of one wavenumber, with c in m/s hence the 100.
constexpr UnitDefinition kEnergy[] = {
    {"Joule", 1, "(J)"},
    {"Kilowatthour", 3.6e6, "(kWh)"},
    {"Kilocalorie", 4184, "(kcal)"},
    {"Erg", 1e-7, " "},
    {"Electron volt", kElementaryCharge, "(eV)"},
    {"Centimeter^-1^", kPlanckConstant* kSpeedOfLight * 100, "(cm^-1^)"},
};

// Torr is a 760th of a standard atmosphere. The last unit is pound-force over a square inch, about
// 6895 Pa.
constexpr UnitDefinition kPressure[] = {
    {"Newton/square meter", 1, "(N m^-2^)"},
    {"Torr", kStandardAtmosphere / 760, "(mm Hg)"},
    {"Millibar", 100, "(mbar)"},
    {"Atmosphere", kStandardAtmosphere, "(atm)"},
    {"Pound force/square inch", kPoundForce / (kInch * kInch), "(lbf in^-2^)"},
};

// The order sets the category index; Temperature has to stay at index 6 to match
// kTemperatureCategory.
constexpr UnitCategory kCategories[] = {
    {"Length", kLength, false},
    {"Mass", kMass, false},
    {"Time", kTime, false},
    {"Area", kArea, false},
    {"Volume", kVolume, false},
    {"Angle", kAngle, false},
    {"Temperature", kTemperature, true},
    {"Force", kForce, false},
    {"Energy", kEnergy, false},
    {"Pressure", kPressure, false},
};

constexpr double kAbsoluteZeroCelsius = -273.15;

// Kelvin, Celsius and Fahrenheit of a temperature given in unit `unit`.
void Temperatures(int unit, double x, double (&values)[3]) {
  // Every unit is first brought to Celsius; unit 1 already is Celsius.
  double celsius = x;
  if (unit == 0) celsius = x + kAbsoluteZeroCelsius;
  // The constant is 5/9, so 212 F gives (212 - 32) x 5/9 = 100 C.
  if (unit == 2) celsius = (x - 32) * 0.5555555555555556;
  // The typed value is copied for its own unit, so it is not altered by a round trip through
  // Celsius.
  values[0] = unit == 0 ? x : celsius - kAbsoluteZeroCelsius;
  values[1] = celsius;
  values[2] = unit == 2 ? x : celsius * 1.8 + 32;
}

}  // namespace

std::span<const UnitCategory> UnitCategories() {
  return kCategories;
}

int ComputeConversion(int category, int unit, std::string_view value, ConversionResult& out) {
  out = ConversionResult{};
  // Both indices are checked before any table is indexed, and the unit failure is placed in the
  // unit field.
  if (category < 0 || category >= static_cast<int>(std::size(kCategories))) return Fail(kStatusOutOfRange);
  const UnitCategory& units = kCategories[category];
  if (unit < 0 || unit >= static_cast<int>(units.units.size()))
    return FailInField(kStatusOutOfRange, kUnitField);
  // As in the drill boxes, 2.5x10-3 may be typed for 2.5e-3.
  const std::string text = X10ToE(value);
  double x = 0;
  // A value that does not read as a number has its failure placed in the value field.
  if (ReadNumber(text, x) != 0) return PlaceFaultInBox(value, false, kValueField);
  // The figures are counted on the typed text, so a value typed with more figures widens every
  // output past the minimum.
  const int figures = CountSigFigs(text);
  out.category = category;
  out.unit = unit;
  out.units.reserve(units.units.size());
  if (units.temperature) {
    double values[3];
    Temperatures(unit, x, values);
    // Rounding in the conversion may put absolute zero a hair below 0 K.
    if (values[0] < 0) {
      // Only a value more than 1e-9 K below zero is an error. A smaller excess is snapped to
      // exactly absolute zero in all three scales.
      if (values[0] < -1e-9) return FailInField(kStatusOutOfRange, kValueField);
      Temperatures(0, 0, values);
    }
    // Temperatures get at least 5 figures, so 25 C gives 298.15 K.
    out.sigFigs = std::max(5, figures);
    for (int i = 0; i < 3; ++i) {
      // A huge value can overflow in the formulas (1e308 C times 1.8 for Fahrenheit), and a
      // non-finite result stops the whole conversion.
      if (!std::isfinite(values[i])) return Fail(kStatusOutOfRange);
      out.units.push_back({values[i], DisplaySigFigs(values[i], out.sigFigs), units.units[i].label});
    }
    return 0;
  }
  // Other categories need a positive value; the !(x > 0) form also rejects NaN.
  if (!(x > 0)) return FailInField(kStatusNotPositiveNumber, kValueField);
  out.sigFigs = std::max(4, figures);
  // Example: 2 feet is 2 x 0.3048 = 0.6096 m. Dividing by each factor then gives 24 inches and
  // 0.6667 yards at 4 figures.
  const double base = x * units.units[unit].factor;
  for (const UnitDefinition& u : units.units) {
    const double converted = base / u.factor;
    // isnormal rejects zero, infinity, NaN and subnormals, so a value that underflows or overflows
    // in any one unit fails the whole request.
    if (!std::isnormal(converted)) return Fail(kStatusOutOfRange);
    out.units.push_back({converted, DisplaySigFigs(converted, out.sigFigs), u.label});
  }
  return 0;
}

std::string FormatConversionResult(const ConversionResult& r) {
  std::string text;
  // 24 bytes per unit only sets the initial capacity; the string grows as needed.
  text.reserve(r.units.size() * 24);
  for (const ConvertedUnit& u : r.units) {
    text += u.display;
    text += u.label;
    text += ';';
  }
  return text;
}

int ListUnits(int category, std::string& result) {
  result.clear();
  if (category < 0 || category >= static_cast<int>(std::size(kCategories))) return Fail(kStatusOutOfRange);
  for (const UnitDefinition& u : kCategories[category].units) {
    // The separator goes before every name but the first, so there is no trailing ';', unlike
    // FormatConversionResult.
    if (!result.empty()) result += ';';
    result += u.name;
  }
  return 0;
}

int ConvertUnits(int category, std::string_view request, std::string& result) {
  result.clear();
  const auto [unitText, value] = SplitAtFirstSemicolon(request);
  int unit = 0;
  // The index is read over the full int range; ComputeConversion checks it against the category.
  if (ReadWholeNumber(unitText, INT_MIN, INT_MAX, unit) != 0) {
    PlaceFaultInField(kUnitField);
    return 1;
  }
  ConversionResult r;
  if (const int code = ComputeConversion(category, unit, value, r)) return code;
  result = FormatConversionResult(r);
  return 0;
}

}  // namespace tavilor
