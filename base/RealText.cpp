#include "base/RealText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

int RoundToInt(Real x) {
  if (std::isnan(x)) {
    return 0;
  }
  const int sign = x >= 0 ? 1 : -1;
  const Real a = std::fabs(x);
  if (a > 2147483647.0) {
    return sign * 2147483647;
  }
  // The whole part of a without std::floor or a cast to int: on the x87 each of those switches the rounding mode
  // and back, a stall every time, and every coordinate of every paint comes through here. llrint rounds in the
  // mode that is set, whichever it is; one step back when it rounded up gives the whole part.
  long long whole = std::llrint(a);
  if (static_cast<Real>(whole) > a) {
    --whole;
  }
  // Exactly half rounds toward zero.
  if (a - static_cast<Real>(whole) > 0.5) {
    ++whole;
  }
  return sign * static_cast<int>(whole);
}

void FormatReal(Real x, int width, int decimals, std::string& output) {
  // As the C conversion: a negative precision means the default of 6, a negative width pads on the
  // right.
  if (decimals < 0) {
    decimals = 6;
  }
  // The widest fixed text of an extended real: about 4933 integer digits, sign, point, decimals.
  std::string digits(static_cast<std::size_t>(4940 + decimals), '\0');
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), x, std::chars_format::fixed,
                                    decimals);
  digits.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits.data()) : 0);
  const bool padRight = width < 0;
  const std::size_t field = padRight ? static_cast<std::size_t>(-static_cast<long>(width))
                                     : static_cast<std::size_t>(width);
  if (digits.size() >= field) {
    output = std::move(digits);
  } else if (padRight) {
    output = digits + std::string(field - digits.size(), ' ');
  } else {
    output = std::string(field - digits.size(), ' ') + digits;
  }
}

std::size_t FormatReal(Real x, int width, int decimals, char* output, std::size_t capacity) {
  if (capacity == 0) {
    return 0;
  }
  std::string text;
  FormatReal(x, width, decimals, text);
  const std::size_t length = text.size() < capacity ? text.size() : capacity - 1;
  std::memcpy(output, text.data(), length);
  output[length] = '\0';
  return length;
}
