#pragma once
// Exact whole-number geometry under the balancer: the solutions of A x = 0 in
// integers, the extreme rays of their non-negative part (the balanced
// reactions that leave out as many species as they can), the smallest
// positive point, and a point written as a positive combination of
// independent rays. Everything is computed in checked 64-bit integers: a
// number beyond them throws IntegerOverflow, never wraps.

#include <span>
#include <vector>

namespace tavilor {

struct IntegerOverflow {};

using IntVector = std::vector<long long>;

namespace exact {
long long Add(long long a, long long b);
long long Sub(long long a, long long b);
long long Mul(long long a, long long b);
long long Abs(long long a);
long long Gcd(long long a, long long b);
long long Lcm(long long a, long long b);  // 0 when either is 0
long long Dot(std::span<const long long> a, std::span<const long long> b);
// Rounds toward minus and plus infinity; b > 0.
long long FloorDiv(long long a, long long b);
long long CeilDiv(long long a, long long b);
}  // namespace exact

// Divides a vector by the common factor of its entries.
void MakePrimitive(IntVector& v);

// An integer basis of the null space of the rows x cols matrix `values`
// (row-major), one primitive vector per column without a pivot in the reduced
// row form (earlier columns take the pivots).
std::vector<IntVector> IntegerNullSpace(int rows, int cols, std::span<const long long> values);

// The rank of a set of integer vectors of one length.
int IntegerRank(std::vector<IntVector> vectors);

// The extreme rays of {x in span(basis) : x >= 0}, each primitive. They are
// ordered by the species they hold, earlier species first: a ray that holds
// species j comes before one that does not, where they first differ. The
// basis vectors must be independent.
std::vector<IntVector> NonNegativeRays(const std::vector<IntVector>& basis);

// True when the rays together hold every coordinate, that is when span(basis)
// has a point with every coordinate positive.
bool RaysCoverAll(const std::vector<IntVector>& rays, std::size_t length);

// The point of span(basis) with every coordinate a positive whole number and
// the smallest sum, a tie going to the smallest coordinates in order. `rays`
// are NonNegativeRays(basis) and cover every coordinate. Returns false when
// the search would take more than `maxSteps` steps.
bool SmallestPositivePoint(const std::vector<IntVector>& basis, const std::vector<IntVector>& rays,
                           long long maxSteps, IntVector& best);

// scale * point = sum of multipliers[i] * parts[i], every part a non-negative
// whole-number point of the space, the parts independent, every multiplier
// and the scale positive whole numbers without a common factor.
struct PositiveCombination {
  std::vector<IntVector> parts;
  IntVector multipliers;
  long long scale = 1;
};

// Writes `point` (every coordinate positive, in span(basis)) as a positive
// combination of dim(basis) independent vectors: extreme rays where some of
// them do it (looking at no more than `maxTries` sets of rays), else vectors
// made from the point and the basis.
PositiveCombination CombineIndependently(const std::vector<IntVector>& basis,
                                         const std::vector<IntVector>& rays, const IntVector& point,
                                         long long maxTries);

}  // namespace tavilor
