// The oxidation-number method of the balance wizard.

#include "engine/equations/redox_wizard.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/equations/redox_equation.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// One written species. In an equation of three species whose single
// reactant (or product) is both oxidized and reduced, it is written twice,
// once for each pair, until the coefficients merge the two.
struct Slot {
  // Index into the record's species; two slots share one index when a species is written twice.
  int species = 0;
  // Set on the second writing, which MakeSlots pushes directly after its original.
  bool copy = false;
  // Set once the copy's coefficient has been merged; dropped slots are skipped everywhere.
  bool dropped = false;
  long long coefficient = 0;  // 0 while not set
};

// What a written step highlights.
struct StepMarks {
  std::vector<bool> coefficient;  // per slot
  // Formulas highlighted as a whole, as for the species just solved in step 206.
  std::vector<bool> whole;        // per slot
  bool hydrogen = false;          // the added hydrogen ions
  bool water = false;
  bool hydroxide = false;
};

// Runs the method as fixed stages that push numbered steps onto `steps_` and append ';'-separated
// fields to `notes_`. The coefficients live in `slots_` until Final stores them.
class OxidationNumberMethod {
 public:
  OxidationNumberMethod(EquationWork& work, StepList& steps, std::string& notes)
      : eq_(work), steps_(steps), notes_(notes) {}

  // The order matters. SameElement may re-read the equation and sets the copy flags that MakeSlots
  // reads, Changes computes the atom counts and factors that Coefficients uses, and Continue only
  // fills slots still at 0.
  int Run(MarkedText equation) {
    // Electrons are marked but not taken as medium here.
    if (const int code = ReadRedoxEquation(std::move(equation), true, false, eq_); code != 0) return code;
    if (!eq_.oxidation.found || !eq_.reduction.found) return FailWithStatusCode(kStatusNoRedoxPair);
    if (const int code = SameElement(); code != 0) return code;
    if (const int code = CheckElements(false, eq_.work); code != 0) return code;
    MakeSlots();
    Changes();
    Coefficients();
    if (const int code = Continue(); code != 0) return code;
    return Final();
  }

 private:
  EquationWork& W() { return eq_.work; }
  int N() const { return eq_.work.speciesCount; }
  bool Reactant(int slot) const { return eq_.Reactant(slots_[static_cast<std::size_t>(slot)].species); }
  Slot& At(int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  bool HasHydrogenIon() const { return First(IsHydrogenIon) >= 0; }
  bool HasHydroxideIon() const { return First(IsHydroxideIon) >= 0; }
  // Returns a slot index, not a species index, and never a dropped copy.
  int First(bool (*is)(const EquationWork&, int)) const {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      if (!slots_[static_cast<std::size_t>(i)].dropped &&
          is(eq_.work, slots_[static_cast<std::size_t>(i)].species))
        return i;
    }
    return -1;
  }
  StepMarks NoMarks() const {
    return StepMarks{std::vector<bool>(slots_.size(), false), std::vector<bool>(slots_.size(), false)};
  }

  // Both pairs of one element: the medium goes when three species remain,
  // and a single species on one side is written once for each pair.
  int SameElement() {
    // Acts only when the same element is both oxidized and reduced.
    if (eq_.oxidation.symbol != eq_.reduction.symbol) return 0;
    const int others = N() - eq_.mediumCount;
    // Take five species, two of them medium: the equation is read again without those two. That
    // renumbers the species, and with three left no medium is counted.
    if (eq_.mediumCount > 0 && others == 3) {
      if (const int code = ReadWithout(eq_, eq_.medium, true, false); code != 0) return code;
      if (!eq_.oxidation.found || !eq_.reduction.found) return FailWithStatusCode(kStatusNoRedoxPair);
    } else {
      int reactants = 0;
      int products = 0;
      for (int s = 0; s < N(); ++s) {
        if (eq_.medium[static_cast<std::size_t>(s)]) continue;
        ++(eq_.Reactant(s) ? reactants : products);
      }
      // This is the number of non-medium species allowed on each side: 4 or 5 others both give 3,
      // and more than that on one side fails.
      const int limit = others / 2 + 1;
      if (reactants > limit || products > limit) return FailWithStatusCode(kStatusNotByOxidationNumberMethod);
    }
    // Checked after any re-read. The reactant copy takes precedence, so at most one of the two
    // flags is set.
    if (N() == 3) {
      copyReactant_ = W().reactantCount == 1 && eq_.oxidation.from == eq_.reduction.from;
      copyProduct_ = !copyReactant_ && N() - W().reactantCount == 1 && eq_.oxidation.to == eq_.reduction.to;
    }
    return 0;
  }

  // The copy is pushed right after its original, which the merge in Coefficients relies on. The
  // reduction pair takes the copy and the oxidation pair the original.
  void MakeSlots() {
    for (int s = 0; s < N(); ++s) {
      slots_.push_back({s});
      const bool copy = (copyReactant_ && s == eq_.oxidation.from) || (copyProduct_ && s == eq_.oxidation.to);
      if (copy) slots_.push_back({s, true});
    }
    auto slotOf = [this](int species, bool copy) {
      for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (slots_[static_cast<std::size_t>(i)].species == species &&
            slots_[static_cast<std::size_t>(i)].copy == copy)
          return i;
      }
      return -1;
    };
    oxFrom_ = slotOf(eq_.oxidation.from, false);
    oxTo_ = slotOf(eq_.oxidation.to, false);
    redFrom_ = slotOf(eq_.reduction.from, copyReactant_);
    redTo_ = slotOf(eq_.reduction.to, copyProduct_);
  }

  // Steps 201 to 204 with their notes.
  void Changes() {
    std::vector<SymbolPlace> places;
    std::vector<int> placeSlot;
    // Write fills `placeSlot` alongside `places`, so each symbol position knows its slot and the
    // copy's symbols can be told apart from the original's.
    MarkedText plain = Write(false, AddedTerms{}, NoMarks(), &places, &placeSlot);
    notes_ = OxidationListField(eq_, places) + ';';
    steps_.push_back({201, plain});

    auto position = [&](int slot, const ElementSymbol& symbol) {
      for (std::size_t i = 0; i < places.size(); ++i) {
        if (placeSlot[i] == slot && places[i].symbol == symbol) return places[i].position;
      }
      // A symbol that is not found gives position 0.
      return 0;
    };
    const RedoxPair& ox = eq_.oxidation;
    const RedoxPair& red = eq_.reduction;
    StepBracket up{std::to_string(ox.fromNumber), "(+" + std::to_string(ox.Change()) + ')',
                   std::to_string(ox.toNumber), position(oxFrom_, ox.symbol), position(oxTo_, ox.symbol)};
    // The minus sign is written and the negated change shown, so Mn going from +7 to +2 gives
    // "(-5)".
    StepBracket down{std::to_string(red.fromNumber), "(-" + std::to_string(-red.Change()) + ')',
                     std::to_string(red.toNumber), position(redFrom_, red.symbol),
                     position(redTo_, red.symbol)};
    notes_ += BracketsField(up, down) + ';';
    steps_.push_back({202, plain});

    atomsOx_ = ox.ChangingAtoms();
    atomsRed_ = red.ChangingAtoms();
    auto withAtoms = [](long long atoms, const std::string& change) {
      return (atoms != 1 ? std::to_string(atoms) : std::string()) + change;
    };
    const std::string changeOx = up.middle;
    const std::string changeRed = down.middle;
    // Later brackets carry only the middle text, and their ends are written as "$".
    up.start = up.end = down.start = down.end = "$";
    up.middle = withAtoms(atomsOx_, changeOx);
    down.middle = withAtoms(atomsRed_, changeRed);
    // Step 203 appears only when some pair changes more than one atom. Otherwise its notes field
    // stays empty, but the ';' below keeps the field count fixed.
    if (atomsOx_ != 1 || atomsRed_ != 1) {
      notes_ += BracketsField(up, down);
      steps_.push_back({203, plain});
    }
    notes_ += ';';

    // Electrons lost and gained, made equal by the smallest factors.
    const long long lost = exact::Mul(atomsOx_, ox.Change());
    const long long gained = exact::Mul(atomsRed_, -red.Change());
    const long long g = exact::Gcd(lost, gained);
    // The factors are crossed over the gcd. Fe going from +2 to +3 loses 1 and Mn going from +7 to
    // +2 gains 5, so the iron pair is taken 5 times and the manganese pair once.
    factorOx_ = gained / g;
    factorRed_ = lost / g;
    auto withFactor = [](long long factor, long long atoms, const std::string& middle) {
      if (factor == 1) return middle;
      // Square brackets appear only when an atom count precedes the change: factor 3 on "2(+1)"
      // gives "3[2(+1)]", and on "(+1)" gives "3(+1)".
      return std::to_string(factor) + (atoms != 1 ? '[' + middle + ']' : middle);
    };
    up.middle = withFactor(factorOx_, atomsOx_, up.middle);
    down.middle = withFactor(factorRed_, atomsRed_, down.middle);
    if (factorOx_ != 1 || factorRed_ != 1) {
      notes_ += BracketsField(up, down);
      steps_.push_back({204, plain});
    }
    notes_ += ';';
  }

  // Step 205 (or 250): the coefficients of the four species of the two pairs.
  void Coefficients() {
    StepMarks marks = NoMarks();
    // When one slot receives two values, the larger one is kept.
    auto give = [&](int slot, long long value) {
      Slot& s = At(slot);
      s.coefficient = std::max(s.coefficient, value);
      marks.coefficient[static_cast<std::size_t>(slot)] = true;
    };
    const long long ox = exact::Mul(factorOx_, atomsOx_);
    const long long red = exact::Mul(factorRed_, atomsRed_);
    // Each coefficient is the total of changing atoms over the atoms per formula. With 6 Fe2+
    // against Cr2O7 holding 2 Cr, iron gives 6 and 6, and chromium gives 1 for the dichromate and
    // 2 for Cr3+. Each division is exact because each total is a multiple of both atom counts.
    give(oxFrom_, ox / eq_.oxidation.fromAtoms);
    give(oxTo_, ox / eq_.oxidation.toAtoms);
    give(redFrom_, red / eq_.reduction.fromAtoms);
    give(redTo_, red / eq_.reduction.toAtoms);
    // The second copy of a species joins the first.
    for (std::size_t i = 1; i < slots_.size(); ++i) {
      if (!slots_[i].copy) continue;
      slots_[i - 1].coefficient = exact::Add(slots_[i - 1].coefficient, slots_[i].coefficient);
      slots_[i].coefficient = 0;
      slots_[i].dropped = true;
      marks.coefficient[i] = false;
    }
    DivideByCommonFactor();
    // From here on, non-ionic equations of up to four species are written with "=" and without
    // coefficients of 1.
    lowSpecies_ = !eq_.ionic && N() <= 4;
    // Code 250 marks the page where the user picks the medium. It applies to ionic equations of at
    // most four species with no hydrogen or hydroxide ion typed.
    const bool choice = eq_.ionic && N() <= 4 && !HasHydrogenIon() && !HasHydroxideIon();
    steps_.push_back({choice ? 250 : 205, Write(lowSpecies_, AddedTerms{}, marks)});
  }

  void DivideByCommonFactor() {
    long long g = 0;
    // Unset coefficients of 0 do not change the gcd. If every coefficient is 0, g stays 0 and
    // nothing is divided.
    for (const Slot& s : slots_) g = exact::Gcd(g, s.coefficient);
    if (g <= 1) return;
    for (Slot& s : slots_) s.coefficient /= g;
  }

  // Small equations are either complete after the pairs or go straight to the charge step.
  // Otherwise, elements other than hydrogen and oxygen are solved one at a time.
  int Continue() {
    const bool hydrogenOrHydroxide = HasHydrogenIon() || HasHydroxideIon();
    if (!eq_.ionic && N() <= 3) return 0;
    if (eq_.ionic && N() <= 4) return ChargeStep();
    bool afterSegment = false;
    for (;;) {
      // Entries of the species still without a coefficient, hydrogen and oxygen aside.
      struct Entry {
        int slot;
        ElementSymbol symbol;
        long long atoms;
      };
      std::vector<Entry> collected;
      for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const Slot& slot = At(i);
        if (slot.dropped || slot.coefficient != 0) continue;
        const auto si = static_cast<std::size_t>(slot.species);
        for (int e = 0; e < W().entryCount[si]; ++e) {
          const ElementSymbol& sym = W().symbol[si][static_cast<std::size_t>(e)];
          if (sym[0] == 'H' || sym[0] == 'O') continue;
          collected.push_back({i, sym, W().atomCount[si][static_cast<std::size_t>(e)]});
        }
      }
      // Picks the last collected entry whose element occurs in no other unset slot; that element
      // can be solved from the slots already set.
      const Entry* last = nullptr;
      for (const Entry& entry : collected) {
        const auto same = std::count_if(collected.begin(), collected.end(),
                                        [&](const Entry& other) { return other.symbol == entry.symbol; });
        if (same == 1) last = &entry;
      }
      if (!last) {
        afterSegment = false;
        break;
      }
      long long sum = 0;
      // Unset slots add 0 because their coefficient is 0. Products count negative, so the sum is
      // the surplus to be made up.
      for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (i == last->slot || At(i).dropped) continue;
        const long long amount = exact::Mul(At(i).coefficient, eq_.Atoms(At(i).species, last->symbol));
        sum = exact::Add(sum, Reactant(i) ? amount : -amount);
      }
      // With integer division, a surplus that is not a multiple of the atom count is truncated,
      // and a zero result fails.
      const long long value = exact::Abs(sum) / last->atoms;
      if (value == 0) return FailWithStatusCode(kStatusNotByOxidationNumberMethod);
      At(last->slot).coefficient = value;
      if (!eq_.ionic && N() == 5) lowSpecies_ = true;
      StepMarks marks = NoMarks();
      marks.coefficient[static_cast<std::size_t>(last->slot)] = true;
      marks.whole[static_cast<std::size_t>(last->slot)] = true;
      steps_.push_back({206, Write(lowSpecies_, AddedTerms{}, marks)});
      afterSegment = true;
      // Only equations of six or more species with at least two open entries try another element.
      if (collected.size() < 2 || N() < 6) break;
    }
    // A non-ionic five-species equation solved here needs no oxygen step.
    if (afterSegment && !eq_.ionic && N() == 5) return 0;
    // steps_ holds at least step 205 at this point, so back() exists.
    if (eq_.ionic && !hydrogenOrHydroxide) steps_.back().code = 250;
    return eq_.ionic ? ChargeStep() : OxygenStep();
  }

  // Reactant and product sums of coefficient times a per-species amount; unset coefficients count 0.
  template <class Amount>
  std::pair<long long, long long> Sides(Amount amount) {
    long long left = 0;
    long long right = 0;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      if (At(i).dropped) continue;
      const long long v = exact::Mul(At(i).coefficient, amount(At(i).species));
      (Reactant(i) ? left : right) = exact::Add(Reactant(i) ? left : right, v);
    }
    return {left, right};
  }
  std::pair<long long, long long> ChargeSides() {
    return Sides([this](int s) -> long long { return W().charge[static_cast<std::size_t>(s)]; });
  }
  std::pair<long long, long long> OxygenSides() {
    const ElementSymbol oxygen{'O', ' ', 0};
    return Sides([&](int s) { return eq_.Atoms(s, oxygen); });
  }

  int ChargeStep() {
    // d is the reactant charge total and e the product total.
    const auto [d, e] = ChargeSides();
    if (!HasHydrogenIon() && !HasHydroxideIon()) {
      // The user chooses the medium on the 250 page: both ways are written.
      AddedTerms acidic;
      AddedTerms basic;
      // For d = -1 and e = +3, the acidic way adds 4 H+ to the reactants and the basic way adds 4
      // OH- to the products.
      if (d != e) {
        if (e > d) {
          acidic.reactants.hydrogen = e - d;
          basic.products.hydroxide = e - d;
        } else {
          acidic.products.hydrogen = d - e;
          basic.reactants.hydroxide = d - e;
        }
        StepMarks marks = NoMarks();
        marks.hydrogen = true;
        steps_.push_back({217, Write(false, acidic, marks)});
        marks = NoMarks();
        marks.hydroxide = true;
        steps_.push_back({227, Write(false, basic, marks)});
      }
      const auto [oLeft, oRight] = OxygenSides();
      AddWater(acidic, oLeft, oRight);
      // Each added hydroxide brings one oxygen, so it counts in the basic oxygen sums.
      AddWater(basic, exact::Add(oLeft, basic.reactants.hydroxide),
               exact::Add(oRight, basic.products.hydroxide));
      StepMarks marks = NoMarks();
      marks.water = true;
      steps_.push_back({218, Write(true, acidic, marks)});
      steps_.push_back({228, Write(true, basic, marks)});
      // Kept for Final, which checks the balance with both sets of terms.
      acidic_ = acidic;
      basic_ = basic;
      return 0;
    }
    if (d != e) {
      // The hydrogen ion is preferred when both ions are present, and the chosen ion takes the
      // whole charge difference.
      const int ion = HasHydrogenIon() ? First(IsHydrogenIon) : First(IsHydroxideIon);
      At(ion).coefficient = exact::Abs(exact::Sub(d, e));
      StepMarks marks = NoMarks();
      marks.coefficient[static_cast<std::size_t>(ion)] = true;
      steps_.push_back({207, Write(false, AddedTerms{}, marks)});
      // Zeroed so that the oxygen sums below leave water out.
      for (Slot& slot : slots_) {
        if (IsWater(W(), slot.species)) slot.coefficient = 0;
      }
    }
    const auto [oLeft, oRight] = OxygenSides();
    const long long water = exact::Abs(exact::Sub(oLeft, oRight));
    StepMarks marks = NoMarks();
    bool any = false;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      // Every water slot gets the same amount, whatever its side; with no difference, none is set.
      if (At(i).dropped || !IsWater(W(), At(i).species) || water == 0) continue;
      At(i).coefficient = water;
      marks.coefficient[static_cast<std::size_t>(i)] = true;
      any = true;
    }
    if (any) steps_.push_back({208, Write(!eq_.ionic, AddedTerms{}, marks)});
    return 0;
  }

  // Water on the side with less oxygen.
  static void AddWater(AddedTerms& terms, long long left, long long right) {
    // On a tie the reactant side gets 0, which Write omits.
    if (left > right) {
      terms.products.water = left - right;
    } else {
      terms.reactants.water = right - left;
    }
  }

  int OxygenStep() {
    const ElementSymbol oxygen{'O', ' ', 0};
    long long sum = 0;
    int water = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      if (At(i).dropped) continue;
      if (IsWater(W(), At(i).species)) {
        water = i;
        continue;
      }
      const long long amount = exact::Mul(At(i).coefficient, eq_.Atoms(At(i).species, oxygen));
      sum = exact::Add(sum, Reactant(i) ? amount : -amount);
    }
    // More oxygen on the product side fails. A zero surplus leaves any water slot at 0, which
    // Final then rejects.
    if (sum < 0) return FailWithStatusCode(kStatusNotByOxidationNumberMethod);
    if (sum > 0 && water >= 0) {
      At(water).coefficient = sum;
      StepMarks marks = NoMarks();
      marks.coefficient[static_cast<std::size_t>(water)] = true;
      steps_.push_back({208, Write(true, AddedTerms{}, marks)});
    }
    return 0;
  }

  int Final() {
    std::vector<long long> coefficients(static_cast<std::size_t>(N()), 0);
    for (const Slot& slot : slots_) {
      if (slot.dropped) continue;
      // Each written slot must have a positive coefficient; dropped copies were already merged
      // into their original.
      if (slot.coefficient <= 0) return FailWithStatusCode(kStatusNotByOxidationNumberMethod);
      coefficients[static_cast<std::size_t>(slot.species)] = slot.coefficient;
    }
    if (const int code = StoreCoefficients(W(), coefficients); code != 0) return code;
    if (!eq_.ionic) return CheckBalance(W());
    // Both media are checked: the one the user does not choose must hold too.
    const int acidic = CheckBalanceWithTerms(W(), acidic_);
    const int basic = CheckBalanceWithTerms(W(), basic_);
    return acidic + basic == 0 ? 0 : FailWithStatusCode(kStatusUnableToBalance);
  }

  // One step: the species with the coefficients set so far (1 left out and
  // "=" between the sides with `low`, else "1" and "->"), the added terms
  // after the last species of their side.
  MarkedText Write(bool low, const AddedTerms& terms, const StepMarks& marks,
                   std::vector<SymbolPlace>* places = nullptr, std::vector<int>* placeSlot = nullptr) {
    MarkedText out;
    auto addTerms = [&](const SideTerms& side) {
      const std::pair<TermKind, std::pair<long long, bool>> order[] = {
          {TermKind::kHydrogenIon, {side.hydrogen, marks.hydrogen}},
          {TermKind::kWater, {side.water, marks.water}},
          {TermKind::kHydroxideIon, {side.hydroxide, marks.hydroxide}}};
      for (const auto& [kind, term] : order) {
        if (term.first <= 0) continue;
        AppendMarked(out, " + ", false);
        AppendTerm(out, kind, term.first, term.second);
      }
    };
    bool first = true;
    bool productsStarted = false;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      const Slot& slot = At(i);
      if (slot.dropped) continue;
      // The reactant terms are written just before the separator, after the last reactant.
      if (!Reactant(i) && !productsStarted) {
        addTerms(terms.reactants);
        AppendMarked(out, low ? " = " : " -> ", false);
        productsStarted = true;
      } else if (!first) {
        AppendMarked(out, " + ", false);
      }
      first = false;
      const bool mark = marks.coefficient[static_cast<std::size_t>(i)];
      // A coefficient of 0 (unset) is never written, and with `low` neither is 1.
      if (slot.coefficient > 0 && !(low && slot.coefficient == 1))
        AppendMarked(out, std::to_string(slot.coefficient), mark);
      FormulaMarks formula;
      formula.whole = marks.whole[static_cast<std::size_t>(i)];
      AppendFormula(out, W(), slot.species, formula, true, places);
      // New places from this formula get slot i.
      if (places && placeSlot) placeSlot->resize(places->size(), i);
    }
    addTerms(terms.products);
    return out;
  }

  // Refers to the caller's record, so every read writes into `work`.
  RedoxEquation eq_;
  StepList& steps_;
  std::string& notes_;
  std::vector<Slot> slots_;
  bool copyReactant_ = false;
  bool copyProduct_ = false;
  int oxFrom_ = 0;
  int oxTo_ = 0;
  int redFrom_ = 0;
  int redTo_ = 0;
  long long atomsOx_ = 1;
  long long atomsRed_ = 1;
  long long factorOx_ = 1;
  long long factorRed_ = 1;
  bool lowSpecies_ = false;  // the flag of the writer: 1 left out, "=" between the sides
  // Set only in ChargeStep's branch without typed hydrogen or hydroxide ions.
  AddedTerms acidic_;
  AddedTerms basic_;
};

}  // namespace

// The outputs are cleared first, so they never carry a previous run's steps or notes.
int OxidationNumberWizard(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work) {
  steps.clear();
  notes.clear();
  return RunGuarded([&] { return OxidationNumberMethod(work, steps, notes).Run(std::move(equation)); });
}

}  // namespace tavilor
