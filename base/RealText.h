#pragma once
// The program's rounding rule and its fixed-point text of extended reals. The text never depends on
// the process locale: the decimal separator is always a point.
#include <cstddef>
#include <string>

#include "base/Real.h"

// Rounds to the nearest int32: a fraction above 0.5 goes away from zero, exactly 0.5 toward zero.
// Saturates at +-2147483647 (never -2147483648). NaN gives 0.
int RoundToInt(Real x);

// Fixed notation of x with `decimals` decimals, blanks in front up to `width` characters (a longer
// text is not cut). FormatReal(3.14159, 7, 2) is "   3.14".
void FormatReal(Real x, int width, int decimals, std::string& output);

// The same into a caller's buffer of `capacity` bytes; the text is cut to fit and always ends with a
// zero byte (nothing is written when capacity is 0). Returns the length written.
std::size_t FormatReal(Real x, int width, int decimals, char* output, std::size_t capacity);

// Keeps the call with a fixed char array as short as the plain form while still knowing its size.
template <std::size_t N>
std::size_t FormatReal(Real x, int width, int decimals, char (&output)[N]) {
  return FormatReal(x, width, decimals, output, N);
}
