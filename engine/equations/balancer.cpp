#include "engine/equations/balancer.h"

#include <algorithm>
#include <climits>
#include <new>
#include <numeric>
#include <string>
#include <utility>

#include "engine/equations/oxidation_numbers.h"
#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Thrown by the checked arithmetic below and caught at the entry that uses it:
// a number beyond 64 bits means the equation cannot be balanced here.
struct Overflow {};

long long Add(long long a, long long b) {
  long long r;
  if (__builtin_add_overflow(a, b, &r)) throw Overflow{};
  return r;
}
long long Sub(long long a, long long b) {
  long long r;
  if (__builtin_sub_overflow(a, b, &r)) throw Overflow{};
  return r;
}
long long Mul(long long a, long long b) {
  long long r;
  if (__builtin_mul_overflow(a, b, &r)) throw Overflow{};
  return r;
}
long long Abs(long long a) {
  if (a == LLONG_MIN) throw Overflow{};
  return a < 0 ? -a : a;
}
long long Gcd(long long a, long long b) {
  return std::gcd(Abs(a), Abs(b));
}
long long Lcm(long long a, long long b) {
  a = Abs(a);
  b = Abs(b);
  if (a == 0 || b == 0) return 0;
  return Mul(a / std::gcd(a, b), b);
}
long long Dot(std::span<const long long> a, std::span<const long long> b) {
  long long sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum = Add(sum, Mul(a[i], b[i]));
  return sum;
}

using Vector = std::vector<long long>;

// Divides a vector by the common factor of its entries.
void MakePrimitive(Vector& v) {
  long long g = 0;
  for (long long x : v) g = std::gcd(g, Abs(x));
  if (g > 1) {
    for (long long& x : v) x /= g;
  }
}

// An integer basis of the null space of `m` (rows x cols), each vector
// primitive. Fraction-free elimination to reduced row form: every row operation
// is an integer combination divided back by the row's common factor, so the
// entries stay as small as the equation allows.
std::vector<Vector> NullSpace(const ElementMatrix& m) {
  std::vector<Vector> rows(static_cast<std::size_t>(m.rows), Vector(static_cast<std::size_t>(m.cols)));
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.cols; ++c)
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = m.at(r, c);
  }
  std::vector<std::size_t> pivotColumn;
  std::vector<bool> isPivot(static_cast<std::size_t>(m.cols), false);
  std::size_t rank = 0;
  for (std::size_t c = 0; c < static_cast<std::size_t>(m.cols) && rank < rows.size(); ++c) {
    std::size_t best = rows.size();
    for (std::size_t r = rank; r < rows.size(); ++r) {
      if (rows[r][c] != 0 && (best == rows.size() || Abs(rows[r][c]) < Abs(rows[best][c]))) best = r;
    }
    if (best == rows.size()) continue;
    std::swap(rows[rank], rows[best]);
    const Vector& pivot = rows[rank];
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == rank || rows[r][c] == 0) continue;
      const long long g = Gcd(pivot[c], rows[r][c]);
      const long long keep = pivot[c] / g;
      const long long take = rows[r][c] / g;
      for (std::size_t j = 0; j < rows[r].size(); ++j)
        rows[r][j] = Sub(Mul(keep, rows[r][j]), Mul(take, pivot[j]));
      MakePrimitive(rows[r]);
    }
    pivotColumn.push_back(c);
    isPivot[c] = true;
    ++rank;
  }

  std::vector<Vector> basis;
  for (std::size_t f = 0; f < static_cast<std::size_t>(m.cols); ++f) {
    if (isPivot[f]) continue;
    // x_f = scale; each pivot row k then fixes x_pivot = -rows[k][f] * scale / rows[k][pivot].
    long long scale = 1;
    for (std::size_t k = 0; k < rank; ++k) {
      const long long p = rows[k][pivotColumn[k]];
      scale = Lcm(scale, p / Gcd(p, rows[k][f]));
    }
    Vector v(static_cast<std::size_t>(m.cols), 0);
    v[f] = scale;
    for (std::size_t k = 0; k < rank; ++k) {
      const long long p = rows[k][pivotColumn[k]];
      const long long g = Gcd(p, rows[k][f]);
      v[pivotColumn[k]] = -Mul(rows[k][f] / g, scale / (p / g));
    }
    MakePrimitive(v);
    basis.push_back(std::move(v));
  }
  return basis;
}

// Oxidation number per atom of entry (s, e), compared exactly.
bool SameOxidation(const EquationWork& w, int s, int e, int p, int f) {
  return Mul(w.oxidationTotal[s][e], w.atomCount[p][f]) == Mul(w.oxidationTotal[p][f], w.atomCount[s][e]);
}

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
          if (work.symbol[p][f] != work.symbol[s][e] || SameOxidation(work, s, e, p, f)) continue;
          if (std::find(changed.begin(), changed.end(), work.symbol[s][e]) == changed.end()) {
            changed.push_back(work.symbol[s][e]);
          }
        }
      }
    }
  }
  if (changed.empty()) return 1;

  // Pair each reactant entry of a changed element with the first product entry
  // of that element; a product entry with the same number cancels the pair
  // and is not used again.
  int usedP = -1;
  int usedF = -1;
  int lastP = -1;
  int lastF = -1;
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

int SolveChecked(const ElementMatrix& matrix, EquationWork& work) {
  const int n = matrix.cols;
  const std::vector<Vector> basis = NullSpace(matrix);
  if (basis.empty()) return FailWithStatusCode(kStatusInputError);  // only the zero solution

  Vector y;  // the solution, up to its scale
  std::vector<long long> redox;
  if (basis.size() == 1) {
    if (basis[0][0] == 0) {
      // The first species takes no part in any solution: no coefficient 1 for it.
      if (BuildRedoxRowChecked(work, redox) != 0) return FailWithStatusCode(kStatusNoUniqueSolution);
      return FailWithStatusCode(kStatusUnableToBalance);
    }
    y = basis[0];
  } else if (basis.size() == 2) {
    const Vector& u = basis[0];
    const Vector& v = basis[1];
    const long long f0 = u[0];
    const long long f1 = v[0];
    if (f0 == 0 && f1 == 0) return FailWithStatusCode(kStatusNoUniqueSolution);
    if (BuildRedoxRowChecked(work, redox) != 0) return FailWithStatusCode(kStatusNoUniqueSolution);
    const long long g0 = Dot(redox, u);
    const long long g1 = Dot(redox, v);
    const long long det = Sub(Mul(f0, g1), Mul(f1, g0));
    y.assign(static_cast<std::size_t>(n), 0);
    long long cu = 0;
    long long cv = 0;
    if (det != 0) {
      // Electrons lost equal electrons gained: the one solution with x1 = 1.
      cu = g1;
      cv = -g0;
    } else if (g0 == 0 && g1 == 0) {
      // The electron row adds nothing: the shortest solution with x1 = 1,
      // x = N c with (N^T N) c proportional to the first row of N.
      const long long guu = Dot(u, u);
      const long long guv = Dot(u, v);
      const long long gvv = Dot(v, v);
      cu = Sub(Mul(gvv, f0), Mul(guv, f1));
      cv = Sub(Mul(guu, f1), Mul(guv, f0));
    } else {
      return FailWithStatusCode(kStatusUnableToBalance);  // the electron row contradicts x1 = 1
    }
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = Add(Mul(cu, u[j]), Mul(cv, v[j]));
    MakePrimitive(y);
  } else {
    return FailWithStatusCode(kStatusNoUniqueSolution);
  }

  if (y[0] == 0) return FailWithStatusCode(kStatusUnableToBalance);
  std::vector<Rational> x(static_cast<std::size_t>(n));
  for (std::size_t j = 0; j < x.size(); ++j) {
    // x_j = y_j / y_0, every one positive.
    long long num = y[j];
    long long den = y[0];
    if (den < 0) {
      num = -num;
      den = -den;
    }
    if (num <= 0) return FailWithStatusCode(kStatusUnableToBalance);
    const long long g = std::gcd(num, den);
    x[j] = Rational{num / g, den / g};
  }
  return IntegerCoefficients(x, std::span<int>(work.coefficient.data(), static_cast<std::size_t>(n)));
}

void AppendCharge(int charge, MarkedText& out) {
  const int magnitude = charge < 0 ? -charge : charge;
  if (magnitude > 1) out.append(std::to_string(magnitude), KIND_SUPERSCRIPT);
  out.push_back(charge < 0 ? '-' : '+', KIND_SUPERSCRIPT);
}

}  // namespace

int BuildElementMatrix(EquationWork& work, ElementMatrix& matrix) {
  const int n = work.speciesCount;
  std::vector<ElementSymbol> elements;
  for (int s = 0; s < n; ++s) {
    for (int e = 0; e < work.entryCount[s]; ++e) {
      if (std::find(elements.begin(), elements.end(), work.symbol[s][e]) == elements.end()) {
        elements.push_back(work.symbol[s][e]);
      }
    }
  }
  for (const ElementSymbol& sym : elements) {
    if (FindElement(sym[0], sym[1]) == kElementNotFound)
      return FailWithStatusCode(kStatusInvalidElementSymbol);
  }
  if (work.reactantCount < 1 || n < work.reactantCount + 1)
    return FailWithStatusCode(kStatusElementOnOneSide);

  const int elementRows = static_cast<int>(elements.size());
  matrix.rows = elementRows + (work.ionic ? 1 : 0);
  matrix.cols = n;
  matrix.values.assign(static_cast<std::size_t>(matrix.rows * n), 0);
  for (int s = 0; s < n; ++s) {
    const long long sign = s < work.reactantCount ? 1 : -1;
    for (int e = 0; e < work.entryCount[s]; ++e) {
      const auto row = std::find(elements.begin(), elements.end(), work.symbol[s][e]) - elements.begin();
      matrix.values[static_cast<std::size_t>(row * n + s)] = sign * work.atomCount[s][e];
    }
    if (work.ionic) matrix.values[static_cast<std::size_t>(elementRows * n + s)] = sign * work.charge[s];
  }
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

int BuildRedoxRow(EquationWork& work, std::vector<long long>& row) {
  try {
    return BuildRedoxRowChecked(work, row);
  } catch (const Overflow&) {
    return 1;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

int SolveCoefficients(const ElementMatrix& matrix, EquationWork& work) {
  work.coefficient.fill(0);
  if (matrix.cols < 1 || matrix.cols > kMaxSpecies || matrix.cols != work.speciesCount) {
    return FailWithStatusCode(kStatusInputError);
  }
  try {
    return SolveChecked(matrix, work);
  } catch (const Overflow&) {
    work.coefficient.fill(0);
    return FailWithStatusCode(kStatusUnableToBalance);
  } catch (const std::bad_alloc&) {
    work.coefficient.fill(0);
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

int IntegerCoefficients(std::span<const Rational> x, std::span<int> coefficients) {
  try {
    long long common = 1;
    for (const Rational& q : x) {
      if (q.num <= 0 || q.den <= 0) return FailWithStatusCode(kStatusUnableToBalance);
      common = Lcm(common, q.den);
    }
    Vector whole(x.size());
    for (std::size_t j = 0; j < x.size(); ++j) whole[j] = Mul(x[j].num, common / x[j].den);
    MakePrimitive(whole);
    for (std::size_t j = 0; j < x.size() && j < coefficients.size(); ++j) {
      if (whole[j] > INT_MAX) return FailWithStatusCode(kStatusUnableToBalance);
      coefficients[j] = static_cast<int>(whole[j]);
    }
    return 0;
  } catch (const Overflow&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

int CheckBalance(const EquationWork& work) {
  const int n = work.speciesCount;
  const int r = work.reactantCount;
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
                               [&](const auto& t) { return t.first == work.symbol[s][e]; });
        if (it == totals.end()) {
          totals.emplace_back(work.symbol[s][e], atoms);
        } else {
          it->second = Add(it->second, atoms);
        }
      }
    }
    if (charge != 0) return FailWithStatusCode(kStatusUnableToBalance);
    for (const auto& t : totals) {
      if (t.second != 0) return FailWithStatusCode(kStatusUnableToBalance);
    }
    return 0;
  } catch (const Overflow&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

void WriteBalancedEquation(const EquationWork& work, MarkedText& out) {
  static constexpr const char* kStates[] = {"", "(g)", "(l)", "(s)", "(aq)"};
  out.clear();
  for (int s = 0; s < work.speciesCount; ++s) {
    if (work.coefficient[s] > 1) out.append(std::to_string(work.coefficient[s]), KIND_NORMAL);
    const std::string& text = work.speciesText[s];
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // The count of a hydrate (".5H2O", ".10H2O") is normal size.
      const bool hydrateCount =
          (i >= 1 && text[i - 1] == '.') || (i >= 2 && text[i - 2] == '.' && IsDigit(text[i - 1]));
      out.push_back(c, IsDigit(c) && !hydrateCount ? KIND_SUBSCRIPT : KIND_NORMAL);
    }
    if (work.ionic && work.charge[s] != 0) AppendCharge(work.charge[s], out);
    if (work.state[s] > 0 && work.state[s] <= kStateAqueous) out.append(kStates[work.state[s]], KIND_NORMAL);
    if (s + 1 < work.speciesCount) out.append(s + 1 == work.reactantCount ? " = " : " + ", KIND_NORMAL);
  }
}

int ComputeBalance(MarkedText equation, EquationWork& work) {
  try {
    if (const int code = ReadEquation(std::move(equation), work, true); code != 0) return code;
    ElementMatrix matrix;
    if (const int code = BuildElementMatrix(work, matrix); code != 0) return code;
    if (const int code = SolveCoefficients(matrix, work); code != 0) return code;
    return CheckBalance(work);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

std::string FormatBalanceResult(const EquationWork& work) {
  MarkedText balanced;
  WriteBalancedEquation(work, balanced);
  return KindsToMarkup(balanced);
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

}  // namespace tavilor
