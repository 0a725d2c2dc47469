#pragma once
// The physical constants of the constants table, and the ones the unit
// converter's factors are made of, so the two never disagree.

#include <span>
#include <string>
#include <string_view>

#include "engine/notation/molecular_weight.h"  // kAvogadroNumber

namespace tavilor {

// Exact by definition of the SI units.
inline constexpr double kElementaryCharge = 1.602176634e-19;  // C; an electron volt is this many J
inline constexpr double kPlanckConstant = 6.62607015e-34;     // J s
inline constexpr double kSpeedOfLight = 299792458;            // m/s
inline constexpr double kBoltzmannConstant = 1.380649e-23;    // J/K
inline constexpr double kStandardAtmosphere = 101325;         // Pa
// Measured.
inline constexpr double kAtomicMassUnit = 1.66053906660e-27;  // kg

// One row of the table: a row with an empty name and symbol gives the row
// above in another unit. Texts are marked text ("N`a`", "10^23^").
struct ConstantRow {
  std::string_view name;
  std::string_view symbol;
  std::string_view value;
};

// The 19 rows, in the order shown.
std::span<const ConstantRow> PhysicalConstants();

// "name;symbol;value" per row, rows joined by "|".
std::string FormatPhysicalConstants(std::span<const ConstantRow> rows);

// The entry: takes no input; always 0.
int ListPhysicalConstants(std::string& result);

}  // namespace tavilor
