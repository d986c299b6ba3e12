// Arcs and the vector sum in the plane windows, run as the window runs a new step: swept angles and end points
// worked by hand in the Euclidean plane, the disk and the half-plane (the disk figure mapped), the radius
// tolerance of an arc between two points, and the statuses and reservations of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

constexpr Real kTight = 1e-14L;

class ArcsAndVectors : public ModelWindowsTest {};

// About 0: from (r, 0) to (0, r) a quarter turn, to (0, -r) a quarter turn back (with the variant byte three
// quarters forward), to (-r, 0) a half turn. Angles are kept by the map into the half-plane, so the same figure
// there sweeps the same angles about i.
TEST_F(ArcsAndVectors, ArcBetweenTwoPoints) {
  struct Case {
    const char* name;
    Point2 end;  // as a multiple of the radius
    unsigned char counterClockwise;
    Real sweep;
  };
  const Case cases[] = {
      {"quarter", {0, 1}, 0, 90},          {"quarter back", {0, -1}, 0, -90},
      {"three quarters", {0, -1}, 1, 270}, {"half, counter-clockwise", {-1, 0}, 1, 180},
  };
  for (const int model : {kEuclidean, kDisk, kHalfPlane}) {
    const Real r = model == kEuclidean ? 2 : 0.5L;
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + " in model " + std::to_string(model));
      TKestEWin& w = Open(model);
      const Point2 where[3] = {{0, 0}, {r, 0}, {r * k.end.x, r * k.end.y}};
      for (const Point2 p : where) Free(w, model == kHalfPlane ? ToHalfPlane(p) : p);
      ConstructionStep step = MakeFigureStep(STEP_ARC_CENTRE_ENDS, {0, 1, 2, 0, 0, 0});
      step.variant = k.counterClockwise;
      ASSERT_EQ(w.ExecuteStep(step), 0);
      const CircleRecord& arc = w.Figure().Objects().circles[0];
      EXPECT_EQ(arc.centre, 0);
      EXPECT_EQ(arc.points[0], 1);
      EXPECT_EQ(arc.points[1], 2);
      EXPECT_NEAR(static_cast<double>(arc.arcAngle), static_cast<double>(k.sweep), 1e-12);
      const Real radius = model == kEuclidean ? r : std::log((1 + r) / (1 - r));
      EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[0]), static_cast<double>(radius), 1e-14);
      EXPECT_TRUE(LastLine(w).starts_with("03: BC = luk; sredi\x9Ate A (boja ")) << LastLine(w);
    }
  }
}

// A half turn in the Euclidean plane sweeps +180 (the angles run over (-180, 180]).
TEST_F(ArcsAndVectors, ArcOfAHalfTurn) {
  TKestEWin& w = Open(kEuclidean);
  for (const Point2 p : {Point2{0, 0}, {2, 0}, {-2, 0}}) Free(w, p);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ENDS, {0, 1, 2, 0, 0, 0})), 0);
  EXPECT_EQ(w.Figure().Objects().circles[0].arcAngle, 180);
}

// The ends must lie at one distance from the centre: 1e-12 apart is refused, 1e-14 is one distance. An arc about a
// centre that is its start has no radius.
TEST_F(ArcsAndVectors, ArcBetweenTwoPointsRefused) {
  struct Case {
    const char* name;
    Point2 start, end;
    short status;
  };
  const Case cases[] = {
      {"1e-12 farther", {1, 0}, {0, 1 + 1e-12L}, ERR_CONTRADICTORY_DATA},
      {"1e-14 farther", {1, 0}, {0, 1 + 1e-14L}, 0},
      {"at the centre", {0, 0}, {0, 0}, ERR_COINCIDENT_POINTS},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(kEuclidean);
    for (const Point2 p : {Point2{0, 0}, k.start, k.end}) Free(w, p);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ENDS, {0, 1, 2, 0, 0, 0})), k.status);
    const FigureObjectTables& objects = w.Figure().Objects();
    ASSERT_EQ(objects.circles.Last(), 0);
    EXPECT_EQ(objects.circles[0].alive, k.status == 0 ? 1 : 0);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 2);
  }
}

// About C(1, 1) from (3, 1): 90 degrees end at (1, 3), -45 at (1 + sqrt 2, 1 - sqrt 2). In the disk about 0 from
// (0.5, 0): 90 degrees end at (0, 0.5), -135 at 0.5 (-1, -1) / sqrt 2; the half-plane holds the same mapped.
TEST_F(ArcsAndVectors, ArcOfAnAngle) {
  struct Case {
    const char* name;
    int model;
    Point2 centre, start;
    const char* angle;
    Real sweep;
    Point2 end;
  };
  const Real s2 = std::sqrt(2.0L);
  const Case cases[] = {
      {"Euclidean 90", kEuclidean, {1, 1}, {3, 1}, "90", 90, {1, 3}},
      {"Euclidean -45", kEuclidean, {1, 1}, {3, 1}, "-45", -45, {1 + s2, 1 - s2}},
      {"disk 90", kDisk, {0, 0}, {0.5L, 0}, "90", 90, {0, 0.5L}},
      {"disk -135", kDisk, {0, 0}, {0.5L, 0}, "-135", -135, {-0.5L / s2, -0.5L / s2}},
      {"half-plane 90", kHalfPlane, ToHalfPlane({0, 0}), ToHalfPlane({0.5L, 0}), "90", 90, ToHalfPlane({0, 0.5L})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(k.model);
    Free(w, k.centre);
    Free(w, k.start);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {0, 1, -1, 0, 0, 0}, {k.angle})), 0);
    ExpectNear(P(w, 2), k.end, kTight);
    const CircleRecord& arc = w.Figure().Objects().circles[0];
    EXPECT_EQ(arc.centre, 0);
    EXPECT_EQ(arc.points[0], 1);
    EXPECT_EQ(arc.points[1], 2);
    EXPECT_NEAR(static_cast<double>(arc.arcAngle), static_cast<double>(k.sweep), 1e-15);
    EXPECT_TRUE(LastLine(w).starts_with("02: BC = luk(" + std::string(k.angle) + "); sredi\x9Ate A (boja "))
        << LastLine(w);
  }
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});
  Free(w, {1, 0});
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {0, 1, -1, 0, 0, 0}, {"9x"})), ERR_NOT_EVALUATED);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {0, 0, -1, 0, 0, 0}, {"90"})), ERR_COINCIDENT_POINTS);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {0, 7, -1, 0, 0, 0}, {"9x"})), ERR_NOT_FOUND);
  // Each refused step kept one point and one circle reserved.
  EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
  EXPECT_EQ(w.Figure().Objects().circles.Last(), 2);
}

// AB = (1, 2) and CD = (1, 3) laid off from S(-1, -1) end at (1, 4); no vectors leave S where it is.
TEST_F(ArcsAndVectors, VectorSum) {
  TKestEWin& w = Open(kEuclidean);
  for (const Point2 p : {Point2{0, 0}, {1, 2}, {3, 1}, {4, 4}, {-1, -1}}) Free(w, p);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_VECTOR_SUM, {2, 0, 1, 2, 3, 4}, {"AB+CD"})), 0);
  ExpectNear(P(w, 5), {1, 4}, kTight);
  const SegmentRecord& seg = w.Figure().Objects().segments[0];
  EXPECT_EQ(seg.points[1], 4);
  EXPECT_EQ(seg.points[2], 5);
  EXPECT_EQ(LastLine(w), "05: EF = vektorski zbroj(AB+CD)");
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_VECTOR_SUM, {0, 4}, {"0"})), 0);
  ExpectNear(P(w, 6), {-1, -1}, 0);
  // A point of the list that is not there: one point and one segment kept reserved.
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_VECTOR_SUM, {1, 0, 9, 4}, {"AJ"})), ERR_NOT_FOUND);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 7);
  EXPECT_FALSE(w.Figure().Points().PointExists(7));
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
  // The hyperbolic models have no vector sum.
  TKestEWin& d = Open(kDisk);
  Free(d, {0, 0});
  EXPECT_EQ(d.ExecuteStep(MakeFigureStep(STEP_VECTOR_SUM, {0, 0}, {"0"})), ERR_NO_EXECUTOR);
}

}  // namespace
