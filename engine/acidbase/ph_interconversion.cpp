/*
 * Converts any one of [H+], [OH-], pH and pOH into all four, and explains the conversion on a
 * page. ComputePhInterconversion reads the typed number twice, once for its figures and once for
 * its value, then fills values and texts. Both Calc entries write the page only after the
 * computation succeeds. The text entry returns the four texts joined by semicolons in PhQuantity
 * order.
 */
#include "engine/acidbase/ph_interconversion.h"

#include <cmath>

#include "engine/acidbase/acid_base_common.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {

int ComputePhInterconversion(int kind, std::string_view number, PhInterconversionResult& out) {
  out = PhInterconversionResult{};
  // A kind outside the enum fails before the number is read.
  if (kind < kHydronium || kind > kPoh) return Fail(kStatusWrongInput);
  // The number is the input's one field; a failure keeps the character
  // the number rules found.
  const auto failInNumber = [](EngineStatus status) { return FailAt(status, {0, GetFaultPlace().position}); };
  FieldFigures figures;
  // ReadNumberField yields the significant figures and decimal place that set the output
  // precision. Only a too-long input keeps its own status; every other failure becomes wrong
  // input.
  if (ReadNumberField(number, figures) != 0) {
    if (GetEngineStatus() == kStatusInputTooLong) return failInNumber(kStatusInputTooLong);
    return failInNumber(kStatusWrongInput);
  }
  double a = 0;
  if (ReadNumber(number, a) != 0) {
    // Too long or beyond the range of numbers keep their own status.
    const auto status = static_cast<EngineStatus>(GetEngineStatus());
    if (status != kStatusInputTooLong && status != kStatusOutOfRange) return failInNumber(kStatusWrongInput);
    return failInNumber(status);
  }
  out.kind = kind;
  auto& [h, oh, ph, poh] = out.values;
  switch (kind) {
    case kHydronium:
    case kHydroxide: {
      // Concentrations below Kw are refused, so the other concentration, Kw/a, never exceeds 1 M;
      // writing !(a >= …) also refuses NaN.
      if (!(a >= kWaterIonProduct)) return FailAt(kStatusOutOfRange, {0});
      out.precision = figures.sigFigs;
      const double given = a;
      // Example: [H+] typed as 1.0 x 10^-3 has two figures. It gives p = 3, pH 3 and pOH 11, and
      // precision 2 shows both concentrations to two figures and pH and pOH to two decimals.
      const double other = kWaterIonProduct / a;
      const double p = -std::log10(a);
      if (kind == kHydronium) {
        h = given, oh = other, ph = p, poh = 14 - p;
      } else {
        oh = given, h = other, poh = p, ph = 14 - p;
      }
      break;
    }
    default:
      // Only kPh and kPoh reach here, since the kind was range-checked. The decimal place of the
      // typed value sets the precision, so 3.00 gives 2 and [H+] shows as 1.0 x 10^-3.
      out.precision = figures.decimalPlace;
      if (kind == kPh) {
        ph = a, poh = 14 - a;
      } else {
        poh = a, ph = 14 - a;
      }
      // Each concentration comes from its own p-value as a power of ten, not from Kw/h.
      h = std::pow(10.0, -ph);
      oh = std::pow(10.0, -poh);
      // pH 400 leaves no concentration to print.
      if (!(std::isfinite(h) && h > 0 && std::isfinite(oh) && oh > 0)) return FailAt(kStatusOutOfRange, {0});
      break;
  }
  // A whole number typed with trailing zeros (pH 10) has a negative decimal
  // place: the concentrations then keep two figures and the pH no decimals.
  const int figuresShown = out.precision > 0 ? out.precision : 2;
  // texts is indexed by PhQuantity, which fixes the order FormatPhInterconversionResult joins them
  // in.
  out.texts[kHydronium] = DisplaySigFigs(h, figuresShown);
  out.texts[kHydroxide] = DisplaySigFigs(oh, figuresShown);
  out.texts[kPh] = PhText(ph, out.precision);
  out.texts[kPoh] = PhText(poh, out.precision);
  return 0;
}

std::string FormatPhInterconversionResult(const PhInterconversionResult& r) {
  std::string out;
  Append(out, r.texts[0], ';', r.texts[1], ';', r.texts[2], ';', r.texts[3]);
  return out;
}

void WritePhInterconversionPage(const PhInterconversionResult& r, std::string& page) {
  WritePageHead(page, "pH values and Hydronium ion concentrations");
  page +=
      "<STRONG><P>Dissociation of Water<br></STRONG> "
      "The dissociation of a water molecule is the formation "
      "of equal amounts of hydronium ion and hydroxide ion:<p>"
      "<p>   H<sub>2</sub>O --> H<sup>+</sup> + OH<sup>-</sup></p>"
      "<p>And at any time, the product of the hydronium and hydroxide ion molarities in an aqueous solution, "
      "at 25&#176C, must equal 1.00 x 10<sup>-14</sup>.</p>"
      "The pH and pOH are the convenient ways to represent molarities of hydronium ion and hydroxide ion. "
      "<STRONG><P>pH and pOH<br></STRONG> "
      "The pH and pOH of a solution are defined as: </p>"
      "<p>   pH = -log[H<sup>+</sup>]<br>"
      "   pOH =\t-log[OH<sup>-</sup>]</p>"
      "<p>and <br>"
      "  pH + pOH = 14.00</p>"
      "<FONT COLOR=blue><EM><P>This module "
      "calculates any of these values: pH, pOH, [H<sup>+</sup>] and [OH<sup>-</sup>], "
      "if any one of them is known.</P></FONT></EM> ";
  // Copies are converted to HTML, so the result's marked texts stay unchanged.
  std::string h = r.texts[kHydronium], oh = r.texts[kHydroxide], ph = r.texts[kPh], poh = r.texts[kPoh];
  for (std::string* text : {&h, &oh, &ph, &poh}) MarkupToHtmlInPlace(*text);
  page += "<p><b>Final Calculations</b></p><p>Your input:<br>";

  // The lines the kinds share.
  constexpr std::string_view kH = "[H<sup>+</sup>]", kOh = "[OH<sup>-</sup>]";
  // given closes the input paragraph and opens the Conversions paragraph, so every branch below
  // must end with </p>.
  const auto given = [&](std::string_view name, std::string_view value) {
    Append(page, "   ", name, " = <font color=\"red\">", value, "</font></p>", "<p>Conversions:<br>");
  };
  // "[OH-] = 1.00 x 10^-14 / [H+] = ..." and the other way round.
  const auto quotient = [&](std::string_view wanted, std::string_view known, std::string_view knownValue,
                            std::string_view value, std::string_view end) {
    Append(page, "   ", wanted, " = 1.00 x 10<sup>-14</sup> / ", known, " = 1.00 x 10<sup>-14</sup> / ",
           knownValue, " = <font color=\"red\">", value, "</font>", end);
  };
  const auto complement = [&](std::string_view wanted, std::string_view known, std::string_view knownValue,
                              std::string_view value) {
    Append(page, "   ", wanted, " = 14.00 - ", known, " = 14.00 - (", knownValue, ") = <font color=\"red\">",
           value, "</font></p>");
  };
  // Concentration kinds take pH from [H+] even when [OH-] was given, then pOH from pH. pH kinds
  // take [H+] as a power of ten and [OH-] by the quotient.
  switch (r.kind) {
    case kHydronium:
    case kHydroxide:
      if (r.kind == kHydronium) {
        given(kH, h);
        quotient(kOh, kH, h, oh, "<br>");
      } else {
        given(kOh, oh);
        quotient(kH, kOh, oh, h, "<br>");
      }
      Append(page, "   pH = -log[H<sup>+</sup>] = -log (", h, ") = <font color=\"red\">", ph, "</font><br>");
      Append(page, "   pOH = 14.00 - pH = 14.00 - ", ph, " = <font color=\"red\">", poh, "</font></p>");
      break;
    default:
      if (r.kind == kPh) {
        given("pH", ph);
        complement("pOH", "pH", ph, poh);
      } else {
        given("pOH", poh);
        complement("pH", "pOH", poh, ph);
      }
      Append(page, "   [H<sup>+</sup>] = 10<sup>-pH</sup> = 10<sup>-(", ph, ")</sup> = <font color=\"red\">",
             h, "</font><br>");
      quotient(kOh, kH, h, oh, "</p>");
      break;
  }
  WritePageEnd(page);
}

// The page is written only after a successful computation; a computation failure code passes
// through unchanged.
int CalcPhInterconversion(int kind, std::string_view number, PhInterconversionResult& out,
                          const std::string& pagePath) {
  if (const int code = ComputePhInterconversion(kind, number, out)) return code;
  return WriteResultPage(out, WritePhInterconversionPage, pagePath);
}

int CalcPhInterconversion(int kind, std::string_view number, std::string& result,
                          const std::string& pagePath) {
  // FormatPhInterconversionResult turns the result into the text entry's semicolon-joined answer.
  return TextEntry(
      result, [&](PhInterconversionResult& r) { return CalcPhInterconversion(kind, number, r, pagePath); },
      FormatPhInterconversionResult);
}

}  // namespace tavilor
