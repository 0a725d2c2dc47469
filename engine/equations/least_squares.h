#pragma once
// Least-squares solution of a small dense linear system, as Hess's law needs
// to combine reactions into a target reaction.

#include <span>
#include <vector>

namespace tavilor {

inline constexpr int kLeastSquaresRankDeficient = 1;  // columns dependent; x is the shortest solution
inline constexpr int kLeastSquaresBadInput = 2;       // sizes, or a value that is not finite

struct LeastSquaresResult {
  std::vector<double> x;  // cols values
  int rank = 0;           // numerical rank of the matrix
};

// Minimises |a x - b| for the rows x cols matrix `a` (row-major) and the rows
// values of `b`; of all minimisers, the one of smallest norm. Singular values
// below rows-or-cols times the machine epsilon times the largest count as zero,
// so a nearly dependent column cannot blow the solution up. Returns 0 when the
// columns are independent, kLeastSquaresRankDeficient (x still filled) when
// they are not, or kLeastSquaresBadInput. Records no engine status: the caller
// knows which message fits.
int LeastSquares(int rows, int cols, std::span<const double> a, std::span<const double> b,
                 LeastSquaresResult& out);

}  // namespace tavilor
