#include "engine/equations/integer_cone.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tavilor {
namespace {

using Matrix = std::vector<IntVector>;

std::vector<IntVector> NullSpaceOf(const Matrix& rows) {
  std::vector<long long> values;
  for (const IntVector& row : rows) values.insert(values.end(), row.begin(), row.end());
  return IntegerNullSpace(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), values);
}

// Every x with entries 1..box and rows x = 0: the smallest sum, then the
// smallest entries in order.
IntVector SmallestInBox(const Matrix& rows, long long box) {
  const std::size_t n = rows[0].size();
  IntVector x(n, 1);
  IntVector best;
  while (true) {
    const bool zero = std::all_of(rows.begin(), rows.end(), [&](const IntVector& row) {
      return std::inner_product(row.begin(), row.end(), x.begin(), 0LL) == 0;
    });
    const auto sum = [](const IntVector& v) { return std::accumulate(v.begin(), v.end(), 0LL); };
    if (zero && (best.empty() || sum(x) < sum(best) || (sum(x) == sum(best) && x < best))) best = x;
    std::size_t k = n;
    while (k > 0 && x[k - 1] == box) x[--k] = 1;
    if (k == 0) return best;
    ++x[k - 1];
  }
}

TEST(IntegerCone, SmallestPositivePointAgreesWithABox) {
  // Spaces of two to four dimensions, some whose points must meet
  // congruences (the free coordinates do not give whole numbers by themselves).
  const Matrix cases[] = {
      {{1, 0, -1, -1}, {0, 2, -1, -2}},                // C + O2 = CO + CO2
      {{1, 1, -1, -1}},                                // x0 + x1 = x2 + x3
      {{3, 5, -7, -2, 0}, {0, 2, 0, -3, -1}},          // odd counts
      {{2, 0, -3, -1, 0}, {0, 3, -1, 0, -2}},          // pivots other than 1
      {{1, 0, 0, -1, -2, -1}, {0, 6, -1, 0, -3, -2}},  // three dimensions
      {{4, -1, -2, -3, 0}},                            // four dimensions
  };
  for (const Matrix& rows : cases) {
    const std::vector<IntVector> basis = NullSpaceOf(rows);
    const std::vector<IntVector> rays = NonNegativeRays(basis);
    ASSERT_TRUE(RaysCoverAll(rays, rows[0].size()));
    IntVector point;
    ASSERT_TRUE(SmallestPositivePoint(basis, rays, 1 << 18, point));
    EXPECT_EQ(point, SmallestInBox(rows, 7)) << "space of " << basis.size();
  }
}

TEST(IntegerCone, SearchStopsAtItsBound) {
  // C + O2 = CO + CO2 scaled up: the answer's coefficients are in the hundreds.
  const Matrix rows = {{1009, 0, -1, -1}, {0, 2 * 997, -1, -2}};
  const std::vector<IntVector> basis = NullSpaceOf(rows);
  const std::vector<IntVector> rays = NonNegativeRays(basis);
  IntVector point;
  EXPECT_FALSE(SmallestPositivePoint(basis, rays, 1, point));
  ASSERT_TRUE(SmallestPositivePoint(basis, rays, 1 << 18, point));
  EXPECT_EQ(point, (IntVector{1, 1, 24, 985}));
}

TEST(IntegerCone, RaysLeaveOutWhatTheyCan) {
  // x0 + x1 = x2 + x3: four reactions of two species each, earlier species first.
  EXPECT_EQ(NonNegativeRays(NullSpaceOf({{1, 1, -1, -1}})),
            (std::vector<IntVector>{{1, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 1}}));
  // A space without a positive point: x0 = x1 + x2 and x1 = x0 + x2 force x2 = 0.
  const std::vector<IntVector> rays = NonNegativeRays(NullSpaceOf({{1, -1, -1, 0}, {-1, 1, -1, 0}}));
  EXPECT_FALSE(RaysCoverAll(rays, 4));
}

TEST(IntegerCone, PointIsAPositiveCombinationOfIndependentParts) {
  struct Case {
    Matrix rows;
    IntVector point;
    const char* why;
  } cases[] = {
      {{{1, 0, -1, -1}, {0, 2, -1, -2}}, {3, 2, 2, 1}, "two rays, the point between them"},
      {{{1, 1, -1, -1}}, {1, 2, 2, 1}, "three of the four rays hold the point inside"},
      {{{1, 1, -1, -1}}, {1, 1, 1, 1}, "the point on both diagonals: no three rays hold it inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<IntVector> basis = NullSpaceOf(c.rows);
    const PositiveCombination combination = CombineIndependently(basis, NonNegativeRays(basis), c.point, 100);
    ASSERT_EQ(combination.parts.size(), basis.size());
    EXPECT_EQ(IntegerRank(combination.parts), static_cast<int>(basis.size()));
    EXPECT_GT(combination.scale, 0);
    IntVector sum(c.point.size(), 0);
    for (std::size_t i = 0; i < combination.parts.size(); ++i) {
      EXPECT_GT(combination.multipliers[i], 0);
      for (std::size_t j = 0; j < sum.size(); ++j) {
        EXPECT_GE(combination.parts[i][j], 0);
        sum[j] += combination.multipliers[i] * combination.parts[i][j];
      }
      for (const IntVector& row : c.rows)
        EXPECT_EQ(std::inner_product(row.begin(), row.end(), combination.parts[i].begin(), 0LL), 0);
    }
    for (std::size_t j = 0; j < sum.size(); ++j) EXPECT_EQ(sum[j], combination.scale * c.point[j]);
  }
}

}  // namespace
}  // namespace tavilor
