#include "kernel/LineFocalConic.h"

#include <cmath>
#include <utility>

#include "kernel/ConicAxes.h"
#include "kernel/Constants.h"
#include "kernel/LinesCross2.h"
#include "kernel/MeetingCases.h"
#include "kernel/Vector2.h"

namespace {

// The parameters come larger first here.
short TwoPointCaseLarger(Real t0, Real t1) { return TwoPointCase(t1, t0); }

Point2 QuarterTurn(Point2 v) { return {-v.y, v.x}; }

}  // namespace

Real ParameterAlong2(Point2 A, Point2 B, Point2 P) {
  if (std::fabs(B.x - A.x) > EPS_ZERO) {
    return (P.x - A.x) / (B.x - A.x);
  }
  if (std::fabs(B.y - A.y) > EPS_ZERO) {
    return (P.y - A.y) / (B.y - A.y);
  }
  return 1e6;
}

short IntersectLineEllipse(Point2 A, Point2 B, Point2 F1, Point2 F2, Real e, Point2 out[2]) {
  // The foci must be distinct and 0 < e < 1, or the stretch below divides by zero.
  if (!(e > 0.0 && e < 1.0)) {
    return MEET_NONE;
  }
  const auto [M, c, a, b] = FocalHalfAxesOf(F1, F2, e);
  if (c < EPS_ZERO || b < EPS_ZERO) {
    return MEET_NONE;
  }
  // Stretching across the focal axis by a / b turns the ellipse into its major circle and keeps the
  // parameters along the line, so the code of the circle meeting describes the given line.
  const auto stretch = [&](Point2 p, Real factor) -> Point2 {
    Point2 foot;
    Real t = 0;
    FootOnLine(p, F1, F2, foot, t);
    return foot + factor * (p - foot);
  };
  const short code = IntersectLineCircle2(stretch(A, a / b), stretch(B, a / b), M, a, out);
  if (code == MEET_NONE) {
    return MEET_NONE;
  }
  out[0] = stretch(out[0], b / a);
  out[1] = stretch(out[1], b / a);
  return code;
}

short IntersectLineFocusDirectrixConic(Point2 A, Point2 B, Point2 D1, Point2 D2, Point2 F, Point2 out[2]) {
  const Point2 u = B - A;
  Point2 w = D2 - D1;
  if (Dot2(u, u) < EPS_ZERO || Dot2(w, w) < EPS_ZERO) {
    return MEET_NONE;
  }
  Real t = 0;
  Real s = 0;
  const Real k = Dot2(u, w);
  if (std::fabs(k) < EPS_ZERO) {
    // The line is parallel to the axis: its one point is equidistant from F and from the foot Q of
    // the line on the directrix.
    Point2 Q;
    if (IntersectLines(A, B, D1, D2, t, s, Q) != 0) {
      return MEET_NONE;
    }
    Point2 mid;
    Midpoint2(mid, F, Q);
    Point2 X;
    if (IntersectLines(A, B, mid, mid + QuarterTurn(F - Q), t, s, X) != 0) {
      return MEET_NONE;
    }
    out[0] = X;
    out[1] = X;
    return MEET_PARALLEL_TO_AXIS;
  }
  if (k < 0.0) {
    w = -1.0 * w;  // moving along w now moves forward along AB
  }
  const Point2 normal = QuarterTurn(w);
  // Q: the foot on the directrix where the parabola's tangent is parallel to AB; Y: that point of the
  // parabola (the centre of the circle through F touching the directrix at Q).
  Point2 Q;
  Point2 R;
  Point2 Y;
  if (IntersectLines(D1, D2, F, F + QuarterTurn(u), t, s, Q) != 0 ||
      IntersectLines(A, B, Q, Q + normal, t, s, R) != 0) {
    return MEET_NONE;
  }
  Point2 M;
  Midpoint2(M, F, Q);
  if (IntersectLines(Q, Q + normal, M, M + u, t, s, Y) != 0) {
    return MEET_NONE;
  }
  out[0] = Y;
  const Point2 Z = 2.0 * Y - R;
  const Point2 zf = Z - F;
  const Point2 zq = Z - Q;
  // The squared distance along the directrix from Q to the feet of the meeting points.
  const Real disc = Dot2(zf, zf) - Dot2(zq, zq);
  if (disc + EPS_ZERO < 0.0) {
    return MEET_NONE;
  }
  if (disc < EPS_ZERO) {
    out[1] = out[0];
    return MEET_TOUCH_ON_AB;
  }
  SetLength2(w, std::sqrt(disc));
  const Point2 far = Q + w;
  const Point2 near = Q - w;
  if (IntersectLines(A, B, far, far + normal, t, s, out[0]) != 0 ||
      IntersectLines(A, B, near, near + normal, t, s, out[1]) != 0) {
    return MEET_NONE;
  }
  return TwoPointCaseLarger(ParameterAlong2(A, B, out[0]), ParameterAlong2(A, B, out[1]));
}

short IntersectLineHyperbola(Point2 A, Point2 B, Point2 F1, Point2 F2, Real e, Point2 out[2]) {
  // Below e = 1 the semi-axis b would be imaginary.
  if (!(e > 1.0)) {
    return MEET_NONE;
  }
  Point2 M;
  Midpoint2(M, F1, F2);
  Point2 U = F2 - M;
  const Real c2 = Dot2(U, U);
  const Real c = c2 < EPS_ZERO ? Real(0.0) : std::sqrt(c2);
  const Real a = c / e;
  const Real a2 = a * a;
  const Real b2 = c2 - a2;
  if (!Normalize2(U)) {
    return MEET_NONE;
  }
  const Point2 V = QuarterTurn(U);
  const Point2 P0 = A - M;
  const Point2 d = B - A;
  const Real x0 = Dot2(P0, U);
  const Real y0 = Dot2(P0, V);
  const Real dx = Dot2(d, U);
  const Real dy = Dot2(d, V);
  // b^2 x^2 - a^2 y^2 = a^2 b^2 along A + t d: q t^2 - 2 h t + (constant) = 0.
  const Real q = b2 * dx * dx - a2 * dy * dy;
  const Real m = x0 * dy - dx * y0;
  const Real g = m * m + q;  // the discriminant divided by a^2 b^2
  if (g < 0.0) {
    return MEET_NONE;
  }
  const Real root = g < EPS_COINCIDE ? Real(0.0) : std::sqrt(g) * a * std::sqrt(b2);
  const Real h = a2 * y0 * dy - b2 * x0 * dx;
  if (std::fabs(q) < 1e-5) {
    if (std::fabs(h) < 1e-5) {
      return MEET_NONE;
    }
    const Real t = ((x0 * x0 - a2) * b2 - y0 * y0 * a2) / (2.0 * h);
    out[0] = A + t * d;
    out[1] = out[0];
    return MEET_PARALLEL_TO_AXIS;
  }
  Real t0 = (h - root) / q;
  Real t1 = (h + root) / q;
  if (t0 < t1) {
    std::swap(t0, t1);
  }
  out[0] = A + t0 * d;
  out[1] = A + t1 * d;
  return TwoPointCaseLarger(t0, t1);
}
