#include "engine/equations/integer_cone.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>
#include <utility>

namespace tavilor {

namespace exact {

long long Add(long long a, long long b) {
  long long r;
  if (__builtin_add_overflow(a, b, &r)) throw IntegerOverflow{};
  return r;
}
long long Sub(long long a, long long b) {
  long long r;
  if (__builtin_sub_overflow(a, b, &r)) throw IntegerOverflow{};
  return r;
}
long long Mul(long long a, long long b) {
  long long r;
  if (__builtin_mul_overflow(a, b, &r)) throw IntegerOverflow{};
  return r;
}
long long Abs(long long a) {
  if (a == LLONG_MIN) throw IntegerOverflow{};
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
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) sum = Add(sum, Mul(a[i], b[i]));
  return sum;
}
long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
long long CeilDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

}  // namespace exact

using namespace exact;

namespace {

using Matrix = std::vector<IntVector>;

__extension__ typedef __int128 Wide;

// Fraction-free determinant of a square matrix (Bareiss): every division is
// exact, and the minors on the way are held in 128 bits.
long long Determinant(const Matrix& matrix) {
  const std::size_t k = matrix.size();
  if (k == 0) return 1;
  std::vector<std::vector<Wide>> m(k);
  for (std::size_t r = 0; r < k; ++r) m[r].assign(matrix[r].begin(), matrix[r].end());
  Wide sign = 1;
  Wide previous = 1;
  for (std::size_t p = 0; p < k; ++p) {
    if (m[p][p] == 0) {
      std::size_t r = p + 1;
      while (r < k && m[r][p] == 0) ++r;
      if (r == k) return 0;
      std::swap(m[p], m[r]);
      sign = -sign;
    }
    for (std::size_t i = p + 1; i < k; ++i) {
      for (std::size_t j = p + 1; j < k; ++j) {
        Wide a, b;
        if (__builtin_mul_overflow(m[i][j], m[p][p], &a) || __builtin_mul_overflow(m[i][p], m[p][j], &b) ||
            __builtin_sub_overflow(a, b, &a))
          throw IntegerOverflow{};
        m[i][j] = a / previous;
      }
    }
    previous = m[p][p];
  }
  const Wide det = sign * m[k - 1][k - 1];
  if (det > LLONG_MAX || det < -LLONG_MAX) throw IntegerOverflow{};
  return static_cast<long long>(det);
}

// The matrix without row `row` and column `column` (a row past the end keeps every row).
Matrix Minor(const Matrix& m, std::size_t row, std::size_t column) {
  Matrix out;
  out.reserve(m.size());
  for (std::size_t r = 0; r < m.size(); ++r) {
    if (r == row) continue;
    IntVector line;
    line.reserve(m[r].size());
    for (std::size_t c = 0; c < m[r].size(); ++c) {
      if (c != column) line.push_back(m[r][c]);
    }
    out.push_back(std::move(line));
  }
  return out;
}

// Reduced row form by fraction-free elimination, each row divided back by its
// common factor so that the entries stay as small as the matrix allows.
// Returns the pivot column of each of the first `rank` rows.
std::vector<std::size_t> RowReduce(Matrix& rows, std::size_t cols) {
  std::vector<std::size_t> pivotColumn;
  std::size_t rank = 0;
  for (std::size_t c = 0; c < cols && rank < rows.size(); ++c) {
    std::size_t best = rows.size();
    for (std::size_t r = rank; r < rows.size(); ++r) {
      if (rows[r][c] != 0 && (best == rows.size() || Abs(rows[r][c]) < Abs(rows[best][c]))) best = r;
    }
    if (best == rows.size()) continue;
    std::swap(rows[rank], rows[best]);
    const IntVector& pivot = rows[rank];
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
    ++rank;
  }
  return pivotColumn;
}

// The columns where the vectors (as rows) take their pivots: a set of
// coordinates on which the vectors are independent. Fewer than the vectors
// when they are dependent.
std::vector<std::size_t> PivotCoordinates(const Matrix& vectors) {
  if (vectors.empty()) return {};
  Matrix rows = vectors;
  return RowReduce(rows, rows[0].size());
}

// The square matrix T[j][k] = vectors[k][coordinates[j]].
Matrix Restrict(const Matrix& vectors, const std::vector<std::size_t>& coordinates) {
  Matrix t(coordinates.size(), IntVector(vectors.size()));
  for (std::size_t j = 0; j < coordinates.size(); ++j) {
    for (std::size_t k = 0; k < vectors.size(); ++k) t[j][k] = vectors[k][coordinates[j]];
  }
  return t;
}

// Visits every set of `size` indices below `count` in lexicographic order
// until `visit` returns false.
template <class Visit>
void ForEachSubset(std::size_t count, std::size_t size, Visit visit) {
  if (size > count) return;
  std::vector<std::size_t> index(size);
  std::iota(index.begin(), index.end(), std::size_t{0});
  while (true) {
    if (!visit(static_cast<const std::vector<std::size_t>&>(index))) return;
    std::size_t k = size;
    while (k > 0 && index[k - 1] == count - size + k - 1) --k;
    if (k == 0) return;
    ++index[k - 1];
    for (std::size_t j = k; j < size; ++j) index[j] = index[j - 1] + 1;
  }
}

// a * b mod m for 0 <= a, b < m, without overflow.
long long MulMod(long long a, long long b, long long m) {
  return static_cast<long long>(static_cast<Wide>(a) * b % m);
}

// The inverse of a modulo m, for gcd(a, m) = 1 and m >= 1.
long long InverseMod(long long a, long long m) {
  long long r0 = m, r1 = a % m;
  long long s0 = 0, s1 = 1;
  while (r1 != 0) {
    const long long q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    s0 = std::exchange(s1, s0 - q * s1);
  }
  s0 %= m;
  return s0 < 0 ? s0 + m : s0;
}

long long Mod(long long a, long long m) {
  const long long r = a % m;
  return r < 0 ? r + m : r;
}

// The congruences m_i t + q_i = 0 (mod d), one per coordinate, with the m_i
// and d fixed and the q_i given later.
class Congruences {
 public:
  Congruences(const IntVector& m, long long d) : d_(d) {
    for (long long mi : m) {
      Row row;
      const long long a = Mod(mi, d);
      row.g = std::gcd(a, d);
      row.modulus = d / row.g;
      row.inverse = row.modulus == 1 ? 0 : InverseMod(a / row.g, row.modulus);
      rows_.push_back(row);
    }
  }

  // The t that solve every one, as t = residue (mod period); false when none does.
  bool Solve(const IntVector& q, long long& residue, long long& period) const {
    residue = 0;
    period = 1;
    if (d_ == 1) return true;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const Row& row = rows_[i];
      const long long b = Mod(-Mod(q[i], d_), d_);
      if (b % row.g != 0) return false;
      if (row.modulus == 1) continue;
      const long long s = MulMod(b / row.g, row.inverse, row.modulus);
      // Combine t = residue (mod period) with t = s (mod modulus); both divide d.
      const long long h = std::gcd(period, row.modulus);
      if ((s - residue) % h != 0) return false;
      const long long step = row.modulus / h;
      const long long k = MulMod(Mod((s - residue) / h, step), InverseMod(Mod(period / h, step), step), step);
      const long long combined = period / h * row.modulus;
      residue = Mod(residue + MulMod(period % combined, k, combined), combined);
      period = combined;
    }
    return true;
  }

 private:
  struct Row {
    long long g = 1;
    long long modulus = 1;
    long long inverse = 0;
  };
  long long d_;
  std::vector<Row> rows_;
};

bool LexLess(const IntVector& a, const IntVector& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

long long Sum(const IntVector& v) {
  long long s = 0;
  for (long long x : v) s = Add(s, x);
  return s;
}

// The smallest-sum search over free coordinates: x = M xJ / D, where xJ are
// the coordinates at the pivots J of the basis in reduced row form, and M's
// rows at J are D times the unit rows. The free coordinates are fixed one by
// one; the last is solved for.
class PointSearch {
 public:
  PointSearch(const Matrix& basis, IntVector start, long long maxSteps)
      : n_(basis[0].size()), dims_(basis.size()), best_(std::move(start)), maxSteps_(maxSteps) {
    bestSum_ = Sum(best_);
    // In reduced row form row k is zero at the other rows' pivots, so
    // x = sum over k of x[J_k] / pivot_k * row_k, and D is the pivots' lcm.
    Matrix rows = basis;
    const std::vector<std::size_t> free = RowReduce(rows, n_);
    for (std::size_t k = 0; k < dims_; ++k) {
      if (rows[k][free[k]] < 0) {
        for (long long& v : rows[k]) v = -v;
      }
      d_ = Lcm(d_, rows[k][free[k]]);
    }
    columns_.assign(dims_, IntVector(n_));
    columnSum_.assign(dims_, 0);
    for (std::size_t k = 0; k < dims_; ++k) {
      const long long scale = d_ / rows[k][free[k]];
      for (std::size_t i = 0; i < n_; ++i) {
        columns_[k][i] = Mul(rows[k][i], scale);
        columnSum_[k] = Add(columnSum_[k], columns_[k][i]);
      }
    }
    // What the coordinates after level k add at the least, when each of them
    // is 1 and none can grow to help: the pruning below stays valid.
    restAtOnes_.assign(dims_ + 1, IntVector(n_, 0));
    restCannotGrow_.assign(dims_ + 1, std::vector<bool>(n_, true));
    restSumAtOnes_.assign(dims_ + 1, 0);
    restSumCannotShrink_.assign(dims_ + 1, true);
    for (std::size_t k = dims_; k-- > 0;) {
      for (std::size_t i = 0; i < n_; ++i) {
        restAtOnes_[k][i] = Add(restAtOnes_[k + 1][i], columns_[k][i]);
        restCannotGrow_[k][i] = restCannotGrow_[k + 1][i] && columns_[k][i] <= 0;
      }
      restSumAtOnes_[k] = Add(restSumAtOnes_[k + 1], columnSum_[k]);
      restSumCannotShrink_[k] = restSumCannotShrink_[k + 1] && columnSum_[k] >= 0;
    }
    congruences_.emplace(columns_[dims_ - 1], d_);
    partial_.assign(dims_, IntVector(n_, 0));
    x_.assign(n_, 0);
  }

  bool Run() { return Level(0, 0); }
  const IntVector& best() const { return best_; }

 private:
  bool Count() { return ++steps_ <= maxSteps_; }

  // Fixes free coordinate k; the ones before it are fixed in partial_[k] with
  // the sum `fixedSum`.
  bool Level(std::size_t k, long long fixedSum) {
    if (k + 1 == dims_) return Leaf(partial_[k]);
    const IntVector& partial = partial_[k];
    IntVector& next = partial_[k + 1];
    // Every other coordinate is at least 1.
    const auto others = static_cast<long long>(n_ - k - 1);
    for (long long v = 1; Add(fixedSum, v) + others <= bestSum_; ++v) {
      if (!Count()) return false;
      long long nextSum = 0;
      for (std::size_t i = 0; i < n_; ++i) {
        next[i] = Add(partial[i], Mul(columns_[k][i], v));
        nextSum = Add(nextSum, next[i]);
      }
      // A coordinate that the later ones cannot raise to 1, or a sum they
      // cannot bring down to the best, ends this value; and every larger one
      // when this coordinate does not help either.
      bool stop = false;
      bool skip = false;
      for (std::size_t i = 0; i < n_ && !stop; ++i) {
        if (!restCannotGrow_[k + 1][i] || Add(next[i], restAtOnes_[k + 1][i]) >= d_) continue;
        skip = true;
        stop = columns_[k][i] <= 0;
      }
      if (!stop && restSumCannotShrink_[k + 1] && Add(nextSum, restSumAtOnes_[k + 1]) > Mul(bestSum_, d_)) {
        skip = true;
        stop = columnSum_[k] >= 0;
      }
      if (stop) break;
      if (!skip && !Level(k + 1, fixedSum + v)) return false;
    }
    return true;
  }

  // The last free coordinate t: every x_i = (q_i + m_i t) / D a whole number
  // of at least 1 and the sum within the best, then the one best t.
  bool Leaf(const IntVector& q) {
    if (!Count()) return false;
    const IntVector& m = columns_[dims_ - 1];
    long long lo = 1;
    long long hi = bestSum_;
    long long qSum = 0;
    for (std::size_t i = 0; i < n_; ++i) {
      qSum = Add(qSum, q[i]);
      if (m[i] > 0) {
        lo = std::max(lo, CeilDiv(Sub(d_, q[i]), m[i]));
      } else if (m[i] < 0) {
        hi = std::min(hi, FloorDiv(Sub(q[i], d_), -m[i]));
      } else if (q[i] < d_) {
        return true;
      }
    }
    const long long mSum = columnSum_[dims_ - 1];
    const long long limit = Sub(Mul(bestSum_, d_), qSum);  // mSum t <= limit
    if (mSum > 0) {
      hi = std::min(hi, FloorDiv(limit, mSum));
    } else if (mSum < 0) {
      lo = std::max(lo, CeilDiv(Sub(0, limit), -mSum));
    } else if (limit < 0) {
      return true;
    }
    if (lo > hi) return true;
    long long residue = 0;
    long long period = 1;
    if (!congruences_->Solve(q, residue, period)) return true;
    // The sum, or else the first coordinate that moves, decides the direction.
    bool upward = mSum > 0;
    if (mSum == 0) {
      for (long long mi : m) {
        if (mi != 0) {
          upward = mi > 0;
          break;
        }
      }
    }
    const long long t =
        upward ? Add(lo, Mod(Sub(residue, lo), period)) : Sub(hi, Mod(Sub(hi, residue), period));
    if (t < lo || t > hi) return true;
    long long sum = 0;
    for (std::size_t i = 0; i < n_; ++i) {
      x_[i] = Add(q[i], Mul(m[i], t)) / d_;
      sum = Add(sum, x_[i]);
    }
    if (sum < bestSum_ || (sum == bestSum_ && LexLess(x_, best_))) {
      best_ = x_;
      bestSum_ = sum;
    }
    return true;
  }

  std::size_t n_;
  std::size_t dims_;
  Matrix columns_;  // columns_[k][i]: M[i][k]
  IntVector columnSum_;
  Matrix restAtOnes_;
  std::vector<std::vector<bool>> restCannotGrow_;
  IntVector restSumAtOnes_;
  std::vector<bool> restSumCannotShrink_;
  std::optional<Congruences> congruences_;
  Matrix partial_;
  IntVector x_;
  long long d_ = 1;
  IntVector best_;
  long long bestSum_ = 0;
  long long steps_ = 0;
  long long maxSteps_;
};

PositiveCombination Reduced(PositiveCombination c) {
  long long g = c.scale;
  for (long long m : c.multipliers) g = std::gcd(g, m);
  if (g > 1) {
    c.scale /= g;
    for (long long& m : c.multipliers) m /= g;
  }
  return c;
}

// point = sum mu_i parts_i / det over the pivot coordinates of the parts, by
// Cramer's rule; true when every mu_i is positive and the sum holds on every
// coordinate.
bool PositiveWeights(const Matrix& parts, const IntVector& point, PositiveCombination& out) try {
  const std::vector<std::size_t> coordinates = PivotCoordinates(parts);
  if (coordinates.size() != parts.size()) return false;
  const Matrix t = Restrict(parts, coordinates);
  long long det = Determinant(t);
  IntVector mu(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Matrix replaced = t;
    for (std::size_t j = 0; j < coordinates.size(); ++j) replaced[j][i] = point[coordinates[j]];
    mu[i] = Determinant(std::move(replaced));
  }
  if (det < 0) {
    det = -det;
    for (long long& m : mu) m = -m;
  }
  if (std::any_of(mu.begin(), mu.end(), [](long long m) { return m <= 0; })) return false;
  for (std::size_t j = 0; j < point.size(); ++j) {
    long long sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) sum = Add(sum, Mul(mu[i], parts[i][j]));
    if (sum != Mul(det, point[j])) return false;
  }
  out = Reduced(PositiveCombination{parts, mu, det});
  return true;
} catch (const IntegerOverflow&) {
  return false;  // another set of rays, or the vectors made from the point
}

// x = the primitive multiple of sum c_k basis_k with no negative entry,
// summed in 128 bits so that only x itself must fit 64 bits. False when the
// sum has entries of both signs or none.
bool Combine(const Matrix& basis, const IntVector& c, IntVector& x) {
  const std::size_t n = basis[0].size();
  std::vector<Wide> wide(n, 0);
  bool positive = false;
  bool negative = false;
  Wide g = 0;
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t k = 0; k < c.size(); ++k) wide[j] += static_cast<Wide>(c[k]) * basis[k][j];
    positive = positive || wide[j] > 0;
    negative = negative || wide[j] < 0;
    Wide a = wide[j] < 0 ? -wide[j] : wide[j];
    while (a != 0) g = std::exchange(a, g % a);
  }
  if (positive == negative) return false;
  x.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const Wide v = (negative ? -wide[j] : wide[j]) / g;
    if (v > LLONG_MAX) throw IntegerOverflow{};
    x[j] = static_cast<long long>(v);
  }
  return true;
}

}  // namespace

void MakePrimitive(IntVector& v) {
  long long g = 0;
  for (long long x : v) {
    g = std::gcd(g, Abs(x));
    if (g == 1) return;  // the usual case, found early
  }
  if (g > 1) {
    for (long long& x : v) x /= g;
  }
}

std::vector<IntVector> IntegerNullSpace(int rows, int cols, std::span<const long long> values) {
  const auto n = static_cast<std::size_t>(cols);
  Matrix m(static_cast<std::size_t>(rows), IntVector(n));
  for (std::size_t r = 0; r < m.size(); ++r) {
    for (std::size_t c = 0; c < n; ++c) m[r][c] = values[r * n + c];
  }
  const std::vector<std::size_t> pivotColumn = RowReduce(m, n);
  const std::size_t rank = pivotColumn.size();
  std::vector<bool> isPivot(n, false);
  for (std::size_t c : pivotColumn) isPivot[c] = true;

  std::vector<IntVector> basis;
  for (std::size_t f = 0; f < n; ++f) {
    if (isPivot[f]) continue;
    // x_f = scale; each pivot row k then fixes x_pivot = -m[k][f] * scale / m[k][pivot].
    long long scale = 1;
    for (std::size_t k = 0; k < rank; ++k) {
      const long long p = m[k][pivotColumn[k]];
      scale = Lcm(scale, p / Gcd(p, m[k][f]));
    }
    IntVector v(n, 0);
    v[f] = scale;
    for (std::size_t k = 0; k < rank; ++k) {
      const long long p = m[k][pivotColumn[k]];
      const long long g = Gcd(p, m[k][f]);
      v[pivotColumn[k]] = -Mul(m[k][f] / g, scale / (p / g));
    }
    MakePrimitive(v);
    basis.push_back(std::move(v));
  }
  return basis;
}

int IntegerRank(std::vector<IntVector> vectors) {
  if (vectors.empty()) return 0;
  const std::size_t cols = vectors[0].size();
  return static_cast<int>(RowReduce(vectors, cols).size());
}

std::vector<IntVector> NonNegativeRays(const std::vector<IntVector>& basis) {
  std::vector<IntVector> rays;
  if (basis.empty()) return rays;
  const std::size_t dims = basis.size();
  const std::size_t n = basis[0].size();
  // A ray is zero on dims - 1 coordinates that leave a line of the space.
  ForEachSubset(n, dims - 1, [&](const std::vector<std::size_t>& zero) {
    const Matrix rows = Restrict(basis, zero);  // (dims - 1) x dims
    IntVector c(dims);
    bool nonZero = false;
    for (std::size_t k = 0; k < dims; ++k) {
      const long long minor = Determinant(Minor(rows, rows.size(), k));
      c[k] = k % 2 == 0 ? minor : -minor;
      nonZero = nonZero || c[k] != 0;
    }
    if (!nonZero) return true;
    IntVector x;
    if (!Combine(basis, c, x)) return true;  // both signs, or the zero vector
    if (std::find(rays.begin(), rays.end(), x) == rays.end()) rays.push_back(std::move(x));
    return true;
  });
  std::sort(rays.begin(), rays.end(), [](const IntVector& a, const IntVector& b) {
    for (std::size_t j = 0; j < a.size(); ++j) {
      if ((a[j] != 0) != (b[j] != 0)) return a[j] != 0;
    }
    return false;
  });
  return rays;
}

bool RaysCoverAll(const std::vector<IntVector>& rays, std::size_t length) {
  for (std::size_t j = 0; j < length; ++j) {
    if (std::none_of(rays.begin(), rays.end(), [&](const IntVector& r) { return r[j] != 0; })) return false;
  }
  return true;
}

bool SmallestPositivePoint(const std::vector<IntVector>& basis, const std::vector<IntVector>& rays,
                           long long maxSteps, IntVector& best) {
  // The rays' sum is a positive point: the search starts below it.
  IntVector start(basis[0].size(), 0);
  for (const IntVector& r : rays) {
    for (std::size_t j = 0; j < start.size(); ++j) start[j] = Add(start[j], r[j]);
  }
  MakePrimitive(start);
  if (basis.size() == 1) {
    best = std::move(start);
    return true;
  }
  PointSearch search(basis, std::move(start), maxSteps);
  if (!search.Run()) return false;
  best = search.best();
  return true;
}

PositiveCombination CombineIndependently(const std::vector<IntVector>& basis,
                                         const std::vector<IntVector>& rays, const IntVector& point,
                                         long long maxTries) {
  const std::size_t dims = basis.size();
  if (dims <= 1) return PositiveCombination{{point}, {1}, 1};
  PositiveCombination out;
  long long tries = 0;
  bool found = false;
  ForEachSubset(rays.size(), dims, [&](const std::vector<std::size_t>& chosen) {
    Matrix parts;
    for (std::size_t i : chosen) parts.push_back(rays[i]);
    found = PositiveWeights(parts, point, out);
    return !found && ++tries < maxTries;
  });
  if (found) return out;

  // No set of rays has the point inside: K point + b_i for dims - 1 basis
  // vectors independent of the point, and K point minus their sum, with K
  // large enough that none is negative; together they are dims K point.
  Matrix chosen{point};
  for (const IntVector& b : basis) {
    if (chosen.size() == dims) break;
    chosen.push_back(b);
    if (IntegerRank(chosen) < static_cast<int>(chosen.size())) chosen.pop_back();
  }
  Matrix parts(chosen.begin() + 1, chosen.end());
  IntVector rest(point.size(), 0);
  for (const IntVector& b : parts) {
    for (std::size_t j = 0; j < rest.size(); ++j) rest[j] = Sub(rest[j], b[j]);
  }
  parts.push_back(std::move(rest));
  long long k = 1;
  for (const IntVector& b : parts) {
    for (std::size_t j = 0; j < point.size(); ++j) k = std::max(k, CeilDiv(-b[j], point[j]));
  }
  out.parts.clear();
  out.multipliers.clear();
  for (IntVector& b : parts) {
    for (std::size_t j = 0; j < point.size(); ++j) b[j] = Add(b[j], Mul(k, point[j]));
    long long g = 0;
    for (long long x : b) g = std::gcd(g, x);
    MakePrimitive(b);
    out.parts.push_back(std::move(b));
    out.multipliers.push_back(g);
  }
  out.scale = Mul(static_cast<long long>(dims), k);
  return Reduced(std::move(out));
}

}  // namespace tavilor
