#pragma once
// Interconversion of [H+], [OH-], pH and pOH: any one of them gives the other three.

#include <array>
#include <string>
#include <string_view>

namespace tavilor {

// What the number given is, and the order of the four values.
enum PhQuantity : int { kHydronium = 0, kHydroxide = 1, kPh = 2, kPoh = 3 };

struct PhInterconversionResult {
  int kind = kHydronium;  // the quantity given
  // [H+], [OH-], pH, pOH.
  std::array<double, 4> values{};
  // The same as display texts (marked text): the concentrations to the
  // precision's figures, pH and pOH with its decimals.
  std::array<std::string, 4> texts;
  // Figures of the concentration given, or decimals of the pH or pOH given.
  int precision = 0;
};

// `kind` is a PhQuantity, `number` the number as typed. Failures (code 1):
// 63 a kind outside 0 to 3 or a number that is not one; 64 a concentration
// below 1e-14, a number beyond the range of numbers, or a pH or pOH whose
// concentrations are not numbers any more (pH 400).
int ComputePhInterconversion(int kind, std::string_view number, PhInterconversionResult& out);

// "[H+];[OH-];pH;pOH", e.g. "1.0x10^-3^;1.0x10^-11^;3.00;11.00".
std::string FormatPhInterconversionResult(const PhInterconversionResult& r);

void WritePhInterconversionPage(const PhInterconversionResult& r, std::string& page);

int CalcPhInterconversion(int kind, std::string_view number, PhInterconversionResult& out,
                          const std::string& pagePath);
int CalcPhInterconversion(int kind, std::string_view number, std::string& result,
                          const std::string& pagePath);

}  // namespace tavilor
