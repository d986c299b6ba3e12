/*
 * Recovers the hidden transformation's visible element from the vertices alone, using the kind
 * only to choose the construction. Midpoints of matching vertices serve the reflection, rotation
 * and glide; the centres come from crossing lines or circles. A construction that fails leaves the
 * hint at kNothing.
 */
#include "special/guessing/GuessHint.h"

#include <cmath>

#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "special/guessing/GuessExample.h"

namespace {

constexpr Real kGlideStepFraction = 0.1L;
// How near the ratio of the third pair must come for the first meeting point to be the spiral's centre.
constexpr Real kRatioMatch = 0.0001L;

Point2 QuarterTurn(Point2 v) { return {-v.y, v.x}; }

bool Meet(Point2 A, Point2 B, Point2 C, Point2 D, Point2& out) {
  Real t = 0;
  Real s = 0;
  return IntersectLines(A, B, C, D, t, s, out) == 0;
}

// The smallest whole n >= 0 with E - n step inside the box (borders included); false when there is none.
bool FirstStepIntoBox(Point2 E, Point2 step, const WorldRect& box, Real& n) {
  // Each axis narrows the range of n for which the point lies between its two borders. With E.x =
  // 12, step.x = 2 and borders 0 and 10, n runs from 1 to 6.
  Real low = 0;
  Real high = INFINITY;
  const Real lower[2] = {box.xmin, box.ymin};
  const Real upper[2] = {box.xmax, box.ymax};
  const Real start[2] = {E.x, E.y};
  const Real move[2] = {-step.x, -step.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (move[axis] == 0) {
      if (start[axis] < lower[axis] || start[axis] > upper[axis]) return false;
      continue;
    }
    Real a = (lower[axis] - start[axis]) / move[axis];
    Real b = (upper[axis] - start[axis]) / move[axis];
    if (a > b) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
  }
  if (!(low <= high)) return false;
  // Rounding up can jump past a narrow range: 2.3 to 2.8 gives 3, which is rejected.
  n = std::ceil(low);
  return n <= high;
}

}  // namespace

GuessHint HintOfExample(int kind, const std::array<Point2, 6>& P, const WorldRect& view) {
  GuessHint hint;
  const Point2 M1 = (P[0] + P[3]) * 0.5L;
  const Point2 M2 = (P[1] + P[4]) * 0.5L;
  switch (kind) {
    case GUESS_TRANSLATION: {
      const Point2 G = (P[0] + P[1] + P[2]) * (1.0L / 3);
      hint = {GuessHint::kArrow, G, G + (P[3] - P[0]), {}};
      break;
    }
    case GUESS_REFLECTION:
      hint = {GuessHint::kAxis, M1, M2, {}};
      break;
    // The centre is equally far from a vertex and its image, so it lies where the perpendicular
    // bisectors of two such pairs cross.
    case GUESS_ROTATION: {
      Point2 O;
      if (Meet(M1, M1 + QuarterTurn(P[3] - P[0]), M2, M2 + QuarterTurn(P[4] - P[1]), O)) {
        hint = {GuessHint::kCentre, {}, {}, O};
      }
      break;
    }
    case GUESS_GLIDE_REFLECTION: {
      // Adding a side to its image cancels the parts across the axis and doubles those along it,
      // which leaves the axis direction. A side perpendicular to the axis gives zero, and then
      // there is no hint.
      const Point2 a = (P[2] - P[0]) + (P[5] - P[3]);
      const Real aa = Dot2(a, a);
      if (aa <= 0) break;
      // The projection of one vertex's displacement on the axis direction is the glide itself.
      const Point2 g = a * (Dot2(P[3] - P[0], a) / aa);
      const Point2 step = g * kGlideStepFraction;
      Real n = 0;
      // The search follows the arrow's head, M1 + g; the tail is then moved back by the same n
      // steps.
      if (Dot2(g, g) > 0 && FirstStepIntoBox(M1 + g, step, view, n)) {
        const Point2 S = M1 - step * n;
        hint = {GuessHint::kArrow, S, S + g, {}};
      }
      break;
    }
    case GUESS_DILATION: {
      Point2 O;
      if (Meet(P[0], P[3], P[1], P[4], O)) hint = {GuessHint::kCentre, {}, {}, O};
      break;
    }
    case GUESS_SPIRAL_SIMILARITY: {
      const Real blue = Distance2(P[3], P[4]);
      if (blue <= 0) break;
      // Red over blue, the inverse of the example's scale: 0.8 gives 1.25. The centre's distances
      // to a red vertex and to its image have this ratio, so it lies on the Apollonius circle of
      // each pair.
      const Real k = Distance2(P[0], P[1]) / blue;
      Point2 c1, in1, out1, c2, in2, out2;
      Real r1 = 0, r2 = 0;
      ApolloniusCircle(P[0], P[3], k, c1, in1, out1, r1);
      ApolloniusCircle(P[1], P[4], k, c2, in2, out2, r2);
      Point2 meet[2];
      const short found = IntersectCircles2(c1, in1, c2, in2, meet);
      if (found == CIRCLES_APART) break;
      const Real toBlue = Distance2(P[5], meet[0]);
      // Two circles can meet twice, so the third pair decides: the first meeting point is taken if
      // its ratio fits, otherwise the second. The test on toBlue prevents a division by zero.
      const bool first = toBlue > 0 && std::fabs(Distance2(P[2], meet[0]) / toBlue - k) < kRatioMatch;
      hint = {GuessHint::kCentre, {}, {}, first ? meet[0] : meet[1]};
      break;
    }
    default:
      break;
  }
  return hint;
}
