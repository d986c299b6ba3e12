// Circle packings in the Euclidean plane window, run as the window runs a new step: the circles measured after
// the fact (all of the typed radius, none overlapping, the right number of touching pairs, centred on the view),
// the history line in full and shortened, replays after drags, and the statuses and reservations of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

double D(Real x) { return static_cast<double>(x); }

class CirclePackings : public ModelWindowsTest {
 protected:
  static ConstructionStep Square(int m, int c, const std::string& radius) {
    return MakeFigureStep(STEP_CIRCLES_IN_SQUARE,
                          {static_cast<short>(m), static_cast<short>(c), static_cast<short>(2 * m * c),
                           static_cast<short>(m * c), 0, 0, 0},
                          {radius});
  }
  static ConstructionStep Triangle(int n, const std::string& radius) {
    const int circles = n * (n + 1) / 2;
    return MakeFigureStep(STEP_CIRCLES_IN_TRIANGLE,
                          {static_cast<short>(n), -1, static_cast<short>(2 * circles), static_cast<short>(circles), 0, 0, 0},
                          {radius});
  }
  static Point2 ViewCentre(TKestEWin& w) { return static_cast<PlaneFigure&>(w.Figure()).CurrentViewBox().centre; }

  // Every circle of the figure has radius r, no two overlap, and so many pairs touch; the centres' centroid.
  static Point2 ExpectPacked(TKestEWin& w, Real r, int touching) {
    const FigureObjectTables& objects = w.Figure().Objects();
    const int n = objects.circles.Last() + 1;
    Point2 sum{0, 0};
    int touches = 0;
    for (int a = 0; a < n; ++a) {
      const CircleRecord& ca = objects.circles[a];
      EXPECT_NEAR(D(Distance2(P(w, ca.centre), P(w, ca.points[0]))), D(r), 1e-13) << "circle " << a;
      EXPECT_NEAR(D(objects.circleRadii[static_cast<std::size_t>(a)]), D(r), 1e-13) << "circle " << a;
      sum = sum + P(w, ca.centre);
      for (int b = a + 1; b < n; ++b) {
        const Real d = Distance2(P(w, ca.centre), P(w, objects.circles[b].centre));
        EXPECT_GT(D(d), D(2 * r) - 1e-12) << a << " and " << b << " overlap";
        if (std::fabs(d - 2 * r) < 1e-12L) ++touches;
      }
    }
    EXPECT_EQ(touches, touching);
    return sum * (Real{1} / n);
  }
};

// m rows of c circles: m (c - 1) + c (m - 1) touching pairs. Each circle is a centre and its point r to the
// right, claimed in pairs column by column, all in one new group.
TEST_F(CirclePackings, RowsAndColumns) {
  struct Case {
    int m, c;
    const char* radius;
    Real r;
    const char* line;
  };
  const Case cases[] = {
      {1, 1, "1", 1, "00: AB = 1x1 kru\x9E" "nice slo\x9E" "ene u kvadrat (1) (boja "},
      {2, 3, "0.5", 0.5L, "00: ABCDEFGHIJKL = 2x3 kru\x9E" "nice slo\x9E" "ene u kvadrat (0.5) (boja "},
      {1, 7, "2/3", 2.0L / 3, "00: AB...MN = 1x7 kru\x9E" "nice slo\x9E" "ene u kvadrat (2/3) (boja "},
      {4, 4, "0.25", 0.25L, "00: AB...E_0F_0 = 4x4 kru\x9E" "nice slo\x9E" "ene u kvadrat (0.25) (boja "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    TKestEWin& w = Open(kEuclidean);
    ASSERT_EQ(w.ExecuteStep(Square(k.m, k.c, k.radius)), 0);
    ASSERT_EQ(w.Figure().Points().LastPoint(), 2 * k.m * k.c - 1);
    ASSERT_EQ(w.Figure().Objects().circles.Last(), k.m * k.c - 1);
    ExpectNear(ExpectPacked(w, k.r, k.m * (k.c - 1) + k.c * (k.m - 1)), ViewCentre(w), 1e-13L);
    for (int i = 0; i < k.m * k.c; ++i) {
      ExpectNear(P(w, 2 * i + 1) - P(w, 2 * i), {k.r, 0}, 1e-15L);
      EXPECT_EQ(w.Figure().Objects().circles[i].centre, 2 * i);
    }
    // Column by column: the second circle is above the first when there are two rows.
    if (k.m > 1) ExpectNear(P(w, 2) - P(w, 0), {0, 2 * k.r}, 1e-15L);
    const short group = w.Figure().Points().Definition(0).group;
    EXPECT_GT(group, 0);
    EXPECT_EQ(w.Figure().Points().Definition(2 * k.m * k.c - 1).group, group);
    EXPECT_TRUE(LastLine(w).starts_with(k.line)) << LastLine(w);
  }
}

// A replay lays the block out again from its first centre o, the direction u of its first circle's point and the
// direction v of its second centre, as their slots hold them: a dragged first centre takes the block with it,
// turned towards where the first point and the second centre were left; the radius stays that of the text.
TEST_F(CirclePackings, RowsAndColumnsFollowTheirFirstCircle) {
  TKestEWin& w = Open(kEuclidean);
  ASSERT_EQ(w.ExecuteStep(Square(2, 2, "1")), 0);
  const auto expectBlock = [&](Point2 o, Point2 towardsPoint, Point2 towardsSecond) {
    const Point2 u = towardsPoint * (1 / Distance2(towardsPoint, {0, 0}));
    const Point2 v = towardsSecond * (2 / Distance2(towardsSecond, {0, 0}));
    ExpectNear(P(w, 0), o, 1e-14L);
    ExpectNear(P(w, 1), o + u, 1e-14L);
    ExpectNear(P(w, 2), o + v, 1e-14L);
    ExpectNear(P(w, 4), o + u * 2, 1e-14L);
    ExpectNear(P(w, 6), o + u * 2 + v, 1e-14L);
    ExpectNear(P(w, 7), o + u * 3 + v, 1e-14L);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(D(w.Figure().Objects().circleRadii[static_cast<std::size_t>(k)]), 1, 1e-14);
  };
  const Point2 o = P(w, 0);
  expectBlock(o, {1, 0}, {0, 1});
  // The first centre dragged straight down from under its point and second centre: the block turns with it.
  Drag(w, 0, o + Point2{0, -3});
  expectBlock(o + Point2{0, -3}, {1, 3}, {0, 5});
  // The second centre dragged to the left of the first: the columns run left.
  const Point2 o2 = P(w, 0), u2 = P(w, 1) - o2;
  Drag(w, 2, o2 + Point2{-5, 0});
  expectBlock(o2, u2, {-1, 0});
  // The first circle's point dragged onto its centre leaves no direction: the block lies along the axes again.
  Drag(w, 1, o2);
  expectBlock(o2, {1, 0}, {-1, 0});
}

// n circles on the bottom row and one fewer in each row above: n (n + 1) / 2 circles, 3 n (n - 1) / 2 touching
// pairs, the centres' centroid on the view's centre. A replay keeps every point, so a dragged circle point changes
// that circle only.
TEST_F(CirclePackings, Triangle) {
  struct Case {
    int n;
    const char* radius;
    Real r;
    const char* line;
  };
  const Case cases[] = {
      {1, "2", 2, "00: AB = kru\x9E" "nice slo\x9E" "ene u trokut (2) (boja "},
      {3, "1", 1, "00: ABCDEFGHIJKL = kru\x9E" "nice slo\x9E" "ene u trokut (1) (boja "},
      {4, "0.5", 0.5L, "00: AB...ST = kru\x9E" "nice slo\x9E" "ene u trokut (0.5) (boja "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    TKestEWin& w = Open(kEuclidean);
    ASSERT_EQ(w.ExecuteStep(Triangle(k.n, k.radius)), 0);
    const int circles = k.n * (k.n + 1) / 2;
    ASSERT_EQ(w.Figure().Objects().circles.Last(), circles - 1);
    ExpectNear(ExpectPacked(w, k.r, 3 * k.n * (k.n - 1) / 2), ViewCentre(w), 1e-13L);
    // The bottom row first, from the left.
    for (int i = 1; i < k.n; ++i) ExpectNear(P(w, 2 * i) - P(w, 2 * (i - 1)), {2 * k.r, 0}, 1e-14L);
    EXPECT_TRUE(LastLine(w).starts_with(k.line)) << LastLine(w);
  }
  TKestEWin& w = Open(kEuclidean);
  ASSERT_EQ(w.ExecuteStep(Triangle(3, "1")), 0);
  std::vector<Point2> before;
  for (int i = 0; i < 12; ++i) before.push_back(P(w, i));
  Drag(w, 3, before[2] + Point2{0, 2});
  for (int i = 0; i < 12; ++i) {
    if (i != 3) ExpectNear(P(w, i), before[static_cast<std::size_t>(i)], 0);
  }
  EXPECT_NEAR(D(w.Figure().Objects().circleRadii[1]), 2, 1e-14);
  EXPECT_NEAR(D(w.Figure().Objects().circleRadii[0]), 1, 1e-14);
}

// A radius that is no number gives 1, one that is not positive 14, counts that disagree with the arrangement 6:
// each reserves the points and circles the step says it makes. The hyperbolic models have no packings.
TEST_F(CirclePackings, FailuresReserveTheirObjects) {
  struct Case {
    const char* name;
    ConstructionStep step;
    short status;
    int points, circles;
  };
  ConstructionStep wrongPoints = Square(2, 2, "1");
  wrongPoints.operands[2] = 7;
  ConstructionStep wrongCircles = Triangle(3, "1");
  wrongCircles.operands[3] = 5;
  const Case cases[] = {
      {"radius no number", Square(2, 3, "r"), ERR_UNINTELLIGIBLE, 12, 6},
      {"radius zero", Square(1, 2, "0"), ERR_NOT_POSITIVE, 4, 2},
      {"radius negative", Triangle(2, "-1"), ERR_NOT_POSITIVE, 6, 3},
      {"points not twice the circles", wrongPoints, ERR_CONTRADICTORY_DATA, 7, 4},
      {"circles not those of the triangle", wrongCircles, ERR_CONTRADICTORY_DATA, 12, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(kEuclidean);
    EXPECT_EQ(w.Figure().ExecuteNewStep(c.step), c.status);
    EXPECT_EQ(w.Figure().Points().LastPoint(), c.points - 1);
    EXPECT_EQ(w.Figure().Objects().circles.Last(), c.circles - 1);
    for (int i = 0; i < c.points; ++i) EXPECT_FALSE(w.Figure().Points().Alive(i));
    for (int i = 0; i < c.circles; ++i) EXPECT_FALSE(w.Figure().Objects().circles[i].alive);
  }
  for (const int model : {kDisk, kHalfPlane}) {
    TKestEWin& w = Open(model);
    EXPECT_GT(w.Figure().ExecuteNewStep(Square(1, 1, "0.1")), 0);
    EXPECT_GT(w.Figure().ExecuteNewStep(Triangle(2, "0.1")), 0);
    EXPECT_EQ(w.Figure().Points().LastPoint(), -1);
  }
}

}  // namespace
