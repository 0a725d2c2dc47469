#pragma once
// Boiling-point elevation and freezing-point depression of a solution of a
// non-volatile solute in one of seven solvents: from the solute amount and
// the solvent mass the four temperatures, or from a measured temperature (or
// change) the molality and the missing solute moles, mass, molecular weight
// or solvent mass. Built as every entry is (see solution_page.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pages/number_rules.h"
#include "engine/solutions/concentration_fields.h"

namespace tavilor {

struct SolventRecord {
  std::string_view formula;  // marked text
  double boilingPoint;       // C
  double kb;                 // C kg/mol
  double freezingPoint;      // C
  double kf;                 // C kg/mol
};
std::span<const SolventRecord> SolventTable();

// Writes the solvents' formulas in table order joined by ";".
void ListSolvents(std::string& buffer);

// Reads a temperature field into degrees Celsius: "c" (or no unit) as it is,
// "k" less 273.15, "F" by (F - 32) x 5/9. A change of temperature is
// converted as a change: "k" the same number, "F" times 5/9 without the
// offset. `sigFigs` is the count to display with; after a conversion it
// becomes the decimals kept (at most 2) plus 3. Returns 0 for a temperature,
// 1 for an absent one ("X", empty or unreadable), 2 after recording status 40
// for a unit that is no temperature's.
int TemperatureToCelsius(std::string_view field, int& sigFigs, UnitStep& out, bool change = false);

struct ColligativeResult {
  Quantity moles, mass, weight, solventMass, molality;  // mol, g, g/mol, kg, mol/kg
  Quantity deltaTb, tb, deltaTf, tf;                    // C
  std::string formula;                                  // solute formula (marked text)
  bool molesTyped = false, massGiven = false, weightGiven = false, weightFromFormula = false;
  // Which of the four temperature fields were typed (delta Tb, Tb, delta Tf, Tf).
  std::array<bool, 4> temperatureTyped{};
  int solvent = 0;          // row of SolventTable
  int colligativeCase = 0;  // 1 from the molality, 2 solute from a temperature, 3 solvent from it
  std::vector<std::string> outputs;
};

// Input: moles;mass;weight;formula;solvent mass;solvent;molality;delta Tb;Tb;
// delta Tf;Tf, masses followed by g or kg, temperatures by c, k or F, "X"
// for an empty field, formulas in marked text.
// Failures (code 1): the split's 20, 21, 38, 40, 62; 21 an unreadable
// formula; 59 no solvent; 60 a solvent not in the table; 67 neither a
// molality nor a temperature to work from; 64 a value beyond the range of numbers.
int ComputeColligative(std::string_view input, ColligativeResult& out);
std::string FormatColligativeResult(const ColligativeResult& r);
void WriteColligativePage(const ColligativeResult& r, std::string& page);
int CalcColligative(std::string_view input, ColligativeResult& out, const std::string& pagePath);
int CalcColligative(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
