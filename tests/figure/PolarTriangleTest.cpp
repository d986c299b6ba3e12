// The polar triangle of a spherical triangle: the octant triangle is its own polar triangle in either sense of
// turning, a general triangle's polar vertices are the poles of its sides on its own side of them with sides that
// are the supplements of its angles, and a vertex given twice or two antipodal vertices are refused with the three
// points and sides reserved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "tests/figure/HeadlessFigure.h"

namespace {

constexpr double kTol = 1e-12;

double Dot(const Point3& a, const Point3& b) { return static_cast<double>(a.x * b.x + a.y * b.y + a.z * b.z); }

void ExpectPoint(const Point3& got, double x, double y, double z) {
  EXPECT_NEAR(static_cast<double>(got.x), x, kTol);
  EXPECT_NEAR(static_cast<double>(got.y), y, kTol);
  EXPECT_NEAR(static_cast<double>(got.z), z, kTol);
}

// The angle at the unit vertex v between the great circles to a and to b, from their tangents at v.
double AngleAt(const Point3& v, const Point3& a, const Point3& b) {
  const double va = Dot(v, a);
  const double vb = Dot(v, b);
  const Point3 ta{a.x - va * v.x, a.y - va * v.y, a.z - va * v.z};
  const Point3 tb{b.x - vb * v.x, b.y - vb * v.y, b.z - vb * v.z};
  return std::acos(Dot(ta, tb) / std::sqrt(Dot(ta, ta) * Dot(tb, tb)));
}

TEST(PolarTriangle, TheOctantTriangleIsItsOwnPolarInEitherSense) {
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    HeadlessFigure f(FigureGeometry::Spherical);
    ASSERT_EQ(f.Point(1, 0, 0), 0);
    ASSERT_EQ(f.Point(0, 1, 0), 0);
    ASSERT_EQ(f.Point(0, 0, 1), 0);
    const short b = clockwise ? 2 : 1;
    const short c = clockwise ? 1 : 2;
    ASSERT_EQ(f.Run(STEP_POLAR_TRIANGLE, {0, b, c, -1, 0, 0, 0}), 0);
    ASSERT_EQ(f.Points().LastPoint(), 5);
    ExpectPoint(f.Space(3), 1, 0, 0);
    ExpectPoint(f.Space(4), clockwise ? 0 : 0, clockwise ? 0 : 1, clockwise ? 1 : 0);
    ExpectPoint(f.Space(5), 0, clockwise ? 1 : 0, clockwise ? 0 : 1);
    EXPECT_EQ(f.Objects().segments.Last(), 2);
    const std::string line = f.LineOf(3);
    EXPECT_EQ(line.substr(0, 3), "DEF") << line;
    EXPECT_NE(line.find(clockwise ? "polarni trokut(ACB)" : "polarni trokut(ABC)"), std::string::npos) << line;
  }
}

// Each polar vertex is a pole of the opposite side (perpendicular to both its vertices) on the side of the vertex
// it replaces, and each side of the polar triangle is pi minus the angle of the given triangle at that vertex.
TEST(PolarTriangle, PolesOnTheTrianglesSideWithSupplementarySides) {
  HeadlessFigure f(FigureGeometry::Spherical);
  ASSERT_EQ(f.Point(0.2L, 0.1L, 1), 0);
  ASSERT_EQ(f.Point(0.9L, -0.2L, 0.4L), 0);
  ASSERT_EQ(f.Point(0.1L, 0.8L, 0.5L), 0);
  ASSERT_EQ(f.Run(STEP_POLAR_TRIANGLE, {0, 1, 2, -1, 0, 0, 0}), 0);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Point3 pole = f.Space(3 + k);
    EXPECT_NEAR(Dot(pole, pole), 1, kTol);
    EXPECT_NEAR(Dot(pole, f.Space((k + 1) % 3)), 0, kTol);
    EXPECT_NEAR(Dot(pole, f.Space((k + 2) % 3)), 0, kTol);
    EXPECT_GT(Dot(pole, f.Space(k)), 0);
    const double side = std::acos(Dot(f.Space(3 + (k + 1) % 3), f.Space(3 + (k + 2) % 3)));
    EXPECT_NEAR(side, M_PI - AngleAt(f.Space(k), f.Space((k + 1) % 3), f.Space((k + 2) % 3)), 1e-10);
  }
}

TEST(PolarTriangle, AVertexTwiceOrAntipodalVerticesAreRefused) {
  struct Row {
    const char* name;
    Real second[3];
  };
  const Row rows[] = {{"twice", {1, 0, 0}}, {"antipodal", {-1, 0, 0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessFigure f(FigureGeometry::Spherical);
    ASSERT_EQ(f.Point(1, 0, 0), 0);
    ASSERT_EQ(f.Point(row.second[0], row.second[1], row.second[2]), 0);
    ASSERT_EQ(f.Point(0, 0, 1), 0);
    EXPECT_EQ(f.Run(STEP_POLAR_TRIANGLE, {0, 1, 2, -1, 0, 0, 0}), ERR_CONTRADICTORY_DATA);
    // Nothing is made; three dead points and sides hold the numbers it would have taken.
    ASSERT_EQ(f.Points().LastPoint(), 5);
    ASSERT_EQ(f.Objects().segments.Last(), 2);
    for (int k = 3; k <= 5; ++k) EXPECT_FALSE(f.Points().PointExists(k)) << k;
    for (int s = 0; s <= 2; ++s) EXPECT_FALSE(f.Objects().segments[s].alive) << s;
  }
}

}  // namespace
