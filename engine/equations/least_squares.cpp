#include "engine/equations/least_squares.h"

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
  for (double v : a) {
    if (!std::isfinite(v)) return kLeastSquaresBadInput;
  }
  for (double v : b) {
    if (!std::isfinite(v)) return kLeastSquaresBadInput;
  }

  // One-sided Jacobi: rotate column pairs of U = A until they are orthogonal,
  // accumulating the rotations in V. Then A = U V^T with the columns of U
  // orthogonal, their norms being the singular values.
  std::vector<double> u(a.begin(), a.end());  // row-major m x n
  std::vector<double> v(n * n, 0.0);
  for (std::size_t j = 0; j < n; ++j) v[j * n + j] = 1.0;
  const double eps = std::numeric_limits<double>::epsilon();
  constexpr int kMaxSweeps = 60;
  bool converged = n == 1;
  for (int sweep = 0; sweep < kMaxSweeps && !converged; ++sweep) {
    converged = true;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      for (std::size_t q = p + 1; q < n; ++q) {
        double alpha = 0, beta = 0, gamma = 0;
        for (std::size_t i = 0; i < m; ++i) {
          const double up = u[i * n + p];
          const double uq = u[i * n + q];
          alpha += up * up;
          beta += uq * uq;
          gamma += up * uq;
        }
        if (gamma == 0 || std::abs(gamma) <= eps * std::sqrt(alpha * beta)) continue;
        converged = false;
        const double zeta = (beta - alpha) / (2 * gamma);
        const double t = std::copysign(1.0, zeta) / (std::abs(zeta) + std::sqrt(1 + zeta * zeta));
        const double c = 1 / std::sqrt(1 + t * t);
        const double s = c * t;
        for (std::size_t i = 0; i < m; ++i) {
          const double up = u[i * n + p];
          const double uq = u[i * n + q];
          u[i * n + p] = c * up - s * uq;
          u[i * n + q] = s * up + c * uq;
        }
        for (std::size_t i = 0; i < n; ++i) {
          const double vp = v[i * n + p];
          const double vq = v[i * n + q];
          v[i * n + p] = c * vp - s * vq;
          v[i * n + q] = s * vp + c * vq;
        }
      }
    }
  }
  if (!converged) return kLeastSquaresBadInput;

  std::vector<double> sigma(n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    double sum = 0;
    for (std::size_t i = 0; i < m; ++i) sum += u[i * n + j] * u[i * n + j];
    sigma[j] = std::sqrt(sum);
  }
  const double largest = *std::max_element(sigma.begin(), sigma.end());
  const double tolerance = static_cast<double>(std::max(m, n)) * eps * largest;

  // x = V diag(1/sigma^2) U^T b over the singular values kept.
  out.x.assign(n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    if (!(sigma[j] > tolerance) || largest == 0) continue;
    ++out.rank;
    double ub = 0;
    for (std::size_t i = 0; i < m; ++i) ub += u[i * n + j] * b[i];
    const double weight = ub / (sigma[j] * sigma[j]);
    for (std::size_t i = 0; i < n; ++i) out.x[i] += v[i * n + j] * weight;
  }
  return out.rank == cols ? 0 : kLeastSquaresRankDeficient;
}

}  // namespace tavilor
