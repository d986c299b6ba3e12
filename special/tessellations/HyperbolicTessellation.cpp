/*
 * Turns three typed orders into a checked triangle and a reflection depth. The first failed check
 * sets the status and returns with the depth still 0.
 */
#include "special/tessellations/HyperbolicTessellation.h"

#include "base/NumberText.h"
#include "base/StatusCodes.h"

namespace {

constexpr int kLowestOrder = 2;
constexpr int kHighestOrder = 9;

// Finer triangles than these would make more tiles than the picture shows.
bool TooFine(int p, int qr) {
  if (p >= 8) return qr >= 13;
  if (p == 7) return qr > 13;
  if (p == 6) return qr > 14;
  return qr > 15;
}

// The first order is weighed apart from the other two, so their sequence matters: 2, 3, 7 gives
// depth 4, but 7, 2, 3 gives 2.
int Depth(int p, int qr) {
  if ((p == 2 && qr < 13) || (p == 3 && qr < 9)) return 4;
  if (p < 7 && qr < 8) return 3;
  return 2;
}

}  // namespace

HyperbolicTessellationChoice ChooseHyperbolicTessellation(const std::array<std::string, 3>& texts) {
  HyperbolicTessellationChoice choice;
  choice.p = ParseLeadingInteger(texts[0]);
  choice.q = ParseLeadingInteger(texts[1]);
  choice.r = ParseLeadingInteger(texts[2]);
  const int p = choice.p, q = choice.q, r = choice.r;
  for (int order : {p, q, r}) {
    if (order < kLowestOrder || order > kHighestOrder) {
      choice.status = ERR_OUT_OF_RANGE;
      return choice;
    }
  }
  // 1/p + 1/q + 1/r < 1, in whole numbers.
  if (q * r * (p - 1) - p * (q + r) <= 0) {
    // Multiplying the inequality by pqr, positive after the range check, avoids rounding at the
    // limit: 2, 3, 6 gives 18 - 18 = 0 and is refused, while 2, 3, 7 gives 21 - 20 = 1 and passes.
    choice.status = ERR_CONTRADICTORY_DATA;
    return choice;
  }
  if (TooFine(p, q + r)) {
    choice.status = ERR_OUT_OF_RANGE;
    return choice;
  }
  choice.depth = Depth(p, q + r);
  return choice;
}
