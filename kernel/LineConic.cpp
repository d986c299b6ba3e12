/*
 * Meets a line with a conic inside the caller's nine-point work array. A conic given by foci or
 * directrix goes to the solver for its kind, whose case code is reduced to a count. One given by
 * five points becomes an equation, solved as a quadratic along the line.
 */
#include "kernel/LineConic.h"

#include <cmath>
#include <utility>

#include "kernel/Conic5.h"
#include "kernel/Constants.h"
#include "kernel/LineFocalConic.h"
#include "kernel/Vector2.h"

short MeetingPointCount(short code) {
  if (code == MEET_NONE) {
    return 0;
  }
  const short low = static_cast<short>(code % 32);
  return (low < 3 || low == 8) ? 1 : 2;
}

short IntersectLineConic(Point2 work[9], short kind, Real e) {
  Point2 out[2];
  short code = MEET_NONE;
  if (kind == CONIC_ELLIPSE) {
    code = IntersectLineEllipse(work[0], work[1], work[2], work[3], e, out);
  } else if (kind == CONIC_HYPERBOLA) {
    code = IntersectLineHyperbola(work[0], work[1], work[2], work[3], e, out);
  } else {
    code = IntersectLineFocusDirectrixConic(work[0], work[1], work[2], work[3], work[4], out);
  }
  work[7] = out[0];
  work[8] = out[1];
  return MeetingPointCount(code);
}

short IntersectLineConic5(Point2 work[9]) {
  Real k[6];
  // The coefficients k stand in the order x^2, xy, y^2, x, y, 1.
  if (!ConicThroughFivePoints(work + 2, k)) {
    return 0;
  }
  const Point2 A = work[0];
  const Point2 B = work[1];
  const Real dx = B.x - A.x;
  const bool vertical = std::fabs(dx) < EPS_COINCIDE;
  Real a = 0;
  Real b = 0;
  Real c = 0;
  Real m = 0;
  Real intercept = 0;
  if (!vertical) {
    // y = m x + intercept put into the equation: a quadratic in x.
    m = (B.y - A.y) / dx;
    intercept = A.y - m * A.x;
    a = k[0] + k[1] * m + k[2] * m * m;
    b = k[1] * intercept + 2.0 * k[2] * m * intercept + k[3] + k[4] * m;
    c = k[2] * intercept * intercept + k[4] * intercept + k[5];
  } else {
    // x = A.x: a quadratic in y.
    const Real x0 = A.x;
    a = k[2];
    b = k[1] * x0 + k[4];
    c = k[0] * x0 * x0 + k[3] * x0 + k[5];
  }
  // The unknown t is x itself, or y on a vertical line, not a fraction of AB.
  const auto point = [&](Real t) -> Point2 { return vertical ? Point2{A.x, t} : Point2{t, m * t + intercept}; };
  const Real disc = b * b - 4.0 * a * c;
  if (disc < 0.0) {
    return 0;
  }
  const Real root = disc < EPS_COINCIDE ? Real(0.0) : std::sqrt(disc);
  if (std::fabs(a) < EPS_COINCIDE) {
    // Parallel to a parabola's axis or to an asymptote: the equation is linear along the line.
    if (std::fabs(b) < EPS_COINCIDE) {
      return 0;
    }
    // For y = x^2 and the line x = 3, a = 0, b = -1 and c = 9 give (3, 9); work[8] stays
    // unwritten.
    work[7] = point(-c / b);
    return 1;
  }
  work[7] = point((-b + root) / (2.0 * a));
  work[8] = point((-b - root) / (2.0 * a));
  // Which root comes first depends on the sign of a and the direction of AB, so the order is
  // settled here.
  if (Dot2(B - A, work[7] - work[8]) < 0.0) {
    std::swap(work[7], work[8]);
  }
  return 2;
}
