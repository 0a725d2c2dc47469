/*
 * Balances a chemical equation by inspection and records each step as a coded, marked line of
 * text. Run reads and checks the equation and collects the distinct elements in order of first
 * appearance. FirstStep sets a pair of coefficients from one element. Steps then fills the rest
 * one species at a time, from a lone element, from the charge, or by giving one species the
 * unknown x. SolveX fixes x, and Finish scales everything to whole numbers and checks the balance.
 * All phases share coefficients_, whose entries are unknown, a fraction, or constant + factor·x,
 * and targeted_, which marks the elements already used so that SolveX can find x from one that is
 * not.
 */
#include "engine/equations/inspection_wizard.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// A coefficient: unknown, a fraction, or once x is in use constant + factor x.
struct Coefficient {
  // False means not yet set; a known coefficient whose factor is 0 is a plain fraction.
  bool known = false;
  Fraction constant;
  Fraction factor;  // of x; 0 for a plain fraction

  bool HasX() const { return factor.num != 0; }
  // A plain fraction that is a positive whole number.
  bool PositiveWhole() const { return known && !HasX() && constant.den == 1 && constant.num > 0; }
  // Positive for no positive x at all.
  bool NeverPositive() const { return constant.num <= 0 && factor.num <= 0; }
};

// The result is always known; constants and factors add separately, so a coefficient stays linear
// in x.
Coefficient operator+(const Coefficient& a, const Coefficient& b) {
  return {true, a.constant + b.constant, a.factor + b.factor};
}
Coefficient operator*(const Coefficient& a, Fraction k) {
  return {true, a.constant * k, a.factor * k};
}

// "3", "7/2"; with x: "x", "2x", "(x-2)", "(5-2x)", then "/d" over a denominator.
std::string CoefficientText(const Coefficient& c) {
  if (!c.HasX()) {
    std::string text = std::to_string(c.constant.num);
    if (c.constant.den != 1) text += '/' + std::to_string(c.constant.den);
    return text;
  }
  // Both parts are brought over one denominator d. For constant 5/2 and factor -1: d = 2, a = 5, b
  // = -2, and since b < 0 the text is "(5-2x)/2".
  const long long d = exact::Lcm(c.constant.den, c.factor.den);
  const long long a = exact::Mul(c.constant.num, d / c.constant.den);
  const long long b = exact::Mul(c.factor.num, d / c.factor.den);
  auto xTerm = [](long long factor) {
    if (factor == 1) return std::string("x");
    if (factor == -1) return std::string("-x");
    return std::to_string(factor) + 'x';
  };
  std::string text;
  if (a == 0) {
    text = xTerm(b);
  } else if (b > 0) {
    // A '+' is added only for a positive a, since std::to_string already writes the minus of a
    // negative one. Constant -2 with factor 1 gives "(x-2)".
    text = '(' + xTerm(b) + (a > 0 ? "+" : "") + std::to_string(a) + ')';
  } else {
    text = '(' + std::to_string(a) + xTerm(b) + ')';
  }
  if (d != 1) text += '/' + std::to_string(d);
  return text;
}

// What a segment highlights.
struct Marks {
  std::vector<bool> coefficient;  // per species: its coefficient was set in this step
  std::vector<bool> whole;        // per species: chosen as a whole
  bool charges = false;
  std::string_view symbol;  // the target element
};

class Inspection {
 public:
  Inspection(EquationWork& work, StepList& steps) : w_(work), steps_(steps) {}

  // The order matters: elements_ must exist before FirstStep, Steps is skipped when the first pair
  // already settles every species, and SolveX runs only while some coefficient still holds x.
  int Run(MarkedText equation) {
    if (const int code = ReadEquation(std::move(equation), w_, true); code != 0) return code;
    if (const int code = CheckElements(true, w_); code != 0) return code;
    n_ = w_.speciesCount;
    r_ = w_.reactantCount;
    ionic_ = w_.ionic != 0;
    // Every coefficient starts unknown, so a second Run on the same object starts over.
    coefficients_.assign(static_cast<std::size_t>(n_), Coefficient{});
    for (int s = 0; s < n_; ++s) {
      for (int e = 0; e < w_.entryCount[static_cast<std::size_t>(s)]; ++e) {
        const ElementSymbol& sym = w_.symbol[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
        // Duplicates are skipped. This order decides which element LoneElement picks first and
        // which element SolveX takes as the last one not yet used.
        if (std::find(elements_.begin(), elements_.end(), sym) == elements_.end()) elements_.push_back(sym);
      }
    }
    targeted_.assign(elements_.size(), false);

    if (const int code = FirstStep(); code != 0) return code;
    if (!AllPositiveWhole()) {
      if (const int code = Steps(); code != 0) return code;
    }
    if (std::any_of(coefficients_.begin(), coefficients_.end(),
                    [](const Coefficient& c) { return c.HasX(); })) {
      if (const int code = SolveX(); code != 0) return code;
    }
    return Finish();
  }

 private:
  // Returns the count of the first entry matching sym, or 0 when the species lacks it.
  long long Atoms(int s, const ElementSymbol& sym) const {
    for (int e = 0; e < w_.entryCount[static_cast<std::size_t>(s)]; ++e) {
      if (w_.symbol[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] == sym)
        return w_.atomCount[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
    }
    return 0;
  }
  bool Reactant(int s) const { return s < r_; }
  Coefficient& Coef(int s) { return coefficients_[static_cast<std::size_t>(s)]; }
  std::string_view SymbolText(const ElementSymbol& sym) const {
    // A space in the second slot marks a one-letter symbol.
    return std::string_view(sym.data(), sym[1] == ' ' ? 1 : 2);
  }
  std::size_t ElementIndex(const ElementSymbol& sym) const {
    // Callers pass only symbols taken from elements_; an absent one would give elements_.size().
    return static_cast<std::size_t>(std::find(elements_.begin(), elements_.end(), sym) - elements_.begin());
  }
  Marks NoMarks() const {
    return Marks{std::vector<bool>(static_cast<std::size_t>(n_), false),
                 std::vector<bool>(static_cast<std::size_t>(n_), false),
                 false,
                 {}};
  }
  bool AllPositiveWhole() const {
    return std::all_of(coefficients_.begin(), coefficients_.end(),
                       [](const Coefficient& c) { return c.PositiveWhole(); });
  }

  // Species of one side holding `sym`.
  std::vector<int> Holding(const ElementSymbol& sym, bool reactants) const {
    std::vector<int> out;
    // Reactants are indices [0, r_), products [r_, n_).
    for (int s = reactants ? 0 : r_; s < (reactants ? r_ : n_); ++s) {
      if (Atoms(s, sym) > 0) out.push_back(s);
    }
    return out;
  }

  int FirstStep() {
    std::vector<ElementSymbol> rList;
    std::vector<ElementSymbol> pList;
    for (const ElementSymbol& sym : elements_) {
      // An element is a candidate for a side when exactly one species on that side holds it.
      if (Holding(sym, true).size() == 1) rList.push_back(sym);
      if (Holding(sym, false).size() == 1) pList.push_back(sym);
    }
    auto in = [](const std::vector<ElementSymbol>& list, const ElementSymbol& sym) {
      return std::find(list.begin(), list.end(), sym) != list.end();
    };
    if (rList.empty() || pList.empty()) return FailWithStatusCode(kStatusInspectionCannotStart);
    ElementSymbol target{};
    // When one side has a single candidate, that element must also be a candidate on the other
    // side, or inspection cannot start, even if the other side lists others.
    if (rList.size() == 1) {
      target = rList[0];
      if (!in(pList, target)) return FailWithStatusCode(kStatusInspectionCannotStart);
    } else if (pList.size() == 1) {
      target = pList[0];
      if (!in(rList, target)) return FailWithStatusCode(kStatusInspectionCannotStart);
    } else {
      // The element whose species has the most entries, then the most atoms of it.
      bool found = false;
      int bestEntries = 0;
      long long bestAtoms = 0;
      // Strict comparisons mean that on a full tie the earlier element in elements_ is kept.
      for (const ElementSymbol& sym : elements_) {
        if (!in(rList, sym) || !in(pList, sym)) continue;
        std::vector<int> holders;
        for (int s = 0; s < n_; ++s) {
          if (Atoms(s, sym) > 0 && w_.entryCount[static_cast<std::size_t>(s)] > 1) holders.push_back(s);
        }
        // Where every species holding it is a lone element (Cu + Ag+ = Cu2+ + Ag), all of them count.
        if (holders.empty()) {
          for (int s = 0; s < n_; ++s) {
            if (Atoms(s, sym) > 0) holders.push_back(s);
          }
        }
        // holders is never empty here, because sym is a candidate and so some species holds it.
        int species = holders.front();
        for (int s : holders) {
          if (w_.entryCount[static_cast<std::size_t>(s)] > w_.entryCount[static_cast<std::size_t>(species)])
            species = s;
        }
        const int entries = w_.entryCount[static_cast<std::size_t>(species)];
        const long long atoms = Atoms(species, sym);
        if (!found || entries > bestEntries || (entries == bestEntries && atoms > bestAtoms)) {
          found = true;
          target = sym;
          bestEntries = entries;
          bestAtoms = atoms;
        }
      }
      if (!found) return FailWithStatusCode(kStatusInspectionCannotStart);
    }
    const int reactant = Holding(target, true).front();
    const int product = Holding(target, false).front();
    // The counts are crossed. With 2 atoms in the reactant and 3 in the product, the reactant
    // takes 3 and the product 2 (3·2 = 2·3), before ReduceByPrimes.
    long long pair[2] = {Atoms(product, target), Atoms(reactant, target)};
    ReduceByPrimes(pair);
    Coef(reactant) = Coefficient{true, Fraction{pair[0], 1}, {}};
    Coef(product) = Coefficient{true, Fraction{pair[1], 1}, {}};
    targeted_[ElementIndex(target)] = true;
    // When the pair settles every species, no step 100 is written; Finish shows the result.
    if (AllPositiveWhole()) return 0;
    Marks marks = NoMarks();
    marks.coefficient[static_cast<std::size_t>(reactant)] = true;
    marks.coefficient[static_cast<std::size_t>(product)] = true;
    marks.symbol = SymbolText(target);
    Write(100, marks);
    return 0;
  }

  // Steps 200, 300, 400 and 700 until every species has a coefficient.
  int Steps() {
    // Each pass that does not fail sets exactly one unknown coefficient, so the loop ends within
    // n_ passes.
    for (;;) {
      std::vector<int> unknown;
      for (int s = 0; s < n_; ++s) {
        if (!Coef(s).known) unknown.push_back(s);
      }
      if (unknown.empty()) return 0;
      Marks marks = NoMarks();
      int code = 0;
      int k = -1;
      // The order of preference is a lone element, then the charge, then a new x.
      if (const ElementSymbol* x = LoneElement(unknown)) {
        for (int s : unknown) {
          if (Atoms(s, *x) > 0) k = s;
        }
        Coefficient sum{true, {}, {}};
        for (int s = 0; s < n_; ++s) {
          const long long atoms = Atoms(s, *x);
          if (!Coef(s).known || atoms == 0) continue;
          // What the other side holds, less what the new species' own side already holds.
          const long long sign = Reactant(s) == Reactant(k) ? -1 : 1;
          sum = sum + Coef(s) * Fraction{exact::Mul(sign, atoms), 1};
        }
        Coef(k) = sum * MakeFraction(1, Atoms(k, *x));
        code = xUsed_ ? 400 : 200;
        targeted_[ElementIndex(*x)] = true;
        marks.symbol = SymbolText(*x);
      } else if ((k = ChargeSpecies(unknown)) >= 0) {
        const Coefficient sum = KnownCharge();
        // The reactant charges minus the product charges must come to 0, so k's term own·c equals
        // -sum. For a known sum of 3 and k a product of charge +1: own = -1, so c = 3.
        const long long own = exact::Mul(Reactant(k) ? 1 : -1, w_.charge[static_cast<std::size_t>(k)]);
        Coef(k) = sum * MakeFraction(-1, own);
        chargeUsed_ = true;
        code = 700;
        marks.charges = true;
      } else if (!xUsed_) {
        // x goes to the unknown species with the most entries, ties broken by its largest atom
        // count; an equal species later in order does not replace it.
        k = unknown.front();
        for (int s : unknown) {
          const int entries = w_.entryCount[static_cast<std::size_t>(s)];
          const int best = w_.entryCount[static_cast<std::size_t>(k)];
          if (entries > best || (entries == best && LargestCount(s) > LargestCount(k))) k = s;
        }
        Coef(k) = Coefficient{true, {}, Fraction{1, 1}};
        xUsed_ = true;
        code = 300;
        marks.whole[static_cast<std::size_t>(k)] = true;
      } else {
        // x is given only once. A second dead end fails with a status that depends on whether the
        // equation is ionic.
        return FailWithStatusCode(ionic_ ? kStatusUnableToBalance : kStatusNotByInspection);
      }
      // 0 would read as "not yet known": no coefficient can come out 0 or less.
      if (Coef(k).HasX() ? Coef(k).NeverPositive() : Coef(k).constant.num <= 0)
        return FailWithStatusCode(kStatusUnableToBalance);
      // The pass that completes all coefficients writes no step of its own.
      if (AllPositiveWhole()) return 0;
      marks.coefficient[static_cast<std::size_t>(k)] = true;
      Write(code, marks);
    }
  }

  // The first element (in element order) that stands in exactly one entry of the species still unknown.
  const ElementSymbol* LoneElement(const std::vector<int>& unknown) const {
    for (const ElementSymbol& sym : elements_) {
      int entries = 0;
      for (int s : unknown) {
        if (Atoms(s, sym) > 0) ++entries;
      }
      if (entries == 1) return &sym;
    }
    return nullptr;
  }

  long long LargestCount(int s) const {
    long long largest = 0;
    for (int e = 0; e < w_.entryCount[static_cast<std::size_t>(s)]; ++e)
      largest = std::max(largest, w_.atomCount[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)]);
    return largest;
  }

  // Reactant charges minus product charges, of the species with a coefficient.
  Coefficient KnownCharge() {
    Coefficient sum{true, {}, {}};
    for (int s = 0; s < n_; ++s) {
      if (!Coef(s).known) continue;
      const long long charge = exact::Mul(Reactant(s) ? 1 : -1, w_.charge[static_cast<std::size_t>(s)]);
      sum = sum + Coef(s) * Fraction{charge, 1};
    }
    return sum;
  }

  // The one unknown species with a charge, when the known charges do not cancel; else -1.
  int ChargeSpecies(const std::vector<int>& unknown) {
    if (!ionic_) return -1;
    int found = -1;
    for (int s : unknown) {
      if (w_.charge[static_cast<std::size_t>(s)] == 0) continue;
      if (found >= 0) return -1;
      found = s;
    }
    if (found < 0) return -1;
    const Coefficient sum = KnownCharge();
    return sum.constant.num != 0 || sum.factor.num != 0 ? found : -1;
  }

  int SolveX() {
    // The balance that finds x, as one weight per species: reactants minus products.
    std::vector<long long> weight(static_cast<std::size_t>(n_), 0);
    int code = 0;
    // last becomes the highest-indexed element never targeted. The charge is used only when every
    // element was targeted, and oxidation numbers only when the charge was already used too.
    std::size_t last = elements_.size();
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (!targeted_[i]) last = i;
    }
    if (last < elements_.size()) {
      code = 500;
      for (int s = 0; s < n_; ++s)
        weight[static_cast<std::size_t>(s)] = exact::Mul(Reactant(s) ? 1 : -1, Atoms(s, elements_[last]));
    } else if (!chargeUsed_) {
      code = 800;
      for (int s = 0; s < n_; ++s)
        weight[static_cast<std::size_t>(s)] =
            exact::Mul(Reactant(s) ? 1 : -1, w_.charge[static_cast<std::size_t>(s)]);
    } else {
      code = 900;
      std::vector<ElementOxidation> numbers;
      for (int s = 0; s < n_; ++s) {
        // Species with no entries are skipped. A species whose oxidation numbers cannot be
        // assigned stops the run with that status.
        if (w_.entryCount[static_cast<std::size_t>(s)] == 0) continue;
        if (AssignOxidationNumbers(w_.speciesText[static_cast<std::size_t>(s)],
                                   w_.charge[static_cast<std::size_t>(s)], numbers) != 0)
          return FailWithStatusCode(kStatusOxidationNumberError);
      }
      if (BuildRedoxRow(w_, weight) != 0) return FailWithStatusCode(kStatusUnableToBalance);
    }
    Coefficient total{true, {}, {}};
    // total is linear in x and must be 0. For total = 4 − 2x, x = 2.
    for (int s = 0; s < n_; ++s) total = total + Coef(s) * Fraction{weight[static_cast<std::size_t>(s)], 1};
    // A zero factor means x drops out, so this balance cannot fix it.
    if (total.factor.num == 0) return FailWithStatusCode(kStatusUnableToBalance);
    const Fraction x = Fraction{} - total.constant / total.factor;
    if (x.num <= 0) return FailWithStatusCode(kStatusUnableToBalance);

    Marks marks = NoMarks();
    for (int s = 0; s < n_; ++s) {
      Coefficient& c = Coef(s);
      if (!c.HasX()) continue;
      // Each x coefficient becomes a plain fraction and must stay positive.
      c = Coefficient{true, c.constant + c.factor * x, {}};
      if (c.constant.num <= 0) return FailWithStatusCode(kStatusUnableToBalance);
      marks.coefficient[static_cast<std::size_t>(s)] = true;
      marks.whole[static_cast<std::size_t>(s)] = true;
    }
    Write(code, marks);
    return 0;
  }

  // The smallest whole numbers in the found ratios, the last segment, the check.
  int Finish() {
    long long common = 1;
    // For 3/2, 1 and 5/4, common is 4, giving 6, 4 and 5 before dividing by their common divisor.
    for (const Coefficient& c : coefficients_) common = exact::Lcm(common, c.constant.den);
    std::vector<long long> whole(static_cast<std::size_t>(n_));
    for (int s = 0; s < n_; ++s)
      whole[static_cast<std::size_t>(s)] = exact::Mul(Coef(s).constant.num, common / Coef(s).constant.den);
    const long long g = CommonDivisor(whole);
    for (long long& v : whole) v /= g;
    // Stored before the final Write so that the shown line and work agree.
    if (const int code = StoreCoefficients(w_, whole); code != 0) return code;
    for (int s = 0; s < n_; ++s)
      Coef(s) = Coefficient{true, Fraction{whole[static_cast<std::size_t>(s)], 1}, {}};
    Write(999, NoMarks(), true);
    return CheckBalance(w_);
  }

  void Write(int code, const Marks& marks, bool final = false) {
    MarkedText text;
    for (int s = 0; s < n_; ++s) {
      // The arrow separates the sides while working; the final line uses " = ".
      if (s > 0) AppendMarked(text, s == r_ ? (final ? " = " : " -> ") : " + ", false);
      const Coefficient& c = Coef(s);
      const bool mark =
          marks.coefficient[static_cast<std::size_t>(s)] || marks.whole[static_cast<std::size_t>(s)];
      // The final line omits a coefficient of 1, and no marks are drawn on it.
      if (c.known && !(final && c.constant.num == 1 && c.constant.den == 1))
        AppendMarked(text, CoefficientText(c), mark && !final);
      FormulaMarks formula;
      formula.whole = marks.whole[static_cast<std::size_t>(s)];
      formula.charge = marks.charges;
      formula.symbol = marks.symbol;
      AppendFormula(text, w_, s, formula);
    }
    steps_.push_back({code, std::move(text)});
  }

  EquationWork& w_;
  StepList& steps_;
  int n_ = 0;
  int r_ = 0;
  bool ionic_ = false;
  bool xUsed_ = false;
  bool chargeUsed_ = false;
  std::vector<ElementSymbol> elements_;
  std::vector<bool> targeted_;
  std::vector<Coefficient> coefficients_;
};

}  // namespace

int InspectionWizard(MarkedText equation, StepList& steps, EquationWork& work) {
  // Cleared first, so steps holds only this run's lines, including those written before any
  // failure.
  steps.clear();
  return RunGuarded([&] { return Inspection(work, steps).Run(std::move(equation)); });
}

}  // namespace tavilor
