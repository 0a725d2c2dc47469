#pragma once
// What the concentration calculators share: reading the ";"-joined fields of
// a page with each field's unit routine, the quantity record every value is
// kept in, the result outputs, and the page pieces that recur (the unit
// conversion block, the molecular-weight sentence).

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

// A value counts as given (or found) from this size on.
inline constexpr double kGivenThreshold = 1e-7;

// How a field is read.
enum class FieldRule {
  kPlain,                // a bare number (percent, moles, weight, molarity, density)
  kMassToGrams,          // "g" or "kg"
  kMassToKilograms,      // "g" or "kg"
  kVolumeToLiters,       // "l" or "ml"
  kVolumeToMilliliters,  // "l" or "ml"
  kFormula,              // a formula in marked text, "X" when there is none
  kTemperature,          // left to the caller; split with a temperature's figures
};

struct Quantity {
  double value = 0;
  int sigFigs = 0;
  std::string display;  // marked text, empty when not known
  bool converted = false;
  std::string stepLine;  // HTML, set when the field's unit was converted
  bool Known() const { return value >= kGivenThreshold; }
  // Sets a computed value and its display text.
  void Set(double v, int figures);
};

struct ConcentrationFields {
  std::vector<Quantity> q;
  std::vector<std::string> text;  // the fields as split; a formula field with its blanks removed
  int minimum = 0;                // smallest significant-figure count of the numbers
};

// Splits `input` into `rules.size()` fields and reads each (a formula or a
// temperature field is only split; its text is kept). Fails (1) with the
// split's statuses (20, 21, 38, 40, 62, 81), 40 for a unit the field does not
// take, the place naming the field.
int ReadConcentrationFields(std::string_view input, std::span<const FieldRule> rules,
                            ConcentrationFields& out);

// Whether a formula field holds a formula: not empty and not beginning with
// "X" (or "x" as well, when `lowerX`).
bool HoldsFormula(std::string_view field, bool lowerX);

// The molecular weight of the formula field `field`: 0, or 1 with status 21
// placed in that field.
int WeightFromFormula(const std::string& formula, int field, Quantity& weight);

// The result text: the outputs joined by ";", a single blank in an empty one.
std::string JoinSlots(const std::vector<std::string>& outputs);

// A value followed by its unit for a result slot, empty when not known.
std::string SlotText(const Quantity& q, std::string_view unit = {});

// Display texts as HTML for a page.
std::string QuantityHtml(const Quantity& q);

// "   Unit Conversions:<br><br>" and one labelled step line per converted
// quantity, nothing when none was converted.
struct ConversionLabel {
  std::string_view label;  // "Solute Mass = %s"
  const Quantity* quantity;
};
void AppendUnitConversions(std::string& page, std::initializer_list<ConversionLabel> labels);

// The sentence that says where a molecular weight from a formula came from.
void AppendMolecularWeightSentence(std::string& page, std::string_view formula, const Quantity& weight);

// 1 with status 64 when any value is not finite.
int CheckQuantities(std::initializer_list<const Quantity*> quantities);

}  // namespace tavilor
