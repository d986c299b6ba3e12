/*
 * Checks the clipping of segments and whole lines to a rectangle or a view, the meeting of a
 * segment with a plane, and the making of a plane from points or an equation. The functions return
 * a verdict and write results through their arguments, so the tests look at both, including what
 * an argument holds after a refusal. Each test builds its own data and shares no state with the
 * others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "draw/Clipping.h"
#include "kernel/WorkingPlane.h"

namespace {

// With `extend` set, P and Q stand for the endless line through them. When `visible` is false the
// clipped points repeat the input, because a refused segment must come back unchanged.
struct ClipCase {
  const char* name;
  Point2 P;
  Point2 Q;
  bool extend;
  bool visible;
  Point2 clippedP;
  Point2 clippedQ;
};

TEST(ClipSegment, TableAgainstTheBoxMinusTwoToTwo) {
  // In "enters the box" the segment rises from y = -5 to 0 and meets y = -2 after 3/5 of its
  // length, hence x = 0.6. The line x + y = -4 touches only the corner (-2, -2), so both ends
  // collapse onto it and it still counts as visible.
  const ClipCase cases[] = {
      {"inside stays", {-1, 0}, {1, 1}, false, true, {-1, 0}, {1, 1}},
      {"wholly outside", {3, 3}, {5, 4}, false, false, {3, 3}, {5, 4}},
      {"outside beside the box", {-3, -3}, {-3, 3}, false, false, {-3, -3}, {-3, 3}},
      {"crosses through", {-4, 0}, {4, 0}, false, true, {-2, 0}, {2, 0}},
      {"leaves the box", {0, 0}, {0, 5}, false, true, {0, 0}, {0, 2}},
      {"enters the box", {0, -5}, {1, 0}, false, true, {0.6L, -2}, {1, 0}},
      {"crosses a corner exactly", {-3, -1}, {-1, -3}, false, true, {-2, -2}, {-2, -2}},
      {"diagonal through two corners", {-3, -3}, {3, 3}, false, true, {-2, -2}, {2, 2}},
      {"short segment extended to the chord", {-0.5L, 1}, {0.5L, 1}, true, true, {-2, 1}, {2, 1}},
      {"extended in reverse order", {0.5L, 1}, {-0.5L, 1}, true, true, {2, 1}, {-2, 1}},
      {"outside segment of a visible line", {3, 0}, {4, 1}, true, true, {1, -2}, {2, -1}},
      {"line missing the box", {3, 0}, {4, 5}, true, false, {3, 0}, {4, 5}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clipping moves the end points in place, so it works on copies of the row.
    Point2 P = c.P;
    Point2 Q = c.Q;
    EXPECT_EQ(ClipSegment(-2, 2, -2, 2, P, Q, c.extend), c.visible);
    EXPECT_NEAR(static_cast<double>(P.x), static_cast<double>(c.clippedP.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(P.y), static_cast<double>(c.clippedP.y), 1e-15);
    EXPECT_NEAR(static_cast<double>(Q.x), static_cast<double>(c.clippedQ.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(Q.y), static_cast<double>(c.clippedQ.y), 1e-15);
  }
}

// A box whose edges are not exact binary fractions (a view of -5..5 shrunk by a pixel): a line through its
// corners must not be lost to the rounding of the edge crossings.
TEST(ClipSegment, LinesThroughTheCornersOfAnInexactBox) {
  const Real e = 4.975L;
  const struct {
    const char* name;
    Point2 P;
    Point2 Q;
    bool extend;
    Point2 clippedP;
    Point2 clippedQ;
  } cases[] = {
      {"the line y = x", {0, 0}, {1, 1}, true, {-e, -e}, {e, e}},
      {"the line y = x from far away", {-1000, -1000}, {-999, -999}, true, {-e, -e}, {e, e}},
      {"the line y = -x", {0.1L, -0.1L}, {0.3L, -0.3L}, true, {-e, e}, {e, -e}},
      {"a segment along y = x through the box", {-7, -7}, {9, 9}, false, {-e, -e}, {e, e}},
      {"a segment ending in the box", {0.5L, 0.5L}, {30, 30}, false, {0.5L, 0.5L}, {e, e}},
      {"the line through one corner only", {e - 1, e}, {e, e - 1}, true, {e - 1, e}, {e, e - 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Point2 P = c.P;
    Point2 Q = c.Q;
    ASSERT_TRUE(ClipSegment(-e, e, -e, e, P, Q, c.extend));
    EXPECT_NEAR(static_cast<double>(P.x), static_cast<double>(c.clippedP.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(P.y), static_cast<double>(c.clippedP.y), 1e-12);
    EXPECT_NEAR(static_cast<double>(Q.x), static_cast<double>(c.clippedQ.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(Q.y), static_cast<double>(c.clippedQ.y), 1e-12);
    // No tolerance here: rounding may shift an end slightly, but not beyond the edge.
    for (const Point2 end : {P, Q}) {
      EXPECT_LE(std::fabs(end.x), e);
      EXPECT_LE(std::fabs(end.y), e);
    }
  }
}

// The same line in a real view of -5..5: drawn from corner to corner of the view shrunk by a pixel.
TEST(ClipSegment, TheDiagonalOfAViewIsDrawn) {
  View view;
  view.SetPicture(400, 400);
  view.Recompute();
  const WorldRect& corners = view.Corners();
  Point2 P{corners.xmin * 3, corners.ymin * 3};
  Point2 Q{corners.xmax * 3, corners.ymax * 3};
  ASSERT_TRUE(ClipSegmentToView(view, P, Q));
  // One pixel off each side takes 2 of 400, leaving 99.5% of the width, just above the bound.
  EXPECT_GT(Q.x - P.x, (corners.xmax - corners.xmin) * 0.99L);
}

// Ends exactly on the border at -5 and 5 count as inside and come back untouched; with ends at -9
// and 9 the box shrinks by 0.1, to 4.9.
TEST(ClipSegment, ToViewShrinksByOnePixelOnlyWhenAnEndIsOutside) {
  View view;
  view.SetPicture(100, 100);
  view.Recompute();  // 0.1 units per pixel
  Point2 P{-5, 0};
  Point2 Q{5, 0};
  EXPECT_TRUE(ClipSegmentToView(view, P, Q));
  EXPECT_EQ(P.x, -5);
  EXPECT_EQ(Q.x, 5);
  P = {-9, 0};
  Q = {9, 0};
  EXPECT_TRUE(ClipSegmentToView(view, P, Q));
  EXPECT_NEAR(static_cast<double>(P.x), -4.9, 1e-15);
  EXPECT_NEAR(static_cast<double>(Q.x), 4.9, 1e-15);
}

// `t` is the place along P + t(Q - P): 0 at P, 1 at Q, and outside 0..1 when only the extended
// segment meets the plane.
struct PlaneCase {
  const char* name;
  Point3 P;
  Point3 Q;
  int code;
  Real t;
};

TEST(IntersectSegmentWithPlane, PositionCodes) {
  const Plane3 plane{0, 0, 1, 1};  // z = 1
  // Planes hold a*x + b*y + c*z = d. From z = 0 to 4 the height 1 is reached at 1/4; from 2 to 3
  // it lies one whole length before P, so t = -1.
  const PlaneCase cases[] = {
      {"between", {0, 0, 0}, {0, 0, 4}, kMeetsBetween, 0.25L},
      {"at P", {1, 2, 1}, {1, 2, 3}, kMeetsAtP, 0},
      {"at Q", {0, 0, 3}, {2, 0, 1}, kMeetsAtQ, 1},
      {"before P", {0, 0, 2}, {0, 0, 3}, kMeetsBeforeP, -1},
      {"beyond Q", {0, 0, -1}, {0, 0, 0}, kMeetsBeyondQ, 2},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 point;
    Real t = -99;
    EXPECT_EQ(IntersectSegmentWithPlane(plane, c.P, c.Q, 1e-10L, point, t), c.code);
    EXPECT_NEAR(static_cast<double>(t), static_cast<double>(c.t), 1e-15);
    EXPECT_NEAR(static_cast<double>(point.z), 1, 1e-15);
  }
}

TEST(IntersectSegmentWithPlane, DegenerateSegmentsLeaveTheOutputs) {
  const Plane3 plane{0, 0, 1, 1};
  // The sevens are markers: with no single meeting point, the outputs must keep them.
  Point3 point{7, 7, 7};
  Real t = 7;
  EXPECT_EQ(IntersectSegmentWithPlane(plane, {0, 0, 1}, {5, 5, 1}, 1e-10L, point, t), kSegmentInPlane);
  EXPECT_EQ(IntersectSegmentWithPlane(plane, {0, 0, 3}, {5, 5, 3}, 1e-10L, point, t), kSegmentParallel);
  EXPECT_EQ(point.x, 7);
  EXPECT_EQ(t, 7);
}

TEST(WorkingPlane, ThroughPointsAndFromEquation) {
  Plane3 plane{9, 9, 9, 9};
  EXPECT_FALSE(SetPlaneThroughPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, plane));
  EXPECT_EQ(plane.a, 9);
  EXPECT_TRUE(SetPlaneThroughPoints({0, 0, 2}, {1, 0, 2}, {0, 1, 2}, plane));
  EXPECT_NEAR(static_cast<double>(std::fabs(plane.c)), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(PlaneValue(plane, {5, -3, 2})), 0, 1e-15);

  // The normal (0, 3, 4) has length 5, so dividing by it gives b = 0.6 and d = 2; the equation
  // passed in is scaled too.
  Plane3 equation{0, 3, 4, 10};
  EXPECT_TRUE(SetPlaneFromEquation(equation, plane));
  EXPECT_NEAR(static_cast<double>(equation.b), 0.6, 1e-15);
  EXPECT_NEAR(static_cast<double>(plane.d), 2, 1e-15);
  // A zero normal cannot be scaled: the call fails and both arguments keep their values, d = 2
  // being left from above.
  Plane3 flat{0, 0, 0, 1};
  EXPECT_FALSE(SetPlaneFromEquation(flat, plane));
  EXPECT_EQ(flat.d, 1);
  EXPECT_NEAR(static_cast<double>(plane.d), 2, 1e-15);
}

}  // namespace
