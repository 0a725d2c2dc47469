/*
 * Reads the ";"-separated fields of a concentration page into Quantity records, applying each
 * field's FieldRule to its unit. It also holds the helpers the calculators use afterward: weighing
 * a formula, turning quantities into result slots or HTML, writing the unit-conversion block and
 * checking that values are finite. ReadConcentrationFields comes first, and its values,
 * significant figures and step lines feed the rest.
 */
#include "engine/solutions/concentration_fields.h"

#include <algorithm>
#include <cmath>

#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Every field is short; this leaves room for blanks and long formulas.
constexpr std::size_t kInputLimit = 4096;

// Lowercases ASCII capitals only.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive ASCII comparison; strings of different lengths never match.
bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Whether a unit after the number suits the field: none, or one of its list.
bool TakesUnit(FieldRule rule, std::string_view unit) {
  if (unit.empty()) return true;
  switch (rule) {
    case FieldRule::kMassToGrams:
    case FieldRule::kMassToKilograms:
      return SameNoCase(unit, "g") || SameNoCase(unit, "kg");
    case FieldRule::kVolumeToLiters:
    case FieldRule::kVolumeToMilliliters:
      return SameNoCase(unit, "l") || SameNoCase(unit, "ml");
    // Plain fields accept no unit at all.
    default:
      return false;
  }
}

// Unit fields go to their conversion routine. Any other rule formats the number as typed with the
// field's figures, and the step is left unconverted.
int Convert(FieldRule rule, std::string_view field, int sigFigs, UnitStep& step) {
  switch (rule) {
    case FieldRule::kMassToGrams:
      return MassToGrams(field, sigFigs, step);
    case FieldRule::kMassToKilograms:
      return MassToKilograms(field, sigFigs, step);
    case FieldRule::kVolumeToLiters:
      return VolumeToLiters(field, sigFigs, step);
    case FieldRule::kVolumeToMilliliters:
      return VolumeToMilliliters(field, sigFigs, step);
    default:
      step = UnitStep{};
      step.display = FormatValue(field, sigFigs, &step.value);
      return 0;
  }
}

// Leading blanks and tabs are skipped, and an empty or all-blank field counts as unknown, like X.
bool BeginsUnknown(std::string_view field) {
  for (char c : field) {
    if (c == ' ' || c == '\t') continue;
    return c == 'X' || c == 'x';
  }
  return true;  // empty
}

}  // namespace

// Only value, figures and display change; converted and stepLine keep what the field reader set.
void Quantity::Set(double v, int figures) {
  value = v;
  sigFigs = figures;
  display = DisplaySigFigs(v, figures);
}

int ReadConcentrationFields(std::string_view input, std::span<const FieldRule> rules,
                            ConcentrationFields& out) {
  out = ConcentrationFields{};
  // Oversized input fails before any copying or splitting.
  if (input.size() > kInputLimit) return Fail(kStatusInputTooLong);
  const int count = static_cast<int>(rules.size());
  // "x" stands for an empty field as "X" does.
  std::string text(input);
  // The break below is needed: on the last field find returns npos, and npos + 1 wraps to 0, which
  // would restart the scan.
  for (std::size_t at = 0; at < text.size(); at = text.find(';', at) + 1) {
    std::size_t first = at;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    if (first < text.size() && text[first] == 'x') text[first] = 'X';
    if (text.find(';', at) == std::string::npos) break;
  }
  // Marks which positions are temperatures so the split applies a temperature's figure rules
  // there; without any, the plain split is used.
  std::vector<bool> temperatures;
  for (const FieldRule rule : rules) temperatures.push_back(rule == FieldRule::kTemperature);
  SplitFields split;
  const bool anyTemperature = std::ranges::find(temperatures, true) != temperatures.end();
  if ((anyTemperature ? SplitInputFieldsWithTemperatures(text, count, temperatures, split)
                      : SplitInputFields(text, count, split)) != 0)
    return 1;
  out.minimum = split.minimum;
  out.q.resize(rules.size());
  out.text.resize(rules.size());
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const FieldRule rule = rules[at];
    std::string field = split.fields[at];
    Quantity& q = out.q[at];
    q.sigFigs = split.sigFigs[at];
    // Formula and temperature fields keep their blank-free text for the caller and get no number.
    if (rule == FieldRule::kFormula || rule == FieldRule::kTemperature) {
      RemoveBlanks(field);
      out.text[at] = std::move(field);
      continue;
    }
    out.text[at] = field;
    // Unknown fields keep value 0 and an empty display.
    if (BeginsUnknown(field)) continue;
    double number = 0;
    std::string unit;
    // Read errors are placed on the field by index so the page can point at it.
    if (ReadNumberPart(field, number, &unit) != 0) {
      PlaceFaultInField(i);
      return 1;
    }
    if (!TakesUnit(rule, unit)) return FailAt(kStatusIllegalNumber, {i});
    UnitStep step;
    if (Convert(rule, field, q.sigFigs, step) != 0) {
      PlaceFaultInField(i);
      return 1;
    }
    q.value = step.value;
    // A value below kGivenThreshold keeps its number but shows no text, so zero or negative input
    // reads as not given.
    q.display = step.value >= kGivenThreshold ? std::move(step.display) : std::string();
    q.converted = step.converted;
    q.stepLine = std::move(step.stepLine);
  }
  return 0;
}

// Unlike BeginsUnknown, leading blanks are not skipped, so callers pass text with its blanks
// already removed.
bool HoldsFormula(std::string_view field, bool lowerX) {
  if (field.empty()) return false;
  return !(field[0] == 'X' || (lowerX && field[0] == 'x'));
}

// On failure, the formula's fault is placed at this field before the status is set. On success,
// the display is the weigher's text, and the figure count comes from that text.
int WeightFromFormula(const std::string& formula, int field, Quantity& weight) {
  const MarkedText typed = MarkupToKinds(formula);
  FormulaWeightResult result;
  if (const int code = FormulaWeight(FormulaTextFromKinds(typed.text, typed.kinds), result)) {
    PlaceFormulaFault(code, field, typed.text, typed.kinds);
    return FailAt(kStatusIllegalFormulaOrNumber, GetFaultPlace());
  }
  weight.value = result.weight;
  weight.display = result.text;
  weight.sigFigs = CountSigFigs(result.text);
  return 0;
}

// Empty slots become one blank, so every position stays present: {"0.5", "", ""} gives "0.5; ; ".
std::string JoinSlots(const std::vector<std::string>& outputs) {
  std::string out;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i > 0) out += ';';
    out += outputs[i].empty() ? std::string_view(" ") : std::string_view(outputs[i]);
  }
  return out;
}

std::string SlotText(const Quantity& q, std::string_view unit) {
  if (q.display.empty()) return {};
  std::string out = q.display;
  out += unit;
  return out;
}

std::string QuantityHtml(const Quantity& q) {
  std::string html = q.display;
  MarkupToHtmlInPlace(html);
  return html;
}

void AppendUnitConversions(std::string& page, std::initializer_list<ConversionLabel> labels) {
  bool any = false;
  // The first pass decides whether the heading is needed at all; the second writes one line per
  // converted quantity in the given order.
  for (const ConversionLabel& l : labels) any = any || l.quantity->converted;
  if (!any) return;
  page += "   Unit Conversions:<br><br>";
  for (const ConversionLabel& l : labels)
    if (l.quantity->converted) AppendLine(page, l.label, {l.quantity->stepLine});
}

void AppendMolecularWeightSentence(std::string& page, std::string_view formula, const Quantity& weight) {
  AppendLine(page,
             "<p>The molecular weight of %s is %s (refer to the Moles module for the calculations of "
             "molecular weight).</p>\n",
             {TypedFormulaHtml(formula), QuantityHtml(weight)});
}

// Stops at the first non-finite value.
int CheckQuantities(std::initializer_list<const Quantity*> quantities) {
  for (const Quantity* q : quantities)
    if (!std::isfinite(q->value)) return Fail(kStatusOutOfRange);
  return 0;
}

}  // namespace tavilor
