// Plane sections of cylinders, frusta and cones in the cases the kind tests leave out: a slanted plane through
// both rims (the ellipse drawn as two arcs between the rims), a plane beyond the solid (no curve), and planes
// through the apex (two segments along generators). Every expected point is worked out here from the solid itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SectionCurves.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr double kTol = 1e-9;

// The round solid about the axis from (1, 1, 1) to (1, 1, 5) by its step: a cylinder of radius 1, a cone of
// base radius 3 with its apex at (1, 1, 5), a frustum of radii 3 and 1.5 (its cone would end at (1, 1, 9)).
void AddRoundSolid(TypedSpaceFigure& figure, short kind) {
  const short A = AddFreePoint(figure, {1, 1, 1});
  const short B = AddFreePoint(figure, {1, 1, 5});
  ConstructionStep solid = kind == ROUND_FRUSTUM
                               ? MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {kind, A, B}, {"3", "", "1.5"})
                               : MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {kind, A, B},
                                                {kind == ROUND_CONE ? "3" : "1"});
  ASSERT_EQ(figure.ExecuteNewStep(solid), 0);
}

// Cuts every existing point of the figure by a x + b y + c z = d; the index of the section curve it added, -1 for none.
int CutAll(TypedSpaceFigure& figure, const std::string& equation) {
  const int before = figure.LastRoundSurface();
  ConstructionStep cut = MakeFigureStep(STEP_CUT_BY_PLANE, {});
  SetStepText(cut, equation);
  std::string labels;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    if (figure.Points().Alive(i)) labels += figure.Points().PointLabelText(i);
  }
  SetStepTextPiece(cut, 2, labels);
  EXPECT_EQ(figure.ExecuteNewStep(cut), 0) << equation;
  for (int s = before + 1; s <= figure.LastRoundSurface(); ++s) {
    const short kind = figure.RoundSurfaceAt(s).kind;
    if (kind >= ROUND_ELLIPSE && kind <= ROUND_PARABOLA) return s;
  }
  return -1;
}

Point3 EllipsePoint(const SpaceFigure& figure, const RoundSurface& e, Real t) {
  return figure.Position(e.points[0]) + e.u[0] * std::cos(t) + e.u[1] * std::sin(t);
}

// Distance of p from the axis x = 1, y = 1.
Real FromAxis(const Point3& p) { return std::hypot(p.x - 1, p.y - 1); }

// The plane 3 x - z = 0 crosses the cylinder's base rim at x = 1/3 and its top rim at x = 5/3: the ellipse is
// drawn as two arcs, each from a point of the top rim to one of the base rim, mirrored in its long axis.
TEST(ConeAndCylinderSections, ASlantedPlaneThroughBothRimsDrawsTwoArcsBetweenThem) {
  TypedSpaceFigure figure;
  AddRoundSolid(figure, ROUND_CYLINDER);
  const int s = CutAll(figure, "3,0,-1,0,");
  ASSERT_GE(s, 0);
  const RoundSurface& e = figure.RoundSurfaceAt(s);
  EXPECT_EQ(e.kind, ROUND_ELLIPSE);
  EXPECT_EQ(e.variant, 0);
  EXPECT_EQ(e.branchCount, 2);
  const Point3 top = EllipsePoint(figure, e, e.r[0]);
  const Point3 base = EllipsePoint(figure, e, e.r[1]);
  EXPECT_NEAR(static_cast<double>(top.z), 5, kTol);
  EXPECT_NEAR(static_cast<double>(top.x), 5.0 / 3, kTol);
  EXPECT_NEAR(static_cast<double>(base.z), 1, kTol);
  EXPECT_NEAR(static_cast<double>(base.x), 1.0 / 3, kTol);
  // The mirrored ends lie on the rims as well, and every drawn point on the plane and the cylinder, between the
  // rims.
  for (const Real t : {e.r[0], e.r[1], 2 * PI - e.r[0], 2 * PI - e.r[1], (e.r[0] + e.r[1]) / 2}) {
    const Point3 p = EllipsePoint(figure, e, t);
    EXPECT_NEAR(static_cast<double>(FromAxis(p)), 1, kTol) << static_cast<double>(t);
    EXPECT_NEAR(static_cast<double>(3 * p.x - p.z), 0, kTol) << static_cast<double>(t);
    EXPECT_GE(static_cast<double>(p.z), 1 - kTol);
    EXPECT_LE(static_cast<double>(p.z), 5 + kTol);
  }
}

// A plane that passes beyond the top, or below the base, meets neither rim nor the surface between them.
TEST(ConeAndCylinderSections, APlaneBeyondTheSolidDrawsNoCurve) {
  for (const char* equation : {"0,0,1,7,", "0,0,1,-2,", "1,0,1,20,"}) {
    for (const short kind : {ROUND_CYLINDER, ROUND_CONE, ROUND_FRUSTUM}) {
      TypedSpaceFigure figure;
      AddRoundSolid(figure, kind);
      EXPECT_EQ(CutAll(figure, equation), -1) << equation << " kind " << kind;
    }
  }
}

// A plane through the cone's axis gives the two generators from the apex to the base rim; through a frustum's
// axis the two generators between its rims.
TEST(ConeAndCylinderSections, APlaneThroughTheApexGivesTwoGenerators) {
  struct Case {
    const char* name;
    short kind;
    const char* equation;
    Point3 ends[2][2];  // each segment's two ends, in any order
  };
  const Case cases[] = {
      {"cone, plane x = 1", ROUND_CONE, "1,0,0,1,", {{{1, 4, 1}, {1, 1, 5}}, {{1, -2, 1}, {1, 1, 5}}}},
      {"cone, plane y = x", ROUND_CONE, "1,-1,0,0,",
       {{{1 + 3 / std::sqrt(2.0L), 1 + 3 / std::sqrt(2.0L), 1}, {1, 1, 5}},
        {{1 - 3 / std::sqrt(2.0L), 1 - 3 / std::sqrt(2.0L), 1}, {1, 1, 5}}}},
      {"frustum, plane x = 1", ROUND_FRUSTUM, "1,0,0,1,",
       {{{1, 4, 1}, {1, 2.5L, 5}}, {{1, -2, 1}, {1, -0.5L, 5}}}},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddRoundSolid(figure, c.kind);
    const int s = CutAll(figure, c.equation);
    ASSERT_GE(s, 0) << c.name;
    const RoundSurface& pair = figure.RoundSurfaceAt(s);
    EXPECT_EQ(pair.variant, 2) << c.name;
    Point3 K[4];
    SectionCurveFramePoints(pair, figure.Position(pair.points[0]), K);
    // The segments K0-K1 and K2-K3 are the expected ones, in either order and either direction.
    const auto same = [](const Point3& a, const Point3& b) { return Length(a - b) < 1e-9L; };
    const auto matches = [&](const Point3& p, const Point3& q, const Point3 (&want)[2]) {
      return (same(p, want[0]) && same(q, want[1])) || (same(p, want[1]) && same(q, want[0]));
    };
    const bool straight = matches(K[0], K[1], c.ends[0]) && matches(K[2], K[3], c.ends[1]);
    const bool crossed = matches(K[0], K[1], c.ends[1]) && matches(K[2], K[3], c.ends[0]);
    EXPECT_TRUE(straight || crossed) << c.name;
  }
}

}  // namespace
