#include "kernel/SpaceLines3.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"
#include "kernel/LineFoot.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"

namespace {
// 1 / g, with a near-zero g standing for a point at the program's infinite distance.
Real FarInverse(Real g) {
  if (std::fabs(g) < EPS_ZERO) {
    return g > 0 ? INFINITE_DISTANCE : -INFINITE_DISTANCE;
  }
  return 1.0 / g;
}

// Row i of the system: the coefficients and the matching component of the right-hand side.
struct Row {
  Point3 a;
  Real b;
};
}  // namespace

bool DistanceToLine3(Point3 P, Point3 A, Point3 B, Point3& foot, Real& dist, Real& distA, Real& t) {
  foot = P;
  return DistanceToLineOf<SpaceMetric>(P, A, B, foot, dist, distA, t);
}

short IntersectLineSphere3(Point3 A, Point3 B, Point3 centre, Real r, Point3& first, Point3& second) {
  return MeetLineRound<SpaceMetric>(A, B, centre, r, first, second);
}

short SolveLinear3(Point3 R0, Point3 R1, Point3 R2, Point3 b, Point3& out) {
  Row r0{R0, b.x};
  Row r1{R1, b.y};
  Row r2{R2, b.z};
  if (std::fabs(r0.a.x) < EPS_ZERO) {
    if (std::fabs(r1.a.x) >= EPS_ZERO) {
      std::swap(r0, r1);
    } else if (std::fabs(r2.a.x) >= EPS_ZERO) {
      std::swap(r0, r2);
    } else {
      return ERR_MISMATCH;
    }
  }
  r0.a.y /= r0.a.x;
  r0.a.z /= r0.a.x;
  r0.b /= r0.a.x;
  for (Row* row : {&r1, &r2}) {
    row->a.y -= row->a.x * r0.a.y;
    row->a.z -= row->a.x * r0.a.z;
    row->b -= row->a.x * r0.b;
  }
  if (std::fabs(r1.a.y) < EPS_ZERO) {
    if (std::fabs(r2.a.y) < EPS_ZERO) {
      return ERR_MISMATCH;
    }
    std::swap(r1, r2);
  }
  r1.a.z /= r1.a.y;
  r1.b /= r1.a.y;
  r0.a.z -= r0.a.y * r1.a.z;
  r0.b -= r0.a.y * r1.b;
  r2.a.z -= r2.a.y * r1.a.z;
  r2.b -= r2.a.y * r1.b;
  if (std::fabs(r2.a.z) < EPS_ZERO) {
    return ERR_MISMATCH;
  }
  const Real z = r2.b / r2.a.z;
  out = {r0.b - r0.a.z * z, r1.b - r1.a.z * z, z};
  return 0;
}

void FramePoint3(Point3 O, Point3 U, Point3 V, Real s, Real t, Point3& out) { out = O + s * U + t * V; }

void FramePointScaled3(Point3 O, Point3 U, Point3 V, Real g, Real t, Point3& out) {
  const Real k = FarInverse(g);
  out = O + k * U + (k * t) * V;
}

void FrameRationalPoint3(Point3 O, Point3 U, Point3 V, Real g, Real t, Point3& out) {
  const Real k = FarInverse(g + 1.0);
  out = O + (2.0 * g * k) * U + (2.0 * t * k) * V;
}

bool SolveTrigEquation(Real a, Real b, Real c, Real angles[2]) {
  const Real q = a * a + b * b;
  if (q < EPS_ZERO) {
    return false;
  }
  const Real inverse = 1.0 / std::sqrt(q);
  a *= inverse;
  b *= inverse;
  c *= inverse;
  if (std::fabs(c) > 1.0) {
    return false;
  }
  if (a < 0) {
    a = -a;
    b = -b;
    c = -c;
  }
  // sin phi = a, cos phi = b, so the equation reads sin(x + phi) = c. Rounding may leave a a hair
  // above 1, where asin has no value.
  Real phi = std::asin(a > 1.0 ? Real(1.0) : a);
  if (b < 0) {
    phi = PI - phi;
  }
  const Real psi = std::asin(c);
  angles[0] = psi - phi;
  angles[1] = (PI - psi) - phi;
  for (int i = 0; i < 2; ++i) {
    if (angles[i] < 0) {
      angles[i] += 2.0 * PI;
    }
  }
  return true;
}

bool CurvePlaneAngles(Point3 O, Point3 U, Point3 V, Point3 n, Real d, Real angles[2], bool ellipse) {
  if (ellipse) {
    return SolveTrigEquation(Dot3(n, U), Dot3(n, V), d - Dot3(n, O), angles);
  }
  // n . (O + sec x U + tan x V) = d, multiplied by cos x.
  return SolveTrigEquation(Dot3(n, O) - d, Dot3(n, V), -Dot3(n, U), angles);
}

bool CurvePlaneAnglesDoubled(Point3 O, Point3 U, Point3 V, Point3 n, Real d, Real angles[2]) {
  const Real nO = Dot3(n, O);
  return SolveTrigEquation(nO + 2.0 * Dot3(n, V) - d, nO + 2.0 * Dot3(n, U) - d, d - nO, angles);
}
