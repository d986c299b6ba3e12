/*
 * Turns a value into a tick label by dividing it by pi, finding a small fraction near the quotient
 * and spelling that fraction out. FormatPiMultiple drives the work, ApproximateFraction searches
 * the denominators upwards and Gcd reduces the result.
 */
#include "draw/PiFractions.h"

#include <cmath>
#include <cstdlib>

#include "base/RealText.h"
#include "kernel/Constants.h"

int32_t Gcd(int32_t a, int32_t b) {
  // RoundToInt never yields INT32_MIN, but a caller might: work in 64 bits so the magnitude fits.
  int64_t x = std::llabs(static_cast<int64_t>(a));
  int64_t y = std::llabs(static_cast<int64_t>(b));
  while (y != 0) {
    const int64_t rest = x % y;
    x = y;
    y = rest;
  }
  return static_cast<int32_t>(x);
}

void ApproximateFraction(Real x, int32_t bound, int32_t& numerator, int32_t& denominator) {
  if (bound < 1) bound = 1;
  const Real tolerance = 0.5L / bound;
  const Real magnitude = std::fabs(x);
  int32_t p = 0;
  int32_t q = 1;
  for (;; ++q) {
    p = RoundToInt(q * magnitude);
    if (std::fabs(q * magnitude - p) < tolerance || q >= bound) break;
  }
  // A search that ends at the bound can leave a common factor: 0.58 with bound 4 stops at 2/4 and
  // becomes 1/2.
  const int32_t g = Gcd(p, q);
  if (g > 1) {
    p /= g;
    q /= g;
  }
  numerator = x < 0 ? -p : p;
  denominator = q;
}

std::string FormatPiMultiple(Real value, int32_t bound, char piCharacter) {
  int32_t p = 0;
  int32_t q = 1;
  ApproximateFraction(value / PI, bound, p, q);
  std::string text;
  if (p == -1) {
    text.push_back('-');
  } else if (p != 1) {
    text = std::to_string(p);
  }
  text += piCharacter;
  if (q >= 2) {
    text += '/';
    text += std::to_string(q);
  }
  return text;
}
