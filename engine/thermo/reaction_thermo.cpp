/*
 * Computes the enthalpy, entropy or free-energy change of a reaction from values typed per
 * substance and writes the page that shows the working. ComputeReactionThermo balances the
 * equation, gives each balanced species a ThermoSubstance, reads the ";"-fields of the data text
 * into them, and sums products minus reactants weighted by coefficients; for the free energy from
 * enthalpy and entropy it then applies G = H - TS. WriteReactionThermoPage only reads a result
 * that ComputeReactionThermo filled, taking its fixed strings from TextsOf and its sums from
 * AppendSum. The CalcReactionThermo entries run the computation, then the page writer.
 */
#include "engine/thermo/reaction_thermo.h"

#include <algorithm>

#include "engine/equations/balancer.h"
#include "engine/gases/page_lines.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"
#include "engine/thermo/thermo_numbers.h"

namespace tavilor {
namespace {

// Decimals of an answer when no value gives any.
constexpr int kNoDecimals = 20;
// The places of a whole number that ends in zeros are not known.
constexpr int kUnknownPlaces = 5;

// The fixed strings of the page that differ by quantity: title, table heading, the sentence before
// the sum, the sum's opening and the unit after the answer.
struct Texts {
  std::string_view title, tableHead, sumIntro, sumStart, unit;
};

// Both free-energy kinds leave the switch and share the final return, as would any value outside
// the enumeration.
Texts TextsOf(ThermoQuantity type) {
  switch (type) {
    case ThermoQuantity::kEnthalpy:
      return {"Standard Enthalpies of Formation",
              "<tr> <font size=\"2\"><td width=\"150\"><b>Substance</b></td> <td "
              "width=\"100\"><b>&#916H&deg</b></td> </font></tr>\n",
              "<p>The enthalpy change of the reaction can be calculated as: </p>\n",
              "<p>&#916H&deg;<sub>reaction</sub> = [", "</font> kJ</p>\n"};
    case ThermoQuantity::kEntropy:
      return {"Entropy Changes in Chemical Reactions",
              "<tr> <font size=\"2\"><td width=\"150\"><b>Substance</b></td> <td "
              "width=\"100\"><b>S&deg</b></td> </font></tr>\n",
              "<p>The entropy change in the reaction can be calculated as: </p>\n", "<p>&#916S&deg; = [",
              "</font> J/K</p>\n"};
    case ThermoQuantity::kFreeEnergy:
    case ThermoQuantity::kFreeEnergyFromHS:
      break;
  }
  return {"Free Energies and Chemical Reaction",
          "<tr> <font size=\"2\"><td width=\"150\"><b>Substance</b></td> <td "
          "width=\"100\"><b>&#916G&deg</b></td> </font></tr>\n",
          "<p>The free energy in the reaction can be calculated as: </p>\n", "<p>&#916G&deg; = [",
          "</font> kJ</p>\n"};
}

// Reads value field `field` of the data text: it must be a number as a whole.
int ReadValue(std::string_view text, int field, std::string& typed, double& value) {
  // The empty test uses the trimmed text, and its fault position is the length of the untrimmed
  // field, so the place falls at the field's end.
  typed = std::string(TrimBlanks(text));
  if (typed.empty()) return FailAt(kStatusIllegalFormulaOrNumber, {field, static_cast<int>(text.size())});
  if (ReadNumber(text, value) != 0) {
    PlaceFaultInField(field);
    return 1;
  }
  return 0;
}

// The sum of one column: products first, then reactants, each value as typed.
void AppendSum(std::string& page, const ReactionThermoResult& r, bool entropyColumn,
               std::string_view middle) {
  // Collects one side's substances in equation order and prints each as "(value) * coefficient",
  // with " + " between them and `last` after the final one. For CH4 + 2O2 = CO2 + 2H2O, products
  // come first: "(CO2 value) * 1 + (H2O value) * 2", then `middle`, then the reactants, then "] =
  // ".
  const auto appendSide = [&](bool products, std::string_view last) {
    std::vector<const ThermoSubstance*> side;
    for (const ThermoSubstance& s : r.substances)
      if (s.product == products) side.push_back(&s);
    for (std::size_t i = 0; i < side.size(); ++i) {
      const std::string value = HtmlEscape(entropyColumn ? side[i]->entropyText : side[i]->valueText);
      Append(page, "(<font color=\"red\">", value, "</font>) * ", PaddedNumber{side[i]->coefficient, 3},
             i + 1 == side.size() ? last : std::string_view(" + "));
    }
  };
  appendSide(true, middle);
  appendSide(false, "] = ");
}

}  // namespace

// A negative count from CountDecimals gives 5. A value typed without a point that reads as zero
// also gives 5, so "0" gives 5, while "0.0" keeps its own count and "12" gives 0.
int ThermoValueDecimals(std::string_view value) {
  const int places = CountDecimals(value);
  if (places < 0) return kUnknownPlaces;
  double number = 0;
  if (places == 0 && value.find('.') == std::string_view::npos && ReadNumber(value, number) == 0 &&
      number == 0)
    return kUnknownPlaces;
  return places;
}

int ComputeReactionThermo(ThermoQuantity type, const MarkedText& equation, std::string_view data,
                          ReactionThermoResult& out) {
  // Resets every field, so nothing from an earlier call survives a failure.
  out = ReactionThermoResult{};
  out.type = type;
  MarkedText balanced;
  EquationWork work;
  if (const int code = BalanceEquation(equation, balanced, work)) return code;
  out.equationHtml = TypedFormulaHtml(KindsToMarkup(balanced));

  // The split pieces supply each species' markup only when their count matches the balancer's;
  // otherwise the balancer's own species text is used.
  const std::size_t n = static_cast<std::size_t>(work.speciesCount);
  const std::vector<MarkedText> pieces = SplitEquationSpecies(balanced);
  out.substances.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    ThermoSubstance& s = out.substances[j];
    s.html = TypedFormulaHtml(pieces.size() == n ? KindsToMarkup(pieces[j]) : work.speciesText[j]);
    s.coefficient = work.coefficient[j];
    // The balancer lists reactants first, so every index from reactantCount on is a product.
    s.product = static_cast<int>(j) >= work.reactantCount;
  }

  const std::vector<std::string_view> fields = SplitDataFields(data);
  const bool twoColumns = type == ThermoQuantity::kFreeEnergyFromHS;
  // One field per species, or for type 3 an enthalpy and an entropy per species plus the
  // temperature: four species need 9 fields. Any other count fails before a value is read.
  if (fields.size() != (twoColumns ? 2 * n + 1 : n)) return Fail(kStatusInputError);
  out.decimals = kNoDecimals;
  // For type 3, fields 0 to n-1 fill each substance's value (its enthalpy) and fields n to 2n-1
  // fill the entropy of substance k % n. The answer's decimals are the fewest among all these
  // fields, starting from 20.
  for (std::size_t k = 0; k < (twoColumns ? 2 * n : n); ++k) {
    ThermoSubstance& s = out.substances[k % n];
    const bool second = k >= n;
    if (ReadValue(fields[k], static_cast<int>(k), second ? s.entropyText : s.valueText,
                  second ? s.entropy : s.value) != 0)
      return 1;
    out.decimals = std::min(out.decimals, ThermoValueDecimals(fields[k]));
  }

  double sum = 0, entropySum = 0;
  for (const ThermoSubstance& s : out.substances) {
    // Products count +coefficient and reactants -coefficient. With formation enthalpies CH4 -74.8,
    // O2 0, CO2 -393.5, H2O -241.8: -393.5 + 2(-241.8) - (-74.8) - 2(0) = -802.3.
    const double weight = (s.product ? 1.0 : -1.0) * static_cast<double>(s.coefficient);
    sum += weight * s.value;
    entropySum += weight * s.entropy;
  }
  if (twoColumns) {
    const int field = static_cast<int>(2 * n);
    if (ReadValue(fields[2 * n], field, out.temperatureText, out.temperature) != 0) return 1;
    // Written as a negation so a NaN temperature is refused too; the fault sits at position 0 of
    // the temperature field.
    if (!(out.temperature > 0)) return FailAt(kStatusNotPositiveNumber, {field, 0});
    out.enthalpy = sum;
    out.entropy = entropySum;
    // Entropy is in J/K and the answer in kJ, hence the factor 0.001. With H = -100, S = -200 and
    // T = 298: -100 - (-200 × 298 × 0.001) = -40.4.
    out.answer = sum - entropySum * out.temperature * 0.001;
    if (CheckFinite({out.enthalpy, out.entropy, out.answer}) != 0) return 1;
    // Both intermediate sums use the answer's decimals, so the page's working matches the answer's
    // rounding.
    out.enthalpyText = FormatRounded(out.enthalpy, out.decimals);
    out.entropyText = FormatRounded(out.entropy, out.decimals);
  } else {
    out.answer = sum;
    if (CheckFinite(out.answer) != 0) return 1;
  }
  out.answerText = FormatRounded(out.answer, out.decimals);
  return 0;
}

std::string FormatReactionThermoResult(const ReactionThermoResult& r) {
  return r.answerText;
}

void WriteReactionThermoPage(const ReactionThermoResult& r, std::string& page) {
  const Texts texts = TextsOf(r.type);
  WritePageHead(page, texts.title);
  // Each quantity gets its own introductory paragraph; both free-energy kinds share one.
  switch (r.type) {
    case ThermoQuantity::kEnthalpy:
      Append(page,
             "<p><strong>Standard Enthalpy of formation (&#916H<sub>f</sub>&deg;)</strong> of a substance is "
             "defined as ",
             "the change in enthalpy that accompanies for formation of one mole of a substance from its "
             "elements ",
             "with all substances in their standard states.</p>\n",
             "<p><font color=\"blue\"><em>This module is to compute the enthalpy change for a given chemical "
             "reaction ",
             "by subtracting the &#916H<sub>f</sub>&deg; of the reactants from the &#916H<sub>f</sub>&deg; "
             "of the "
             "products</font></em></p>\n");
      break;
    case ThermoQuantity::kEntropy:
      Append(
          page,
          "<p><strong>Entropy (S) </strong> is a thermodynamic function, which can be viewed as a measure of "
          "randomness or disorder, ",
          "and describes the number of arrangements (position and/or energy levels) ",
          "that are available to a system existing in a given state. ",
          "<p><strong>The standard entropy (S&deg;)</strong> of a substance is the value of entropy of the "
          "substance at 298 K and 1 atm.</p>\n",
          "<p><font color=\"blue\"><em>This module is to calculate the entropy change in chemical reactions ",
          "by taking the difference between the standard entropy values of products and those of the "
          "reactants.</font></em></p>\n");
      break;
    case ThermoQuantity::kFreeEnergy:
    case ThermoQuantity::kFreeEnergyFromHS:
      Append(
          page,
          "<p><strong>Free Energy</strong>, symbolized by G, is a thermodynamic function related to "
          "spontaneity. ",
          "G is defined by the relationship:</p>\n", "<p>   G = H - TS</p>\n",
          "<p>where H is the enthalpy, T is temperature in Kelvin, and S is the entropy.</p>\n",
          "<p><strong>Standard Free Energy Change (&#916G&deg;)</strong> is the change in free energy ",
          "that will occur if the reactants in their standard states are converted to the products in their "
          "standard states.</p>\n",
          "<p><font color=\"blue\"><em>This module is to compute the standard free energy change in a "
          "reaction ",
          "by either using the &#916H&deg; and S&deg;, or using &#916G&deg;.</em></font></p>\n");
      break;
  }
  Append(page, "<p>1. The balanced equation of yours is:</p>\n<font color=\"red\">", r.equationHtml,
         "</font> <br>\n");
  Append(page,
         r.type == ThermoQuantity::kEnthalpy
             ? "<p>2. The Standard enthalpies of formation of the reactants and "
               "products "
         : r.type == ThermoQuantity::kEntropy
             ? "<p>2. The Standard entropy changes of the reactants and products  "
             : "<p>2. The Standard free energy changes of the reactants and "
               "products  ",
         "involved in your reaction were listed as following:</p>\n");

  // Type 3 gets a two-column table, then the enthalpy sum and the entropy sum, then the line that
  // combines them with the temperature.
  if (r.type == ThermoQuantity::kFreeEnergyFromHS) {
    Append(page, "<table border=0 width=350> \n",
           "<tr> <font size=\"2\"><td width=\"140\"><b>Substance</b></td> <td "
           "width=\"105\"><b>&#916H&deg</b></td> "
           "<td width=\"105\"><b>S&deg</b></td> </font></tr>\n");
    for (const ThermoSubstance& s : r.substances)
      Append(page, "<tr> <font size=\"2\"><td width=\"140\">", s.html, "</td> <td width=\"105\">",
             HtmlEscape(s.valueText), "</td> <td width=\"105\">", HtmlEscape(s.entropyText),
             "</td> </font></tr>\n");
    Append(page, "</table>\n");
    Append(page,
           "<p>To calculate the free energy in the reaction, &#916H&deg; and S&deg; were calculated first: "
           "</p>\n",
           "<p>&#916H&deg; = [");
    AppendSum(page, r, false, "] - [");
    Append(page, "<font color=\"red\">", r.enthalpyText, "</font> kJ</p>\n", "<p>S&deg; = [");
    AppendSum(page, r, true, "] -[");
    Append(page, "<font color=\"red\">", r.entropyText, "</font> J/K</p>\n",
           "<p>Then the &#916G&deg; can be calculated as:</p>\n", "<p>&#916G&deg; = ", r.enthalpyText, " - ",
           HtmlEscape(r.temperatureText), " x (", r.entropyText, ")/1000 = <font color=\"red\">",
           r.answerText, "</font> kJ</p>\n");
  } else {
    // The other types show a one-column table and a single sum that ends in the answer.
    Append(page, "<table border=0 width=250> \n", texts.tableHead);
    for (const ThermoSubstance& s : r.substances)
      Append(page, "<tr> <font size=\"2\"><td width=\"150\">", s.html, "</td> <td width=\"100\">",
             HtmlEscape(s.valueText), "</td> </font></tr>\n");
    Append(page, "</table>\n", texts.sumIntro, texts.sumStart);
    AppendSum(page, r, false, "] - [");
    Append(page, "<font color=\"red\">", r.answerText, texts.unit);
  }
  WritePageEnd(page);
}

int CalcReactionThermo(std::string_view equationText, std::span<const int> equationKinds,
                       std::string_view data, ThermoQuantity type, ReactionThermoResult& out,
                       const std::string& pagePath) {
  MarkedText equation{std::string(equationText),
                      std::vector<int>(equationKinds.begin(), equationKinds.end())};
  // The resize gives every character a kind, padding with KIND_NORMAL when fewer kinds than
  // characters arrive and dropping any extra.
  equation.kinds.resize(equation.text.size(), KIND_NORMAL);
  if (const int code = ComputeReactionThermo(type, equation, data, out)) return code;
  return WriteResultPage(out, &WriteReactionThermoPage, pagePath);
}

int CalcReactionThermo(std::string_view equationText, std::span<const int> equationKinds,
                       std::string_view data, int type, std::string& result, const std::string& pagePath) {
  result.clear();
  // Only 0 to 3 name a ThermoQuantity; anything else fails before the cast.
  if (type < 0 || type > 3) return Fail(kStatusInputError);
  ReactionThermoResult r;
  if (const int code = CalcReactionThermo(equationText, equationKinds, data,
                                          static_cast<ThermoQuantity>(type), r, pagePath))
    return code;
  // `result` was cleared first and is set only here, so every failure leaves it empty.
  result = FormatReactionThermoResult(r);
  return 0;
}

}  // namespace tavilor
