// The program's rounding rule, number texts, typed numbers and random reals.
#include "base/Random.h"
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(RoundToInt, HalvesGoTowardZeroAndLargeValuesSaturate) {
  struct Row {
    const char* name;
    Real x;
    int expected;
  };
  // The limits are symmetric: 3e9 gives 2147483647 and -3e9 gives -2147483647, one above INT_MIN,
  // so negating a result cannot overflow.
  const Row rows[] = {
      {"exactly half rounds down", 2.5, 2},
      {"just above half rounds up", 2.5000001, 3},
      {"negative half toward zero", -2.5, -2},
      {"negative above half away from zero", -2.6, -3},
      {"one and a half", 1.5, 1},
      {"below half", 0.49999, 0},
      {"negative zero", -0.0, 0},
      {"integer stays", 7.0, 7},
      {"largest int32", 2147483647.0, 2147483647},
      {"just above int32 saturates", 2147483647.6, 2147483647},
      {"three billion", 3e9, 2147483647},
      {"minus three billion never gives INT_MIN", -3e9, -2147483647},
      {"huge", 1e300, 2147483647},
  };
  for (const Row& row : rows) EXPECT_EQ(RoundToInt(row.x), row.expected) << row.name;
}

// The rule written out plainly (whole part by floor, more than a half rounds away from zero), against the quick
// form, on values a hair either side of halves and whole numbers at the full 80 bits, across the whole range and
// in every rounding mode the processor may be left in.
TEST(RoundToInt, AgreesWithTheRuleAtEveryHalfAndWholeNumberInEveryRoundingMode) {
  const auto rule = [](Real x) {
    // NaN has to go first: it compares false with the limit below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(x)) return 0;
    const Real a = std::fabs(x);
    if (a > 2147483647.0L) return x >= 0 ? 2147483647 : -2147483647;
    Real whole = std::floor(a);
    // The sum stays within int: at most 2147483647 passes the check above, so 2147483646.75 has
    // whole part 2147483646 and goes up to exactly the limit. An exact half fails the strict
    // comparison and stays at the lower magnitude.
    if (a - whole > 0.5L) whole += 1;
    return (x >= 0 ? 1 : -1) * static_cast<int>(static_cast<long long>(whole));
  };
  std::vector<Real> values{0.0L, -0.0L, std::numeric_limits<Real>::denorm_min(), 1e-4000L, 2147483646.5L,
                           2147483647.0L, -2147483647.0L, std::numeric_limits<Real>::infinity(),
                           -std::numeric_limits<Real>::infinity(), std::numeric_limits<Real>::quiet_NaN()};
  for (Real base : {0.0L, 1.0L, 2.0L, 7.0L, 1023.0L, 65536.0L, 1e6L, 123456789.0L, 2147483646.0L}) {
    for (Real offset : {0.0L, 0.5L, 1.0L}) {
      const Real x = base + offset;
      // The neighbours one representable step below and above x catch a rule that is off by a
      // hair: 2.5 must give 2 and the next value up must give 3. For base 2147483646 and offset 1,
      // the upper neighbour is already past the limit and must saturate.
      for (Real y : {x, std::nextafter(x, 0.0L), std::nextafter(x, 1e10L), x + 0.25L, x - 0.25L}) {
        values.push_back(y);
        values.push_back(-y);
      }
    }
  }
  // A growing sequence adds values with no special fractions: 0.37, then 0.37 * 1.013 + 0.11 =
  // 0.48481, and so on. It passes the int32 limit after roughly 1500 steps, so the rest test
  // saturation.
  Real x = 0.37L;
  for (int k = 0; k < 2000; ++k, x = x * 1.013L + 0.11L) {
    values.push_back(x);
    values.push_back(-x);
  }
  // The rounding mode belongs to the thread and outlives the test, so the one in force is kept to
  // be put back after the loops.
  const int saved = std::fegetround();
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (Real v : values) {
      const int expected = rule(v);
      ASSERT_EQ(RoundToInt(v), expected) << static_cast<double>(v) << " in rounding mode " << mode;
    }
  }
  std::fesetround(saved);
}

TEST(FormatReal, FixedNotationWithBlanksInFront) {
  struct Row {
    const char* name;
    Real x;
    int width;
    int decimals;
    const char* expected;
  };
  // 0.125 is exact in binary, so with two decimals it is a true tie, and rounding halves up would
  // show 0.13. The width is a minimum: 123456 keeps its six digits in a field of three.
  const Row rows[] = {
      {"pi in seven", 3.14159, 7, 2, "   3.14"},
      {"negative", -2.5, 6, 1, "  -2.5"},
      {"wider than the field is not cut", 123456.0, 3, 0, "123456"},
      {"exact tie to even", 0.125, 0, 2, "0.12"},
      {"large", 1e20, 0, 0, "100000000000000000000"},
      {"zero decimals rounds", 2.5, 4, 0, "   2"},
  };
  for (const Row& row : rows) {
    std::string text;
    FormatReal(row.x, row.width, row.decimals, text);
    EXPECT_EQ(text, row.expected) << row.name;
  }
}

TEST(FormatRealExp, ScientificWithOptionalPowerOfTen) {
  struct Row {
    const char* name;
    Real x;
    int decimals;
    bool replace;
    const char* expected;
  };
  // The exponent has a sign and at least two digits, and grows to three for 1e300. With replace
  // set, "*10^" takes the place of the E and the sign and digits stay: 150 becomes 1.50*10^+02.
  const Row rows[] = {
      {"plain", 150.0, 2, false, "1.50E+02"},
      {"replaced", 150.0, 2, true, "1.50*10^+02"},
      {"negative small", -0.000123, 3, false, "-1.230E-04"},
      {"zero", 0.0, 0, false, "0E+00"},
      {"three exponent digits", 1e300, 2, false, "1.00E+300"},
      {"padded to decimals plus three", 5.0, 9, false, "5.000000000E+00"},
  };
  for (const Row& row : rows) {
    std::string text;
    FormatRealExp(row.x, row.decimals, row.replace, text);
    EXPECT_EQ(text, row.expected) << row.name;
  }
  // The field is decimals + 3 wide: a short text gets blanks in front.
  std::string text;
  // Infinity is the case that shows the padding, since a finite text has at least decimals + 5
  // characters and overfills the field. Here the field is 6 + 3 = 9, so INF gets six blanks.
  FormatRealExp(std::numeric_limits<Real>::infinity(), 6, false, text);
  EXPECT_EQ(text, "      INF");
}

// A shown value is never cut: fixed notation while the whole part fits the digits an extended real holds, an
// exponent beyond.
TEST(FormatShownReal, FixedUpToNineteenDigitsThenWithAnExponent) {
  struct Row {
    const char* name;
    Real x;
    int width;
    int decimals;
    const char* expected;
  };
  // The switch lies between 9999999999999999999, which still fits a 64-bit mantissa, and 1e19,
  // which has twenty digits. The exponent form keeps the requested decimals and may exceed the
  // width: 1.00000E+19 takes 11 characters in a field of 7. Small values do not switch, so 1e-30
  // shows as zeros.
  const Row rows[] = {
      {"ordinary", 2.5L, 7, 5, "2.50000"},
      {"padded", -1, 7, 2, "  -1.00"},
      {"nineteen digits", 9999999999999999999.0L, 7, 1, "9999999999999999999.0"},
      {"the twentieth digit", 1e19L, 7, 5, "1.00000E+19"},
      {"ten to the seventieth", 1e70L, 7, 5, "1.00000E+70"},
      {"negative", -2.5e100L, 7, 3, "-2.500E+100"},
      {"near the largest", 1e4930L, 7, 2, "1.00E+4930"},
      {"tiny stays fixed", 1e-30L, 7, 5, "0.00000"},
  };
  for (const Row& row : rows) {
    std::string text;
    FormatShownReal(row.x, row.width, row.decimals, text);
    EXPECT_EQ(text, row.expected) << row.name;
  }
}

TEST(ParseReal, LeadingNumberOrZero) {
  struct Row {
    const char* name;
    const char* text;
    Real expected;
  };
  // Several rows are texts the C library's strtold would accept: inf, nan and hexadecimal, where
  // 0x10 would be 16. Here they must give 0, and so must 1e5000, which is too large for an
  // extended real. Otherwise reading stops at the first character that cannot continue the number,
  // so "1.5e" gives 1.5.
  const Row rows[] = {
      {"simple", "3.5", 3.5},
      {"blanks and tail", "  -2.25abc", -2.25},
      {"no number", "abc", 0},
      {"empty", "", 0},
      {"exponent", "1e3", 1000},
      {"point first", ".5", 0.5},
      {"signed point first", "-.5", -0.5},
      {"plus sign", "+7", 7},
      {"comma is not a point", "3,5", 3},
      {"dangling exponent", "1.5e", 1.5},
      {"infinity text is no number", "inf", 0},
      {"nan text is no number", "nan", 0},
      {"hexadecimal reads its zero", "0x10", 0},
      {"beyond the range is no number", "1e5000", 0},
      {"lone sign", "-", 0},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseReal(row.text), row.expected) << row.name;
  // The expected value is a quotient of two exact numbers because the literal 0.1 is a double and
  // differs from the nearest extended real.
  EXPECT_EQ(ParseReal("0.1"), static_cast<Real>(1) / 10);  // read in full extended precision
}

TEST(ParseLeadingInteger, DigitsSignAndClamping) {
  EXPECT_EQ(ParseLeadingInteger("42abc"), 42);
  EXPECT_EQ(ParseLeadingInteger("  -5"), -5);
  EXPECT_EQ(ParseLeadingInteger("+7"), 7);
  EXPECT_EQ(ParseLeadingInteger("x1"), 0);
  EXPECT_EQ(ParseLeadingInteger("99999999999"), INT32_MAX);
  // Unlike RoundToInt, clamping here goes all the way down to INT32_MIN.
  EXPECT_EQ(ParseLeadingInteger("-99999999999"), INT32_MIN);
}

TEST(RandomReal, LiesOnAMillionthGridBelowTheEnd) {
  SeedRandom(5);
  for (int i = 0; i < 2000; ++i) {
    const Real r = RandomReal(0, 1);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    // On the grid r is k / 1000000, so scaling must give a whole number up to rounding error; the
    // tolerance allows for that error.
    const Real steps = r * 1000000;
    ASSERT_NEAR(static_cast<double>(steps), std::round(static_cast<double>(steps)), 1e-6);
  }
  // An empty range gives its start, although the end is otherwise excluded.
  EXPECT_EQ(RandomReal(2, 2), 2);
  const Real shifted = RandomReal(-10, -8);
  EXPECT_GE(shifted, -10);
  EXPECT_LT(shifted, -8);
}

TEST(EuclidGcd, RemainderSignFollowsTheDividend) {
  struct Row {
    int32_t a;
    int32_t b;
    int32_t expected;
  };
  // The signs follow from C++ remainders: for (-4, 6) the pairs run (6, -4), (-4, 2), (2, 0) and
  // give 2, while (12, -18) runs (-18, 12), (12, -6), (-6, 0) and gives -6. INT32_MIN with -1 is
  // listed because that remainder overflows in 32 bits.
  const Row rows[] = {
      {12, 18, 6},   {18, 12, 6},   {-4, 6, 2},         {-12, -18, -6},        {12, -18, -6},
      {7, 0, 7},     {0, 7, 7},     {INT32_MIN, -1, -1}, {INT32_MIN, 0, INT32_MIN}, {17, 5, 1},
  };
  for (const Row& row : rows) EXPECT_EQ(EuclidGcd(row.a, row.b), row.expected) << row.a << ", " << row.b;
}

TEST(TimeOfDayHundredths, IsWithinOneDay) {
  const int32_t now = TimeOfDayHundredths();
  EXPECT_GE(now, 0);
  // An hour has 3600 * 100 = 360000 hundredths, so the day's end, 8640000, is excluded.
  EXPECT_LT(now, 24 * 360000);
}

}  // namespace
