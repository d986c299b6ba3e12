// Circles of a triangle in the plane windows, run as the window runs a new step: centres and radii worked by
// hand, the points each circle lists, the right triangle's nine-point circle, and the degenerate triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"
#include "figure/ObjectLookup.h"
#include "tests/support/FigureSteps.h"

namespace {

class TriangleCircles : public ModelWindowsTest {
 protected:
  // The triangle's vertices as points 0..2 and its sides AB, BC, CA as segments 0..2.
  TKestEWin& WithTriangle(Point2 a, Point2 b, Point2 c, int model = kEuclidean) {
    TKestEWin& w = Open(model);
    for (const Point2 p : {a, b, c}) Free(w, p);
    for (const auto& [p, q] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 0}}) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {p, q, -1, 0, 0, 0})), 0);
    }
    return w;
  }
};

// (0, 0), (4, 0), (0, 3): the centre is the middle of the hypotenuse, the radius half of it. In the disk the
// triangle at radius 0.5 symmetric under a third of a turn has its centre at the origin and the hyperbolic
// radius 2 artanh 0.5 = ln 3.
TEST_F(TriangleCircles, Circumcircle) {
  TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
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
  TKestEWin& d = WithTriangle({0, 0.5L}, {-s, -0.25L}, {s, -0.25L}, 1);
  ASSERT_EQ(d.ExecuteStep(MakeFigureStep(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0})), 0);
  ExpectNear(P(d, 3), {0, 0});
  EXPECT_NEAR(static_cast<double>(d.Figure().Objects().circleRadii[0]), std::log(3.0), 1e-14);

  TKestEWin& line = WithTriangle({0, 0}, {1, 1}, {3, 3});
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
    TKestEWin& w = WithTriangle(c.a, c.b, c.c);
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
  TKestEWin& line = WithTriangle({0, 0}, {1, 1}, {3, 3});
  EXPECT_EQ(line.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})),
            ERR_COLLINEAR_POINTS);
  EXPECT_EQ(line.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 7, 0, 0, 0})), ERR_NO_SUCH_LINE);
  TKestEWin& disk = WithTriangle({0, 0}, {0.5L, 0}, {0, 0.5L}, 1);
  EXPECT_EQ(disk.ExecuteStep(MakeFigureStep(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), ERR_NO_EXECUTOR);
}

// The 13-14-15 triangle A(0, 0), B(14, 0), C(5, 12): area 84, half perimeter 21. Inscribed circle: radius
// 84 / 21 = 4 about (6, 4) (the vertices weighted by the opposite sides 15, 13, 14); it touches AB at s - a = 6
// from A, BC at s - b = 8 from B, CA at s - c = 7 from C. The right triangle 3-4-5 has radius (3 + 4 - 5) / 2 = 1
// about (1, 1). In the disk the triangle at radius 0.5 turned by thirds has its centre at 0, and the side AB is
// the circle orthogonal to the boundary whose centre lies at 2.5 toward 150 degrees (|A|^2 + 1 = 2 A.c): its
// radius is sqrt 5.25, so the touch point lies at 2.5 - sqrt 5.25 from 0 toward 150 degrees; the half-plane holds
// the same triangle mapped.
TEST_F(TriangleCircles, Incircle) {
  struct Case {
    const char* name;
    int model;
    Point2 a, b, c;
    Point2 centre;
    Point2 touch[3];  // on AB, BC, CA
    Real radius;
  };
  const Real s3 = std::sqrt(3.0L);
  const Real q = 2.5L - std::sqrt(5.25L);
  const Point2 a{0, 0.5L}, b{-s3 / 4, -0.25L}, c{s3 / 4, -0.25L};
  const Point2 touch[3] = {{-q * s3 / 2, q / 2}, {0, -q}, {q * s3 / 2, q / 2}};
  const Real hyperbolicRadius = std::log((1 + q) / (1 - q));
  const Case cases[] = {
      {"13-14-15", kEuclidean, {0, 0}, {14, 0}, {5, 12}, {6, 4},
       {{6, 0}, {14 - 8 * 9 / 15.0L, 8 * 12 / 15.0L}, {5 - 7 * 5 / 13.0L, 12 - 7 * 12 / 13.0L}}, 4},
      {"right angle", kEuclidean, {0, 0}, {4, 0}, {0, 3}, {1, 1}, {{1, 0}, {1.6L, 1.8L}, {0, 1}}, 1},
      {"disk", kDisk, a, b, c, {0, 0}, {touch[0], touch[1], touch[2]}, hyperbolicRadius},
      {"half-plane", kHalfPlane, ToHalfPlane(a), ToHalfPlane(b), ToHalfPlane(c), {0, 1},
       {ToHalfPlane(touch[0]), ToHalfPlane(touch[1]), ToHalfPlane(touch[2])}, hyperbolicRadius},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = WithTriangle(k.a, k.b, k.c, k.model);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_INCIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), 0);
    ExpectNear(P(w, 3), k.centre, 1e-14L);
    for (int i = 0; i < 3; ++i) ExpectNear(P(w, 4 + i), k.touch[i], 1e-14L);
    const FigureObjectTables& objects = w.Figure().Objects();
    const CircleRecord& circle = objects.circles[0];
    EXPECT_EQ(circle.centre, 3);
    ASSERT_EQ(circle.count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(circle.points[i], 4 + i);
    EXPECT_NEAR(static_cast<double>(objects.circleRadii[0]), static_cast<double>(k.radius), 1e-14);
    // Each touch point joins its side: AB is segment 0, BC 1, CA 2.
    for (int i = 0; i < 3; ++i) EXPECT_GE(FindSegmentPoint(objects.segments[i], static_cast<short>(4 + i)), 0) << i;
    EXPECT_TRUE(LastLine(w).starts_with("06: D = sred. trok. upis. kru\x9E.(ABC); dirali\x9AteE, F, G (")) << LastLine(w);
  }
}

// Opposite A in the 13-14-15 triangle: radius 84 / (s - a) = 14 about (-15 A + 13 B + 14 C) / 12 = (21, 14); it
// touches the line AB at s = 21 from A (beyond B), BC at s - c = 7 from B, and the line AC at 21 from A (beyond
// C). The sides through A become rays beyond B and beyond C, whichever way round they list their points.
TEST_F(TriangleCircles, Excircle) {
  TKestEWin& w = WithTriangle({0, 0}, {14, 0}, {5, 12});
  // The side CA listed from C: it opens before its first point.
  ASSERT_EQ(w.Figure().Objects().segments[2].points[1], 2);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_EXCIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), 0);
  ExpectNear(P(w, 3), {21, 14}, 1e-14L);
  ExpectNear(P(w, 4), {21, 0}, 1e-14L);
  ExpectNear(P(w, 5), {14 - 7 * 9 / 15.0L, 7 * 12 / 15.0L}, 1e-14L);
  ExpectNear(P(w, 6), {21 * 5 / 13.0L, 21 * 12 / 13.0L}, 1e-14L);
  const FigureObjectTables& objects = w.Figure().Objects();
  EXPECT_NEAR(static_cast<double>(objects.circleRadii[0]), 14, 1e-14);
  EXPECT_EQ(objects.circles[0].centre, 3);
  const SegmentRecord& ab = objects.segments[0];
  const SegmentRecord& bc = objects.segments[1];
  const SegmentRecord& ca = objects.segments[2];
  EXPECT_EQ(ab.extendsAfterLast, 1);
  EXPECT_EQ(ab.extendsBeforeFirst, 0);
  EXPECT_EQ(ca.extendsAfterLast, 0);
  EXPECT_EQ(ca.extendsBeforeFirst, 1);
  EXPECT_EQ(bc.extendsAfterLast + bc.extendsBeforeFirst, 0);
  // The touch points beyond the vertices end the rays' lists on the far side.
  EXPECT_EQ(SegmentLastPoint(ab), 4);
  EXPECT_EQ(ca.points[1], 6);
  EXPECT_GE(FindSegmentPoint(bc, 5), 0);
  EXPECT_TRUE(LastLine(w).starts_with("06: D = ekscentar(ABC); dirali\x9AteE, F, G (")) << LastLine(w);
  // The hyperbolic windows have no excircle.
  TKestEWin& disk = WithTriangle({0, 0}, {0.5L, 0}, {0, 0.5L}, kDisk);
  EXPECT_EQ(disk.ExecuteStep(MakeFigureStep(STEP_EXCIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0})), ERR_NO_EXECUTOR);
}

// Degenerate triangles: collinear vertices have no inscribed or escribed circle (the escribed one used to be
// reported made, about a far point), a dead side is refused, a vertex named twice is refused. A replay that
// makes the triangle flat keeps the circle's four points and circle reserved, so a later point keeps its label.
TEST_F(TriangleCircles, TouchingCirclesOfDegenerateTriangles) {
  struct Case {
    const char* name;
    StepCode code;
    Point2 c;
    std::vector<short> operands;
    short status;
  };
  const Case cases[] = {
      {"incircle, C on AB", STEP_INCIRCLE, {2, 0}, {0, 1, 2, 0, 1, 2, 0, 0, 0}, ERR_COLLINEAR_POINTS},
      {"incircle, C beyond B", STEP_INCIRCLE, {6, 0}, {0, 1, 2, 0, 1, 2, 0, 0, 0}, ERR_COLLINEAR_POINTS},
      {"excircle, A between B and C", STEP_EXCIRCLE, {-4, 0}, {0, 1, 2, 0, 1, 2, 0, 0, 0}, ERR_COLLINEAR_POINTS},
      {"excircle, C beyond B", STEP_EXCIRCLE, {6, 0}, {0, 1, 2, 0, 1, 2, 0, 0, 0}, ERR_COLLINEAR_POINTS},
      {"incircle, dead side", STEP_INCIRCLE, {2, 3}, {0, 1, 2, 0, 1, 9, 0, 0, 0}, ERR_NO_SUCH_LINE},
      {"excircle, dead side", STEP_EXCIRCLE, {2, 3}, {0, 1, 2, 9, 1, 2, 0, 0, 0}, ERR_NO_SUCH_LINE},
      {"incircle, vertex twice", STEP_INCIRCLE, {2, 3}, {0, 1, 0, 0, 1, 2, 0, 0, 0}, ERR_LABEL_EXISTS},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = WithTriangle({0, 0}, {4, 0}, k.c);
    const ConstructionStep step = MakeFigureStep(k.code, k.operands);
    EXPECT_EQ(w.ExecuteStep(step), k.status);
    EXPECT_EQ(w.Figure().Objects().segments[0].extendsAfterLast, 0);
    for (int p = 3; p <= w.Figure().Points().LastPoint(); ++p) EXPECT_FALSE(w.Figure().Points().PointExists(p));
  }
  for (const StepCode code : {STEP_INCIRCLE, STEP_EXCIRCLE}) {
    SCOPED_TRACE(code);
    TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {1, 3});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(code, {0, 1, 2, 0, 1, 2, 0, 0, 0})), 0);
    ASSERT_EQ(Free(w, {3, 3}), 7);
    Drag(w, 2, {2, 0});
    for (int p = 3; p <= 6; ++p) EXPECT_FALSE(w.Figure().Points().PointExists(p)) << p;
    EXPECT_EQ(w.Figure().Objects().circles[0].alive, 0);
    EXPECT_TRUE(w.Figure().Points().PointExists(7));
    EXPECT_EQ(w.Figure().Points().PointLabelText(7), "H");
    Drag(w, 2, {1, 3});
    EXPECT_TRUE(w.Figure().Points().PointExists(6));
    EXPECT_EQ(w.Figure().Objects().circles[0].alive, 1);
  }
}

// The tangent circles of the 3-4-5 triangle A(0, 0), B(4, 0), C(0, 3) have radii s - a = 1, s - b = 3, s - c = 2
// and touch at (1, 0) on AB, (1.6, 1.8) on BC and (0, 1) on CA. Their Soddy circles, by Descartes' theorem on the
// curvatures 1, 1/3, 1/2 and its complex form for the centres (k4 z4 = sum k z +- 2 sqrt(sum of k k' z z'), here
// 4/3 + 1.5i +- 2 (1 + i)): the inner one of radius 6/23 about (20/23, 21/23), the outer one of radius 6 about
// (4, 3), which encloses the three. Each touches circle B, circle A and circle C where the line of centres meets them.
TEST_F(TriangleCircles, TangentAndSoddyCircles) {
  TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1})), 0);
  const FigureObjectTables& objects = w.Figure().Objects();
  ExpectNear(P(w, 3), {1, 0});
  ExpectNear(P(w, 4), {1.6L, 1.8L});
  ExpectNear(P(w, 5), {0, 1});
  const Real radius[3] = {1, 3, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CircleRecord& c = objects.circles[i];
    EXPECT_EQ(c.centre, i);
    EXPECT_EQ(c.points[0], 3 + i);
    EXPECT_EQ(c.points[1], 3 + (i + 2) % 3);
    EXPECT_NEAR(static_cast<double>(objects.circleRadii[static_cast<std::size_t>(i)]),
                static_cast<double>(radius[i]), 1e-15);
    EXPECT_GE(FindSegmentPoint(objects.segments[i], static_cast<short>(3 + i)), 0);
    // Each given circle lists its two touch points and one of each Soddy circle.
    EXPECT_EQ(c.count, 4);
  }
  // The step keeps the numbers of its circles and what the Soddy part made.
  const ConstructionStep& step = w.Figure().History().DoneList().back();
  EXPECT_EQ(step.operands[7], 0);
  EXPECT_EQ(step.operands[8], 1);
  EXPECT_EQ(step.operands[9], 2);
  EXPECT_EQ(step.operands[10], 2);
  EXPECT_EQ(step.operands[11], 8);
  ASSERT_EQ(objects.circles.Last(), 4);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 13);
  struct Soddy {
    Point2 centre;
    Real radius;
    Point2 touch[3];  // with circles B, A, C
  };
  const Soddy inner{{20 / 23.0L, 21 / 23.0L}, 6 / 23.0L, {{28 / 25.0L, 21 / 25.0L}, {20 / 29.0L, 21 / 29.0L},
                                                          {10 / 13.0L, 15 / 13.0L}}};
  const Soddy outer{{4, 3}, 6, {{4, -3}, {-0.8L, -0.6L}, {-2, 3}}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const CircleRecord& c = objects.circles[3 + k];
    const Soddy& want = std::fabs(objects.circleRadii[static_cast<std::size_t>(3 + k)] - 6) < 1 ? outer : inner;
    EXPECT_EQ(c.centre, 6 + 4 * k);
    ExpectNear(P(w, c.centre), want.centre, 1e-14L);
    EXPECT_NEAR(static_cast<double>(objects.circleRadii[static_cast<std::size_t>(3 + k)]),
                static_cast<double>(want.radius), 1e-14);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.points[i], 7 + 4 * k + i);
      ExpectNear(P(w, 7 + 4 * k + i), want.touch[i], 1e-14L);
    }
    EXPECT_GE(FindCirclePoint(objects.circles[1], static_cast<short>(7 + 4 * k)), 0);
    EXPECT_GE(FindCirclePoint(objects.circles[0], static_cast<short>(8 + 4 * k)), 0);
    EXPECT_GE(FindCirclePoint(objects.circles[2], static_cast<short>(9 + 4 * k)), 0);
  }
  EXPECT_TRUE(LastLine(w).starts_with("06: tangentne kru\x9Enice AD BE CF; tangentne kru\x9Enice, GH, KL (boja "))
      << LastLine(w);
  // Both Soddy circles of the three stand already: nothing to make.
  ConstructionStep again = MakeFigureStep(STEP_SODDY_CIRCLES, {0, 1, 2, -1, 0, 0, 0, 0, 1, 2, -1, -1, -1});
  again.variant = 1;
  EXPECT_EQ(w.ExecuteStep(again), ERR_NOTHING_TO_DO);
}

// Circles about A(0, 0) of radius 1 and B(4, 0) of radius 3 inside the circle of radius 6 about O(4, 3): the
// curvatures 1, 1/3, -1/6 give 11/6 and 1/2. The second is the circle of radius 2 about C(0, 3) that stands
// already, so the step makes only the first, of radius 6/11 about (4/3 - 2.5i) 6/11 = (8/11, -15/11).
TEST_F(TriangleCircles, SoddyCirclesOfGivenCircles) {
  TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, 0, 0, 0, 0, -1, -1, -1})), 0);
  ASSERT_EQ(Free(w, {4, 3}), 6);
  ASSERT_EQ(Free(w, {4, -3}), 7);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {6, 7, -1, 0, 0, 0})), 0);
  ConstructionStep soddy = MakeFigureStep(STEP_SODDY_CIRCLES, {0, 1, 6, -1, 0, 0, 0, 0, 1, 3, -1, -1, -1});
  soddy.variant = 1;
  ASSERT_EQ(w.ExecuteStep(soddy), 0);
  const FigureObjectTables& objects = w.Figure().Objects();
  ASSERT_EQ(objects.circles.Last(), 4);
  ExpectNear(P(w, 8), {8 / 11.0L, -15 / 11.0L}, 1e-14L);
  EXPECT_NEAR(static_cast<double>(objects.circleRadii[4]), 6 / 11.0, 1e-14);
  const ConstructionStep& step = w.Figure().History().DoneList().back();
  EXPECT_EQ(step.operands[10], 1);
  EXPECT_EQ(step.operands[11], 4);
  EXPECT_EQ(step.operands[12], 2);
  // Touches circle B (by the big circle), circle A, and the big circle from inside.
  ExpectNear(P(w, 9), {4 - 3 * 36 / 39.0L, -3 * 15 / 39.0L}, 1e-14L);
  ExpectNear(P(w, 10), {8 / 17.0L, -15 / 17.0L}, 1e-14L);
  ExpectNear(P(w, 11), {4 - 6 * 36 / 60.0L, 3 - 6 * 48 / 60.0L}, 1e-14L);
  EXPECT_GE(FindCirclePoint(objects.circles[3], 11), 0);
  EXPECT_TRUE(LastLine(w).starts_with("10: tangentne kru\x9Enice, IJ (boja ")) << LastLine(w);
  // A replay makes the same circle with the same numbers.
  w.Figure().RebuildFigure(nullptr);
  ExpectNear(P(w, 8), {8 / 11.0L, -15 / 11.0L}, 1e-14L);
  EXPECT_EQ(w.Figure().Objects().circles.Last(), 4);
}

// Given circles that do not touch, two that enclose the others, a circle about another point than its centre
// operand; equal circles (an equilateral triangle) whose two Soddy circles are centred at the middle, made once.
TEST_F(TriangleCircles, SoddyCirclesRefused) {
  TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, 0, 0, 0, 0, -1, -1, -1})), 0);
  ASSERT_EQ(Free(w, {0, 5}), 6);  // circle 3 about A of radius 5: it encloses B and C but touches neither circle
  ASSERT_EQ(Free(w, {4, 2}), 7);  // circle 4 about B of radius 2: it does not touch circle A
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 6, -1, 0, 0, 0})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {1, 7, -1, 0, 0, 0})), 0);
  ASSERT_EQ(Free(w, {4, 6}), 8);  // circle 5 about B of radius 6: it encloses A and C as circle 3 does B and C
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {1, 8, -1, 0, 0, 0})), 0);
  struct Case {
    const char* name;
    std::vector<short> operands;
    short status;
  };
  const Case cases[] = {
      {"not touching", {0, 1, 2, -1, 0, 0, 0, 0, 4, 2}, ERR_CONTRADICTORY_DATA},
      {"circle about another point", {0, 1, 2, -1, 0, 0, 0, 1, 0, 2}, ERR_CONTRADICTORY_DATA},
      {"a circle that encloses, not touching", {0, 1, 2, -1, 0, 0, 0, 3, 1, 2}, ERR_CONTRADICTORY_DATA},
      {"two that enclose", {0, 1, 2, -1, 0, 0, 0, 3, 5, 2}, ERR_CONTRADICTORY_DATA},
      {"dead circle", {0, 1, 2, -1, 0, 0, 0, 0, 1, 9}, ERR_NOT_FOUND},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ConstructionStep step = MakeFigureStep(STEP_SODDY_CIRCLES, k.operands);
    step.variant = 1;
    const int before = w.Figure().Objects().circles.Last();
    EXPECT_EQ(w.ExecuteStep(step), k.status);
    for (int c = before + 1; c <= w.Figure().Objects().circles.Last(); ++c) {
      EXPECT_EQ(w.Figure().Objects().circles[c].alive, 0);
    }
  }

  const Real h = std::sqrt(3.0L);
  TKestEWin& e = WithTriangle({-1, 0}, {1, 0}, {0, h});
  ASSERT_EQ(e.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, 0, 0, 0, 0, -1, -1, -1})), 0);
  ConstructionStep soddy = MakeFigureStep(STEP_SODDY_CIRCLES, {0, 1, 2, -1, 0, 0, 0, 0, 1, 2, -1, -1, -1});
  soddy.variant = 1;
  ASSERT_EQ(e.ExecuteStep(soddy), 0);
  // Unit circles about the vertices: the middle lies 2 / sqrt 3 from each, so the radii are 2 / sqrt 3 -+ 1.
  const FigureObjectTables& objects = e.Figure().Objects();
  ASSERT_EQ(objects.circles.Last(), 4);
  Real radii[2] = {objects.circleRadii[3], objects.circleRadii[4]};
  if (radii[0] > radii[1]) std::swap(radii[0], radii[1]);
  EXPECT_NEAR(static_cast<double>(radii[0]), static_cast<double>(2 / h - 1), 1e-15);
  EXPECT_NEAR(static_cast<double>(radii[1]), static_cast<double>(2 / h + 1), 1e-15);
  for (int c = 3; c <= 4; ++c) ExpectNear(P(e, objects.circles[c].centre), {0, h / 3});
  EXPECT_EQ(e.ExecuteStep(soddy), ERR_NOTHING_TO_DO);
}

// In the disk the triangle at radius 0.5 turned by thirds: the circle about A(0, 0.5) through the touch point on AB
// has the hyperbolic radius rho = d(A, T) with cosh d = 1 + 2 |A - T|^2 / ((1 - |A|^2)(1 - |T|^2)); by symmetry
// both Soddy circles are centred at 0, of radii ln 3 - rho and ln 3 + rho (d(0, A) = 2 artanh 0.5 = ln 3). The
// half-plane holds the same figure mapped, the centres at i.
TEST_F(TriangleCircles, HyperbolicTangentAndSoddyCircles) {
  const Real s3 = std::sqrt(3.0L);
  const Real q = 2.5L - std::sqrt(5.25L);
  const Point2 a{0, 0.5L}, b{-s3 / 4, -0.25L}, c{s3 / 4, -0.25L};
  const Point2 t{-q * s3 / 2, q / 2};
  const Point2 at = t - a;
  const Real rho = std::acosh(1 + 2 * (at.x * at.x + at.y * at.y) / ((1 - 0.25L) * (1 - q * q)));
  const Real ln3 = std::log(3.0L);
  for (const int model : {kDisk, kHalfPlane}) {
    SCOPED_TRACE(model);
    const bool half = model == kHalfPlane;
    TKestEWin& w = half ? WithTriangle(ToHalfPlane(a), ToHalfPlane(b), ToHalfPlane(c), model)
                        : WithTriangle(a, b, c, model);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1})), 0);
    const FigureObjectTables& objects = w.Figure().Objects();
    ExpectNear(P(w, 3), half ? ToHalfPlane(t) : t, 1e-14L);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(static_cast<double>(objects.circleRadii[static_cast<std::size_t>(i)]), static_cast<double>(rho),
                  1e-14);
    }
    ASSERT_EQ(objects.circles.Last(), 4);
    Real radii[2] = {objects.circleRadii[3], objects.circleRadii[4]};
    if (radii[0] > radii[1]) std::swap(radii[0], radii[1]);
    EXPECT_NEAR(static_cast<double>(radii[0]), static_cast<double>(ln3 - rho), 1e-13);
    EXPECT_NEAR(static_cast<double>(radii[1]), static_cast<double>(ln3 + rho), 1e-13);
    for (int k = 3; k <= 4; ++k) {
      ExpectNear(P(w, objects.circles[k].centre), half ? Point2{0, 1} : Point2{0, 0}, 1e-13L);
    }
  }
}

// A tangent-circles step whose triangle turns flat in a replay keeps its 3 points and 3 circles reserved, and
// those of its Soddy circles as the first run counted them, so a later point keeps its label.
TEST_F(TriangleCircles, TangentCirclesReservedInReplay) {
  for (const short soddy : {0, 1}) {
    SCOPED_TRACE(soddy);
    TKestEWin& w = WithTriangle({0, 0}, {4, 0}, {0, 3});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, soddy, 0, 0, 0, -1, -1, -1, -1, -1, -1})),
              0);
    const int later = Free(w, {3, 3});
    EXPECT_EQ(later, 6 + 8 * soddy);
    const std::string label = w.Figure().Points().PointLabelText(later);
    Drag(w, 2, {2, 0});
    EXPECT_EQ(w.Figure().Points().LastPoint(), later);
    EXPECT_EQ(w.Figure().Objects().circles.Last(), 2 + 2 * soddy);
    for (int p = 3; p < later; ++p) EXPECT_FALSE(w.Figure().Points().PointExists(p)) << p;
    EXPECT_EQ(w.Figure().Points().PointLabelText(later), label);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_CIRCLES, {0, 1, 2, soddy, 0, 0, 0})), ERR_COLLINEAR_POINTS);
  }
}

}  // namespace
