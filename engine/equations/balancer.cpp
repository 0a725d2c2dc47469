/*
 * Balances chemical equations with integer linear algebra and writes the explanatory page.
 * ComputeBalance reads the equation into EquationWork. BuildElementMatrix makes one row per
 * element, plus a charge row for ionic equations, with reactants positive and products negative.
 * SolveCoefficients takes the integer null space of that matrix, and CheckBalanceOfTexts verifies
 * the result against the formulas. A one-dimensional null space gives the answer directly; a
 * larger one is settled by ChooseAmongBalances, which prefers balances keeping the most atoms at
 * their oxidation numbers, then the smallest coefficient sum. Overflow and allocation failures are
 * caught and turned into status codes.
 */
#include "engine/equations/balancer.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <string>
#include <utility>

#include "engine/equations/integer_cone.h"
#include "engine/equations/oxidation_numbers.h"
#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

using namespace exact;
using Vector = IntVector;

// Bounds of the search among several balances: beyond them an equation is
// status 6 rather than a long wait.
constexpr long long kMaxSearchSteps = 1 << 18;
// Caps the list built by EnumerateFlats, counting the empty starting flat; reaching the cap fails
// the equation.
constexpr std::size_t kMaxFlats = 512;
// Passed to CombineIndependently as its try limit when the chosen balance is written as a sum of
// basis reactions.
constexpr long long kMaxCombinationTries = 4096;

// Oxidation number per atom of entry (s, e), compared exactly.
bool SameOxidation(const EquationWork& w, int s, int e, int p, int f) {
  // Compares total/atoms of two entries by cross-multiplication, with no division. For example,
  // iron in Fe3O4 (+8 over 3 atoms) against Fe2O3 (+6 over 2 atoms) gives 8*2 = 16 against 6*3 =
  // 18, so they differ. Callers catch IntegerOverflow from this arithmetic.
  return Mul(w.oxidationTotal[s][e], w.atomCount[p][f]) == Mul(w.oxidationTotal[p][f], w.atomCount[s][e]);
}

// Fills `row` with one signed term per species: for each reactant entry of an element whose
// oxidation number changes, it adds that entry's oxidation total at the reactant and subtracts the
// paired product's total. It also stores each entry's number and total in `work`. It returns 1
// when numbers cannot be assigned, do not match the entries' atom counts, or no element changes.
int BuildRedoxRowChecked(EquationWork& work, std::vector<long long>& row) {
  const int n = work.speciesCount;
  const int r = work.reactantCount;
  row.assign(static_cast<std::size_t>(n), 0);
  std::vector<ElementOxidation> numbers;
  for (int s = 0; s < n; ++s) {
    if (work.entryCount[s] == 0) continue;  // a free electron has no element
    if (AssignOxidationNumbers(work.speciesText[s], work.charge[s], numbers) != 0) return 1;
    for (int e = 0; e < work.entryCount[s]; ++e) {
      const auto it = std::find_if(numbers.begin(), numbers.end(), [&](const ElementOxidation& x) {
        return x.symbol[0] == work.symbol[s][e][0] && x.symbol[1] == work.symbol[s][e][1];
      });
      // An entry the assignment does not cover, or covers with another atom count, fails the whole
      // row.
      if (it == numbers.end() || it->atoms != work.atomCount[s][e]) return 1;
      work.oxidation[s][e] = it->number;
      work.oxidationTotal[s][e] = it->total;
    }
  }

  // Elements whose oxidation number differs between a reactant and a product, in order found.
  std::vector<ElementSymbol> changed;
  for (int s = 0; s < r; ++s) {
    for (int e = 0; e < work.entryCount[s]; ++e) {
      for (int p = r; p < n; ++p) {
        for (int f = 0; f < work.entryCount[p]; ++f) {
          // Skips pairs of different elements and pairs whose per-atom numbers agree; any
          // remaining pair marks its element as changed.
          if (work.symbol[p][f] != work.symbol[s][e] || SameOxidation(work, s, e, p, f)) continue;
          if (std::find(changed.begin(), changed.end(), work.symbol[s][e]) == changed.end()) {
            changed.push_back(work.symbol[s][e]);
          }
        }
      }
    }
  }
  // No element changes its oxidation number, so there is no redox row to build.
  if (changed.empty()) return 1;

  // Pair each reactant entry of a changed element with the first product entry
  // of that element; a product entry with the same number cancels the pair
  // and is not used again.
  int usedP = -1;
  int usedF = -1;
  int lastP = -1;
  int lastF = -1;
  // Only the latest cancelling product entry is remembered in usedP/usedF; an entry used earlier
  // can be paired again.
  bool pending = false;
  for (const ElementSymbol& x : changed) {
    for (int s = 0; s < r; ++s) {
      for (int e = 0; e < work.entryCount[s]; ++e) {
        if (work.symbol[s][e] != x) continue;
        bool matched = false;
        for (int p = r; p < n && !matched; ++p) {
          for (int f = 0; f < work.entryCount[p]; ++f) {
            if ((p == usedP && f == usedF) || work.symbol[p][f] != x) continue;
            pending = true;
            lastP = p;
            lastF = f;
            if (SameOxidation(work, s, e, p, f)) {
              pending = false;
              usedP = p;
              usedF = f;
              matched = true;
              break;
            }
          }
        }
        // The reactant's total goes in with a plus sign, and the last product entry of the element
        // seen goes in with a minus sign.
        if (pending) {
          row[static_cast<std::size_t>(s)] = Add(row[static_cast<std::size_t>(s)], work.oxidationTotal[s][e]);
          row[static_cast<std::size_t>(lastP)] =
              Sub(row[static_cast<std::size_t>(lastP)], work.oxidationTotal[lastP][lastF]);
        }
      }
    }
  }
  return 0;
}

// ---- Choosing among several balances -----------------------------------------

// The atoms of one element at one oxidation number, per species: reactants
// count positive, products negative, so the class balances where the dot
// product with the coefficients is 0.
struct OxidationClass {
  ElementSymbol symbol{};
  // Per-atom oxidation number as a fraction reduced by the gcd: +8 over 3 atoms stays 8/3, while
  // +6 over 2 atoms becomes 3/1.
  long long numerator = 0;
  long long denominator = 1;
  // Signed atom count per species, indexed like the matrix columns.
  Vector count;
  // onLeft and onRight record whether any reactant or any product contributes; GroupClasses
  // ignores a class lacking either.
  bool onLeft = false;
  bool onRight = false;
};

// The classes of every species whose oxidation numbers can be assigned; a
// species that cannot be assigned takes part in no class.
std::vector<OxidationClass> BuildClasses(const EquationWork& work) {
  const int n = work.speciesCount;
  std::vector<OxidationClass> classes;
  std::vector<ElementOxidation> numbers;
  const int savedStatus = GetEngineStatus();  // a species that cannot be assigned is no failure here
  for (int s = 0; s < n; ++s) {
    if (work.entryCount[s] == 0) continue;  // a free electron
    if (AssignOxidationNumbers(work.speciesText[s], work.charge[s], numbers) != 0) continue;
    const bool matches = std::all_of(numbers.begin(), numbers.end(), [&](const ElementOxidation& x) {
      for (int e = 0; e < work.entryCount[s]; ++e) {
        if (work.symbol[s][e][0] == x.symbol[0] && work.symbol[s][e][1] == x.symbol[1])
          return work.atomCount[s][e] == x.atoms;
      }
      return false;
    });
    // The assignment must name exactly the species' entries with the same atom counts; otherwise
    // the species joins no class.
    if (!matches || static_cast<int>(numbers.size()) != work.entryCount[s]) continue;
    for (const ElementOxidation& x : numbers) {
      const long long g = Gcd(x.total, x.atoms);
      const ElementSymbol symbol{x.symbol[0], x.symbol[1], 0};
      const long long num = x.total / g;
      const long long den = x.atoms / g;
      // Classes are keyed by symbol and reduced fraction, so atoms at the same number in different
      // species share one class. For example, Fe in Fe2O3 (+6/2) and in FeCl3 (+3/1) both give
      // 3/1.
      auto it = std::find_if(classes.begin(), classes.end(), [&](const OxidationClass& c) {
        return SameSymbol(c.symbol, symbol) && c.numerator == num && c.denominator == den;
      });
      if (it == classes.end()) {
        classes.push_back(OxidationClass{symbol, num, den, Vector(static_cast<std::size_t>(n), 0)});
        it = classes.end() - 1;
      }
      const bool left = s < work.reactantCount;
      // Reactant atoms add and product atoms subtract, so coefficients c balance the class exactly
      // when count · c is zero.
      it->count[static_cast<std::size_t>(s)] =
          Add(it->count[static_cast<std::size_t>(s)], left ? x.atoms : -x.atoms);
      (left ? it->onLeft : it->onRight) = true;
    }
  }
  SetEngineStatus(savedStatus);
  return classes;
}

// Classes whose balance is one condition on the solutions: the same
// hyperplane of the solution space, `weight` classes on it.
struct ClassGroup {
  // Solutions are sums of basis vectors b_k with weights t_k, and count · (Σ t_k b_k) = Σ t_k
  // (count · b_k), so these dot products form the class's hyperplane normal.
  Vector normal;  // in the coordinates of the null-space basis, primitive
  // Index of one class of the group; ChooseAmongBalances adds that class's count as an extra
  // matrix row.
  int representative = 0;
  // Number of classes sharing this normal.
  long long weight = 0;
};

// A set of solutions on which some groups balance: `groups` are all that do
// (the closure), `independent` the normals that define it.
struct Flat {
  std::vector<int> groups;
  std::vector<Vector> independent;
  long long weight = 0;
};

std::vector<ClassGroup> GroupClasses(const std::vector<OxidationClass>& classes,
                                     const std::vector<Vector>& basis) {
  std::vector<ClassGroup> groups;
  for (std::size_t c = 0; c < classes.size(); ++c) {
    // A class on one side only never balances with positive coefficients.
    if (!classes[c].onLeft || !classes[c].onRight) continue;
    Vector normal(basis.size());
    for (std::size_t k = 0; k < basis.size(); ++k) normal[k] = Dot(classes[c].count, basis[k]);
    if (std::all_of(normal.begin(), normal.end(), [](long long v) { return v == 0; })) continue;  // always
    // After MakePrimitive the sign is flipped so that the first nonzero entry is positive. Classes
    // cutting the same hyperplane then get equal normals and fall into one group; (2,-4) and
    // (-1,2) both end as (1,-2).
    MakePrimitive(normal);
    const auto first = std::find_if(normal.begin(), normal.end(), [](long long v) { return v != 0; });
    if (*first < 0) {
      for (long long& v : normal) v = -v;
    }
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const ClassGroup& g) { return g.normal == normal; });
    if (it == groups.end()) {
      groups.push_back(ClassGroup{std::move(normal), static_cast<int>(c), 0});
      it = groups.end() - 1;
    }
    ++it->weight;
  }
  return groups;
}

// Every set of solutions that some groups balancing cut out, down to lines.
// Returns false beyond kMaxFlats.
bool EnumerateFlats(const std::vector<ClassGroup>& groups, int dimension, std::vector<Flat>& flats) {
  // Starts from the empty flat (no condition, the whole solution space) and grows it
  // breadth-first. Each new flat adds one more group normal and collects every group whose normal
  // lies in the span of its normals, that is, every group that also balances on it.
  flats.assign(1, Flat{});
  for (std::size_t f = 0; f < flats.size(); ++f) {
    // With dimension - 1 independent normals the flat is already a line of solutions; one more
    // condition would leave only zero.
    if (static_cast<int>(flats[f].independent.size()) >= dimension - 1) continue;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (std::find(flats[f].groups.begin(), flats[f].groups.end(), static_cast<int>(g)) !=
          flats[f].groups.end())
        continue;
      Flat next;
      next.independent = flats[f].independent;
      // A group already in the flat's closure is skipped above, so this normal is independent of
      // the flat's normals and the rank grows by one.
      next.independent.push_back(groups[g].normal);
      const int rank = static_cast<int>(next.independent.size());
      for (std::size_t h = 0; h < groups.size(); ++h) {
        std::vector<Vector> with = next.independent;
        with.push_back(groups[h].normal);
        // An unchanged rank means normal h is a combination of the flat's normals, so every
        // solution on the flat balances group h too.
        if (IntegerRank(std::move(with)) == rank) {
          next.groups.push_back(static_cast<int>(h));
          next.weight += groups[h].weight;
        }
      }
      // Flats are identified by their closure, so adding the same groups in another order does not
      // make a second flat.
      if (std::any_of(flats.begin(), flats.end(), [&](const Flat& x) { return x.groups == next.groups; }))
        continue;
      if (flats.size() == kMaxFlats) return false;
      flats.push_back(std::move(next));
    }
  }
  return true;
}

// A smaller coefficient sum wins, and equal sums fall back to lexicographic order, so the choice
// is deterministic. For example, (1,2,3) beats (2,2,3) on sum 6 < 7, and beats (2,1,3)
// lexicographically.
bool Better(const Vector& a, const Vector& b) {
  long long sa = 0;
  long long sb = 0;
  for (long long x : a) sa = Add(sa, x);
  for (long long x : b) sb = Add(sb, x);
  return sa < sb || (sa == sb && a < b);
}

int ChooseAmongBalances(const ElementMatrix& matrix, const std::vector<Vector>& basis, EquationWork& work,
                        BalanceChoice& choice) {
  const auto n = static_cast<std::size_t>(matrix.cols);
  const std::vector<Vector> rays = NonNegativeRays(basis);
  if (!RaysCoverAll(rays, n)) return FailWithStatusCode(kStatusUnableToBalance);  // no positive solution

  const std::vector<OxidationClass> classes = BuildClasses(work);
  const std::vector<ClassGroup> groups = GroupClasses(classes, basis);
  std::vector<Flat> flats;
  if (!EnumerateFlats(groups, static_cast<int>(basis.size()), flats))
    return FailWithStatusCode(kStatusUnableToBalance);
  // Heaviest flats come first; the stable sort keeps enumeration order among ties, and Better
  // decides among them.
  std::stable_sort(flats.begin(), flats.end(),
                   [](const Flat& a, const Flat& b) { return a.weight > b.weight; });

  // The most classes balanced first: the first weight with a positive solution decides.
  Vector best;
  // The loop covers every flat of the heaviest weight that has a positive solution. Until best is
  // set it moves on through lighter weights, and afterwards it stops at the first change of
  // weight. The empty flat has weight 0, so it comes last.
  for (std::size_t f = 0; f < flats.size() && (best.empty() || flats[f].weight == flats[f - 1].weight); ++f) {
    const Flat& flat = flats[f];
    std::vector<Vector> flatBasis = basis;
    std::vector<Vector> flatRays = rays;
    if (!flat.groups.empty()) {
      // The flat's conditions become extra rows of the element matrix, one representative class
      // per group; the other classes of a group give the same condition on the solution space.
      std::vector<long long> values = matrix.values;
      for (int g : flat.groups) {
        const Vector& count =
            classes[static_cast<std::size_t>(groups[static_cast<std::size_t>(g)].representative)].count;
        values.insert(values.end(), count.begin(), count.end());
      }
      flatBasis = IntegerNullSpace(matrix.rows + static_cast<int>(flat.groups.size()), matrix.cols, values);
      flatRays = NonNegativeRays(flatBasis);
      // A flat whose solutions leave some species at zero is skipped without failing.
      if (!RaysCoverAll(flatRays, n)) continue;
    }
    Vector point;
    // Running out of search steps fails the whole equation rather than skipping the flat.
    if (!SmallestPositivePoint(flatBasis, flatRays, kMaxSearchSteps, point))
      return FailWithStatusCode(kStatusUnableToBalance);
    if (best.empty() || Better(point, best)) best = std::move(point);
  }
  if (best.empty()) return FailWithStatusCode(kStatusUnableToBalance);
  // The chosen balance becomes the coefficients; the rest only fills the explanation in `choice`.
  for (std::size_t j = 0; j < n; ++j) work.coefficient[j] = best[j];

  choice.independentBalances = static_cast<int>(basis.size());
  PositiveCombination combination = CombineIndependently(basis, rays, best, kMaxCombinationTries);
  choice.reactions = std::move(combination.parts);
  choice.multipliers = std::move(combination.multipliers);
  choice.scale = combination.scale;
  for (const OxidationClass& c : classes) {
    if (!c.onLeft || !c.onRight || Dot(c.count, best) != 0) continue;
    // Only the classes that not every balance keeps.
    if (std::all_of(basis.begin(), basis.end(), [&](const Vector& b) { return Dot(c.count, b) == 0; }))
      continue;
    // This counts the class's reactant atoms under the chosen coefficients, which equal its
    // product atoms because the dot product is zero.
    long long atoms = 0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(work.reactantCount); ++s)
      atoms = Add(atoms, Mul(c.count[s], best[s]));
    choice.keptClasses.push_back(OxidationClassCount{c.symbol, c.numerator, c.denominator, atoms});
  }
  return 0;
}

// `keepUnique`: record a unique balance in the choice too (a choice among
// several is made in full whether kept or not, so that every entry succeeds
// or fails alike).
int SolveChecked(const ElementMatrix& matrix, EquationWork& work, BalanceChoice& choice, bool keepUnique) {
  const int n = matrix.cols;
  const std::vector<Vector> basis = IntegerNullSpace(matrix.rows, matrix.cols, matrix.values);
  if (basis.empty()) return FailWithStatusCode(kStatusInputError);  // only the zero solution
  // More independent balances than kMaxIndependentBalances is reported as no unique solution, with
  // no search.
  if (basis.size() > static_cast<std::size_t>(kMaxIndependentBalances))
    return FailWithStatusCode(kStatusNoUniqueSolution);
  if (basis.size() > 1) {
    if (const int code = ChooseAmongBalances(matrix, basis, work, choice); code != 0) return code;
  } else {
    const Vector& y = basis[0];  // the solution, up to its scale
    if (y[0] == 0) {
      // The first species takes no part in any solution: no coefficient 1 for it.
      std::vector<long long> redox;
      // The redox row serves only to choose the status here. When it cannot be built, the status
      // is no unique solution; otherwise it is unable to balance.
      if (BuildRedoxRowChecked(work, redox) != 0) return FailWithStatusCode(kStatusNoUniqueSolution);
      return FailWithStatusCode(kStatusUnableToBalance);
    }
    // Divides the solution by its first entry so that species 0 gets 1. For example, y =
    // (-2,-4,-2) gives x = (1, 2, 1): den -2 flips to 2, and 4/2 reduces to 2/1.
    std::vector<Rational> x(static_cast<std::size_t>(n));
    for (std::size_t j = 0; j < x.size(); ++j) {
      // x_j = y_j / y_0, every one positive.
      long long num = y[j];
      long long den = y[0];
      if (den < 0) {
        num = -num;
        den = -den;
      }
      // A zero or negative ratio would need a coefficient of zero or of the wrong sign, so no
      // positive balance exists.
      if (num <= 0) return FailWithStatusCode(kStatusUnableToBalance);
      const long long g = std::gcd(num, den);
      x[j] = Rational{num / g, den / g};
    }
    const std::span<long long> coefficients(work.coefficient.data(), static_cast<std::size_t>(n));
    if (const int code = IntegerCoefficients(x, coefficients); code != 0) return code;
    // The unique balance is recorded as one reaction with multiplier 1 and scale 1, the same
    // fields ChooseAmongBalances fills.
    if (keepUnique) {
      choice.independentBalances = 1;
      choice.reactions.assign(1, Vector(coefficients.begin(), coefficients.end()));
      choice.multipliers.assign(1, 1);
      choice.scale = 1;
    }
  }
  // The sum is computed in both cases; WriteWhy prints it.
  choice.coefficientSum = 0;
  for (int s = 0; s < n; ++s) choice.coefficientSum = Add(choice.coefficientSum, work.coefficient[s]);
  return 0;
}

// True when each species' entries are the atoms its text gives, read as the
// formula parser reads it (in any order).
bool EntriesMatchTexts(const EquationWork& work) {
  FormulaCounts counts;
  for (int s = 0; s < work.speciesCount; ++s) {
    // Electrons have no formula to reread.
    if (work.IsElectron(s)) continue;
    if (ReadFormulaCounts(work.speciesText[s], counts, kEquationFormulaLeniency) != FormulaFault::kNone ||
        counts.size != work.entryCount[s])
      return false;
    for (int k = 0; k < counts.size; ++k) {
      const FormulaCount& c = counts.entries[static_cast<std::size_t>(k)];
      const ElementSymbol symbol{c.symbol[0], c.symbol[1], 0};
      int e = 0;
      while (e < work.entryCount[s] && !SameSymbol(work.symbol[s][e], symbol)) ++e;
      // Each parsed element must be found among the entries with the same atom count.
      if (e == work.entryCount[s] || work.atomCount[s][e] != c.count) return false;
    }
  }
  return true;
}

void AppendCharge(int charge, MarkedText& out) {
  const int magnitude = charge < 0 ? -charge : charge;
  // For a charge of +1 or -1 only the sign is written; -2 writes "2-" as superscript.
  if (magnitude > 1) out.append(std::to_string(magnitude), KIND_SUPERSCRIPT);
  out.push_back(charge < 0 ? '-' : '+', KIND_SUPERSCRIPT);
}

// One species as marked text: digits of the formula as subscripts (the count
// after a hydrate dot, ".5H2O", ".10H2O", ".2NH3", stays normal), the charge
// as a superscript, the state.
void AppendSpecies(const EquationWork& work, int s, MarkedText& out) {
  static constexpr const char* kStates[] = {"", "(g)", "(l)", "(s)", "(aq)"};
  const auto k = static_cast<std::size_t>(s);
  bool hydrateCount = false;
  for (const char c : work.speciesText[k]) {
    // hydrateCount turns on at '.' and stays on only through the digits right after it. In
    // "CuSO4.5H2O" the 4 and 2 become subscripts and the 5 stays normal.
    hydrateCount = c == '.' || (hydrateCount && IsDigit(c));
    out.push_back(c, IsDigit(c) && !hydrateCount ? KIND_SUBSCRIPT : KIND_NORMAL);
  }
  if (work.ionic && work.charge[k] != 0) AppendCharge(work.charge[k], out);
  // Only state codes 1 to kStateAqueous are written; 0 and other codes write nothing.
  if (work.state[k] > 0 && work.state[k] <= kStateAqueous) out.append(kStates[work.state[k]], KIND_NORMAL);
}

// ---- The page ------------------------------------------------------------------

// The unknown coefficient of species s: a, b, c, ... or x1, x2, ... beyond 26 species.
std::string CoefficientName(const EquationWork& work, int s) {
  // Up to 26 species, s = 0..25 maps to a..z. Beyond that, every species gets x with a 1-based
  // subscript; s = 0 gives x<sub>1</sub>.
  if (work.speciesCount <= 26) return std::string(1, static_cast<char>('a' + s));
  std::string name = "x<sub>";
  Append(name, s + 1, "</sub>");
  return name;
}

std::string SpeciesHtml(const EquationWork& work, int s) {
  MarkedText species;
  AppendSpecies(work, s, species);
  return KindsToHtml(species);
}

std::string EquationHtml(const EquationWork& work, std::span<const long long> coefficients) {
  MarkedText equation;
  WriteEquationWith(work, coefficients, equation);
  return KindsToHtml(equation);
}

// "+2", "-1", "0", "+8/3".
std::string OxidationText(long long numerator, long long denominator) {
  // Only positive numerators get an explicit '+'; zero stays bare. (8,3) gives "+8/3" and (-1,1)
  // gives "-1".
  std::string out = numerator > 0 ? "+" : "";
  Append(out, numerator);
  if (denominator != 1) Append(out, '/', denominator);
  return out;
}

// One side of an element's or the charge's equation: the terms
// "factor(s) name(s)" over the side's species, signed, or 0.
template <class Factor>
void AppendSide(std::string& page, const EquationWork& work, bool left, Factor factor) {
  const int from = left ? 0 : work.reactantCount;
  const int to = left ? work.reactantCount : work.speciesCount;
  bool any = false;
  for (int s = from; s < to; ++s) {
    const long long f = factor(s);
    if (f == 0) continue;
    // The first term gets only a leading '-' when negative; later terms join with " + " or " - "
    // and print the magnitude. Factors 2, -1 and 1 on species a, b, c give "2a - b + c".
    page += any ? (f < 0 ? " - " : " + ") : (f < 0 ? "-" : "");
    if (f != 1 && f != -1) Append(page, f < 0 ? -f : f);
    page += CoefficientName(work, s);
    any = true;
  }
  // A side with no nonzero term prints 0, as in a charge equation whose side holds only neutral
  // species.
  if (!any) page += '0';
}

long long AtomsOf(const EquationWork& work, int s, const ElementSymbol& symbol) {
  for (int e = 0; e < work.entryCount[s]; ++e) {
    if (SameSymbol(work.symbol[s][e], symbol)) return work.atomCount[s][e];
  }
  return 0;
}

std::vector<ElementSymbol> ElementsInOrder(const EquationWork& work) {
  std::vector<ElementSymbol> elements;
  for (int s = 0; s < work.speciesCount; ++s) {
    for (int e = 0; e < work.entryCount[s]; ++e) {
      if (std::none_of(elements.begin(), elements.end(),
                       [&](const ElementSymbol& x) { return SameSymbol(x, work.symbol[s][e]); }))
        elements.push_back(work.symbol[s][e]);
    }
  }
  return elements;
}

std::string_view SymbolText(const ElementSymbol& symbol) {
  // One-letter symbols hold a space in the second position, so only the first character is shown.
  return std::string_view(symbol.data(), symbol[1] == ' ' ? 1 : 2);
}

void WriteWhy(const BalanceChoice& choice, std::string& page) {
  // No kept class means the choice rests on the smallest coefficient sum alone.
  if (choice.keptClasses.empty()) {
    Append(
        page,
        "<p>No balance keeps more atoms at their oxidation number than another, so the usual answer is the "
        "one with the smallest coefficients: their sum is ",
        choice.coefficientSum, ".</p>\n");
    return;
  }
  page +=
      "<p>The usual answer is the one in which only the atoms that must change their oxidation number "
      "change it: the one with the most elements whose atoms at one oxidation number are as many on the left "
      "as on the right. Here ";
  for (std::size_t i = 0; i < choice.keptClasses.size(); ++i) {
    const OxidationClassCount& c = choice.keptClasses[i];
    // Joins with commas and a final " and ", so three classes read "A, B and C".
    if (i > 0) page += i + 1 == choice.keptClasses.size() ? " and " : ", ";
    Append(page, SymbolText(c.symbol), " at ", OxidationText(c.numerator, c.denominator), " stays at ",
           OxidationText(c.numerator, c.denominator), " (", c.atoms, c.atoms == 1 ? " atom" : " atoms",
           " on each side)");
  }
  Append(page, ". Of those balances, this one has the smallest coefficients: their sum is ",
         choice.coefficientSum, ".</p>\n");
}

}  // namespace

void WriteBalancePage(const BalanceResult& result, std::string& page) {
  const EquationWork& work = result.work;
  const BalanceChoice& choice = result.choice;
  const int n = work.speciesCount;
  const std::vector<ElementSymbol> elements = ElementsInOrder(work);
  WritePageHead(page, "Balancing a Chemical Equation");
  page +=
      "<p><strong>A balanced equation</strong> has as many atoms of each element on the left as on the "
      "right, and the same total charge on both sides. Its coefficients, the numbers in front of the "
      "formulas, are the smallest whole numbers that do this.</p>"
      "<h4>The Step-by-Step Solution:</h4>"
      "<p>1. <em>Write an unknown coefficient in front of each species.</em></p><p>";
  for (int s = 0; s < n; ++s) {
    // Reactants join with " + ", and " = " comes before the first product.
    if (s > 0) page += s == work.reactantCount ? " = " : " + ";
    Append(page, "<strong>", CoefficientName(work, s), "</strong> ", SpeciesHtml(work, s));
  }
  page += "</p>\n<p>2. <em>Count the atoms of each element on both sides: each element gives one equation";
  page += work.ionic ? ", and the charge one more.</em></p><p>" : ".</em></p><p>";
  for (const ElementSymbol& symbol : elements) {
    Append(page, SymbolText(symbol), ": ");
    const auto atoms = [&](int s) { return AtomsOf(work, s, symbol); };
    AppendSide(page, work, true, atoms);
    page += " = ";
    AppendSide(page, work, false, atoms);
    page += "<br>\n";
  }
  if (work.ionic) {
    const auto charge = [&](int s) { return static_cast<long long>(work.charge[s]); };
    page += "Charge: ";
    AppendSide(page, work, true, charge);
    page += " = ";
    AppendSide(page, work, false, charge);
    page += "<br>\n";
  }
  page += "</p>\n<p>3. <em>Solve the equations for the coefficients.</em></p>";
  // The short wording covers a single balance; several balances get the list of independent
  // reactions and the reason for the choice.
  if (choice.independentBalances <= 1) {
    page += "<p>They fix the ratios of the coefficients; the smallest whole numbers in those ratios are ";
  } else {
    Append(page, "<p>Here they leave <strong>", choice.independentBalances,
           " independent balances</strong>: each of these reactions is balanced, and so is every sum of them "
           "with positive multipliers.</p><p>");
    for (std::size_t i = 0; i < choice.reactions.size(); ++i)
      Append(page, '(', static_cast<long long>(i + 1), ") ", EquationHtml(work, choice.reactions[i]),
             "<br>\n");
    page += "</p><p>So the equation alone does not fix one answer.</p>\n";
    WriteWhy(choice, page);
    page += "<p>That answer is ";
    for (std::size_t i = 0; i < choice.reactions.size(); ++i) {
      if (i > 0) page += " + ";
      // The chosen balance is written as multipliers times the numbered reactions, divided by
      // scale when that is not 1.
      if (choice.multipliers[i] != 1) Append(page, choice.multipliers[i], " x ");
      Append(page, '(', static_cast<long long>(i + 1), ')');
    }
    if (choice.scale != 1) Append(page, ", divided by ", choice.scale);
    page += ": ";
  }
  for (int s = 0; s < n; ++s) {
    if (s > 0) page += ", ";
    Append(page, CoefficientName(work, s), " = ", work.coefficient[s]);
  }
  Append(page, ".</p>\n<p>4. <em>Write the coefficients into the equation.</em></p><p><font color=\"red\">",
         EquationHtml(work, work.coefficient), "</font></p>\n");

  Append(page, "<p>5. <em>Check: count the atoms of each element", work.ionic ? ", and the charge," : "",
         " on both sides.</em></p>"
         "<table border=\"1\" cellpadding=\"3\"><tr><th></th><th>Left</th><th>Right</th></tr>\n");
  for (const ElementSymbol& symbol : elements) {
    long long left = 0;
    long long right = 0;
    for (int s = 0; s < n; ++s)
      (s < work.reactantCount ? left : right) += work.coefficient[s] * AtomsOf(work, s, symbol);
    Append(page, "<tr><td>", SymbolText(symbol), "</td><td>", left, "</td><td>", right, "</td></tr>\n");
  }
  if (work.ionic) {
    long long left = 0;
    long long right = 0;
    for (int s = 0; s < n; ++s)
      (s < work.reactantCount ? left : right) += work.coefficient[s] * work.charge[s];
    Append(page, "<tr><td>Charge</td><td>", left, "</td><td>", right, "</td></tr>\n");
  }
  page += "</table>\n";
  WritePageEnd(page);
}

int CalcBalance(MarkedText equation, BalanceResult& result, const std::string& pagePath) {
  // The page is written only after the balance succeeds; WriteResultPage is given WriteBalancePage
  // to write it to pagePath.
  if (const int code = ComputeBalance(std::move(equation), result); code != 0) return code;
  return WriteResultPage(result, WriteBalancePage, pagePath);
}

// Rows follow the order in which elements first appear over the species; for ionic equations a
// charge row comes last. Reactant counts are positive and product counts negative, so coefficients
// balance exactly when the matrix times them is zero.
int BuildElementMatrix(EquationWork& work, ElementMatrix& matrix) {
  const int n = work.speciesCount;
  std::vector<ElementSymbol> elements;
  for (int s = 0; s < n; ++s) {
    for (int e = 0; e < work.entryCount[s]; ++e) {
      if (std::none_of(elements.begin(), elements.end(),
                       [&](const ElementSymbol& x) { return SameSymbol(x, work.symbol[s][e]); })) {
        elements.push_back(work.symbol[s][e]);
      }
    }
  }
  for (const ElementSymbol& sym : elements) {
    if (FindElement(sym[0], sym[1]) == kElementNotFound)
      return FailWithStatusCode(kStatusInvalidElementSymbol);
  }
  // At least one reactant and one product are needed.
  if (work.reactantCount < 1 || n < work.reactantCount + 1)
    return FailWithStatusCode(kStatusElementOnOneSide);

  const int elementRows = static_cast<int>(elements.size());
  matrix.rows = elementRows + (work.ionic ? 1 : 0);
  matrix.cols = n;
  // Row-major: entry (row, species) sits at row * n + species. For H2 + O2 = H2O, rows H and O are
  // 2, 0, -2 and 0, 2, -1.
  matrix.values.assign(static_cast<std::size_t>(matrix.rows * n), 0);
  for (int s = 0; s < n; ++s) {
    const long long sign = s < work.reactantCount ? 1 : -1;
    for (int e = 0; e < work.entryCount[s]; ++e) {
      const auto row =
          std::find_if(elements.begin(), elements.end(),
                       [&](const ElementSymbol& x) { return SameSymbol(x, work.symbol[s][e]); }) -
          elements.begin();
      matrix.values[static_cast<std::size_t>(row * n + s)] = sign * work.atomCount[s][e];
    }
    if (work.ionic) matrix.values[static_cast<std::size_t>(elementRows * n + s)] = sign * work.charge[s];
  }
  // Only element rows are checked here; the charge row is not.
  for (int r = 0; r < elementRows; ++r) {
    bool onReactants = false;
    bool onProducts = false;
    for (int s = 0; s < n; ++s) {
      if (matrix.at(r, s) == 0) continue;
      (s < work.reactantCount ? onReactants : onProducts) = true;
    }
    if (!onReactants || !onProducts) return FailWithStatusCode(kStatusElementOnOneSide);
  }
  work.rowCount = matrix.rows;
  return 0;
}

// Overflow and allocation failure also return 1; these two paths set no status of their own.
int BuildRedoxRow(EquationWork& work, std::vector<long long>& row) {
  try {
    return BuildRedoxRowChecked(work, row);
  } catch (const IntegerOverflow&) {
    return 1;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

int SolveCoefficients(const ElementMatrix& matrix, EquationWork& work, BalanceChoice* wanted) {
  // Coefficients and the choice are cleared first and again after any failure, so a failed call
  // leaves no partial result.
  work.coefficient.fill(0);
  BalanceChoice own;
  // Without a caller's choice, a local one is filled and dropped, and keepUnique is false.
  BalanceChoice* choice = wanted ? wanted : &own;
  *choice = BalanceChoice{};
  // Columns must match the species count, which must be from 1 to kMaxSpecies.
  if (matrix.cols < 1 || matrix.cols > kMaxSpecies || matrix.cols != work.speciesCount) {
    return FailWithStatusCode(kStatusInputError);
  }
  int code = 0;
  try {
    code = SolveChecked(matrix, work, *choice, wanted != nullptr);
  } catch (const IntegerOverflow&) {
    code = FailWithStatusCode(kStatusUnableToBalance);
  } catch (const std::bad_alloc&) {
    code = FailWithStatusCode(kStatusUnableToBalance);
  }
  if (code != 0) {
    work.coefficient.fill(0);
    *choice = BalanceChoice{};
  }
  return code;
}

// Scales positive fractions to the smallest whole numbers with the same ratios by multiplying by
// the lcm of the denominators and then making the vector primitive. For 1, 1/2, 3/4 the lcm 4
// gives 4, 2, 3.
int IntegerCoefficients(std::span<const Rational> x, std::span<long long> coefficients) {
  try {
    long long common = 1;
    for (const Rational& q : x) {
      if (q.num <= 0 || q.den <= 0) return FailWithStatusCode(kStatusUnableToBalance);
      common = Lcm(common, q.den);
    }
    Vector whole(x.size());
    for (std::size_t j = 0; j < x.size(); ++j) whole[j] = Mul(x[j].num, common / x[j].den);
    MakePrimitive(whole);
    // Only as many values as fit are copied; further entries of coefficients keep their values.
    std::copy_n(whole.begin(), std::min(whole.size(), coefficients.size()), coefficients.begin());
    return 0;
  } catch (const IntegerOverflow&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

int CheckBalance(const EquationWork& work) {
  const int n = work.speciesCount;
  const int r = work.reactantCount;
  // Needs at least one reactant, at least one product and every coefficient positive.
  if (n < 2 || n > kMaxSpecies || r < 1 || r >= n) return FailWithStatusCode(kStatusUnableToBalance);
  for (int s = 0; s < n; ++s) {
    if (work.coefficient[s] <= 0) return FailWithStatusCode(kStatusUnableToBalance);
  }
  try {
    long long charge = 0;
    std::vector<std::pair<ElementSymbol, long long>> totals;  // reactants minus products
    for (int s = 0; s < n; ++s) {
      const long long sign = s < r ? 1 : -1;
      charge = Add(charge, sign * Mul(work.coefficient[s], work.charge[s]));
      for (int e = 0; e < work.entryCount[s]; ++e) {
        const long long atoms = sign * Mul(work.coefficient[s], work.atomCount[s][e]);
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto& t) { return SameSymbol(t.first, work.symbol[s][e]); });
        if (it == totals.end()) {
          totals.emplace_back(work.symbol[s][e], atoms);
        } else {
          it->second = Add(it->second, atoms);
        }
      }
    }
    // Any nonzero charge sum or element total fails; 2 H2 + O2 = H2O leaves H at 4 - 2 = 2.
    if (charge != 0) return FailWithStatusCode(kStatusUnableToBalance);
    for (const auto& t : totals) {
      if (t.second != 0) return FailWithStatusCode(kStatusUnableToBalance);
    }
    return 0;
  } catch (const IntegerOverflow&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

int CheckBalanceOfTexts(const EquationWork& work) {
  if (const int code = CheckBalance(work); code != 0) return code;
  // Arithmetic balance alone is not enough: the entries must also be what the species texts say.
  return EntriesMatchTexts(work) ? 0 : FailWithStatusCode(kStatusUnableToBalance);
}

void WriteEquationWith(const EquationWork& work, std::span<const long long> coefficients, MarkedText& out) {
  out.clear();
  bool sideOpen = false;  // a species already written on the current side
  for (int s = 0; s < work.speciesCount; ++s) {
    const auto k = static_cast<std::size_t>(s);
    // " = " is written whenever products follow, even if every reactant coefficient is zero.
    if (s == work.reactantCount && s > 0) {
      out.append(" = ", KIND_NORMAL);
      sideOpen = false;
    }
    // Species past the span's end count as zero and are left out, so a reaction of the family
    // shows only the species it uses.
    const long long coefficient = k < coefficients.size() ? coefficients[k] : 0;
    if (coefficient == 0) continue;
    if (sideOpen) out.append(" + ", KIND_NORMAL);
    sideOpen = true;
    // Coefficient 1 is not written.
    if (coefficient > 1) out.append(std::to_string(coefficient), KIND_NORMAL);
    AppendSpecies(work, s, out);
  }
}

void WriteBalancedEquation(const EquationWork& work, MarkedText& out) {
  // All kMaxSpecies slots are passed; the loop reads only the first speciesCount.
  WriteEquationWith(work, std::span<const long long>(work.coefficient.data(), kMaxSpecies), out);
}

int ComputeBalance(MarkedText equation, BalanceResult& result) {
  EquationWork& work = result.work;
  // The choice is reset before reading, so a failed read leaves it empty.
  result.choice = BalanceChoice{};
  try {
    if (const int code = ReadEquation(std::move(equation), work, true); code != 0) return code;
    ElementMatrix matrix;
    if (const int code = BuildElementMatrix(work, matrix); code != 0) return code;
    if (const int code = SolveCoefficients(matrix, work, &result.choice); code != 0) return code;
    return CheckBalanceOfTexts(work);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

// Runs the same pipeline without keeping a choice; SolveCoefficients receives none to fill.
int ComputeBalance(MarkedText equation, EquationWork& work) {
  try {
    if (const int code = ReadEquation(std::move(equation), work, true); code != 0) return code;
    ElementMatrix matrix;
    if (const int code = BuildElementMatrix(work, matrix); code != 0) return code;
    if (const int code = SolveCoefficients(matrix, work); code != 0) return code;
    return CheckBalanceOfTexts(work);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

std::string FormatBalanceResult(const EquationWork& work) {
  MarkedText balanced;
  WriteBalancedEquation(work, balanced);
  return KindsToMarkup(balanced);
}

std::string FormatBalanceFamily(const BalanceResult& result) {
  // The first line is the number of independent balances, then one line of marked text per
  // reaction; a unique balance gives one line with the balanced equation.
  std::string out = std::to_string(result.choice.independentBalances);
  MarkedText reaction;
  for (const auto& coefficients : result.choice.reactions) {
    WriteEquationWith(result.work, coefficients, reaction);
    out += '\n';
    out += KindsToMarkup(reaction);
  }
  return out;
}

int BalanceEquation(MarkedText equation, MarkedText& balanced, EquationWork& work) {
  if (const int code = ComputeBalance(std::move(equation), work); code != 0) return code;
  try {
    WriteBalancedEquation(work, balanced);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
  return 0;
}

std::vector<MarkedText> SplitEquationSpecies(const MarkedText& equation) {
  std::vector<MarkedText> species;
  std::size_t start = 0;
  // flush cuts text[start, end): leading spaces and digits (the coefficient) and trailing spaces
  // are trimmed, so " 2H2O " becomes "H2O".
  const auto flush = [&](std::size_t end) {
    std::size_t from = start;
    while (from < end && (equation.text[from] == ' ' || IsDigit(equation.text[from]))) ++from;
    std::size_t to = end;
    while (to > from && equation.text[to - 1] == ' ') --to;
    MarkedText piece;
    for (std::size_t i = from; i < to; ++i) piece.push_back(equation.text[i], BaseKindAt(equation.kinds, i));
    species.push_back(std::move(piece));
    start = end + 1;
  };
  for (std::size_t i = 0; i < equation.size(); ++i) {
    const char c = equation.text[i];
    // Only a '+' of normal kind splits, so a superscript charge sign stays in its species; '='
    // splits too, so reactants and products share one list.
    if (c == '=' || (c == '+' && BaseKindAt(equation.kinds, i) == KIND_NORMAL)) flush(i);
  }
  flush(equation.size());
  return species;
}

}  // namespace tavilor
