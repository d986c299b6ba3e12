/*
 * Checks rounding to int and fixed-notation text through both ways of receiving it: a string that
 * grows as needed and a character buffer of limited size. The buffer cases check that long text is
 * cut and still terminated, and the last test that the decimal point stays a point under a locale
 * with a decimal comma.
 */
#include "base/RealText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

TEST(RealTextRounding, HalvesGoTowardZeroAndLargeValuesSaturate) {
  struct Row { const char* name; Real x; int expected; };
  const Row rows[] = {
      {"half toward zero", 2.5, 2},
      {"just above half away from zero", 2.5000001, 3},
      {"negative half toward zero", -2.5, -2},
      {"negative above half", -2.6, -3},
      {"below half", 0.4999999, 0},
      {"exact integer", -7, -7},
      {"rounds up to the largest int32", 2147483646.6, 2147483647},
      {"saturates high", 3e9, 2147483647},
      {"saturates low without reaching INT_MIN", -3e9, -2147483647},
      {"NaN", std::numeric_limits<Real>::quiet_NaN(), 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RoundToInt(row.x), row.expected) << row.name;
  }
}

TEST(RealTextFormat, FixedNotationWithBlanksInFront) {
  struct Row { const char* name; Real x; int width; int decimals; const char* expected; };
  // A negative width pads behind the text, as in printf. The 19 decimals of 1/3 show that no step
  // passes through double, which would end in ...3148.
  const Row rows[] = {
      {"padded", 3.14159, 7, 2, "   3.14"},
      {"negative", -0.5, 6, 2, " -0.50"},
      {"wider than the field is not cut", 12345.678, 3, 1, "12345.7"},
      {"no decimals", 2.5, 4, 0, "   2"},
      {"negative width pads on the right", 1.5, -5, 1, "1.5  "},
      {"extended precision digits", 1.0L / 3, 21, 19, "0.3333333333333333333"},
  };
  for (const Row& row : rows) {
    std::string text;
    FormatReal(row.x, row.width, row.decimals, text);
    EXPECT_EQ(text, row.expected) << row.name;
  }
}

TEST(RealTextFormat, FixedBuffersAreNeverOverrun) {
  char buffer[50];
  // The filler makes unwritten bytes visible: an x among the first 49 would stop the digit count
  // below, and one at the end would fail the terminator check.
  std::memset(buffer, 'x', sizeof buffer);
  // Fixed notation of 1e4000 has about four thousand digits.
  const std::size_t length = FormatReal(1e4000L, 10, 2, buffer);
  // The result counts the characters stored, not the thousands the full text would need; the
  // fiftieth byte holds the terminator.
  EXPECT_EQ(length, 49u);
  EXPECT_EQ(buffer[49], '\0');
  EXPECT_EQ(std::strspn(buffer, "0123456789"), 49u);
  char small[8];
  EXPECT_EQ(FormatReal(3.14159, 7, 2, small, sizeof small), 7u);
  EXPECT_STREQ(small, "   3.14");
}

TEST(RealTextFormat, DecimalPointDoesNotFollowTheLocale) {
  const char* const candidates[] = {"hr_HR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
  // The name is copied into a string because a later setlocale call may overwrite the storage it
  // returns.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* used = nullptr;
  for (const char* name : candidates) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      used = name;
      break;
    }
  }
  if (used == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  std::string text;
  FormatReal(2.75, 5, 2, text);
  // The locale is put back before the check, so that neither the report nor later tests run under
  // the comma locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(text, " 2.75") << used;
}

}  // namespace
