// Regular polygons glued on a segment and the deletion of points in the plane windows, run as the window runs a
// new step: vertices worked by hand in the Euclidean plane, sides and angles measured in the disk for both
// hyperbolic models, the same slots on every replay when a vertex falls on an existing point, the reservations of
// a failing step, and points taken out of every list that holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

using Complex = std::complex<long double>;

double D(Real x) { return static_cast<double>(x); }

ConstructionStep Glue(int n, int a, int b, int side, bool keepLabels = false) {
  ConstructionStep step = MakeFigureStep(
      STEP_REGULAR_POLYGON_ON_SEGMENT,
      {static_cast<short>(n), static_cast<short>(a), static_cast<short>(b), static_cast<short>(side), 0, 0, 0});
  step.operands[STEP_LABEL_MODE_OPERAND] = keepLabels ? -1 : 1;
  return step;
}

class GluedPolygons : public ModelWindowsTest {
 protected:
  static int LastSegment(TKestEWin& w) { return w.Figure().Objects().segments.Last(); }
  static std::vector<short> Ends(TKestEWin& w, int s) {
    const SegmentRecord& seg = w.Figure().Objects().segments[s];
    return {seg.points[1], SegmentLastPoint(seg)};
  }
};

// On A (0, 0) and B (1, 0) the polygon lies above AB: hand-worked vertices; its sides run A B, B C, ..., back to A,
// with AB made by the step unless the step names it.
TEST_F(GluedPolygons, EuclideanVerticesAndSides) {
  const Real h = std::sqrt(Real{3}) / 2;
  struct Case {
    int n;
    std::vector<Point2> vertices;  // after A and B
    const char* line;
  };
  const Case cases[] = {
      {3, {{0.5L, h}}, "02: ABC = pravilan mnogokut (3) (boja "},
      {4, {{1, 1}, {0, 1}}, "02: ABCD = pravilan mnogokut (4) (boja "},
      {6, {{1.5L, h}, {1, 2 * h}, {0, 2 * h}, {-0.5L, h}}, "02: ABCDEF = pravilan mnogokut (6) (boja "},
  };
  for (const Case& c : cases) {
    for (const bool sideGiven : {false, true}) {
      SCOPED_TRACE(std::to_string(c.n) + (sideGiven ? " on the segment AB" : " on A and B"));
      TKestEWin& w = Open(kEuclidean);
      Free(w, {0, 0});
      Free(w, {1, 0});
      int side = -1;
      if (sideGiven) {
        ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
        side = 0;
      }
      const int segmentsBefore = LastSegment(w);
      ASSERT_EQ(w.ExecuteStep(Glue(c.n, 0, 1, side)), 0);
      ASSERT_EQ(w.Figure().Points().LastPoint(), c.n - 1);
      for (int i = 0; i < c.n - 2; ++i) ExpectNear(P(w, 2 + i), c.vertices[static_cast<std::size_t>(i)], 1e-15L);
      ASSERT_EQ(LastSegment(w) - segmentsBefore, sideGiven ? c.n - 1 : c.n);
      int s = segmentsBefore + 1;
      if (!sideGiven) {
        EXPECT_EQ(Ends(w, s++), (std::vector<short>{0, 1}));
      }
      short previous = 1;
      for (int i = 2; i < c.n; ++i, ++s) {
        EXPECT_EQ(Ends(w, s), (std::vector<short>{previous, static_cast<short>(i)}));
        previous = static_cast<short>(i);
      }
      EXPECT_EQ(Ends(w, s), (std::vector<short>{previous, 0}));
      if (!sideGiven) {
        EXPECT_TRUE(LastLine(w).starts_with(c.line)) << LastLine(w);
      }
    }
  }
}

// In each hyperbolic model the glued polygon has every side of the length AB and every angle the regular n-gon of
// that side has (cos(pi/n) = sin(alpha/2) cosh(s/2)), measured in the disk.
TEST_F(GluedPolygons, HyperbolicPolygonsAreRegular) {
  for (const int model : {kDisk, kHalfPlane}) {
    for (const int n : {3, 5}) {
      SCOPED_TRACE("model " + std::to_string(model) + ", " + std::to_string(n) + " vertices");
      TKestEWin& w = Open(model);
      const Point2 a{-0.2L, 0.1L}, b{0.3L, -0.05L};
      Free(w, model == kHalfPlane ? ToHalfPlane(a) : a);
      Free(w, model == kHalfPlane ? ToHalfPlane(b) : b);
      ASSERT_EQ(w.ExecuteStep(Glue(n, 0, 1, -1)), 0);
      std::vector<Complex> z;
      for (int i = 0; i < n; ++i) {
        Complex q(P(w, i).x, P(w, i).y);
        if (model == kHalfPlane) q = (q - Complex(0, 1)) / (Complex(1, 0) - Complex(0, 1) * q);
        z.push_back(q);
      }
      const auto distance = [](Complex p, Complex q) {
        return std::acosh(1 + 2 * std::norm(p - q) / ((1 - std::norm(p)) * (1 - std::norm(q))));
      };
      const Real s = distance(z[0], z[1]);
      const Real alpha = 2 * std::asin(std::cos(PI / n) / std::cosh(s / 2));
      for (int i = 0; i < n; ++i) {
        const Complex v = z[static_cast<std::size_t>(i)];
        const auto move = [&](Complex q) { return (q - v) / (Complex(1, 0) - std::conj(v) * q); };
        const Complex u = move(z[static_cast<std::size_t>((i + n - 1) % n)]);
        const Complex t = move(z[static_cast<std::size_t>((i + 1) % n)]);
        EXPECT_NEAR(D(std::fabs(std::arg(u / t))), D(alpha), 1e-12) << "angle " << i;
        EXPECT_NEAR(D(distance(v, z[static_cast<std::size_t>((i + 1) % n)])), D(s), 1e-12) << "side " << i;
      }
    }
  }
}

// With labels kept, a vertex that falls on an existing point is that point, and its slot is reserved: the step
// takes the same slots whether or not it falls there, so a later point keeps its number and label after a drag.
TEST_F(GluedPolygons, KeptLabelsKeepTheSlots) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});
  Free(w, {1, 0});
  const int d = Free(w, {1, 1});
  ASSERT_EQ(w.ExecuteStep(Glue(4, 0, 1, -1, true)), 0);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 4);
  EXPECT_FALSE(w.Figure().Points().Alive(3));  // the reserved slot of the vertex that is C
  ExpectNear(P(w, 4), {0, 1}, 1e-15L);
  EXPECT_EQ(Ends(w, 1), (std::vector<short>{1, static_cast<short>(d)}));
  EXPECT_EQ(Ends(w, 2), (std::vector<short>{static_cast<short>(d), 4}));
  const int later = Free(w, {5, 5});
  ASSERT_EQ(later, 5);
  const std::string label = w.Figure().Points().PointLabelText(later);
  Drag(w, d, {3, 3});
  EXPECT_TRUE(w.Figure().Points().Alive(3));
  ExpectNear(P(w, 3), {1, 1}, 1e-15L);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 5);
  EXPECT_EQ(w.Figure().Points().PointLabelText(later), label);
  ExpectNear(P(w, later), {5, 5}, 0);
}

// A missing end gives 2 and A at B gives 127; each reserves n - 2 points and n sides (n - 1 with a given side).
TEST_F(GluedPolygons, FailuresReserveTheirObjects) {
  struct Case {
    const char* name;
    int a, b, side;
    short status;
  } cases[] = {{"no such point", 0, 9, -1, ERR_NOT_FOUND},
               {"ends at one place", 0, 1, -1, ERR_COINCIDENT_POINTS},
               {"ends at one place on a segment", 0, 1, 0, ERR_COINCIDENT_POINTS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(kEuclidean);
    Free(w, {2, 2});
    Free(w, {2, 2});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
    EXPECT_EQ(w.Figure().ExecuteNewStep(Glue(5, c.a, c.b, c.side)), c.status);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 1 + 3);
    EXPECT_EQ(LastSegment(w), c.side >= 0 ? 4 : 5);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(w.Figure().Points().Alive(i));
    for (int s = 1; s <= LastSegment(w); ++s) EXPECT_FALSE(w.Figure().Objects().segments[s].alive);
  }
}

// Deleted points are dead, their labels free, and gone from the lists of the segments and circles that held
// them; a step that names no existing point deletes nothing and says so.
TEST_F(GluedPolygons, DeletedPointsLeaveEveryList) {
  TKestEWin& w = Open(kEuclidean);
  for (const Point2 p : {Point2{0, 0}, {4, 0}, {2, 0}, {3, 0}, {0, 2}, {2, 2}}) Free(w, p);
  ConstructionStep segment = MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0});
  ASSERT_EQ(w.ExecuteStep(segment), 0);
  SegmentRecord& seg = w.Figure().Objects().segments[0];
  InsertSegmentPoint(seg, 2, 1);
  InsertSegmentPoint(seg, 3, 2);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 4, -1, 0, 0, 0})), 0);
  CircleRecord& circle = w.Figure().Objects().circles[0];
  circle.points[circle.count++] = 5;
  ConstructionStep deletion = MakeFigureStep(STEP_DELETE_POINT, {2, 5, 3, -1}, {"C F D"});
  ASSERT_EQ(w.Figure().ExecuteNewStep(deletion), 0);
  for (const int p : {2, 3, 5}) EXPECT_FALSE(w.Figure().Points().Alive(p)) << p;
  EXPECT_EQ(w.Figure().Points().PointOfLabel(2), -1);
  EXPECT_EQ(w.Figure().Points().PointOfLabel(5), -1);
  const SegmentRecord& after = w.Figure().Objects().segments[0];
  EXPECT_EQ(std::vector<short>(after.points + 1, after.points + 1 + after.count), (std::vector<short>{0, 1}));
  EXPECT_EQ(w.Figure().Objects().circles[0].count, 1);
  EXPECT_EQ(w.Figure().Objects().circles[0].points[0], 4);
  EXPECT_EQ(LastLine(w), "08: brisanje to\xE8ke: C F D");

  EXPECT_EQ(w.Figure().ExecuteNewStep(MakeFigureStep(STEP_DELETE_POINT, {2, 5, -1}, {"C F"})), ERR_NOT_FOUND);
  EXPECT_EQ(w.History().DoneList().size(), 9u);
}

}  // namespace
