// Circles of latitude, meridians, great circles, points by latitude and longitude and packings of spheres as steps
// of a space figure, on the sphere of centre O = (1, 2, 3) and north pole N = O + (0, 0, 2), with P = O + (2, 0, 0)
// fixing longitude 0. Expected positions are worked by hand from the angles.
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


constexpr double kTol = 1e-14;
const Point3 kO{1, 2, 3};


// O (A), N (B), P (C).
void AddSphere(SpaceFigure& figure) {
  for (const Point3& p : {kO, kO + Point3{0, 0, 2}, kO + Point3{2, 0, 0}}) AddFreePoint(figure, p);
}

TEST(SphereCircles, CirclesOfLatitude) {
  struct Case {
    const char* latitude;
    Point3 centre;  // relative to O
    Real radius;
  } cases[] = {
      {"30", {0, 0, 1}, std::sqrt(3.0L)},
      {"0-30", {0, 0, -1}, std::sqrt(3.0L)},
      {"90", {0, 0, 2}, 0},
      {"0", {0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddSphere(figure);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LATITUDE_CIRCLE, {0, 1}, {c.latitude})), 0) << c.latitude;
    ExpectPoint(figure.Position(3), kO + c.centre);
    const RoundSurface& s = figure.RoundSurfaceAt(0);
    EXPECT_EQ(s.kind, ROUND_LATITUDE);
    EXPECT_EQ(s.transparent, 1);
    EXPECT_EQ(s.points[3], 0);
    EXPECT_NEAR(static_cast<double>(s.r[0]), static_cast<double>(c.radius), kTol) << c.latitude;
    // The frame: u3 from the centre to the pole, u1 and u2 across it of the circle's radius.
    ExpectPoint(s.u[2], {0, 0, 2});
    EXPECT_NEAR(static_cast<double>(Length(s.u[0])), static_cast<double>(c.radius), kTol);
    EXPECT_NEAR(static_cast<double>(Dot(s.u[0], s.u[1])), 0, kTol);
  }
  TypedSpaceFigure figure;
  AddSphere(figure);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LATITUDE_CIRCLE, {0, 1}, {"30"})), 0);
  EXPECT_EQ(LastLine(figure), "D = kružnica (latituda 30 , sfera AB)");
  EXPECT_EQ(Utf8Describe(figure, 0), "D = kružnica (latituda 30.00000, sfera AB)");
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LATITUDE_CIRCLE, {0, 9}, {"30"})), ERR_NOT_FOUND);
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LATITUDE_CIRCLE, {0, 1}, {"A"})), ERR_UNINTELLIGIBLE);
}

TEST(SphereCircles, MeridiansAndTheirRange) {
  struct Case {
    const char* longitude;
    short status;
    Point3 E;  // relative to O
  } cases[] = {
      {"0", 0, {2, 0, 0}},
      {"45", 0, {std::sqrt(2.0L), std::sqrt(2.0L), 0}},
      {"90", 0, {0, 2, 0}},
      {"180", 0, {-2, 0, 0}},
      {"0-180", 0, {-2, 0, 0}},
      {"181", ERR_OUT_OF_RANGE, {}},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddSphere(figure);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_MERIDIAN, {0, 2, 1}, {c.longitude})), c.status) << c.longitude;
    if (c.status != 0) {
      EXPECT_EQ(figure.LastRoundSurface(), -1);
      continue;
    }
    ExpectPoint(figure.Position(3), kO + c.E);
    EXPECT_EQ(figure.RoundSurfaceAt(0).r[1], 0.5L);
  }
  TypedSpaceFigure figure;
  AddSphere(figure);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_MERIDIAN, {0, 2, 1}, {"45"})), 0);
  EXPECT_EQ(LastLine(figure), "AD = meridijan (longituda 45 , sfera AB(C))");
}

TEST(SphereCircles, PointsByLatitudeAndLongitude) {
  struct Case {
    const char* latitude;
    const char* longitude;
    Point3 X;  // relative to O
  } cases[] = {
      {"0", "0", {2, 0, 0}},
      {"90", "0", {0, 0, 2}},
      {"30", "90", {0, std::sqrt(3.0L), 1}},
      {"0-45", "180", {-std::sqrt(2.0L), 0, -std::sqrt(2.0L)}},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddSphere(figure);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_POINT_LATITUDE_LONGITUDE, {0, 2, 1}, {c.latitude, c.longitude})),
              0);
    ExpectPoint(figure.Position(3), kO + c.X);
    EXPECT_EQ(figure.LastRoundSurface(), -1);
  }
  TypedSpaceFigure figure;
  AddSphere(figure);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_POINT_LATITUDE_LONGITUDE, {0, 2, 1}, {"30", "45"})), 0);
  EXPECT_EQ(LastLine(figure), "D u latituda 30; longituda 45; sfera AB(C)");
}

// Great circles through two points at right angles seen from O: the minor arc covers a quarter turn, the major arc
// three quarters the other way; three points on one line still get a frame.
TEST(SphereCircles, GreatCirclesAndTheirArcs) {
  struct Case {
    short arc;
    short kind;
    Real turn;
  } cases[] = {{-1, ROUND_GREAT_CIRCLE, 1}, {0, ROUND_MINOR_ARC, 0.25L}, {1, ROUND_MAJOR_ARC, -0.75L}};
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddSphere(figure);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_GREAT_CIRCLE, {0, 1, 2, c.arc})), 0) << c.arc;
    const RoundSurface& s = figure.RoundSurfaceAt(0);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_NEAR(static_cast<double>(s.r[1]), static_cast<double>(c.turn), kTol);
    EXPECT_EQ(s.r[0], 2);
    // u2 lies in the plane of the three points on the side of the second one, as long as u1.
    ExpectPoint(s.u[0], {0, 0, 2});
    ExpectPoint(s.u[1], {2, 0, 0});
    EXPECT_EQ(LastLine(figure), "velika kružnica (BC, središte A)");
  }
  TypedSpaceFigure figure;
  AddSphere(figure);
  figure.SetPosition(3, kO + Point3{0, 0, -2});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_GREAT_CIRCLE, {0, 1, 3, -1})), 0);
  const RoundSurface& s = figure.RoundSurfaceAt(0);
  EXPECT_NEAR(static_cast<double>(Length(s.u[1])), 2, kTol);
  EXPECT_NEAR(static_cast<double>(Dot(s.u[0], s.u[1])), 0, kTol);
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_GREAT_CIRCLE, {0, 1, 9, -1})), ERR_NOT_FOUND);
}

ConstructionStep Packing(StepCode code, int n, int m, const char* radius) {
  return MakeFigureStep(code, {static_cast<short>(n), static_cast<short>(2 * m), static_cast<short>(m)}, {radius});
}

TEST(SpherePackings, CountsPositionsAndLines) {
  struct Case {
    const char* name;
    StepCode code;
    int n;
    int spheres;
  } cases[] = {
      {"square pyramid of 2", STEP_SPHERES_SQUARE_PYRAMID, 2, 5},
      {"square pyramid of 3", STEP_SPHERES_SQUARE_PYRAMID, 3, 14},
      {"triangular pyramid of 3", STEP_SPHERES_TRIANGULAR_PYRAMID, 3, 10},
      {"cube of 2", STEP_SPHERES_CUBE, 2, 8},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(Packing(c.code, c.n, c.spheres, "1")), 0) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), 2 * c.spheres - 1) << c.name;
    EXPECT_EQ(figure.LastRoundSurface(), c.spheres - 1) << c.name;
    // Equal spheres of radius 1 touch or stay apart: no two centres closer than 2, and every sphere touches another.
    for (int i = 0; i < c.spheres; ++i) {
      Real nearest = 1e9;
      for (int j = 0; j < c.spheres; ++j) {
        if (i != j) nearest = std::min(nearest, Length(figure.Position(i) - figure.Position(j)));
      }
      EXPECT_NEAR(static_cast<double>(nearest), 2, 1e-14) << c.name << " sphere " << i;
      ExpectPoint(figure.Position(c.spheres + i) - figure.Position(i), {0, 0, 1});
      EXPECT_EQ(figure.RoundSurfaceAt(i).points[0], i);
      EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(i)), 1 + i);
    }
  }
  TypedSpaceFigure small;
  ASSERT_EQ(small.ExecuteNewStep(Packing(STEP_SPHERES_SQUARE_PYRAMID, 2, 5, "1")), 0);
  EXPECT_EQ(LastLine(small), "ABCDEFGHIJ = kvadratska piramida od sfera; polumjer 1");
  TypedSpaceFigure large;
  ASSERT_EQ(large.ExecuteNewStep(Packing(STEP_SPHERES_SQUARE_PYRAMID, 3, 14, "1")), 0);
  const PointTables& points = large.Points();
  EXPECT_EQ(LastLine(large), "AB..." + points.PointLabelText(26) + points.PointLabelText(27) +
                                 " = kvadratska piramida od sfera; polumjer 1");
  // Counts that do not belong to n, or n below 2, are refused with nothing reserved; a bad radius reserves 2m.
  EXPECT_EQ(large.ExecuteNewStep(Packing(STEP_SPHERES_CUBE, 2, 7, "1")), ERR_OUT_OF_RANGE);
  EXPECT_EQ(large.ExecuteNewStep(Packing(STEP_SPHERES_CUBE, 1, 1, "1")), ERR_OUT_OF_RANGE);
  const int last = large.Points().LastPoint();
  EXPECT_EQ(large.ExecuteNewStep(Packing(STEP_SPHERES_CUBE, 2, 8, "0")), ERR_NOT_POSITIVE);
  EXPECT_EQ(large.Points().LastPoint(), last + 16);
}

// A replay keeps the first centre where it was and rebuilds the rest from it.
TEST(SpherePackings, AReplayKeepsTheFirstCentre) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Packing(STEP_SPHERES_CUBE, 2, 8, "1")), 0);
  const Point3 shift = figure.Position(7) - figure.Position(0);
  figure.SetPosition(0, {10, 10, 10});
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(0), {10, 10, 10}, 0);
  ExpectPoint(figure.Position(7), Point3{10, 10, 10} + shift);
}

}  // namespace
