/*
 * Computes and explains the pH of a buffer made of a weak acid or base and its salt, then the pH
 * after a strong base or acid is added to it. ComputeBuffer reads and checks the five fields into
 * a BufferState, WriteBufferPage renders that state, and CalcBuffer joins the two, storing the
 * state only when both succeed. ComputeBufferAddition depends on that stored state: it reuses the
 * buffer's concentrations, constant and decimals. CalcBufferAddition then appends its section to
 * the page file the Original step wrote. Both steps use x = K × C / Csalt, and a pH out of range
 * fails the step.
 */
#include "engine/acidbase/buffer.h"

#include <cmath>

#include "engine/acidbase/acid_base_common.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Field counts of the Original input (formula;C;K;salt;Csalt) and of the After Reaction input
// (volume+unit;formula;moles), which FieldReader::Split checks.
constexpr int kBufferFields = 5;
constexpr int kAdditionFields = 3;

// Turns marked display text into HTML for the page; formulas go through FormulaHtml instead.
std::string Html(std::string_view marked) {
  return MarkupToHtml(marked);
}

// pH from x = [H+] for an acid buffer, x = [OH-] for a base buffer.
double BufferPh(double x, bool base) {
  // For an acid buffer pH = -log x; for a base buffer pOH = -log x and pH = 14 - pOH. With K
  // 1.8e-5 and equal acid and salt concentrations, x is 1.8e-5, giving pH 4.74 for an acid and
  // 9.26 for a base.
  return base ? 14 + std::log10(x) : -std::log10(x);
}

// Writes the closing pH line of both pages, in the same acid or base form that BufferPh used, with
// the result in red.
void AppendPhLine(std::string& page, bool base, std::string_view x, std::string_view ph) {
  if (base) {
    Append(page, "\tpH = 14.0 + log[OH<sup>-</sup>] = 14.0 + log (", x, ") = <font color=\"red\">", ph,
           "</font><br><br>");
  } else {
    Append(page, "\tpH = -log[H<sup>+</sup>] = -log (", x, ") = <font color=\"red\">", ph, "</font><br><br>");
  }
}

}  // namespace

// ---- Original step -------------------------------------------------------------

int ComputeBuffer(std::string_view input, bool base, BufferState& out) {
  // Resetting first means any early return leaves type at kNoBuffer, so computed() stays false for
  // a half-read result.
  out = BufferState{};
  // The formulas first: "hc2h3o2" is a formula error, not a number gone wrong.
  FieldReader fields(input);
  std::string formula, salt;
  if (const int code = fields.Formula(0, formula, kAcidBaseFailCode)) return code;
  if (const int code = fields.Formula(3, salt, kAcidBaseFailCode)) return code;
  // Only an acid buffer derives a conjugate base; for a base buffer conjugateBase stays empty.
  if (!base) {
    // One H given up, so H`2`SO`4` is refused; "H" alone is no acid either.
    if (formula.size() < 2 || formula[0] != 'H' || formula[1] == '`')
      return FieldReader::FailIn(0, kStatusCheckAcidFormula, kAcidBaseFailCode);
    // The conjugate base is the acid less its leading H, so HC`2`H`3`O`2` gives C`2`H`3`O`2`. That
    // text must appear somewhere in the salt's formula, as it does in NaC`2`H`3`O`2`.
    out.conjugateBase = formula.substr(1);
    if (salt.find(out.conjugateBase) == std::string::npos)
      return FieldReader::FailIn(3, kStatusNoCommonConjugateBase, kAcidBaseFailCode);
    // The charge mark is added only after the search, so the search matches the ion as it is
    // written inside the salt's formula.
    out.conjugateBase += "^-^";
  }

  // A split failure returns 1 rather than kAcidBaseFailCode, matching the splitting statuses the
  // header lists.
  if (fields.Split(kBufferFields)) return 1;
  NumberInput c, k, cs;
  if (fields.Positive(1, c, kAcidBaseFailCode) || fields.Positive(2, k, kAcidBaseFailCode) ||
      fields.Positive(4, cs, kAcidBaseFailCode))
    return kAcidBaseFailCode;
  // Equilibrium K = x(Cs + x)/(C - x), with x neglected beside C and Cs, leaves x = K·C/Cs.
  const double x = k.value * c.value / cs.value;
  const double ph = BufferPh(x, base);
  // The pH is checked before anything is stored, so an out-of-range result leaves out reset.
  if (!IsShownPh(ph, false)) return Fail(kStatusPhOutOfRange, kAcidBaseFailCode);

  // n is the fewest figures among the fields. x is shown to n figures and the pH to n decimals,
  // and the After Reaction step reuses n for its own pH texts.
  const int n = fields.minimum();
  out.type = base ? kBaseBuffer : kAcidBuffer;
  out.formula = formula;
  out.salt = salt;
  out.concentration = c.value;
  out.constant = k.value;
  out.saltConcentration = cs.value;
  out.x = x;
  out.ph = ph;
  out.decimals = n;
  // The typed texts are kept as entered, so the page repeats the user's own numbers.
  out.concentrationText = c.display;
  out.constantText = k.display;
  out.saltConcentrationText = cs.display;
  out.xText = DisplaySigFigs(x, n);
  out.phText = PhText(ph, n);
  return 0;
}

void WriteBufferPage(const BufferState& b, std::string& page) {
  WritePageHead(page, "Buffered Solutions and pH changes");
  page +=
      "<STRONG><P>The pH of a Buffered Solution<br></STRONG></p> "
      "<P>A buffered solution is one that resists change in pH when either hydroxide ions or protons are "
      "added. A buffered solution may contain a weak acid and its salt or a weak base and its salt.</p>";
  const std::string formula = FormulaHtml(b.formula), salt = FormulaHtml(b.salt);
  const std::string c = Html(b.concentrationText), k = Html(b.constantText),
                    cs = Html(b.saltConcentrationText), x = Html(b.xText);
  // The base form names the conjugate acid without a formula, because conjugateBase is filled only
  // for acid buffers.
  if (b.isBase()) {
    Append(page, "<p>In your calculation, the initial concentration of the weak base, ", formula,
           ", in the buffered solution is:<br>", '\t', c, "M <br><br>", "The K<sub>b</sub> is:<br>   ", k,
           " <br><br> ", "The concentration of the salt of the weak base, ", salt, ", is:<br>   ", cs,
           "M <br><br> ", "In the solution, the equilibrium concentration of the weak base is: <br> (", c,
           " - x)M<br><br>", "The equilibrium concentration of conjugate acid of the weak base is: <br> (",
           cs, " + x)M<br><br>", "In the equilibrium relations of weak bases, K<sub>b</sub> = (x) (", cs,
           " + x) / (", c, " - x).<br>");
  } else {
    Append(page, "<p>In your calculation, the initial concentration of the weak acid, ", formula,
           ", in the buffered solution is:<br>", '\t', c, "M <br><br>", "The K<sub>a</sub> is:<br>   ", k,
           " <br><br> ", "The concentration of the salt of the weak acid, ", salt, ", is:<br>   ", cs,
           "M <br><br> ", "In the solution, the equilibrium concentration of the weak acid is: <br> (", c,
           " - x)M<br><br>", "The equilibrium concentration of conjugate base, ",
           FormulaHtml(b.conjugateBase), ", of the weak acid is: <br> (", cs, " + x)M<br><br>",
           "In the equilibrium relations of weak acids, K<sub>a</sub> = (x) (", cs, " + x) / (", c,
           " - x).<br>");
  }
  // This approximation line is shared by both forms; x is [H+] or [OH-] depending on the buffer
  // type.
  Append(page, "\tx &#8776; ", k, " x ", c, " / ", cs, " = ", x, " <br><br>");
  AppendPhLine(page, b.isBase(), x, b.phText);
  WritePageEnd(page);
}

// Computing into a local means a failure in either step leaves the caller's previous state, which
// is the After Reaction step's input, untouched.
int CalcBuffer(std::string_view input, bool base, BufferState& state, const std::string& pagePath) {
  BufferState computed;
  if (const int code = ComputeBuffer(input, base, computed)) return code;
  if (const int code = WriteResultPage(computed, WriteBufferPage, pagePath)) return code;
  state = std::move(computed);
  return 0;
}

int CalcBuffer(std::string_view input, std::string& result, const std::string& pagePath, bool base,
               BufferState& state) {
  // Cleared first, so a failed step returns an empty result.
  result.clear();
  if (const int code = CalcBuffer(input, base, state, pagePath)) return code;
  result = state.phText;
  return 0;
}

// ---- After Reaction step -------------------------------------------------------------

int ComputeBufferAddition(std::string_view input, const BufferState& buffer, BufferAdditionResult& out) {
  out = BufferAdditionResult{};
  // Without a successful Original step there is no buffer to add to.
  if (!buffer.computed()) return Fail(kStatusWrongInput, kAcidBaseFailCode);
  FieldReader fields(input);
  std::string added;
  // The added formula is read before splitting, as in the Original step.
  if (const int code = fields.Formula(1, added, kAcidBaseFailCode)) return code;
  if (fields.Split(kAdditionFields)) return 1;
  const int n = fields.minimum();
  UnitStep volume;
  if (fields.Volume(0, n, volume)) return 1;
  // Written as !(value > 0), so NaN is refused along with zero and negative volumes.
  if (!(volume.value > 0)) return FieldReader::FailIn(0, kStatusOutOfRange, kAcidBaseFailCode);
  NumberInput moles;
  if (fields.Positive(2, moles, kAcidBaseFailCode)) return kAcidBaseFailCode;

  const double v = volume.value;
  const double m = moles.value;
  out.buffer = buffer;
  out.added = added;
  out.volume = v;
  out.moles = m;
  // Moles before are concentration × volume. The added strong base (or acid) consumes the weak
  // species one for one and forms as much salt. For example, 1.0 L of 0.10 M acid and 0.10 M salt
  // plus 0.010 mol gives 0.090 and 0.110 mol. Then x = 1.8e-5 × 0.090/0.110 = 1.47e-5, the pH is
  // 4.83, and the change is +0.09.
  out.acidMoles = buffer.concentration * v;
  out.saltMoles = buffer.saltConcentration * v;
  out.acidMolesAfter = out.acidMoles - m;
  out.saltMolesAfter = out.saltMoles + m;
  // Zero or negative moles on either side means the buffer is overwhelmed; NaN also fails here.
  if (!(out.acidMolesAfter > 0 && out.saltMolesAfter > 0))
    return Fail(kStatusBufferOverwhelmed, kAcidBaseFailCode);
  // Both moles are divided by the same v, so the volume cancels in x and only the mole ratio
  // matters.
  const double acidConcentration = out.acidMolesAfter / v;
  const double saltConcentration = out.saltMolesAfter / v;
  out.x = buffer.constant * acidConcentration / saltConcentration;
  out.ph = BufferPh(out.x, buffer.isBase());
  if (!IsShownPh(out.ph, false)) return Fail(kStatusPhOutOfRange, kAcidBaseFailCode);
  out.change = out.ph - buffer.ph;

  out.volumeText = volume.display;
  out.molesText = moles.display;
  out.acidMolesText = DisplaySigFigs(out.acidMoles, n);
  out.saltMolesText = DisplaySigFigs(out.saltMoles, n);
  out.acidMolesAfterText = DisplaySigFigs(out.acidMolesAfter, n);
  out.saltMolesAfterText = DisplaySigFigs(out.saltMolesAfter, n);
  out.acidConcentrationText = DisplaySigFigs(acidConcentration, n);
  out.saltConcentrationText = DisplaySigFigs(saltConcentration, n);
  out.xText = DisplaySigFigs(out.x, n);
  // The pH and its change use the Original step's decimals, so both pH values on the page have the
  // same precision.
  out.phText = PhText(out.ph, buffer.decimals);
  out.changeText = PhText(out.change, buffer.decimals);
  return 0;
}

void WriteBufferAdditionPage(const BufferAdditionResult& r, std::string& page) {
  const BufferState& b = r.buffer;
  const bool base = b.isBase();
  const std::string v = Html(r.volumeText), m = Html(r.molesText), na = Html(r.acidMolesText),
                    ns = Html(r.saltMolesText), na2 = Html(r.acidMolesAfterText),
                    ns2 = Html(r.saltMolesAfterText), ca = Html(r.acidConcentrationText),
                    cs = Html(r.saltConcentrationText), x = Html(r.xText);
  page +=
      "<font face=\"verdana\", size=\"2\">"
      "<STRONG><P>pH Changes in Buffered Solutions<br></STRONG></p> ";
  if (base) {
    Append(page, "In ", v, "L of the solution, the moles of the base, ", FormulaHtml(b.formula),
           ", and its conjugated acid are:<br><br> ");
  } else {
    Append(page, "In ", v, "L of the solution, the moles of the acid, ", FormulaHtml(b.formula),
           ", and its conjugated base, ", FormulaHtml(b.conjugateBase), ", are:<br><br> ");
  }
  // These lines trace ComputeBufferAddition's numbers in order: moles before, moles after,
  // concentrations, then x.
  Append(page, v, "L x ", Html(b.concentrationText), "M = ", na, " mol<br>", v, "L x ",
         Html(b.saltConcentrationText), "M = ", ns, " mol<br><br>", "When ", m, " mol ", FormulaHtml(r.added),
         base ? " is added to the buffered solution, after reaction, the moles of the weak base and its "
                "conjugate "
                "acid became:<br><br>"
              : " is added to the buffered solution, after reaction, the moles of the weak acid and its "
                "conjugate "
                "base became:<br><br>",
         na, " - ", m, " = ", na2, " mol<br>", ns, " + ", m, " = ", ns2, " mol<br><br>",
         base ? "The concentrations of the base and its conjugate acid are:<br><br>"
              : "The concentrations of the acid and its conjugate base are:<br><br>",
         na2, " mol / ", v, "L = ", ca, "M<br>", ns2, " mol / ", v, "L = ", cs, "M<br><br>",
         base ? "In the equilibrium, K<sub>b</sub> = (x) (" : "In the equilibrium, K<sub>a</sub> = (x) (", cs,
         " + x) / ((", ca, " - x) <br>",
         base ? "   x = [OH<sup>-</sup>] &#8776; " : "   x = [H<sup>+</sup>] &#8776; ", Html(b.constantText),
         " x ", ca, " / ", cs, " = ", x, "<br><br>");
  AppendPhLine(page, base, x, r.phText);
  // The red value is the rounded stored change, not a difference of the two rounded pH texts
  // printed beside it.
  Append(page,
         base ? "The pH changes after added strong acid to the buffered solution is:<br>"
              : "The pH changes after added strong base to the buffered solution is:<br>",
         r.phText, " - ", b.phText, " = <font color=\"red\">", r.changeText, "</font><br><br>", "</font>");
  WritePageEnd(page);
}

int CalcBufferAddition(std::string_view input, const BufferState& buffer, BufferAdditionResult& out,
                       const std::string& originalPagePath) {
  if (const int code = ComputeBufferAddition(input, buffer, out)) return code;
  std::string page;
  page.reserve(4096);
  WriteBufferAdditionPage(out, page);
  // Any non-zero result from AppendPageFile becomes kPageNotWrittenCode, while out keeps the
  // computed values.
  return AppendPageFile(originalPagePath, page) != 0 ? kPageNotWrittenCode : 0;
}

int CalcBufferAddition(std::string_view input, std::string& result, const std::string& originalPagePath,
                       const BufferState& buffer) {
  // The unary + turns the captureless lambda into a plain function pointer, the extractor
  // TextEntry uses to take the new pH text from the result.
  return TextEntry(
      result, [&](BufferAdditionResult& r) { return CalcBufferAddition(input, buffer, r, originalPagePath); },
      +[](const BufferAdditionResult& r) { return r.phText; });
}

}  // namespace tavilor
