/*
 * Turns one semicolon-separated line of gas-law input into an answer and an HTML page, with the
 * law's table deciding the fields, the formula and the page lines. ComputeGasLaw splits the input
 * into the table's fields, finds the single unknown, reads and converts every given value into a
 * GasLawRecord, checks their ranges and solves with the table's block for the unknown.
 * WriteGasLawPage renders that record, and FormatGasLawResult turns it into the result string, so
 * both need a successful ComputeGasLaw first. The van der Waals table is shared: ComputeGasLaw
 * stores an index into it that the page reads back.
 */
#include "engine/gases/gas_laws.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gases/gas_law_table.h"
#include "engine/gases/page_lines.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Six fields of a number or a formula each, with room for blanks.
constexpr std::size_t kGasInputLimit = 2048;

// Names use the backtick markup and are matched exactly, case included, so "CO`2`" is found and
// "co2" is not. ComputeGasLaw keeps an entry's position in record.gasIndex, which WriteGasLawPage
// indexes with again.
constexpr VanDerWaalsConstants kVanDerWaals[] = {
    {"NH`3`", 4.17, 0.03707},       {"CO`2`", 3.592, 0.04267}, {"CS`2`", 11.62, 0.07685},
    {"CO", 1.485, 0.03985},         {"Cl`2`", 6.493, 0.05622}, {"C`2`H`6`", 5.489, 0.0638},
    {"C`2`H`5`OH", 12.02, 0.08407}, {"He", 0.03412, 0.0237},   {"H`2`", 0.2444, 0.02661},
    {"HCl", 3.667, 0.04081},        {"CH`4`", 2.253, 0.04278}, {"N`2`O", 3.782, 0.04415},
    {"O`2`", 1.36, 0.03183},        {"SO`2`", 6.714, 0.05636}, {"H`2`O", 5.464, 0.03049},
    {"Ne", 0.211, 0.0171},          {"Ar", 1.35, 0.0322},      {"Kr", 2.32, 0.0398},
    {"Xe", 4.19, 0.0511},           {"N`2`", 1.39, 0.0391},
};

using enum GasField;

// kMolarMass, kMolarMassFormula and kGasName are left out: each may hold a formula or a name and
// is classified on its own in ComputeGasLaw.
bool IsNumberField(GasField kind) {
  return kind == kPressure || kind == kVolume || kind == kTemperature || kind == kPlain || kind == kMass ||
         kind == kMolarMassNumber;
}

// A number field holding the unknown: "X", or "X" with the field's unit.
bool HoldsUnknown(std::string_view piece) {
  // Only the first character is tested, so "X", "xkPa" and "X atm" all count as the unknown.
  return !piece.empty() && (piece[0] == 'X' || piece[0] == 'x');
}

// A formula field holding the unknown. Any other text is a formula, so Xe
// and XeF`4` are gases, not the unknown.
bool IsUnknownFormula(std::string_view piece) {
  // Whole-text match, unlike HoldsUnknown.
  return piece == "X" || piece == "x";
}

bool BeginsNumber(std::string_view piece) {
  // Decides whether a molar mass field is a number or a formula: "28.0", ".5" and "-1" are
  // numbers, while "N`2`" is a formula.
  return !piece.empty() &&
         ((piece[0] >= '0' && piece[0] <= '9') || piece[0] == '.' || piece[0] == '+' || piece[0] == '-');
}

bool SameUnit(std::string_view a, std::string_view b) {
  // ASCII-only case folding; the lengths must match too, so "ML" matches "mL" but "mLs" does not.
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

bool TakesUnit(GasField kind, std::string_view unit) {
  // No unit means the standard unit, so every kind, kPlain included, accepts a bare number.
  if (unit.empty()) return true;
  const auto any = [unit](std::initializer_list<std::string_view> units) {
    return std::ranges::any_of(units, [unit](std::string_view u) { return SameUnit(unit, u); });
  };
  switch (kind) {
    case kPressure:
      return any({"atm", "mmHg", "kPa"});
    case kVolume:
      return any({"L", "mL"});
    case kTemperature:
      return any({"K", "C", "F"});
    case kMass:
      return any({"g", "kg"});
    // kPlain, kMolarMassNumber and the formula kinds take no unit at all.
    default:
      return false;
  }
}

int ReadGasTemperature(std::string_view field, int sigFigs, UnitStep& out) {
  // A conversion failure returns 1 without recording another status; the unit and range checks run
  // only after a conversion succeeded.
  if (TemperatureToKelvin(field, sigFigs, out) != 0) return 1;
  double number = 0;
  std::string unit;
  // "X" has no number part; it fails below as a temperature of 0 K.
  if (ReadNumberPart(field, number, &unit) == 0 && !TakesUnit(GasField::kTemperature, unit))
    return Fail(kStatusIllegalNumber);
  // Written as a negated comparison so that NaN fails as well as zero and negative kelvin.
  if (!(out.value > 0)) return Fail(kStatusNotPositiveNumber);
  return 0;
}

namespace {

// A bare number: its value and, however small, its display text.
UnitStep PlainStep(std::string_view field, int sigFigs) {
  UnitStep step;
  step.sigFigs = sigFigs;
  // FormatValue supplies the value and the text as given.
  step.display = FormatValue(field, sigFigs, &step.value);
  // When that text comes back empty for a positive value, the value is re-rendered at the field's
  // significant figures.
  if (step.display.empty() && step.value > 0) step.display = DisplaySigFigs(step.value, sigFigs);
  return step;
}

int ConvertField(GasField kind, const std::string& field, int sigFigs, UnitStep& step) {
  switch (kind) {
    case kPressure:
      return PressureToAtm(field, sigFigs, step);
    case kVolume:
      return VolumeToLiters(field, sigFigs, step);
    case kTemperature:
      return TemperatureToKelvin(field, sigFigs, step);
    case kMass:
      return MassToGrams(field, sigFigs, step);
    default:
      // Kinds without a unit get no conversion, so the step's converted flag and step line keep
      // their defaults.
      step = PlainStep(field, sigFigs);
      return 0;
  }
}

// Returns the first block for the quantity, or null when the table has none.
const GasUnknownBlock* BlockFor(const GasLawTable& table, GasQuantity unknown) {
  for (const GasUnknownBlock& block : table.blocks)
    if (block.unknown == unknown) return &block;
  return nullptr;
}

}  // namespace

std::span<const VanDerWaalsConstants> VanDerWaalsTable() {
  return kVanDerWaals;
}

int ComputeGasLaw(GasLaw law, std::string_view input, GasLawResult& out) {
  // Reset so that nothing from an earlier call survives a failure part way through.
  out = GasLawResult{};
  out.law = law;
  const GasLawTable& table = GasLawTableFor(law);
  const std::size_t count = table.fields.size();
  if (input.size() > kGasInputLimit) return Fail(kStatusInputTooLong);
  std::string text(input);
  RemoveBlanks(text);
  // More separators than fields is rejected. For a four-field law, "1;2;3;X;5" has four separators
  // and fails, while "1;2;X" has two and passes.
  if (static_cast<std::size_t>(std::ranges::count(text, ';')) >= count) return Fail(kStatusTooManyInputs);
  std::vector<std::string> pieces;
  pieces.reserve(count);
  // Gives pieces exactly one entry per table field.
  for (std::string_view rest = text; pieces.size() < count;) pieces.emplace_back(TakeField(rest, ';'));

  // Which field is the unknown, which hold formulas; the numbers go to the
  // split with the formulas blanked, since a formula is no number.
  int unknowns = 0;
  std::size_t unknown = 0;
  bool missing = false;
  std::vector<bool> formula(count, false);
  std::vector<bool> isTemperature(count, false);
  std::string numbers;
  for (std::size_t i = 0; i < count; ++i) {
    const GasField kind = table.fields[i].kind;
    std::string& piece = pieces[i];
    bool isUnknown = false;
    if (IsNumberField(kind)) {
      isUnknown = HoldsUnknown(piece);
      // Normalized so the split below sees one spelling of the unknown.
      if (isUnknown) piece[0] = 'X';
      // An empty molar mass number leaves the molar mass to the formula after it.
      missing = missing || (piece.empty() && kind != kMolarMassNumber);
    } else if (kind == kMolarMass) {
      isUnknown = IsUnknownFormula(piece);
      // A molar mass is a formula only when it is neither the unknown, nor empty, nor number-like.
      formula[i] = !isUnknown && !piece.empty() && !BeginsNumber(piece);
      missing = missing || piece.empty();
    } else if (kind == kMolarMassFormula) {
      // Reads the field before it, so the table must place kMolarMassFormula right after its
      // kMolarMassNumber. A given number makes the formula field ignored, even when it holds "X".
      const bool numberGiven = !pieces[i - 1].empty();
      isUnknown = !numberGiven && IsUnknownFormula(piece);
      formula[i] = !numberGiven && !isUnknown;
      missing = missing || (!numberGiven && piece.empty());
    } else {
      // The gas name is treated as a formula so that it stays out of the numbers string.
      formula[i] = true;  // the gas name
    }
    if (isUnknown) {
      // Counts every unknown but keeps the position of the first one only.
      if (unknowns++ == 0) unknown = i;
    }
    isTemperature[i] = kind == kTemperature;
    if (i > 0) numbers += ';';
    // Each field keeps a slot, even when blanked, so split indices equal field indices: "1;N`2`;X"
    // becomes "1;;X".
    if (!formula[i] && !(kind == kMolarMassFormula)) numbers += piece;
  }

  SplitFields split;
  const int splitCode = table.temperatures ? SplitInputFieldsWithTemperatures(
                                                 numbers, static_cast<int>(count), isTemperature, split)
                                           : SplitInputFields(numbers, static_cast<int>(count), split);
  // Faults from the split are reported before the unknown count and missing fields are judged.
  if (splitCode != 0) return 1;
  // Exactly one quantity is the unknown; a second would read as zero.
  if (unknowns != 1 || missing) return Fail(kStatusIllegalFormulaOrNumber);
  const GasQuantity unknownQuantity = table.fields[unknown].quantity;
  // The real-gas page solves only for pressure or volume.
  if (law == GasLaw::kReal && unknownQuantity != kGasP1 && unknownQuantity != kGasV1)
    return Fail(kStatusRealGasMoles);

  GasLawRecord& record = out.record;
  GasValues values;
  for (std::size_t i = 0; i < count; ++i) {
    const GasFieldEntry& entry = table.fields[i];
    const std::string& piece = pieces[i];
    const int field = static_cast<int>(i);  // where a failure here is placed
    // The unknown has no value to read; it is filled in from the answer.
    if (i == unknown) continue;
    if (entry.kind == kGasName) {
      const auto gas = std::ranges::find(kVanDerWaals, std::string_view(piece), &VanDerWaalsConstants::name);
      // The failure is placed at this field's position, as are the others in this loop.
      if (gas == std::end(kVanDerWaals)) return FailAt(kStatusNoVanDerWaalsConstants, {field});
      record.gasIndex = static_cast<int>(gas - std::begin(kVanDerWaals));
      values.a = gas->a;
      values.b = gas->b;
      continue;
    }
    if (formula[i]) {
      FormulaWeightResult weight;
      const MarkedText typed = MarkupToKinds(piece);
      // The formula's weight becomes the molar mass value and display, and a formula fault is
      // placed inside this field.
      if (const int code = FormulaWeight(FormulaTextFromKinds(typed.text, typed.kinds), weight))
        return PlaceFormulaFault(code, field, typed.text, typed.kinds);
      record.value[kGasMolarMass] = weight.weight;
      record.display[kGasMolarMass] = weight.text;
      record.formula = piece;
      record.formulaGiven = true;
      continue;
    }
    // These slots carry no number: either the formula held the molar mass or the formula field
    // will.
    if (entry.kind == kMolarMassFormula || (entry.kind == kMolarMassNumber && piece.empty())) continue;
    double number = 0;
    std::string unit;
    // The raw piece is read only for its unit; the value comes from the split text converted
    // below.
    if (ReadNumberPart(piece, number, &unit) != 0) {
      PlaceFaultInField(field);
      return 1;
    }
    if (!TakesUnit(entry.kind, unit)) return FailAt(kStatusIllegalNumber, {field});
    UnitStep step;
    // Uses the split's text and significant figures for the same index.
    if (ConvertField(entry.kind, split.fields[i], split.sigFigs[i], step) != 0) {
      PlaceFaultInField(field);
      return 1;
    }
    record.value[entry.quantity] = step.value;
    record.display[entry.quantity] = std::move(step.display);
    record.converted[entry.quantity] = step.converted;
    record.conversion[entry.quantity] = std::move(step.stepLine);
  }
  // A temperature at or below absolute zero, then a value a conversion took
  // out of the range of numbers.
  for (std::size_t i = 0; i < count; ++i) {
    const GasFieldEntry& entry = table.fields[i];
    // Temperatures are checked before the general range loop so that they fail with their own
    // status.
    if (entry.kind == kTemperature && entry.quantity != unknownQuantity &&
        !(record.value[entry.quantity] > 0))
      return FailAt(kStatusNotPositiveNumber, {static_cast<int>(i)});
  }
  for (std::size_t i = 0; i < count; ++i) {
    const GasQuantity q = table.fields[i].quantity;
    // The gas-name field's quantity slot is never written, so it is skipped.
    if (q == unknownQuantity || table.fields[i].kind == kGasName) continue;
    if (!(record.value[q] > 0) || !std::isfinite(record.value[q]))
      return FailAt(kStatusOutOfRange, {static_cast<int>(i)});
  }

  std::ranges::copy(record.value, values.v.begin());
  // With V no greater than n times b, the molecules alone would fill the volume. For N`2` with n =
  // 1, V must exceed 0.0391.
  if (law == GasLaw::kReal && unknownQuantity == kGasP1 &&
      !(values[kGasV1] > values[kGasN1] * values.b))  // the molecules alone would fill the volume
    return Fail(kStatusIllegalFormulaOrNumber);
  const GasUnknownBlock* block = BlockFor(table, unknownQuantity);
  // BlockFor is dereferenced here without a check, so the table needs a block for every quantity
  // that can be the unknown.
  const double answer = block->solve(values);
  // A finite real-gas answer that is not positive is an input fault; anything infinite or NaN is
  // out of range.
  if (!std::isfinite(answer) || !(answer > 0))
    return Fail(law == GasLaw::kReal && std::isfinite(answer) ? kStatusIllegalFormulaOrNumber
                                                              : kStatusOutOfRange);

  out.unknown = unknownQuantity;
  out.precision = split.minimum;
  // The answer is rounded to split.minimum, the smallest significant-figure count the split found.
  out.answer = DisplaySigFigs(answer, split.minimum);
  // The molar mass's number and formula are one quantity, at the number's place.
  record.unknown = static_cast<int>(unknown) + (table.fields[unknown].kind == kMolarMassFormula ? 0 : 1);
  record.value[unknownQuantity] = answer;
  record.display[unknownQuantity] = out.answer;
  out.slotCount = static_cast<int>(table.outputs.size());
  // If the unknown is not among the outputs, this equals slotCount and no slot receives the
  // answer.
  out.answerSlot =
      static_cast<int>(std::ranges::find(table.outputs, unknownQuantity) - table.outputs.begin());
  return 0;
}

std::string FormatGasLawResult(const GasLawResult& r) {
  std::string out;
  // Only the answer slot is filled: four slots with the answer in slot 2 give ";;2.50;".
  for (int slot = 0; slot < r.slotCount; ++slot) {
    if (slot > 0) out += ';';
    if (slot == r.answerSlot) out += r.answer;
  }
  return out;
}

void WriteGasLawPage(const GasLawResult& r, std::string& page) {
  const GasLawTable& table = GasLawTableFor(r.law);
  const GasLawRecord& record = r.record;
  // A copy, so the record keeps its markup while the page gets HTML.
  std::array<std::string, kGasQuantityCount> html = record.display;
  for (std::string& text : html) MarkupToHtmlInPlace(text);

  WritePageHead(page, table.title);
  page += table.prose;
  const auto converted = [&record](const GasFieldEntry& f) {
    return !f.conversionLabel.empty() && record.converted[f.quantity];
  };
  // The conversions heading is written only when at least one labelled field was actually
  // converted.
  if (std::ranges::any_of(table.fields, converted)) {
    page += kUnitConversions;
    for (const GasFieldEntry& f : table.fields)
      if (converted(f)) AppendLine(page, f.conversionLabel, {record.conversion[f.quantity]});
  }
  page += table.finalHeading;
  // Stay empty without a real gas; otherwise they are formatted to six decimals and also serve
  // kArgA and kArgB below.
  std::string a, b;
  if (record.gasIndex >= 0) {
    const VanDerWaalsConstants& gas = kVanDerWaals[record.gasIndex];
    a = FormatFixed(gas.a, 6);
    b = FormatFixed(gas.b, 6);
    AppendLine(page, kVanDerWaalsLine, {MarkupToHtml(gas.name), a, b});
  }

  const GasUnknownBlock& block = *BlockFor(table, r.unknown);
  page += block.lead;
  if (block.molarMassLine && record.formulaGiven)
    AppendLine(page, kMolarMassLine, {TypedFormulaHtml(record.formula), html[kGasMolarMass]});
  std::vector<std::string_view> args;
  // Arguments run up to kArgEnd. A quantity argument is stored as its quantity plus one, hence the
  // minus one when indexing html.
  for (const GasArg arg : block.args) {
    if (arg == kArgEnd) break;
    args.push_back(arg == kArgA   ? std::string_view(a)
                   : arg == kArgB ? std::string_view(b)
                                  : std::string_view(html[static_cast<std::size_t>(arg - 1)]));
  }
  AppendLine(page, block.substitution, args);
  AppendLine(page, block.result, {html[r.unknown]});
  WritePageEnd(page);
}

// The page is written only after a successful computation; the result is WriteResultPage's code.
int CalcGasLaw(GasLaw law, std::string_view input, GasLawResult& out, const std::string& pagePath) {
  if (const int code = ComputeGasLaw(law, input, out)) return code;
  return WriteResultPage(out, WriteGasLawPage, pagePath);
}

namespace {

int CalcGasLawText(GasLaw law, std::string_view input, std::string& result, const std::string& pagePath) {
  // Cleared first, so a failure leaves result empty.
  result.clear();
  GasLawResult r;
  if (const int code = CalcGasLaw(law, input, r, pagePath)) return code;
  result = FormatGasLawResult(r);
  return 0;
}

}  // namespace

// Each per-law entry point passes its law to the shared text path.
int CalcBoyle(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kBoyle, input, result, pagePath);
}
int CalcCharles(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kCharles, input, result, pagePath);
}
int CalcGayLussac(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kGayLussac, input, result, pagePath);
}
int CalcAvogadro(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kAvogadro, input, result, pagePath);
}
int CalcCombinedGas(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kCombined, input, result, pagePath);
}
int CalcIdealGas(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kIdeal, input, result, pagePath);
}
int CalcIdealGasDensity(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kIdealDensity, input, result, pagePath);
}
int CalcIdealGasMass(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kIdealMass, input, result, pagePath);
}
int CalcRealGas(std::string_view input, std::string& result, const std::string& pagePath) {
  return CalcGasLawText(GasLaw::kReal, input, result, pagePath);
}

}  // namespace tavilor
