#include "kernel/CircleInversion2.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"

void InvertPoint2(Point2 O, Real k, Point2& P) {
  const Point2 v = P - O;
  const Real q = Dot2(v, v);
  const Real factor = q < EPS_ZERO ? INFINITE_DISTANCE : k / q;
  P = O + factor * v;
}

bool SoddyCircles2(const Point2 centres[3], const Point2 touches[3], const Real dists[3], Point2 out1[4],
                   Point2 out2[4]) {
  const Point2 T = touches[0];
  const Real r0 = Distance2(centres[0], T);
  const Real r1 = Distance2(centres[1], T);
  if (r0 < EPS_ZERO || r1 < EPS_ZERO || dists[2] < EPS_ZERO) {
    return false;
  }
  const Point2 e = (1.0 / dists[2]) * (centres[1] - centres[0]);
  // Mode 1: the circles touch from outside; 2: circle 0 encloses circle 1; 3: circle 1 encloses 0.
  int mode = 1;
  if (r0 > dists[2] && r0 > r1) {
    mode = 2;
  } else if (r1 > dists[2] && r1 > r0) {
    mode = 3;
  }
  // Inversion about T with power 1 sends circles 0 and 1, which pass through T, to two lines
  // perpendicular to e: the images of everything else lie in the strip between them.
  const Real h1 = 0.5 / r1;
  const Real h0 = 0.5 / r0;
  const Point2 base1 = mode == 2 ? T - h1 * e : T + h1 * e;
  const Point2 base0 = mode == 3 ? T + h0 * e : T - h0 * e;
  const Real g = mode == 1 ? h1 + h0 : std::fabs(h1 - h0);
  const Point2 toTouch = touches[1] - T;
  const Real q = Dot2(toTouch, toTouch);
  if (q < EPS_ZERO) {
    return false;
  }
  // The image of touches[1] lies on circle 1's line, |image - T| = 1 / sqrt(q) from T.
  const Real t = std::sqrt(std::fmax(Real(0.0), 1.0 / q - h1 * h1));
  const Point2 n = Cross2(e, toTouch) > 0.0 ? Point2{-e.y, e.x} : Point2{e.y, -e.x};
  const Point2 P1 = base1 + t * n;
  const Point2 P0 = base0 + t * n;
  // Circle 2's image touches both lines at P1 and P0; the Soddy circles' images are the two equal
  // circles beside it in the strip.
  out1[1] = P1 + g * n;
  out1[2] = P0 + g * n;
  Midpoint2(out1[3], P0, out1[1]);
  out2[1] = P1 - g * n;
  out2[2] = P0 - g * n;
  Midpoint2(out2[3], P1, out2[2]);
  for (int i = 1; i <= 3; ++i) {
    InvertPoint2(T, 1.0, out1[i]);
    InvertPoint2(T, 1.0, out2[i]);
  }
  return Circumcentre2(out1[1], out1[2], out1[3], out1[0]) && Circumcentre2(out2[1], out2[2], out2[3], out2[0]);
}
