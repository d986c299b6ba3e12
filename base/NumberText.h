#pragma once
// Numbers as the whole program handles them: the rounding rule, fixed and scientific texts of extended reals,
// reading a typed number, random reals from the program's one generator, and a few small helpers.
// RoundToInt and FormatReal are the kernel's (kernel/RealText.h) and are only made visible here.
#include "base/Real.h"
#include "base/RealText.h"

#include <cstdint>
#include <string>
#include <string_view>

// Scientific notation of x with `decimals` decimals in a field of decimals + 3 characters (blanks in front),
// upper-case E and at least two exponent digits: 1.50E+02. With `replaceE` the E and what follows become
// "*10^" and the exponent as printed: 1.50*10^+02. The text never depends on the process locale.
void FormatRealExp(Real x, int decimals, bool replaceE, std::string& output);

// A number as a window shows it, whole: fixed notation (FormatReal with the width and decimals) while its whole
// part has at most 19 digits, the most an extended real holds; beyond that scientific notation with the same
// decimals (FormatRealExp, 1.00000E+70), so that no text runs into digits the value does not have.
void FormatShownReal(Real x, int width, int decimals, std::string& output);

// The leading number of the text (blanks skipped, optional sign, digits with an optional point and exponent);
// 0 when the text does not start with a number. The decimal separator is always a point. A number beyond the
// range of the extended real counts as no number (0), so that no infinity enters a figure.
Real ParseReal(std::string_view text);

// The leading integer of the text (blanks skipped, optional sign, digits); 0 when there is none. Values beyond
// int32 are clamped to its range.
int32_t ParseLeadingInteger(std::string_view text);

// A real in [a, b) on a grid of a millionth of the range: a + (r mod 1000000) ((b - a) 0.000001), r drawn from
// the program's generator (platform/Random.h). b itself never occurs.
Real RandomReal(Real a, Real b);

// Greatest common divisor by Euclid's rule: while b is not 0, (a, b) = (b, a mod b) with the remainder's sign
// following a; then a. EuclidGcd(a, 0) = a. Defined for every pair of int32, INT32_MIN and -1 included.
int32_t EuclidGcd(int32_t a, int32_t b);

// Burns time: n x 2000 evaluations of x = cos x on an extended real.
void BusyDelay(int n);

// The local time of day in hundredths of a second since midnight.
int32_t TimeOfDayHundredths();
