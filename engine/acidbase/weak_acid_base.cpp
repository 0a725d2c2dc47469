/*
 * Works out the pH of a weak acid (from Ka or from its percent dissociation, finding the other), a
 * weak base, a mixture of two weak acids and a salt whose ions act as a base or an acid. Each
 * topic has a Compute function that reads semicolon-separated fields through FieldReader into a
 * freshly reset AcidBaseRecord, filling both the numbers and their display texts. It also has a
 * Write function that renders an HTML explanation from only those texts and the record's mode. Two
 * Calc entries then join them: one passes compute and writer to ComputeAndWritePage with the page
 * path, the other wraps that in TextEntry with a formatter that turns the record into the result
 * text. SolveWeak is shared by the acid, base and mixture paths, and its approximate-or-exact
 * choice becomes the record's mode, which the writers switch on.
 */
#include "engine/acidbase/weak_acid_base.h"

#include <algorithm>
#include <cmath>

#include "engine/acidbase/acid_base_common.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// x = sqrt(K C), or the exact root when that is 5 % of C or more.
struct Equilibrium {
  // The equilibrium concentration: [H+] for the acid paths, [OH-] for the base path.
  double x = 0;
  // Set when the quadratic root was used; callers turn it into kExactRoot so the page shows that
  // form.
  bool exact = false;
};
// Compares sqrt(K C) as a percent of C with kApproximationPercent. For example, K = 1.8e-5 and C =
// 0.10 give x = 1.34e-3, only 1.34 % of C, so the square root is kept. K = 1e-2 and C = 0.01 give
// x = 0.01, 100 % of C, so WeakEquilibriumRoot is used instead. C is divided by here, so callers
// pass only values that passed Positive.
Equilibrium SolveWeak(double k, double c) {
  const double approximate = std::sqrt(k * c);
  if (approximate / c * 100 >= kApproximationPercent) return {WeakEquilibriumRoot(k, c), true};
  return {approximate, false};
}

// Display texts are kept as marked text in the record and converted to HTML only when a page is
// written.
std::string Html(std::string_view marked) {
  return MarkupToHtml(marked);
}

// "sqrt(k x c)" drawn with the root sign.
void AppendRoot(std::string& page, std::string_view k, std::string_view c) {
  Append(page, kRootOpen, k, " x ", c, kRootClose);
}
// "-k/2 + sqrt(k^2/4 + k x c)"; `grouped` puts k in brackets before its square.
void AppendExactRoot(std::string& page, std::string_view k, std::string_view c, bool grouped) {
  Append(page, '-', k, "/2 + ", kRootOpen);
  // Callers pass true for numeric values and false for symbol names, so a number such as one in
  // scientific notation is squared as a whole.
  if (grouped) {
    Append(page, '(', k, ')');
  } else {
    page += k;
  }
  Append(page, "<sup>2</sup>/4 + ", k, " x ", c, kRootClose);
}

// The pH value is shown in red; the base line below goes through 14 + log[OH-] instead.
void AppendAcidPhLine(std::string& page, std::string_view x, std::string_view ph) {
  Append(page, "\tpH = -log[H<sup>+</sup>] = -log (", x, ") = <font color=\"red\">", ph, "</font><br><br>");
}
void AppendBasePhLine(std::string& page, std::string_view x, std::string_view ph) {
  Append(page, "\tpH = 14.0 + log[OH<sup>-</sup>] = 14.0 + log (", x, ") = <font color=\"red\">", ph,
         "</font><br><br>");
}

// The salts: basic reads Ka and derives Kb, acidic the other way round.
int ComputeSalt(std::string_view input, bool basic, AcidBaseRecord& out) {
  // The record is reset first, so on any early failure no field from an earlier run survives,
  // apart from `basic`.
  out = AcidBaseRecord{};
  out.basic = basic;
  FieldReader fields(input);
  std::string salt;
  // The formula first: "nh4cl" is a formula error, not a number gone wrong.
  if (const int code = fields.Formula(0, salt, kAcidBaseFailCode)) return code;
  // Only after the formula has passed are the three fields counted.
  if (fields.Split(3)) return 1;
  NumberInput c, k;
  if (fields.Positive(1, c, kAcidBaseFailCode)) return kAcidBaseFailCode;
  if (fields.Positive(2, k, kAcidBaseFailCode)) return kAcidBaseFailCode;
  // n, taken from the reader over the fields read, sets the figures of every displayed value
  // below.
  const int n = fields.minimum();
  // The constant not given is derived: a basic salt reads Ka and gets Kb, an acidic one the
  // reverse. It is then used in the plain sqrt(K C) form with no exact-root check, unlike
  // SolveWeak.
  const double derived = kWaterIonProduct / k.value;
  const double x = std::sqrt(derived * c.value);
  // A basic salt's x is [OH-], so pH = 14 + log10 x; an acidic salt's x is [H+], so pH = -log10 x.
  const double ph = basic ? 14 + std::log10(x) : -std::log10(x);
  if (!IsShownPh(ph, false)) return Fail(kStatusPhOutOfRange, kAcidBaseFailCode);
  // The record's fields are filled only after the pH check passes.
  out.salt = salt;
  out.decimals = n;
  out.ph = ph;
  out.x = x;
  out.constant = derived;
  out.phText = PhText(ph, n);
  out.concentrationText = c.display;
  out.constantText = k.display;
  out.derivedConstantText = DisplaySigFigs(derived, n);
  out.xText = DisplaySigFigs(x, n);
  return 0;
}

}  // namespace

// Gives the pH text alone; the weak base, mixture and salt entries use it as their result.
std::string FormatPhResult(const AcidBaseRecord& r) {
  return r.phText;
}

// ---- Weak acid --------------------------------------------------------------

int ComputeWeakAcid(std::string_view input, AcidBaseRecord& out) {
  // Unlike the other computes, failures here return 1 rather than kAcidBaseFailCode.
  out = AcidBaseRecord{};
  FieldReader fields(input);
  if (fields.Split(3)) return 1;
  NumberInput c, ka, percent;
  // Only the concentration must be positive. Ka and the percent are read with Number, whose given
  // flag records whether the field was filled.
  if (fields.Positive(0, c, 1)) return 1;
  if (fields.Number(1, ka) || fields.Number(2, percent)) return 1;
  // A Ka at or above kWeakConstantLimit is rejected as not weak, with the failure pointing at
  // field 1.
  if (ka.value >= kWeakConstantLimit) return FieldReader::FailIn(1, kStatusNotWeakAcid, 1);
  // All of it dissociated is no weak acid, and x = C would divide by zero.
  if (percent.value >= 100) return FieldReader::FailIn(2, kStatusPercentageOutOfRange, 1);
  // One of Ka and the percent: the other is found. Neither points at Ka,
  // both at the percent.
  if (ka.given == percent.given) return FieldReader::FailIn(ka.given ? 2 : 1, kStatusWrongInput, 1);

  // n, taken from the reader, sets the figures of every text shown.
  const int n = fields.minimum();
  out.decimals = n;
  out.concentrationText = c.display;
  // When Ka is given, x comes from SolveWeak and the percent is derived as x / C x 100;
  // computedText then holds that percent.
  if (ka.given) {
    const Equilibrium eq = SolveWeak(ka.value, c.value);
    out.mode = eq.exact ? kExactRoot : kFromConstant;
    out.x = eq.x;
    out.constant = ka.value;
    out.percent = eq.x / c.value * 100;
    out.constantText = ka.display;
    out.percentText = DisplaySigFigs(out.percent, n);
    out.computedText = DropExponentZeros(FormatSigFigs(out.percent, n));
  } else {
    // When the percent is given, x = percent / 100 x C; for example, 10 % of 0.10 M gives x =
    // 0.010.
    out.x = percent.value * c.value * 0.01;
    out.percent = percent.value;
    // The test is strict here, while SolveWeak uses >=, so a percent exactly at
    // kApproximationPercent keeps the approximation. With x = 0.010 and C = 0.10, the exact Ka =
    // 1e-4 / 0.09 = 1.11e-3, against 1.0e-3 from x squared over C.
    out.mode = percent.value > kApproximationPercent ? kExactConstant : kFromPercent;
    out.constant = out.mode == kExactConstant ? out.x * out.x / (c.value - out.x) : out.x * out.x / c.value;
    out.percentText = percent.display;
    out.constantText = DisplaySigFigs(out.constant, n);
    out.computedText = DropExponentZeros(FormatSigFigs(out.constant, n));
  }
  // x is the [H+], so pH = -log10 x; the Ka = 1.8e-5, C = 0.10 case gives x = 1.34e-3 and a pH of
  // 2.87.
  out.ph = -std::log10(out.x);
  if (!IsShownPh(out.ph, true)) return Fail(kStatusPhOutOfRange);
  out.phText = PhText(out.ph, n);
  out.xText = DisplaySigFigs(out.x, n);
  return 0;
}

std::string FormatWeakAcidResult(const AcidBaseRecord& r) {
  std::string out;
  // The result is "pH;Ka;percent", with only the computed value filled. Given Ka it reads
  // "pH;;percent"; given the percent it reads "pH;Ka;".
  const bool kaComputed = r.mode == kFromPercent || r.mode == kExactConstant;
  Append(out, r.phText, ';', kaComputed ? r.computedText : "", ';', kaComputed ? "" : r.computedText);
  return out;
}

void WriteWeakAcidPage(const AcidBaseRecord& r, std::string& page) {
  WritePageHead(page, "Percent Dissociation of Weak Acids");
  page +=
      "<STRONG><P>Percent Dissociation of Weak Acids<br></STRONG></p> "
      "<p>Weak acids can dissociate in an aqueous solution to achieve equilibrium.  The percent dissociation "
      "is defined as follows:<br><br>"
      "   Percent dissociation = amount dissociated (mol/L) / initial concentration (mol/L) x 100%<br><br>"
      "In the usual approximation, the amounts dissociated (x) is pretty small compared with the initial "
      "concentration of the weak acid in the solution, therefore the x can be calculated as follows:<br><br>"
      "x<sup>2</sup> &#8776; concentration x Ka<br><br>"
      "The percent dissociation = x / initial concentration x 100% <br><br>"
      "<STRONG><P>Calculating Ka from Percent Dissociation<br></STRONG></p> "
      "Knowing the percent dissociation of a weak acid, the Ka can be calculated using the relations between "
      "Ka and percent dissociation:<br><br>"
      "<p>   Ka = x<sup>2</sup> / (concentration - x) &#8776; x<sup>2</sup> / concentration<br>"
      "<p><b>Final Calculations</b></p>";
  // Each text is converted once and shared by the lambdas and by every branch of the switch below.
  const std::string c = Html(r.concentrationText), ka = Html(r.constantText), x = Html(r.xText),
                    percent = Html(r.percentText);
  const auto concentrationLine = [&](const char* lead) { Append(page, lead, '\t', c, "M <br><br>"); };
  const auto kaLine = [&] { Append(page, "The Ka is:<br>   ", ka, " <br><br> "); };
  const auto percentLine = [&] {
    Append(page, "The percent dissociation = [H<sup>+</sup>] / initial concentration = ", x, " / ", c,
           " x 100.0= <font color=\"red\">", percent, "%</font></p>");
  };
  // kFromConstant shows the square root and kExactRoot the quadratic root. The default branch
  // covers both kFromPercent and kExactConstant, where Ka was derived from the percent.
  switch (r.mode) {
    case kFromConstant:
      concentrationLine("<p>In your calculations, the initial concentration of the weak acid is:<br>");
      kaLine();
      page += "In the equilibrium relations of weak acids, the x = [H<sup>+</sup>] = ";
      AppendRoot(page, "Ka", "Concentration");
      page += " = \t";
      AppendRoot(page, ka, c);
      Append(page, " = ", x, "<br><br>");
      AppendAcidPhLine(page, x, r.phText);
      percentLine();
      break;
    case kExactRoot:
      concentrationLine("<p>In your calculations, the initial concentration of the weak acid is:<br><br>");
      kaLine();
      page +=
          "Because the ratio of x to the initial concentration is larger than 5%, a more complex way has to "
          "be used to calculate the pH: <be><br>"
          "   x = [H<sup>+</sup>] = ";
      AppendExactRoot(page, "Ka", "Concentration", false);
      page += " = \t ";
      AppendExactRoot(page, ka, c, true);
      Append(page, " = ", x, "<br><br>");
      AppendAcidPhLine(page, x, r.phText);
      percentLine();
      break;
    default:  // Ka from the percent
      concentrationLine("<p>In your calculations, the initial concentration of the weak acid is:<br>");
      Append(
          page, "The percent dissociation is:<br>   ", percent, "% <br><br> ",
          "In the equilibrium relations of weak acids, the x = [H<sup>+</sup>] = percent dissociation / 100 "
          "x initial concentration = ",
          "\t ", percent, " / 100 x ", c, " = ", x, "<br><br>");
      AppendAcidPhLine(page, x, r.phText);
      // Shows the C - x denominator, matching the exact constant computed in ComputeWeakAcid.
      if (r.mode == kExactConstant) {
        Append(page, "The Ka = x<sup>2</sup> / (initial concentration - x) = ", x, " x ", x, " / (", c, " - ",
               x, ") = <font color=\"red\">", ka, "</font></p>");
      } else {
        Append(page, "The Ka = x<sup>2</sup> / initial concentration = ", x, " x ", x, " / ", c,
               "= <font color=\"red\">", ka, "</font></p>");
      }
      break;
  }
  WritePageEnd(page);
}

// Pairs the compute and the page writer with the page path.
int CalcWeakAcid(std::string_view input, AcidBaseRecord& out, const std::string& pagePath) {
  return ComputeAndWritePage(ComputeWeakAcid, WriteWeakAcidPage, input, out, pagePath);
}

// The text entry uses FormatWeakAcidResult, with its three slots, rather than the pH-only
// formatter of the other entries.
int CalcWeakAcid(std::string_view input, std::string& result, const std::string& pagePath) {
  return TextEntry(
      result, [&](AcidBaseRecord& r) { return CalcWeakAcid(input, r, pagePath); }, FormatWeakAcidResult);
}

// ---- Weak base ----------------------------------------------------------------

int ComputeWeakBase(std::string_view input, AcidBaseRecord& out) {
  out = AcidBaseRecord{};
  FieldReader fields(input);
  if (fields.Split(2)) return 1;
  NumberInput c, kb;
  if (fields.Positive(0, c, 1) || fields.Positive(1, kb, 1)) return 1;
  // A Kb at or above kWeakConstantLimit is rejected, pointing at field 1.
  if (kb.value >= kWeakConstantLimit) return FieldReader::FailIn(1, kStatusNotWeakBase, 1);
  const Equilibrium eq = SolveWeak(kb.value, c.value);
  const int n = fields.minimum();
  out.mode = eq.exact ? kExactRoot : kFromConstant;
  out.decimals = n;
  out.x = eq.x;
  out.constant = kb.value;
  // x is [OH-]; for example, Kb = 1.8e-5 and C = 0.10 give x = 1.34e-3, log10 x = -2.87 and a pH
  // of 11.13.
  out.ph = 14 + std::log10(eq.x);
  if (!IsShownPh(out.ph, true)) return Fail(kStatusPhOutOfRange);
  out.phText = PhText(out.ph, n);
  out.xText = DisplaySigFigs(eq.x, n);
  out.concentrationText = c.display;
  out.constantText = kb.display;
  return 0;
}

void WriteWeakBasePage(const AcidBaseRecord& r, std::string& page) {
  WritePageHead(page, "pH of Weak Bases ");
  const std::string c = Html(r.concentrationText), kb = Html(r.constantText), x = Html(r.xText);
  Append(page,
         "<p>The pH calculations of the solution containing weak bases are similar to those of weak acids. "
         "<br><br>"
         "x<sup>2</sup> &#8776; concentration x K<sub>b</sub><br><br>"
         "[OH<sup>-</sup>] = x<br><br>"
         "pH = 14.0 - pOH = 14.0 + log (x)<br><br>"
         "<p><b>Final Calculations</b></p>"
         "<p>In your calculations, the initial concentration of the weak base is:<br>",
         '\t', c, "M <br><br>", "The K<sub>b</sub> is:<br>   ", kb, " <br><br> ",
         "In the equilibrium relations of weak base, the x = [OH<sup>-</sup>] = ");
  // The mode set by ComputeWeakBase picks the quadratic or the plain root, both for the symbols
  // and for the numbers.
  if (r.mode == kExactRoot) {
    AppendExactRoot(page, "Kb", "Concentration", false);
    page += " = \t";
    AppendExactRoot(page, kb, c, true);
  } else {
    AppendRoot(page, "Kb", "Concentration");
    page += " = \t";
    AppendRoot(page, kb, c);
  }
  Append(page, " = ", x, "<br><br>");
  AppendBasePhLine(page, x, r.phText);
  WritePageEnd(page);
}

int CalcWeakBase(std::string_view input, AcidBaseRecord& out, const std::string& pagePath) {
  return ComputeAndWritePage(ComputeWeakBase, WriteWeakBasePage, input, out, pagePath);
}

int CalcWeakBase(std::string_view input, std::string& result, const std::string& pagePath) {
  return TextEntry(
      result, [&](AcidBaseRecord& r) { return CalcWeakBase(input, r, pagePath); }, FormatPhResult);
}

// ---- Mixture of two weak acids ----------------------------------------------------

int ComputeWeakAcidMixture(std::string_view input, AcidBaseRecord& out) {
  out = AcidBaseRecord{};
  FieldReader fields(input);
  if (fields.Split(4)) return 1;
  NumberInput c1, c2, ka1, ka2;
  // The pointer array lets one loop test all four fields, with the index matching each field's
  // position so a failure points at the right one.
  NumberInput* const numbers[] = {&c1, &c2, &ka1, &ka2};
  for (int i = 0; i < 4; ++i) {
    if (fields.Positive(i, *numbers[i], kAcidBaseFailCode)) return kAcidBaseFailCode;
  }
  const double larger = std::max(ka1.value, ka2.value);
  const double smaller = std::min(ka1.value, ka2.value);
  // The failure points at the field of the larger Ka: field 2 when Ka1 is larger or equal, field 3
  // otherwise.
  if (larger >= kWeakConstantLimit)
    return FieldReader::FailIn(ka1.value >= ka2.value ? 2 : 3, kStatusNotWeakAcid, kAcidBaseFailCode);
  // With Ka values within a factor of 100, the single-acid treatment below would not hold, so the
  // input is refused; a ratio of exactly 100 passes.
  if (larger / smaller < 100) return Fail(kStatusAcidStrengthsTooClose, kAcidBaseFailCode);
  // The acid that gives more H+ is the one with the larger Ka x C: a strong
  // but dilute acid gives less than a weaker, concentrated one.
  out.dominantAcid = ka1.value * c1.value >= ka2.value * c2.value ? 1 : 2;
  // For example, Ka1 = 1e-4 with C1 = 0.001 gives 1e-7, while Ka2 = 1e-6 with C2 = 1.0 gives 1e-6,
  // so acid 2 dominates despite its smaller Ka.
  const NumberInput& c = out.dominantAcid == 1 ? c1 : c2;
  const NumberInput& ka = out.dominantAcid == 1 ? ka1 : ka2;
  // Only the dominant acid enters the equilibrium; the other acid's H+ is ignored.
  const Equilibrium eq = SolveWeak(ka.value, c.value);
  const int n = fields.minimum();
  out.mode = eq.exact ? kExactRoot : kFromConstant;
  out.decimals = n;
  out.x = eq.x;
  out.ph = -std::log10(eq.x);
  if (!IsShownPh(out.ph, false)) return Fail(kStatusPhOutOfRange, kAcidBaseFailCode);
  out.phText = PhText(out.ph, n);
  out.xText = DisplaySigFigs(eq.x, n);
  // Both acids' texts are stored whichever dominates; the page chooses between them by
  // dominantAcid.
  out.concentrationText = c1.display;
  out.constantText = ka1.display;
  out.concentration2Text = c2.display;
  out.constant2Text = ka2.display;
  return 0;
}

void WriteWeakAcidMixturePage(const AcidBaseRecord& r, std::string& page) {
  WritePageHead(page, "Weak Acid Mixtures");
  page +=
      "<STRONG><P>The pH of Weak Acid Mixtures<br></STRONG></p> "
      "<p>In the calculations for the pH of a solution containing two weak acids of very different "
      "strengths, "
      " the acid with the larger product of Ka and concentration is the dominant producer of H<sup>+</sup>. "
      "The pH of the solution can be calculated as only the dominant acid is existed, "
      "while the contributions to pH from another acid is negligible.<br><br>"
      "<p><b>Final Calculations</b></p>";
  // The dominant acid's number picks its texts and its labels, so the formulas show Ka1 or Ka2 to
  // match.
  const bool first = r.dominantAcid == 1;
  const std::string c = Html(first ? r.concentrationText : r.concentration2Text);
  const std::string ka = Html(first ? r.constantText : r.constant2Text);
  const std::string x = Html(r.xText);
  const std::string_view kaName = first ? "Ka1" : "Ka2";
  const std::string_view cName = first ? "concentration 1" : "concentration 2";
  page += first ? "<p>The acid 1 is the dominant producer of H<sup>+</sup>,<br><br>"
                : "<p>The acid2 is the dominant producer of H<sup>+</sup>,<br><br>";
  if (r.mode == kExactRoot) {
    page +=
        "Because the ratio of x to the initial concentration is larger than 5%, a more complex way has to be "
        "used to calculate the pH.<br>"
        "[H<sup>+</sup>] = x = ";
    AppendExactRoot(page, kaName, cName, false);
    page += " = ";
    AppendExactRoot(page, ka, c, true);
  } else {
    page += "[H<sup>+</sup>] = x = ";
    AppendRoot(page, kaName, cName);
    page += " = ";
    AppendRoot(page, ka, c);
  }
  Append(page, " = ", x, "<br><br>");
  AppendAcidPhLine(page, x, r.phText);
  WritePageEnd(page);
}

int CalcWeakAcidMixture(std::string_view input, AcidBaseRecord& out, const std::string& pagePath) {
  return ComputeAndWritePage(ComputeWeakAcidMixture, WriteWeakAcidMixturePage, input, out, pagePath);
}

int CalcWeakAcidMixture(std::string_view input, std::string& result, const std::string& pagePath) {
  return TextEntry(
      result, [&](AcidBaseRecord& r) { return CalcWeakAcidMixture(input, r, pagePath); }, FormatPhResult);
}

// ---- Salts ------------------------------------------------------------------------

int ComputeSaltBasic(std::string_view input, AcidBaseRecord& out) {
  // The basic salt reads Ka and derives Kb.
  return ComputeSalt(input, true, out);
}

// The acidic salt reads Kb and derives Ka.
int ComputeSaltAcidic(std::string_view input, AcidBaseRecord& out) {
  return ComputeSalt(input, false, out);
}

void WriteSaltPage(const AcidBaseRecord& r, std::string& page) {
  // One writer serves both salts; r.basic picks the wording, the constants and which pH line is
  // written.
  WritePageHead(page, r.basic ? "Salts that Produce Basic Solutions" : "Salts that Produce Acidic Solutions");
  const std::string c = Html(r.concentrationText), k = Html(r.constantText),
                    derived = Html(r.derivedConstantText), x = Html(r.xText);
  Append(page, "<p>In the aqueous solution of the salt, ", FormulaHtml(r.salt),
         r.basic ? ", the ions broke up from the salt behave as a base.<br><br>"
                 : ", the ions broke up from the salt behave as a acid.<br><br>",
         "The pH of the solution was calculated as follows:<br><br>",
         r.basic ? "K<sub>b</sub> = K<sub>w</sub>/K<sub>a</sub> = 1.0 x 10<sup>-14</sup> / "
                 : "K<sub>a</sub> = K<sub>w</sub>/K<sub>b</sub> = 1.0 x 10<sup>-14</sup> / ",
         k, " = ", derived, " <br><br>",
         r.basic ? "As the pH calculations for the weak base,<br><br>x = [OH<sup>-</sup>] = "
                 : "As the pH calculations for the weak acid,<br><br>x = [H<sup>+</sup>] = ");
  // Always the plain square-root form, since ComputeSalt never uses the exact root.
  AppendRoot(page, r.basic ? "Kb" : "Ka", "Concentration");
  page += " = \t";
  AppendRoot(page, derived, c);
  Append(page, " = ", x, "<br><br>");
  if (r.basic) {
    AppendBasePhLine(page, x, r.phText);
  } else {
    AppendAcidPhLine(page, x, r.phText);
  }
  WritePageEnd(page);
}

int CalcSaltBasic(std::string_view input, AcidBaseRecord& out, const std::string& pagePath) {
  return ComputeAndWritePage(ComputeSaltBasic, WriteSaltPage, input, out, pagePath);
}

int CalcSaltBasic(std::string_view input, std::string& result, const std::string& pagePath) {
  return TextEntry(
      result, [&](AcidBaseRecord& r) { return CalcSaltBasic(input, r, pagePath); }, FormatPhResult);
}

int CalcSaltAcidic(std::string_view input, AcidBaseRecord& out, const std::string& pagePath) {
  return ComputeAndWritePage(ComputeSaltAcidic, WriteSaltPage, input, out, pagePath);
}

int CalcSaltAcidic(std::string_view input, std::string& result, const std::string& pagePath) {
  return TextEntry(
      result, [&](AcidBaseRecord& r) { return CalcSaltAcidic(input, r, pagePath); }, FormatPhResult);
}

}  // namespace tavilor
