// Cylinders, frusta, cones, disks and spheres as steps of a space figure: the points and records they make, checked
// against hand-worked figures; their failures; their history lines and descriptions; and their surface ids across
// replays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {


constexpr double kTol = 1e-14;



ConstructionStep Solid(short kind, short A, short B, std::vector<std::string> texts, unsigned char variant = 0) {
  ConstructionStep step = MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {kind, A, B}, std::move(texts));
  step.variant = variant;
  return step;
}


TEST(RoundSurfaceSteps, AFreeStandingCylinderHasFourPointsAndThreeRecords) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_CYLINDER, -1, -1, {"1.00", "2.00"})), 0);
  ASSERT_EQ(figure.Points().LastPoint(), 3);
  const Point3 A = figure.Position(0);
  ExpectPoint(figure.Position(1), A + Point3{0, 0, 2});
  ExpectPoint(figure.Position(2), A + Point3{1, 0, 0});
  ExpectPoint(figure.Position(3), A + Point3{1, 0, 2});
  ASSERT_EQ(figure.LastRoundSurface(), 2);
  const RoundSurface& mantle = figure.RoundSurfaceAt(0);
  EXPECT_EQ(mantle.kind, ROUND_CYLINDER);
  EXPECT_EQ(mantle.r[0], 1);
  EXPECT_EQ(mantle.r[1], 1);
  EXPECT_EQ(mantle.r[2], 2);
  EXPECT_EQ(mantle.r[3], 2 * INFINITE_DISTANCE);
  const int id = RoundSurfaceId(mantle);
  EXPECT_GE(id, 1);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(figure.RoundSurfaceAt(k).kind, ROUND_DISK) << k;
    EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(k)), id + k) << k;
    EXPECT_EQ(figure.RoundSurfaceAt(k).r[0], 1) << k;
  }
  EXPECT_EQ(figure.RoundSurfaceAt(1).points[0], 0);
  EXPECT_EQ(figure.RoundSurfaceAt(1).points[2], 2);
  EXPECT_EQ(figure.RoundSurfaceAt(2).points[0], 1);
  EXPECT_EQ(figure.RoundSurfaceAt(2).points[1], 0);
  EXPECT_EQ(figure.RoundSurfaceAt(2).points[2], 3);
  EXPECT_EQ(figure.SurfaceIdCounter(), id + 2);
  EXPECT_EQ(LastLine(figure), "AB = valjak os; polumjer 1.00");
  EXPECT_EQ(Utf8Describe(figure, 0), "valjak (os AB, polumjer AC)");
  EXPECT_EQ(Utf8Describe(figure, 2), "disk (polumjer BD, okomito na BA)");
}

// Frusta and cones: the apex distance r3 and the history lines, free-standing and on two points.
TEST(RoundSurfaceSteps, FrustaAndConesStoreTheirApexDistance) {
  struct Case {
    const char* name;
    short kind;
    const char* base;
    const char* height;
    const char* top;
    Real apex;  // expected r3 for base radius, height and top radius
    const char* line;
    int points;
  } cases[] = {
      {"cone", ROUND_CONE, "2.00", "3", "", 3, "AB = stožac os; polumjer 2.00", 3},
      {"frustum", ROUND_FRUSTUM, "2.00", "3", "1.00", 6, "AB = krnji stožac os; polumjer 2.00; polumjer 1.00", 4},
      // The apex of a frustum widening upwards lies below its base.
      {"widening", ROUND_FRUSTUM, "1", "3", "2", -3, "AB = krnji stožac os; polumjer 1; polumjer 2", 4},
      {"equal radii", ROUND_FRUSTUM, "2", "3", "2", 2 * INFINITE_DISTANCE, "AB = krnji stožac os; polumjer 2; polumjer 2",
       4},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(Solid(c.kind, -1, -1, {c.base, c.height, c.top})), 0) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), c.points - 1) << c.name;
    EXPECT_EQ(figure.LastRoundSurface(), c.kind == ROUND_CONE ? 1 : 2) << c.name;
    const RoundSurface& s = figure.RoundSurfaceAt(0);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_NEAR(static_cast<double>(s.r[3]), static_cast<double>(c.apex), 1e-15 * std::fabs(static_cast<double>(c.apex)))
        << c.name;
    EXPECT_EQ(LastLine(figure), c.line) << c.name;
  }
  // On two points: the height is their distance, the rim points go out across the axis.
  TypedSpaceFigure figure;
  const int A = AddFreePoint(figure, {1, 1, 1});
  const int B = AddFreePoint(figure, {1, 1, 5});
  ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_CONE, static_cast<short>(A), static_cast<short>(B), {"3"})), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 2);
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[2], 4);
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[3], 4);
  EXPECT_NEAR(static_cast<double>(Length(figure.Position(2) - figure.Position(A))), 3, kTol);
  EXPECT_NEAR(static_cast<double>(Dot(figure.Position(2) - figure.Position(A), {0, 0, 1})), 0, kTol);
  EXPECT_EQ(Utf8Describe(figure, 0), "stožac (os AB, polumjer AC)");
}

// The slant height of a free-standing cone or frustum becomes its height: sqrt(2^2 - 1^2) for slant 2, radius 1.
TEST(RoundSurfaceSteps, SlantHeightBecomesTheHeightAndSurvivesReplays) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {-1, -1, 2}, {"1"})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_CONE, -1, -1, {"1", "2"}, 1)), 0);
  const Real h = std::sqrt(3.0L);
  EXPECT_NEAR(static_cast<double>(figure.RoundSurfaceAt(1).r[2]), static_cast<double>(h), kTol);
  EXPECT_NEAR(static_cast<double>(figure.Position(3).z - figure.Position(2).z), static_cast<double>(h), kTol);
  const Point3 apex = figure.Position(3);
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(3), apex, 0);
  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.History().UndoRedoStep(-1), 1);
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(3), apex, 0);
}

TEST(RoundSurfaceSteps, FailuresOfTheSolidsReserveTheirPoints) {
  struct Case {
    const char* name;
    short kind;
    std::vector<std::string> texts;
    unsigned char variant;
    short status;
    int reserved;
  } cases[] = {
      {"base radius 0", ROUND_CYLINDER, {"0", "2"}, 0, ERR_NOT_POSITIVE, 4},
      {"height 0", ROUND_CONE, {"1", "0"}, 0, ERR_NOT_POSITIVE, 3},
      {"negative top", ROUND_FRUSTUM, {"1", "2", "0-1"}, 0, ERR_NOT_POSITIVE, 4},
      {"slant too short", ROUND_CONE, {"1", "0.5"}, 1, ERR_CONTRADICTORY_DATA, 3},
      {"no number", ROUND_CYLINDER, {"1+", "2"}, 0, ERR_UNINTELLIGIBLE, 4},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    EXPECT_EQ(figure.ExecuteNewStep(Solid(c.kind, -1, -1, c.texts, c.variant)), c.status) << c.name;
    EXPECT_EQ(figure.LastRoundSurface(), -1) << c.name;
    EXPECT_EQ(figure.SurfaceIdCounter(), 0) << c.name;
    EXPECT_TRUE(figure.History().DoneList().empty()) << c.name;
  }
  // A solid on a missing point.
  TypedSpaceFigure figure;
  AddFreePoint(figure, {0, 0, 0});
  EXPECT_EQ(figure.ExecuteNewStep(Solid(ROUND_CYLINDER, 0, 5, {"1"})), ERR_NOT_FOUND);
  EXPECT_EQ(figure.LastRoundSurface(), -1);
  // A kind that is no solid is refused before anything is read.
  EXPECT_EQ(figure.ExecuteNewStep(Solid(3, -1, -1, {"1", "1"})), ERR_OUT_OF_RANGE);
}

// A negative height builds the solid downwards; a replay keeps A where it was dragged and rebuilds the rest.
TEST(RoundSurfaceSteps, AReplayKeepsTheAnchorOfAFreeStandingSolid) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_CYLINDER, -1, -1, {"1", "0-2"})), 0);
  EXPECT_NEAR(static_cast<double>(figure.Position(1).z - figure.Position(0).z), -2, kTol);
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[2], 2);
  figure.SetPosition(0, {10, 20, 30});
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(0), {10, 20, 30}, 0);
  ExpectPoint(figure.Position(1), {10, 20, 28});
  ExpectPoint(figure.Position(3), {11, 20, 28});
  // The frame follows: the axis points down.
  ExpectPoint(figure.RoundSurfaceAt(0).u[2], {0, 0, -1});
  ExpectPoint(figure.RoundSurfaceAt(0).u[1], {0, -1, 0});
}

TEST(RoundSurfaceSteps, DisksFreeStandingAndOnTwoPoints) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {-1, -1}, {"2"})), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 2);
  ExpectPoint(figure.Position(1) - figure.Position(0), {0, 0, 1});
  ExpectPoint(figure.Position(2) - figure.Position(0), {2, 0, 0});
  EXPECT_EQ(LastLine(figure), "disk (polumjer AC, okomito na AB)");
  const RoundSurface& d = figure.RoundSurfaceAt(0);
  EXPECT_EQ(d.r[2], -1);
  EXPECT_EQ(d.r[3], -1);
  // A disk of radius 0 does not fail.
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {0, 1}, {"0"})), 0);
  EXPECT_EQ(figure.LastRoundSurface(), 1);
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {0, 9}, {"1"})), ERR_NOT_FOUND);
}

// The frames of the axis kinds: straight up, straight down and along +x.
TEST(RoundSurfaceFrames, AxisFramesFollowTheAxis) {
  struct Case {
    const char* name;
    Point3 B;
    Point3 u1, u2, u3;
  } cases[] = {
      {"up", {0, 0, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"down", {0, 0, -3}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {"along x", {3, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    const short A = static_cast<short>(AddFreePoint(figure, {0, 0, 0}));
    const short B = static_cast<short>(AddFreePoint(figure, c.B));
    ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_CYLINDER, A, B, {"1"})), 0) << c.name;
    const RoundSurface& s = figure.RoundSurfaceAt(0);
    SCOPED_TRACE(c.name);
    ExpectPoint(s.u[0], c.u1);
    ExpectPoint(s.u[1], c.u2);
    ExpectPoint(s.u[2], c.u3);
  }
}

// A disk whose rim point moves keeps its radius: u2 keeps length r0, u1 takes the new rim distance.
TEST(RoundSurfaceFrames, ADiskKeepsItsRadiusWhenItsRimPointMoves) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {-1, -1}, {"2"})), 0);
  figure.SetPosition(2, figure.Position(0) + Point3{3, 0, 0});
  UpdateRoundSurfaces(figure);
  const RoundSurface& d = figure.RoundSurfaceAt(0);
  EXPECT_EQ(d.r[0], 2);
  EXPECT_NEAR(static_cast<double>(Length(d.u[0])), 3, kTol);
  EXPECT_NEAR(static_cast<double>(Length(d.u[1])), 2, kTol);
}

// A cone of base radius 3 and height 4 (slant 5): the inscribed sphere of radius 3 x 4 / (5 + 3) = 1.5 touches the
// base at its centre and the mantle along the circle at height 4 x 3 / 5 = 2.4 of radius 3 x (5 - 3) / 5 = 1.2.
TEST(RoundSurfaceSteps, TheSphereInscribedInAConeOfSlantFive) {
  TypedSpaceFigure figure;
  const short A = static_cast<short>(AddFreePoint(figure, {1, 2, 3}));
  const short V = static_cast<short>(AddFreePoint(figure, {1, 2, 7}));
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_IN_CONE, {A, V}, {"3"})), 0);
  ASSERT_EQ(figure.Points().LastPoint(), 4);
  ExpectPoint(figure.Position(2), {1, 2, 4.5L});
  ExpectPoint(figure.Position(3), {1, 2, 5.4L});
  EXPECT_NEAR(static_cast<double>(Length(figure.Position(4) - figure.Position(3))), 1.2, kTol);
  const RoundSurface& sphere = figure.RoundSurfaceAt(0);
  EXPECT_EQ(sphere.kind, ROUND_SPHERE);
  EXPECT_NEAR(static_cast<double>(sphere.r[0]), 1.5, kTol);
  EXPECT_EQ(sphere.points[1], A);
  const RoundSurface& circle = figure.RoundSurfaceAt(1);
  EXPECT_EQ(circle.kind, ROUND_DISK);
  EXPECT_NEAR(static_cast<double>(circle.r[0]), 1.2, kTol);
  EXPECT_EQ(RoundSurfaceId(circle), RoundSurfaceId(sphere) + 1);
  // The line names the sphere by its centre and its point.
  EXPECT_EQ(LastLine(figure), "sfera CA upisan(a) u stožac AB");
}

// The checks of the sphere in a cone come in the order a user can act on: a missing point before the radius, an
// unreadable radius as such.
TEST(RoundSurfaceSteps, TheSphereInAConeReportsWhatIsWrong) {
  struct Case {
    const char* name;
    short V;
    const char* radius;
    short status;
  } cases[] = {
      {"missing apex with a tiny radius", 7, "0", ERR_NOT_FOUND},
      {"unreadable radius", 1, "x+", ERR_UNINTELLIGIBLE},
      {"radius 0", 1, "0", ERR_NOT_POSITIVE},
      {"apex on the base centre", 0, "1", ERR_COINCIDENT_POINTS},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddFreePoint(figure, {0, 0, 0});
    AddFreePoint(figure, {0, 0, 4});
    EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_IN_CONE, {0, c.V}, {c.radius})), c.status) << c.name;
    EXPECT_EQ(figure.LastRoundSurface(), -1) << c.name;
  }
}

// Base centre (0, 0, 0), apex (0, 0, 4), base radius 3: the half opening angle has sine 0.6. A sphere on the axis at
// height z touches the mantle with radius 0.6 (4 - z). For the plane z = 2 the sphere above it has z - 2 = 0.6 (4 - z),
// z = 2.75, radius 0.75; the sphere below has 2 - z = 0.6 (4 - z), z = -1, radius 3.
TEST(RoundSurfaceSteps, DandelinSpheresOfAConeAndAPlane) {
  struct Case {
    const char* name;
    Point3 plane[3];
    unsigned char farSide;
    short status;
    Real z;  // expected centre height
    Real radius;
  } cases[] = {
      {"near side of z = 2", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, 0, 0, 2.75L, 0.75L},
      {"far side of z = 2", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, 1, 0, -1, 3},
      {"plane through the apex", {{0, 0, 4}, {1, 0, 4}, {0, 1, 3}}, 0, ERR_NOTHING_TO_SHOW, 0, 0},
      {"collinear plane points", {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}}, 0, ERR_COLLINEAR_POINTS, 0, 0},
      // 4x + 3z = 6 runs parallel to the generator from the apex to (3, 0, 0): only the near side has a sphere.
      {"parallel to a generator, far", {{0, 0, 2}, {0, 1, 2}, {1.5L, 0, 0}}, 1, ERR_NOTHING_TO_SHOW, 0, 0},
      {"parallel to a generator, near", {{0, 0, 2}, {0, 1, 2}, {1.5L, 0, 0}}, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddFreePoint(figure, {0, 0, 0});
    AddFreePoint(figure, {0, 0, 4});
    for (const Point3& p : c.plane) AddFreePoint(figure, p);
    ConstructionStep step = MakeFigureStep(STEP_DANDELIN_SPHERE, {0, 1, 2, 3, 4}, {"3"});
    step.variant = c.farSide;
    ASSERT_EQ(figure.ExecuteNewStep(step), c.status) << c.name;
    if (c.status != 0) {
      EXPECT_EQ(figure.LastRoundSurface(), -1) << c.name;
      EXPECT_EQ(figure.Points().LastPoint(), 8) << c.name;  // four placeholders
      continue;
    }
    const Point3 S = figure.Position(5);
    const Point3 T = figure.Position(6);
    const Real rho = figure.RoundSurfaceAt(0).r[0];
    EXPECT_NEAR(static_cast<double>(S.x), 0, kTol) << c.name;
    EXPECT_NEAR(static_cast<double>(S.y), 0, kTol) << c.name;
    if (c.radius > 0) {
      EXPECT_NEAR(static_cast<double>(S.z), static_cast<double>(c.z), kTol) << c.name;
      EXPECT_NEAR(static_cast<double>(rho), static_cast<double>(c.radius), kTol) << c.name;
    }
    // Whatever the plane: the sphere touches the mantle, and the plane at T.
    EXPECT_NEAR(static_cast<double>(rho), static_cast<double>(0.6L * (4 - S.z)), kTol) << c.name;
    EXPECT_NEAR(static_cast<double>(Length(T - S)), static_cast<double>(rho), kTol) << c.name;
    Point3 n = c.plane[1] - c.plane[0];
    const Point3 w = c.plane[2] - c.plane[0];
    n = {n.y * w.z - n.z * w.y, n.z * w.x - n.x * w.z, n.x * w.y - n.y * w.x};
    EXPECT_NEAR(static_cast<double>(Dot(n, T - c.plane[0])), 0, kTol) << c.name;
    // The circle of contact lies where the sphere meets the mantle: radius 0.8 rho at height z + 0.6 rho.
    const RoundSurface& circle = figure.RoundSurfaceAt(1);
    EXPECT_NEAR(static_cast<double>(circle.r[0]), static_cast<double>(0.8L * rho), kTol) << c.name;
    EXPECT_NEAR(static_cast<double>(figure.Position(7).z), static_cast<double>(S.z + 0.6L * rho), kTol) << c.name;
    EXPECT_EQ(LastLine(figure), "sfera FG upisan(a) u stožac AB") << c.name;
  }
}

TEST(RoundSurfaceSteps, SpheresByCentreAndPointOrRadius) {
  TypedSpaceFigure figure;
  const short O = static_cast<short>(AddFreePoint(figure, {1, 1, 1}));
  const short P = static_cast<short>(AddFreePoint(figure, {1, 4, 5}));
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, P, 0})), 0);
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[0], 5);
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[2], 10);
  EXPECT_EQ(LastLine(figure), "AB = sfera");
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, -1, 1}, {"2"})), 0);
  ExpectPoint(figure.Position(2), {1, 1, 3});
  EXPECT_EQ(LastLine(figure), "AC = sfera; polumjer 2");
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, -1, 1}, {"0"})), ERR_NOT_POSITIVE);
  // A mode that does not match the points given is refused, nothing reserved.
  const int last = figure.Points().LastPoint();
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, P, 2}, {"1"})), ERR_OUT_OF_RANGE);
  EXPECT_EQ(figure.Points().LastPoint(), last);
}

// The sphere through (0,0,0), (2,0,0), (0,2,0), (0,0,2) has centre (1,1,1) and radius sqrt 3; the sphere inscribed in
// the corner tetrahedron of unit legs has radius 3V / S = (1/2) / (3/2 + sqrt(3)/2) = 1 / (3 + sqrt 3).
TEST(RoundSurfaceSteps, SpheresOfATetrahedron) {
  TypedSpaceFigure figure;
  for (const Point3& p : {Point3{0, 0, 0}, Point3{2, 0, 0}, Point3{0, 2, 0}, Point3{0, 0, 2}}) AddFreePoint(figure, p);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_CIRCUMSCRIBED_SPHERE, {0, 1, 2, 3})), 0);
  ExpectPoint(figure.Position(4), {1, 1, 1});
  EXPECT_NEAR(static_cast<double>(figure.RoundSurfaceAt(0).r[0]), std::sqrt(3.0), kTol);
  EXPECT_EQ(LastLine(figure), "E = sred. trok. opis. kruž. od ABCD");
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_INSCRIBED_SPHERE, {0, 1, 2, 3})), 0);
  const Real r = 2 / (3 + std::sqrt(3.0L));
  ExpectPoint(figure.Position(5), {r, r, r});
  EXPECT_NEAR(static_cast<double>(figure.RoundSurfaceAt(1).r[0]), static_cast<double>(r), kTol);
  EXPECT_EQ(LastLine(figure), "F = sred. trok. upis. kruž. od ABCD; diralište u IHGJ");
  // Four coplanar points have no sphere through them.
  AddFreePoint(figure, {1, 1, 0});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_CIRCUMSCRIBED_SPHERE, {0, 1, 2, 10})), ERR_COPLANAR_POINTS);
}

TEST(RoundSurfaceSteps, HemispheresAndSegments) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_HEMISPHERE, {}, {"1.00"})), 0);
  EXPECT_EQ(LastLine(figure), "AC = hemisfera; polumjer 1.00");
  EXPECT_EQ(Utf8Describe(figure, 0), "hemisfera AB");
  EXPECT_EQ(figure.RoundSurfaceAt(0).r[1], 0);
  ExpectPoint(figure.Position(2) - figure.Position(0), {1, 0, 0});
  // A replay keeps the centre where it was and rebuilds the pole and the rim point.
  figure.SetPosition(0, {5, 5, 5});
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(1), {5, 5, 6}, 0);
  ExpectPoint(figure.Position(2), {6, 5, 5}, 0);

  const short O = static_cast<short>(AddFreePoint(figure, {0, 0, 0}));
  const short N = static_cast<short>(AddFreePoint(figure, {0, 0, 2}));
  // k = 1/4 of the diameter 4: the base circle 1 below the pole with radius sqrt(2^2 - 1^2).
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERICAL_SEGMENT, {O, N}, {"0.25"})), 0);
  ExpectPoint(figure.Position(5), {0, 0, 1});
  const RoundSurface& segment = figure.RoundSurfaceAt(2);
  EXPECT_EQ(segment.r[1], 0.5L);
  EXPECT_EQ(segment.r[2], 1);
  EXPECT_NEAR(static_cast<double>(figure.RoundSurfaceAt(3).r[0]), std::sqrt(3.0), kTol);
  EXPECT_EQ(LastLine(figure), "sfera dužina (os = DE, visina = 1.00000)");
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERICAL_SEGMENT, {O, N}, {"0.5"})), 0);
  EXPECT_EQ(LastLine(figure), "hemisfera DE");
  for (const char* k : {"0", "1"}) {
    EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERICAL_SEGMENT, {O, N}, {k})), ERR_NOT_POSITIVE) << k;
  }
}

// The ids a step drew stay with it: a replay and an undo and redo find every surface under the same id.
TEST(RoundSurfaceSteps, SurfaceIdsAreStableAcrossReplays) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Solid(ROUND_FRUSTUM, -1, -1, {"2", "3", "1"})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_HEMISPHERE, {}, {"1"})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {-1, -1}, {"1"})), 0);
  std::vector<int> ids;
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) ids.push_back(RoundSurfaceId(figure.RoundSurfaceAt(i)));
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.History().UndoRedoStep(-1), 1);
  figure.RebuildFigure(nullptr);
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(i)), ids[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(figure.FindRoundSurfaceById(ids[static_cast<std::size_t>(i)]), i) << i;
  }
  // A new surface after an undo takes an id no earlier step holds.
  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {-1, -1}, {"1"})), 0);
  EXPECT_GT(RoundSurfaceId(figure.RoundSurfaceAt(figure.LastRoundSurface())), 6);
}

// Descriptions of records set up by hand: the text variants of a sphere, a circle, a section curve without vertices,
// a deleted surface, and the cut at the limit.
TEST(RoundSurfaceDescriptions, VariantsOfTheText) {
  TypedSpaceFigure figure;
  for (int k = 0; k < 4; ++k) AddFreePoint(figure, {static_cast<Real>(k), 0, 0});
  const auto add = [&](short kind, Real r1, short variant) {
    RoundSurface s;
    InitRoundSurface(s, kind, 0, 1, 1, r1, 0.5L, 0, 2, 3);
    s.variant = variant;
    return figure.AddRoundSurface(s);
  };
  struct Case {
    const char* name;
    short kind;
    Real r1;
    short variant;
    const char* text;
  } cases[] = {
      {"sphere", ROUND_SPHERE, -1, 0, "sfera AB"},
      {"hemisphere", ROUND_SPHERE, 0, 0, "hemisfera AB"},
      {"segment", ROUND_SPHERE, -0.5L, 0, "sfera dužina (os = AB, visina = 0.50000)"},
      {"disk", ROUND_DISK, 1, 0, "disk (polumjer AC, okomito na AB)"},
      {"circle", ROUND_DISK, 1, 1, "kružnica (polumjer AC, okomito na AB)"},
      {"great circle", ROUND_GREAT_CIRCLE, 1, 0, "velika kružnica (CD, središte A)"},
      {"ellipse", ROUND_ELLIPSE, 1, 0, "elipsa (središte A; vrhovi CD)"},
      {"pair of segments", ROUND_ELLIPSE, 1, 1, "elipsa (središte A)"},
      {"hyperbola", ROUND_HYPERBOLA, 1, 0, "hiperbola (središte A; vrhovi CD)"},
  };
  for (const Case& c : cases) {
    const int index = add(c.kind, c.r1, c.variant);
    EXPECT_EQ(Utf8Describe(figure, index), c.text) << c.name;
    figure.RoundSurfaceAt(index).exists = 0;
    EXPECT_EQ(Utf8Describe(figure, index), c.text) << c.name << " deleted";
  }
  EXPECT_EQ(Utf8Describe(figure, 0, 7), "sfera A");
  EXPECT_EQ(Utf8Describe(figure, 99), "");
}

}  // namespace
