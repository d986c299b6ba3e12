#include "kernel/SphereTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SphereTestSupport.h"

using namespace sphere_test;

namespace {

const Real kThird = 1 / std::sqrt(Real(3));
const Real kHalf = 1 / std::sqrt(Real(2));

}  // namespace

TEST(SphereTriangle, SideOfTheOctantTrianglePlane) {
  const Point3 A{1, 0, 0};
  const Point3 B{0, 1, 0};
  const Point3 C{0, 0, 1};
  EXPECT_TRUE(SameSideOfPlane3(A, B, C, {kThird, kThird, kThird}));
  EXPECT_FALSE(SameSideOfPlane3(A, B, C, {-kThird, -kThird, -kThird}));
  EXPECT_FALSE(SameSideOfPlane3(A, B, C, {kHalf, -kHalf, 0}));
}

TEST(SphereTriangle, OctantTriangleCentres) {
  const Point3 triangle[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Point3 centre;
  ASSERT_TRUE(SphericalCircumcentre(triangle[0], triangle[1], triangle[2], centre));
  EXPECT_TRUE(PointNear(centre, {kThird, kThird, kThird}, 1e-18));

  Point3 in[4];
  SphericalIncircle(triangle, in);
  EXPECT_TRUE(PointNear(in[0], {kThird, kThird, kThird}, 1e-18));
  EXPECT_TRUE(PointNear(in[1], {0, kHalf, kHalf}, 1e-18));
  EXPECT_TRUE(PointNear(in[2], {kHalf, 0, kHalf}, 1e-18));
  EXPECT_TRUE(PointNear(in[3], {kHalf, kHalf, 0}, 1e-18));

  // The excircle beyond BC (the plane x = 0) has its pole at (-1, 1, 1) / sqrt 3, both ways round.
  const Point3 reversed[3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  for (const Point3* t : {triangle, reversed}) {
    Point3 ex[4];
    ASSERT_TRUE(SphericalExcircle(t, ex));
    EXPECT_TRUE(PointNear(ex[0], {-kThird, kThird, kThird}, 1e-18));
    EXPECT_TRUE(PointNear(ex[1], {0, kHalf, kHalf}, 1e-18));
  }
}

TEST(SphereTriangle, DegenerateTriangles) {
  Point3 out{7, 7, 7};
  EXPECT_FALSE(SphericalCircumcentre({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, out));
  const Point3 twice[3] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  Point3 ex[4];
  EXPECT_FALSE(SphericalExcircle(twice, ex));
  const Point3 opposite[3] = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}};
  EXPECT_FALSE(SphericalExcircle(opposite, ex));
}

// Random triangles of every size, listed both ways round: the circumcentre is equidistant from the
// vertices; the incentre and the excentre are equidistant from the three side great circles, their
// touching points lie on those great circles at that distance, the incentre inside the triangle and
// the excentre beyond V1 V2 only; and reversing the order changes none of the centres.
TEST(SphereTriangle, RandomTrianglesHaveEquidistantCentres) {
  SeededReals random(128);
  for (int trial = 0; trial < 300; ++trial) {
    const std::string trace = "trial " + std::to_string(trial);
    SCOPED_TRACE(trace);
    // Small triangles near a random pole as well as triangles spread over the sphere.
    const Point3 pole = RandomUnit(random);
    const Real spread = trial % 3 == 0 ? 0.3 : (trial % 3 == 1 ? 1.2 : 3.2);
    const Point3 V[3] = {RandomNear(random, pole, spread), RandomNear(random, pole, spread),
                         RandomNear(random, pole, spread)};
    const Point3 n01 = Unit(Cross(V[0], V[1]));
    const Point3 n12 = Unit(Cross(V[1], V[2]));
    const Point3 n20 = Unit(Cross(V[2], V[0]));
    // Skip nearly degenerate triangles (a vertex close to the opposite side's great circle).
    if (ArcToGreatCircle(V[2], n01) < 0.05 || ArcToGreatCircle(V[0], n12) < 0.05 ||
        ArcToGreatCircle(V[1], n20) < 0.05) {
      continue;
    }
    const Point3 W[3] = {V[0], V[2], V[1]};

    Point3 centre;
    Point3 centreBack;
    ASSERT_TRUE(SphericalCircumcentre(V[0], V[1], V[2], centre));
    ASSERT_TRUE(SphericalCircumcentre(W[0], W[1], W[2], centreBack));
    EXPECT_TRUE(PointNear(centre, centreBack, 1e-14));
    EXPECT_TRUE(RealNear(Arc(centre, V[0]), Arc(centre, V[1]), 1e-13));
    EXPECT_TRUE(RealNear(Arc(centre, V[0]), Arc(centre, V[2]), 1e-13));

    Point3 in[4];
    Point3 inBack[4];
    SphericalIncircle(V, in);
    SphericalIncircle(W, inBack);
    EXPECT_TRUE(PointNear(in[0], inBack[0], 1e-14));
    const Real r = ArcToGreatCircle(in[0], n12);
    EXPECT_TRUE(RealNear(ArcToGreatCircle(in[0], n20), r, 1e-13));
    EXPECT_TRUE(RealNear(ArcToGreatCircle(in[0], n01), r, 1e-13));
    const Point3 sides[3] = {n12, n20, n01};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(RealNear(Dot(in[1 + i], sides[i]), 0, 1e-15));
      EXPECT_TRUE(RealNear(Arc(in[0], in[1 + i]), r, 1e-13));
    }
    // Inside: on the same side of each side's great circle as the opposite vertex.
    EXPECT_GT(Dot(in[0], n12) * Dot(V[0], n12), 0.0);
    EXPECT_GT(Dot(in[0], n20) * Dot(V[1], n20), 0.0);
    EXPECT_GT(Dot(in[0], n01) * Dot(V[2], n01), 0.0);

    Point3 ex[4];
    Point3 exBack[4];
    ASSERT_TRUE(SphericalExcircle(V, ex));
    ASSERT_TRUE(SphericalExcircle(W, exBack));
    EXPECT_TRUE(PointNear(ex[0], exBack[0], 1e-14));
    const Real R = ArcToGreatCircle(ex[0], n12);
    EXPECT_TRUE(RealNear(ArcToGreatCircle(ex[0], n20), R, 1e-13));
    EXPECT_TRUE(RealNear(ArcToGreatCircle(ex[0], n01), R, 1e-13));
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(RealNear(Dot(ex[1 + i], sides[i]), 0, 1e-15));
      EXPECT_TRUE(RealNear(Arc(ex[0], ex[1 + i]), R, 1e-13));
    }
    // Beyond V1 V2, on V0's side of the other two sides.
    EXPECT_LT(Dot(ex[0], n12) * Dot(V[0], n12), 0.0);
    EXPECT_GT(Dot(ex[0], n20) * Dot(V[1], n20), 0.0);
    EXPECT_GT(Dot(ex[0], n01) * Dot(V[2], n01), 0.0);
  }
}
