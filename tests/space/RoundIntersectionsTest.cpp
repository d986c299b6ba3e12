// Lines against spheres, disks, cylinders and cones, and the intersection steps, on hand-worked figures: a unit
// sphere about the origin, the unit disk in the plane z = 0, a cylinder and a cone of radius 1 and height 2 standing
// on the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "space/model/RoundLines.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr double kTol = 1e-14;




// The unit sphere about the origin with its pole (0, 0, 1) (points A, B), cut at the level given; its index.
int UnitSphere(SpaceFigure& figure, Real cut) {
  const short O = AddFreePoint(figure, {0, 0, 0});
  const short N = AddFreePoint(figure, {0, 0, 1});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, N, 0})), 0);
  figure.RoundSurfaceAt(figure.LastRoundSurface()).r[1] = cut;
  return figure.LastRoundSurface();
}

TEST(RoundLines, SegmentsAgainstAUnitSphere) {
  struct Case {
    const char* name;
    Real cut;  // r1: -1 whole, 0 hemisphere towards the pole, 0.5 the cap above z = 0.5
    Point3 A, B;
    bool meets;
    short mask;
  } cases[] = {
      {"through the centre", -1, {-2, 0, 0}, {2, 0, 0}, true, 3},
      {"touching", -1, {-2, 0, 1}, {2, 0, 1}, false, 0},
      {"both ends inside", -1, {-0.5L, 0, 0}, {0.5L, 0, 0}, false, 0},
      {"from behind to the eye", -1, {0.1L, 0, -2}, {0.1L, 0, 5}, true, 3},
      {"ending inside", -1, {-2, 0, 0}, {0, 0, 0}, true, 2},
      {"hemisphere, on the equator", 0, {-2, 0, 0}, {2, 0, 0}, false, 0},
      {"hemisphere, above the equator", 0, {-2, 0, 0.5L}, {2, 0, 0.5L}, true, 3},
      {"hemisphere, along the axis", 0, {0, 0, -2}, {0, 0, 2}, true, 1},
      {"cap, above its cut", 0.5L, {-2, 0, 0.6L}, {2, 0, 0.6L}, true, 3},
      {"cap, below its cut", 0.5L, {-2, 0, 0.4L}, {2, 0, 0.4L}, false, 0},
  };
  for (const Case& c : cases) {
    SpaceFigure figure;
    const int sphere = UnitSphere(figure, c.cut);
    short mask = -1;
    Point3 X[2];
    EXPECT_EQ(IntersectSegmentSphere(figure, sphere, c.A, c.B, nullptr, nullptr), c.meets) << c.name;
    EXPECT_EQ(IntersectSegmentSphere(figure, sphere, c.A, c.B, &mask, X), c.meets) << c.name;
    EXPECT_EQ(mask, c.mask) << c.name;
  }
  // The points: the larger line parameter first.
  SpaceFigure figure;
  const int sphere = UnitSphere(figure, -1);
  Point3 X[2];
  short mask = 0;
  ASSERT_TRUE(IntersectSegmentSphere(figure, sphere, {-2, 0, 0}, {2, 0, 0}, &mask, X));
  ExpectPoint(X[0], {1, 0, 0});
  ExpectPoint(X[1], {-1, 0, 0});
}

TEST(RoundLines, SegmentsAgainstTheUnitDisk) {
  struct Case {
    const char* name;
    Point3 A, B;
    bool meets;
    Point3 X;
  } cases[] = {
      {"crossing", {0.5L, 0, 1}, {0.5L, 0, -1}, true, {0.5L, 0, 0}},
      {"ending on the disk", {0.3L, 0.3L, 1}, {0.3L, 0.3L, 0}, true, {0.3L, 0.3L, 0}},
      {"on the rim within 1e-13", {1 + 5e-14L, 0, 1}, {1 + 5e-14L, 0, -1}, true, {1 + 5e-14L, 0, 0}},
      {"2e-13 beyond the rim", {1 + 2e-13L, 0, 1}, {1 + 2e-13L, 0, -1}, false, {}},
      {"in the disk's plane", {-2, 0, 0}, {2, 0, 0}, false, {}},
      {"stopping short", {0, 0, 2}, {0, 0, 1}, false, {}},
  };
  for (const Case& c : cases) {
    SpaceFigure figure;
    const short O = AddFreePoint(figure, {0, 0, 0});
    const short N = AddFreePoint(figure, {0, 0, 1});
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {O, N}, {"1"})), 0);
    Point3 X;
    EXPECT_EQ(IntersectSegmentDisk(figure, 0, c.A, c.B, nullptr), c.meets) << c.name;
    EXPECT_EQ(IntersectSegmentDisk(figure, 0, c.A, c.B, &X), c.meets) << c.name;
    if (c.meets) ExpectPoint(X, c.X);
  }
}

// A cylinder (kind 0) or cone (kind 2) of radius 1 and height 2 on the axis from the origin up: surface 0.
void Mantle(SpaceFigure& figure, short kind) {
  const short A = AddFreePoint(figure, {0, 0, 0});
  const short B = AddFreePoint(figure, {0, 0, 2});
  ConstructionStep step = MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {kind, A, B}, {"1"});
  ASSERT_EQ(figure.ExecuteNewStep(step), 0);
}

TEST(RoundLines, PathsAgainstACylinderAndACone) {
  struct Case {
    const char* name;
    short kind;
    Point3 A, B;
    Real limit;
    short mask;
    Point3 X1, X2;
  } cases[] = {
      {"through the axis", ROUND_CYLINDER, {-3, 0, 1}, {3, 0, 1}, ROUND_PATH_UNLIMITED, 3, {-1, 0, 1}, {1, 0, 1}},
      {"starting inside", ROUND_CYLINDER, {0, 0, 1}, {3, 0, 1}, ROUND_PATH_UNLIMITED, 2, {}, {1, 0, 1}},
      {"on the base plane", ROUND_CYLINDER, {-3, 0, 0}, {3, 0, 0}, ROUND_PATH_UNLIMITED, 0, {}, {}},
      {"on the top plane", ROUND_CYLINDER, {-3, 0, 2}, {3, 0, 2}, ROUND_PATH_UNLIMITED, 0, {}, {}},
      {"beyond B", ROUND_CYLINDER, {-3, 0, 1}, {-2, 0, 1}, ROUND_PATH_UNLIMITED, 3, {-1, 0, 1}, {1, 0, 1}},
      // Seen as the path from a point to the eye, a mantle behind the eye hides nothing.
      {"behind the eye", ROUND_CYLINDER, {-3, 0, 1}, {-2, 0, 1}, 1, 0, {}, {}},
      {"into a cone", ROUND_CONE, {-3, 0, 1}, {3, 0, 1}, ROUND_PATH_UNLIMITED, 3, {-0.5L, 0, 1}, {0.5L, 0, 1}},
      // Parallel to the generator from (-1, 0, 0) to the apex: one point, (1/4, 0, 3/2), beyond B, in both bits.
      {"along a generator", ROUND_CONE, {-1, 0, -1}, {0, 0, 1}, ROUND_PATH_UNLIMITED, 3, {0.25L, 0, 1.5L},
       {0.25L, 0, 1.5L}},
  };
  for (const Case& c : cases) {
    SpaceFigure figure;
    Mantle(figure, c.kind);
    short mask = -1;
    Point3 X[2];
    Real reals[4] = {};
    EXPECT_EQ(IntersectSegmentConeCylinder(figure, 0, c.A, c.B, nullptr, nullptr, nullptr, c.limit), c.mask != 0)
        << c.name;
    EXPECT_EQ(IntersectSegmentConeCylinder(figure, 0, c.A, c.B, &mask, X, reals, c.limit), c.mask != 0) << c.name;
    EXPECT_EQ(mask, c.mask) << c.name;
    SCOPED_TRACE(c.name);
    if ((c.mask & 1) != 0) ExpectPoint(X[0], c.X1);
    if ((c.mask & 2) != 0) ExpectPoint(X[1], c.X2);
  }
  // The shading factor: the unit outward normal against the path. Through the axis at (-1, 0, 1) the normal is
  // (-1, 0, 0) and the path (6, 0, 0); on the cone at (-1/2, 0, 1) it is (-2, 0, 1) / sqrt 5.
  SpaceFigure cylinder;
  Mantle(cylinder, ROUND_CYLINDER);
  short mask = 0;
  Real reals[4] = {};
  ASSERT_TRUE(IntersectSegmentConeCylinder(cylinder, 0, {-3, 0, 1}, {3, 0, 1}, &mask, nullptr, reals));
  EXPECT_NEAR(static_cast<double>(reals[0]), 1.0 / 3, kTol);
  EXPECT_NEAR(static_cast<double>(reals[1]), 2.0 / 3, kTol);
  EXPECT_NEAR(static_cast<double>(reals[2]), 6, kTol);
  SpaceFigure cone;
  Mantle(cone, ROUND_CONE);
  ASSERT_TRUE(IntersectSegmentConeCylinder(cone, 0, {-3, 0, 1}, {3, 0, 1}, &mask, nullptr, reals));
  EXPECT_NEAR(static_cast<double>(reals[2]), 12 / std::sqrt(5.0), kTol);
}

TEST(RoundIntersectionSteps, LineAndPlane) {
  SpaceFigure figure;
  const short P = AddFreePoint(figure, {0, 0, 1});
  const short Q = AddFreePoint(figure, {0, 0, 2});
  for (const Point3& p : {Point3{3, 4, 0}, Point3{4, 4, 0}, Point3{3, 5, 0}}) AddFreePoint(figure, p);
  ConstructionStep step = MakeFigureStep(STEP_LINE_PLANE_INTERSECTION, {P, Q, 2, 3, 4}, {"AB", "CDE"});
  // The line meets the plane below the segment: the point is made all the same.
  ASSERT_EQ(figure.ExecuteNewStep(step), 0);
  ExpectPoint(figure.Position(5), {0, 0, 0});
  EXPECT_EQ(LastLine(figure), "F = pravac AB presjek ravnina CDE");
  const short R = AddFreePoint(figure, {1, 0, 1});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LINE_PLANE_INTERSECTION, {P, R, 2, 3, 4})), ERR_NO_INTERSECTION);
  const short S = AddFreePoint(figure, {5, 4, 0});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_LINE_PLANE_INTERSECTION, {P, Q, 2, 3, S})),
            ERR_COLLINEAR_POINTS);
}

ConstructionStep LineSphere(short A, short B, int sphereId) {
  ConstructionStep step = MakeFigureStep(STEP_LINE_SPHERE_INTERSECTION, {A, B, 0, 1}, {"PQ", "AB"});
  step.operands[9] = static_cast<short>(sphereId);
  return step;
}

TEST(RoundIntersectionSteps, LineAndSphere) {
  SpaceFigure figure;
  const int sphere = UnitSphere(figure, -1);
  const int id = RoundSurfaceId(figure.RoundSurfaceAt(sphere));
  const short A = AddFreePoint(figure, {-2, 0, 0});
  const short B = AddFreePoint(figure, {2, 0, 0});
  ASSERT_EQ(figure.ExecuteNewStep(LineSphere(A, B, id)), 0);
  ExpectPoint(figure.Position(4), {1, 0, 0});
  ExpectPoint(figure.Position(5), {-1, 0, 0});
  EXPECT_EQ(LastLine(figure), "F i E = pravac PQ presjek sfera AB");
  // Both ends inside: success with two placeholders.
  const short C = AddFreePoint(figure, {-0.5L, 0, 0});
  const short D = AddFreePoint(figure, {0.5L, 0, 0});
  const int before = figure.Points().LastPoint();
  ASSERT_EQ(figure.ExecuteNewStep(LineSphere(C, D, id)), 0);
  EXPECT_EQ(figure.Points().LastPoint(), before + 2);
  EXPECT_FALSE(figure.PointExists(before + 1));
  EXPECT_FALSE(figure.PointExists(before + 2));
  // A line touching the sphere beyond B: its point of contact.
  const short E = AddFreePoint(figure, {-3, 0, 1});
  const short F = AddFreePoint(figure, {-2, 0, 1});
  ASSERT_EQ(figure.ExecuteNewStep(LineSphere(E, F, id)), 0);
  const int contact = figure.Points().LastPoint() - 1;
  ExpectPoint(figure.Position(contact), {0, 0, 1});
  EXPECT_FALSE(figure.PointExists(contact + 1));
  EXPECT_EQ(LastLine(figure), figure.Points().PointLabelText(contact) + " = pravac PQ presjek sfera AB sfera AB");
  const short G = AddFreePoint(figure, {-3, 0, 3});
  EXPECT_EQ(figure.ExecuteNewStep(LineSphere(E, G, id)), ERR_MISMATCH);
}

TEST(RoundIntersectionSteps, TwoSpheres) {
  SpaceFigure figure;
  for (const Point3& p : {Point3{0, 0, 0}, Point3{0, 0, 5}, Point3{8, 0, 0}, Point3{8, 0, 5}}) AddFreePoint(figure, p);
  ConstructionStep step = MakeFigureStep(STEP_SPHERE_SPHERE_INTERSECTION, {0, 1, 2, 3}, {"AB", "CD"});
  ASSERT_EQ(figure.ExecuteNewStep(step), 0);
  // Radii 5 and 5, centres 8 apart: the circle about (4, 0, 0) of radius 3 in the plane x = 4.
  ExpectPoint(figure.Position(4), {4, 0, 0});
  EXPECT_NEAR(static_cast<double>(Length(figure.Position(5) - figure.Position(4))), 3, kTol);
  EXPECT_NEAR(static_cast<double>(figure.Position(5).x), 4, kTol);
  const RoundSurface& circle = figure.RoundSurfaceAt(0);
  EXPECT_EQ(circle.kind, ROUND_DISK);
  EXPECT_NEAR(static_cast<double>(circle.r[0]), 3, kTol);
  EXPECT_EQ(LastLine(figure), "EF = (sfera AB) presjek (sfera CD)");
  // Concentric spheres, and spheres too far apart, do not meet.
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_SPHERE_INTERSECTION, {0, 1, 0, 3})),
            ERR_CONTRADICTORY_DATA);
  const short far = AddFreePoint(figure, {20, 0, 0});
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_SPHERE_INTERSECTION, {0, 1, far, 3})),
            ERR_CONTRADICTORY_DATA);
}

TEST(RoundIntersectionSteps, SphereOnAFrustum) {
  SpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0});
  const short B = AddFreePoint(figure, {0, 0, 3});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_FRUSTUM, A, B}, {"2", "", "1"})),
            0);
  const short O = AddFreePoint(figure, {1, 0, 1});
  const short P = AddFreePoint(figure, {1, 0, 3});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, P, 0})), 0);
  ConstructionStep step = MakeFigureStep(STEP_SPHERE_CYLINDER_INTERSECTION, {O, P, A, B, -1, -1, ROUND_FRUSTUM},
                                         {"EF", "AB"});
  step.operands[7] = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(3)));
  step.operands[8] = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(0)));
  ASSERT_EQ(figure.ExecuteNewStep(step), 0);
  ExpectPoint(figure.Position(figure.Points().LastPoint()), {0, 0, 1});
  const RoundSurface& curve = figure.RoundSurfaceAt(4);
  EXPECT_EQ(curve.kind, ROUND_CYLINDER_SPHERE_CURVE);
  EXPECT_EQ(curve.r[0], 2);
  EXPECT_EQ(curve.r[1], 2);
  EXPECT_EQ(curve.r[2], 1);
  EXPECT_EQ(curve.r[3], 3);
  EXPECT_EQ(LastLine(figure), "(sfera EF) presjek (krnji stožac AB)");
  // A sphere named by the id of the frustum is not found.
  step.operands[7] = step.operands[8];
  EXPECT_EQ(figure.ExecuteNewStep(step), ERR_NOT_FOUND);
}

TEST(RoundIntersectionSteps, LineAndDiskAndLineAndCylinder) {
  SpaceFigure figure;
  Mantle(figure, ROUND_CYLINDER);  // points A..D, surfaces 0..2 (the base disk is 1)
  const int cylinderId = RoundSurfaceId(figure.RoundSurfaceAt(0));
  const int baseId = RoundSurfaceId(figure.RoundSurfaceAt(1));
  const short P = AddFreePoint(figure, {0.3L, 0.3L, 1});
  const short Q = AddFreePoint(figure, {0.3L, 0.3L, 0});
  ConstructionStep disk = MakeFigureStep(STEP_LINE_DISK_INTERSECTION, {P, Q, 0, 1, 2, ROUND_DISK}, {"EF"});
  disk.operands[9] = static_cast<short>(baseId);
  ASSERT_EQ(figure.ExecuteNewStep(disk), 0);
  ExpectPoint(figure.Position(6), {0.3L, 0.3L, 0});
  EXPECT_EQ(LastLine(figure), "G = pravac EF presjek disk (polumjer AC, okomito na AB)");

  const short S = AddFreePoint(figure, {-3, 0, 1});
  const short T = AddFreePoint(figure, {3, 0, 1});
  ConstructionStep through = MakeFigureStep(STEP_LINE_SURFACE_INTERSECTION, {S, T, 0, 1, -1, -1, ROUND_CYLINDER},
                                            {"IJ"});
  through.operands[9] = static_cast<short>(cylinderId);
  const int before = figure.Points().LastPoint();
  ASSERT_EQ(figure.ExecuteNewStep(through), 0);
  ExpectPoint(figure.Position(before + 1), {-1, 0, 1});
  ExpectPoint(figure.Position(before + 2), {1, 0, 1});
  EXPECT_EQ(LastLine(figure), figure.Points().PointLabelText(before + 1) + figure.Points().PointLabelText(before + 2) +
                                  " = (pravac IJ) presjek valjak (os AB, polumjer AC)");
  // From inside: one point and one placeholder.
  const short U = AddFreePoint(figure, {0, 0, 1});
  through.operands[0] = U;
  const int first = figure.Points().LastPoint() + 1;
  ASSERT_EQ(figure.ExecuteNewStep(through), 0);
  EXPECT_FALSE(figure.PointExists(first));
  ExpectPoint(figure.Position(first + 1), {1, 0, 1});
  // Missing the cylinder fails and keeps two placeholders (the window takes them back), no point.
  through.operands[0] = AddFreePoint(figure, {-3, 5, 1});
  through.operands[1] = AddFreePoint(figure, {3, 5, 1});
  const int last = figure.Points().LastPoint();
  EXPECT_EQ(figure.ExecuteNewStep(through), ERR_NOT_FOUND);
  EXPECT_EQ(figure.Points().LastPoint(), last + 2);
  EXPECT_FALSE(figure.PointExists(last + 1));
  // The lateral surface's id is no disk.
  disk.operands[9] = static_cast<short>(cylinderId);
  EXPECT_EQ(figure.ExecuteNewStep(disk), ERR_NOT_FOUND);
}

TEST(RoundIntersectionSteps, DeletingASurfaceTwice) {
  SpaceFigure figure;
  const int sphere = UnitSphere(figure, -1);
  const short id = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(sphere)));
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DELETE_ROUND_SURFACE, {id})), 0) << k;
    EXPECT_EQ(figure.RoundSurfaceAt(sphere).exists, 0);
    EXPECT_EQ(LastLine(figure), "briši sfera AB");
  }
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DELETE_ROUND_SURFACE, {99})), ERR_NOT_FOUND);
}

// The unit disk in z = 0 and a sphere of radius 1 about (c, 0, 0.6): it cuts the plane in the circle of radius 0.8
// about (c, 0, 0). For c = 0.1 that circle lies inside the disk; for c = 1 the part inside the disk is the arc whose
// points (1 + 0.8 cos u, 0.8 sin u) have 1.64 + 1.6 cos u <= 1, cos u <= -0.4: centred on the direction to the disk's
// centre, of half-width acos 0.4.
TEST(RoundIntersectionSteps, SphereAndDisk) {
  struct Case {
    const char* name;
    Real c;
    short status;
    Real turn;
  } cases[] = {
      {"inside", 0.1L, 0, 1},
      {"across the rim", 1, 0, std::acos(0.4L) / 3.14159265358979323846264338327950288L},
      {"outside", 3, ERR_NOTHING_TO_SHOW, 0},
  };
  for (const Case& c : cases) {
    SpaceFigure figure;
    const short O = AddFreePoint(figure, {0, 0, 0});
    const short N = AddFreePoint(figure, {0, 0, 1});
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_DISK, {O, N}, {"1"})), 0);
    const short S = AddFreePoint(figure, {c.c, 0, 0.6L});
    const short P = AddFreePoint(figure, {c.c, 0, 1.6L});
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {S, P, 0})), 0);
    ConstructionStep step = MakeFigureStep(STEP_SPHERE_DISK_INTERSECTION, {S, P, O, N, 2, ROUND_DISK}, {"EF", "AC"});
    step.operands[6] = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(1)));
    step.operands[7] = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(0)));
    const int last = figure.Points().LastPoint();
    ASSERT_EQ(figure.ExecuteNewStep(step), c.status) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), last + 3) << c.name;
    if (c.status != 0) continue;
    const RoundSurface& arc = figure.RoundSurfaceAt(2);
    EXPECT_EQ(arc.kind, ROUND_SPHERE_DISK_CURVE);
    EXPECT_NEAR(static_cast<double>(arc.r[0]), 0.8, kTol) << c.name;
    EXPECT_NEAR(static_cast<double>(arc.r[1]), static_cast<double>(c.turn), kTol) << c.name;
    ExpectPoint(figure.Position(last + 1), {c.c, 0, 0});
    if (c.turn < 1) {
      // The arc starts on the disk's rim.
      EXPECT_NEAR(static_cast<double>(Length(figure.Position(last + 3))), 1, kTol) << c.name;
    }
    EXPECT_EQ(LastLine(figure), "(sfera EF) presjek (disk AC) = FGH") << c.name;
  }
}

}  // namespace
