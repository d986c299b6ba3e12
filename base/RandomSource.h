#pragma once
// The kernel keeps no state, so the few operations that draw random numbers take the program's one
// generator from their caller through this interface.
#include "base/Real.h"

class RandomRealSource {
 public:
  virtual ~RandomRealSource() = default;
  // A real in [a, b) on a grid of a millionth of the range (b itself never occurs).
  virtual Real RandomReal(Real a, Real b) = 0;

 protected:
  RandomRealSource() = default;
  RandomRealSource(const RandomRealSource&) = default;
  RandomRealSource& operator=(const RandomRealSource&) = default;
};

// The program's grid rule: a + (r mod 1000000) ((b - a) 0.000001) for a raw draw r in 0 .. 2147483647.
inline Real RandomRealFromDraw(Real a, Real b, int draw) {
  return a + static_cast<Real>(draw % 1000000) * ((b - a) * 0.000001);
}
