#include "kernel/RegularPolygons.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "kernel/Vector3.h"

namespace {
// A turn by a fixed angle, with its cosine and sine taken once for the whole walk.
struct Turn2 {
  Real c;
  Real s;
  explicit Turn2(Real angle) : c(std::cos(angle)), s(std::sin(angle)) {}
  void Apply(Point2& v) const {
    const Real x = v.x;
    v.x = x * c - v.y * s;
    v.y = x * s + v.y * c;
  }
  // A space point turned about the z axis.
  void ApplyAboutZ(Point3& v) const {
    Point2 xy{v.x, v.y};
    Apply(xy);
    v.x = xy.x;
    v.y = xy.y;
  }
};

Real Clamp1(Real x) { return x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x); }
}  // namespace

void WalkRegularPolygon2(Point2* points, short n) {
  if (n < 3) {
    return;
  }
  const Turn2 turn(2.0 * PI / n);
  Point2 v = points[1] - points[0];
  for (short i = 2; i < n; ++i) {
    turn.Apply(v);
    points[i] = points[i - 1] + v;
  }
}

void RegularPolygonVertices2(Point2* points, short n, short k, Real L, bool flag) {
  if (n < 2) {
    return;
  }
  const Real e = 2.0 * PI / n;
  const Real phi = k * e;
  const Real h = phi * 0.5;
  if (flag) {
    const Real b = HALF_PI + phi + h;
    points[1] = points[0] + L * Point2{std::cos(b), std::sin(b)};
  }
  if (k % n == 0) {
    // Whole turns: no centre exists, the walk keeps its direction. (Tested on the integers: with pi
    // rounded to a double, sin(h) stays about 1e-16 away from zero.)
    const Point2 step = points[1] - points[0];
    for (short i = 2; i < n; ++i) {
      points[i] = points[i - 1] + step;
    }
    return;
  }
  const Real R = (L * 0.5) / std::sin(h);
  Point2 w = points[0] - points[1];
  SetLength2(w, R);
  Rotate2(w, HALF_PI + h);
  const Point2 O = points[1] - w;  // w is now the radius vector from O to points[1]
  const Turn2 turnStep(phi);
  const Turn2 turnComponent(e);
  int pos = 2 * k;
  for (short i = 2; i < n; ++i) {
    turnStep.Apply(w);
    points[i] = O + w;
    // pos is the index of the next vertex on the underlying n-gon; back at 0 the current component
    // has closed, and the walk moves one vertex on to the next component.
    pos = (pos + k) % n;
    if (pos == 0) {
      turnComponent.Apply(w);
    }
  }
}

void WalkRegularPolygon3(Point3* points, short n, Real L, Point2 turn) {
  Point3 u = points[1] - points[0];
  const Point3 w = points[2] - points[1];
  Point3 m0;
  Cross3(m0, u, w);
  Normalize3(m0);
  SetLength3(u, L);
  Point3 m;
  Cross3(m, m0, u);
  for (short i = 1; i < n; ++i) {
    points[i] = points[i - 1] + u;
    u = turn.x * u + turn.y * m;
    Cross3(m, m0, u);
  }
}

void WalkRegularPolygonSpherical(Point3* points, int n, Real alpha) {
  const Real ca = std::cos(alpha);
  const Real sa = std::sin(alpha);
  for (int i = 2; i < n; ++i) {
    const Point3 A = points[i - 2];
    const Point3 B = points[i - 1];
    Point3 N;
    Cross3(N, A, B);
    Normalize3(N);
    const Real d = Dot3(A, B);  // cosine of the side
    // Rounding can push the cosine of a tiny side past 1; the sine is then 0, not NaN.
    const Real q = 1.0 - d * d;
    const Real s = q > 0 ? std::sqrt(q) : 0.0;
    Point3 T;
    Cross3(T, N, B);  // continues the great circle from A through B
    points[i] = d * B + s * (ca * T + sa * N);
  }
}

short CircleRingCentres2(Point2* points, const Real radii[3], short n, bool closed) {
  const Real R = radii[0];
  const Real r = radii[1];
  const Real t = radii[2];
  if (R + r < EPS_ZERO || std::fabs(r) > R + r) {
    return 0;
  }
  const Point2 O = points[0];
  const Point2 u = points[1] - O;
  Point2 p = u;
  Point2 q = u;
  Point2 g = u;
  SetLength2(p, R);
  SetLength2(q, R + r);
  SetLength2(g, t);
  const Real d = 2.0 * std::asin(r / (R + r));  // angle at O between consecutive ring centres
  Rotate2(g, d * 0.5);
  const Turn2 turn(d);
  for (short i = 1; i <= n; ++i) {
    points[i] = O + p;
    points[n + i] = O + q;
    if (closed || i < n) {
      points[2 * n + i] = O + g;
    }
    turn.Apply(p);
    turn.Apply(q);
    turn.Apply(g);
  }
  return n;
}

void CircleRingCentresSpherical(Point3* points, const Real angles[3], short n, bool closed) {
  const Real rho = angles[0];
  const Real alpha = angles[1];
  const Real tau = angles[2];
  Point3 N;
  Cross3(N, points[0], points[1]);
  Normalize3(N);
  Point3 q;
  Cross3(q, N, points[0]);  // horizontal unit direction towards the first ring circle
  Point3 touch{std::sin(rho) * q.x, std::sin(rho) * q.y, std::cos(rho)};
  Point3 centre{std::sin(rho + alpha) * q.x, std::sin(rho + alpha) * q.y, std::cos(rho + alpha)};
  // Half the angle about the pole between consecutive ring centres; a ring too wide to close has
  // its sine clamped instead of turning into NaN.
  const Real d = std::asin(Clamp1(std::sin(alpha) / std::sin(rho + alpha)));
  Point2 horizontal{q.x, q.y};
  Rotate2(horizontal, d);
  Point3 between{std::sin(tau) * horizontal.x, std::sin(tau) * horizontal.y, std::cos(tau)};
  const Turn2 turn(2.0 * d);
  for (short i = 1; i <= n; ++i) {
    points[i] = touch;
    points[n + i] = centre;
    if (closed || i < n) {
      points[2 * n + i] = between;
    }
    turn.ApplyAboutZ(touch);
    turn.ApplyAboutZ(centre);
    turn.ApplyAboutZ(between);
  }
}
