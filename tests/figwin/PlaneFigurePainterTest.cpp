// The plane figure painter on a figure without a window: what each segment, circle and curve record becomes on a
// canvas in the Euclidean plane and in the disk, with values worked out by hand, and what a click picks.
//
// Hand-worked: the hyperbolic line through (0.5, 0) and (0, 0.5) lies on the circle about (1.25, 1.25) at right
// angles to the unit circle (radius squared 2 * 1.25^2 - 1 = 2.125); seen from that centre the two points are
// acos(15 / 17) apart and the line's ideal ends 2 atan(1 / sqrt 2.125).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "draw/PickerCanvas.h"
#include "figure/BaseFigure.h"
#include "figwin/painters/PickKinds.h"
#include "figwin/painters/PlaneFigurePainter.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

constexpr double kTol = 1e-9;

// Every line and arc asked of the canvas, with the pen and the pick tag it was drawn with.
struct Drawn {
  enum Kind { Line, Arc } kind = Line;
  Point2 a;      // a line's first end; an arc's centre
  Point2 b;      // a line's second end; an arc's start
  Real sweep = 0;
  PenSpec pen;
  bool visible = true;
  PickTag tag;
};

class ShapeLog : public Canvas {
 public:
  ShapeLog(const View& view, DeviceContext& measure) : Canvas(view, measure, kEveryForm) {}
  std::vector<Drawn> drawn;

 protected:
  void Keep(Drawn::Kind kind, Point2 a, Point2 b, Real sweep = 0) {
    Drawn d;
    d.kind = kind;
    d.a = a;
    d.b = b;
    d.sweep = sweep;
    d.pen = CurrentState().pen.spec;
    d.visible = !CurrentState().pen.Hidden();
    d.tag = CurrentState().tag;
    drawn.push_back(d);
  }
  void DrawLine(Point2 P, Point2 Q, bool) override { Keep(Drawn::Line, P, Q); }
  void DrawBeginPolyline(Point2) override {}
  void DrawPolylineTo(Point2) override {}
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2, Real sweep) override { Keep(Drawn::Arc, Z, S, sweep); }
  void DrawArrowhead(Point2, Point2, Real, bool, Real) override {}
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2>, bool) override {}
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}
};

void ExpectNear(Point2 actual, Point2 expected) {
  EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), kTol);
  EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), kTol);
}

// The figure's pens drawn as they are, in a solid device pen of the spec's width.
CanvasPen PlainPen(const PenSpec& spec) { return {DevicePen::Solid(0, spec.width), spec}; }

class PaintedFigure : public ::testing::Test {
 protected:
  void Use(FigureGeometry geometry, Real halfWidth) {
    figure_ = std::make_unique<BaseFigure>(geometry);
    view_.SetPicture(200, 200);
    view_.SetViewCentre(0, 0, halfWidth);
  }
  int Point(Point2 p) { return figure_->Points().AddPlanePoint(p, 1, -1); }
  int Segment(int a, int b, bool openAtStart, bool openAtEnd, PenSpec pen = {2, 1, 0}) {
    ObjectTable<SegmentRecord>& segments = figure_->Objects().segments;
    SegmentRecord* s = segments.Append();
    InitSegmentRecord(*s, static_cast<short>(a), static_cast<short>(b), pen.color, pen.width, pen.style);
    s->extendsBeforeFirst = openAtStart ? 1 : 0;
    s->extendsAfterLast = openAtEnd ? 1 : 0;
    figure_->SetSegmentCurve(segments.Last(), a, b);
    return segments.Last();
  }
  int Circle(int centre, int point, Real degrees, bool round = true) {
    ObjectTable<CircleRecord>& circles = figure_->Objects().circles;
    CircleRecord* c = circles.Append();
    InitCircleRecord(*c, static_cast<short>(centre), static_cast<short>(point), degrees, -1, -1);
    SetCircleArcAngle(*c, degrees);
    c->secondFlag = round ? 1 : 0;
    c->pen = PenSpec{3, 1, 0};
    return circles.Last();
  }
  std::vector<Drawn> Paint(bool hideLines = false) {
    ShapeLog log(view_, device_);
    PlaneFigurePainter painter(log, *figure_, PlainPen);
    painter.PaintSegments(hideLines);
    painter.PaintCircles();
    painter.PaintHyperbolicCurves();
    return log.drawn;
  }
  std::vector<PickHit> Pick(Point2 click, bool hideLines = false) {
    PickerCanvas picker(view_, device_, click, 0.1L);
    PlaneFigurePainter painter(picker, *figure_, PlainPen);
    painter.PaintSegments(hideLines);
    painter.PaintCircles();
    painter.PaintHyperbolicCurves();
    return picker.Hits();
  }

  std::unique_ptr<BaseFigure> figure_;
  View view_;
  RecordingDeviceContext device_;
};

TEST_F(PaintedFigure, EuclideanSegmentsRaysAndLinesAreStraightAndReachTheShrunkView) {
  Use(FigureGeometry::Euclidean, 5);  // 20 pixels per unit; the shrunk view ends at +-4.95
  const int A = Point({0, 0});
  const int B = Point({1, 0});
  const int C = Point({0, 1});
  const int D = Point({2, 2});
  Segment(A, B, false, false);
  Segment(A, C, false, true);
  Segment(B, D, true, true, PenSpec{4, 2, 2});
  const std::vector<Drawn> drawn = Paint();
  ASSERT_EQ(drawn.size(), 3u);
  struct Expected {
    Point2 from;
    Point2 to;
  };
  const Expected lines[] = {{{0, 0}, {1, 0}}, {{0, 0}, {0, 4.95L}}, {{-1.475L, -4.95L}, {3.475L, 4.95L}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].kind, Drawn::Line);
    ExpectNear(drawn[i].a, lines[i].from);
    ExpectNear(drawn[i].b, lines[i].to);
    EXPECT_EQ(drawn[i].tag, (PickTag{kPickSegment, i}));
    EXPECT_TRUE(drawn[i].visible);
  }
  EXPECT_EQ(drawn[2].pen.color, 4);
  EXPECT_EQ(drawn[2].pen.style, 2);
}

TEST_F(PaintedFigure, HiddenAndNeverPaintedLinesAreInvisibleButStillPicked) {
  Use(FigureGeometry::Euclidean, 5);
  const int A = Point({0, 0});
  const int B = Point({1, 0});
  const int C = Point({0, 1});
  Segment(A, B, false, false, PenSpec{2, 1, 5});
  Segment(A, C, false, true);
  std::vector<Drawn> drawn = Paint();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn[0].visible);
  EXPECT_EQ(drawn[0].pen.style, -1);
  EXPECT_EQ(drawn[0].pen.color, 2);
  EXPECT_TRUE(drawn[1].visible);
  drawn = Paint(true);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn[0].visible);
  EXPECT_FALSE(drawn[1].visible);
  // A click on the ray beyond C finds the ray, drawn or hidden; the segment AB ends far from it.
  for (bool hidden : {false, true}) {
    const std::vector<PickHit> hits = Pick({0.02L, 3}, hidden);
    ASSERT_EQ(hits.size(), 1u) << hidden;
    EXPECT_EQ(hits[0].tag, (PickTag{kPickSegment, 1}));
  }
}

TEST_F(PaintedFigure, CirclesArcsAndChordsOfTheEuclideanPlane) {
  Use(FigureGeometry::Euclidean, 5);
  const int A = Point({0, 0});
  const int B = Point({1, 0});
  const int C = Point({0, 2});
  Circle(A, B, 360);
  Circle(A, C, -90);
  Circle(B, C, 0, false);  // three collinear points: the chord from its first point to its last
  figure_->Objects().circles[2].count = 2;
  figure_->Objects().circles[2].points[1] = static_cast<short>(A);
  const std::vector<Drawn> drawn = Paint();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].kind, Drawn::Arc);
  ExpectNear(drawn[0].a, {0, 0});
  EXPECT_NEAR(static_cast<double>(drawn[0].sweep), 2 * PI, kTol);
  EXPECT_EQ(drawn[0].tag, (PickTag{kPickCircle, 0}));
  EXPECT_EQ(drawn[1].kind, Drawn::Arc);
  ExpectNear(drawn[1].b, {0, 2});
  EXPECT_NEAR(static_cast<double>(drawn[1].sweep), -PI / 2, kTol);
  EXPECT_EQ(drawn[2].kind, Drawn::Line);
  ExpectNear(drawn[2].a, {0, 2});
  ExpectNear(drawn[2].b, {0, 0});
  // The chord is no place on the circle to pick.
  EXPECT_EQ(drawn[2].tag.kind, 0);
}

TEST_F(PaintedFigure, RecordsWithADeadPointAreLeftOut) {
  Use(FigureGeometry::Euclidean, 5);
  const int A = Point({0, 0});
  const int B = Point({1, 0});
  Segment(A, B, false, false);
  Circle(A, B, 360);
  figure_->Points().SetAlive(B, false);
  EXPECT_TRUE(Paint().empty());
}

TEST_F(PaintedFigure, DiskLinesFollowTheirCarryingCircles) {
  Use(FigureGeometry::HyperbolicDisk, 1.1L);
  const int O = Point({0, 0});
  const int P = Point({0.5L, 0});
  const int Q = Point({0, 0.5L});
  Segment(O, P, false, false);  // a diameter: straight
  Segment(P, Q, false, false);
  Segment(P, Q, true, true);
  const std::vector<Drawn> drawn = Paint();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].kind, Drawn::Line);
  ExpectNear(drawn[0].a, {0, 0});
  ExpectNear(drawn[0].b, {0.5L, 0});
  for (int i : {1, 2}) {
    EXPECT_EQ(drawn[i].kind, Drawn::Arc) << i;
    ExpectNear(drawn[i].a, {1.25L, 1.25L});
  }
  EXPECT_NEAR(static_cast<double>(std::fabs(drawn[1].sweep)), std::acos(15.0 / 17), kTol);
  EXPECT_NEAR(static_cast<double>(std::fabs(drawn[2].sweep)), 2 * std::atan(1 / std::sqrt(2.125)), kTol);
}

TEST_F(PaintedFigure, DiskCirclesAreDrawnAboutTheirEuclideanCentres) {
  Use(FigureGeometry::HyperbolicDisk, 1.1L);
  const int O = Point({0, 0});
  const int P = Point({0.5L, 0});
  Circle(P, O, 360);
  figure_->Objects().circles[0].full = 1;
  const std::vector<Drawn> drawn = Paint();
  ASSERT_EQ(drawn.size(), 1u);
  ExpectNear(drawn[0].a, {0.4L, 0});
  ExpectNear(drawn[0].b, {0, 0});
  EXPECT_NEAR(static_cast<double>(drawn[0].sweep), 2 * PI, kTol);
}

TEST_F(PaintedFigure, AnEquidistantCurveRunsThroughItsPoint) {
  Use(FigureGeometry::HyperbolicDisk, 1.1L);
  const int P = Point({-0.5L, 0.1L});
  const int Q = Point({0.5L, 0.1L});
  const int R = Point({0, -0.3L});
  struct Case {
    const char* name;
    int through;
  };
  // Below the line and above it: the arc bends away from the line on the point's side either way.
  const int S = Point({0, 0.6L});
  const Case cases[] = {{"below", R}, {"above", S}};
  const int line = Segment(P, Q, true, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FigureObjectTables& objects = figure_->Objects();
    objects.hypercycles.Clear();
    SegmentRecord* record = objects.hypercycles.Append();
    InitSegmentRecord(*record, static_cast<short>(P), static_cast<short>(c.through), 5, 1, 0);
    ASSERT_TRUE(figure_->ComputeHypercycle(objects.hypercycleCurves[0], line, c.through));
    std::vector<Drawn> drawn = Paint();
    ASSERT_EQ(drawn.size(), 2u);
    const Drawn& arc = drawn[1];
    ASSERT_EQ(arc.kind, Drawn::Arc);
    EXPECT_EQ(arc.tag, (PickTag{kPickEquidistant, 0}));
    // The point lies on the arc's circle, and within its sweep from the start.
    const Point2 through = figure_->Plane(c.through);
    const Real radius = std::hypot(arc.b.x - arc.a.x, arc.b.y - arc.a.y);
    EXPECT_NEAR(static_cast<double>(std::hypot(through.x - arc.a.x, through.y - arc.a.y)),
                static_cast<double>(radius), kTol);
    Real at = std::atan2(through.y - arc.a.y, through.x - arc.a.x) - std::atan2(arc.b.y - arc.a.y, arc.b.x - arc.a.x);
    if (arc.sweep > 0) {
      while (at < 0) at += TWO_PI;
      EXPECT_LT(at, arc.sweep);
    } else {
      while (at > 0) at -= TWO_PI;
      EXPECT_GT(at, arc.sweep);
    }
  }
}

TEST_F(PaintedFigure, TheEuclideanPlaneHasNoHyperbolicCurvesToPaint) {
  Use(FigureGeometry::Euclidean, 5);
  const int A = Point({0, 0});
  const int B = Point({1, 0});
  SegmentRecord* record = figure_->Objects().horocycles.Append();
  InitSegmentRecord(*record, static_cast<short>(A), static_cast<short>(B), 5, 1, 0);
  EXPECT_TRUE(Paint().empty());
}

}  // namespace
