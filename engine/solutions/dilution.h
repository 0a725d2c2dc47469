#pragma once
// Dilution and mixing: M1 V1 (+ M2 V2) = Md Vd, with the stock solution
// (M1, V1), an optional second solution of the same solute (M2, V2) and the
// diluted one (Md, Vd). Built as every entry is (see solution_page.h).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions/concentration_fields.h"

namespace tavilor {

enum DilutionQuantity : int { kDilutionM1, kDilutionV1, kDilutionM2, kDilutionV2, kDilutionMd, kDilutionVd };
enum class DilutionSource { kNone, kStock, kSecond, kBoth };

struct DilutionResult {
  std::array<Quantity, 6> q;  // molarities and volumes in mL, in the order of the input
  std::array<bool, 6> given{};
  int dilutionCase = 0;  // 1 to 7, the first that matches (see CalcDilution)
  DilutionSource source = DilutionSource::kNone;
  std::vector<std::string> outputs;
};

// Input: M1;V1;M2;V2;Md;Vd, volumes followed by l or ml, "X" when empty.
// The case, the first that matches: 1 M1 missing with V1 given; 2 V1 missing
// with M1 given; 3 M2, Md and Vd missing; 4 V2 missing with M2 given; 5 all
// of M1, V1, M2, V2 given and Md missing; 6 Md missing; 7 Vd missing.
// Failures (code 1): the split's 20, 21, 38, 40, 62; 56 a quantity the case
// needs is missing; 65 a diluted molarity not below the stock's; 66 a diluted
// volume not above the other volume; 64 a value beyond the range of numbers.
int ComputeDilution(std::string_view input, DilutionResult& out);
std::string FormatDilutionResult(const DilutionResult& r);
void WriteDilutionPage(const DilutionResult& r, std::string& page);
int CalcDilution(std::string_view input, DilutionResult& out, const std::string& pagePath);
int CalcDilution(std::string_view input, std::string& result, const std::string& pagePath);

}  // namespace tavilor
