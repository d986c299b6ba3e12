// Circles of a triangle in the plane windows, run as the window runs a new step: centres and radii worked by
// hand, the points each circle lists, the right triangle's nine-point circle, and the degenerate triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class TriangleCircles : public PlaneWindowsTest {
 protected:
  static void Free(TKestEWin& w, Point2 p) {
    BaseFigure& f = w.Figure();
    f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
  }
  // The triangle's vertices as points 0..2 and its sides AB, BC, CA as segments 0..2.
  TKest2Win& WithTriangle(Point2 a, Point2 b, Point2 c, int hyperbolic = 0) {
    TKest2Win& w = ShownWindow(hyperbolic);
    if (hyperbolic != 0) w.SetDefaultHyperbolicView();
    for (const Point2 p : {a, b, c}) Free(w, p);
    for (const auto& [p, q] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 0}}) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {p, q, -1, 0, 0, 0})), 0);
    }
    return w;
  }
  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }
};

void ExpectNear(Point2 got, Point2 want, Real tolerance = 1e-15L) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance));
}

// (0, 0), (4, 0), (0, 3): the centre is the middle of the hypotenuse, the radius half of it. In the disk the
// triangle at radius 0.5 symmetric under a third of a turn has its centre at the origin and the hyperbolic
// radius 2 artanh 0.5 = ln 3.
TEST_F(TriangleCircles, Circumcircle) {
  TKest2Win& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0})), 0);
  ExpectNear(P(w, 3), {2, 1.5L});
  const CircleRecord& c = w.Figure().Objects().circles[0];
  EXPECT_EQ(c.centre, 3);
  EXPECT_EQ(c.count, 3);
  EXPECT_EQ(c.points[0], 0);
  EXPECT_EQ(c.points[1], 1);
  EXPECT_EQ(c.points[2], 2);
  EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[0]), 2.5, 1e-15);
  EXPECT_NE(w.Figure().HistoryText().find("06: D = sred. trok. opis. kru\x9E.(ABC) ("), std::string::npos);

  const Real s = std::sqrt(3.0L) / 4;
  TKest2Win& d = WithTriangle({0, 0.5L}, {-s, -0.25L}, {s, -0.25L}, 1);
  ASSERT_EQ(d.ExecuteStep(MakeFigureStep(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0})), 0);
  ExpectNear(P(d, 3), {0, 0});
  EXPECT_NEAR(static_cast<double>(d.Figure().Objects().circleRadii[0]), std::log(3.0), 1e-14);

  TKest2Win& line = WithTriangle({0, 0}, {1, 1}, {3, 3});
  EXPECT_EQ(line.ExecuteStep(MakeFigureStep(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0})), ERR_COLLINEAR_POINTS);
}

// (0, 0), (6, 0), (2, 4): circumcentre O = (3, 1), orthocentre H = (2, 2), so the nine-point centre is their
// middle (2.5, 1.5) and the radius half of |O A| = sqrt 10. The feet, worked by hand: from A on x + y = 6 at
// (3, 3), from B on y = 2x at (1.2, 2.4), from C on the x-axis at (2, 0). The right triangle (0, 0), (4, 0),
// (0, 3) has its circle too: centre halfway from O = (2, 1.5) to H = (0, 0), radius 1.25.
TEST_F(TriangleCircles, NinePointCircle) {
  struct Case {
    const char* name;
    Point2 a, b, c;
    Point2 feet[3];
    Point2 centre;
    Real radius;
  };
  const Case cases[] = {
      {"acute", {0, 0}, {6, 0}, {2, 4}, {{3, 3}, {1.2L, 2.4L}, {2, 0}}, {2.5L, 1.5L}, std::sqrt(10.0L) / 2},
      {"right angle", {0, 0}, {4, 0}, {0, 3}, {{1.44L, 1.92L}, {0, 0}, {0, 0}}, {1, 0.75L}, 1.25L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = WithTriangle(c.a, c.b, c.c);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), 0);
    for (int i = 0; i < 3; ++i) ExpectNear(P(w, 3 + i), c.feet[i], 1e-14L);
    ExpectNear(P(w, 6), c.centre, 1e-14L);
    const CircleRecord& circle = w.Figure().Objects().circles[0];
    EXPECT_EQ(circle.centre, 6);
    EXPECT_EQ(circle.points[0], 3);
    EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[0]), static_cast<double>(c.radius), 1e-14);
    // Each foot joins the side it lies on: F0 on BC (segment 1), F1 on CA (2), F2 on AB (0).
    EXPECT_EQ(w.Figure().Objects().segments[1].count, 3);
    EXPECT_EQ(w.Figure().Objects().segments[2].count, 3);
    EXPECT_EQ(w.Figure().Objects().segments[0].count, 3);
    EXPECT_NE(w.Figure().HistoryText().find("06: GFED = kru\x9Enica devet to\xE8" "aka(ABC) ("), std::string::npos)
        << w.Figure().HistoryText();
  }
  TKest2Win& line = WithTriangle({0, 0}, {1, 1}, {3, 3});
  EXPECT_EQ(line.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})),
            ERR_COLLINEAR_POINTS);
  EXPECT_EQ(line.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 7, 0, 0, 0})), ERR_NO_SUCH_LINE);
  TKest2Win& disk = WithTriangle({0, 0}, {0.5L, 0}, {0, 0.5L}, 1);
  EXPECT_EQ(disk.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), ERR_NO_EXECUTOR);
}

}  // namespace
