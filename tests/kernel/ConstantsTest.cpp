/*
 * Pins the kernel's constants to the precision each is meant to have: the roots, the golden ratio
 * and LN10 to extended precision, PI and INFINITE_DISTANCE to exact double values.
 */
#include "kernel/Constants.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ProgramConstants, MatchTheirClosedFormsInExtendedPrecision) {
  struct Row { const char* name; Real value; Real expected; };
  const Row rows[] = {
      {"SQRT2", SQRT2, 1.41421356237309504880L},
      {"SQRT3", SQRT3, 1.73205080756887729353L},
      {"HALF_SQRT3", HALF_SQRT3, 0.86602540378443864676L},
      {"TWO_OVER_SQRT3", TWO_OVER_SQRT3, 1.15470053837925152902L},
      {"GOLDEN_RATIO", GOLDEN_RATIO, 1.61803398874989484820L},
      {"LN10", LN10, 2.30258509299404568402L},
  };
  for (const Row& row : rows) {
    // The difference is taken in Real and only the small quotient is narrowed to double. A
    // constant rounded to double would typically be off by about 1e-17 or more and fail.
    EXPECT_NEAR(static_cast<double>((row.value - row.expected) / row.expected), 0.0, 2e-19) << row.name;
  }
}

TEST(ProgramConstants, ExponentialLimitsStayFiniteInExtendedRange) {
  EXPECT_TRUE(std::isfinite(EXP_HUGE));
  EXPECT_GT(EXP_TINY, 0.0L);
  EXPECT_NEAR(static_cast<double>(std::log10(EXP_HUGE)), 2171.4724, 1e-3);
  EXPECT_NEAR(static_cast<double>(std::log10(EXP_TINY)), -2171.4724, 1e-3);
  // e^42 taken in double precision: the stored value is exactly a double.
  EXPECT_EQ(INFINITE_DISTANCE, static_cast<Real>(static_cast<double>(INFINITE_DISTANCE)));
  EXPECT_NEAR(static_cast<double>(INFINITE_DISTANCE), 1.7392749415205e18, 1e6);
}

TEST(ProgramConstants, PiIsTheWidenedDoubleValue) {
  EXPECT_EQ(PI, static_cast<Real>(3.141592653589793));
  EXPECT_NE(PI, 3.14159265358979323846264338327950288L);
}
