// The inversion (148) of a Euclidean plane figure in the circle about A(0, 0) through B(2, 0) (k = 4): a point z goes
// to 4 / conj(z). Expected images are worked out here from that formula and from the images of three points of each
// object (a circle's image circle through three inverted points), independently of how the step builds them: points,
// lines and segments through the centre, circles through it and about it, segments, lines, circles and arcs away
// from it; the slots each object keeps, the history line, the command with its dialog, and the numbering after a
// replay and a reload.
#include <gtest/gtest.h>

#include <complex>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "kernel/LinesCircles2.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "tests/plane/ModelWindows.h"

namespace {

using C = std::complex<long double>;

constexpr Real kTight = 1e-13L;

Point2 Inverse(Point2 p) {
  const C z = Real{4} / std::conj(C(p.x, p.y));
  return {z.real(), z.imag()};
}

ConstructionStep Inversion(const std::string& vertices, short labelMode = 1) {
  ConstructionStep step = MakeFigureStep(STEP_INVERSION, {0, 1}, {"", vertices});
  step.operands[STEP_LABEL_MODE_OPERAND] = labelMode;
  return step;
}

class InversionSteps : public ModelWindowsTest {
 protected:
  // A(0, 0) and B(2, 0), then the given points.
  TKestEWin& Figure(std::initializer_list<Point2> more) {
    TKestEWin& w = Open(kEuclidean);
    Free(w, {0, 0});
    Free(w, {2, 0});
    for (const Point2 p : more) Free(w, p);
    return w;
  }
  static const SegmentRecord& Segment(TKestEWin& w, int s) { return w.Figure().Objects().segments[s]; }
  static const CircleRecord& Circle(TKestEWin& w, int c) { return w.Figure().Objects().circles[c]; }
  static int LastPoint(TKestEWin& w) { return w.Figure().Points().LastPoint(); }
  static int LastSegment(TKestEWin& w) { return w.Figure().Objects().segments.Last(); }
  static int LastCircle(TKestEWin& w) { return w.Figure().Objects().circles.Last(); }
};

// Points: each image at 4 / conj(z); O's own image is not made; a point on the circle with kept labels is its own
// image; the history line.
TEST_F(InversionSteps, Points) {
  const Point2 given[] = {{1, 1}, {3, 0}, {-1, 0.5L}, {0.1L, -0.2L}};
  TKestEWin& w = Figure({given[0], given[1], given[2], given[3], {0, 2}});
  ASSERT_EQ(w.ExecuteStep(Inversion("A-G")), 0);
  ASSERT_EQ(LastPoint(w), 12);
  for (int k = 0; k < 4; ++k) ExpectNear(P(w, 8 + k), Inverse(given[k]), kTight);
  ExpectNear(P(w, 7), {2, 0}, kTight);   // B on the circle: labels not kept, a new point on it
  ExpectNear(P(w, 12), {0, 2}, kTight);  // G likewise
  EXPECT_NE(LastLine(w).find("B'C'D'E'F'... = obrni A-G u kru\x9Enicu AB"), std::string::npos) << LastLine(w);
  ASSERT_EQ(w.ExecuteStep(Inversion("G", -1)), 0);
  EXPECT_EQ(LastPoint(w), 12);
}

// A circle of no size (B on O) would send every image onto O: refused, nothing made.
TEST_F(InversionSteps, CircleOfNoSizeIsRefused) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});
  Free(w, {0, 0});
  Free(w, {1, 1});
  EXPECT_EQ(w.Figure().ExecuteCreatingStep(Inversion("C")), ERR_COINCIDENT_POINTS);
  EXPECT_EQ(LastPoint(w), 2);
  EXPECT_EQ(w.History().DoneList().size(), 3u);
}

// A line through O (O, C) and the segment OC: one ray per side of O. The line's side beyond C runs on without end:
// its image is the half-line from O through C's image; the segment's side ends at C: its image is the ray from C's
// image outward, through the image of the midpoint of O and C. The empty sides keep a point and a segment.
TEST_F(InversionSteps, LineAndSegmentThroughTheCentre) {
  TKestEWin& w = Figure({{1, 0}});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINES, {0, 2, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 2, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(Inversion("C")), 0);
  ExpectNear(P(w, 3), {4, 0}, kTight);
  ASSERT_EQ(LastPoint(w), 7);
  ASSERT_EQ(LastSegment(w), 5);
  const SegmentRecord& halfLine = Segment(w, 2);
  EXPECT_TRUE(halfLine.alive);
  EXPECT_EQ(halfLine.count, 2);
  EXPECT_EQ(halfLine.points[1], 0);
  EXPECT_EQ(halfLine.points[2], 3);
  EXPECT_EQ(halfLine.extendsAfterLast, 1);
  EXPECT_EQ(halfLine.extendsBeforeFirst, 0);
  EXPECT_FALSE(Segment(w, 3).alive);
  const SegmentRecord& ray = Segment(w, 4);
  EXPECT_EQ(ray.points[1], 3);
  EXPECT_EQ(ray.points[2], 6);
  EXPECT_EQ(ray.extendsAfterLast, 1);
  ExpectNear(P(w, 6), Inverse({0.5L, 0}), kTight);
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  EXPECT_FALSE(Segment(w, 5).alive);
}

// Circles: through O with no other chosen point, the line through the inverses of the circle's points at right
// angles to the diameter through O (the circle |z - 1| = 1 goes to the line x = 2); about O, the concentric circle
// of radius k / r; away from O, the circle through the images of three of its points; an arc away from O, the image
// arc through the image of its middle, running the other way round about its new centre.
TEST_F(InversionSteps, Circles) {
  {
    TKestEWin& w = Figure({{1, 0}});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 0, -1, 0, 0, 0})), 0);
    ASSERT_EQ(w.ExecuteStep(Inversion("C")), 0);
    ASSERT_EQ(LastPoint(w), 5);
    ExpectNear(P(w, 4), {2, -2}, kTight);
    ExpectNear(P(w, 5), {2, 2}, kTight);
    ASSERT_EQ(LastSegment(w), 1);
    EXPECT_EQ(Segment(w, 0).extendsAfterLast, 1);
    EXPECT_EQ(Segment(w, 0).extendsBeforeFirst, 1);
    EXPECT_FALSE(Segment(w, 1).alive);
    EXPECT_EQ(LastCircle(w), 0);
  }
  {
    TKestEWin& w = Figure({{1, 0}});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 2, -1, 0, 0, 0})), 0);
    ASSERT_EQ(w.ExecuteStep(Inversion("C")), 0);
    ASSERT_EQ(LastCircle(w), 1);
    ExpectNear(P(w, Circle(w, 1).centre), {0, 0}, kTight);
    EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[1]), 4.0, 1e-13);
  }
  {
    // The circle about (3, 0) through (4, 0), and the half of it from (4, 0) counter-clockwise to (2, 0).
    TKestEWin& w = Figure({{3, 0}, {4, 0}});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 3, -1, 0, 0, 0})), 0);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {2, 3, -1, 0, 0, 0}, {"180"})), 0);
    ASSERT_EQ(LastPoint(w), 4);  // E, the arc's end at (2, 0)
    ASSERT_EQ(w.ExecuteStep(Inversion("CDE")), 0);
    Point2 centre;
    ASSERT_TRUE(Circumcentre2(Inverse({4, 0}), Inverse({2, 0}), Inverse({3, 1}), centre));
    ASSERT_EQ(LastCircle(w), 3);
    for (const int c : {2, 3}) {
      SCOPED_TRACE(c);
      ExpectNear(P(w, Circle(w, c).centre), centre, kTight);
      ExpectNear(P(w, Circle(w, c).points[0]), Inverse({4, 0}), kTight);
      EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[static_cast<std::size_t>(c)]), 0.5, 1e-13);
    }
    EXPECT_NE(Circle(w, 2).full, 0);
    // From (1, 0) to (2, 0) through (1.2, 0.4): clockwise about (1.5, 0).
    EXPECT_NEAR(static_cast<double>(Circle(w, 3).arcAngle), -180.0, 1e-9);
  }
}

// A segment not through O becomes an arc of the circle through O and the images of its ends that does not pass O;
// the same points as a line make the whole circle, O first in its list.
TEST_F(InversionSteps, SegmentsAndLinesAwayFromTheCentre) {
  TKestEWin& w = Figure({{1, 1}, {1, -1}});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {2, 3, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINES, {2, 3, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(Inversion("CD")), 0);
  ASSERT_EQ(LastCircle(w), 1);
  const CircleRecord& arc = Circle(w, 0);
  ExpectNear(P(w, arc.centre), {2, 0}, kTight);
  EXPECT_EQ(arc.count, 2);
  ExpectNear(P(w, arc.points[0]), {2, 2}, kTight);
  ExpectNear(P(w, arc.points[1]), {2, -2}, kTight);
  // From (2, 2) round through (4, 0) to (2, -2): clockwise, away from O.
  EXPECT_NEAR(static_cast<double>(arc.arcAngle), -180.0, 1e-9);
  const CircleRecord& whole = Circle(w, 1);
  EXPECT_NE(whole.full, 0);
  EXPECT_EQ(whole.points[0], 0);
  EXPECT_EQ(whole.count, 3);
  EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[1]), 2.0, 1e-13);
}

// Later objects keep their numbers and labels when a replay inverts less (the circle's point falls on its centre:
// refused) and the figure saved and read back is the same.
TEST_F(InversionSteps, NumberingOnReplayAndReload) {
  TKestEWin& w = Figure({{1, 1}, {1, -1}});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {2, 3, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(Inversion("CD")), 0);
  const int z = Free(w, {7, 7});
  const std::string label = w.Figure().Points().PointLabelText(z);
  Drag(w, 1, {0, 0});
  EXPECT_EQ(LastPoint(w), z);
  EXPECT_EQ(w.Figure().Points().PointLabelText(z), label);
  ExpectNear(P(w, z), {7, 7}, kTight);
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  Drag(w, 1, {2, 0});
  ExpectNear(P(w, 4), {2, 2}, kTight);
  TKest2Win& read = SavedAndRead(static_cast<TKest2Win&>(w), "obrni.ql2");
  ExpectSamePoints(w, read, kTight);
  EXPECT_EQ(read.Objects().circles.Last(), LastCircle(w));
}

// "Transf > Inverzija ...": without a circle "potrebna kružnica"; INVBOX proposes the label range and the first
// circle; the circle text must name two points ("ne može naći").
TEST_F(InversionSteps, Command) {
  TKestEWin& w = Figure({{1, 1}});
  ASSERT_TRUE(w.ExecuteCommand(CM_INVERT));
  const auto message = [](short status) { return Cp1250ToUtf8(ResourceStringOrEmpty(StatusMessageId(status))); };
  ASSERT_FALSE(backend_.MessageBoxes().empty());
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), message(ERR_CIRCLE_NEEDED));
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  backend_.QueueDialog(DialogScript("INVBOX").Type(INVBOX::CIRCLE, "A").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_INVERT));
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), message(ERR_NOT_FOUND));
  EXPECT_EQ(LastPoint(w), 2);
  backend_.QueueDialog(DialogScript("INVBOX").Type(INVBOX::VERTICES, "c").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_INVERT));
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(INVBOX::VERTICES).text, "A-C");
  EXPECT_EQ(shown.at(INVBOX::CIRCLE).text, "AB");
  ASSERT_EQ(LastPoint(w), 3);
  ExpectNear(P(w, 3), Inverse({1, 1}), kTight);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_INVERSION);
}

}  // namespace
