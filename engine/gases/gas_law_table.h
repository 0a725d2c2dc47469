#pragma once
// The tables the gas-law solver reads, one per law: its fields in input
// order, its result fields, and for each unknown the formula (operations in
// the order written) and the lines of the page that solve for it.

#include <array>
#include <span>
#include <string_view>

#include "engine/gases/gas_laws.h"
#include "engine/pages/number_rules.h"

namespace tavilor {

enum class GasField {
  kPressure,          // atm, mmHg, kPa
  kVolume,            // L, mL
  kTemperature,       // K, C, F
  kPlain,             // a bare number: moles, a density in g/L
  kMass,              // g, kg
  kMolarMass,         // a bare number, or a formula when it begins with a capital
  kMolarMassNumber,   // a bare number; empty when the next field holds the formula
  kMolarMassFormula,  // the formula of the molar mass
  kGasName,           // a name of VanDerWaalsTable
};

struct GasFieldEntry {
  GasField kind;
  GasQuantity quantity;
  std::string_view conversionLabel;  // the page line of its unit conversion, "%s" the sentence
};

// What a formula reads.
struct GasValues {
  std::array<double, kGasQuantityCount> v{};
  double a = 0;  // van der Waals constants of the real gas
  double b = 0;
  double operator[](GasQuantity q) const { return v[static_cast<std::size_t>(q)]; }
};
using GasFormula = double (*)(const GasValues&);

// A value shown in a page line: a quantity's display text (its quantity + 1)
// or a van der Waals constant. Zero ends the list.
enum GasArg : unsigned char {
  kArgEnd = 0,
  kArgA = kGasQuantityCount + 1,
  kArgB,
};
constexpr GasArg Arg(GasQuantity q) {
  return static_cast<GasArg>(q + 1);
}

struct GasUnknownBlock {
  GasQuantity unknown;
  GasFormula solve;
  std::string_view lead;          // the lines before the numbers are put in
  bool molarMassLine;             // then the molecular weight of the formula, when one was given
  std::string_view substitution;  // the formula with the values of `args`
  std::array<GasArg, 8> args;
  std::string_view result;  // "%s" the answer
};

struct GasLawTable {
  std::string_view title;
  bool temperatures;  // read the temperature fields as temperatures
  std::span<const GasFieldEntry> fields;
  std::span<const GasQuantity> outputs;  // the result fields, in order
  std::string_view prose;
  std::string_view finalHeading;  // before the calculation (may be empty)
  std::span<const GasUnknownBlock> blocks;
};

const GasLawTable& GasLawTableFor(GasLaw law);

// The units a number field takes (case not minded); without a unit a number
// is in the standard one.
bool TakesUnit(GasField kind, std::string_view unit);

// A temperature field of the gas pages: its unit checked (40), converted to
// kelvin with `sigFigs` as the caller's count, and above 0 K (20). Returns 0
// or 1 with the status recorded.
int ReadGasTemperature(std::string_view field, int sigFigs, UnitStep& out);

// The molecular-weight line of the density and molecular-weight pages: the
// formula, then the weight.
inline constexpr std::string_view kMolarMassLine =
    "<p>the molecular weight of %s is %s (referee the Moles module for the calculations of molecular "
    "weight).</p>\n";
// The sentence naming the real gas's constants: the gas, a, b.
inline constexpr std::string_view kVanDerWaalsLine =
    "<p>The van der Waals constants a and b of molecular %s is %s and %s, respectively.</p>";
inline constexpr std::string_view kUnitConversions = "   Unit Conversions:<br><br>";

}  // namespace tavilor
