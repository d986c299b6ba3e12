// Arc sampling for the fills and the screen arcs, the pieces of an arc that the view shows, and the outlines of
// disks, sectors and hyperbolic polygons, all without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "draw/ArcClip.h"
#include "draw/ArcCutCache.h"
#include "draw/ArcSampling.h"
#include "kernel/Constants.h"
#include "tests/figwin/FillTestWindow.h"

namespace {


Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

TEST(SampleArc, CountsFollowTheHalfPixelSagitta) {
  const View view = StandardView();
  struct Case {
    std::string name;
    Real radius;
    Real angle;
    int count;
  };
  const std::vector<Case> cases = {
      {"below one pixel", 0.015L, PI, 2},
      {"half turn of 1000 pixels", 20, PI, 50},
      {"full turn of 1000 pixels (99 capped)", 20, 2 * PI, 98},
      {"tiny arc at least 5", 1, 0.01L, 5},
      {"clockwise half turn", 20, -PI, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SampleArc(view, {0, 0}, {c.radius, 0}, c.angle, nullptr), c.count) << c.name;
  }
}

TEST(SampleArc, PointsRunFromTheStartToTheTurnedEnd) {
  const View view = StandardView();
  const int n = SampleArc(view, {1, 1}, {0, 2}, -PI / 2, nullptr);
  ASSERT_EQ(n, 8);
  std::vector<Point2> points(static_cast<std::size_t>(n));
  ASSERT_EQ(SampleArc(view, {1, 1}, {0, 2}, -PI / 2, points.data()), n);
  EXPECT_NEAR(double(points[0].x), 1, 1e-15);
  EXPECT_NEAR(double(points[0].y), 3, 1e-15);
  EXPECT_NEAR(double(points[7].x), 3, 1e-12);
  EXPECT_NEAR(double(points[7].y), 1, 1e-12);
  for (Point2 p : points) EXPECT_NEAR(double(Length(p - Point2{1, 1})), 2, 1e-12);
  // A circle reaching out of the view is reported by a negative count.
  std::vector<Point2> far(98);
  EXPECT_EQ(SampleArc(view, {0, 0}, {6, 0}, 2 * PI, far.data()), -SampleArc(view, {0, 0}, {6, 0}, 2 * PI, nullptr));
}

TEST(SampleSpaceArc, FiftyPointsPerHalfTurn) {
  std::vector<Point3> out(40);
  const Point3 Z{1, 1, 1};
  const Point3 A{2, 1, 1};
  const Point3 B = Z + Point3{std::cos(1.0L), std::sin(1.0L), 0};
  EXPECT_EQ(SampleSpaceArc(Z, A, B, nullptr), 15);
  ASSERT_EQ(SampleSpaceArc(Z, A, B, out.data()), 15);
  EXPECT_NEAR(double(out[14].x), double(B.x), 1e-12);
  EXPECT_NEAR(double(out[14].y), double(B.y), 1e-12);
  EXPECT_NEAR(double(out[7].z), 1, 1e-15);
  const Point3 C = Z + Point3{std::cos(0.1L), 0, std::sin(0.1L)};
  EXPECT_EQ(SampleSpaceArc(Z, A, C, nullptr), 2);
  // Coinciding ends span no plane: only the start is written.
  EXPECT_EQ(SampleSpaceArc(Z, A, A, nullptr), 2);
  EXPECT_EQ(SampleSpaceArc(Z, A, A, out.data()), 1);
}

TEST(ScreenArcChordCount, AtLeastTenAndNoneBelowAPixel) {
  EXPECT_EQ(ScreenArcChordCount(0.01L, 0.02L, PI), 0);
  EXPECT_EQ(ScreenArcChordCount(0.05L, 0.02L, PI), 10);
  EXPECT_EQ(ScreenArcChordCount(20, 0.02L, PI), 50);
  EXPECT_EQ(ScreenArcChordCount(200, 0.02L, 2 * PI), 314);
}

// Arcs cut to the view.

TEST(CutArcToView, CircleInsideIsDrawnWhole) {
  const ArcInView arc = CutArcToView(StandardView(), {0, 0}, {2, 0}, 2 * PI - 5e-7L);
  EXPECT_TRUE(arc.full);
  EXPECT_TRUE(arc.wholeCircleInside);
  EXPECT_EQ(double(arc.angle), 6.283185307179586);
  EXPECT_TRUE(arc.pieces.empty());
  const ArcInView none = CutArcToView(StandardView(), {0, 0}, {0, 0}, PI);
  EXPECT_FALSE(none.wholeCircleInside);
  EXPECT_TRUE(none.pieces.empty());
}

TEST(CutArcToView, FullCircleOverTheLeftEdgeIsOnePieceThroughItsStart) {
  // Centre (-4, 0), radius 2: it crosses x = -5 at y = +-sqrt(3); S = (-2, 0) lies inside.
  const ArcInView arc = CutArcToView(StandardView(), {-4, 0}, {-2, 0}, 2 * PI);
  ASSERT_EQ(arc.pieces.size(), 1u);
  const ArcPiece& piece = arc.pieces[0];
  EXPECT_NEAR(double(piece.start.y), -std::sqrt(3.0), 1e-3);
  EXPECT_NEAR(double(piece.end.y), std::sqrt(3.0), 1e-3);
  // The part left of the clip box (1e-4 inside the view) is missing.
  EXPECT_NEAR(double(piece.angle), 2 * PI - 2 * std::acos(0.9999 / 2), 1e-9);
  EXPECT_GT(double(piece.angle), PI);
}

TEST(CutArcToView, ClockwiseArcIsTheCounterClockwiseArcFromItsEnd) {
  const View view = StandardView();
  const ArcInView clockwise = CutArcToView(view, {4, 4}, {4, 2}, -PI / 2);
  const ArcInView counter = CutArcToView(view, {4, 4}, {2, 4}, PI / 2);
  ASSERT_EQ(clockwise.pieces.size(), 1u);
  ASSERT_EQ(counter.pieces.size(), 1u);
  EXPECT_NEAR(double(clockwise.pieces[0].start.x), double(counter.pieces[0].start.x), 1e-12);
  EXPECT_NEAR(double(clockwise.pieces[0].start.y), double(counter.pieces[0].start.y), 1e-12);
  EXPECT_NEAR(double(clockwise.pieces[0].angle), double(counter.pieces[0].angle), 1e-12);
  EXPECT_GT(double(counter.pieces[0].angle), 0);
}

TEST(CutArcToView, HugeCircleCostsOnlyItsVisibleArc) {
  // Radius 1000 about (0, -1000): only a flat arc near the origin crosses the view.
  const ArcInView arc = CutArcToView(StandardView(), {0, -1000}, {1000, -1000}, 2 * PI);
  ASSERT_EQ(arc.pieces.size(), 1u);
  EXPECT_LT(double(arc.pieces[0].angle), 0.011);
  EXPECT_EQ(CutArcToView(StandardView(), {0, -1000}, {1000, -1000}, PI / 4).pieces.size(), 0u);
}

// Bit for bit the same value, also for the signs of zeros.
bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }
bool SamePoint(Point2 a, Point2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameArc(const ArcInView& a, const ArcInView& b) {
  if (!SamePoint(a.start, b.start) || !SamePoint(a.end, b.end) || !SameBits(a.angle, b.angle) || a.full != b.full ||
      a.wholeCircleInside != b.wholeCircleInside || a.pieces.size() != b.pieces.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.pieces.size(); ++i) {
    const ArcPiece& p = a.pieces[i];
    const ArcPiece& q = b.pieces[i];
    if (!SamePoint(p.start, q.start) || !SamePoint(p.end, q.end) || !SameBits(p.angle, q.angle)) return false;
  }
  return true;
}

// A kept cut is the cut CutArcToView gives, to the last bit, the first time and every time after, on each view: an
// arc that moves by the least step of its centre, start or angle, or a view moved by the least step, is cut anew.
TEST(ArcCutCache, GivesWhatCuttingGivesForEveryArcAndView) {
  struct Arc {
    Point2 Z;
    Point2 S;
    Real angle;
  };
  const Arc arcs[] = {{{0, 0}, {2, 0}, 2 * PI},       {{-4, 0}, {-2, 0}, 2 * PI},      {{4, 4}, {4, 2}, -PI / 2},
                      {{0, -1000}, {1000, -1000}, 2 * PI}, {{0, 0}, {0, 0}, PI},     {{3, 3}, {6, 3}, PI / 3},
                      {{9, 9}, {10, 9}, 2 * PI},      {{1, 0}, {1, 4.5L}, -3 * PI / 2}};
  View panned = StandardView();
  panned.PanView(0.2L, 0);
  const View views[] = {StandardView(), panned};
  ArcCutCache cache;
  for (int pass = 0; pass < 2; ++pass) {
    for (const View& view : views) {
      for (const Arc& a : arcs) {
        const Real next = std::nextafter(a.angle, Real(10));
        EXPECT_TRUE(SameArc(cache.Cut(view, a.Z, a.S, a.angle), CutArcToView(view, a.Z, a.S, a.angle)));
        EXPECT_TRUE(SameArc(cache.Cut(view, a.Z, a.S, next), CutArcToView(view, a.Z, a.S, next)));
        const Point2 nudged{std::nextafter(a.S.x, Real(100)), a.S.y};
        EXPECT_TRUE(SameArc(cache.Cut(view, a.Z, nudged, a.angle), CutArcToView(view, a.Z, nudged, a.angle)));
      }
    }
  }
  EXPECT_EQ(cache.Size(), 2 * std::size(arcs) * 3);
  // A cache grown to its limit starts again and goes on giving the same cuts.
  for (std::size_t k = 0; k <= ArcCutCache::kMostArcs; ++k) cache.Cut(views[0], {0, 0}, {1, 0}, Real(k) / 1000);
  EXPECT_LE(cache.Size(), ArcCutCache::kMostArcs);
  EXPECT_TRUE(SameArc(cache.Cut(views[1], arcs[1].Z, arcs[1].S, arcs[1].angle),
                      CutArcToView(views[1], arcs[1].Z, arcs[1].S, arcs[1].angle)));
}

}  // namespace
