/*
 * Five decimals need width 7, or 14 in scientific notation.
 */
#include "docwin/NumberFormat.h"

int16_t FieldWidthForDecimals(int decimals, bool scientific) {
  int width = decimals + 2;
  if (scientific && width < decimals + 9) width = decimals + 9;
  return static_cast<int16_t>(width);
}
