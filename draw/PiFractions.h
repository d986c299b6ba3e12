#pragma once
// Tick labels written as small fractions of pi, e.g. "3p/4" with the letter p standing for pi.
#include <cstdint>
#include <string>

#include "base/Real.h"

// Greatest common divisor of |a| and |b| (Euclid); Gcd(0, b) is |b|.
int32_t Gcd(int32_t a, int32_t b);

// The first denominator q = 1 .. bound whose q * |x| lies within 0.5 / bound of a whole number p; the
// fraction p/q is then reduced and p takes the sign of x. A value no such q approximates ends with q at
// the bound. A bound below 1 counts as 1.
void ApproximateFraction(Real x, int32_t bound, int32_t& numerator, int32_t& denominator);

// Label text of `value` as a multiple of pi: "p", "-p", "3p/4", "p/6", "2p", "0p" with `piCharacter`
// written for pi, the denominator at most `bound`.
std::string FormatPiMultiple(Real value, int32_t bound, char piCharacter);
