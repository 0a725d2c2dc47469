#pragma once
// The gas laws of one state change or one state: Boyle's, Charles's,
// Gay-Lussac's, Avogadro's and the combined law, the ideal gas law (plain,
// with density, with mass and molecular weight) and the van der Waals
// equation. One solver reads every law from its table: the fields and their
// kinds, the formulas for each unknown and the lines of its page.
//
// Built as every entry is (see solution_page.h): ComputeGasLaw gives the
// typed result, FormatGasLawResult the result text, WriteGasLawPage the page.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavilor {

enum class GasLaw {
  kBoyle,
  kCharles,
  kGayLussac,
  kAvogadro,
  kCombined,
  kIdeal,
  kIdealDensity,
  kIdealMass,
  kReal
};

// The quantities a law works with: the eight of the two-state laws (a
// single-state law uses the first of each pair), then those of the ideal-gas
// pages. Values are in atm, L, K, mol, g/L, g and g/mol.
enum GasQuantity : int {
  kGasP1,
  kGasP2,
  kGasV1,
  kGasV2,
  kGasT1,
  kGasT2,
  kGasN1,
  kGasN2,
  kGasDensity,
  kGasMass,
  kGasMolarMass,
  kGasQuantityCount
};

// What one calculation read and found, per quantity. Display texts are
// marked text; conversion sentences are the HTML step lines of the unit
// routines, set only for a quantity given in a unit other than the standard one.
struct GasLawRecord {
  std::array<double, kGasQuantityCount> value{};
  std::array<std::string, kGasQuantityCount> display;
  std::array<bool, kGasQuantityCount> converted{};
  std::array<std::string, kGasQuantityCount> conversion;
  int unknown = 0;            // 1-based position of the unknown in the law's input order
  std::string formula;        // the formula the molar mass came from (marked text)
  bool formulaGiven = false;  // the molar mass came from `formula`
  int gasIndex = -1;          // the real gas's row of VanDerWaalsTable
};

struct VanDerWaalsConstants {
  std::string_view name;  // marked text, as the real-gas page lists it
  double a;               // L^2 atm / mol^2
  double b;               // L / mol
};
// The 20 gases of the real-gas page, in its order.
std::span<const VanDerWaalsConstants> VanDerWaalsTable();

struct GasLawResult {
  GasLaw law = GasLaw::kBoyle;
  GasLawRecord record;
  GasQuantity unknown = kGasP1;
  int precision = 0;   // significant figures of the answer
  std::string answer;  // display text of the unknown (marked text)
  int answerSlot = 0;  // the unknown's result field, 0-based
  int slotCount = 0;   // result fields of the law
};

// The input is the law's fields in order joined by ";", each number directly
// followed by its unit (750mmHg, 2.5L, 25C; moles and densities bare), the
// unknown as "X", formulas and the gas name in marked text:
//   Boyle, Charles, Gay-Lussac, Avogadro: P1;V1;P2;V2  V1;T1;V2;T2  P1;T1;P2;T2  V1;n1;V2;n2
//   combined: P1;V1;T1;P2;V2;T2     ideal: P;V;T;n     with density: P;d;T;M (M a number or a formula)
//   with molecular weight: P;V;T;m;M;formula (an empty M takes the formula)
//   real gas: P;V;T;n;gas name (one of VanDerWaalsTable)
// Failures (code 1): 21 not exactly one unknown, an empty or zero field, or a
// real gas pressure or volume that is not positive (V not above n b); 20 a
// negative field or a temperature not above 0 K; 38, 40 the number syntax
// (40 also a unit the field does not take); 62 too many fields; 64 a value
// beyond the range of numbers; 44 a real gas with the temperature or the
// moles unknown; 43 a gas not in the table; the parser's statuses for the formula.
int ComputeGasLaw(GasLaw law, std::string_view input, GasLawResult& out);

// The law's result fields joined by ";", only the unknown's filled:
// Boyle with V2 unknown gives ";;;4.0".
std::string FormatGasLawResult(const GasLawResult& r);

void WriteGasLawPage(const GasLawResult& r, std::string& page);

// Compute, then write the page to `pagePath` (5/80 when it cannot be written).
int CalcGasLaw(GasLaw law, std::string_view input, GasLawResult& out, const std::string& pagePath);

// The text entries: the result text above, empty on failure.
int CalcBoyle(std::string_view input, std::string& result, const std::string& pagePath);
int CalcCharles(std::string_view input, std::string& result, const std::string& pagePath);
int CalcGayLussac(std::string_view input, std::string& result, const std::string& pagePath);
int CalcAvogadro(std::string_view input, std::string& result, const std::string& pagePath);
int CalcCombinedGas(std::string_view input, std::string& result, const std::string& pagePath);
int CalcIdealGas(std::string_view input, std::string& result, const std::string& pagePath);
int CalcIdealGasDensity(std::string_view input, std::string& result, const std::string& pagePath);
int CalcIdealGasMass(std::string_view input, std::string& result, const std::string& pagePath);
int CalcRealGas(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
