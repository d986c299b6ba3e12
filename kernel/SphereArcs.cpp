#include "kernel/SphereArcs.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"

namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}

// acos of a dot product of unit vectors, which rounding may push just beyond [-1, 1].
Real ClampedAcos(Real c) { return std::acos(std::clamp(c, Real(-1.0), Real(1.0))); }

}  // namespace

Real AngleBetweenUnit3(Point3 A, Point3 B) {
  const Real c = Dot3(A, B);
  if (c < -1.0 + EPS_COINCIDE) {
    return PI;
  }
  if (c > 1.0 - EPS_COINCIDE) {
    return 0.0;
  }
  return std::acos(c);
}

Real SphericalAngle(Point3 P, Point3 Q, Point3 R, bool turning) {
  // t1 leaves Q pointing away from P, t2 leaves it pointing towards R.
  Point3 t1 = Cross(Cross(P, Q), Q);
  Point3 t2 = Cross(Cross(Q, R), Q);
  if (!Normalize3(t1) || !Normalize3(t2)) {
    return 0.0;
  }
  Real angle = std::fabs(ClampedAcos(Dot3(t1, t2)));
  if (!turning) {
    angle = angle - PI;
  }
  if (Dot3(Cross(t1, t2), Q) < 0.0) {
    angle = -angle;
  }
  return angle;
}

void PointAtArcToward(Point3 A, Point3& Q, Real a) {
  if (a < 0.0 || a + EPS_COINCIDE > PI) {
    return;
  }
  Point3 n = Cross(A, Q);
  if (!Normalize3(n)) {
    return;
  }
  const Point3 m = Cross(n, A);  // the unit tangent at A towards Q
  Q = std::cos(a) * A + std::sin(a) * m;
}

bool SphericalOffsetPoint(Point3 C, Point3 W, Point3& Q) {
  Point3 n = Cross(C, Q);
  if (!Normalize3(n)) {
    return false;
  }
  const Point3 m = Cross(n, C);  // the unit tangent at C towards Q
  const Real a = W.z * ClampedAcos(Dot3(Q, C));
  if (a + EPS_ZERO > PI) {
    return false;
  }
  Q = std::cos(a) * C + std::sin(a) * (W.x * m + W.y * n);
  return true;
}

void SmallCircleFrame(Point3 C, Point3 P, Point3 frame[3], Real& elevation) {
  frame[0] = Dot3(C, P) * C;
  frame[1] = P - frame[0];
  frame[2] = Cross(C, frame[1]);
  elevation = HALF_PI - VertexAngle3(P, ORIGIN3, C);
}

bool RotateNorthPoleFrame3(Point3 P, Point3& Q, bool forward) {
  const Point3 K{0, 0, 1};
  const Point3 n = Cross(P, K);
  const Real s = std::sqrt(Dot3(n, n));
  if (s < EPS_ZERO) {
    return P.z > 0.0;
  }
  const Point3 axis = (1.0 / s) * n;
  const Point3 q1 = Dot3(axis, Q) * axis;
  const Point3 q2 = Q - q1;
  const Point3 c = Cross(axis, q2);
  // The rotation by the angle between P and K: cosine P.z, sine s.
  Q = forward ? q1 + P.z * q2 + s * c : q1 + P.z * q2 - s * c;
  return true;
}

bool IntersectSphereCircles(Point3 N1, Point3 X1, Point3 N2, Point3 X2, Point3 out[2]) {
  Point3 d = Cross(N1, N2);
  // |N1 x N2| is sqrt(1 - k^2) for unit normals, without the cancellation of 1 - k^2 when the planes
  // are nearly parallel.
  const Real sine = std::sqrt(Dot3(d, d));
  if (!Normalize3(d)) {
    return false;
  }
  const Point3 e = Cross(d, N1);  // in the first plane, perpendicular to d
  const Real k = Dot3(N1, N2);
  const Real h1 = Dot3(N1, X1);
  const Real h2 = Dot3(N2, X2);
  const Real t = (h2 - k * h1) / sine;
  const Point3 L0 = h1 * N1 + t * e;  // a point of both planes
  // The chord lies within the segment L0 - d .. L0 + d, whose ends are reached exactly when both
  // circles are great circles: every code but MEET_NONE is a meeting.
  return IntersectLineSphere3(L0 - d, L0 + d, ORIGIN3, 1.0, out[0], out[1]) != MEET_NONE;
}
