#include "engine/equations/least_squares.h"

#include <Eigen/SVD>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tavilor {

int LeastSquares(int rows, int cols, std::span<const double> a, std::span<const double> b,
                 LeastSquaresResult& out) {
  out.x.clear();
  out.rank = 0;
  if (rows < 1 || cols < 1 || rows > 4096 || cols > 4096) return kLeastSquaresBadInput;
  const auto m = static_cast<std::size_t>(rows);
  const auto n = static_cast<std::size_t>(cols);
  if (a.size() != m * n || b.size() != m) return kLeastSquaresBadInput;
  const auto finite = [](double v) { return std::isfinite(v); };
  if (!std::all_of(a.begin(), a.end(), finite) || !std::all_of(b.begin(), b.end(), finite))
    return kLeastSquaresBadInput;

  using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
  const Eigen::Map<const RowMajor> matrix(a.data(), rows, cols);
  const Eigen::Map<const Eigen::VectorXd> rhs(b.data(), rows);
  // Jacobi SVD: accurate for the small systems here, and the pseudo-inverse
  // solution it gives is the shortest of all minimisers. Singular values up to
  // rows-or-cols times the machine epsilon times the largest count as zero.
  Eigen::JacobiSVD<Eigen::MatrixXd> svd(matrix, Eigen::ComputeThinU | Eigen::ComputeThinV);
  svd.setThreshold(static_cast<double>(std::max(rows, cols)) * std::numeric_limits<double>::epsilon());
  const Eigen::VectorXd x = svd.solve(rhs);
  if (!x.allFinite()) return kLeastSquaresBadInput;
  out.x.assign(x.data(), x.data() + x.size());
  out.rank = static_cast<int>(svd.rank());
  return out.rank == cols ? 0 : kLeastSquaresRankDeficient;
}

}  // namespace tavilor
