#include "kernel/SphereTangents.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/SpaceLines3.h"
#include "kernel/SphereArcs.h"
#include "kernel/SphereTriangle.h"
#include "kernel/Vector3.h"

namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}

}  // namespace

void Combine3(const Point3 points[3], const Real weights[3], Point3& out) {
  Point3 sum;
  for (int i = 0; i < 3; ++i) {
    sum = sum + weights[i] * points[i];
  }
  out = sum;
}

short SphericalTangentsFromPoint(Point3 K, Point3 S, Point3 P, Point3 out[2]) {
  const Real c = Dot3(K, S);  // cosine of the circle's radius
  const Real e = Dot3(K, P);  // cosine of P's distance from the pole
  // P inside or on the circle has no tangent; nor has a circle of 90 degrees or more, whose outside
  // is a cap smaller than a hemisphere around -K, where every great circle crosses it.
  if (c < e + EPS_ZERO || c < EPS_ZERO) {
    return NO_TANGENT_THROUGH_POINT;
  }
  Point3 N = Cross(K, P);
  if (!Normalize3(N)) {
    return NO_TANGENT_THROUGH_POINT;
  }
  const Point3 W = Cross(P, N);
  // The touching points T satisfy T . P = e / c (right angle at T) and T . K = c; U lies on both
  // planes, and their common line runs along N.
  const Point3 U = (e / c) * P + (std::fabs(c - e * e / c) / std::sqrt(1.0 - e * e)) * W;
  // From a point inside the cap opposite the circle every great circle crosses the circle: the line
  // then misses the sphere.
  if (IntersectLineSphere3(U - N, U + N, ORIGIN3, 1.0, out[0], out[1]) == MEET_NONE) {
    return NO_TANGENT_THROUGH_POINT;
  }
  return 0;
}

short SphericalCommonTangents(Point3 K1, Point3 S1, Point3 K2, Point3 S2, bool inner, Point3 out1[2],
                              Point3 out2[2]) {
  const Real d = AngleBetweenUnit3(K1, K2);
  const Real r1 = AngleBetweenUnit3(K1, S1);
  const Real r2 = AngleBetweenUnit3(K2, S2);
  if ((inner && d < r1 + r2 + EPS_ZERO) || (!inner && d < std::fabs(r1 - r2) + EPS_ZERO) || !(d > EPS_ZERO)) {
    return NO_COMMON_SPHERE_TANGENT;
  }
  // Unlike the plane, the sphere also bounds the distance of the poles from above: a tangent great
  // circle has its pole at 90 degrees minus r1 from K1 and at 90 degrees minus (outer) or plus
  // (inner) r2 from K2, which the triangle inequality allows only while d < pi - r1 - r2 (outer)
  // or d < pi - |r1 - r2| (inner). Two circles of 50 degrees a quarter turn apart have neither kind.
  if ((inner && d + std::fabs(r1 - r2) > PI - EPS_ZERO) || (!inner && d + r1 + r2 > PI - EPS_ZERO)) {
    return NO_COMMON_SPHERE_TANGENT;
  }
  const Real s1 = std::sin(r1);
  const Real s2 = std::sin(r2);
  const Real sign = inner ? Real(1.0) : Real(-1.0);
  const Real D = s1 * s1 + s2 * s2 + sign * 2.0 * s1 * s2 * std::cos(d);
  if (D < EPS_COINCIDE) {
    return NO_COMMON_SPHERE_TANGENT;
  }
  // The centre of similarity H lies on the great circle of the poles at the arc x from K1, beyond K1
  // for outer tangents and towards K2 for inner ones, where sin r1 / sin |HK1| = sin r2 / sin |HK2|
  // (the spherical sine rule in the right triangles at the touching points). That gives
  // tan x = s1 sin d / (s2 + s1 cos d) for inner and s1 sin d / (s2 - s1 cos d) for outer tangents.
  // x exceeds a right angle when that divisor is negative (a large circle close to a small one), so
  // it is taken from both its sine and cosine: asin would fold it back below 90 degrees and put H
  // where no tangent passes.
  Real x = std::atan2(s1 * std::sin(d), s2 + sign * s1 * std::cos(d));
  if (inner) {
    x = -x;
  }
  Point3 H = K1;
  PointAtArcToward(K2, H, d + x);
  if (SphericalTangentsFromPoint(K1, S1, H, out1) != 0 || SphericalTangentsFromPoint(K2, S2, H, out2) != 0) {
    return NO_COMMON_SPHERE_TANGENT;
  }
  return 0;
}

short SphericalSoddyCircles(const Point3 poles[3], const Point3 touches[3], Point3 out1[4], Point3 out2[4]) {
  Point3 N = Cross(poles[1], poles[2]);
  if (!Normalize3(N)) {
    return SODDY_NOTHING;
  }
  if (Dot3(N, poles[0]) < 0.0) {
    N = -1.0 * N;
  }
  // Stereographic projection from T, where circles 1 and 2 touch, onto the plane spanned by J and N
  // turns them into the parallel lines x = q1.x and x = q2.x, and circle 0 into the circle between
  // them touching them at q1 and q2.
  const Point3 T = touches[0];
  const Point3 J = Cross(N, T);
  const Point3 frame[3] = {J, N, T};
  Point2 q[2];
  for (int i = 0; i < 2; ++i) {
    const Point3 p = touches[i + 1];
    const Real den = 1.0 - Dot3(p, T);
    if (std::fabs(den) < EPS_ZERO) {
      return SODDY_NOTHING;
    }
    q[i] = {Dot3(p, J) / den, Dot3(p, N) / den};
  }
  const Real g = std::fabs(q[0].x - q[1].x);
  const Real m = (q[0].x + q[1].x) / 2.0;
  const auto back = [&frame](Point2 p, Point3& out) {
    const Real s = p.x * p.x + p.y * p.y;
    const Real k = 1.0 / (s + 1.0);
    const Real weights[3] = {2.0 * k * p.x, 2.0 * k * p.y, (s - 1.0) * k};
    Combine3(frame, weights, out);
  };
  // The Soddy circles' images are the circles of the same diameter g beside circle 0's image.
  for (int solution = 0; solution < 2; ++solution) {
    Point3* out = solution == 0 ? out1 : out2;
    const Real o = solution == 0 ? g : -g;
    back({q[0].x, q[0].y + o}, out[2]);
    back({q[1].x, q[0].y + o}, out[3]);
    back({m, q[1].y + o / 2.0}, out[1]);
  }
  short result = 0;
  if (!SphericalCircumcentre(out2[1], out2[2], out2[3], out2[0])) {
    result += SODDY_NO_SECOND_POLE;
  }
  if (!SphericalCircumcentre(out1[1], out1[2], out1[3], out1[0])) {
    result += SODDY_NO_FIRST_POLE;
  }
  return result;
}
