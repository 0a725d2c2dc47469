#pragma once
// What the acid and base calculations share: the constants, the root of the
// weak-equilibrium quadratic, reading the number fields, the texts a page
// shows and the checks of formula fields.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "engine/pages/solution_page.h"

namespace tavilor {

// The ion product of water at 25 C.
inline constexpr double kWaterIonProduct = 1e-14;
// A weak acid or base has its constant below this.
inline constexpr double kWeakConstantLimit = 0.01;
// Above this percent dissociation the square-root approximation is too rough.
inline constexpr double kApproximationPercent = 5;
// What the mixture, salt, buffer and titration entries return after a
// failure other than the splitting of their fields.
inline constexpr int kAcidBaseFailCode = 99;

// The square root on a page: the root sign, then the radicand under an overline.
inline constexpr std::string_view kRootOpen = "&#8730;<span style=\"text-decoration: overline\">";
inline constexpr std::string_view kRootClose = "</span>";

// The positive root x of x^2 + Kx - KC = 0: the equilibrium [H+] of a weak
// acid (or [OH-] of a weak base) of constant K and concentration C. Written
// as 2KC / (K + sqrt(K^2 + 4KC)) so that a small KC loses no digits.
inline double WeakEquilibriumRoot(double k, double c) {
  return 2 * k * c / (k + std::sqrt(k * k + 4 * k * c));
}

// True for a pH that may be shown: a finite number, and within 0 to 14 when
// `inScale` asks for it. NaN is never a pH.
inline bool IsShownPh(double ph, bool inScale) {
  if (!std::isfinite(ph)) return false;
  return !inScale || (ph >= 0 && ph <= 14);
}

// A pH or pOH printed with `decimals` decimals (none when not positive).
std::string PhText(double ph, int decimals);

// A number field as the calculations use it: its value (0 when empty), the
// display text of the number as typed (marked text, empty when the field is),
// and the unit that followed the number.
struct NumberInput {
  double value = 0;
  std::string display;
  std::string unit;
  bool given = false;
};

// The blank-free text of a formula field begins with an upper-case letter,
// "[" or "(".
bool StartsLikeFormula(std::string_view field);

// Field `index` of a ";"-joined input as it stands (empty past the end).
std::string_view RawField(std::string_view input, int index);

// The ";"-separated fields of an entry's input, read with their blanks
// dropped. A failure of any read names its field and moves the character to
// where it stands in the field as typed, so the form marks the right one.
class FieldReader {
 public:
  explicit FieldReader(std::string_view input) : m_input(input) {}

  // Splits the blank-free input into `count` fields (SplitInputFields): 0, or 1.
  int Split(int count);
  const std::string& field(int index) const { return m_split.fields[static_cast<std::size_t>(index)]; }
  // The fewest significant figures of the numbers.
  int minimum() const { return m_split.minimum; }

  // Field `index` as a formula, blanks dropped: it begins like a formula
  // (else status 76) and is no longer than a formula edit holds (else 81).
  // Read from the input as it stands, so it may come before Split.
  int Formula(int index, std::string& out, int code) const;
  // A number field after Split: its value (0 when empty), display text and
  // unit. 0, or 1 with the number syntax status (a formula where a number
  // belongs).
  int Number(int index, NumberInput& out) const;
  // The same, requiring a value above zero: an empty field fails with status
  // 64 and `code`.
  int Positive(int index, NumberInput& out, int code) const;
  // A volume field after Split, in litres (VolumeToLiters).
  int Volume(int index, int figures, UnitStep& out) const;
  // Records `status` as a failure of field `index`.
  static int FailIn(int index, EngineStatus status, int code) { return FailAt(status, {index}, code); }

 private:
  // After a read of field `index` failed on its blank-free text: the place as typed.
  int Placed(int index, int code) const;

  std::string_view m_input;
  SplitFields m_split;
};

// The text without its blanks.
std::string WithoutBlanks(std::string_view text);

// A formula in marked text as HTML: what the user typed escaped, every
// subscript and superscript closed.
std::string FormulaHtml(std::string_view marked);

// A number text as a field can take it back: the leading zeros of the
// exponent dropped ("1.7e-005" becomes "1.7e-5").
std::string DropExponentZeros(std::string text);

// The display text of a result in HTML: DisplaySigFigs turned into HTML.
std::string ResultHtml(double value, int figures);

// The typed entry over a computation: compute, then write the page.
template <class Result>
int ComputeAndWritePage(int (*compute)(std::string_view, Result&),
                        void (*writePage)(const Result&, std::string&), std::string_view input, Result& out,
                        const std::string& pagePath) {
  if (const int code = compute(input, out)) return code;
  return WriteResultPage(out, writePage, pagePath);
}

// The text entry over a typed one: `run(result)` computes and writes the
// page, then `format` gives the result text (empty after a failure).
template <class Result, class Run>
int TextEntry(std::string& text, Run run, std::string (*format)(const Result&)) {
  text.clear();
  Result result;
  if (const int code = run(result)) return code;
  text = format(result);
  return 0;
}

}  // namespace tavilor
