#pragma once
// A random source for the spherical tests: a fixed walk through its ranges, different on every call, the same in
// every run of a test.
#include "base/RandomSource.h"

class WalkingRandom : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    step_ = (step_ * 7 + 3) % 97;
    return a + (b - a) * static_cast<Real>(step_) / 97;
  }

 private:
  int step_ = 5;
};
