#pragma once
// The number type of the whole workbench: the x87 80-bit extended real.
#include <cfloat>

using Real = long double;
static_assert(LDBL_MANT_DIG == 64, "Real must be the 80-bit extended real with a 64-bit mantissa");
