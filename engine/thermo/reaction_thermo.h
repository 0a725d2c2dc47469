#pragma once
// The enthalpy, entropy or free-energy change of a reaction from per-substance
// values typed by the user: the equation is balanced, and the values are
// summed products minus reactants, weighted by the coefficients. Built as
// every entry is (see solution_page.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor {

enum class ThermoQuantity {
  kEnthalpy = 0,          // one value a substance: its enthalpy of formation
  kEntropy = 1,           // its standard entropy
  kFreeEnergy = 2,        // its free energy of formation
  kFreeEnergyFromHS = 3,  // its enthalpy of formation and entropy, and a temperature
};

struct ThermoSubstance {
  std::string html;           // as the balanced equation writes it, for the page
  long long coefficient = 0;  // the balancer's
  bool product = false;
  std::string valueText;    // as typed (trimmed): the one value, or the enthalpy for type 3
  std::string entropyText;  // type 3: the entropy as typed
  double value = 0;
  double entropy = 0;
};

struct ReactionThermoResult {
  ThermoQuantity type = ThermoQuantity::kEnthalpy;
  std::string equationHtml;  // the balanced equation
  std::vector<ThermoSubstance> substances;
  int decimals = 20;  // of the answer: the fewest among the values
  std::string temperatureText;
  double temperature = 0;
  double enthalpy = 0, entropy = 0;       // type 3: the two sums
  std::string enthalpyText, entropyText;  // printed with `decimals`
  double answer = 0;
  std::string answerText;
};

// The number of decimals a typed value gives the answer: its decimal places,
// and 5 for a whole number ending in zeros (110, 0), whose places are not known.
int ThermoValueDecimals(std::string_view value);

// Input: the equation, and the data text: the value of every substance of the
// balanced equation in its order, each followed by ";" (type 3: all the
// enthalpies, then all the entropies, then the temperature in kelvin).
// Failures (code 1 unless the balancer's): the balancer's status (1 to 6)
// and code; 4 when the number of values is not one per substance (two for
// type 3); 21 an empty value or temperature; 40 a value that is not a number
// as a whole; 20 a temperature not above 0; 64 a sum beyond the range of
// numbers. The place of a value's fault is its ";"-field in the data text.
int ComputeReactionThermo(ThermoQuantity type, const MarkedText& equation, std::string_view data,
                          ReactionThermoResult& out);

// The answer printed with the result's decimals.
std::string FormatReactionThermoResult(const ReactionThermoResult& r);

void WriteReactionThermoPage(const ReactionThermoResult& r, std::string& page);

int CalcReactionThermo(std::string_view equationText, std::span<const int> equationKinds,
                       std::string_view data, ThermoQuantity type, ReactionThermoResult& out,
                       const std::string& pagePath);
// The text entry: the answer, empty on failure.
int CalcReactionThermo(std::string_view equationText, std::span<const int> equationKinds,
                       std::string_view data, int type, std::string& result, const std::string& pagePath);

}  // namespace tavilor
