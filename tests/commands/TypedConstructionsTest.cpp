// The typed-input constructions of the shared figure-window set and the point listing, run through their menu
// commands in a plane document window on the headless back end: the segment of a typed length, the Apollonius
// circle, bisectors, extensions, the circles that touch about three centres, the deletion of points, the new
// places of sliding points. Expected positions are worked out by hand for the triangle A(0, 0), B(3, 0), C(3, 4).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/WindowAnswers.h"
#include "tests/support/FreePoints.h"

namespace {

constexpr double kTol = 1e-9;

class TypedConstructionsTest : public FigureWindowTest {
 protected:
  int LastPoint() { return Window().Points().LastPoint(); }
  int LastSegment() { return Window().Figure().Objects().segments.Last(); }
  int LastCircle() { return Window().Figure().Objects().circles.Last(); }
  std::size_t Steps() { return Window().History().DoneList().size(); }
  Point2 P(int i) { return Window().Figure().Plane(i); }
  double Length(int a, int b) {
    return std::hypot(static_cast<double>(P(a).x - P(b).x), static_cast<double>(P(a).y - P(b).y));
  }
  // A menu command whose one-value dialog gets `text`.
  void RunWithText(int command, const std::string& text) {
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, text).Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(command));
  }
  int Free(Point2 p) { return ::Free(Window(), p); }
};

TEST_F(TypedConstructionsTest, SegmentOfTypedLengthAndDirection) {
  struct Row {
    const char* length;
    const char* angle;
    short status;
    double dx, dy;
  };
  const Row rows[] = {{"3", "90", 0, 0, 3},         {"2*2", "0", 0, 4, 0},  {"1", "180", 0, -1, 0},
                      {"X+", "0", ERR_UNINTELLIGIBLE, 0, 0}, {"0", "0", ERR_UNINTELLIGIBLE, 0, 0},
                      {"1", "Y+", ERR_UNINTELLIGIBLE, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.length) + " at " + row.angle);
    Window().ClearDocument();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, row.length).Press(kOkButton));
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, row.angle).Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(CM_SEGMENT_OF_LENGTH));
    if (row.status != 0) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(row.status));
      EXPECT_EQ(LastPoint(), -1);
      EXPECT_EQ(LastSegment(), -1);
      continue;
    }
    ASSERT_EQ(LastPoint(), 1);
    ASSERT_EQ(LastSegment(), 0);
    EXPECT_NEAR(static_cast<double>(P(1).x - P(0).x), row.dx, kTol);
    EXPECT_NEAR(static_cast<double>(P(1).y - P(0).y), row.dy, kTol);
    // The start lies near the view's centre.
    EXPECT_LT(std::fabs(static_cast<double>(P(0).x)), 0.2);
  }
  // Cancelling the second question makes nothing.
  Window().ClearDocument();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "2").Press(kOkButton));
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kCancelButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_SEGMENT_OF_LENGTH));
  EXPECT_EQ(LastPoint(), -1);
}

TEST_F(TypedConstructionsTest, ApolloniusCircleOfTwoTypedPoints) {
  Free({0, 0});  // A
  Free({3, 0});  // B
  backend_.QueueDialog(DialogScript("APOLLO").Type(APOLLO::A, "a").Type(APOLLO::B, "B").Type(APOLLO::RATIO, "2").Press(kOkButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_APOLLONIUS_CIRCLE));
  ASSERT_EQ(LastCircle(), 0);
  // PA = 2 PB: through (2, 0) and (6, 0), the centre (4, 0).
  const CircleRecord& circle = Window().Figure().Objects().circles[0];
  EXPECT_NEAR(static_cast<double>(P(circle.centre).x), 4, kTol);
  EXPECT_NEAR(static_cast<double>(Window().Figure().Objects().circleRadii[0]), 2, kTol);
  // A label that names no point, or two labels in one field.
  for (const char* bad : {"Q", "AB", ""}) {
    SCOPED_TRACE(bad);
    const int points = LastPoint();
    backend_.QueueDialog(DialogScript("APOLLO").Type(APOLLO::A, bad).Type(APOLLO::B, "B").Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(CM_APOLLONIUS_CIRCLE));
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
    EXPECT_EQ(LastPoint(), points);
    EXPECT_EQ(LastCircle(), 0);
  }
}

TEST_F(TypedConstructionsTest, BisectorsOfTypedAngles) {
  BuildTriangleAndSegments(0);
  const std::size_t steps = Steps();
  RunWithText(CM_BISECT_ANGLES, "AB");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  RunWithText(CM_BISECT_ANGLES, "XYZ");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  EXPECT_EQ(Steps(), steps);
  // The right angle at B between BA and BC: its bisector points along (-1, 1).
  RunWithText(CM_BISECT_ANGLES, "abc");
  ASSERT_EQ(Steps(), steps + 1);
  const Point2 d = P(LastPoint()) - P(1);
  EXPECT_NEAR(static_cast<double>(d.x + d.y), 0, kTol);
  EXPECT_LT(d.x, 0);
  // Two angles in one list.
  RunWithText(CM_BISECT_ANGLES, "BCA, CAB");
  EXPECT_EQ(Steps(), steps + 3);
}

TEST_F(TypedConstructionsTest, ExtensionsToggleBeyondTheSecondPoint) {
  BuildTriangleAndSegments(0);  // sides AB (0), BC (1), CA (2)
  const SegmentRecord& ab = Window().Figure().Objects().segments[0];
  ASSERT_EQ(ab.points[1], 0);
  RunWithText(CM_EXTEND_LINES, "AA");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_LABEL_EXISTS));
  RunWithText(CM_EXTEND_LINES, "AZ");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  RunWithText(CM_EXTEND_LINES, "A");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  const std::size_t boxes = Boxes();
  RunWithText(CM_EXTEND_LINES, "AB");
  EXPECT_EQ(ab.extendsAfterLast, 1);
  EXPECT_EQ(ab.extendsBeforeFirst, 0);
  RunWithText(CM_EXTEND_LINES, "BA");
  EXPECT_EQ(ab.extendsBeforeFirst, 1);
  RunWithText(CM_EXTEND_LINES, "AB");
  EXPECT_EQ(ab.extendsAfterLast, 0);
  EXPECT_EQ(Boxes(), boxes);
  // Points not joined by a segment.
  Free({1, 1});
  RunWithText(CM_EXTEND_LINES, "AD");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_SUCH_LINE));
}

TEST_F(TypedConstructionsTest, TangentCirclesAboutThreeCentres) {
  BuildTriangleAndSegments(0);
  RunWithText(CM_TANGENT_CIRCLES, "AB");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  EXPECT_EQ(LastCircle(), -1);
  RunWithText(CM_TANGENT_CIRCLES, "ABC");
  ASSERT_EQ(LastCircle(), 2);
  // Radii s - a, s - b, s - c of the 3, 4, 5 triangle (s = 6): about A 2, about B 1, about C 3.
  const Real* radii = Window().Figure().Objects().circleRadii.data();
  EXPECT_NEAR(static_cast<double>(radii[0]), 2, kTol);
  EXPECT_NEAR(static_cast<double>(radii[1]), 1, kTol);
  EXPECT_NEAR(static_cast<double>(radii[2]), 3, kTol);
}

TEST_F(TypedConstructionsTest, DeletingPointsKeepsThoseTheFigureNeeds) {
  Free({0, 0});  // A: the centre
  Free({1, 1});  // B: used by nothing
  Free({2, 0});  // C: on the circle
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 2, -1, 0, 0, 0})), 0);
  RunWithText(CM_DELETE_POINTS, "A B");
  EXPECT_TRUE(Window().Points().PointExists(0));
  EXPECT_FALSE(Window().Points().PointExists(1));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CIRCLE_DATA_NEEDED));
  // Nothing that names a point: nothing to do.
  RunWithText(CM_DELETE_POINTS, "QR");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOTHING_TO_DO));
}

TEST_F(TypedConstructionsTest, SlidingPointsGetNewPlacesOnTheirObjects) {
  Free({0, 0});
  Free({4, 0});
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  // Nothing slides yet.
  EXPECT_FALSE(Window().CmRandomizeSlidingPoints());
  Window().Figure().Points().Definition(LastPoint() + 1).parameter = 0.05L;
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_MOVABLE_POINT_ON_SEGMENT, {0, 1, 0})), 0);
  const int slider = LastPoint();
  EXPECT_NEAR(static_cast<double>(P(slider).x), 0.2, kTol);
  ASSERT_TRUE(Window().ExecuteCommand(CM_RANDOMIZE_SLIDING_POINTS));
  const Real t = Window().Points().Definition(slider).parameter;
  EXPECT_GE(t, 0.1L);
  EXPECT_LT(t, 0.9L);
  EXPECT_NEAR(static_cast<double>(P(slider).x), static_cast<double>(4 * t), kTol);
  EXPECT_NEAR(static_cast<double>(P(slider).y), 0, kTol);
}

TEST_F(TypedConstructionsTest, ExcircleOfATriangleWithItsSides) {
  BuildTriangleAndSegments(0);
  RunWithText(CM_EXCIRCLE, "ABC");
  ASSERT_EQ(LastCircle(), 0);
  // The escribed circles of the 3, 4, 5 triangle have the radii area / (s - side): 6 / 3, 6 / 2 and 6 / 1.
  const double r = static_cast<double>(Window().Figure().Objects().circleRadii[0]);
  EXPECT_TRUE(std::fabs(r - 2) < kTol || std::fabs(r - 3) < kTol || std::fabs(r - 6) < kTol) << r;
}

// The point listing: one line per point, the caption counting them.
TEST_F(TypedConstructionsTest, PointListOfASmallFigure) {
  Free({0, 0});
  Free({1.5L, -2});
  Free({3, 4});
  Free({5, 5});
  Free({-1, 0.25L});
  // Three of the five slots deleted.
  for (short p : {0, 2, 3}) {
    ConstructionStep step = MakeFigureStep(STEP_DELETE_POINT, {p});
    SetStepTextPiece(step, 0, Window().Points().PointLabelText(p));
    ASSERT_EQ(Window().ExecuteStep(step), 0);
  }
  ASSERT_TRUE(Window().ExecuteCommand(CM_LIST_POINTS));
  TTextWin* list = Window().PointsWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->StoredText(), "B = (1.50000,-2.00000) (konstrukcija 0)\r\nE = (-1.00000,0.25000) (konstrukcija 0)\r\n");
  EXPECT_EQ(Cp1250ToUtf8(list->Title()), "2/5 točke (" + Window().DocumentTitle() + ")");
}

TEST_F(TypedConstructionsTest, HyperbolicPointListWithoutAxesHasNoCoordinates) {
  TKest2Win hyperbolic(nullptr, "h", 1);
  hyperbolic.Create();
  hyperbolic.SetFrame({0, 0, 400, 400});
  hyperbolic.axes.shown = false;
  for (Point2 p : {Point2{0, 0}, Point2{0.5L, 0}}) ::Free(hyperbolic, p);
  ASSERT_TRUE(hyperbolic.ExecuteCommand(CM_LIST_POINTS));
  EXPECT_EQ(hyperbolic.PointsWindow()->StoredText(), "A (konstrukcija 0)\r\nB (konstrukcija 0)\r\n");
  EXPECT_EQ(Cp1250ToUtf8(hyperbolic.PointsWindow()->Title()), "2 točke (" + hyperbolic.DocumentTitle() + ")");
  hyperbolic.Destroy();
}

}  // namespace
