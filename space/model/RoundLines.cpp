/*
 * Finds where a straight path meets a sphere, a disk or the side of a cylinder or cone, and
 * averages the vertices of a face. Each intersection reads one surface record, solves for the path
 * parameter and drops solutions off the path or off the kept part of the surface. The disk and
 * lateral tests use the frame stored in the record, so UpdateRoundSurface must have run since the
 * defining points last moved.
 */
#include "space/model/RoundLines.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Face.h"
#include "kernel/MeetingCases.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"
#include "space/model/SpaceFigure.h"

namespace {

constexpr Real kRimTolerance = 1e-13L;

// Where along the axis from O (0) to the pole Q (1) the foot of X lies.
Real AxialPosition(const Point3& X, const Point3& O, const Point3& Q) {
  // An axis of no length gives 0 instead of a division by zero. With O at height 0, Q at 2 and X
  // at 1 the result is 2 / 4 = 0.5.
  const Point3 axis = Q - O;
  const Real length2 = Dot3(axis, axis);
  if (length2 < EPS_ZERO) return 0;
  return Dot3(X - O, axis) / length2;
}

}  // namespace

bool IntersectSegmentSphere(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, short* mask,
                            Point3* points) {
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 O = figure.Position(s.points[0]);
  Point3 X1, X2;
  const short code = IntersectLineSphere3(A, B, O, s.r[0], X1, X2);
  const bool firstOnSegment = code == MEET_BEFORE_A_AND_ON_AB || code == MEET_BOTH_ON_AB;
  const bool secondOnSegment = code == MEET_ON_AB_AND_BEYOND_B || code == MEET_BOTH_ON_AB;
  // r[1] is the axial position beyond which the sphere is kept, and -1 marks a whole sphere. With
  // no outputs wanted, its pole need not be read.
  const bool whole = s.r[1] + 1 < EPS_ZERO;
  if (whole && mask == nullptr && points == nullptr) return firstOnSegment || secondOnSegment;
  const Point3 Q = figure.Position(s.points[1]);
  short hits = 0;
  if (firstOnSegment && AxialPosition(X1, O, Q) > s.r[1]) hits |= ROUND_HIT_FIRST;
  if (secondOnSegment && AxialPosition(X2, O, Q) > s.r[1]) hits |= ROUND_HIT_SECOND;
  if (points != nullptr) {
    points[0] = X1;
    points[1] = X2;
  }
  if (mask != nullptr) *mask = hits;
  return hits != 0;
}

bool IntersectSegmentDisk(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, Point3* point) {
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 O = figure.Position(s.points[0]);
  const Point3& n = s.u[2];
  const Real sA = Dot3(n, A - O);
  const Real den = Dot3(n, B - A);
  if (!(std::fabs(den) >= EPS_ZERO)) return false;  // parallel to the disk, or in its plane
  // The ends' signed heights give the crossing: A at 3 and B at -1 make den = -4 and t = 0.75. The
  // length of n cancels here, so the disk's u[2] need not be a unit vector.
  const Real t = -sA / den;
  if (!(t >= 0 && t <= 1)) return false;
  const Point3 X = A + t * (B - A);
  if (!(Distance3(X, O) <= s.r[0] + kRimTolerance)) return false;
  if (point != nullptr) *point = X;
  return true;
}

bool IntersectSegmentConeCylinder(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, short* mask,
                                  Point3* points, Real* reals, Real tLimit) {
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 O = figure.Position(s.points[0]);
  const Point3 &u1 = s.u[0], &u2 = s.u[1], &u3 = s.u[2];
  const Real R = s.r[0], h = s.r[2], H = s.r[3];
  const Point3 a = A - O, d = B - A;
  // Dot products give true coordinates only because UpdateAxisFrame leaves unit vectors at right
  // angles.
  const Real x0 = Dot3(a, u1), y0 = Dot3(a, u2), z0 = Dot3(a, u3);
  const Real dx = Dot3(d, u1), dy = Dot3(d, u2), dz = Dot3(d, u3);
  Real qa, qb, qc;
  const bool cylinder = H > INFINITE_DISTANCE;
  if (cylinder) {
    qa = dx * dx + dy * dy;
    qb = x0 * dx + y0 * dy;
    qc = x0 * x0 + y0 * y0 - R * R;
  } else {
    const Real R2 = R * R, H2 = H * H;
    // The cone x^2 + y^2 = R^2 (H - z)^2 / H^2 is multiplied by H^2 and the path put in. qb is
    // half the linear coefficient, hence no factors 2 and 4 in the discriminant and roots.
    qa = H2 * (dx * dx + dy * dy) - dz * dz * R2;
    qb = (H - z0) * dz * R2 + H2 * (x0 * dx + y0 * dy);
    qc = R2 * z0 * (2 * H - z0) + H2 * (x0 * x0 + y0 * y0 - R2);
  }
  const Real disc = qb * qb - qa * qc;
  if (!(disc >= EPS_ZERO)) return false;
  if (std::fabs(qa) + std::fabs(qb) < EPS_ZERO) return false;
  Real t[2];
  if (std::fabs(qa) >= EPS_ZERO) {
    const Real root = std::sqrt(disc);
    t[0] = (-qb - root) / qa;
    t[1] = (-qb + root) / qa;
  } else {
    // Without the square term the equation is 2 qb t + qc = 0; the usual formula would divide by
    // almost zero.
    t[0] = t[1] = -qc / (2 * qb);
  }
  short hits = 0;
  for (int k = 0; k < 2; ++k) {
    const Real z = z0 + t[k] * dz;
    if (z > 0 && z < h && t[k] > 0 && t[k] < tLimit) hits |= static_cast<short>(1 << k);
  }
  // Without a mask, `points` and `reals` stay unwritten even when given.
  if (mask == nullptr) return hits != 0;
  *mask = hits;
  for (int k = 0; k < 2; ++k) {
    if ((hits & (1 << k)) == 0) continue;
    const Point3 X = A + t[k] * d;
    if (points != nullptr) points[k] = X;
    if (reals != nullptr) {
      const Real z = z0 + t[k] * dz;
      // The normal leans towards the apex by `lift`. With R = 3, H = 6 and z = 2 the radius is 2
      // and lift = 9 / 36 * 4 = 1, and (2, 0, 1) is perpendicular to the generator (3, 0, -6).
      const Real lift = cylinder ? 0 : (R * R / (H * H)) * (H - z);
      Point3 normal = X - O - (z - lift) * u3;
      Normalize3(normal);
      reals[k] = t[k];
      reals[2 + k] = std::fabs(Dot3(normal, d));
    }
  }
  return hits != 0;
}

Point3 ComputeFaceCentroid(const SpaceFigure& figure, const Face& face) {
  Point3 sum;
  if (face.vertexCount <= 0) return sum;
  for (int k = 0; k < face.vertexCount; ++k) sum = sum + figure.Position(face.vertices[k]);
  return (1 / static_cast<Real>(face.vertexCount)) * sum;
}
