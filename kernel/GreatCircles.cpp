#include "kernel/GreatCircles.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/SphereTriangle.h"
#include "kernel/Vector3.h"

namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}

}  // namespace

void RotateToward3(Point3 P, Point3 Q, Real t, Point3& out) {
  Point3 N = Cross(P, Q);
  const Real s = std::sqrt(Dot3(N, N));
  if (s < EPS_ZERO) {
    out = P;
    return;
  }
  // asin(|P x Q|) would give the supplement of an obtuse angle and read |P x Q| as a sine even when Q
  // is not a unit vector; the angle from both its sine and cosine is right in every case.
  const Real theta = std::atan2(s, Dot3(P, Q));
  N = (1.0 / s) * N;
  const Real turn = t * theta;
  out = std::cos(turn) * P + std::sin(turn) * Cross(N, P);
}

void SphericalCentroid(Point3 A, Point3 B, Point3 C, Point3& out) {
  Point3 mab;
  Point3 mbc;
  Midpoint3(mab, A, B);
  Midpoint3(mbc, B, C);
  // Normals of the median planes from C and from A.
  Point3 n1 = Cross(C, mab);
  Point3 n2 = Cross(A, mbc);
  if (!Normalize3(n1)) {
    out = mab;
    return;
  }
  if (!Normalize3(n2)) {
    out = mbc;
    return;
  }
  Point3 G = Cross(n1, n2);
  if (Normalize3(G)) {
    if (!SameSideOfPlane3(A, B, C, G)) {
      G = -1.0 * G;
    }
    out = G;
    return;
  }
  RotateToward3(A, mbc, 0.6666666666666666, out);
}

short GreatCircleFrame(Point3 A, Point3 B, Point3 frame[3], Real& angle) {
  frame[0] = A;
  angle = VertexAngle3(A, ORIGIN3, B);
  frame[2] = Cross(A, B);
  if (!Normalize3(frame[2])) {
    return ERR_COLLINEAR_POINTS;
  }
  frame[1] = Cross(frame[2], A);
  return 0;
}
