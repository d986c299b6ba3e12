#include "draw/TickLabelText.h"

#include <cmath>

#include "base/RealText.h"
#include "draw/PiFractions.h"

std::string TickLabelText(Real value, int decimals, bool piLabels, char piCharacter) {
  if (piLabels) return FormatPiMultiple(value, 100, piCharacter);
  std::string text;
  if (decimals == 0) {
    const Real whole = std::trunc(value);
    // Far beyond any 64-bit integer the fixed text of the whole value is the same number.
    if (std::fabs(whole) < 9e18L) return std::to_string(static_cast<long long>(whole));
    FormatReal(whole, 1, 0, text);
    return text;
  }
  FormatReal(value, decimals + 2, decimals, text);
  return text;
}
