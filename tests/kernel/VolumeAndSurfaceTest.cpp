#include "kernel/VolumeAndSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kernel/Constants.h"
#include "tests/kernel/HullTestSupport.h"

using namespace hull_test;

namespace {

Real Measure(const std::vector<Point3>& points, bool volumeFlag, unsigned seed = 5) {
  SeededRandomSource random(seed);
  Real result = -1;
  VolumeAndSurface(points.data(), static_cast<short>(points.size()), result, volumeFlag, random);
  return result;
}

}  // namespace

TEST(VolumeAndSurface, ClosedFormsOfSimpleSolids) {
  const Real s = std::sqrt(Real(2.0));
  struct Row {
    const char* name;
    std::vector<Point3> points;
    Real volume;
    Real surface;
  };
  std::vector<Point3> cubeWithInside = BoxCorners(1, 1, 1);
  cubeWithInside.push_back({0.5, 0.5, 0.5});
  cubeWithInside.push_back({0.2, 0.9, 0.1});
  cubeWithInside.push_back({0.5, 0.5, 1.0});  // a face centre
  const Row rows[] = {
      {"unit cube", BoxCorners(1, 1, 1), 1.0, 6.0},
      {"cube with centre and inner points", cubeWithInside, 1.0, 6.0},
      {"box 2 x 3 x 5", BoxCorners(2, 3, 5), 30.0, 62.0},
      // Regular tetrahedron of edge 1 from alternate corners of a cube of edge 1/sqrt 2.
      {"regular tetrahedron",
       {{0, 0, 0}, {1 / s, 1 / s, 0}, {1 / s, 0, 1 / s}, {0, 1 / s, 1 / s}},
       1.0 / (6.0 * s),
       SQRT3},
      // Octahedron with vertices at distance 1 on the axes: volume 4/3, eight faces of edge sqrt 2.
      {"octahedron",
       {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
       4.0 / 3.0,
       8 * (SQRT3 / 4) * 2},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(static_cast<double>(Measure(row.points, true)), static_cast<double>(row.volume), 1e-17) << row.name;
    EXPECT_NEAR(static_cast<double>(Measure(row.points, false)), static_cast<double>(row.surface), 1e-17) << row.name;
  }
}

TEST(VolumeAndSurface, FlatAndDegenerateSets) {
  // A 3 x 2 rectangle with an inner point: no volume, the rectangle's area front and back.
  const std::vector<Point3> flat{{0, 0, 1}, {3, 0, 1}, {3, 2, 1}, {0, 2, 1}, {1, 1, 1}};
  EXPECT_NEAR(static_cast<double>(Measure(flat, true)), 0.0, 1e-17);
  EXPECT_NEAR(static_cast<double>(Measure(flat, false)), 12.0, 1e-17);
  const std::vector<Point3> collinear{{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {2, 2, 2}};
  EXPECT_EQ(Measure(collinear, true), 0.0L);
  EXPECT_EQ(Measure(collinear, false), 0.0L);
  const std::vector<Point3> onePlace{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
  EXPECT_EQ(Measure(onePlace, true), 0.0L);
  EXPECT_EQ(Measure(onePlace, false), 0.0L);
}

// Cross-check with a brute-force hull that shares no code with the gift wrapping.
TEST(VolumeAndSurface, RandomPointsAgreeWithBruteForce) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(-2.0, 2.0);
    std::vector<Point3> points;
    const int n = 8 + static_cast<int>(seed) * 3;
    for (int i = 0; i < n; ++i) points.push_back({uniform(engine), uniform(engine), 0.5 * uniform(engine)});
    const Real expected = BruteForceHullVolume(points);
    EXPECT_NEAR(static_cast<double>(Measure(points, true, seed)), static_cast<double>(expected), 1e-15)
        << "seed " << seed;
    // The walk's start must not matter.
    EXPECT_NEAR(static_cast<double>(Measure(points, true, seed + 100)), static_cast<double>(expected), 1e-15);
  }
}

TEST(PyramidVolume3, HeightTimesBaseOverThree) {
  // Unit square at z = 0 listed with a side midpoint first, so that its first three vertices are
  // collinear: the plane still comes from the whole polygon.
  const Point3 square[] = {{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {}};
  EXPECT_NEAR(static_cast<double>(PyramidVolume3({0.3, 0.4, 3}, square, 5, true)), 1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(PyramidVolume3({0.3, 0.4, -3}, square, 5, true)), 1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(PyramidVolume3({0.3, 0.4, 3}, square, 5, false)), 1.0, 1e-18);
  // A triangle far from the origin keeps its precision.
  const Point3 far[] = {{1e6, 1e6, 1e6}, {1e6 + 2, 1e6, 1e6}, {1e6, 1e6 + 3, 1e6}, {}};
  EXPECT_NEAR(static_cast<double>(PyramidVolume3({1e6, 1e6, 1e6 + 4}, far, 3, true)), 4.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(PyramidVolume3({0, 0, 0}, far, 3, false)), 3.0, 1e-12);
  const Point3 line[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {}};
  EXPECT_EQ(PyramidVolume3({5, 0, 0}, line, 3, true), 0.0L);
  EXPECT_EQ(PyramidVolume3({5, 0, 0}, square, 2, true), 0.0L);
}
