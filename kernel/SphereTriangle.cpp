#include "kernel/SphereTriangle.h"

#include <initializer_list>

#include "kernel/Vector3.h"

namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}

// The foot of the point I on the great circle with the unit pole n.
Point3 FootOnGreatCircle(Point3 n, Point3 I) { return Cross(n, Cross(I, n)); }

}  // namespace

bool SameSideOfPlane3(Point3 A, Point3 B, Point3 C, Point3 D) {
  const Point3 n = Cross(B - A, C - B);
  return Dot3(n, D) * Dot3(n, A) > 0.0;
}

bool SphericalCircumcentre(Point3 A, Point3 B, Point3 C, Point3& out) {
  Point3 m1;
  Point3 m2;
  Midpoint3(m1, A, B);
  Midpoint3(m2, B, C);
  // Poles of the great circles that bisect AB and BC at right angles.
  const Point3 b1 = Cross(Cross(A, B), m1);
  const Point3 b2 = Cross(Cross(B, C), m2);
  out = Cross(b1, b2);
  if (!SameSideOfPlane3(A, B, C, out)) {
    out = -1.0 * out;
  }
  return Normalize3(out);
}

void SphericalIncircle(const Point3 triangle[3], Point3 out[4]) {
  const Point3 A = triangle[0];
  const Point3 B = triangle[1];
  const Point3 C = triangle[2];
  Point3 nAB = Cross(A, B);
  Point3 nBC = Cross(B, C);
  Point3 nCA = Cross(C, A);
  Normalize3(nAB);
  Normalize3(nBC);
  Normalize3(nCA);
  // The direction at the same (signed) distance from the three side planes.
  Point3 I = Cross(nAB - nBC, nCA - nBC);
  if (!SameSideOfPlane3(A, B, C, I)) {
    I = -1.0 * I;
  }
  out[0] = I;
  for (Point3* n : {&nAB, &nBC, &nCA}) {
    if (Dot3(*n, I) < 0.0) {
      *n = -1.0 * *n;
    }
  }
  out[1] = FootOnGreatCircle(nBC, I);
  out[2] = FootOnGreatCircle(nCA, I);
  out[3] = FootOnGreatCircle(nAB, I);
  for (int i = 0; i < 4; ++i) {
    Normalize3(out[i]);
  }
}

bool SphericalExcircle(const Point3 V[3], Point3 out[4]) {
  Point3 n01 = Cross(V[0], V[1]);
  Point3 n12 = Cross(V[1], V[2]);
  Point3 n20 = Cross(V[2], V[0]);
  if (!Normalize3(n01) || !Normalize3(n12) || !Normalize3(n20)) {
    return false;
  }
  // The outer bisectors at V1 and V2 have the poles n01 + n12 and n12 + n20.
  Point3 E = Cross(n01 + n12, n12 + n20);
  // Listing the triangle the other way round reverses the cross product, so the pole is chosen by
  // the same side test as the circumcentre and the incentre. The excentre's direction is
  // -sin a V0 + sin b V1 + sin c V2 (a, b, c the sides opposite V0, V1, V2), and sin b + sin c > sin a
  // in every spherical triangle, so it always lies on the triangle's side of that plane.
  if (!SameSideOfPlane3(V[0], V[1], V[2], E)) {
    E = -1.0 * E;
  }
  if (!Normalize3(E)) {
    return false;
  }
  out[0] = E;
  out[1] = FootOnGreatCircle(n12, E);
  out[2] = FootOnGreatCircle(n20, E);
  out[3] = FootOnGreatCircle(n01, E);
  for (int i = 1; i < 4; ++i) {
    Normalize3(out[i]);
  }
  return true;
}
