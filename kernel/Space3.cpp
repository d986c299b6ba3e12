#include "kernel/Space3.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LineFoot.h"
#include "kernel/Vector3.h"

namespace {
// A determinant too small to divide by keeps its sign and becomes +-EPS_ZERO, so that degenerate
// input still yields a (far) finite point.
Real ClampDeterminant(Real det) { return det >= 0 ? Real(EPS_ZERO) : -EPS_ZERO; }
}  // namespace

bool FootOnLine3(Point3 P, Point3 A, Point3 B, Point3& foot, Real& t) {
  foot = P;
  return FootOnLineOf<SpaceMetric>(P, A, B, foot, t);
}

void SplitAlong3(Point3 v, Point3 dir, Point3& along, Point3& rest) {
  const Real q = Dot3(dir, dir);
  if (q < EPS_ZERO) {
    along = ORIGIN3;
    rest = v;
    return;
  }
  along = (Dot3(v, dir) / q) * dir;
  rest = v - along;
}

bool PlaneNormal3(Point3 A, Point3 B, Point3 C, Point3& normal, bool normalise) {
  const Point3 u = A - B;
  const Point3 w = C - B;
  Point3 n;
  Cross3(n, w, u);
  normal = n;
  Point3 unit = n;
  const bool done = Normalize3(unit);
  if (normalise) {
    normal = unit;
  }
  if (done) {
    return true;
  }
  // Collinear or coincident points: any unit vector across A - B will do as a normal.
  if (std::fabs(u.x) > EPS_ZERO || std::fabs(u.y) > EPS_ZERO) {
    normal = {-u.y, u.x, 0.0};
    Normalize3(normal);
  } else {
    normal = {1.0, 0.0, 0.0};
  }
  return false;
}

short Circumcentre3(Point3 A, Point3 B, Point3 C, Point3& centre) {
  const Point3 u = B - A;
  const Point3 v = C - A;
  const Real uu = Dot3(u, u);
  const Real vv = Dot3(v, v);
  const Real uv = Dot3(u, v);
  Real D = 2.0 * (uu * vv - uv * uv);
  short status = 0;
  if (std::fabs(D) < EPS_ZERO) {
    status = ERR_COLLINEAR_POINTS;
    D = ClampDeterminant(D);
  }
  const Real inverse = 1.0 / D;
  centre = A + ((uu - uv) * vv * inverse) * u + ((vv - uv) * uu * inverse) * v;
  return status;
}

void InsphereOfTetrahedron3(Point3 A, Point3 B, Point3 C, Point3 D, Point3& centre, Point3& touchA, Point3& touchB,
                            Point3& touchC, Point3& touchD) {
  const Point3 u = B - A;
  const Point3 v = C - A;
  const Point3 w = D - A;
  const Real T = Triple3(u, v, w);  // six times the signed volume
  // Face normals named by the vertex they face: nD is the normal of ABC, and so on.
  Point3 nD;
  Point3 nB;
  Point3 nC;
  Cross3(nD, u, v);
  Cross3(nB, v, w);
  Cross3(nC, w, u);
  const Real sD = std::sqrt(Dot3(nD, nD));
  const Real sB = std::sqrt(Dot3(nB, nB));
  const Real sC = std::sqrt(Dot3(nC, nC));
  const Point3 sumBCD = nD + nB + nC;
  const Real sA = std::sqrt(Dot3(sumBCD, sumBCD));
  const Real S = sA + sB + sC + sD;  // twice the surface area
  if (std::fabs(T) < EPS_ZERO || S < EPS_ZERO) {
    centre = touchA = touchB = touchC = touchD = B;
    return;
  }
  // The incentre is the average of the vertices weighted by the areas of the opposite faces.
  const Point3 I = A + (1.0 / S) * (sB * u + sC * v + sD * w);
  Point3 nA;
  Cross3(nA, C - B, D - B);
  // Inradius 3V / area, signed like T, so that the normals below point from I towards the faces
  // whatever the orientation of the vertices.
  const Real r = T / (sB + sC + sD + std::sqrt(Dot3(nA, nA)));
  SetLength3(nA, r);
  SetLength3(nB, r);
  SetLength3(nC, r);
  SetLength3(nD, r);
  centre = I;
  touchA = I + nA;
  touchB = I - nB;
  touchC = I - nC;
  touchD = I - nD;
}

short SphereThroughFourPoints3(Point3 A, Point3 B, Point3 C, Point3 D, Point3& centre) {
  const Point3 u = B - A;
  const Point3 v = C - A;
  const Point3 w = D - A;
  // The offset X of the centre from A is as far from A as from each other point:
  // u . X = |u|^2 / 2, and the same for v and w. Cramer's rule on the columns of that system.
  const Point3 h{Dot3(u, u) * 0.5, Dot3(v, v) * 0.5, Dot3(w, w) * 0.5};
  const Point3 colX{u.x, v.x, w.x};
  const Point3 colY{u.y, v.y, w.y};
  const Point3 colZ{u.z, v.z, w.z};
  Real det = Triple3(colX, colY, colZ);
  short status = 0;
  if (std::fabs(det) < EPS_ZERO) {
    status = ERR_COPLANAR_POINTS;
    det = ClampDeterminant(det);
  }
  const Real inverse = 1.0 / det;
  const Point3 X{Triple3(h, colY, colZ) * inverse, Triple3(colX, h, colZ) * inverse, Triple3(colX, colY, h) * inverse};
  centre = A + X;
  return status;
}
