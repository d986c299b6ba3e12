#include "plane/model/BilliardPath.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/LinesCross2.h"
#include "kernel/PolygonTests2.h"
#include "kernel/Vector2.h"

namespace {

// Where nothing has been hit yet.
const Real kFarAway = std::exp(42.0L);
// A meeting this close ahead of the ball is where it stands.
constexpr Real kAhead = 1e-12L;
// Roots of the ray's quadratic closer than this (relative) are one touching point.
constexpr Real kTouching = 1e-12L;

Point2 QuarterTurn(Point2 v) { return {-v.y, v.x}; }

// The nearest segment, ray or line ahead of P along the unit direction d, other than the one hit last.
void NearestSegmentHit(const BilliardObstacle& o, Point2 P, Point2 d, const BilliardHit& last, Real& best,
                       const BilliardObstacle*& hit) {
  if (last.cls == kBilliardSegment && last.index == o.index) return;
  Real t = 0;
  Real s = 0;
  Point2 X;
  if (IntersectLines(P, P + d, o.a, o.b, t, s, X) != 0) return;
  if (!(t > kAhead && t < best)) return;
  const bool within = (s >= 0 && s <= 1) || (s < 0 && o.openAtStart) || (s > 1 && o.openAtEnd);
  if (!within) return;
  best = t;
  hit = &o;
}

// The nearest meeting ahead of P with a circle or conic. The one hit last is left where the ball stands on it
// (within the tolerance), and a touching meeting with it is no hit.
void NearestCurveHit(const BilliardObstacle& o, Point2 P, Point2 d, const BilliardHit& last, Real tolerance,
                     Real& best, const BilliardObstacle*& hit) {
  const Quadric& q = o.curve;
  const Point2 w = P - q.origin;
  // The quadratic A t^2 + B t + C along the ray.
  const Real A = q.a * d.x * d.x + q.b * d.x * d.y + q.c * d.y * d.y;
  const Real B = 2 * q.a * w.x * d.x + q.b * (w.x * d.y + w.y * d.x) + 2 * q.c * w.y * d.y + q.d * d.x + q.e * d.y;
  const Real C = q.At(P);
  Real roots[2];
  int count = 0;
  bool touching = false;
  const Real scale = std::fabs(A) + std::fabs(B) + std::fabs(C);
  if (scale == 0) return;
  if (std::fabs(A) <= kTouching * scale) {
    if (std::fabs(B) <= kTouching * scale) return;
    roots[count++] = -C / B;
  } else {
    Real disc = B * B - 4 * A * C;
    if (disc < -kTouching * (B * B + std::fabs(4 * A * C))) return;
    if (disc <= kTouching * (B * B + std::fabs(4 * A * C))) {
      disc = 0;
      touching = true;
    }
    const Real root = std::sqrt(disc);
    // The stabler pair of formulas.
    const Real k = -(B + (B >= 0 ? root : -root)) / 2;
    if (k == 0) {
      roots[count++] = 0;
    } else {
      roots[count++] = k / A;
      roots[count++] = C / k;
    }
  }
  const bool wasLast = last.cls == o.cls && last.index == o.index;
  if (wasLast && touching) return;
  const Real leave = wasLast ? tolerance : kAhead;
  for (int i = 0; i < count; ++i) {
    const Real t = roots[i];
    if (t > leave && t < best) {
      best = t;
      hit = &o;
    }
  }
}

}  // namespace

Real Quadric::At(Point2 X) const {
  const Point2 w = X - origin;
  return a * w.x * w.x + b * w.x * w.y + c * w.y * w.y + d * w.x + e * w.y + f;
}

Point2 Quadric::Gradient(Point2 X) const {
  const Point2 w = X - origin;
  return {2 * a * w.x + b * w.y + d, b * w.x + 2 * c * w.y + e};
}

bool QuadricOfConic(const ConicCurve& curve, Quadric& out) {
  out = Quadric{};
  switch (curve.form) {
    case ConicForm::Ellipse:
    case ConicForm::Hyperbola: {
      // w = alpha U + beta V with U, V at right angles: alpha^2 +- beta^2 = 1.
      const Point2 U = curve.p[1];
      const Point2 V = curve.p[2];
      const Real uu = Dot2(U, U);
      const Real vv = Dot2(V, V);
      if (uu < EPS_ZERO || vv < EPS_ZERO) return false;
      const Point2 u = U * (1 / uu);
      const Point2 v = V * (1 / vv);
      const Real s = curve.form == ConicForm::Ellipse ? 1 : -1;
      out.origin = curve.p[0];
      out.a = u.x * u.x + s * v.x * v.x;
      out.b = 2 * (u.x * u.y + s * v.x * v.y);
      out.c = u.y * u.y + s * v.y * v.y;
      out.f = -1;
      return true;
    }
    case ConicForm::Parabola: {
      // |X - F|^2 = (distance of X from the directrix)^2, with w = X - F and the unit normal n of the directrix.
      Point2 n = QuarterTurn(curve.p[1] - curve.p[0]);
      if (!Normalize2(n)) return false;
      const Real k = Dot2(curve.p[2] - curve.p[0], n);
      out.origin = curve.p[2];
      out.a = 1 - n.x * n.x;
      out.b = -2 * n.x * n.y;
      out.c = 1 - n.y * n.y;
      out.d = -2 * k * n.x;
      out.e = -2 * k * n.y;
      out.f = -k * k;
      return true;
    }
    case ConicForm::Circle: {
      const Point2 r = curve.p[1] - curve.p[0];
      if (Dot2(r, r) < EPS_ZERO) return false;
      out.origin = curve.p[0];
      out.a = 1;
      out.c = 1;
      out.f = -Dot2(r, r);
      return true;
    }
    default:
      return false;
  }
}

int BilliardConicClass(int base, ConicForm form) {
  switch (form) {
    case ConicForm::Ellipse:
    case ConicForm::Circle: return base;
    case ConicForm::Parabola: return base + 1;
    case ConicForm::Hyperbola: return base + 2;
    default: return -1;
  }
}

short NextBounce(const std::vector<BilliardObstacle>& obstacles, Point2& P, Point2& d, BilliardHit& last,
                 Real tolerance) {
  Point2 unit = d;
  if (!Normalize2(unit)) return ERR_NO_INTERSECTION;
  Real best = kFarAway;
  const BilliardObstacle* hit = nullptr;
  // The classes in their order: on equal distances the earlier one stays.
  for (int cls = kBilliardSegment; cls <= kBilliardListA + 2; ++cls) {
    for (const BilliardObstacle& o : obstacles) {
      if (o.cls != cls) continue;
      if (cls == kBilliardSegment) {
        NearestSegmentHit(o, P, unit, last, best, hit);
      } else {
        NearestCurveHit(o, P, unit, last, tolerance, best, hit);
      }
    }
  }
  if (hit == nullptr) return ERR_NO_INTERSECTION;
  const Point2 at = P + unit * best;
  const Point2 mirror = hit->cls == kBilliardSegment ? hit->b - hit->a : QuarterTurn(hit->curve.Gradient(at));
  Point2 reflected = d;
  if (!ReflectDirection2(reflected, mirror)) return ERR_CONTRADICTORY_DATA;
  P = at;
  d = reflected;
  last = {hit->cls, hit->index};
  return 0;
}

int TraceBilliardPath(const std::vector<BilliardObstacle>& obstacles, Point2 start, Point2 towards,
                      BilliardHit startObject, int bounces, Real farLength, Real tolerance, std::vector<Point2>& path) {
  path.assign(1, start);
  Point2 P = start;
  Point2 d = towards - start;
  BilliardHit last = startObject;
  for (int i = 0;; ++i) {
    const Point2 from = path.back();
    const short r = NextBounce(obstacles, P, d, last, tolerance);
    if (r != 0) {
      Point2 leg = d;
      if (!SetLength2(leg, farLength)) leg = {0, 0};
      path.push_back(from + leg);
      return i + 1;
    }
    if (i + 1 <= bounces) {
      path.push_back(P);
      continue;
    }
    path.push_back((from + P) * 0.5L);
    return i + 1;
  }
}
