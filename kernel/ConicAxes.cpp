#include "kernel/ConicAxes.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"

bool FocusDirectrixToFoci(Point2 triple[3], Real e) {
  const Point2 F = triple[2];
  Point2 N;
  Real t = 0;
  if (!FootOnLine(F, triple[0], triple[1], N, t)) {
    return false;
  }
  triple[0] = F;
  // Beyond F for an ellipse, on the far side of the directrix for a hyperbola.
  triple[1] = F + (2.0 * e * e / (1.0 - e * e)) * (F - N);
  // The vertex on NF: its distance to F is e times its distance to the directrix.
  triple[2] = N + (F - N) * (1.0 / (e + 1.0));
  return true;
}

bool ConicAxesFromFoci(const Point2 triple[3], bool ellipse, Point2 axes[3], Real& eccentricity) {
  const Point2 F1 = triple[0];
  const Point2 F2 = triple[1];
  const Point2 X = triple[2];
  Point2 M;
  Midpoint2(M, F1, F2);
  const Point2 v = F2 - M;
  axes[0] = M;
  axes[1] = v;
  axes[2] = v;
  const Real c = Distance2(M, F2);
  const Real d1 = Distance2(F1, X);
  const Real d2 = Distance2(F2, X);
  const Real a = ellipse ? (d1 + d2) / 2.0 : std::fabs(d1 - d2) / 2.0;
  if (c < EPS_ZERO) {
    axes[1] = X;
    return false;
  }
  // A hyperbola through a point equidistant from both foci has a = 0: it degenerates into the
  // perpendicular bisector of the foci, whose eccentricity is infinite.
  eccentricity = a > 0.0 ? c / a : INFINITE_DISTANCE;
  const Real b = std::sqrt(std::fabs(a * a - c * c));
  const Point2 turned{-v.y, v.x};
  axes[1] = (a / c) * v;
  axes[2] = (b / c) * turned;
  return true;
}

bool FocusDirectrixConicAxes(Point2 triple[3], Real e, Point2 axes[3]) {
  if (!FocusDirectrixToFoci(triple, e)) {
    return false;
  }
  Real eccentricity = 0;
  return ConicAxesFromFoci(triple, e < 1.0, axes, eccentricity);
}

FocalHalfAxes FocalHalfAxesOf(Point2 F1, Point2 F2, Real e) {
  FocalHalfAxes focal;
  Midpoint2(focal.centre, F1, F2);
  focal.c = Distance2(focal.centre, F2);
  focal.a = focal.c / e;
  focal.b = std::sqrt(std::fabs(focal.a * focal.a - focal.c * focal.c));
  return focal;
}

bool ConicAxesFromEccentricity(Point2 F1, Point2 F2, Real e, Point2 axes[3]) {
  if (e < EPS_COINCIDE) {
    return false;
  }
  const FocalHalfAxes focal = FocalHalfAxesOf(F1, F2, e);
  axes[0] = focal.centre;
  axes[1] = F2 - focal.centre;
  axes[2] = F2 - focal.centre;
  if (focal.c < EPS_COINCIDE) {
    return false;
  }
  SetLength2(axes[1], focal.a);
  SetLength2(axes[2], focal.b);
  axes[2] = {-axes[2].y, axes[2].x};
  return true;
}
