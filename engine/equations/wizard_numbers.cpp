/*
 * Exact helpers of the balance wizard: every sum, product and negation goes through the checked
 * exact:: routines, so a result that would leave 64 bits throws IntegerOverflow instead of
 * wrapping. The four operators all end in MakeFraction, which fixes the sign and removes common
 * factors. ToFraction catches the overflow itself and returns false.
 */
#include "engine/equations/wizard_numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace tavilor {

long long CommonDivisor(std::span<const long long> values) {
  long long g = 0;
  for (long long v : values) g = exact::Gcd(g, v);
  return g;
}

void ReduceByPrimes(std::span<long long> values) {
  bool anyNonZero = false;
  for (long long v : values) anyNonZero = anyNonZero || v != 0;
  // An all-zero span must return here: 0 is divisible by every prime, so the loop below would
  // never end.
  if (!anyNonZero) return;
  // E.g. {4, 0, 6} becomes {2, 0, 3} on 2 and is unchanged by every later prime.
  for (long long p : {2LL, 3LL, 5LL, 7LL, 11LL, 13LL}) {
    for (;;) {
      bool all = true;
      for (long long v : values) all = all && v % p == 0;
      if (!all) break;
      for (long long& v : values) v /= p;
    }
  }
}

Fraction MakeFraction(long long num, long long den) {
  if (den == 0) throw IntegerOverflow{};
  // The sign moves to the numerator through checked subtraction, so the smallest long long throws
  // instead of wrapping.
  if (den < 0) {
    num = exact::Sub(0, num);
    den = exact::Sub(0, den);
  }
  const long long g = exact::Gcd(num, den);
  return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

Fraction operator+(Fraction a, Fraction b) {
  // E.g. 1/4 + 1/6: lcm 12 and numerators 3 and 2 give 5/12.
  const long long den = exact::Lcm(a.den, b.den);
  return MakeFraction(exact::Add(exact::Mul(a.num, den / a.den), exact::Mul(b.num, den / b.den)), den);
}

Fraction operator-(Fraction a, Fraction b) {
  return a + Fraction{exact::Sub(0, b.num), b.den};
}

Fraction operator*(Fraction a, Fraction b) {
  // Cross-cancel first so the products stay as small as the result.
  const long long g1 = std::max(1LL, exact::Gcd(a.num, b.den));
  const long long g2 = std::max(1LL, exact::Gcd(b.num, a.den));
  // E.g. 2/3 * 9/4: g1 = 2 and g2 = 3 give 3/2 directly instead of 18/12.
  return MakeFraction(exact::Mul(a.num / g1, b.num / g2), exact::Mul(a.den / g2, b.den / g1));
}

Fraction operator/(Fraction a, Fraction b) {
  if (b.num == 0) throw IntegerOverflow{};
  // MakeFraction moves the divisor's sign to the numerator of its inverse.
  return a * MakeFraction(b.den, b.num);
}

bool ToFraction(double x, Fraction& out) {
  // 2^62: the whole part and its products below stay inside 64 bits or are checked.
  if (!std::isfinite(x) || std::fabs(x) >= 4.6e18) return false;
  const double magnitude = std::fabs(x);
  const long long ip = static_cast<long long>(magnitude);
  const double f = magnitude - static_cast<double>(ip);
  long long num = 0;
  long long den = 1;
  try {
    // Fractional parts below 1e-5 count as whole.
    if (f < 1e-5) {
      num = ip;
      if (ip % 10000 != 0) {
        const long long q = ip % 10000;
        long long m = 2;
        while (m <= 9 && (m * q) % 10000 != 0) ++m;
        if (m <= 9) {
          num = exact::Mul(m, ip);
          den = m;
        } else if (((q + 20) / 5000) % 2 == 1) {
          num = exact::Mul(2, ip);
          den = 2;
        }
      }
    } else {
      const double r = 1.0 / f;
      const double a = std::trunc(r + 0.0001);
      // E.g. 2.25: r = 4, den = 4, num = 1 + 2*4 = 9, so 9/4. An r just below a whole number makes
      // r - a negative and is taken here too.
      if (r - a < 0.001) {
        den = static_cast<long long>(r + 0.01);
        num = exact::Add(1, exact::Mul(ip, den));
      } else {
        // r - a is at least 0.001, so r2 is at most 1000; some k up to 10000
        // brings k r2 within 0.0001 of a whole number (Dirichlet).
        const double r2 = 1.0 / (r - a);
        long long k = 1;
        // If no k below 100000 fits, the loop stops at 100000 and that k is used.
        while (k < 100000) {
          const double kr = static_cast<double>(k) * r2;
          if (std::fabs(kr - std::trunc(kr + 0.0001)) <= 0.0001) break;
          ++k;
        }
        // E.g. 0.4: r = 2.5, a = 2, r2 = 2 and k = 1, so g = 2, den = 5 and num = 2, giving 2/5.
        const long long g = static_cast<long long>(static_cast<double>(k) * r2 + 0.00001);
        den = static_cast<long long>(static_cast<double>(g) * (r + 0.01));
        if (den <= 0) return false;
        num = exact::Add(g, exact::Mul(ip, den));
      }
    }
  } catch (const IntegerOverflow&) {
    return false;
  }
  out = Fraction{x < 0 ? -num : num, den};
  return true;
}

}  // namespace tavilor
