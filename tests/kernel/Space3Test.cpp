/*
 * Checks feet of perpendiculars, normals, circumscribed centres and inscribed spheres in two ways:
 * worked cases with known answers, and seeded random figures tested by the property that defines
 * the result. Degenerate input has its own cases, which fix the status or the fallback value that
 * comes back. Tolerances for circumscribed figures scale with the radius, which becomes large when
 * the points are nearly collinear or coplanar.
 */
#include "kernel/Space3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "tests/kernel/NearPoints.h"

namespace {

Real Length(const Point3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Distance of X from the plane through P, Q, R.
Real DistanceFromPlane(Point3 X, Point3 P, Point3 Q, Point3 R) {
  Point3 n;
  Cross3(n, Q - P, R - P);
  // Dividing by the length of n turns the product into a distance; P, Q and R must not be
  // collinear, or n is zero.
  return std::fabs(Dot3(X - P, n)) / Length(n);
}

TEST(FootOnSpaceLine, FootParameterOrThePointItselfForAPointLine) {
  Point3 foot;
  Real t = -3;
  // The products (P - A).(B - A) = 2 and |B - A|^2 = 4 give t = 0.5. The -3 set beforehand shows
  // in the next case that a point line leaves t alone.
  EXPECT_TRUE(FootOnLine3({1, 5, 0}, {0, 0, 0}, {2, 0, 0}, foot, t));
  EXPECT_EQ(foot, (Point3{1, 0, 0}));
  EXPECT_EQ(t, 0.5L);
  t = -3;
  EXPECT_FALSE(FootOnLine3({1, 5, 7}, {2, 2, 2}, {2, 2, 2}, foot, t));
  EXPECT_EQ(foot, (Point3{1, 5, 7}));
  EXPECT_EQ(t, -3.0L);
  SeededReals random(2104);
  for (int i = 0; i < 100; ++i) {
    const Point3 P = random.Point3In(-9, 9);
    const Point3 A = random.Point3In(-9, 9);
    const Point3 B = random.Point3In(-9, 9);
    ASSERT_TRUE(FootOnLine3(P, A, B, foot, t));
    EXPECT_TRUE(RealNear(Dot3(P - foot, B - A), 0, 1e-14));
    EXPECT_TRUE(PointNear(A + t * (B - A), foot, 1e-15));
  }
}

TEST(SplitAlongDirection, ParallelAndPerpendicularParts) {
  Point3 along;
  Point3 rest;
  // The part along the direction is scaled by 6 / 4, the ratio of the dot products, and 1.5 * 2 =
  // 3; the length of the direction drops out.
  SplitAlong3({1, 2, 3}, {0, 0, 2}, along, rest);
  EXPECT_EQ(along, (Point3{0, 0, 3}));
  EXPECT_EQ(rest, (Point3{1, 2, 0}));
  SplitAlong3({1, 2, 3}, {0, 0, 0}, along, rest);
  EXPECT_EQ(along, ORIGIN3);
  EXPECT_EQ(rest, (Point3{1, 2, 3}));
}

TEST(PlaneNormal, NamedCasesWithTheFallbackPerpendicular) {
  struct Row { const char* name; Point3 A; Point3 B; Point3 C; bool normalise; bool done; Point3 expected; };
  // The sign follows (C - B) x (A - B): (0, 3, 0) x (2, 0, 0) = (0, 0, -6). For collinear points
  // the routine returns false and still gives a unit vector perpendicular to them, such as (-0.8,
  // 0.6, 0) for the direction (3, 4, 0).
  const Row rows[] = {
      {"right-handed about B", {2, 0, 0}, {0, 0, 0}, {0, 3, 0}, false, true, {0, 0, -6}},
      {"normalised", {2, 0, 0}, {0, 0, 0}, {0, 3, 0}, true, true, {0, 0, -1}},
      {"collinear along x", {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, false, false, {0, 1, 0}},
      {"collinear along z", {0, 0, 1}, {0, 0, 0}, {0, 0, 2}, false, false, {1, 0, 0}},
      {"collinear, fallback is unit whatever the flag", {3, 4, 0}, {0, 0, 0}, {6, 8, 0}, false, false,
       {-0.8L, 0.6L, 0}},
  };
  for (const Row& row : rows) {
    Point3 normal{9, 9, 9};
    EXPECT_EQ(PlaneNormal3(row.A, row.B, row.C, normal, row.normalise), row.done) << row.name;
    EXPECT_TRUE(PointNear(normal, row.expected, 1e-18)) << row.name;
  }
}

TEST(CircumcentreInSpace, InThePlaneAndEquidistant) {
  Point3 centre;
  EXPECT_EQ(Circumcentre3({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, centre), 0);
  EXPECT_TRUE(PointNear(centre, {1, 1, 0}, 0));
  centre = {7, 7, 7};
  EXPECT_EQ(Circumcentre3({0, 0, 0}, {1, 1, 1}, {3, 3, 3}, centre), ERR_COLLINEAR_POINTS);
  EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z));
  SeededReals random(11);
  for (int i = 0; i < 200; ++i) {
    const Point3 A = random.Point3In(-5, 5);
    const Point3 B = random.Point3In(-5, 5);
    const Point3 C = random.Point3In(-5, 5);
    ASSERT_EQ(Circumcentre3(A, B, C, centre), 0);
    const Real r = Distance3(centre, A);
    EXPECT_TRUE(RealNear(Distance3(centre, B), r, 1e-12 * (1 + r)));
    EXPECT_TRUE(RealNear(Distance3(centre, C), r, 1e-12 * (1 + r)));
    // Points at equal distance from A, B and C fill a whole line across the plane, so the centre
    // has to be tied to the plane as well.
    EXPECT_TRUE(RealNear(DistanceFromPlane(centre, A, B, C), 0, 1e-12 * (1 + r)));
  }
}

// In touch, index j is the point on the face opposite vertex j, with the vertices in the order A,
// B, C, D.
struct Insphere {
  Point3 centre;
  Point3 touch[4];
};

Insphere InsphereOf(Point3 A, Point3 B, Point3 C, Point3 D) {
  Insphere s;
  InsphereOfTetrahedron3(A, B, C, D, s.centre, s.touch[0], s.touch[1], s.touch[2], s.touch[3]);
  return s;
}

TEST(InsphereOfTetrahedron, CornerTetrahedronClosedForm) {
  // The inradius is three times the volume over the surface: 3 * (1 / 6) / ((3 + sqrt 3) / 2) = 1
  // / (3 + sqrt 3), about 0.2113.
  const Real r = 1 / (3 + std::sqrt(3.0L));
  const Insphere s = InsphereOf({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_TRUE(PointNear(s.centre, {r, r, r}, 1e-18));
  EXPECT_TRUE(PointNear(s.touch[3], {r, r, 0}, 1e-18));
  EXPECT_TRUE(PointNear(s.touch[1], {0, r, r}, 1e-18));
  EXPECT_TRUE(PointNear(s.touch[2], {r, 0, r}, 1e-18));
  EXPECT_TRUE(PointNear(s.touch[0], {1.0L / 3, 1.0L / 3, 1.0L / 3}, 1e-18));
  // The other orientation: the same centre, each touching point on the same face.
  const Insphere t = InsphereOf({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(PointNear(t.centre, s.centre, 1e-18));
  EXPECT_TRUE(PointNear(t.touch[0], s.touch[0], 1e-18));
  // B and C are exchanged in this call, so the faces opposite them exchange their indices too.
  EXPECT_TRUE(PointNear(t.touch[1], s.touch[2], 1e-18));
  EXPECT_TRUE(PointNear(t.touch[2], s.touch[1], 1e-18));
  EXPECT_TRUE(PointNear(t.touch[3], s.touch[3], 1e-18));
}

TEST(InsphereOfTetrahedron, TouchingPointsLieOnTheirFacesAtTheInradius) {
  SeededReals random(13);
  const Point3 fixed[4] = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0.5, 0.4, 1.7}};
  for (int i = 0; i < 100; ++i) {
    Point3 v[4];
    for (int j = 0; j < 4; ++j) {
      v[j] = i == 0 ? fixed[j] : random.Point3In(-4, 4);
    }
    const Insphere s = InsphereOf(v[0], v[1], v[2], v[3]);
    // Face j is the one without vertex j.
    const int faces[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 3, 1}, {0, 1, 2}};
    const Real r = DistanceFromPlane(s.centre, v[1], v[2], v[3]);
    if (i == 0) {
      // The fixed figure has volume 1.7 and surface about 10.984, so r = 3 * 1.7 / 10.984 =
      // 0.4643.
      EXPECT_TRUE(RealNear(r, 0.4643, 1e-4));
    }
    for (int j = 0; j < 4; ++j) {
      const Point3& P = v[faces[j][0]];
      const Point3& Q = v[faces[j][1]];
      const Point3& R = v[faces[j][2]];
      EXPECT_TRUE(RealNear(DistanceFromPlane(s.centre, P, Q, R), r, 1e-12)) << "face " << j;
      EXPECT_TRUE(RealNear(DistanceFromPlane(s.touch[j], P, Q, R), 0, 1e-12)) << "face " << j;
      // A point in the plane of the face, at the plane's own distance r from the centre, can only
      // be the foot of the perpendicular, which is where the sphere touches.
      EXPECT_TRUE(RealNear(Distance3(s.touch[j], s.centre), r, 1e-12)) << "face " << j;
    }
  }
}

TEST(InsphereOfTetrahedron, FlatTetrahedronGivesBEverywhere) {
  const Point3 B{1, 0, 0};
  const Insphere s = InsphereOf({0, 0, 0}, B, {0, 1, 0}, {1, 1, 0});
  EXPECT_EQ(s.centre, B);
  for (const Point3& p : s.touch) {
    EXPECT_EQ(p, B);
  }
}

TEST(SphereThroughFourPoints, CentreOrCoplanarStatus) {
  Point3 centre;
  EXPECT_EQ(SphereThroughFourPoints3({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, centre), 0);
  EXPECT_TRUE(PointNear(centre, {1, 1, 1}, 1e-18));
  // These are the corners of a square: they lie on one circle, so infinitely many spheres pass
  // through them and no single centre exists.
  EXPECT_EQ(SphereThroughFourPoints3({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, centre), ERR_COPLANAR_POINTS);
  EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z));
  SeededReals random(17);
  for (int i = 0; i < 200; ++i) {
    const Point3 A = random.Point3In(-5, 5);
    const Point3 B = random.Point3In(-5, 5);
    const Point3 C = random.Point3In(-5, 5);
    const Point3 D = random.Point3In(-5, 5);
    ASSERT_EQ(SphereThroughFourPoints3(A, B, C, D, centre), 0);
    const Real r = Distance3(centre, A);
    for (const Point3& P : {B, C, D}) {
      EXPECT_TRUE(RealNear(Distance3(centre, P), r, 1e-11 * (1 + r)));
    }
  }
}

}  // namespace
