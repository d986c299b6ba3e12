// The regular polygon in space and the sphere approximation as steps of a space figure: their geometry checked by
// distances and by the faces' own normals, their replay in place, their failures and their history lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;

ConstructionStep Polygon(int n, const std::string& side) {
  ConstructionStep step = MakeFigureStep(STEP_REGULAR_POLYGON_3D, {static_cast<short>(n), -1, -1, 3}, {side});
  step.reals[0] = std::cos(2 * kPi / n);
  step.reals[1] = std::sin(2 * kPi / n);
  step.reals[2] = std::sin(kPi / n);
  return step;
}

ConstructionStep Sphere(int p, int m, const std::string& radius) {
  ConstructionStep step = MakeFigureStep(STEP_SPHERE_APPROXIMATION, {1, static_cast<short>(p), static_cast<short>(m)},
                                         {radius});
  step.operands[5] = static_cast<short>((p - 1) * m + 2);
  step.operands[6] = static_cast<short>(p * m);
  step.operands[7] = 6;
  return step;
}

Real Distance(const Point3& a, const Point3& b) { return Length(a - b); }

TEST(RegularPolygon3D, AHexagonOfAnEmptyFigureLiesFlatFromItsSeed) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Polygon(6, "1")), 0);
  ASSERT_EQ(figure.Points().LastPoint(), 5);
  ASSERT_EQ(figure.LastFace(), 0);
  // The first vertex at 1.2 circumradii (0.6 / sin 30 degrees) on the x axis, the second 1 away towards the y axis.
  EXPECT_EQ(figure.Position(0), (Point3{1.2L, 0, 0}));
  const Point3 towards = Point3{-1.2L, 1.2L, 0} * (1 / std::sqrt(2.88L));
  EXPECT_NEAR(static_cast<double>(Distance(figure.Position(1), figure.Position(0) + towards)), 0, 1e-15);
  // A regular hexagon of side 1: every side 1, every short diagonal sqrt 3, every long one 2, all in z = 0.
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(static_cast<double>(figure.Position(i).z), 0, 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(i), figure.Position((i + 1) % 6))), 1, 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(i), figure.Position((i + 2) % 6))), std::sqrt(3.0L),
                1e-15) << i;
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(i), figure.Position((i + 3) % 6))), 2, 1e-15) << i;
  }
  EXPECT_EQ(figure.FaceAt(0).vertexCount, 6);
  EXPECT_EQ(figure.FaceAt(0).fillColor, 3);
  EXPECT_EQ(figure.HistoryText(), "00: ABCDEF = pravilan mnogokut(6; duljina 1)\r\n");
}

// A replay keeps the first vertex, the direction of the first side and the plane, whatever the side now is.
TEST(RegularPolygon3D, AReplayKeepsItsPlaceAndTakesANewSide) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Polygon(5, "1")), 0);
  const Point3 first = figure.Position(0);
  const Point3 direction = figure.Position(1) - figure.Position(0);
  const Point3 third = figure.Position(2);
  ConstructionStep& stored = const_cast<ConstructionStep&>(figure.History().DoneList()[0]);
  SetStepTextPiece(stored, 0, "2");
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(figure.Position(0), first);
  EXPECT_NEAR(static_cast<double>(Distance(figure.Position(1), first + 2.0L * direction)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(Distance(figure.Position(2), first + 2.0L * (third - first))), 0, 1e-14);
}

TEST(RegularPolygon3D, FailuresReserveTheirPoints) {
  struct Case {
    const char* name;
    const char* side;
    Real cosine;
    short status;
  };
  const Case cases[] = {
      {"side no number", "x", std::cos(2 * kPi / 7), ERR_UNINTELLIGIBLE},
      {"side 0", "0", std::cos(2 * kPi / 7), ERR_NOT_POSITIVE},
      {"turn of another polygon", "1", std::cos(2 * kPi / 8), ERR_OUT_OF_RANGE},
      {"turn not a number", "1", NAN, ERR_OUT_OF_RANGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ConstructionStep step = Polygon(7, c.side);
    step.reals[0] = c.cosine;
    figure.History().BeginStep(step.code) = step;
    EXPECT_EQ(DispatchStep(figure, step.code, nullptr), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), 6);
    EXPECT_FALSE(figure.PointExists(0));
    EXPECT_EQ(figure.LastFace(), -1);
  }
  TypedSpaceFigure figure;
  EXPECT_EQ(figure.ExecuteNewStep(Polygon(25, "1")), ERR_OUT_OF_RANGE);
  EXPECT_EQ(figure.Points().LastPoint(), -1);
}

// Zones and lunes: every point on the sphere, every face flat and looking outward, a closed surface, as many points
// and faces as the counts say.
TEST(SphereApproximation, ZonesAndLunesMakeAClosedSurfaceOnTheSphere) {
  struct Case {
    int p;
    int m;
    const char* radius;
    Real r;
  };
  const Case cases[] = {{2, 3, "1", 1}, {3, 4, "2", 2}, {12, 20, "1.5", 1.5L}, {5, 7, "0.25", 0.25L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " zones, " << c.m << " lunes");
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(Sphere(c.p, c.m, c.radius)), 0);
    const int points = (c.p - 1) * c.m + 2;
    ASSERT_EQ(figure.Points().LastPoint() + 1, points);
    ASSERT_EQ(figure.LastFace() + 1, c.p * c.m);
    // The north pole is the first point, the south pole the last; the centre is half-way.
    const Point3 C = 0.5L * (figure.Position(0) + figure.Position(points - 1));
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(0), figure.Position(points - 1))),
                static_cast<double>(2 * c.r), 1e-15);
    EXPECT_NEAR(static_cast<double>(figure.Position(0).x - C.x), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(figure.Position(0).y - C.y), 0, 1e-15);
    for (int i = 0; i < points; ++i) {
      EXPECT_NEAR(static_cast<double>(Distance(figure.Position(i), C)), static_cast<double>(c.r), 1e-15) << i;
    }
    const SolidFaces solid = FacesOf(figure);
    ExpectFlatFaces(solid, 1e-15L);
    ExpectClosedSurface(solid);
    std::vector<int> all;
    for (int i = 0; i < points; ++i) all.push_back(i);
    ExpectOutwardConvex(solid, all);
    for (int f = 0; f <= figure.LastFace(); ++f) EXPECT_EQ(figure.FaceAt(f).fillColor, 6) << f;
    // The first ring lies one zone (pi / p) below the north pole.
    const Real zone = kPi / c.p;
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(1), figure.Position(0))),
                static_cast<double>(2 * c.r * std::sin(zone / 2)), 1e-15);
  }
}

TEST(SphereApproximation, TwoZonesOfThreeLunesAreATriangularBipyramid) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Sphere(2, 3, "1")), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 4);
  EXPECT_EQ(figure.LastFace(), 5);
  for (int f = 0; f <= 5; ++f) EXPECT_EQ(figure.FaceAt(f).vertexCount, 3);
  // The equator is an equilateral triangle of side sqrt 3.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(static_cast<double>(Distance(figure.Position(k), figure.Position(k % 3 + 1))), std::sqrt(3.0L), 1e-15);
  }
  EXPECT_EQ(figure.HistoryText(), "00: ABCDE = aproksimacija sfere(2,3,1)\r\n");
  // A replay keeps the north pole where it is.
  const Point3 north = figure.Position(0);
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(figure.Position(0), north);
}

TEST(SphereApproximation, CountsThatDisagreeReserveNothingAndABadRadiusItsPoints) {
  struct Case {
    const char* name;
    int mode, p, m, points, faces;
    const char* radius;
    short status;
    int reserved;
  };
  const Case cases[] = {
      {"one zone", 1, 1, 5, 2, 5, "1", ERR_OUT_OF_RANGE, 0},
      {"two lunes", 1, 3, 2, 6, 6, "1", ERR_OUT_OF_RANGE, 0},
      {"point count of another sphere", 1, 3, 4, 11, 12, "1", ERR_OUT_OF_RANGE, 0},
      {"face count of another sphere", 1, 3, 4, 10, 13, "1", ERR_OUT_OF_RANGE, 0},
      {"a mode no command makes", 2, 3, 4, 10, 12, "1", ERR_OUT_OF_RANGE, 0},
      {"radius 0", 1, 3, 4, 10, 12, "0", ERR_NOT_POSITIVE, 10},
      {"negative radius", 1, 3, 4, 10, 12, "-1", ERR_NOT_POSITIVE, 10},
      {"radius no number", 1, 3, 4, 10, 12, "r", -1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ConstructionStep step = Sphere(c.p, c.m, c.radius);
    step.operands[0] = static_cast<short>(c.mode);
    step.operands[5] = static_cast<short>(c.points);
    step.operands[6] = static_cast<short>(c.faces);
    figure.History().BeginStep(step.code) = step;
    // -1: whatever the evaluator says of the radius.
    Real unused = 0;
    const short expected = c.status >= 0 ? c.status : figure.Evaluator().EvaluateNumber(c.radius, unused);
    ASSERT_GT(expected, 0);
    EXPECT_EQ(DispatchStep(figure, step.code, nullptr), expected);
    EXPECT_EQ(figure.Points().LastPoint(), c.reserved - 1);
    EXPECT_EQ(figure.LastFace(), -1);
  }
}

}  // namespace
