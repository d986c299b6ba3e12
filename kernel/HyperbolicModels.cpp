#include "kernel/HyperbolicModels.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"

namespace {

// Above this squared distance from the origin a disk line's carrying circle is drawn straight.
constexpr Real FAR_CENTRE_SQUARED = 1e6;

// The guard of every division by a squared modulus: below EPS_ZERO it counts as EPS_ZERO.
constexpr Real INVERSE_OF_EPS_ZERO = 1e16;

Point2 Conj(Point2 z) { return {z.x, -z.y}; }
Point2 Mul(Point2 a, Point2 b) { return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x}; }
Real Norm(Point2 z) { return z.x * z.x + z.y * z.y; }

// num / den as num conj(den) f, with f = 1 / |den|^2, or 1e16 when |den|^2 < EPS_ZERO.
Point2 Divide(Point2 num, Point2 den) {
  const Real q = Norm(den);
  const Real f = q < EPS_ZERO ? INVERSE_OF_EPS_ZERO : 1.0 / q;
  return Mul(num, Conj(den)) * f;
}

// |z|, taken as 0 when its square is below EPS_ZERO.
Real GuardedLength(Point2 z) {
  const Real q = Norm(z);
  return q < EPS_ZERO ? 0.0 : std::sqrt(q);
}

// The disk radius of a circle of hyperbolic radius d about the centre: tanh(d / 2). A distance so
// large that e^d overflows lies on the boundary (inf / inf would give no number at all).
Real DiskRadiusOfDistance(Real d) {
  const Real e = std::exp(d);
  if (std::isinf(e)) return 1.0;
  return (e - 1.0) / (e + 1.0);
}

// The disk point at the centre's direction to p scaled so that its hyperbolic distance from the
// centre is x times that of p; rho is |p|, and p stays as it is when rho is not above EPS_ZERO.
Point2 ScaleDistanceFromCentre(Point2 p, Real rho, Real x) {
  if (rho <= EPS_ZERO) return p;
  const Real d = std::log((1.0 + rho) / (1.0 - rho));
  return p * (DiskRadiusOfDistance(x * d) / rho);
}

// The inverse of R in the circle about O with squared radius rho2. False for a point at the centre
// (both defining points within 1e-8 of it), whose inverse lies at infinity: a circle through it is
// the straight line through the two points.
bool InverseInCircle(Point2 O, Real rho2, Point2 R, Point2& inverse) {
  const Point2 offset = R - O;
  const Real q = Norm(offset);
  if (q < EPS_ZERO) return false;
  inverse = O + offset * (rho2 / q);
  return true;
}

// end[1] on Q's side: swap the ends when P is nearer the second one.
void PutEndsOnTheirSides(Point2 P, Point2 Q, Point2 ends[2]) {
  if (Distance2(P, ends[1]) < Distance2(Q, ends[1])) std::swap(ends[0], ends[1]);
}

}  // namespace

Real PlaneDistance(HyperbolicModel model, bool hyperbolic, Point2 P, Point2 Q) {
  return hyperbolic ? HyperbolicDistance(model, P, Q) : Distance2(P, Q);
}

Real HyperbolicDistance(HyperbolicModel model, Point2 P, Point2 Q) {
  const Real n = GuardedLength(P - Q);
  const Point2 D = model == HyperbolicModel::HalfPlane ? P - Conj(Q) : Point2{1.0, 0.0} - Mul(Conj(P), Q);
  const Real d = GuardedLength(D);
  if (d < EPS_COINCIDE) return INFINITE_DISTANCE;
  Real q = n / d;
  if (q + EPS_COINCIDE > 1.0) q = 1.0 - EPS_COINCIDE;
  return std::log((1.0 + q) / (1.0 - q));
}

void DiskToHalfPlane(Point2& P) { P = Divide({P.x, 1.0 + P.y}, {1.0 - P.y, P.x}); }

void HalfPlaneToDisk(Point2& P) { P = Divide({P.x, P.y - 1.0}, {1.0 + P.y, -P.x}); }

bool MoveToOrigin(HyperbolicModel model, Point2 A, Point2& P, bool diskPoints) {
  if (model == HyperbolicModel::HalfPlane && !diskPoints) {
    HalfPlaneToDisk(A);
    HalfPlaneToDisk(P);
  }
  const Point2 D = Point2{1.0, 0.0} - Mul(Conj(A), P);
  if (std::fabs(D.x) + std::fabs(D.y) < EPS_COINCIDE) return false;
  P = Divide(P - A, D);
  return true;
}

bool MoveFromOrigin(HyperbolicModel model, Point2 A, Point2& P, bool diskPoints) {
  const bool convert = model == HyperbolicModel::HalfPlane && !diskPoints;
  if (convert) HalfPlaneToDisk(A);
  const Point2 D = Point2{1.0, 0.0} + Mul(Conj(A), P);
  if (std::fabs(D.x) + std::fabs(D.y) < EPS_COINCIDE) return false;
  P = Divide(P + A, D);
  if (convert) DiskToHalfPlane(P);
  return true;
}

Real HyperbolicVertexAngle(HyperbolicModel model, Point2 A, Point2 V, Point2 B) {
  MoveToOrigin(model, V, A, false);
  MoveToOrigin(model, V, B, false);
  const bool opposite = Dot2(A, B) < 0;
  if (Norm(A) < EPS_COINCIDE || Norm(B) < EPS_COINCIDE) return 0;
  const Real alpha = VertexAngle(A, ORIGIN2, B);
  // VertexAngle reads very short arms as 0; the sign of the dot product tells a straight angle.
  if (std::fabs(alpha) < 0.1 && opposite) return PI;
  if (std::fabs(alpha) > 3.0 && !opposite) return 0;
  return alpha;
}

short HyperbolicLineThroughPoints(HyperbolicModel model, Point2 P, Point2 Q, Point2 ends[2], Point2& centre,
                                  bool& straight) {
  return model == HyperbolicModel::HalfPlane ? HalfPlaneLineThroughPoints(P, Q, ends, centre, straight)
                                             : DiskLineThroughPoints(P, Q, ends, centre, straight);
}

short DiskLineThroughPoints(Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight) {
  centre = UNIT_X2;
  if (TaxicabDistance2(P, Q) < EPS_COINCIDE) return ERR_COINCIDENT_POINTS;
  // The carrying circle is orthogonal to the unit circle, so it passes through the inverse of each
  // of its points; the inverse of the centre does not exist, so then Q's is used. When P, Q and that
  // inverse are collinear the line is a diameter.
  const Point2 R = Norm(P) < EPS_COINCIDE ? Q : P;
  Point2 inverse;
  straight = !InverseInCircle(ORIGIN2, 1.0, R, inverse) || !Circumcentre2(Q, P, inverse, centre);
  if (straight) {
    centre = {INFINITE_DISTANCE, INFINITE_DISTANCE};
    IntersectLineCircle2(Q, P, ORIGIN2, 1.0, ends);
    PutEndsOnTheirSides(P, Q, ends);
    return 0;
  }
  // The ends from the isometry that takes P to the centre, where the line is the diameter towards the image
  // of Q: its ends there are plus and minus that direction, and the isometry takes them back onto the unit
  // circle. Unlike the meeting of two circles, this stays exact when the line nearly passes the centre and its
  // carrying circle is huge.
  Point2 q = Q;
  Point2 towardQ{1.0, 0.0};
  if (MoveToOrigin(HyperbolicModel::Disk, P, q, true) && Norm(q) > 0) towardQ = q * (1.0 / std::sqrt(Norm(q)));
  ends[0] = towardQ * -1.0;
  ends[1] = towardQ;
  for (int k = 0; k < 2; ++k) MoveFromOrigin(HyperbolicModel::Disk, P, ends[k], true);
  // The carrying circle's centre is where the tangents at the ends meet.
  const Real cosine = Dot2(ends[0], ends[1]);
  if (1.0 + cosine > EPS_ZERO) centre = (ends[0] + ends[1]) * (1.0 / (1.0 + cosine));
  PutEndsOnTheirSides(P, Q, ends);
  if (Norm(centre) > FAR_CENTRE_SQUARED) straight = true;
  return 0;
}

short HalfPlaneLineThroughPoints(Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight) {
  centre = UNIT_X2;
  if (TaxicabDistance2(P, Q) < EPS_COINCIDE) return ERR_COINCIDENT_POINTS;
  // The carrying circle passes through Q's mirror image in the real axis; the triple is collinear
  // exactly when P and Q lie on one vertical.
  straight = !Circumcentre2(Q, P, Conj(Q), centre);
  if (straight) {
    // A vertical half-line: its ideal ends are its foot and the point at infinity above it. Both are
    // written, so that the record never keeps the ends of the line it held before.
    centre = {P.x, 0.0};
    ends[0] = centre;
    ends[1] = {P.x, INFINITE_DISTANCE};
  } else {
    centre.y = 0;
    const Real r = Distance2(centre, P);
    ends[0] = {centre.x - r, 0.0};
    ends[1] = {centre.x + r, 0.0};
  }
  PutEndsOnTheirSides(P, Q, ends);
  return 0;
}

short PoincareLink(Point2 O, Point2 T, Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight) {
  if (TaxicabDistance2(P, Q) < EPS_COINCIDE) return ERR_COINCIDENT_POINTS;
  const Real rho2 = Norm(T - O);
  Point2 inverse;
  straight = !InverseInCircle(O, rho2, Norm(P - O) < EPS_COINCIDE ? Q : P, inverse) ||
             !Circumcentre2(P, Q, inverse, centre);
  if (straight) centre = {INFINITE_DISTANCE, INFINITE_DISTANCE};
  if (straight) {
    IntersectLineCircle2(Q, P, O, std::sqrt(rho2), ends);
  } else {
    IntersectCircles2(O, T, centre, inverse, ends);
  }
  PutEndsOnTheirSides(P, Q, ends);
  return 0;
}

bool HyperbolicCircleCentre(HyperbolicModel model, Point2 Z, Point2 P, Point2& E) {
  E = Z;
  const Real d = HyperbolicDistance(model, Z, P);
  if (d < EPS_COINCIDE) return false;
  // u: the direction, seen with Z at the centre, of the Euclidean line that carries the circle's
  // Euclidean centre: the vertical through Z in the half-plane, the diameter through Z in the disk.
  Point2 u = Z;
  if (model == HyperbolicModel::HalfPlane) {
    u = {Z.x, Z.y + 1.0};
    MoveToOrigin(model, Z, u, false);
  } else if (Norm(Z) < EPS_COINCIDE) {
    return true;  // a circle about the disk's centre is a Euclidean circle about it
  }
  const Real r = DiskRadiusOfDistance(d);
  Point2 E1 = u;
  SetLength2(E1, r);
  Point2 E2 = E1 * -1.0;
  MoveFromOrigin(model, Z, E1, false);
  MoveFromOrigin(model, Z, E2, false);
  Midpoint2(E, E1, E2);
  return true;
}

void HyperbolicPointAtRatio(HyperbolicModel model, Point2 A, Point2 B, Real x, Point2& out) {
  MoveToOrigin(model, A, B, false);
  out = ScaleDistanceFromCentre(B, GuardedLength(B), x);
  MoveFromOrigin(model, A, out, false);
}

bool PointAtHyperbolicDistance(HyperbolicModel model, Point2 A, Point2& P, Real d) {
  Point2 moved = P;
  MoveToOrigin(model, A, moved, false);
  if (!SetLength2(moved, DiskRadiusOfDistance(d))) return false;
  MoveFromOrigin(model, A, moved, false);
  P = moved;
  return true;
}

void HyperbolicRotate(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Point2& out) {
  if (Distance2(P, Z) < EPS_COINCIDE) {
    out = Z;
    return;
  }
  MoveToOrigin(model, Z, P, false);
  Rotate2(P, angle);
  MoveFromOrigin(model, Z, P, false);
  out = P;
}

bool HyperbolicRotateCosSin(HyperbolicModel model, Point2 Z, Real c, Real s, Point2& P) {
  MoveToOrigin(model, Z, P, false);
  P = {P.x * c - P.y * s, P.x * s + P.y * c};
  return MoveFromOrigin(model, Z, P, false);
}

void HyperbolicRotateScale(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Real x, Point2& out) {
  MoveToOrigin(model, Z, P, false);
  Rotate2(P, angle);
  // The plain length here: a point nearer Z than 1e-8 is still moved to x times its distance.
  if (std::fabs(x - 1.0) > EPS_ZERO) P = ScaleDistanceFromCentre(P, std::sqrt(Norm(P)), x);
  MoveFromOrigin(model, Z, P, false);
  out = P;
}

bool HyperbolicRayPoint(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Point2& out) {
  MoveToOrigin(model, Z, P, false);
  Rotate2(P, angle);
  SetLength2(P, RAY_POINT_RADIUS);
  out = P;
  return MoveFromOrigin(model, Z, out, false);
}

bool OutsideHyperbolicModel(Point2 world, bool halfPlane) {
  constexpr Real kModelEdge = 1e-16L;
  if (halfPlane) return world.y < kModelEdge;
  const Real squared = world.x * world.x + world.y * world.y;
  const Real radius = squared < kModelEdge ? Real{0} : std::sqrt(squared);
  return radius + kModelEdge > 1;
}
