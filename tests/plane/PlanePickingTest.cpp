// The hit tests behind a plane window's right click: segments with their open ends, arcs in either direction with
// their end points excluded in the Euclidean plane and included in the hyperbolic one.
#include <gtest/gtest.h>

#include <cmath>

#include "plane/PlanePicking.h"

namespace {

TEST(PlanePicking, SegmentHitsAndTheirPositions) {
  struct Case {
    Point2 P;
    bool openAtStart, openAtEnd;
    bool hit;
    Real t;
  };
  const Case cases[] = {
      {{1, 0.05L}, false, false, true, 0.5L},     {{1, 0.2L}, false, false, false, 0},
      {{-0.5L, 0.05L}, false, false, false, 0},   {{-0.5L, 0.05L}, true, false, true, -0.25L},
      {{3, -0.05L}, false, false, false, 0},      {{3, -0.05L}, false, true, true, 1.5L},
      {{0, 0}, false, false, true, 0},            {{2, 0.1L}, false, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.P.x) << "," << static_cast<double>(c.P.y));
    Point2 P = c.P;
    Real t = -7;
    EXPECT_EQ(HitTestSegment({0, 0}, {2, 0}, P, t, 0.1L, c.openAtStart, c.openAtEnd), c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(static_cast<double>(t), static_cast<double>(c.t), 1e-15);
    EXPECT_EQ(P.y, 0);  // moved onto the line
  }
  Point2 P{1, 0};
  Real t = 0;
  EXPECT_FALSE(HitTestSegment({1, 1}, {1, 1}, P, t, 0.1L, true, true));
}

TEST(PlanePicking, ArcHitsAndTheirFractions) {
  struct Case {
    Real arc;      // degrees from (1, 0) about the origin
    Real degrees;  // where the mouse is
    Real distance; // from the origin
    bool euclidean, hyperbolic;
    Real fraction;
  };
  const Case cases[] = {
      {90, 45, 0.51L, true, true, 0.5L},    {90, 90, 0.5L, false, true, 1},      {90, 0, 0.5L, false, true, 0},
      {90, -90, 0.5L, false, false, 3},     {-90, -45, 0.49L, true, true, 0.5L}, {-90, 45, 0.5L, false, false, 3.5L},
      {360, 270, 0.5L, true, true, 0.75L},  {360, 45, 0.65L, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.arc) << " arc, " << static_cast<double>(c.degrees));
    const Real w = c.degrees / 57.29577951308232L;
    Point2 mouse{c.distance * std::cos(w), c.distance * std::sin(w)};
    // Exactly on the axes, where the arcs end.
    if (std::fabs(mouse.x) < 1e-15L) mouse.x = 0;
    if (std::fabs(mouse.y) < 1e-15L) mouse.y = 0;
    Point2 P = mouse;
    Real fraction = c.arc;
    EXPECT_EQ(HitTestCircle({0, 0}, {0.5L, 0}, fraction, 0.05L, P), c.euclidean);
    if (c.distance < 0.6L) {
      EXPECT_NEAR(static_cast<double>(fraction), static_cast<double>(c.fraction), 1e-12);
      EXPECT_NEAR(static_cast<double>(std::hypot(P.x, P.y)), 0.5, 1e-15);
    }
    // About the centre of the disk the hyperbolic circle is the Euclidean one, but its ends count.
    Point2 Q = mouse;
    Real hyperbolicFraction = c.arc;
    EXPECT_EQ(HitTestCircleHyperbolic(HyperbolicModel::Disk, {0, 0}, {0.5L, 0}, hyperbolicFraction, 0.05L, Q),
              c.hyperbolic);
  }
}

TEST(PlanePicking, HyperbolicSegmentPositionsRunByHyperbolicDistance) {
  const HyperbolicModel model = HyperbolicModel::Disk;
  SegmentRecord seg;
  InitSegmentRecord(seg, 0, 1, 0, 1, 0);
  const Point2 A{-0.5L, 0.1L};
  const Point2 B{0.4L, 0.3L};
  for (const Real t : {Real{0.25L}, Real{0.5L}, Real{0.9L}}) {
    Point2 on;
    HyperbolicPointAtRatio(model, A, B, t, on);
    Point2 P = on;
    Real found = -1;
    ASSERT_TRUE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, found));
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(t), 1e-9);
  }
  // Before A only a record open at its start is there, and the position is negative.
  Point2 before;
  HyperbolicPointAtRatio(model, A, B, -0.3L, before);
  Point2 P = before;
  Real t = 0;
  EXPECT_FALSE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, t));
  seg.extendsBeforeFirst = 1;
  P = before;
  ASSERT_TRUE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, t));
  EXPECT_NEAR(static_cast<double>(t), -0.3, 1e-9);
}

}  // namespace
