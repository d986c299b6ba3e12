// The tables of the spherical tessellations checked by what makes them a tessellation: the counts of the four
// kinds, unit points, the points of every circle on one great circle and in order around it, filled triangles that
// are mirror triangles of the group covering half of the sphere, the point set closed under the reflections in
// every mirror, each reflection turning the filled half into the other half and two reflections keeping it; and
// the rows the tables are known by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "base/Angles.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphericalTessellations.h"

namespace {

constexpr Real kPiL = 3.14159265358979323846264338327950288L;

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

// The area of the spherical triangle by Oosterom and Strackee's formula.
Real TriangleArea(const Point3& a, const Point3& b, const Point3& c) {
  const Real numerator = std::fabs(Triple3(a, b, c));
  const Real denominator = 1 + Dot3(a, b) + Dot3(b, c) + Dot3(c, a);
  return 2 * std::atan2(numerator, denominator);
}

// The angle at v between the great circles to a and to b.
Real AngleAt(const Point3& a, const Point3& v, const Point3& b) {
  Point3 n1;
  Point3 n2;
  Cross3(n1, v, a);
  Cross3(n2, v, b);
  return std::acos(std::clamp(Dot3(Unit(n1), Unit(n2)), Real{-1}, Real{1}));
}

Point3 Reflect(const Point3& x, const Point3& n) { return x - n * (2 * Dot3(n, x)); }

int FindPoint(const SphericalTessellation& t, const Point3& x) {
  for (int i = 0; i < static_cast<int>(t.points.size()); ++i) {
    if (TaxicabDistance3(t.points[static_cast<std::size_t>(i)], x) < 1e-14L) return i;
  }
  return -1;
}

Point3 NormalOf(const SphericalTessellation& t, const std::vector<int>& circle) {
  Point3 n;
  Cross3(n, t.points[static_cast<std::size_t>(circle.front())], t.points[static_cast<std::size_t>(circle.back())]);
  return Unit(n);
}

std::set<std::set<int>> FillSets(const SphericalTessellation& t) {
  std::set<std::set<int>> sets;
  for (const auto& f : t.fills) sets.insert({f[0], f[1], f[2]});
  return sets;
}

// Whether the list holds the triangle in the same turn, from any corner.
bool HoldsTurned(const std::vector<std::array<int, 3>>& fills, std::array<int, 3> t) {
  for (int k = 0; k < 3; ++k) {
    if (std::find(fills.begin(), fills.end(), t) != fills.end()) return true;
    t = {t[1], t[2], t[0]};
  }
  return false;
}

struct Kind {
  const char* name;
  TessellationGroup group;
  int n;
  int points;
  int circles;
  int pointsPerCircle;  // 0: the dihedral kind, whose equator holds more
  int fills;
  std::array<int, 3> triangle;
};

const Kind kKinds[] = {
    {"(2,2,3)", TessellationGroup::Dihedral, 3, 8, 4, 0, 6, {2, 2, 3}},
    {"(2,2,4)", TessellationGroup::Dihedral, 4, 10, 5, 0, 8, {2, 2, 4}},
    {"(2,2,25)", TessellationGroup::Dihedral, 25, 52, 26, 0, 50, {2, 2, 25}},
    {"(2,3,3)", TessellationGroup::Tetrahedral, 0, 14, 6, 6, 12, {2, 3, 3}},
    {"(2,3,4)", TessellationGroup::Octahedral, 0, 26, 9, 8, 24, {2, 3, 4}},
    {"(2,3,5)", TessellationGroup::Icosahedral, 0, 62, 15, 12, 60, {2, 3, 5}},
};

TEST(SphericalTessellationTables, CountsOfEveryKind) {
  for (const Kind& k : kKinds) {
    const SphericalTessellation t = TessellationOf(k.group, k.n);
    EXPECT_EQ(t.points.size(), static_cast<std::size_t>(k.points)) << k.name;
    EXPECT_EQ(t.circles.size(), static_cast<std::size_t>(k.circles)) << k.name;
    EXPECT_EQ(t.fills.size(), static_cast<std::size_t>(k.fills)) << k.name;
    EXPECT_EQ(TessellationTriangle(k.group, k.n), k.triangle) << k.name;
    for (const auto& circle : t.circles) {
      if (k.pointsPerCircle > 0) EXPECT_EQ(circle.size(), static_cast<std::size_t>(k.pointsPerCircle)) << k.name;
    }
  }
  const SphericalTessellation dihedral = DihedralTessellation(5);
  EXPECT_EQ(dihedral.circles[0].size(), 10u);  // the equator
  EXPECT_EQ(dihedral.circles[1], (std::vector<int>{0, 2, 1, 7}));  // the first meridian: N, E0, S, E5
}

TEST(SphericalTessellationTables, PointsAreDistinctUnitVectorsAndCirclesRunRoundGreatCircles) {
  for (const Kind& k : kKinds) {
    const SphericalTessellation t = TessellationOf(k.group, k.n);
    for (std::size_t i = 0; i < t.points.size(); ++i) {
      EXPECT_NEAR(std::sqrt(Dot3(t.points[i], t.points[i])), 1, 1e-18L) << k.name << " point " << i;
      for (std::size_t j = 0; j < i; ++j) EXPECT_GT(TaxicabDistance3(t.points[i], t.points[j]), 0.1L) << k.name;
    }
    std::set<int> onSomeCircle;
    for (const auto& circle : t.circles) {
      const Point3 n = NormalOf(t, circle);
      // From the lowest point, first towards the lower of its two neighbours.
      EXPECT_EQ(*std::min_element(circle.begin(), circle.end()), circle.front()) << k.name;
      EXPECT_LT(circle[1], circle.back()) << k.name;
      // Every point on the great circle, and the list once round it in one direction.
      Real turned = 0;
      for (std::size_t j = 0; j < circle.size(); ++j) {
        const Point3& a = t.points[static_cast<std::size_t>(circle[j])];
        const Point3& b = t.points[static_cast<std::size_t>(circle[(j + 1) % circle.size()])];
        EXPECT_LT(std::fabs(Dot3(n, a)), 1e-15L) << k.name;
        Point3 cross;
        Cross3(cross, a, b);
        EXPECT_LT(Dot3(cross, n), 0) << k.name << " from " << circle[j];
        turned += std::acos(std::clamp(Dot3(a, b), Real{-1}, Real{1}));
        onSomeCircle.insert(circle[j]);
      }
      EXPECT_NEAR(turned, 2 * kPiL, 1e-14L) << k.name;
      // No table point off the list lies on the circle.
      for (std::size_t i = 0; i < t.points.size(); ++i) {
        const bool listed = std::find(circle.begin(), circle.end(), static_cast<int>(i)) != circle.end();
        if (!listed) EXPECT_GT(std::fabs(Dot3(n, t.points[i])), 1e-3L) << k.name;
      }
    }
    EXPECT_EQ(onSomeCircle.size(), t.points.size()) << k.name;
  }
}

TEST(SphericalTessellationTables, FilledTrianglesAreMirrorTrianglesCoveringHalfTheSphere) {
  for (const Kind& k : kKinds) {
    const SphericalTessellation t = TessellationOf(k.group, k.n);
    std::vector<Real> expected{kPiL / k.triangle[0], kPiL / k.triangle[1], kPiL / k.triangle[2]};
    std::sort(expected.begin(), expected.end());
    Real area = 0;
    for (const auto& f : t.fills) {
      const Point3& a = t.points[static_cast<std::size_t>(f[0])];
      const Point3& b = t.points[static_cast<std::size_t>(f[1])];
      const Point3& c = t.points[static_cast<std::size_t>(f[2])];
      std::vector<Real> angles{AngleAt(c, a, b), AngleAt(a, b, c), AngleAt(b, c, a)};
      std::sort(angles.begin(), angles.end());
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(angles[j], expected[j], 1e-14L) << k.name;
      // Each side lies on a mirror.
      for (int j = 0; j < 3; ++j) {
        const bool onMirror = std::any_of(t.circles.begin(), t.circles.end(), [&](const std::vector<int>& circle) {
          const auto on = [&](int p) { return std::count(circle.begin(), circle.end(), p); };
          return on(f[j]) + on(f[(j + 1) % 3]) == 2;
        });
        EXPECT_TRUE(onMirror) << k.name;
      }
      area += TriangleArea(a, b, c);
    }
    EXPECT_NEAR(area, 2 * kPiL, 1e-14L) << k.name;
    EXPECT_EQ(FillSets(t).size(), t.fills.size()) << k.name;
  }
}

TEST(SphericalTessellationTables, ClosedUnderTheMirrorsWhichSwapTheTwoColours) {
  for (const Kind& k : kKinds) {
    const SphericalTessellation t = TessellationOf(k.group, k.n);
    const std::set<std::set<int>> filled = FillSets(t);
    std::vector<Point3> mirrors;
    for (const auto& circle : t.circles) mirrors.push_back(NormalOf(t, circle));
    auto image = [&](const std::set<int>& fill, const std::vector<Point3>& by) {
      std::set<int> out;
      for (int p : fill) {
        Point3 x = t.points[static_cast<std::size_t>(p)];
        for (const Point3& m : by) x = Reflect(x, m);
        out.insert(FindPoint(t, x));
      }
      return out;
    };
    for (std::size_t m = 0; m < mirrors.size(); ++m) {
      for (const Point3& p : t.points) EXPECT_GE(FindPoint(t, Reflect(p, mirrors[m])), 0) << k.name;
      for (const std::set<int>& fill : filled) {
        const std::set<int> mirrored = image(fill, {mirrors[m]});
        EXPECT_EQ(mirrored.count(-1), 0u) << k.name;
        EXPECT_EQ(filled.count(mirrored), 0u) << k.name << " mirror " << m;
        // A turn, the product of two mirrors, keeps the filled half.
        const std::set<int> turned = image(fill, {mirrors[m], mirrors[(m + 1) % mirrors.size()]});
        EXPECT_EQ(filled.count(turned), 1u) << k.name << " mirrors " << m;
      }
    }
  }
}

TEST(SphericalTessellationTables, TheKnownRows) {
  const Real third = 1 / Real{3};
  const struct {
    TessellationGroup group;
    int point;
    Point3 at;
  } points[] = {
      {TessellationGroup::Tetrahedral, 0, {0, 0, 1}},
      {TessellationGroup::Tetrahedral, 1, {std::sqrt(Real{8}) * third, 0, -third}},
      {TessellationGroup::Octahedral, 6, Unit({1, 1, 1})},
      {TessellationGroup::Icosahedral, 1, {2 / std::sqrt(Real{5}), 0, 1 / std::sqrt(Real{5})}},
      {TessellationGroup::Icosahedral, 2, {0.7236067977499789696L, 0.5257311121191336060L, -1 / std::sqrt(Real{5})}},
  };
  for (const auto& row : points) {
    const Point3& p = PolyhedralTessellation(row.group).points[static_cast<std::size_t>(row.point)];
    EXPECT_NEAR(p.x, row.at.x, 1e-18L);
    EXPECT_NEAR(p.y, row.at.y, 1e-18L);
    EXPECT_NEAR(p.z, row.at.z, 1e-18L);
  }
  const SphericalTessellation& tetrahedral = PolyhedralTessellation(TessellationGroup::Tetrahedral);
  const SphericalTessellation& octahedral = PolyhedralTessellation(TessellationGroup::Octahedral);
  const SphericalTessellation& icosahedral = PolyhedralTessellation(TessellationGroup::Icosahedral);
  EXPECT_NE(std::find(tetrahedral.circles.begin(), tetrahedral.circles.end(), std::vector<int>{0, 5, 11, 4, 1, 8}),
            tetrahedral.circles.end());
  const std::vector<int> octahedralCircle{0, 14, 2, 16, 3, 20, 5, 22};
  EXPECT_NE(std::find(octahedral.circles.begin(), octahedral.circles.end(), octahedralCircle), octahedral.circles.end());
  EXPECT_TRUE(HoldsTurned(tetrahedral.fills, {7, 1, 13}));
  EXPECT_TRUE(HoldsTurned(octahedral.fills, {0, 14, 9}));
  EXPECT_TRUE(HoldsTurned(icosahedral.fills, {0, 12, 33}));
  // The dihedral fills alternate between the poles round the equator.
  const SphericalTessellation dihedral = DihedralTessellation(3);
  const std::vector<std::array<int, 3>> alternating{{0, 2, 3}, {1, 3, 4}, {0, 4, 5}, {1, 5, 6}, {0, 6, 7}, {1, 7, 2}};
  EXPECT_EQ(dihedral.fills, alternating);
  // Antipodes by the rule: each kind's second half.
  EXPECT_LT(TaxicabDistance3(octahedral.points[0] + octahedral.points[3], {0, 0, 0}), 1e-18L);
  EXPECT_LT(TaxicabDistance3(icosahedral.points[0] + icosahedral.points[6], {0, 0, 0}), 1e-18L);
  EXPECT_LT(TaxicabDistance3(icosahedral.points[12] + icosahedral.points[22], {0, 0, 0}), 1e-18L);
}

}  // namespace
