/*
 * Converts reals to text and text to numbers with std::to_chars and std::from_chars, and adds
 * small numeric and time helpers. Both parsers skip blanks and take the sign themselves, then read
 * the leading number and ignore what follows it. RandomReal advances the generator behind
 * NextRandom, so every call shifts the draws that later callers get.
 */
#include "base/NumberText.h"

#include "base/RandomSource.h"
#include "base/Random.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <system_error>

void FormatRealExp(Real x, int decimals, bool replaceE, std::string& output) {
  // As the C conversion: a negative precision means the default of 6.
  const int precision = decimals < 0 ? 6 : decimals;
  // Finite numbers already exceed this width: 1.50E+02 has 8 characters against 5. Padding shows
  // on short texts such as INF.
  const int width = decimals + 3;
  char digits[5100];
  const auto result = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::scientific, precision);
  // When the digits do not fit the buffer, to_chars reports an error and the text starts empty.
  std::string text(digits, result.ec == std::errc() ? static_cast<size_t>(result.ptr - digits) : 0);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (replaceE) {
    const size_t e = text.find('E');
    if (e != std::string::npos) text = text.substr(0, e) + "*10^" + text.substr(e + 1);
  }
  if (width > 0 && text.size() < static_cast<size_t>(width)) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  output = std::move(text);
}

void FormatShownReal(Real x, int width, int decimals, std::string& output) {
  constexpr Real kLargestFixed = 1e19L;
  // NaN and the infinities fail the first test and so take the scientific branch.
  if (std::isfinite(x) && std::fabs(x) < kLargestFixed) {
    FormatReal(x, width, decimals, output);
  } else {
    FormatRealExp(x, decimals, false, output);
  }
}

Real ParseReal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // from_chars accepts no leading plus, so the sign is consumed here. A second sign, as in "+-5",
  // then fails the digit test and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Only plain decimal numbers: no hexadecimal, infinity or NaN texts.
  const bool digitFirst = i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  const bool pointFirst = i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]));
  if (!digitFirst && !pointFirst) return 0;
  Real value = 0;
  // Reading stops at the first character that does not fit: "12.5cm" gives 12.5 and "0x1F" gives
  // 0.
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

int32_t ParseLeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // The cap is one above INT32_MAX so that "-2147483648" still comes out exactly.
    if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;  // keeps the sum small; clamped below
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

Real RandomReal(Real a, Real b) { return RandomRealFromDraw(a, b, NextRandom()); }

// The result can be negative: (12, -18) passes through (-18, 12) and (12, -6) and ends with -6.
int32_t EuclidGcd(int32_t a, int32_t b) {
  // In 64 bits the one remainder that overflows in 32 (INT32_MIN mod -1) is simply 0.
  int64_t x = a;
  int64_t y = b;
  while (y != 0) {
    const int64_t r = x % y;
    x = y;
    y = r;
  }
  // x is a, b or a remainder smaller in size than an int32, so it fits.
  return static_cast<int32_t>(x);
}

void BusyDelay(int n) {
  // volatile forces each store and load, so the compiler cannot drop the loop.
  volatile Real x = 3.14;
  for (long i = 0; i < static_cast<long>(n) * 2000; ++i) x = std::cos(static_cast<Real>(x));
}

int32_t TimeOfDayHundredths() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const time_t seconds = now.tv_sec;
  tm local{};
  ::localtime_r(&seconds, &local);
  // 23:59:59.99 gives 8639999. The count restarts at midnight, so a later reading can be the
  // smaller one.
  return local.tm_hour * 360000 + local.tm_min * 6000 + local.tm_sec * 100 +
         static_cast<int32_t>(now.tv_nsec / 10000000);
}
