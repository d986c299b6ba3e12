#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "figure/Geometry.h"

namespace {

constexpr double kTol = 1e-12;

void ExpectNear(const Position& got, const Position& want, double tol = kTol) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tol);
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tol);
  EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), tol);
}

TEST(Geometry, DistancesOfEachGeometry) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    int dimension;
    Position a, b;
    double distance;  // worked out by hand
  };
  const double r = 0.6;
  const Case cases[] = {
      {"3-4-5 in the plane", FigureGeometry::Euclidean, 2, {1, 1, 0}, {4, 5, 0}, 5},
      // Hyperbolic distance from the disk's centre to radius r: 2 artanh r = ln((1 + r) / (1 - r)).
      {"disk radius", FigureGeometry::HyperbolicDisk, 2, {0, 0, 0}, {0, r, 0}, std::log((1 + r) / (1 - r))},
      // On a vertical line of the half-plane the distance is ln of the ratio of heights.
      {"half-plane vertical", FigureGeometry::HyperbolicHalfPlane, 2, {2, 1, 0}, {2, std::exp(1.5), 0}, 1.5},
      {"quarter of a great circle", FigureGeometry::Spherical, 3, {1, 0, 0}, {0, 1, 0}, M_PI / 2},
      {"diagonal of a box", FigureGeometry::Euclidean, 3, {1, 2, 3}, {3, 5, 9}, 7},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<Geometry> g = MakeGeometry(c.kind, c.dimension);
    EXPECT_NEAR(static_cast<double>(g->Distance(c.a, c.b)), c.distance, 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(g->Distance(c.b, c.a)), c.distance, 1e-12) << c.name;
  }
  EXPECT_TRUE(MakeGeometry(FigureGeometry::Euclidean, 2)->PlanePoints());
  EXPECT_TRUE(MakeGeometry(FigureGeometry::HyperbolicHalfPlane, 2)->PlanePoints());
  EXPECT_FALSE(MakeGeometry(FigureGeometry::Spherical, 3)->PlanePoints());
  EXPECT_FALSE(MakeGeometry(FigureGeometry::Euclidean, 3)->PlanePoints());
}

TEST(Geometry, AlongALineSplitsItsLength) {
  for (const FigureGeometry kind : {FigureGeometry::Euclidean, FigureGeometry::HyperbolicDisk,
                                    FigureGeometry::HyperbolicHalfPlane, FigureGeometry::Spherical}) {
    const std::unique_ptr<Geometry> g = MakeGeometry(kind, kind == FigureGeometry::Spherical ? 3 : 2);
    Position a{0.1, 0.2, 0};
    Position b{-0.3, 0.5, 0};
    if (kind == FigureGeometry::HyperbolicHalfPlane) a = {0.1, 1.2, 0}, b = {-0.3, 0.5, 0};
    if (kind == FigureGeometry::Spherical) a = {0, 0, 1}, b = {0.6, 0, 0.8};
    const Real whole = g->Distance(a, b);
    for (const Real t : {Real{0.25}, Real{0.5}, Real{0.9}}) {
      const Position p = g->Along(a, b, t);
      EXPECT_NEAR(static_cast<double>(g->Distance(a, p)), static_cast<double>(t * whole), 1e-12);
      EXPECT_NEAR(static_cast<double>(g->Distance(p, b)), static_cast<double>((1 - t) * whole), 1e-12);
    }
  }
  // The hyperbolic midpoint of the disk's centre and (0.6, 0) is at Euclidean radius tanh(artanh(0.6) / 2) = 1/3.
  ExpectNear(MakeGeometry(FigureGeometry::HyperbolicDisk, 2)->Along({0, 0, 0}, {0.6, 0, 0}, 0.5), {1.0 / 3, 0, 0});
  ExpectNear(MakeGeometry(FigureGeometry::Euclidean, 3)->Along({0, 0, 0}, {2, 4, 6}, 0.5), {1, 2, 3});
}

TEST(Geometry, TurnsAboutACentre) {
  Position out;
  ASSERT_TRUE(MakeGeometry(FigureGeometry::Euclidean, 2)->Turn({1, 1, 0}, {3, 1, 0}, M_PI / 2, out));
  ExpectNear(out, {1, 3, 0});
  // About the disk's centre a hyperbolic turn is the Euclidean one.
  ASSERT_TRUE(MakeGeometry(FigureGeometry::HyperbolicDisk, 2)->Turn({0, 0, 0}, {0.5, 0, 0}, M_PI, out));
  ExpectNear(out, {-0.5, 0, 0});
  // About another centre it keeps the distance to the centre.
  const std::unique_ptr<Geometry> half = MakeGeometry(FigureGeometry::HyperbolicHalfPlane, 2);
  ASSERT_TRUE(half->Turn({0, 1, 0}, {1, 2, 0}, 1, out));
  EXPECT_NEAR(static_cast<double>(half->Distance({0, 1, 0}, out)),
              static_cast<double>(half->Distance({0, 1, 0}, {1, 2, 0})), 1e-12);
  // On the sphere a quarter turn about the north pole takes (1, 0, 0) to (0, 1, 0).
  ASSERT_TRUE(MakeGeometry(FigureGeometry::Spherical, 3)->Turn({0, 0, 1}, {1, 0, 0}, M_PI / 2, out));
  ExpectNear(out, {0, 1, 0});
  // Space has no axis to turn about.
  EXPECT_FALSE(MakeGeometry(FigureGeometry::Euclidean, 3)->Turn({0, 0, 0}, {1, 0, 0}, 1, out));
}

TEST(Geometry, ConstructionsEachGeometryMakes) {
  struct Case {
    FigureGeometry kind;
    int dimension;
    bool asa, quadrilateral, apollonius, rings, twoEnds;
  };
  const Case cases[] = {
      {FigureGeometry::Euclidean, 2, true, true, true, true, true},
      {FigureGeometry::HyperbolicDisk, 2, false, false, false, true, true},
      {FigureGeometry::HyperbolicHalfPlane, 2, false, false, false, true, true},
      {FigureGeometry::Spherical, 3, false, false, false, false, false},
      {FigureGeometry::Euclidean, 3, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<Geometry> g = MakeGeometry(c.kind, c.dimension);
    Position out[4];
    Real value = 0;
    EXPECT_EQ(g->TriangleFromAsa(1, 1, 1, out) == 0, c.asa);
    EXPECT_EQ(g->ThirdSide(3, M_PI / 2, 4, value) == 0, c.asa);
    EXPECT_EQ(g->QuadrilateralFromSas(QuadrilateralKind::Kite, 3, 1, 2, out) == 0, c.quadrilateral);
    EXPECT_EQ(g->ApolloniusCircle({0, 0, 0}, {1, 0, 0}, 2, out, value) == 0, c.apollonius);
    EXPECT_EQ(g->MakesRings(), c.rings);
    EXPECT_EQ(g->LinesHaveTwoEnds(), c.twoEnds);
  }
  // The Euclidean third side of 3 and 4 about a right angle.
  Real third = 0;
  ASSERT_EQ(MakeGeometry(FigureGeometry::Euclidean, 2)->ThirdSide(3, M_PI / 2, 4, third), 0);
  EXPECT_NEAR(static_cast<double>(third), 5, kTol);
  // A spherical triangle whose sides add up to more than a great circle does not exist.
  const std::unique_ptr<Geometry> sphere = MakeGeometry(FigureGeometry::Spherical, 3);
  Position vertices[3];
  EXPECT_EQ(sphere->TriangleFromSides(2.5, 2.5, 2.5, vertices), ERR_NO_FIGURE);
  ASSERT_EQ(sphere->TriangleFromSides(1, 1.2, 1.4, vertices), 0);
  EXPECT_NEAR(static_cast<double>(sphere->Distance(vertices[0], vertices[1])), 1, kTol);
  EXPECT_NEAR(static_cast<double>(sphere->Distance(vertices[1], vertices[2])), 1.2, kTol);
  EXPECT_NEAR(static_cast<double>(sphere->Distance(vertices[2], vertices[0])), 1.4, kTol);
}

TEST(Geometry, ClosedHyperbolicRingsNeedSevenCircles) {
  const std::unique_ptr<Geometry> disk = MakeGeometry(FigureGeometry::HyperbolicDisk, 2);
  Real radius = 0;
  bool fixed = false;
  EXPECT_EQ(disk->ClosingRingRadius(6, radius, fixed), ERR_NO_FIGURE);
  ASSERT_EQ(disk->ClosingRingRadius(8, radius, fixed), 0);
  EXPECT_TRUE(fixed);
  // The closed ring of 8 about that central radius has room, and is laid out.
  EXPECT_EQ(disk->CheckClosedRing(8, radius), 0);
  Point2 ring[3 * 8 + 1];
  EXPECT_EQ(disk->LayRing(8, 2, radius, 0, {0, 0}, ring), 0);
  const std::unique_ptr<Geometry> plane = MakeGeometry(FigureGeometry::Euclidean, 2);
  ASSERT_EQ(plane->ClosingRingRadius(8, radius, fixed), 0);
  EXPECT_FALSE(fixed);
}

}  // namespace
