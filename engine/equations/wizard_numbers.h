#pragma once
// The small number routines of the balance wizard: fractions in lowest terms, reduction by the small primes,
// the least common multiple, and the fraction that a decimal value stands for.

#include <span>

#include "engine/equations/integer_cone.h"

namespace tavilor {

// The checked 64-bit arithmetic is the balancer's (exact::Add, Sub, Mul, Abs,
// Gcd, Lcm of integer_cone.h); each wizard entry catches its IntegerOverflow
// and reports that the equation cannot be balanced.

// The greatest common divisor of every value (0 when all are 0).
long long CommonDivisor(std::span<const long long> values);

// Divides every value by 2, 3, 5, 7, 11 and 13 in turn, each for as long as
// all of them are divisible by it. Zeros do not stop a division, but values
// that are all 0 stay as they are.
void ReduceByPrimes(std::span<long long> values);

// A fraction num/den with den > 0 and no common factor; 0 is 0/1.
struct Fraction {
  long long num = 0;
  long long den = 1;
  bool operator==(const Fraction&) const = default;
};
Fraction MakeFraction(long long num, long long den);  // den != 0
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);  // b != 0

// The fraction a decimal value stands for, as the algebraic balancer reads
// its solution: the whole part, then the fractional part as 1/n or as g/n
// from a short continued fraction. Whole values whose last four digits are a
// simple share of 10000 (2500, 5000, ...) come back over that share's
// denominator (2500 is 10000/4). The numerator carries the sign of `x`.
// False when `x` is not finite or too large for 64-bit parts.
bool ToFraction(double x, Fraction& out);

}  // namespace tavilor
