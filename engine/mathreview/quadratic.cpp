#include "engine/mathreview/quadratic.h"

#include <cmath>

#include "engine/mathreview/drill.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor {
namespace {

constexpr const char* kNoSolution = "No solution.";

bool IsBlankBox(std::string_view box) {
  return box.find_first_not_of(" \t") == std::string_view::npos;
}

// A coefficient: `empty` for a blank box, else the number as a whole.
int ReadCoefficient(std::string_view box, int field, double empty, double& value) {
  if (IsBlankBox(box)) {
    value = empty;
    return 0;
  }
  DrillNumber n;
  if (ReadDrillNumber(box, n, field) != 0) return 1;
  value = n.value;
  return 0;
}

}  // namespace

int ComputeQuadratic(std::string_view a, std::string_view b, std::string_view c, QuadraticResult& out) {
  out = QuadraticResult{};
  if (ReadCoefficient(a, 0, 1, out.a) != 0 || ReadCoefficient(b, 1, 1, out.b) != 0 ||
      ReadCoefficient(c, 2, 0, out.c) != 0)
    return 1;
  out.discriminant = out.b * out.b - 4 * out.a * out.c;
  if (!std::isfinite(out.discriminant)) return Fail(kStatusOutOfRange);
  if (out.a != 0) {
    if (out.discriminant >= 0) {
      // The root whose terms add is found first, the other from x1 x2 = c / a,
      // so neither loses its digits to a difference of nearly equal numbers.
      const double root = std::sqrt(out.discriminant);
      const double q = -0.5 * (out.b + std::copysign(root, out.b));
      const double far = q / out.a;
      const double near = q == 0 ? 0 : out.c / q;
      const bool farIsPlus = std::signbit(out.b);  // -b + sqrt(D) is then a sum of two positives
      out.x1 = farIsPlus ? far : near;
      out.x2 = farIsPlus ? near : far;
      out.rootCount = 2;
    }
  } else if (out.b != 0) {
    out.x1 = -out.c / out.b;
    out.rootCount = 1;
  }
  if (!std::isfinite(out.x1) || !std::isfinite(out.x2)) return Fail(kStatusOutOfRange);
  out.discriminantText = FormatFixed(out.discriminant, 2);
  out.x1Text = out.rootCount > 0 ? FormatFixed(out.x1, 2) : kNoSolution;
  out.x2Text = out.rootCount == 2 ? FormatFixed(out.x2, 2) : out.rootCount == 1 ? "" : kNoSolution;
  return 0;
}

std::string FormatQuadraticResult(const QuadraticResult& r) {
  return r.discriminantText + ';' + r.x1Text + ';' + r.x2Text;
}

int SolveQuadratic(std::string_view input, std::string& result) {
  result.clear();
  const auto [a, rest] = SplitAtFirstSemicolon(input);
  const auto [b, c] = SplitAtFirstSemicolon(rest);
  QuadraticResult r;
  if (const int code = ComputeQuadratic(a, b, c, r)) return code;
  result = FormatQuadraticResult(r);
  return 0;
}

}  // namespace tavilor
