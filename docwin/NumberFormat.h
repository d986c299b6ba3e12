#pragma once
// The number format of a drawing window: decimals and field width of every measure it shows.
#include <cstdint>

struct NumberFormat {
  int16_t decimals = 5;
  int16_t fieldWidth = 7;
  bool scientific = false;
  bool replaceE = false;
};

inline constexpr int kMostDecimals = 15;

// The field width for `decimals`: decimals + 2, and at least decimals + 9 in scientific notation.
int16_t FieldWidthForDecimals(int decimals, bool scientific);
