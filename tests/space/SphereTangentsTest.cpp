// The circles of contact of tangent cones as steps of a space figure. The expected circles are checked by what
// makes them circles of contact, not by the formulas of the steps: a rim point lies on its sphere and the line
// from it to the cone's apex (or along the cone's generator to the other sphere) is perpendicular to the radius.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr double kTol = 1e-13;

double D(Real x) { return static_cast<double>(x); }

Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The centre (operand 0 of the disk) and the rim point (operand 2) of surface `index`.
Point3 CentreOf(const SpaceFigure& figure, int index) {
  return figure.Position(figure.RoundSurfaceAt(index).points[0]);
}
Point3 RimOf(const SpaceFigure& figure, int index) { return figure.Position(figure.RoundSurfaceAt(index).points[2]); }

TEST(SphereTangents, TheConeFromAPointTouchesTheSphereAlongItsCircle) {
  struct Case {
    Point3 O, R, E;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {2, 0, 0}},
      {{1, 2, 3}, {1, 2, 5}, {4, -1, 7}},
      {{-3, 0, 1}, {-3, 0.5L, 1}, {-3, 0, 1.5001L}},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    const short O = AddFreePoint(figure, c.O), R = AddFreePoint(figure, c.R), E = AddFreePoint(figure, c.E);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_TANGENTS_FROM_POINT, {O, R, E})), 0);
    ASSERT_EQ(figure.Points().LastPoint(), 4);
    ASSERT_EQ(figure.LastRoundSurface(), 0);
    const RoundSurface& s = figure.RoundSurfaceAt(0);
    EXPECT_EQ(s.kind, ROUND_DISK);
    EXPECT_EQ(s.variant, ROUND_DISK_CIRCLE_ONLY);
    EXPECT_EQ(s.transparent, 1);
    EXPECT_EQ(s.points[0], 3);
    EXPECT_EQ(s.points[1], E);
    EXPECT_EQ(s.points[2], 4);
    const Real r = Length(c.R - c.O);
    const Point3 M = CentreOf(figure, 0), X = RimOf(figure, 0);
    // The rim point is on the sphere, and the tangent from E reaches it at a right angle to the radius.
    EXPECT_NEAR(D(Length(X - c.O)), D(r), kTol);
    EXPECT_NEAR(D(Dot(X - c.E, X - c.O)), 0, kTol);
    // The centre is on the line OE and the radius is the distance from it to the rim.
    EXPECT_NEAR(D(Length(Cross(M - c.O, c.E - c.O))), 0, kTol);
    EXPECT_NEAR(D(s.r[0]), D(Length(X - M)), kTol);
    EXPECT_NEAR(D(Dot(X - M, c.E - c.O)), 0, kTol);
  }
}

// From far away the circle of contact is nearly a great circle.
TEST(SphereTangents, FromFarAwayTheCircleTendsToAGreatCircle) {
  TypedSpaceFigure figure;
  const short O = AddFreePoint(figure, {0, 0, 0}), R = AddFreePoint(figure, {0, 0, 2});
  const short E = AddFreePoint(figure, {0, 1e6L, 0});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_TANGENTS_FROM_POINT, {O, R, E})), 0);
  EXPECT_NEAR(D(figure.RoundSurfaceAt(0).r[0]), 2, 1e-10);
  EXPECT_NEAR(D(Length(CentreOf(figure, 0))), 0, 1e-5);
}

TEST(SphereTangents, TheRefusalsOfTheConeFromAPointReserveTwoPoints) {
  struct Case {
    const char* name;
    Point3 R, E;
    short bad;  // an operand that names no point
    short status;
  } cases[] = {
      {"on the sphere", {0, 0, 1}, {1, 0, 0}, -1, ERR_CONTRADICTORY_DATA},
      {"inside", {0, 0, 1}, {0.5L, 0, 0}, -1, ERR_CONTRADICTORY_DATA},
      {"a sphere of no size", {0, 0, 0}, {3, 0, 0}, -1, ERR_CONTRADICTORY_DATA},
      {"a missing point", {0, 0, 1}, {3, 0, 0}, 9, ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    const short O = AddFreePoint(figure, {0, 0, 0}), R = AddFreePoint(figure, c.R);
    const short E = c.bad >= 0 ? c.bad : AddFreePoint(figure, c.E);
    const int last = figure.Points().LastPoint();
    const short ids = figure.SurfaceIdCounter();
    EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_TANGENTS_FROM_POINT, {O, R, E})), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), last + 2);
    EXPECT_EQ(figure.LastRoundSurface(), -1);
    EXPECT_EQ(figure.SurfaceIdCounter(), ids);
  }
}

TEST(SphereTangents, TheCommonConesOfTwoSpheresTouchBothAlongTheirCircles) {
  struct Case {
    const char* name;
    Point3 A;
    Real r1;
    Point3 C;
    Real r2;
    bool inner;
  } cases[] = {
      {"equal spheres, outer", {0, 0, 0}, 1, {4, 0, 0}, 1, false},
      {"equal spheres, inner", {0, 0, 0}, 1, {4, 0, 0}, 1, true},
      {"unequal, outer", {1, 1, 1}, 2, {2, 4, 7}, 0.5L, false},
      {"unequal, inner", {1, 1, 1}, 2, {2, 4, 7}, 0.5L, true},
      {"overlapping, outer", {0, 0, 0}, 2, {0, 0, 3}, 1.5L, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    const short A = AddFreePoint(figure, c.A), B = AddFreePoint(figure, c.A + Point3{0, c.r1, 0});
    const short C = AddFreePoint(figure, c.C), Dp = AddFreePoint(figure, c.C + Point3{c.r2, 0, 0});
    ConstructionStep step = MakeFigureStep(STEP_SPHERE_COMMON_TANGENTS, {A, B, C, Dp});
    step.variant = c.inner ? 1 : 0;
    ASSERT_EQ(figure.ExecuteNewStep(step), 0);
    ASSERT_EQ(figure.Points().LastPoint(), 7);
    ASSERT_EQ(figure.LastRoundSurface(), 1);
    EXPECT_EQ(figure.RoundSurfaceAt(0).points[0], 4);
    EXPECT_EQ(figure.RoundSurfaceAt(0).points[1], C);
    EXPECT_EQ(figure.RoundSurfaceAt(0).points[2], 5);
    EXPECT_EQ(figure.RoundSurfaceAt(1).points[0], 6);
    EXPECT_EQ(figure.RoundSurfaceAt(1).points[1], A);
    EXPECT_EQ(figure.RoundSurfaceAt(1).points[2], 7);
    EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(1)), RoundSurfaceId(figure.RoundSurfaceAt(0)) + 1);
    const Point3 X1 = RimOf(figure, 0), M2 = CentreOf(figure, 1);
    // The generator through the first rim point meets the second sphere on its own side of the axis for the outer
    // cone, on the other side for the inner one.
    const Point3 X2 = c.inner ? 2.0L * M2 - RimOf(figure, 1) : RimOf(figure, 1);
    EXPECT_NEAR(D(Length(X1 - c.A)), D(c.r1), kTol);
    EXPECT_NEAR(D(Length(X2 - c.C)), D(c.r2), kTol);
    EXPECT_NEAR(D(Dot(X2 - X1, X1 - c.A)), 0, kTol);
    EXPECT_NEAR(D(Dot(X2 - X1, X2 - c.C)), 0, kTol);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(D(figure.RoundSurfaceAt(k).r[0]), D(Length(RimOf(figure, k) - CentreOf(figure, k))), kTol);
      EXPECT_NEAR(D(Dot(RimOf(figure, k) - CentreOf(figure, k), c.C - c.A)), 0, kTol);
    }
  }
}

TEST(SphereTangents, EqualSpheresHaveGreatCirclesForTheirOuterCone) {
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0}), B = AddFreePoint(figure, {0, 0, 1});
  const short C = AddFreePoint(figure, {0, 5, 0}), Dp = AddFreePoint(figure, {1, 5, 0});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_COMMON_TANGENTS, {A, B, C, Dp})), 0);
  ExpectPoint(CentreOf(figure, 0), {0, 0, 0});
  ExpectPoint(CentreOf(figure, 1), {0, 5, 0});
  EXPECT_NEAR(D(figure.RoundSurfaceAt(0).r[0]), 1, kTol);
  EXPECT_NEAR(D(figure.RoundSurfaceAt(1).r[0]), 1, kTol);
}

TEST(SphereTangents, CommonConesThatDoNotExistAreRefusedWithFourPlaceholders) {
  struct Case {
    const char* name;
    Real r1, r2, d;
    bool inner;
    short status;
  } cases[] = {
      {"overlapping, inner", 1, 1, 1.5L, true, ERR_NOTHING_TO_SHOW},
      {"touching, inner", 1, 1, 2, true, ERR_NOTHING_TO_SHOW},
      {"one in the other, outer", 3, 1, 1, false, ERR_NOTHING_TO_SHOW},
      {"concentric and equal, outer", 1, 1, 0, false, ERR_NOTHING_TO_SHOW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    const short A = AddFreePoint(figure, {0, 0, 0}), B = AddFreePoint(figure, {c.r1, 0, 0});
    const short C = AddFreePoint(figure, {0, 0, c.d}), Dp = AddFreePoint(figure, {0, c.r2, c.d});
    ConstructionStep step = MakeFigureStep(STEP_SPHERE_COMMON_TANGENTS, {A, B, C, Dp});
    step.variant = c.inner ? 1 : 0;
    EXPECT_EQ(figure.ExecuteNewStep(step), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), 7);
    EXPECT_EQ(figure.LastRoundSurface(), -1);
    EXPECT_EQ(figure.SurfaceIdCounter(), 0);
  }
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_COMMON_TANGENTS, {A, A, A, 7})), ERR_NOT_FOUND);
  EXPECT_EQ(figure.Points().LastPoint(), 4);
}

// A replay finds both circles under the ids of the first run and follows a moved sphere; the history names the
// circles.
TEST(SphereTangents, ReplaysKeepTheIdsAndFollowTheSpheres) {
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0}), B = AddFreePoint(figure, {0, 0, 1});
  const short C = AddFreePoint(figure, {4, 0, 0}), Dp = AddFreePoint(figure, {4, 0, 1});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_COMMON_TANGENTS, {A, B, C, Dp})), 0);
  AddFreePoint(figure, {10, 0, 0});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_TANGENTS_FROM_POINT, {A, B, 8})), 0);
  EXPECT_EQ(figure.SurfaceIdCounter(), 3);
  const int ids[3] = {RoundSurfaceId(figure.RoundSurfaceAt(0)), RoundSurfaceId(figure.RoundSurfaceAt(1)),
                      RoundSurfaceId(figure.RoundSurfaceAt(2))};
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[2], 3);
  // The circle of centre J through K, perpendicular to the line from J to the apex I.
  EXPECT_EQ(LastLine(figure), "kružnica (polumjer JK, okomito na JI)");
  EXPECT_NE(Cp1250ToUtf8(figure.HistoryText())
                .find("04: kružnica (polumjer EF, okomito na EC) kružnica (polumjer GH, okomito na GA)\r\n"),
            std::string::npos);
  figure.SetPosition(C, {6, 0, 0});
  figure.RebuildFigure(nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(k)), ids[k]);
  EXPECT_EQ(figure.SurfaceIdCounter(), 3);
}

}  // namespace
