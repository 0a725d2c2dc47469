// The half-reaction (ion-electron) methods of the balance wizard, in an
// acidic and in a basic medium.

#include <algorithm>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/equations/redox_equation.h"
#include "engine/equations/redox_wizard.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Symbols in the ElementSymbol layout (a blank second letter for one-letter symbols, then a zero),
// so the == tests in OtherElements match them against parsed entries.
const ElementSymbol kHydrogen{'H', ' ', 0};
const ElementSymbol kOxygen{'O', ' ', 0};

// What a half-reaction step highlights.
enum Highlight : unsigned {
  // Bit flags joined with | into the marks that WriteHalves tests: kOxidationHalf and
  // kReductionHalf select whose coefficients are highlighted, and the other bits select term
  // kinds.
  kNothing = 0,
  kWater = 1,
  kHydrogenIons = 2,
  kHydroxideIons = 4,
  kElectrons = 8,
  kOxidationHalf = 16,  // that half's coefficients
  kReductionHalf = 32,
};

// One half reaction: reactant -> product with the terms added to each side.
// A half equation balanced alone may carry a third species on either side.
struct Half {
  // Species indices stay -1 until assigned; TwoHalves tests for a negative product or reactant to
  // detect a failed assignment.
  int reactant = -1;
  int product = -1;
  ElementSymbol element{};  // the element that changes
  // Coefficients start at 1, so a half whose counts already agree passes through
  // ChangingElementStep unchanged.
  long long reactantCoefficient = 1;
  long long productCoefficient = 1;
  // Water, hydrogen ions, hydroxide ions and electrons added to the reactant side (left) and
  // product side (right) of this half.
  SideTerms left;
  SideTerms right;
  // The extra species of a lone half equation; -1 means none, and its coefficient then stays 0.
  int third = -1;
  long long thirdCoefficient = 0;

  // Scales every coefficient and every added term by m. Multipliers uses it so both halves carry
  // the same number of electrons before they are summed.
  void Multiply(long long m) {
    reactantCoefficient = exact::Mul(reactantCoefficient, m);
    productCoefficient = exact::Mul(productCoefficient, m);
    thirdCoefficient = exact::Mul(thirdCoefficient, m);
    for (SideTerms* side : {&left, &right}) {
      side->water = exact::Mul(side->water, m);
      side->hydrogen = exact::Mul(side->hydrogen, m);
      side->hydroxide = exact::Mul(side->hydroxide, m);
      side->electrons = exact::Mul(side->electrons, m);
    }
  }
};

// Adds two sides term by term. SumText uses it to join the two halves' reactant sides and their
// product sides.
SideTerms operator+(const SideTerms& a, const SideTerms& b) {
  return {exact::Add(a.water, b.water), exact::Add(a.hydrogen, b.hydrogen),
          exact::Add(a.hydroxide, b.hydroxide), exact::Add(a.electrons, b.electrons)};
}

// Builds the wizard's steps for one equation. Step codes are base_ plus an offset: 300s (acidic)
// or 400s (basic) for two halves, and 500s or 600s for a half equation.
class HalfReactionMethod {
 public:
  HalfReactionMethod(EquationWork& work, StepList& steps, std::string& notes, bool basic)
      : eq_(work), steps_(steps), notes_(notes), basic_(basic), base_(basic ? 400 : 300) {}

  // Reads the equation, checks its symbols and writes the plain equation as step base_+1. It drops
  // the medium, then chooses a half equation or two halves.
  int Run(MarkedText equation) {
    // A typed electron ("e" with a minus) is read as one, as the oxidation-number method does.
    if (const int code = ReadRedoxEquation(std::move(equation), true, true, eq_); code != 0) return code;
    if (const int code = CheckElements(false, eq_.work); code != 0) return code;
    // Species count as typed, taken before the medium is dropped; a half equation needs at least
    // four of them.
    const int typed = N();
    std::vector<SymbolPlace> places;
    steps_.push_back({base_ + 1, PlainEquation(W(), {}, &places)});
    // The notes begin with the oxidation list. Each later field is closed by ';', so the notes
    // keep a fixed field order.
    notes_ = OxidationListField(eq_, places) + ';';

    const std::vector<ElementSymbol> changing = eq_.ChangingElements();
    if (changing.empty()) return FailWithStatusCode(kStatusNoRedoxElementInHalf);
    // The medium (and typed electrons) that take no part in a pair is added back by the steps.
    std::vector<bool> drop(static_cast<std::size_t>(N()), false);
    bool dropAny = false;
    for (int s = 0; s < N(); ++s) {
      const bool inPair = InPair(eq_.oxidation, s) || InPair(eq_.reduction, s);
      drop[static_cast<std::size_t>(s)] = eq_.medium[static_cast<std::size_t>(s)] && !inPair;
      dropAny = dropAny || drop[static_cast<std::size_t>(s)];
    }
    if (dropAny) {
      // Step 777 shows the equation with the dropped species marked. ReadWithout then rereads it
      // without them, so N() counts fewer species from here on.
      steps_.push_back({777, PlainEquation(W(), drop)});
      if (const int code = ReadWithout(eq_, drop, true, true); code != 0) return code;
    }
    // One element that is only oxidized or only reduced: a half equation. One
    // that is both (Cl2 to Cl- and ClO3-) still makes two halves.
    const bool bothPairs = eq_.oxidation.found && eq_.reduction.found;
    // A single changing element that forms only one pair becomes a half equation. With fewer than
    // four typed species, it still goes to TwoHalves.
    if (changing.size() == 1 && !bothPairs && typed >= 4) return HalfEquation();
    return TwoHalves();
  }

 private:
  EquationWork& W() { return eq_.work; }
  int N() const { return eq_.work.speciesCount; }
  static bool InPair(const RedoxPair& p, int s) { return p.found && (p.from == s || p.to == s); }

  // A half equation (a single element changes) balanced alone, 503 to 507.
  int HalfEquation() {
    // Takes the oxidation pair when one was found, otherwise the reduction pair.
    const RedoxPair& pair = eq_.oxidation.found ? eq_.oxidation : eq_.reduction;
    if (!pair.found) return FailWithStatusCode(kStatusNoRedoxElementInHalf);
    Half half;
    half.reactant = pair.from;
    half.product = pair.to;
    half.element = pair.symbol;
    // At most one species may lie outside the pair; it becomes the third species, and a second one
    // fails.
    for (int s = 0; s < N(); ++s) {
      if (s == half.reactant || s == half.product) continue;
      if (half.third >= 0) return FailWithStatusCode(kStatusNotByHalfReactionMethod);
      half.third = s;
    }
    halves_ = {half};
    // 500 in an acidic medium and 600 in a basic one, so the steps are 503 to 507 or 603 to 607.
    const int code = base_ + 200;  // 503 or 603 for 303 or 403
    // When the changing element's counts are not all 1 and the equation has no charge, the
    // balancing steps are skipped. The half then goes straight to its final text with the
    // coefficients from 503.
    if (ChangingElementStep(code + 3) || eq_.ionic) {
      // The other elements, then the third species from its last element.
      bool changed = OtherElements();
      Half& h = halves_[0];
      if (h.third >= 0) {
        const auto ti = static_cast<std::size_t>(h.third);
        const int entries = W().entryCount[ti];
        if (entries == 0) return FailWithStatusCode(kStatusNotByHalfReactionMethod);
        // The third species' coefficient comes from its last entry. With that entry at 2 atoms and
        // 4 atoms of that element on the product side, the coefficient is 4 / 2 = 2.
        const ElementSymbol& sym = W().symbol[ti][static_cast<std::size_t>(entries - 1)];
        long long amount = exact::Mul(eq_.Atoms(h.product, sym), h.productCoefficient);
        // Falls back to the reactant side when the product holds none of that element.
        if (amount == 0) amount = exact::Mul(eq_.Atoms(h.reactant, sym), h.reactantCoefficient);
        // Integer division, so a total smaller than the entry's count gives 0, which the next line
        // rejects.
        h.thirdCoefficient = amount / W().atomCount[ti][static_cast<std::size_t>(entries - 1)];
        if (h.thirdCoefficient == 0) return FailWithStatusCode(kStatusNotByHalfReactionMethod);
        changed = true;
      }
      if (changed) WriteHalves(code + 4, kOxidationHalf);
      OxygenAndHydrogen(code + 5, code + 6);
      Electrons();
    }
    // Electrons() writes no step for a single half, so this final step (507 or 607) is the first
    // that shows the electrons.
    steps_.push_back({code + 7, HalfEquationText()});
    // Species outside the half keep a coefficient of 0. The balance is then checked with the
    // half's added terms on each side.
    std::vector<long long> coefficients(static_cast<std::size_t>(N()), 0);
    const Half& h = halves_[0];
    coefficients[static_cast<std::size_t>(h.reactant)] = h.reactantCoefficient;
    coefficients[static_cast<std::size_t>(h.product)] = h.productCoefficient;
    if (h.third >= 0) coefficients[static_cast<std::size_t>(h.third)] = h.thirdCoefficient;
    if (const int c = StoreCoefficients(W(), coefficients); c != 0) return c;
    return CheckBalanceWithTerms(W(), AddedTerms{h.left, h.right});
  }

  int TwoHalves() {
    const RedoxPair& ox = eq_.oxidation;
    const RedoxPair& red = eq_.reduction;
    // Fails when two different elements change and their pairs share a starting species or an
    // ending species.
    if (ox.found && red.found && ox.symbol != red.symbol && (ox.from == red.from || ox.to == red.to))
      return FailWithStatusCode(kStatusNotByHalfReactionMethod);
    // Only three or four species can be split into halves here.
    if (N() != 3 && N() != 4) return FailWithStatusCode(kStatusMoleculeCountOutOfRange);
    const int reactants = W().reactantCount;
    const int products = N() - reactants;
    Half oxHalf;
    Half redHalf;
    // With three species, one element x changes. The species alone on its side starts both halves
    // (one reactant) or ends both (one product).
    if (N() == 3) {
      // One element in three species: the single species on one side starts (or ends) both halves.
      const ElementSymbol x = ox.found ? ox.symbol : red.symbol;
      oxHalf.element = redHalf.element = x;
      int base = 0;
      // The single reactant is species 0. A product whose number for x is above the reactant's
      // ends the oxidation half. With numbers 5 and -1 on species 1 and 2 against 0, species 1
      // ends it and species 2 ends the reduction half.
      if (reactants == 1 && eq_.NumberOf(0, x, base)) {
        oxHalf.reactant = redHalf.reactant = 0;
        for (int p = 1; p < 3; ++p) {
          int number = 0;
          if (eq_.NumberOf(p, x, number) && number > base) oxHalf.product = p;
        }
        if (oxHalf.product < 0) return FailWithStatusCode(kStatusNotRedoxReaction);
        redHalf.product = oxHalf.product == 1 ? 2 : 1;
      } else if (products == 1 && eq_.NumberOf(2, x, base)) {
        oxHalf.product = redHalf.product = 2;
        for (int r = 0; r < 2; ++r) {
          int number = 0;
          if (eq_.NumberOf(r, x, number) && number < base) oxHalf.reactant = r;
        }
        if (oxHalf.reactant < 0) return FailWithStatusCode(kStatusNotRedoxReaction);
        redHalf.reactant = oxHalf.reactant == 0 ? 1 : 0;
      } else {
        return FailWithStatusCode(kStatusNotByHalfReactionMethod);
      }
    } else {
      // Four species must split two and two.
      if (reactants > 2 || products > 2) return FailWithStatusCode(kStatusNotByHalfReactionMethod);
      bool oxidized = false;
      bool reduced = false;
      // Compares each reactant entry's number with the same element's number in each product. A
      // higher product number marks that element as oxidized, a lower one as reduced, and a later
      // match overwrites an earlier one.
      for (int s = 0; s < reactants; ++s) {
        for (int e = 0; e < W().entryCount[static_cast<std::size_t>(s)]; ++e) {
          const ElementSymbol& sym = W().symbol[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
          const int number = W().oxidation[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
          for (int p = reactants; p < N(); ++p) {
            int other = 0;
            if (!eq_.NumberOf(p, sym, other) || other == number) continue;
            (other > number ? oxHalf : redHalf).element = sym;
            (other > number ? oxidized : reduced) = true;
          }
        }
      }
      if (!oxidized || !reduced) return FailWithStatusCode(kStatusNotRedoxReaction);
      // Each half takes the last reactant and the last product that contain its element.
      for (Half* h : {&oxHalf, &redHalf}) {
        for (int s = 0; s < N(); ++s) {
          if (eq_.Atoms(s, h->element) == 0) continue;
          (s < reactants ? h->reactant : h->product) = s;
        }
      }
    }
    halves_ = {oxHalf, redHalf};
    // Step base_+2 shows both halves before anything is balanced.
    WriteHalves(base_ + 2, kNothing);
    if (ChangingElementStep(base_ + 3) || eq_.ionic) {
      if (OtherElements()) WriteHalves(base_ + 4, kOxidationHalf | kReductionHalf);
      OxygenAndHydrogen(base_ + 5, base_ + 6);
      Electrons();
      if (const int code = Multipliers(); code != 0) return code;
    } else {
      // Stands in for the field that Multipliers would close, so the notes keep the same number of
      // fields.
      notes_ += ';';
    }
    return Sum();
  }

  // 303: each half's coefficients from the changing element's atom counts.
  // True when all of them are 1 (the steps that follow apply).
  bool ChangingElementStep(int code) {
    unsigned marks = kNothing;
    bool allOne = true;
    for (std::size_t i = 0; i < halves_.size(); ++i) {
      Half& h = halves_[i];
      const long long inReactant = eq_.Atoms(h.reactant, h.element);
      const long long inProduct = eq_.Atoms(h.product, h.element);
      allOne = allOne && inReactant == 1 && inProduct == 1;
      long long pair[2] = {inProduct, inReactant};
      ReduceByPrimes(pair);
      h.reactantCoefficient = pair[0];
      h.productCoefficient = pair[1];
      if (pair[0] != 1 || pair[1] != 1) marks |= i == 0 ? kOxidationHalf : kReductionHalf;
    }
    WriteHalves(code, marks);
    return allOne;
  }

  // 304: each half's last other element (not the changing one, H or O) on both sides.
  bool OtherElements() {
    // Scans backwards and stops at the first entry that qualifies; a species with none gives 0.
    auto amount = [this](int s, const ElementSymbol& skip, long long coefficient) {
      const auto si = static_cast<std::size_t>(s);
      for (int e = W().entryCount[si] - 1; e >= 0; --e) {
        const ElementSymbol& sym = W().symbol[si][static_cast<std::size_t>(e)];
        if (sym == skip || sym == kHydrogen || sym == kOxygen) continue;
        return exact::Mul(W().atomCount[si][static_cast<std::size_t>(e)], coefficient);
      }
      return 0LL;
    };
    std::vector<std::pair<long long, long long>> amounts;
    for (const Half& h : halves_) {
      long long pair[2] = {amount(h.reactant, h.element, h.reactantCoefficient),
                           amount(h.product, h.element, h.productCoefficient)};
      // Returns before any coefficient is changed, so either all halves are adjusted or none are.
      if (pair[0] == 0 || pair[1] == 0) return false;
      ReduceByPrimes(pair);
      amounts.emplace_back(pair[0], pair[1]);
    }
    // Cross-multiplies the two sides. With amounts 2 on the reactant and 1 on the product, the
    // reactant is multiplied by 1 and the product by 2.
    for (std::size_t i = 0; i < halves_.size(); ++i) {
      halves_[i].reactantCoefficient = exact::Mul(halves_[i].reactantCoefficient, amounts[i].second);
      halves_[i].productCoefficient = exact::Mul(halves_[i].productCoefficient, amounts[i].first);
    }
    return true;
  }

  // A half's oxygen, hydrogen or charge on one side, species and terms.
  long long SideOxygen(const Half& h, bool left) const {
    const SideTerms& t = left ? h.left : h.right;
    return exact::Add(SpeciesAmount(h, left, kOxygen), exact::Add(t.water, t.hydroxide));
  }
  // Hydrogen: the species' atoms plus two per water and one per hydrogen ion or hydroxide ion.
  long long SideHydrogen(const Half& h, bool left) const {
    const SideTerms& t = left ? h.left : h.right;
    return exact::Add(SpeciesAmount(h, left, kHydrogen),
                      exact::Add(exact::Mul(2, t.water), exact::Add(t.hydrogen, t.hydroxide)));
  }
  // Charge: each species' charge times its coefficient, plus one per hydrogen ion, minus one per
  // hydroxide ion and per electron.
  long long SideCharge(const Half& h, bool left) const {
    const SideTerms& t = left ? h.left : h.right;
    long long charge = exact::Mul(left ? h.reactantCoefficient : h.productCoefficient,
                                  eq_.work.charge[static_cast<std::size_t>(left ? h.reactant : h.product)]);
    if (h.third >= 0 && eq_.Reactant(h.third) == left)
      charge = exact::Add(charge,
                          exact::Mul(h.thirdCoefficient, eq_.work.charge[static_cast<std::size_t>(h.third)]));
    return exact::Sub(exact::Add(charge, exact::Sub(t.hydrogen, t.hydroxide)), t.electrons);
  }
  long long SpeciesAmount(const Half& h, bool left, const ElementSymbol& sym) const {
    long long amount = exact::Mul(left ? h.reactantCoefficient : h.productCoefficient,
                                  eq_.Atoms(left ? h.reactant : h.product, sym));
    // The third species counts only on the side where it stands.
    if (h.third >= 0 && eq_.Reactant(h.third) == left)
      amount = exact::Add(amount, exact::Mul(h.thirdCoefficient, eq_.Atoms(h.third, sym)));
    return amount;
  }

  // For each half whose sides differ in `amount`, `fill` adds terms to the
  // poorer side (and the richer one) for the count missing. True when any were added.
  template <class Amount, class Fill>
  bool Even(Amount amount, Fill fill) {
    bool added = false;
    for (Half& h : halves_) {
      const long long missing = exact::Sub(amount(h, true), amount(h, false));
      if (missing == 0) continue;
      added = true;
      fill(missing > 0 ? h.right : h.left, missing > 0 ? h.left : h.right, exact::Abs(missing));
    }
    return added;
  }

  // 305 and 306 with water and hydrogen ions; 405 and 406 with water and hydroxide ions.
  void OxygenAndHydrogen(int oxygenCode, int hydrogenCode) {
    // Copied so that the fill lambdas can capture it by value.
    const bool basic = basic_;
    const bool oxygen = Even([this](const Half& h, bool left) { return SideOxygen(h, left); },
                             [basic](SideTerms& poor, SideTerms& rich, long long count) {
                               // Two hydroxide ions on the poor side and one water on the rich
                               // side close the oxygen gap by one and add two hydrogen atoms to
                               // each side, so hydrogen stays even.
                               if (basic) {
                                 // Two hydroxide ions give one oxygen atom and leave one water molecule.
                                 poor.hydroxide = exact::Add(poor.hydroxide, exact::Mul(2, count));
                                 rich.water = exact::Add(rich.water, count);
                               } else {
                                 // In acid, each water also brings two hydrogen atoms, which the
                                 // hydrogen pass that follows makes up with hydrogen ions; oxygen
                                 // must therefore be evened first.
                                 poor.water = exact::Add(poor.water, count);
                               }
                             });
    if (oxygen) WriteHalves(oxygenCode, basic_ ? kWater | kHydroxideIons : kWater);

    const bool added = Even([this](const Half& h, bool left) { return SideHydrogen(h, left); },
                            [basic](SideTerms& poor, SideTerms& rich, long long count) {
                              // Water on the poor side and hydroxide on the rich side add one
                              // oxygen atom to each side, so the oxygen balance is kept.
                              if (basic) {
                                // A water molecule gives one hydrogen atom and leaves one hydroxide ion.
                                poor.water = exact::Add(poor.water, count);
                                rich.hydroxide = exact::Add(rich.hydroxide, count);
                              } else {
                                poor.hydrogen = exact::Add(poor.hydrogen, count);
                              }
                            });
    // In a basic medium, water and hydroxide found on both sides of one half cancel. Left water 1
    // against right water 3 becomes 0 and 2, and the step is written only if any remain.
    if (basic_) {
      bool remains = false;
      for (Half& h : halves_) {
        for (long long SideTerms::*term : {&SideTerms::water, &SideTerms::hydroxide}) {
          const long long both = std::min(h.left.*term, h.right.*term);
          h.left.*term -= both;
          h.right.*term -= both;
          remains = remains || h.left.*term > 0 || h.right.*term > 0;
        }
      }
      if (remains) WriteHalves(hydrogenCode, kWater | kHydroxideIons);
    } else if (added) {
      WriteHalves(hydrogenCode, kHydrogenIons);
    }
  }

  // 307: electrons on the side with the higher charge. The half equation writes it as its last step.
  void Electrons() {
    for (Half& h : halves_) {
      // A positive difference means the left side is more positive, so electrons go there. With +7
      // on the left and +2 on the right, 5 electrons are added on the left.
      const long long difference = exact::Sub(SideCharge(h, true), SideCharge(h, false));
      if (difference > 0) h.left.electrons = exact::Add(h.left.electrons, difference);
      if (difference < 0) h.right.electrons = exact::Add(h.right.electrons, -difference);
    }
    // Only two halves write step base_+7 here.
    if (halves_.size() == 2) WriteHalves(base_ + 7, kElectrons);
  }

  // 308: each half times the other's electrons, so that they cancel.
  int Multipliers() {
    Half& ox = halves_[0];
    Half& red = halves_[1];
    long long pair[2];
    // Takes the electron counts from opposite sides of the two halves, whichever arrangement
    // holds: the oxidation half's left with the reduction half's right, otherwise the other way.
    if (ox.left.electrons > 0 && red.right.electrons > 0) {
      pair[0] = ox.left.electrons;
      pair[1] = red.right.electrons;
    } else {
      pair[0] = ox.right.electrons;
      pair[1] = red.left.electrons;
    }
    // Fails when either half carries no electrons on the side used.
    if (pair[0] <= 0 || pair[1] <= 0) return FailWithStatusCode(kStatusNotByHalfReactionMethod);
    ReduceByPrimes(pair);
    const long long lost = pair[0];
    const long long gained = pair[1];
    // With 2 electrons lost and 5 gained, the note reads "5,2". The oxidation half is then
    // multiplied by 5 and the reduction half by 2, so each carries 10.
    if (gained != lost) {
      WriteHalves(base_ + 8, kNothing);
      notes_ += std::to_string(gained) + ',' + std::to_string(lost);
    }
    notes_ += ';';
    ox.Multiply(gained);
    red.Multiply(lost);
    return 0;
  }

  // 309 to 311: the halves added, terms on both sides cancelled, a common factor taken out.
  int Sum() {
    Half& ox = halves_[0];
    Half& red = halves_[1];
    steps_.push_back({base_ + 9, SumText()});
    bool cancelled = false;
    // Cancels water, hydrogen ions and hydroxide ions that stand on opposite sides of the summed
    // equation. SumText recomputes terms_ from the changed halves.
    for (auto [a, b] : {std::pair{&ox.left, &red.right}, std::pair{&ox.right, &red.left}}) {
      for (long long SideTerms::*term : {&SideTerms::water, &SideTerms::hydrogen, &SideTerms::hydroxide}) {
        const long long both = std::min(a->*term, b->*term);
        if (both == 0) continue;
        a->*term -= both;
        b->*term -= both;
        cancelled = true;
      }
    }
    if (cancelled) steps_.push_back({base_ + 10, SumText()});
    std::vector<long long> values = coefficients_;
    for (const SideTerms* side : {&terms_.reactants, &terms_.products})
      values.insert(values.end(), {side->water, side->hydrogen, side->hydroxide, side->electrons});
    // When every coefficient and term count shares a divisor greater than 1, all are divided by
    // it. For example, 2, 4, 2 with 6 water becomes 1, 2, 1 with 3 water.
    const long long g = CommonDivisor(values);
    if (g > 1) {
      for (long long& c : coefficients_) c /= g;
      for (SideTerms* side : {&terms_.reactants, &terms_.products}) {
        side->water /= g;
        side->hydrogen /= g;
        side->hydroxide /= g;
        side->electrons /= g;
      }
      steps_.push_back({base_ + 11, SumWritten()});
    }
    // Stores the summed coefficients and checks the balance with the remaining terms.
    if (const int code = StoreCoefficients(W(), coefficients_); code != 0) return code;
    return CheckBalanceWithTerms(W(), terms_);
  }

  // The two halves as one equation, into coefficients_ and terms_.
  MarkedText SumText() {
    // Coefficients add up per species, so a species shared by both halves gets the sum. For
    // example, 1 and 5 on the same species give 6.
    coefficients_.assign(static_cast<std::size_t>(N()), 0);
    for (const Half& h : halves_) {
      coefficients_[static_cast<std::size_t>(h.reactant)] =
          exact::Add(coefficients_[static_cast<std::size_t>(h.reactant)], h.reactantCoefficient);
      coefficients_[static_cast<std::size_t>(h.product)] =
          exact::Add(coefficients_[static_cast<std::size_t>(h.product)], h.productCoefficient);
    }
    terms_.reactants = halves_[0].left + halves_[1].left;
    terms_.products = halves_[0].right + halves_[1].right;
    // Electrons lost and gained cancel; only what is left over stays (and fails the check).
    const long long both = std::min(terms_.reactants.electrons, terms_.products.electrons);
    terms_.reactants.electrons -= both;
    terms_.products.electrons -= both;
    return SumWritten();
  }

  // Species in the typed order with their coefficients, then the terms of each side; no electrons.
  MarkedText SumWritten() {
    MarkedText out;
    auto addTerms = [&](const SideTerms& side) {
      for (const auto& [kind, count] :
           {std::pair{TermKind::kWater, side.water}, std::pair{TermKind::kHydrogenIon, side.hydrogen},
            std::pair{TermKind::kHydroxideIon, side.hydroxide}}) {
        if (count <= 0) continue;
        AppendMarked(out, " + ", false);
        AppendTerm(out, kind, count, false);
      }
    };
    for (int s = 0; s < N(); ++s) {
      // The reactant-side terms are written just before " = ". If no species is a product, the " =
      // " and the reactant terms are never written.
      if (s == W().reactantCount) {
        addTerms(terms_.reactants);
        AppendMarked(out, " = ", false);
      } else if (s > 0) {
        AppendMarked(out, " + ", false);
      }
      const long long c = coefficients_[static_cast<std::size_t>(s)];
      // A coefficient of 1 is not written.
      if (c > 1) AppendMarked(out, std::to_string(c), false);
      AppendFormula(out, W(), s, {});
    }
    addTerms(terms_.products);
    return out;
  }

  // A half equation's last step: the equation with its terms, electrons included.
  MarkedText HalfEquationText() {
    const Half& h = halves_[0];
    MarkedText out;
    auto side = [&](bool left) {
      bool first = true;
      // Writes each species of the half on the side where it stands, in the order reactant, third,
      // product.
      for (int s : {h.reactant, h.third, h.product}) {
        if (s < 0 || eq_.Reactant(s) != left) continue;
        if (!first) AppendMarked(out, " + ", false);
        first = false;
        const long long c =
            s == h.third ? h.thirdCoefficient : (left ? h.reactantCoefficient : h.productCoefficient);
        if (c > 1) AppendMarked(out, std::to_string(c), false);
        AppendFormula(out, W(), s, {});
      }
      const SideTerms& t = left ? h.left : h.right;
      for (const auto& [kind, count] :
           {std::pair{TermKind::kWater, t.water}, std::pair{TermKind::kHydrogenIon, t.hydrogen},
            std::pair{TermKind::kHydroxideIon, t.hydroxide}, std::pair{TermKind::kElectron, t.electrons}}) {
        if (count <= 0) continue;
        AppendMarked(out, " + ", false);
        // Only electrons are highlighted in this final step.
        AppendTerm(out, kind, count, kind == TermKind::kElectron);
      }
    };
    side(true);
    AppendMarked(out, " = ", false);
    side(false);
    return out;
  }

  // "oxidation half|reduction half", each "reactant + terms->product + terms".
  void WriteHalves(int code, unsigned marks) {
    MarkedText out;
    // Always writes both slots around "|", so a half equation leaves the second slot empty.
    for (std::size_t i = 0; i < 2; ++i) {
      if (i == 1) AppendMarked(out, "|", false);
      if (i >= halves_.size()) continue;
      const Half& h = halves_[i];
      // Index 0 takes the kOxidationHalf bit and index 1 the kReductionHalf bit, whichever pair
      // each half came from.
      const bool coefficients = marks & (i == 0 ? kOxidationHalf : kReductionHalf);
      for (const bool left : {true, false}) {
        if (!left) AppendMarked(out, "->", false);
        const int s = left ? h.reactant : h.product;
        const long long c = left ? h.reactantCoefficient : h.productCoefficient;
        // Coefficients of 1 are left out, and the others are highlighted when the half's bit is
        // set.
        if (c >= 2) AppendMarked(out, std::to_string(c), coefficients);
        AppendFormula(out, W(), s, {}, false);
        if (h.third >= 0 && eq_.Reactant(h.third) == left) {
          AppendMarked(out, " + ", false);
          if (h.thirdCoefficient >= 2) AppendMarked(out, std::to_string(h.thirdCoefficient), coefficients);
          AppendFormula(out, W(), h.third, {}, false);
        }
        const SideTerms& t = left ? h.left : h.right;
        for (const auto& [kind, count, mark] :
             {std::tuple{TermKind::kWater, t.water, kWater},
              std::tuple{TermKind::kHydrogenIon, t.hydrogen, kHydrogenIons},
              std::tuple{TermKind::kHydroxideIon, t.hydroxide, kHydroxideIons},
              std::tuple{TermKind::kElectron, t.electrons, kElectrons}}) {
          if (count <= 0) continue;
          AppendMarked(out, " + ", false);
          // Each term is highlighted when its kind's bit is set in marks.
          AppendTerm(out, kind, count, (marks & mark) != 0);
        }
      }
    }
    steps_.push_back({code, std::move(out)});
  }

  // Built from the caller's work record; W() reaches that record through eq_.work.
  RedoxEquation eq_;
  // The caller's step list and notes, which the class appends to directly.
  StepList& steps_;
  std::string& notes_;
  bool basic_;
  int base_;
  // One half for a half equation, or two halves with the oxidation half first.
  std::vector<Half> halves_;
  // Filled by SumText and read by SumWritten and Sum.
  std::vector<long long> coefficients_;
  AddedTerms terms_;
};

int RunHalfReaction(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work,
                    bool basic) {
  // Cleared first, so after a failure the outputs hold only what was written before it.
  steps.clear();
  notes.clear();
  return RunGuarded([&] { return HalfReactionMethod(work, steps, notes, basic).Run(std::move(equation)); });
}

}  // namespace

// Acidic medium: water and hydrogen ions; steps numbered in the 300s or 500s.
int HalfReactionWizardAcidic(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work) {
  return RunHalfReaction(std::move(equation), steps, notes, work, false);
}

// Basic medium: water and hydroxide ions; steps numbered in the 400s or 600s.
int HalfReactionWizardBasic(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work) {
  return RunHalfReaction(std::move(equation), steps, notes, work, true);
}

}  // namespace tavilor
