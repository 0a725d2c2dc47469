/*
 * Solves three acid–base titrations from six semicolon fields: strong acid with strong base, and a
 * weak acid or weak base with a strong titrant. Each Compute entry reads the fields through
 * ReadTitration at the positions of its FieldLayout. It finds the titrant volume to equivalence
 * and the initial and equivalence pH, and FinishTitration builds the texts and the
 * TitrationRecord. The Calc entries compute and then write the page; the text entries also hand
 * back the record. TitrationPh and MakeTitrationCurve use that record to give the pH at any added
 * volume. The curve solves the full charge balance for weak systems, while the page uses
 * square-root approximations.
 */
#include "engine/acidbase/titration.h"

#include <algorithm>
#include <cmath>

#include "engine/acidbase/acid_base_common.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Every page's input has six fields; kNoField marks a quantity that a layout does not read.
constexpr int kTitrationFields = 6;
constexpr int kNoField = -1;

// Where each quantity stands in a page's input.
struct FieldLayout {
  int acid, acidVolume, acidConcentration, ka, base, baseVolume, baseConcentration, kb;
};
// Strong: acid;Va;Ca;base;Vb;Cb. Weak acid: acid;Va;Ca;Ka;base;Cb, with the base volume solved
// for. Weak base: acid;Ca;base;Vb;Cb;Kb.
constexpr FieldLayout kStrongLayout{0, 1, 2, kNoField, 3, 4, 5, kNoField};
constexpr FieldLayout kWeakAcidLayout{0, 1, 2, 3, 4, kNoField, 5, kNoField};
constexpr FieldLayout kWeakBaseLayout{0, kNoField, 1, kNoField, 2, 3, 4, 5};

// The count written after position `at`: a subscript "`2`", plain digits, or 1.
int CountAt(std::string_view s, std::size_t at) {
  if (at < s.size() && s[at] == '`') ++at;
  int count = 0;
  bool digits = false;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) {
    // Capped at 1000 so a long run of digits cannot overflow int; any count above 1 is refused by
    // the callers anyway.
    count = std::min(count * 10 + (s[at] - '0'), 1000);
    digits = true;
  }
  // No digits means a lone atom or group, counted once.
  return digits ? count : 1;
}

// The H written first: "H`2`SO`4`" 2, "HCl" 1, "Hg..." and "NH`3`" 0.
int LeadingHydrogens(std::string_view formula) {
  if (formula.empty() || formula[0] != 'H') return 0;
  // A lower-case second letter makes the H part of another symbol, such as Hg or He.
  if (formula.size() > 1 && formula[1] >= 'a' && formula[1] <= 'z') return 0;
  return CountAt(formula, 1);
}

// The OH groups: "(OH)`2`" 2, "NaOH" 1, "NH`3`" 0.
int HydroxideGroups(std::string_view formula) {
  if (const std::size_t group = formula.find("(OH)"); group != std::string_view::npos)
    return CountAt(formula, group + 4);
  // Without parentheses, any OH counts as one group; (OH) with no count after it gives 1 through
  // CountAt.
  return formula.find("OH") != std::string_view::npos ? 1 : 0;
}

// The numbers of a titration as read from its fields.
struct TitrationInputs {
  NumberInput acidConcentration, baseConcentration, constant;
  double acidVolume = 0, baseVolume = 0;  // mL, 0 when not given
  bool acidVolumeGiven = false, baseVolumeGiven = false;
  int decimals = 0;
};

int ReadVolume(const FieldReader& fields, int index, int figures, double& millilitres, bool& given) {
  given = !fields.field(index).empty();
  UnitStep step;
  if (fields.Volume(index, figures, step)) return 1;
  // Volume's value is in litres here; × 1000 gives mL, the unit the record, the page and the curve
  // use.
  millilitres = step.value * 1000;
  return 0;
}

// The formulas (before the numbers: "hcl" is a formula error), then the split
// and the numbers. Every pH is printed with the fewest figures of the fields.
int ReadTitration(std::string_view input, const FieldLayout& layout, TitrationResult& out,
                  TitrationInputs& in) {
  FieldReader fields(input);
  if (const int code = fields.Formula(layout.acid, out.acid, kAcidBaseFailCode)) return code;
  if (const int code = fields.Formula(layout.base, out.base, kAcidBaseFailCode)) return code;
  // Each acid is taken to give one H+ and each base one OH-: H`2`SO`4` would
  // need twice the volume reported.
  if (LeadingHydrogens(out.acid) > 1)
    return FieldReader::FailIn(layout.acid, kStatusChemicalFormulaError, kAcidBaseFailCode);
  if (HydroxideGroups(out.base) > 1)
    return FieldReader::FailIn(layout.base, kStatusChemicalFormulaError, kAcidBaseFailCode);

  if (fields.Split(kTitrationFields)) return 1;
  in.decimals = fields.minimum();
  if (fields.Positive(layout.acidConcentration, in.acidConcentration, kAcidBaseFailCode) ||
      fields.Positive(layout.baseConcentration, in.baseConcentration, kAcidBaseFailCode))
    return kAcidBaseFailCode;
  // Only one constant is read: the weak acid layout has ka, the weak base layout kb, and the
  // strong layout neither, so constant stays unread there.
  const int constantField = layout.ka != kNoField ? layout.ka : layout.kb;
  if (constantField != kNoField && fields.Positive(constantField, in.constant, kAcidBaseFailCode))
    return kAcidBaseFailCode;
  if (layout.acidVolume != kNoField &&
      ReadVolume(fields, layout.acidVolume, in.decimals, in.acidVolume, in.acidVolumeGiven))
    return 1;
  if (layout.baseVolume != kNoField &&
      ReadVolume(fields, layout.baseVolume, in.decimals, in.baseVolume, in.baseVolumeGiven))
    return 1;
  // The raw fields are kept so the strong-acid text answer can echo them back.
  for (int i = 0; i < kTitrationFields; ++i) out.fields.push_back(fields.field(i));
  return 0;
}

// The results common to the three pages, once the volumes and pH are known.
int FinishTitration(const TitrationInputs& in, TitrationResult& out) {
  // neededVolume is a ratio of concentrations and a volume; a non-finite or non-positive result
  // fails before any text is made.
  if (!std::isfinite(out.neededVolume) || !(out.neededVolume > 0))
    return Fail(kStatusOutOfRange, kAcidBaseFailCode);
  if (!IsShownPh(out.initialPh, false) || !IsShownPh(out.equivalencePh, false))
    return Fail(kStatusPhOutOfRange, kAcidBaseFailCode);
  const int n = in.decimals;
  TitrationRecord& r = out.record;
  r.decimals = n;
  r.acidConcentration = in.acidConcentration.value;
  r.baseConcentration = in.baseConcentration.value;
  out.initialPhText = PhText(out.initialPh, n);
  out.equivalencePhText = PhText(out.equivalencePh, n);
  out.neededVolumeText = DisplaySigFigs(out.neededVolume, n);
  out.acidConcentrationText = in.acidConcentration.display;
  out.baseConcentrationText = in.baseConcentration.display;
  out.constantText = in.constant.display;
  // Millimoles are M × mL; the page shows both sides, which agree at equivalence.
  out.acidMillimolesText = DisplaySigFigs(r.acidConcentration * r.acidVolume, n);
  out.baseMillimolesText = DisplaySigFigs(r.baseConcentration * r.baseVolume, n);
  // The weak pages show the given volume to one decimal place and add x; the strong page shows it
  // to n figures.
  if (out.kind == TitrationKind::kStrongAcidStrongBase) {
    out.givenVolumeText = DisplaySigFigs(out.givenVolume, n);
  } else {
    out.givenVolumeText = FormatFixed(out.givenVolume, 1);
    out.xText = DisplaySigFigs(out.x, n);
  }
  return 0;
}

// ---- The charge balance ----------------------------------------------------------

// What is dissolved after mixing, in M: the ions of the strong acid and base,
// a weak acid (total, with its Ka) and a weak base (total, with the Ka of its
// conjugate acid).
struct Solution {
  double strongCation = 0, strongAnion = 0;
  // ka and conjugateKa default to 1 so the shares stay finite when no weak species is present; its
  // term is then multiplied by zero.
  double weakAcid = 0, ka = 1;
  double weakBase = 0, conjugateKa = 1;
};

// [H+] from [H+] + [M+] + [BH+] = [OH-] + [X-] + [A-]. The difference of the
// two sides grows with [H+], so the root is one; it is found on ln [H+] by
// Newton's steps kept inside a bracket that halves when a step leaves it.
double SolveHydronium(const Solution& s) {
  const double kw = kWaterIonProduct;
  // balance returns the positive side minus the negative side. slope is its derivative with
  // respect to u = ln h: d/du = h·d/dh, and h times each share's derivative is ±share·(1 − share).
  const auto balance = [&](double h, double& slope) {
    const double acidShare = s.ka / (s.ka + h);
    const double baseShare = h / (s.conjugateKa + h);
    slope = h + s.weakBase * baseShare * (1 - baseShare) + kw / h + s.weakAcid * acidShare * (1 - acidShare);
    return h + s.strongCation + s.weakBase * baseShare - kw / h - s.strongAnion - s.weakAcid * acidShare;
  };
  // With every positive term at its largest the root lies above `low`; with
  // every negative one at its largest it lies below `high`.
  const double up = s.strongCation + s.weakBase;
  // up and down are the largest possible totals of positive and negative solute ions; with no
  // solute, both bounds come out at √Kw.
  const double down = s.strongAnion + s.weakAcid;
  const double waterIons = 2 * std::sqrt(kw);  // hypot keeps huge amounts from overflowing
  // low solves h² + up·h = Kw in the cancellation-free form 2Kw/(up + √(up² + 4Kw)); high solves
  // h² − down·h = Kw.
  double low = std::log(2 * kw / (up + std::hypot(up, waterIons)));
  double high = std::log((down + std::hypot(down, waterIons)) / 2);
  double u = 0.5 * (low + high);
  // At most 200 steps. Each step shrinks the bracket by the balance's sign, which rises with h,
  // then takes a Newton step, falling back to bisection when that step would leave the bracket.
  for (int i = 0; i < 200; ++i) {
    double slope = 0;
    const double value = balance(std::exp(u), slope);
    if (value == 0) break;
    if (value > 0) {
      high = u;
    } else {
      low = u;
    }
    double next = u - value / slope;
    if (!(next >= low && next <= high)) next = 0.5 * (low + high);
    // Converged once a step moves ln h by less than 1e-12, a relative change in h of about that
    // size.
    const bool done = std::fabs(next - u) < 1e-12;
    u = next;
    if (done) break;
  }
  return std::exp(u);
}

double PhOf(const Solution& s) {
  return -std::log10(SolveHydronium(s));
}

// ---- Page ----------------------------------------------------------------------

std::string Html(std::string_view marked) {
  return MarkupToHtml(marked);
}

}  // namespace

// ---- Entries ---------------------------------------------------------------------

int ComputeTitrationSASB(std::string_view input, TitrationResult& out) {
  out = TitrationResult{};
  out.kind = TitrationKind::kStrongAcidStrongBase;
  TitrationInputs in;
  if (const int code = ReadTitration(input, kStrongLayout, out, in)) return code;
  // Exactly one volume: the other solution is the titrant. Neither given
  // points at the acid's, both at the base's.
  if (in.acidVolumeGiven == in.baseVolumeGiven)
    return FieldReader::FailIn(in.acidVolumeGiven ? kStrongLayout.baseVolume : kStrongLayout.acidVolume,
                               kStatusWrongInput, kAcidBaseFailCode);
  TitrationRecord& r = out.record;
  const double ca = in.acidConcentration.value, cb = in.baseConcentration.value;
  if (in.acidVolumeGiven) {
    r.mode = kAcidVolumeGiven;
    r.acidVolume = out.givenVolume = in.acidVolume;
    // Equivalence is where the moles match: Vb = Ca·Va/Cb. For example, 25.0 mL of 0.10 M acid
    // with 0.20 M base needs 12.5 mL, and the initial pH is -log 0.10 = 1.00.
    r.baseVolume = out.neededVolume = ca * in.acidVolume / cb;
    out.initialPh = -std::log10(ca);
  } else {
    r.mode = kBaseVolumeGiven;
    r.baseVolume = out.givenVolume = in.baseVolume;
    r.acidVolume = out.neededVolume = cb * in.baseVolume / ca;
    // A strong base analyte gives pOH = -log Cb, so pH = 14 + log Cb.
    out.initialPh = 14 + std::log10(cb);
  }
  // Strong acid and strong base are taken as neutral at equivalence.
  out.equivalencePh = 7;
  return FinishTitration(in, out);
}

namespace {

// A weak acid titrated with a strong base, or a weak base with a strong acid:
// the analyte's volume and constant given, the titrant's volume found. The
// base's pH is 14 less the acid's formula.
int ComputeWeakTitration(std::string_view input, TitrationKind kind, TitrationResult& out) {
  out = TitrationResult{};
  out.kind = kind;
  const bool acid = kind == TitrationKind::kWeakAcidStrongBase;
  TitrationInputs in;
  // The weak acid layout has no base volume and the weak base layout no acid volume, so only the
  // analyte's volume is read.
  const FieldLayout& layout = acid ? kWeakAcidLayout : kWeakBaseLayout;
  if (const int code = ReadTitration(input, layout, out, in)) return code;
  const double given = acid ? in.acidVolume : in.baseVolume;
  // A missing analyte volume reads as 0 and is reported at its own field; NaN also fails here.
  if (!(given > 0))
    return FieldReader::FailIn(acid ? layout.acidVolume : layout.baseVolume, kStatusOutOfRange,
                               kAcidBaseFailCode);
  TitrationRecord& r = out.record;
  const double analyte = acid ? in.acidConcentration.value : in.baseConcentration.value;
  const double titrant = acid ? in.baseConcentration.value : in.acidConcentration.value;
  const double k = in.constant.value;
  (acid ? r.ka : r.kb) = k;
  (acid ? r.acidVolume : r.baseVolume) = out.givenVolume = given;
  (acid ? r.baseVolume : r.acidVolume) = out.neededVolume = analyte * given / titrant;
  // x ≈ √(K·C), neglecting x beside C; for example, Ka 1.8e-5 and 0.10 M give x = 1.34e-3 and pH
  // 2.87.
  out.x = std::sqrt(k * analyte);
  // At the equivalence point the salt's ion reacts with water, K = Kw/K.
  const double salt =
      std::sqrt(out.neededVolume * titrant * (kWaterIonProduct / k) / (out.neededVolume + given));
  out.initialPh = acid ? -std::log10(out.x) : 14 + std::log10(out.x);
  out.equivalencePh = acid ? 14 + std::log10(salt) : -std::log10(salt);
  return FinishTitration(in, out);
}

}  // namespace

int ComputeTitrationWASB(std::string_view input, TitrationResult& out) {
  return ComputeWeakTitration(input, TitrationKind::kWeakAcidStrongBase, out);
}

int ComputeTitrationWBSA(std::string_view input, TitrationResult& out) {
  return ComputeWeakTitration(input, TitrationKind::kStrongAcidWeakBase, out);
}

// The strong page's answer echoes the six input fields, then gives the initial pH, equivalence pH
// and needed volume, all separated by ';'.
std::string FormatTitrationResult(const TitrationResult& r) {
  std::string out;
  if (r.kind == TitrationKind::kStrongAcidStrongBase) {
    for (const std::string& field : r.fields) Append(out, field, ';');
  }
  Append(out, r.initialPhText, ';', r.equivalencePhText, ';', r.neededVolumeText);
  return out;
}

void WriteTitrationPage(const TitrationResult& r, std::string& page) {
  WritePageHead(page, "Titrations and pH Curves");
  page +=
      "<STRONG><P>Titrations and pH Curves<br></STRONG></p> "
      "<p>The amount of acid or base in a solution can be determined by titration. "
      "The process of titration involves a solution of known concentration (titrant) delivered from a buret "
      "into the solution of unknown concentration until the stoichiometric point is achieved. "
      "The key point in acid-base titration is to calculate the pH of the solution when different amount of "
      "the titrant are added. "
      "A pH curve is a plot of the pH changes in the solution as a function of the amount of titrant added. "
      "<br><br>";
  const std::string acid = FormulaHtml(r.acid), base = FormulaHtml(r.base);
  const std::string ca = Html(r.acidConcentrationText), cb = Html(r.baseConcentrationText);
  const std::string given = Html(r.givenVolumeText), needed = Html(r.neededVolumeText);
  // The analyte is the solution whose volume was given; the titrant is the other.
  const bool baseAnalyte =
      r.kind == TitrationKind::kStrongAcidWeakBase ||
      (r.kind == TitrationKind::kStrongAcidStrongBase && r.record.mode == kBaseVolumeGiven);
  // baseAnalyte is true for the weak base page, and for the strong page when the base volume was
  // given.
  const std::string_view analyte = baseAnalyte ? base : acid, titrant = baseAnalyte ? acid : base;
  const std::string_view analyteC = baseAnalyte ? cb : ca, titrantC = baseAnalyte ? ca : cb;
  // va and vb are the acid's and base's volumes: the analyte's was given and the titrant's is the
  // needed one.
  const std::string_view va = baseAnalyte ? needed : given, vb = baseAnalyte ? given : needed;

  switch (r.kind) {
    case TitrationKind::kStrongAcidWeakBase:
      page += "<STRONG><P>Weak Base-Strong Acid Titrations<br></STRONG></p> ";
      break;
    case TitrationKind::kWeakAcidStrongBase:
      page += "<STRONG><P>Weak Acid-Strong Base Titrations<br></STRONG></p> ";
      break;
    case TitrationKind::kStrongAcidStrongBase:
      page += "<STRONG><P>Strong Acid-Strong Base Titrations<br></STRONG></p> ";
      break;
  }
  Append(page, "<p><strong>The titration of ", given, "mL of ", analyteC, "M ", analyte, " with ", titrantC,
         "M ", titrant, "</strong> <br><br>");
  switch (r.kind) {
    case TitrationKind::kStrongAcidWeakBase:
    case TitrationKind::kWeakAcidStrongBase: {
      const bool weakBase = r.kind == TitrationKind::kStrongAcidWeakBase;
      const std::string x = Html(r.xText), k = Html(r.constantText);
      Append(page, weakBase ? "For the weak base " : "For the weak acid ", analyte,
             ", the initial pH of the solution can be calculated below:<br><br>", "x &#8776; ", kRootOpen,
             weakBase ? "Kb" : "Ka", " x [", analyte, ']', kRootClose, " = ", kRootOpen, k, " x ", analyteC,
             kRootClose, " = ", x, "<br><br>");
      if (weakBase) {
        Append(page, "pH = 14.0 +  log([x]) = 14.0 +  log(", x, ") = <font color=\"red\">", r.initialPhText,
               "</font> <br><br>");
      } else {
        Append(page, "pH = - log([x]) = - log(", x, ") = <font color=\"red\">", r.initialPhText,
               "</font> <br><br>");
      }
      break;
    }
    case TitrationKind::kStrongAcidStrongBase:
      if (baseAnalyte) {
        Append(page, "Because the ", base,
               " is a strong base, the initial pH of the solution is determined by:<br><br>",
               "pH = 14.0 + log([OH<sup>-</sup>]) = 14.0 + log(", cb, ") = <font color=\"red\">",
               r.initialPhText, "</font> <br><br>");
      } else {
        Append(page, "Because the ", acid,
               " is a strong acid, the initial pH of the solution is determined by:<br><br>",
               "pH = -log([H<sup>+</sup>]) = -log(", ca, ") = <font color=\"red\">", r.initialPhText,
               "</font> <br><br>");
      }
      break;
  }
  // The strong page prints a fixed 7.00 rather than equivalencePhText, which would carry n
  // decimals.
  Append(page, "When added ", needed, "mL of ", titrantC, "M ", titrant,
         ", the equilibrium point of the titration was achieved: <br><br>", acid, ": ", ca, "M x ", va,
         "mL = ", Html(r.acidMillimolesText), "mmol<br>", base, ": ", cb, "M x ", vb,
         "mL = ", Html(r.baseMillimolesText), "mmol<br><br>",
         "The pH at the equilibrium point is <font color=\"red\">",
         r.kind == TitrationKind::kStrongAcidStrongBase ? std::string_view("7.00") : r.equivalencePhText,
         "</font>, and the volume of the titrant (", titrantC, "M ", titrant,
         ") needed to achieve the equilibrium is <font color=\"red\">", needed, "mL</font>: <br><br>",
         "The pH curve of the titration is shown at left.</P>");
  WritePageEnd(page);
}

namespace {

using TitrationCompute = int (*)(std::string_view, TitrationResult&);

int CalcTitration(TitrationCompute compute, std::string_view input, TitrationResult& out,
                  const std::string& pagePath) {
  return ComputeAndWritePage(compute, WriteTitrationPage, input, out, pagePath);
}

int CalcTitrationText(TitrationCompute compute, std::string_view input, std::string& result,
                      TitrationRecord& record, const std::string& pagePath) {
  // result and record change only when the computation and the page writing both succeed; result
  // is cleared first.
  result.clear();
  TitrationResult r;
  if (const int code = CalcTitration(compute, input, r, pagePath)) return code;
  result = FormatTitrationResult(r);
  record = r.record;
  return 0;
}

}  // namespace

int CalcTitrationSASB(std::string_view input, TitrationResult& out, const std::string& pagePath) {
  return CalcTitration(ComputeTitrationSASB, input, out, pagePath);
}
int CalcTitrationWASB(std::string_view input, TitrationResult& out, const std::string& pagePath) {
  return CalcTitration(ComputeTitrationWASB, input, out, pagePath);
}
int CalcTitrationWBSA(std::string_view input, TitrationResult& out, const std::string& pagePath) {
  return CalcTitration(ComputeTitrationWBSA, input, out, pagePath);
}
int CalcTitrationSASB(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath) {
  return CalcTitrationText(ComputeTitrationSASB, input, result, record, pagePath);
}
int CalcTitrationWASB(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath) {
  return CalcTitrationText(ComputeTitrationWASB, input, result, record, pagePath);
}
int CalcTitrationWBSA(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath) {
  return CalcTitrationText(ComputeTitrationWBSA, input, result, record, pagePath);
}

// ---- Curve ------------------------------------------------------------------------

double TitrationPhSASB(double added, const TitrationRecord& r) {
  // mode names which volume was typed; the curve varies the other one, the titrant's.
  const bool acidAdded = r.mode == kBaseVolumeGiven;
  const double va = acidAdded ? added : r.acidVolume;
  const double vb = acidAdded ? r.baseVolume : added;
  // Strong acid and base react whole: only the excess and water's own ions remain.
  const double excess = (va * r.acidConcentration - vb * r.baseConcentration) / (va + vb);
  const double root = std::hypot(excess, 2 * std::sqrt(kWaterIonProduct));
  // For a negative excess, the equivalent form 2Kw/(root − excess) avoids subtracting nearly equal
  // numbers.
  const double h = excess >= 0 ? (excess + root) / 2 : 2 * kWaterIonProduct / (root - excess);
  return -std::log10(h);
}

double TitrationPhWASB(double added, const TitrationRecord& r) {
  // Both species are diluted by the total volume in mL; the strong base's cation enters the
  // balance as strongCation.
  const double total = r.acidVolume + added;
  Solution s;
  s.weakAcid = r.acidConcentration * r.acidVolume / total;
  s.ka = r.ka;
  s.strongCation = r.baseConcentration * added / total;
  return PhOf(s);
}

double TitrationPhWBSA(double added, const TitrationRecord& r) {
  const double total = r.baseVolume + added;
  Solution s;
  s.weakBase = r.baseConcentration * r.baseVolume / total;
  // A weak base enters the balance through its conjugate acid, whose Ka is Kw/Kb.
  s.conjugateKa = kWaterIonProduct / r.kb;
  s.strongAnion = r.acidConcentration * added / total;
  return PhOf(s);
}

double TitrationPh(TitrationKind kind, double added, const TitrationRecord& record) {
  switch (kind) {
    case TitrationKind::kWeakAcidStrongBase:
      return TitrationPhWASB(added, record);
    case TitrationKind::kStrongAcidWeakBase:
      return TitrationPhWBSA(added, record);
    case TitrationKind::kStrongAcidStrongBase:
      break;
  }
  // The strong kind breaks out of the switch to reach this return, which also handles any other
  // value.
  return TitrationPhSASB(added, record);
}

TitrationCurve MakeTitrationCurve(const TitrationResult& r) {
  TitrationCurve curve;
  curve.range = r.range();
  // Points are spaced at 0.5% of range, starting from zero added volume; largestPh starts from the
  // first point.
  const double step = curve.range * 0.005;
  curve.points.reserve(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const double volume = i * step;
    const double ph = TitrationPh(r.kind, volume, r.record);
    curve.points.push_back({volume, ph});
    curve.largestPh = i == 0 ? ph : std::max(curve.largestPh, ph);
  }
  return curve;
}

}  // namespace tavilor
