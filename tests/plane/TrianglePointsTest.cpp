// Points of a triangle in the plane windows, run as the window runs a new step: the centres where an independent
// construction or a hand-worked case puts them, the degenerate triangles, the centroids of listed points, and the
// history lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

class TrianglePoints : public PlaneWindowsTest {
 protected:
  // A window with the triangle's vertices as points 0, 1, 2.
  TKest2Win& WithTriangle(Point2 a, Point2 b, Point2 c, int hyperbolic = 0) {
    TKest2Win& w = ShownWindow(hyperbolic);
    if (hyperbolic != 0) w.SetDefaultHyperbolicView();
    Free(w, a);
    Free(w, b);
    Free(w, c);
    return w;
  }
  static short Centre(TKestEWin& w, StepCode code) {
    return w.ExecuteStep(MakeFigureStep(code, {0, 1, 2}));
  }
  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }
  static std::string LastLine(TKestEWin& w) {
    const std::string text = w.Figure().HistoryText();
    const std::size_t end = text.rfind("\r\n");
    const std::size_t begin = text.rfind("\r\n", end - 1);
    return text.substr(begin + 2, end - begin - 2);
  }
};

void ExpectNear(Point2 got, Point2 want, Real tolerance = 1e-15L) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance));
}

// The unsigned angle at v between the directions to a and b.
Real AngleAt(Point2 v, Point2 a, Point2 b) {
  const Real ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
  return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
}

// The right triangle (0, 0), (4, 0), (0, 3): circumcentre at the middle of the hypotenuse, incentre at the inradius
// (3 + 4 - 5) / 2 = 1 from both legs, orthocentre at the right angle. The triangle (0, 0), (6, 0), (2, 4): the
// altitude from (2, 4) is x = 2, the one from the origin runs along (1, 1) (across BC = (-4, 4)), so H = (2, 2).
TEST_F(TrianglePoints, EuclideanCentresOfHandWorkedTriangles) {
  struct Case {
    const char* name;
    Point2 a, b, c;
    StepCode code;
    Point2 want;
    const char* line;
  };
  const Case cases[] = {
      {"circumcentre", {0, 0}, {4, 0}, {0, 3}, STEP_CIRCUMCENTRE, {2, 1.5L}, "03: D = sred. trok. opis. kru\x9E.(ABC)"},
      {"incentre", {0, 0}, {4, 0}, {0, 3}, STEP_INCENTRE, {1, 1}, "03: D = sred. trok. upis. kru\x9E.(ABC)"},
      {"orthocentre of a right triangle", {0, 0}, {4, 0}, {0, 3}, STEP_ORTHOCENTRE, {0, 0}, "03: D = ortocentar(ABC)"},
      {"orthocentre", {0, 0}, {6, 0}, {2, 4}, STEP_ORTHOCENTRE, {2, 2}, "03: D = ortocentar(ABC)"},
      {"orthocentre, clockwise", {2, 4}, {6, 0}, {0, 0}, STEP_ORTHOCENTRE, {2, 2}, "03: D = ortocentar(ABC)"},
      {"obtuse angle beyond 120 degrees", {0, 0}, {10, 0}, {-1, 0.5L}, STEP_FERMAT_POINT, {0, 0},
       "03: D = Fermatova to\xE8ka(ABC)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = WithTriangle(c.a, c.b, c.c);
    ASSERT_EQ(Centre(w, c.code), 0);
    ExpectNear(P(w, 3), c.want, 1e-14L);
    EXPECT_EQ(LastLine(w), c.line);
  }
}

// The Fermat point sees each side under 120 degrees; with an angle of exactly 120 degrees it is that vertex.
TEST_F(TrianglePoints, FermatPointSeesTheSidesUnderEqualAngles) {
  for (const Point2 c : {Point2{1, 5}, Point2{-1, 2}, Point2{3, 2}}) {
    SCOPED_TRACE(static_cast<double>(c.x));
    TKest2Win& w = WithTriangle({0, 0}, {4, 0}, c);
    ASSERT_EQ(Centre(w, STEP_FERMAT_POINT), 0);
    const Point2 f = P(w, 3);
    const Real third = 2 * PI / 3;
    EXPECT_NEAR(static_cast<double>(AngleAt(f, P(w, 0), P(w, 1))), static_cast<double>(third), 1e-14);
    EXPECT_NEAR(static_cast<double>(AngleAt(f, P(w, 1), P(w, 2))), static_cast<double>(third), 1e-14);
    EXPECT_NEAR(static_cast<double>(AngleAt(f, P(w, 2), P(w, 0))), static_cast<double>(third), 1e-14);
  }
  TKest2Win& w = WithTriangle({0, 0}, {1, 0}, {-0.5L, std::sqrt(3.0L) / 2});
  ASSERT_EQ(Centre(w, STEP_FERMAT_POINT), 0);
  ExpectNear(P(w, 3), {0, 0}, 1e-15L);
}

// The Brocard point: the three angles it makes with the sides, taken round the triangle, are the Brocard angle,
// cot w = (a^2 + b^2 + c^2) / (4 area); for (0, 0), (4, 0), (0, 3) that is 50 / 24. Its line names it.
TEST_F(TrianglePoints, BrocardPointAndItsOwnName) {
  TKest2Win& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
  ASSERT_EQ(Centre(w, STEP_BROCARD_POINT), 0);
  const Point2 o = P(w, 3);
  const Real omega = std::atan(24.0L / 50.0L);
  EXPECT_NEAR(static_cast<double>(AngleAt(P(w, 0), o, P(w, 1))), static_cast<double>(omega), 1e-14);
  EXPECT_NEAR(static_cast<double>(AngleAt(P(w, 1), o, P(w, 2))), static_cast<double>(omega), 1e-14);
  EXPECT_NEAR(static_cast<double>(AngleAt(P(w, 2), o, P(w, 0))), static_cast<double>(omega), 1e-14);
  EXPECT_EQ(LastLine(w), "03: D = Brocardova to\xE8ka(ABC)");
}

TEST_F(TrianglePoints, DegenerateTriangles) {
  struct Case {
    const char* name;
    std::vector<short> operands;
    StepCode code;
    short status;
  };
  // Points 0..2 collinear, 3 where 0 is.
  const Case cases[] = {
      {"collinear circumcentre", {0, 1, 2}, STEP_CIRCUMCENTRE, ERR_COLLINEAR_POINTS},
      {"collinear orthocentre", {0, 1, 2}, STEP_ORTHOCENTRE, ERR_COLLINEAR_POINTS},
      {"collinear Brocard point", {0, 1, 2}, STEP_BROCARD_POINT, ERR_COLLINEAR_POINTS},
      {"collinear incentre", {0, 1, 2}, STEP_INCENTRE, ERR_COLLINEAR_POINTS},
      {"repeated vertex", {0, 1, 0}, STEP_INCENTRE, ERR_LABEL_EXISTS},
      {"missing vertex", {0, 1, 9}, STEP_FERMAT_POINT, ERR_NOT_FOUND},
      {"two vertices at one place", {0, 3, 1}, STEP_CIRCUMCENTRE, ERR_COLLINEAR_POINTS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = WithTriangle({0, 0}, {1, 1}, {3, 3});
    Free(w, {0, 0});
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(c.code, c.operands)), c.status);
    EXPECT_EQ(w.History().DoneList().size(), 4u);
  }
  // The Fermat point of collinear points is the middle one (its angle is a straight angle).
  TKest2Win& w = WithTriangle({0, 0}, {1, 1}, {3, 3});
  ASSERT_EQ(Centre(w, STEP_FERMAT_POINT), 0);
  ExpectNear(P(w, 3), {1, 1});
}

// In the disk a triangle symmetric about the centre under a third of a turn has all its centres at the centre.
TEST_F(TrianglePoints, EquilateralHyperbolicTriangleHasOneCentre) {
  const Real s = std::sqrt(3.0L) / 4;
  for (const StepCode code : {STEP_CIRCUMCENTRE, STEP_INCENTRE, STEP_ORTHOCENTRE}) {
    SCOPED_TRACE(code);
    TKest2Win& w = WithTriangle({0, 0.5L}, {-s, -0.25L}, {s, -0.25L}, 1);
    ASSERT_EQ(Centre(w, code), 0);
    ExpectNear(P(w, 3), {0, 0}, 1e-15L);
  }
  TKest2Win& w = WithTriangle({0, 0.5L}, {-s, -0.25L}, {s, -0.25L}, 1);
  EXPECT_EQ(Centre(w, STEP_FERMAT_POINT), ERR_NO_EXECUTOR);
  EXPECT_EQ(Centre(w, STEP_BROCARD_POINT), ERR_NO_EXECUTOR);
}

TEST_F(TrianglePoints, PointInATriangleAndCentroids) {
  TKest2Win& w = WithTriangle({1, 1}, {5, 1}, {1, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINT_IN_TRIANGLE, {-1, 0, 1, 2}, {"1/4", "0.5"})), 0);
  ExpectNear(P(w, 3), {2, 2});
  EXPECT_EQ(LastLine(w), "03: D na trokut ABC u (1/4,0.5)");

  // The square (1, 1) (5, 1) (5, 3) (1, 3) and, with D, an L-shaped hexagon: its region is a 4 x 2 rectangle
  // with the 2 x 1 corner (3..5, 2..3) cut off: (8 (3, 2) - 2 (4, 2.5)) / 6 = (8/3, 11/6).
  Free(w, {5, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {0}, {"", "ABEC"})), 0);
  ExpectNear(P(w, 5), {3, 2});
  Free(w, {3, 3});
  Free(w, {3, 2});
  Free(w, {5, 2});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {2}, {"", "ABIHGC"})), 0);
  ExpectNear(P(w, 9), {8.0L / 3, 11.0L / 6});
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {0}, {"", "AB"})), ERR_NOTHING_TO_DO);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {1}, {"", "ABC"})), ERR_CONTRADICTORY_DATA);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINT_IN_TRIANGLE, {-1, 0, 1, 2}, {"1/", "0.5"})), ERR_UNINTELLIGIBLE);

  TKest2Win& d = WithTriangle({0, 0}, {0.5L, 0}, {0, 0.5L}, 1);
  Free(d, {0.4L, 0.4L});
  EXPECT_EQ(d.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {0}, {"", "ABDC"})), ERR_NOTHING_TO_DO);
  EXPECT_EQ(d.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {2}, {"", "ABC"})), ERR_NOTHING_TO_DO);
  ASSERT_EQ(d.ExecuteStep(MakeFigureStep(STEP_POLYGON_CENTROID, {0}, {"", "ABC"})), 0);
}

}  // namespace
