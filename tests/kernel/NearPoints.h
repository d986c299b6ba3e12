/*
 * Lets a test wrap a comparison in EXPECT_TRUE and still get both values in the failure message,
 * because the comparisons return an AssertionResult and not a bool. Bounds are inclusive, so
 * tolerance 0 demands equal values, and a NaN difference fails because no comparison with NaN
 * holds. The random source keeps its engine as state: adding or reordering draws changes the
 * inputs that follow.
 */
#pragma once
// Comparisons of extended reals and points for the kernel tests, with messages that show the values
// in full precision, and a seeded source of random reals so that every run sees the same inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "kernel/Point.h"

inline std::string ShowReal(Real x) {
  std::ostringstream text;
  text.precision(21);
  text << x;
  return text.str();
}

inline std::string ShowPoint(const Point2& p) { return ::testing::PrintToString(p); }

inline std::string ShowPoint(const Point3& p) { return ::testing::PrintToString(p); }

inline ::testing::AssertionResult RealNear(Real actual, Real expected, Real tolerance) {
  if (std::fabs(actual - expected) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ShowReal(actual) << " is not within " << ShowReal(tolerance) << " of "
                                       << ShowReal(expected);
}

// Each coordinate is held to the tolerance by itself, so the points may be up to sqrt(2) times the
// tolerance apart.
inline ::testing::AssertionResult PointNear(const Point2& actual, const Point2& expected, Real tolerance) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ShowPoint(actual) << " is not within " << ShowReal(tolerance) << " of "
                                       << ShowPoint(expected);
}

inline ::testing::AssertionResult PointNear(const Point3& actual, const Point3& expected, Real tolerance) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ShowPoint(actual) << " is not within " << ShowReal(tolerance) << " of "
                                       << ShowPoint(expected);
}

// Uniform reals and points from a fixed seed.
class SeededReals {
 public:
  explicit SeededReals(unsigned seed) : engine_(seed) {}
  Real Uniform(Real lo, Real hi) {
    // The variate is a double from 0 to 1 widened to Real: 0.25 with bounds -10 and 10 gives -5.
    return lo + (hi - lo) * static_cast<Real>(std::uniform_real_distribution<double>(0.0, 1.0)(engine_));
  }
  // Braces evaluate their initialisers from left to right, so x is drawn before y; function
  // arguments in parentheses would not fix that order.
  Point2 Point2In(Real lo, Real hi) { return {Uniform(lo, hi), Uniform(lo, hi)}; }
  Point3 Point3In(Real lo, Real hi) { return {Uniform(lo, hi), Uniform(lo, hi), Uniform(lo, hi)}; }

 private:
  std::mt19937 engine_;
};
