// Entries for the number rules: significant figures, formatting and the unit
// step routines.

#include <climits>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor::cli {
namespace {

// "value;count": a whole number and an integer count.
int ReadValueAndCount(const std::string& input, int low, int high, double& value, int& count) {
  // The value is read into a double by ReadNumber, so it need not be whole.
  const auto [first, second] = SplitTwoFields(input);
  // Input without a semicolon is rejected before either field is read, so "5" alone is an illegal
  // number.
  if (input.find(';') == std::string::npos) return Fail(kStatusIllegalNumber);
  if (ReadNumber(first, value) != 0) return 1;
  // The count must lie in [low, high], and each caller sets its own bounds.
  return ReadWholeNumber(second, low, high, count);
}

int RunCountSigFigs(Call& call) {
  const int figures = CountSigFigs(call.input);
  // 9999 is CountSigFigs' failure value, and it maps to exit code 1.
  if (figures == 9999) return 1;
  call.output = std::to_string(figures);
  return 0;
}

int RunCheckNumberSyntax(Call& call) {
  // A copy is taken because CheckNumberSyntax edits the text in place, and the edited text is what
  // gets printed.
  std::string text = call.input;
  if (CheckNumberSyntax(text) != 0) return 1;
  call.output = text;
  return 0;
}

int RunFormatSigFigs(Call& call) {
  double value = 0;
  int figures = 0;
  // The range check only caps the count at kSigFigsLimit; CheckFigureCount then tests the count
  // against the value itself.
  if (ReadValueAndCount(call.input, INT_MIN, kSigFigsLimit, value, figures) != 0) return 1;
  if (CheckFigureCount(figures, value) != 0) return 1;
  call.output = FormatSigFigs(value, figures);
  return 0;
}

int RunFormatFixed(Call& call) {
  double value = 0;
  int decimals = 0;
  // Decimals must lie between 0 and kDecimalsLimit. "298.15;1" prints 298.15 with one decimal.
  if (ReadValueAndCount(call.input, 0, kDecimalsLimit, value, decimals) != 0) return 1;
  call.output = FormatFixed(value, decimals);
  return 0;
}

int RunToDisplayForm(Call& call) {
  return ToDisplayForm(call.input, call.output);
}

int RunExpandExponent(Call& call) {
  return ExpandExponent(call.input, call.output);
}

int RunSplitInputFields(Call& call) {
  SplitFields split;
  // Each field's figure count is printed with a ';' after it, and the minimum comes last, with no
  // ';' after it.
  if (const int code = SplitInputFields(call.input, 0, split)) return code;
  for (int figures : split.sigFigs) call.output += std::to_string(figures) + ";";
  call.output += std::to_string(split.minimum);
  return 0;
}

using StepRoutine = int (*)(std::string_view field, int sigFigs, UnitStep& out);

// "field" or "field;figures"; the figures default to the field's own count.
int RunUnitStep(Call& call, StepRoutine routine, const char* title) {
  const std::size_t semicolon = call.input.find(';');
  // With no semicolon, substr(0, npos) takes the whole input as the field.
  const std::string field = call.input.substr(0, semicolon);
  int figures = 0;
  // Without a count, the figures come from the field's own reading, so "100mL" keeps its own
  // count.
  if (semicolon == std::string::npos) {
    FieldFigures own;
    if (ReadNumberField(field, own) != 0) return 1;
    figures = own.sigFigs;
  } else if (ReadWholeNumber(std::string_view(call.input).substr(semicolon + 1), INT_MIN, kSigFigsLimit,
                             figures) != 0) {
    return 1;
  }
  UnitStep step;
  if (const int code = routine(field, figures, step)) return code;
  // The output is set before the page is written, so it stays set even when writing the page
  // fails.
  call.output = step.display;
  if (call.pageRequested) {
    std::string page;
    WritePageHead(page, title);
    page += "<p>";
    // The page has three cases: a converted quantity shows its step line, one already in the
    // target unit shows its display in red, and otherwise the field is reported as not a given
    // quantity.
    if (step.converted) {
      page += step.stepLine;
    } else if (!step.display.empty()) {
      // The display is copied because the HTML conversion edits it in place, while step.display is
      // already the output.
      std::string display = step.display;
      MarkupToHtmlInPlace(display);
      page += HtmlEscape(field) + " needs no conversion: <font color=\"red\">" + display + "</font><br><br>";
    } else {
      page += HtmlEscape(field) + " is not a given quantity.<br><br>";
    }
    page += "</p>\n";
    WritePageEnd(page);
    // A failed page write turns the whole call into exit code 1.
    if (WritePageFile(call.pagePath, page) != 0) return 1;
  }
  return 0;
}

int RunPressureToAtm(Call& call) {
  // Each unit entry differs only in its step routine and its page title.
  return RunUnitStep(call, PressureToAtm, "Pressure in Atmospheres");
}
int RunTemperatureToKelvin(Call& call) {
  return RunUnitStep(call, TemperatureToKelvin, "Temperature in Kelvin");
}
int RunVolumeToLiters(Call& call) {
  return RunUnitStep(call, VolumeToLiters, "Volume in Liters");
}
int RunVolumeToMilliliters(Call& call) {
  return RunUnitStep(call, VolumeToMilliliters, "Volume in Milliliters");
}
int RunMassToGrams(Call& call) {
  return RunUnitStep(call, MassToGrams, "Mass in Grams");
}
int RunMassToKilograms(Call& call) {
  return RunUnitStep(call, MassToKilograms, "Mass in Kilograms");
}

const Register kCountSigFigs{
    {"CountSigFigs", "250.", "the significant figures of a number", RunCountSigFigs, PageUse::kNone}};
const Register kCheckNumberSyntax{{"CheckNumberSyntax", "1.5e-3",
                                   "the number text without blanks when its syntax is valid",
                                   RunCheckNumberSyntax, PageUse::kNone}};
const Register kFormatSigFigs{{"FormatSigFigs", "99.96;3",
                               "value;figures: the value with that many significant figures",
                               RunFormatSigFigs, PageUse::kNone}};
const Register kToDisplayForm{{"ToDisplayForm", "100.",
                               "the display text (marked text, power of ten as superscript)",
                               RunToDisplayForm, PageUse::kNone}};
const Register kExpandExponent{{"ExpandExponent", "1.50e+003",
                                "an exponent-notation number as plain decimals", RunExpandExponent,
                                PageUse::kNone}};
const Register kFormatFixed{{"FormatFixed", "298.15;1", "value;decimals: the value with that many decimals",
                             RunFormatFixed, PageUse::kNone}};
const Register kSplitInputFields{{"SplitInputFields", "2.50;100mL;X",
                                  "the significant figures of each ';'-separated field, then the minimum",
                                  RunSplitInputFields, PageUse::kNone}};
// In the sample, the ";3" overrides the field's own significant figures with 3.
const Register kPressureToAtm{{"PressureToAtm", "750mmHg;3",
                               "field[;figures]: the pressure in atm (display text); --page keeps the step",
                               RunPressureToAtm, PageUse::kOnRequest}};
const Register kTemperatureToKelvin{
    {"TemperatureToKelvin", "25C", "field[;figures]: the temperature in K as printed; --page keeps the step",
     RunTemperatureToKelvin, PageUse::kOnRequest}};
const Register kVolumeToLiters{{"VolumeToLiters", "100mL",
                                "field[;figures]: the volume in L (display text); --page keeps the step",
                                RunVolumeToLiters, PageUse::kOnRequest}};
const Register kVolumeToMilliliters{
    {"VolumeToMilliliters", "2.5L", "field[;figures]: the volume in mL (display text); --page keeps the step",
     RunVolumeToMilliliters, PageUse::kOnRequest}};
const Register kMassToGrams{{"MassToGrams", "2.5kg",
                             "field[;figures]: the mass in g (display text); --page keeps the step",
                             RunMassToGrams, PageUse::kOnRequest}};
const Register kMassToKilograms{{"MassToKilograms", "30g",
                                 "field[;figures]: the mass in kg (display text); --page keeps the step",
                                 RunMassToKilograms, PageUse::kOnRequest}};

}  // namespace
}  // namespace tavilor::cli
