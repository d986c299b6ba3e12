// The tables of a plane figure: what a replay clears, how steps reserve and give back entries (labels included),
// the caps of the tables, the check before a point is deleted, rays at an angle and positions along hyperbolic
// segments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

int AddPoint(PlaneFigure& f, Point2 p) { return f.AddPointAt(AsPosition(p), 0); }

int AddSegment(PlaneFigure& f, int a, int b) {
  SegmentRecord* s = f.Objects().segments.Append();
  InitSegmentRecord(*s, static_cast<short>(a), static_cast<short>(b), 0, 1, 0);
  const int index = f.Objects().segments.Last();
  f.SetSegmentCurve(index, a, b);
  return index;
}

int AddCircle(PlaneFigure& f, int centre, int on) {
  CircleRecord* c = f.Objects().circles.Append();
  InitCircleRecord(*c, static_cast<short>(centre), static_cast<short>(on), 360, -1, -1);
  return f.Objects().circles.Last();
}

std::string Label(const PlaneFigure& f, int point) { return f.Points().PointLabelText(point); }

TEST(PlaneTables, ClearingForAReplayEmptiesEveryTableAndUnmapsEveryLabel) {
  PlaneFigure f(FigureGeometry::HyperbolicDisk);
  for (int k = 0; k < 4; ++k) AddPoint(f, {0.1 * k, 0.2});
  AddSegment(f, 0, 1);
  AddCircle(f, 2, 3);
  f.AdjustObjectCounts(0, 0, 0, 2, 3);
  f.RebuildFigure(nullptr);  // an empty history
  const FigureObjectTables& o = f.Objects();
  EXPECT_EQ(f.Points().LastPoint(), -1);
  EXPECT_EQ(o.segments.Last(), -1);
  EXPECT_EQ(o.circles.Last(), -1);
  EXPECT_EQ(o.hypercycles.Last(), -1);
  EXPECT_EQ(o.horocycles.Last(), -1);
  EXPECT_EQ(o.polygons.Last(), -1);
  for (const char* label : {"A", "B", "C", "D"}) EXPECT_LT(f.Points().FindPointByLabel(label), 0) << label;
  // The slots keep their coordinates for the replay that follows.
  EXPECT_NEAR(static_cast<double>(f.Plane(3).x), 0.3, 1e-15);
}

// A failed step's points take the lowest free labels; taking them back frees those labels for the next step.
TEST(PlaneTables, ReservedLabelsComeBackWhenTheReservationIsTakenBack) {
  PlaneFigure f(FigureGeometry::Euclidean);
  AddPoint(f, {0, 0});
  AddPoint(f, {1, 0});
  f.AdjustObjectCounts(2, 1, 1, 0, 0);
  EXPECT_EQ(f.Points().LastPoint(), 3);
  EXPECT_EQ(f.Points().FindPointByLabel("C"), 2);
  EXPECT_EQ(f.Points().FindPointByLabel("D"), 3);
  EXPECT_FALSE(f.Points().PointExists(2));
  EXPECT_FALSE(f.Points().PointExists(3));
  EXPECT_EQ(f.Objects().segments.Last(), 0);
  EXPECT_FALSE(f.Objects().segments[0].alive);
  EXPECT_EQ(f.Objects().circles.Last(), 0);
  EXPECT_FALSE(f.Objects().circles[0].alive);

  f.AdjustObjectCounts(-2, -1, -1, 0, 0);
  EXPECT_EQ(f.Points().LastPoint(), 1);
  EXPECT_LT(f.Points().FindPointByLabel("C"), 0);
  EXPECT_LT(f.Points().FindPointByLabel("D"), 0);
  EXPECT_EQ(f.Objects().segments.Last(), -1);
  EXPECT_EQ(f.Objects().circles.Last(), -1);
  const int next = AddPoint(f, {2, 2});
  EXPECT_EQ(next, 2);
  EXPECT_EQ(Label(f, next), "C");
}

TEST(PlaneTables, ReservingWhenEveryPointSlotIsTakenChangesNothing) {
  PlaneFigure f(FigureGeometry::Euclidean);
  f.AdjustObjectCounts(LAST_POINT_SLOT + 1, 0, 0, 0, 0);
  ASSERT_EQ(f.Points().LastPoint(), 7877);
  f.AdjustObjectCounts(3, 0, 0, 0, 0);
  EXPECT_EQ(f.Points().LastPoint(), 7877);
  EXPECT_EQ(f.Points().LowestFreeLabel(), -1);
  EXPECT_EQ(AddPoint(f, {0, 0}), -1);
}

// A reservation at a full table adds nothing and hides nothing: the live last record stays alive.
TEST(PlaneTables, AReservationAtAFullTableLeavesTheLastRecordAlive) {
  struct Case {
    const char* name;
    int table;
    int lastIndex;
  };
  const Case cases[] = {{"segments", 1, 9000}, {"circles", 2, 1000}, {"equidistant curves", 3, 25},
                        {"horocycles", 4, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneFigure f(FigureGeometry::HyperbolicDisk);
    FigureObjectTables& o = f.Objects();
    ObjectTable<SegmentRecord>* lines[] = {nullptr, &o.segments, nullptr, &o.hypercycles, &o.horocycles};
    int counts[5] = {0, 0, 0, 0, 0};
    counts[c.table] = c.lastIndex + 1;
    f.AdjustObjectCounts(counts[0], counts[1], counts[2], counts[3], counts[4]);
    unsigned char* lastAlive = c.table == 2 ? &o.circles[c.lastIndex].alive : &(*lines[c.table])[c.lastIndex].alive;
    const int last = c.table == 2 ? o.circles.Last() : lines[c.table]->Last();
    ASSERT_EQ(last, c.lastIndex);
    *lastAlive = 1;  // the last record holds a live object
    counts[c.table] = 1;
    f.AdjustObjectCounts(counts[0], counts[1], counts[2], counts[3], counts[4]);
    EXPECT_EQ(c.table == 2 ? o.circles.Last() : lines[c.table]->Last(), c.lastIndex);
    EXPECT_EQ(*lastAlive, 1);
  }
}

TEST(PlaneTables, TakingBackMoreThanATableHoldsStopsAtEmpty) {
  PlaneFigure f(FigureGeometry::HyperbolicHalfPlane);
  AddPoint(f, {0, 1});
  f.AdjustObjectCounts(0, 1, 1, 1, 0);
  f.AdjustObjectCounts(-5, -4, -3, -2, 0);
  EXPECT_EQ(f.Points().LastPoint(), -1);
  EXPECT_EQ(f.Objects().segments.Last(), -1);
  EXPECT_EQ(f.Objects().circles.Last(), -1);
  EXPECT_EQ(f.Objects().hypercycles.Last(), -1);
  // The tables work as before afterwards.
  EXPECT_EQ(AddPoint(f, {0, 2}), 0);
  EXPECT_EQ(Label(f, 0), "A");
}

class PlaneTablesWindow : public PlaneWindowsTest {};

// Before a point is deleted the window asks whether a circle or a two-point segment still needs it.
TEST_F(PlaneTablesWindow, APointNeededByACircleOrATwoPointSegmentIsKept) {
  TKest2Win& window = NewWindow();
  PlaneFigure& f = static_cast<PlaneFigure&>(window.Figure());
  // A centre of the circle through B; C-D a segment of two points; E-G a segment through F too; H only on a
  // deleted circle about I and a deleted segment from J; K the centre of a circle through L and the end of a
  // segment to M.
  for (int k = 0; k < 13; ++k) AddPoint(f, {static_cast<Real>(k), static_cast<Real>(k % 3)});
  ASSERT_EQ(Label(f, 12), "M");
  const int circle = AddCircle(f, 0, 1);
  AddSegment(f, 2, 3);
  const int three = AddSegment(f, 4, 6);
  ASSERT_GE(InsertSegmentPoint(f.Objects().segments[three], 5, 1), 0);
  f.Objects().circles[AddCircle(f, 8, 7)].alive = 0;
  f.Objects().segments[AddSegment(f, 9, 7)].alive = 0;
  AddCircle(f, 10, 11);
  AddSegment(f, 10, 12);

  struct Case {
    const char* label;
    short status;
  };
  const Case cases[] = {
      {"A", ERR_CIRCLE_DATA_NEEDED},  // centre
      {"B", ERR_CIRCLE_DATA_NEEDED},  // the circle's only point
      {"C", ERR_SEGMENT_NEEDED},      {"D", ERR_SEGMENT_NEEDED},
      {"E", 0},                       {"F", 0},  // a segment of three points does not need any of them
      {"G", 0},                       {"H", 0},
      {"I", 0},                       {"J", 0},  // dead records need nothing
      {"K", ERR_CIRCLE_DATA_NEEDED},  // circles are asked first
      {"L", ERR_CIRCLE_DATA_NEEDED},  {"M", ERR_SEGMENT_NEEDED},
  };
  for (const Case& c : cases) {
    const int point = f.Points().FindPointByLabel(c.label);
    ASSERT_GE(point, 0) << c.label;
    EXPECT_EQ(window.CheckPointUnused(point), c.status) << c.label;
  }
  // Once a second point lies on the circle, its first point is free to go.
  ASSERT_EQ(AddCirclePoint(f.Objects().circles[circle], 7), 1);
  EXPECT_EQ(window.CheckPointUnused(1), 0);
  EXPECT_EQ(window.CheckPointUnused(0), ERR_CIRCLE_DATA_NEEDED);
}

TEST(PlaneRays, EuclideanRayLeavesItsPointAtTheAngle) {
  PlaneFigure f(FigureGeometry::Euclidean);
  AddPoint(f, {0, 0});
  AddPoint(f, {1, 0});
  f.SetCurrentPen(3, 1, 0);
  const int ray = f.AddRayAtAngle(0, 1, PI / 2, -1);
  ASSERT_EQ(ray, 0);
  const Point2 n = f.Plane(2);
  EXPECT_NEAR(static_cast<double>(n.x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(n.y), 0.69314718056, 1e-15);
  EXPECT_EQ(Label(f, 2), "C");
  const SegmentRecord& s = f.Objects().segments[ray];
  EXPECT_EQ(s.count, 2);
  EXPECT_EQ(s.points[1], 0);
  EXPECT_EQ(s.points[2], 2);
  EXPECT_EQ(s.extendsAfterLast, 1);
  EXPECT_EQ(s.extendsBeforeFirst, 0);
  EXPECT_EQ(s.alive, 1);
  EXPECT_EQ(s.pen, (PenSpec{4, 2, 1}));
  // Turned the other way from a second direction: B - A = (2, 2) turned by -45 degrees is (2 sqrt 2, 0).
  AddPoint(f, {2, 2});
  ASSERT_EQ(f.AddRayAtAngle(0, 3, -PI / 4, -1), 1);
  const Point2 m = f.Plane(4);
  EXPECT_NEAR(static_cast<double>(m.x), 0.69314718056 * 2 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(static_cast<double>(m.y), 0, 1e-12);
}

TEST(PlaneRays, HyperbolicRayPointIsAFixedDistanceAwayAtTheAngle) {
  // Disk radius 0.577 from the centre is the hyperbolic distance ln(1.577 / 0.423).
  const double distance = std::log(1.577 / 0.423);
  struct Case {
    const char* name;
    FigureGeometry geometry;
    Point2 a, b;
    Real angle;
  };
  const Case cases[] = {
      {"disk, from the centre", FigureGeometry::HyperbolicDisk, {0, 0}, {0.5, 0}, PI / 2},
      {"disk, off the centre", FigureGeometry::HyperbolicDisk, {0.3, -0.2}, {-0.1, 0.4}, 1.0},
      {"half-plane", FigureGeometry::HyperbolicHalfPlane, {0.5, 1.2}, {-1, 2}, -2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneFigure f(c.geometry);
    const HyperbolicModel model = ModelOf(c.geometry);
    AddPoint(f, c.a);
    AddPoint(f, c.b);
    const int ray = f.AddHyperbolicRayAtAngle(0, 1, c.angle, -1);
    ASSERT_EQ(ray, 0);
    const Point2 n = f.Plane(2);
    EXPECT_NEAR(static_cast<double>(HyperbolicDistance(model, c.a, n)), distance, 1e-9);
    EXPECT_NEAR(static_cast<double>(HyperbolicVertexAngle(model, c.b, c.a, n)), static_cast<double>(c.angle), 1e-9);
    EXPECT_EQ(f.Objects().segments[ray].extendsAfterLast, 1);
    // The ray keeps its hyperbolic line: the ends differ.
    const HyperbolicCurve& curve = f.Objects().segmentCurves[0];
    EXPECT_FALSE(curve.points[0] == curve.points[1]);
  }
  PlaneFigure disk(FigureGeometry::HyperbolicDisk);
  AddPoint(disk, {0, 0});
  AddPoint(disk, {0.5, 0});
  ASSERT_EQ(disk.AddHyperbolicRayAtAngle(0, 1, PI / 2, -1), 0);
  EXPECT_NEAR(static_cast<double>(disk.Plane(2).x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(disk.Plane(2).y), 0.577, 1e-15);
}

TEST(PlaneRays, NoRayWhenATableIsFull) {
  PlaneFigure f(FigureGeometry::Euclidean);
  AddPoint(f, {0, 0});
  AddPoint(f, {1, 0});
  f.AdjustObjectCounts(0, SEGMENT_CAPACITY, 0, 0, 0);
  EXPECT_EQ(f.AddRayAtAngle(0, 1, 1.0, -1), -1);
  EXPECT_EQ(f.Points().LastPoint(), 1);
  f.AdjustObjectCounts(LAST_POINT_SLOT, -1, 0, 0, 0);
  EXPECT_EQ(f.AddRayAtAngle(0, 1, 1.0, -1), -1);
  EXPECT_EQ(f.Objects().segments.Last(), SEGMENT_CAPACITY - 2);
}

TEST(PlaneRays, HyperbolicAngleAsAFractionOfATurn) {
  PlaneFigure disk(FigureGeometry::HyperbolicDisk);
  EXPECT_NEAR(static_cast<double>(disk.AngleAsTurnFraction({0, 0}, {0.5, 0}, {0, 0.5})), 0.25, 1e-15);
  EXPECT_NEAR(static_cast<double>(disk.AngleAsTurnFraction({0, 0}, {0, 0.5}, {0.5, 0})), -0.25, 1e-15);
  // In the half-plane at (0, 1): up the vertical line, then clockwise to the unit half circle heading right.
  PlaneFigure half(FigureGeometry::HyperbolicHalfPlane);
  EXPECT_NEAR(static_cast<double>(half.AngleAsTurnFraction({0, 1}, {0, 2}, {0.6, 0.8})), -0.25, 1e-12);
}

TEST(PlaneRays, PositionAlongAHyperbolicSegmentFollowsTheDistance) {
  // On a diameter of the disk the distance from the centre to r is 2 artanh r.
  {
    PlaneFigure f(FigureGeometry::HyperbolicDisk);
    AddPoint(f, {0, 0});
    AddPoint(f, {0.8, 0});
    const int s = AddSegment(f, 0, 1);
    for (const double r : {0.0, 0.3, 0.5, 0.8, -0.4, 0.95}) {
      EXPECT_NEAR(static_cast<double>(f.HyperbolicSegmentPosition(s, {r, 0}, 0, 1)), std::atanh(r) / std::atanh(0.8),
                  1e-12)
          << r;
    }
  }
  struct Case {
    const char* name;
    FigureGeometry geometry;
    Point2 g, h;
  };
  const Case cases[] = {
      {"disk", FigureGeometry::HyperbolicDisk, {-0.3, 0.5}, {0.6, 0.1}},
      {"half-plane, a half circle", FigureGeometry::HyperbolicHalfPlane, {-1, 0.5}, {1.5, 2}},
      {"half-plane, a vertical line", FigureGeometry::HyperbolicHalfPlane, {0.7, 0.4}, {0.7, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneFigure f(c.geometry);
    AddPoint(f, c.g);
    AddPoint(f, c.h);
    const int s = AddSegment(f, 0, 1);
    for (const Real t : {Real{0.5}, Real{0.25}, Real{1}, Real{1.5}}) {
      Point2 x;
      HyperbolicPointAtRatio(ModelOf(c.geometry), c.g, c.h, t, x);
      EXPECT_NEAR(static_cast<double>(f.HyperbolicSegmentPosition(s, x, 0, 1)), static_cast<double>(t), 1e-9);
    }
    EXPECT_NEAR(static_cast<double>(f.HyperbolicSegmentPosition(s, c.g, 0, 1)), 0, 1e-12);
    // From a point to itself there is no scale: 0 rather than a division by zero.
    EXPECT_EQ(f.HyperbolicSegmentPosition(s, c.h, 0, 0), 0);
  }
}

}  // namespace
