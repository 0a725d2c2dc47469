#pragma once
// The reference list of standard formation data: every line of the built-in
// THERMODYNAMIC table, which has no header line.

#include <array>
#include <string>
#include <vector>

namespace tavilor {

// Substance and state (marked text), enthalpy and free energy of formation
// (kJ/mol), entropy (J/(K mol)); "N/A" for an empty field.
using ThermodynamicRow = std::array<std::string, 4>;

// Every row, from the table's first line on.
std::vector<ThermodynamicRow> ReadThermodynamicList();

// One row a line, its four cells joined by ";".
std::string FormatThermodynamicList(const std::vector<ThermodynamicRow>& rows);

}  // namespace tavilor
