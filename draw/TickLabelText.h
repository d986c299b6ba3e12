#pragma once
// The text of one tick label: the value with the axis's decimals, or a multiple of pi.
#include <string>

#include "base/Real.h"

// With 0 decimals the value truncated toward zero, otherwise fixed notation with `decimals` decimals in a
// field of decimals + 2; with pi labels a fraction of pi (denominator at most 100) instead.
std::string TickLabelText(Real value, int decimals, bool piLabels, char piCharacter);
