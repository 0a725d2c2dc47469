/*
 * Solves dilution and mixing problems of the form M1 x V1 + M2 x V2 = Md x Vd, with volumes in
 * milliliters. ComputeDilution reads six fields, completes volumes that follow from the others,
 * and sums the solute from whichever molarity-and-volume pairs are known. It then picks one of
 * seven cases by which values are missing and fills the result slots for what it solved.
 * WriteDilutionPage writes the formula lines for the stored case, so it needs a result that
 * ComputeDilution filled; the CalcDilution overloads chain these steps.
 */
#include "engine/solutions/dilution.h"

#include "engine/gases/page_lines.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

using enum FieldRule;
// Six fields, each a molarity followed by a volume converted to milliliters: the stock, the second
// solution and the diluted one.
constexpr std::array kRules{kPlain, kVolumeToMilliliters, kPlain, kVolumeToMilliliters,
                            kPlain, kVolumeToMilliliters};

// Shared by cases 2 and 7, where V2 is derived as the rest of the diluted volume.
constexpr std::string_view kV2Line =
    "<p>V<sub>2</sub> = V<sub>d</sub> - V<sub>1</sub> = %s - %s = <font color=\"red\"> %s mL</font> </p>\n\n";
constexpr std::string_view kVdLine =
    "<p>V<sub>d</sub> = V<sub>1</sub> + V<sub>2</sub> = %s + %s = <font color=\"red\"> %s mL</font> </p>\n\n";

}  // namespace

int ComputeDilution(std::string_view input, DilutionResult& out) {
  out = DilutionResult{};
  ConcentrationFields fields;
  if (ReadConcentrationFields(input, kRules, fields) != 0) return 1;
  // Every computed value uses the smallest significant-figure count among the typed numbers.
  const int n = fields.minimum;
  auto& q = out.q;
  for (std::size_t i = 0; i < q.size(); ++i) {
    q[i] = fields.q[i];
    // given records what was typed before any derived value is set.
    out.given[i] = q[i].Known();
  }
  Quantity &M1 = q[kDilutionM1], &V1 = q[kDilutionV1], &M2 = q[kDilutionM2], &V2 = q[kDilutionV2],
           &Md = q[kDilutionMd], &Vd = q[kDilutionVd];

  // The stock volume is what the diluted volume holds beyond the second solution.
  if (!V1.Known() && V2.Known() && Vd.Known()) {
    // Example: V2 of 200 and Vd of 500 give V1 of 300. Equal volumes fail, because no stock would
    // remain.
    if (!(Vd.value > V2.value)) return FailAt(kStatusDilutedVolumeTooSmall, {kDilutionVd});
    V1.Set(Vd.value - V2.value, n);
  }
  // Solute amount, as molarity x milliliters, from the known pairs. source tells the page which
  // formula to show and is not set when no pair is known.
  double in = 0;
  if (M1.Known() && V1.Known() && M2.Known() && V2.Known()) {
    in = M2.value * V2.value + M1.value * V1.value;
    out.source = DilutionSource::kBoth;
  } else if (M1.Known() && V1.Known()) {
    in = M1.value * V1.value;
    out.source = DilutionSource::kStock;
  } else if (M2.Known() && V2.Known()) {
    in = M2.value * V2.value;
    out.source = DilutionSource::kSecond;
  }
  // The diluted amount, 0 unless both diluted values are known.
  double outMoles = Md.Known() && Vd.Known() ? Md.value * Vd.value : 0;

  int c = 0;
  // The first match wins, so the order is the priority. An unknown stock value next to a known
  // partner comes first, then a plain dilution with no second or diluted values, then the second
  // volume, then a full mix missing only Md, then Md, then Vd. Case 0 means nothing matched and no
  // slot is filled.
  if (!M1.Known() && V1.Known())
    c = 1;
  else if (!V1.Known() && M1.Known())
    c = 2;
  else if (!M2.Known() && !Md.Known() && !Vd.Known())
    c = 3;
  else if (!V2.Known() && M2.Known())
    c = 4;
  else if (M1.Known() && V1.Known() && M2.Known() && V2.Known() && !Md.Known())
    c = 5;
  else if (!Md.Known())
    c = 6;
  else if (!Vd.Known())
    c = 7;
  out.dilutionCase = c;

  bool v2Completed = false, vdCompleted = false;
  // Case 4 solves V2 from moles, so it completes no volume by difference. Otherwise a missing V2
  // is the rest of Vd, or else Vd is the sum of V1 and V2.
  if (c != 4) {
    if (!V2.Known() && V1.Known() && Vd.Known()) {
      if (!(Vd.value > V1.value)) return FailAt(kStatusDilutedVolumeTooSmall, {kDilutionVd});
      V2.Set(Vd.value - V1.value, n);
      v2Completed = true;
    } else if (V1.Known() && V2.Known()) {
      Vd.Set(V1.value + V2.value, n);
      // Flagged only when Vd was not typed, so case 6 reports it as a result.
      vdCompleted = !out.given[kDilutionVd];
    }
  }
  // The stock must be more concentrated than the diluted solution when its volume or the diluted
  // volume is solved.
  if ((c == 2 || c == 7) && !(M1.value > Md.value))
    return FailAt(kStatusDilutedMolarityTooHigh, {kDilutionMd});

  const auto missing = [](int field) { return FailAt(kStatusDilutionMissingQuantity, {field}); };
  out.outputs.assign(6, {});
  auto& outputs = out.outputs;
  if (c == 1 || c == 2) {
    if (!Md.Known() || !Vd.Known()) return missing(Md.Known() ? kDilutionVd : kDilutionMd);
    // When only the second pair is known, its solute is taken out of the diluted total, leaving
    // the stock's share. Example: Md 0.2 x Vd 500 = 100, less M2 0.1 x V2 200 = 20, leaves 80;
    // with V1 of 300, case 1 gives M1 = 80 / 300.
    if (out.source == DilutionSource::kSecond) outMoles -= in;
    if (!(outMoles > 0)) return Fail(kStatusWrongInput);
  }
  switch (c) {
    case 1:
      M1.Set(outMoles / V1.value, n);
      outputs[0] = SlotText(M1);
      break;
    case 2:
      V1.Set(outMoles / M1.value, n);
      // V2 is the rest of the diluted volume, e.g. 500 - 300 = 200.
      V2.Set(Vd.value - V1.value, n);
      outputs[1] = SlotText(V1, " ml");
      outputs[3] = SlotText(V2, " ml");
      break;
    case 3:
      if (!M1.Known() || !V1.Known()) return missing(M1.Known() ? kDilutionV1 : kDilutionM1);
      // An empty V2 holds 0, so Vd then equals V1 and this is a plain dilution.
      Vd.Set(V1.value + V2.value, n);
      Md.Set(M1.value * V1.value / Vd.value, n);
      outputs[4] = SlotText(Md);
      outputs[5] = SlotText(Vd, " mL");
      break;
    case 4: {
      // The second solution's volume: what the diluted solution holds beyond the stock's moles.
      if (!M1.Known() || !V1.Known() || !Md.Known() || !Vd.Known())
        return missing(!M1.Known()   ? kDilutionM1
                       : !V1.Known() ? kDilutionV1
                       : !Md.Known() ? kDilutionMd
                                     : kDilutionVd);
      // Example: Md 0.3 x Vd 500 = 150, less M1 1.0 x V1 100 = 100, leaves 50; with M2 of 0.25, V2
      // = 200.
      const double second = Md.value * Vd.value - M1.value * V1.value;
      if (!(second > 0)) return Fail(kStatusWrongInput);
      V2.Set(second / M2.value, n);
      outputs[3] = SlotText(V2, " ml");
      break;
    }
    case 5:
      Md.Set(in / Vd.value, n);
      outputs[4] = SlotText(Md);
      outputs[5] = SlotText(Vd, " mL");
      break;
    case 6:
      if (!Vd.Known()) return missing(kDilutionVd);
      // in is 0 when no molarity-and-volume pair is known.
      if (!(in > 0)) return missing(M1.Known() ? kDilutionV1 : kDilutionM1);
      Md.Set(in / Vd.value, n);
      // The slots follow whichever volume was completed earlier.
      if (v2Completed) {
        outputs[3] = SlotText(V2, " ml");
        outputs[4] = SlotText(Md);
      } else {
        outputs[4] = SlotText(Md);
        if (vdCompleted) outputs[5] = SlotText(Vd, " ml");
      }
      break;
    case 7:
      if (!(in > 0)) return missing(M1.Known() ? kDilutionV1 : kDilutionM1);
      // Example: M1 1.0 x V1 100 = 100 with Md 0.25 gives Vd 400 and V2 300.
      Vd.Set(in / Md.value, n);
      V2.Set(Vd.value - V1.value, n);
      outputs[3] = SlotText(V2, " ml");
      outputs[5] = SlotText(Vd, " ml");
      break;
    default:
      break;
  }
  // Each of the six quantities is checked for a non-finite value.
  for (const Quantity& x : q)
    if (CheckQuantities({&x}) != 0) return 1;
  return 0;
}

std::string FormatDilutionResult(const DilutionResult& r) {
  return JoinSlots(r.outputs);
}

void WriteDilutionPage(const DilutionResult& r, std::string& page) {
  std::array<std::string, 6> h;
  // HTML texts in field order, empty for values never known.
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = QuantityHtml(r.q[i]);
  const std::string &M1 = h[kDilutionM1], &V1 = h[kDilutionV1], &M2 = h[kDilutionM2], &V2 = h[kDilutionV2],
                    &Md = h[kDilutionMd], &Vd = h[kDilutionVd];
  WritePageHead(page, "Dilution");
  page +=
      "<STRONG><P>Dilution </STRONG> "
      "is the process in which more solvent is added to a solution "
      "to lower its concentration. There exists a simple mathematical relationship between "
      "the volumes and molarities of the diluted and stock solutions:<br>"
      "M<sub>s</sub> x V<sub>s</sub> = M<sub>d</sub> x V<sub>d</sub> (1)<br>"
      "which is derived from the fact that the same amount of solute is present in both solutions.</p>"
      "Another way to get the diluted solutions is MIX "
      "two 'like' solutions, that are solutions contain the same solute and the same solvent. "
      "The following formula is used at this case:<br>"
      "(M<sub>1</sub> x V<sub>1</sub>) + (M<sub>2</sub> x V<sub>2</sub>) = M<sub>d</sub> x V<sub>d</sub> "
      "(2)</p>"
      "<FONT COLOR=blue><EM><P>This module is to "
      "calculate final concentration or other quantities "
      "by using above formulae. </P></FONT></EM>"
      "<p>In your problem:</p>";
  AppendUnitConversions(page, {{"V<sub>1</sub> = %s", &r.q[kDilutionV1]},
                               {"V<sub>2</sub> = %s", &r.q[kDilutionV2]},
                               {"V<sub>D</sub> = %s", &r.q[kDilutionVd]}});
  // Cases 1 and 2 show the subtraction form when only the second pair supplied the solute.
  const bool second = r.source == DilutionSource::kSecond;
  switch (r.dilutionCase) {
    case 1:
      if (second)
        AppendLine(page,
                   "<p>M<sub>1</sub> = (M<sub>d</sub> x V<sub>d</sub> - M<sub>2</sub> x V<sub>2</sub>) / "
                   "V<sub>1</sub>= (%s x %s - %s x %s) / %s = <font color=\"red\"> %s </font> </p>\n\n",
                   {Md, Vd, M2, V2, V1, M1});
      else
        AppendLine(page,
                   "<p>M<sub>1</sub> = M<sub>d</sub> x V<sub>d</sub> / V<sub>1</sub>= %s x %s / %s = <font "
                   "color=\"red\"> %s </font> </p>\n\n",
                   {Md, Vd, V1, M1});
      break;
    case 2:
      if (second)
        AppendLine(page,
                   "<p>V<sub>1</sub> = (M<sub>d</sub> x V<sub>d</sub> - M<sub>2</sub> x V<sub>2</sub>) / "
                   "M<sub>1</sub>= (%s x %s - %s x %s) / %s = <font color=\"red\"> %s mL</font> </p>\n\n",
                   {Md, Vd, M2, V2, M1, V1});
      else
        AppendLine(page,
                   "<p>V<sub>1</sub> = M<sub>d</sub> x V<sub>d</sub> / M<sub>1</sub>= %s x %s / %s = <font "
                   "color=\"red\"> %s mL</font> </p>\n\n",
                   {Md, Vd, M1, V1});
      AppendLine(page, kV2Line, {Vd, V1, V2});
      break;
    case 3:
      // The Vd sum line appears only when a second volume contributed.
      if (r.q[kDilutionV2].Known()) AppendLine(page, kVdLine, {V1, V2, Vd});
      AppendLine(page,
                 "<p>M<sub>d</sub> = M<sub>1</sub> x V<sub>1</sub> / V<sub>d</sub>= %s x %s / %s = <font "
                 "color=\"red\"> %s </font> </p>\n\n",
                 {M1, V1, Vd, Md});
      break;
    case 4:
      AppendLine(page,
                 "<p>V<sub>2</sub> = (M<sub>d</sub> x V<sub>d</sub> - M<sub>1</sub> x V<sub>1</sub>) / "
                 "M<sub>2</sub>= (%s x %s - %s x %s) / %s = <font color=\"red\"> %s mL</font> </p>\n\n",
                 {Md, Vd, M1, V1, M2, V2});
      break;
    case 5:
      AppendLine(page, kVdLine, {V1, V2, Vd});
      AppendLine(page,
                 "<p>M<sub>d</sub> = [(M<sub>1</sub> x V<sub>1</sub>) +  (M<sub>2</sub> x V<sub>2</sub>)] / "
                 "V<sub>d</sub>= [(%s x %s) + (%s x %s)] / %s = <font color=\"red\"> %s </font> </p>\n\n",
                 {M1, V1, M2, V2, Vd, Md});
      break;
    case 6:
      AppendLine(page,
                 "<p>M<sub>d</sub> = M<sub>1</sub> x V<sub>1</sub> / V<sub>d</sub>= %s x %s / %s = <font "
                 "color=\"red\"> %s </font> </p>\n\n",
                 {M1, V1, Vd, Md});
      break;
    case 7:
      AppendLine(page,
                 "<p>V<sub>d</sub> = M<sub>1</sub> x V<sub>1</sub> / M<sub>d</sub>= %s x %s / %s = <font "
                 "color=\"red\"> %s mL</font> </p>\n\n",
                 {M1, V1, Md, Vd});
      AppendLine(page, kV2Line, {Vd, V1, V2});
      break;
    default:
      break;
  }
  WritePageEnd(page);
}

// The page is written only after a successful compute.
int CalcDilution(std::string_view input, DilutionResult& out, const std::string& pagePath) {
  if (const int code = ComputeDilution(input, out)) return code;
  return WriteResultPage(out, WriteDilutionPage, pagePath);
}

// Clears result first, so a failure leaves it empty.
int CalcDilution(std::string_view input, std::string& result, const std::string& pagePath) {
  result.clear();
  DilutionResult r;
  if (const int code = CalcDilution(input, r, pagePath)) return code;
  result = FormatDilutionResult(r);
  return 0;
}

}  // namespace tavilor
