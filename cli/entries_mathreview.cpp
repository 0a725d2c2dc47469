// Entries for the math review: the significant-figure, notation, logarithm
// and quadratic sheets, unit conversion and the physical constants.

#include <climits>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "engine/mathreview/drill.h"
#include "engine/mathreview/logarithms.h"
#include "engine/mathreview/physical_constants.h"
#include "engine/mathreview/quadratic.h"
#include "engine/mathreview/scientific_notation.h"
#include "engine/mathreview/significant_figures.h"
#include "engine/mathreview/unit_conversion.h"
#include "engine/pages/number_rules.h"

namespace tavilor::cli {
namespace {

// Unlike the gas entries, these routines get the raw input with no markup and no page path.
template <int (*Run)(std::string_view, std::string&)>
int RunText(Call& call) {
  return Run(call.input, call.output);
}

int RunListUnits(Call& call) {
  int category = 0;
  // Any int is accepted here, so range checking is left to ListUnits; when the number cannot be
  // read, 1 is returned.
  if (ReadWholeNumber(call.input, INT_MIN, INT_MAX, category) != 0) return 1;
  return ListUnits(category, call.output);
}

// "category;k;value".
int RunConvertUnits(Call& call) {
  // Only the category is split off; `request` keeps "k;value" whole for ConvertUnits.
  const auto [categoryText, request] = SplitAtFirstSemicolon(call.input);
  int category = 0;
  if (ReadWholeNumber(categoryText, INT_MIN, INT_MAX, category) != 0) return 1;
  // An unreadable category stops the call before any conversion is tried.
  return ConvertUnits(category, request, call.output);
}

int RunListPhysicalConstants(Call& call) {
  // The input is ignored, so the entry works with no input at all.
  return ListPhysicalConstants(call.output);
}

const Register kSciAdd{{"SciAdd", "1.50e-2;2.5e-3", "a;b: the sum in scientific notation by decimal places",
                        RunText<SciAdd>, PageUse::kNone}};
const Register kSciSubtract{{"SciSubtract", "1.50e-2;2.5e-3",
                             "a;b: the difference in scientific notation by decimal places",
                             RunText<SciSubtract>, PageUse::kNone}};
const Register kSciMultiply{{"SciMultiply", "3.0e4;2.00e-2",
                             "a;b: the product in scientific notation by significant figures",
                             RunText<SciMultiply>, PageUse::kNone}};
const Register kSciDivide{{"SciDivide", "6.0e4;2.00e-2",
                           "a;b: the quotient in scientific notation by significant figures",
                           RunText<SciDivide>, PageUse::kNone}};
// With "3.14159;3" the value is rounded to three significant figures. A count above the figures x
// has is held at x's own count.
const Register kSigRoundOff{{"SigRoundOff", "3.14159;3",
                             "x;n: x rounded to n significant figures (never more than x has)",
                             RunText<SigRoundOff>, PageUse::kNone}};
const Register kSigAdd{
    {"SigAdd", "12.52;1.1", "a;b: the sum to the coarser decimal place", RunText<SigAdd>, PageUse::kNone}};
const Register kSigSubtract{{"SigSubtract", "12.52;1.1", "a;b: the difference to the coarser decimal place",
                             RunText<SigSubtract>, PageUse::kNone}};
// The count of figures in the result comes from the factor with fewer figures, and that count is
// printed after the value.
const Register kSigMultiply{{"SigMultiply", "8.314;298.15",
                             "a;b: the product with the fewer significant figures;that count",
                             RunText<SigMultiply>, PageUse::kNone}};
const Register kSigDivide{{"SigDivide", "6.0;2.000",
                           "a;b: the quotient with the fewer significant figures;that count",
                           RunText<SigDivide>, PageUse::kNone}};
const Register kCommonLog{{"CommonLog", "2.50", "log x with as many decimals as x has significant figures",
                           RunText<CommonLog>, PageUse::kNone}};
const Register kNaturalLog{{"NaturalLog", "100", "ln x with as many decimals as x has significant figures",
                            RunText<NaturalLog>, PageUse::kNone}};
const Register kLogOfProduct{
    {"LogOfProduct", "2.0;3.0;1",
     "a;b;type: a;b;log a;log b;result (type 1 log a + log b, 2 log a - log b, 3 ln a + ln b, 4 ln a - ln b)",
     RunText<LogOfProduct>, PageUse::kNone}};
// For "1;2;-8" the discriminant is 4 + 32 = 36, and the roots are (-2 ± 6)/2, that is 2 and -4.
const Register kSolveQuadratic{{"SolveQuadratic", "1;2;-8",
                                "a;b;c of a X^2 + b X + c = 0: b^2 - 4ac;X1;X2 (empty a, b as 1, c as 0)",
                                RunText<SolveQuadratic>, PageUse::kNone}};
// The description gives categories 0 to 9, and the sample lists category 9.
const Register kListUnits{{"ListUnits", "9", "category 0-9: the unit names", RunListUnits, PageUse::kNone}};
// "9;3;1" converts the value 1, given in unit 3 of category 9, into every unit of that category.
const Register kConvertUnits{{"ConvertUnits", "9;3;1",
                              "category;k;value: the value given in unit k in every unit of the category",
                              RunConvertUnits, PageUse::kNone}};
// No input: the tool may be called with the entry's name alone.
const Register kListPhysicalConstants{{"ListPhysicalConstants", "",
                                       "the constants table: name;symbol;value rows joined by |",
                                       RunListPhysicalConstants, PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
