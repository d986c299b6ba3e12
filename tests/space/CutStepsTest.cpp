// Cutting by a plane: the cube of edge 2 on the origin (A (0,0,0), B (2,0,0), C (2,2,0), D (0,2,0), E..H the same
// at z = 2) cut through its middle, through three vertices and along a diagonal plane, with the counts and the
// section polygon worked out here; removing a side; and the conic each plane cuts from a cone and a cylinder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "kernel/WorkingPlane.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/PlaneCut.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SectionCurves.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr double kTol = 1e-9;

void AddCube(SpaceFigure& figure) {
  ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
  cube.variant = 1;
  ASSERT_EQ(figure.ExecuteNewStep(cube), 0);
}

// The cut by the equation a x + b y + c z = d of the listed points.
ConstructionStep ByEquation(const std::string& equation, const std::string& points) {
  ConstructionStep step = MakeFigureStep(STEP_CUT_BY_PLANE, {});
  SetStepText(step, equation);
  SetStepTextPiece(step, 2, points);
  return step;
}

ConstructionStep ThroughPoints(short a, short b, short c, const std::string& points) {
  ConstructionStep step = MakeFigureStep(STEP_CUT_BY_PLANE, {a, b, c}, {"", "", points});
  step.variant = 1;
  return step;
}

int ExistingFaces(const SpaceFigure& figure) {
  int n = 0;
  for (int f = 0; f <= figure.LastFace(); ++f) n += figure.FaceAt(f).exists != 0 ? 1 : 0;
  return n;
}

int AlivePoints(const SpaceFigure& figure) {
  int n = 0;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) n += figure.Points().Alive(i) ? 1 : 0;
  return n;
}

// The corners of a face, rounded, as a set.
std::set<std::vector<long>> Corners(const SpaceFigure& figure, int face) {
  std::set<std::vector<long>> out;
  const Face& f = figure.FaceAt(face);
  for (int k = 0; k < f.vertexCount; ++k) {
    const Point3 p = figure.Position(f.vertices[k]);
    out.insert({std::lround(static_cast<double>(p.x) * 1e6), std::lround(static_cast<double>(p.y) * 1e6),
                std::lround(static_cast<double>(p.z) * 1e6)});
  }
  return out;
}

std::set<std::vector<long>> Set(std::initializer_list<Point3> points) {
  std::set<std::vector<long>> out;
  for (const Point3& p : points) {
    out.insert({std::lround(static_cast<double>(p.x) * 1e6), std::lround(static_cast<double>(p.y) * 1e6),
                std::lround(static_cast<double>(p.z) * 1e6)});
  }
  return out;
}

// The cone of apex (1, 1, 5) over the circle about (1, 1, 1) of radius 3, or the cylinder of radius 1 on that
// axis, as steps; false when a step failed.
bool AddRoundSolid(SpaceFigure& figure, short solid) {
  const short A = AddFreePoint(figure, {1, 1, 1});
  const short B = AddFreePoint(figure, {1, 1, 5});
  return figure.ExecuteNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {solid, A, B},
                                              {solid == ROUND_CONE ? "3" : "1"})) == 0;
}

// The hemisphere of radius 2 (a sphere record with its cut level, and its base disk); the sphere record's index,
// -1 when the step failed.
int AddHemisphere(SpaceFigure& figure) {
  if (figure.ExecuteNewStep(MakeFigureStep(STEP_HEMISPHERE, {}, {"2"})) != 0) return -1;
  for (int s = 0; s <= figure.LastRoundSurface(); ++s) {
    if (figure.RoundSurfaceAt(s).kind == ROUND_SPHERE) return s;
  }
  return -1;
}

}  // namespace

TEST(CutSteps, ACubeCutByPlanesThroughFacesVerticesAndEdges) {
  struct Case {
    const char* name;
    ConstructionStep step;
    int alivePoints;
    int faces;
    std::set<std::vector<long>> section;  // the corners of the last face, the section polygon
  };
  const Case cases[] = {
      // z = 1 crosses the four vertical edges: four new points, the four side faces split, a square section.
      {"through the middle", ByEquation("0,0,1,1,", "A-H"), 12, 6 + 4 + 1,
       Set({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}})},
      // x + y + z = 2 through B, D, E: no new point, three faces split along their diagonals, the triangle BDE.
      {"through three vertices", ThroughPoints(1, 3, 4, "A-H"), 8, 6 + 3 + 1, Set({{2, 0, 0}, {0, 2, 0}, {0, 0, 2}})},
      // The diagonal plane through the edges AE and CG: bottom and top split, the rectangle ACGE.
      {"through two opposite edges", ThroughPoints(0, 2, 6, "A-H"), 8, 6 + 2 + 1,
       Set({{0, 0, 0}, {2, 2, 0}, {2, 2, 2}, {0, 0, 2}})},
      // y = z through the edges AB and GH: the faces x = 0 and x = 2 split, the rectangle ABGH.
      {"through the edges AB and GH", ThroughPoints(0, 1, 6, "A-H"), 8, 6 + 2 + 1,
       Set({{0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {0, 2, 2}})},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    ASSERT_EQ(figure.ExecuteNewStep(c.step), 0) << c.name;
    EXPECT_EQ(AlivePoints(figure), c.alivePoints) << c.name;
    EXPECT_EQ(ExistingFaces(figure), c.faces) << c.name;
    EXPECT_EQ(Corners(figure, figure.LastFace()), c.section) << c.name;
    // Every face still lies in one plane, and the split faces stay joined: each edge belongs to two faces.
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < figure.LastFace(); ++f) {
      const Face& face = figure.FaceAt(f);
      faces.emplace_back(face.vertices, face.vertices + face.vertexCount);
    }
    SolidFaces solid = FacesOf(figure);
    solid.faces.pop_back();  // the section lies inside
    ExpectFlatFaces(solid, 1e-12L);
    ExpectClosedSurface(solid);
    // A replay cuts the same way.
    const int lastPoint = figure.Points().LastPoint();
    figure.RebuildFigure(nullptr);
    EXPECT_EQ(figure.Points().LastPoint(), lastPoint) << c.name;
    EXPECT_EQ(ExistingFaces(figure), c.faces) << c.name;
    EXPECT_EQ(Corners(figure, figure.LastFace()), c.section) << c.name;
  }
}

TEST(CutSteps, ThePlaneMayBeGivenByAPointAndDirections) {
  // Through E perpendicular to AE: z = 2, the top face itself, cuts nothing.
  TypedSpaceFigure figure;
  AddCube(figure);
  ConstructionStep perpendicular = MakeFigureStep(STEP_CUT_BY_EQUATION, {0, 0, 4}, {"", "", "A-H"});
  ASSERT_EQ(figure.ExecuteNewStep(perpendicular), 0);
  EXPECT_EQ(ExistingFaces(figure), 6);
  // Through the middle of AE (a free point) parallel to AB and AD: z = 1 again.
  const short M = AddFreePoint(figure, {0, 0, 1});
  ConstructionStep parallel = MakeFigureStep(STEP_CUT_BY_EQUATION, {M, 0, 1, 0, 3}, {"", "", "A-H"});
  parallel.variant = 1;
  ASSERT_EQ(figure.ExecuteNewStep(parallel), 0);
  EXPECT_EQ(ExistingFaces(figure), 11);
  EXPECT_EQ(Corners(figure, figure.LastFace()), Set({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}));
}

TEST(CutSteps, RefusedPlanes) {
  struct Case {
    const char* name;
    ConstructionStep step;
    short status;
  };
  const Case cases[] = {
      {"no normal", ByEquation("0,0,0,1,", "A-H"), ERR_CONTRADICTORY_DATA},
      {"collinear points", ThroughPoints(0, 1, 1, "A-H"), ERR_COLLINEAR_POINTS},
      {"missing point", ThroughPoints(0, 1, 60, "A-H"), ERR_NOT_FOUND},
      {"coefficient no number", ByEquation("1,x+,0,1,", "A-H"), -1},
      {"parallel lines", [] {
         ConstructionStep s = MakeFigureStep(STEP_CUT_BY_EQUATION, {0, 0, 1, 3, 2}, {"", "", "A-H"});
         s.variant = 1;
         return s;
       }(), ERR_COLLINEAR_POINTS},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    // -1: the evaluator's own status.
    const short status = figure.ExecuteNewStep(c.step);
    if (c.status < 0) {
      EXPECT_GT(status, 0) << c.name;
    } else {
      EXPECT_EQ(status, c.status) << c.name;
    }
    EXPECT_EQ(figure.Points().LastPoint(), 7) << c.name;
    EXPECT_EQ(figure.LastFace(), 5) << c.name;
  }
}

// Removing the top half after the cut through the middle leaves a closed box; a face of another solid that stands
// on a removed point goes with it, and the removed labels are free again.
TEST(CutSteps, RemovingASideLeavesNoFaceOnADeletedPoint) {
  TypedSpaceFigure figure;
  AddCube(figure);
  // A segment from E to a free point that is not cut.
  const short P = AddFreePoint(figure, {5, 5, 5});
  const short ends[2] = {4, P};
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,1,", "A-H")), 0);
  ConstructionStep remove = ByEquation("0,0,1,1,", "A-H");
  remove.code = STEP_CUT_REMOVE_SIDE;
  remove.operands[3] = 4;  // E, on the top side
  const int segmentFace = figure.AddFace(2, ends, 1);
  ASSERT_GE(segmentFace, 0);
  ASSERT_EQ(figure.ExecuteNewStep(remove), 0);
  for (int i = 4; i <= 7; ++i) EXPECT_FALSE(figure.Points().Alive(i)) << i;
  EXPECT_TRUE(figure.Points().Alive(P));
  EXPECT_EQ(ExistingFaces(figure), 6);
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists == 0) continue;
    for (int k = 0; k < face.vertexCount; ++k) EXPECT_TRUE(figure.Points().Alive(face.vertices[k])) << f;
  }
  EXPECT_EQ(figure.Points().FindPointByLabel("E"), -1);
  EXPECT_EQ(LastLine(figure), "ukloni vrhove sa A-H na istoj strani ravnine kao E");
  // A reference vertex on the plane is refused.
  ConstructionStep onPlane = remove;
  onPlane.operands[3] = static_cast<short>(figure.FaceAt(figure.LastFace()).vertices[0]);
  EXPECT_EQ(figure.ExecuteNewStep(onPlane), ERR_COPLANAR_POINTS);
  onPlane.operands[3] = 5;  // F, removed
  EXPECT_EQ(figure.ExecuteNewStep(onPlane), ERR_NOT_FOUND);
}

// Removing the side of a cone's apex or a cylinder's top takes the disks whose centre goes; a base disk, whose axis
// point is the apex or the top centre but which lies wholly on the kept side, stays.
TEST(CutSteps, RemovingASideKeepsTheDisksWhollyOnTheOtherSide) {
  struct Case {
    const char* name;
    short solid;
    const char* range;
    int disks;
  };
  const Case cases[] = {
      {"cone", ROUND_CONE, "A-C", 1},
      {"cylinder", ROUND_CYLINDER, "A-D", 2},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    ASSERT_TRUE(AddRoundSolid(figure, c.solid)) << c.name;
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,3,", c.range)), 0) << c.name;
    ConstructionStep remove = ByEquation("0,0,1,3,", c.range);
    remove.code = STEP_CUT_REMOVE_SIDE;
    remove.operands[3] = 1;  // B at (1, 1, 5), above the plane
    ASSERT_EQ(figure.ExecuteNewStep(remove), 0) << c.name;
    ASSERT_TRUE(figure.Points().Alive(0)) << c.name;
    ASSERT_FALSE(figure.Points().Alive(1)) << c.name;
    int disks = 0;
    for (int s = 0; s <= figure.LastRoundSurface(); ++s) {
      const RoundSurface& surface = figure.RoundSurfaceAt(s);
      if (!IsDiskKind(surface.kind)) continue;
      ++disks;
      const bool centreKept = surface.points[0] == 0;
      EXPECT_EQ(surface.exists != 0, centreKept) << c.name << " disk " << s;
    }
    EXPECT_EQ(disks, c.disks) << c.name;
  }
}

namespace {

// The cone of apex (1, 1, 5) over the base circle about (1, 1, 1) of radius 3, or the cylinder of radius 1 on the
// same axis; then the cut of everything by the equation.
struct SectionCase {
  const char* name;
  short solid;
  const char* equation;
  short kind;
  short variant;
};

}  // namespace

TEST(CutSteps, PlanesCutConicsOfTheirKindFromConesAndCylinders) {
  const SectionCase cases[] = {
      {"cone across its axis", ROUND_CONE, "0,0,1,3,", ROUND_ELLIPSE, 0},
      {"cone slanted less than a generator", ROUND_CONE, "1,0,4,13,", ROUND_ELLIPSE, 0},
      {"cone parallel to a generator", ROUND_CONE, "4,0,3,13,", ROUND_PARABOLA, 0},
      {"cone parallel to its axis", ROUND_CONE, "1,0,0,2,", ROUND_HYPERBOLA, 0},
      {"cylinder across its axis", ROUND_CYLINDER, "0,0,1,3,", ROUND_ELLIPSE, 0},
      {"cylinder along its axis", ROUND_CYLINDER, "1,0,0,1.5,", ROUND_PARABOLA, 1},
  };
  for (const SectionCase& c : cases) {
    TypedSpaceFigure figure;
    const short A = AddFreePoint(figure, {1, 1, 1});
    const short B = AddFreePoint(figure, {1, 1, 5});
    ConstructionStep solid = MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {c.solid, A, B},
                                            {c.solid == ROUND_CONE ? "3" : "1"});
    ASSERT_EQ(figure.ExecuteNewStep(solid), 0) << c.name;
    const int surfaces = figure.LastRoundSurface();
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation(c.equation, "A-C")), 0) << c.name;
    int found = -1;
    for (int s = surfaces + 1; s <= figure.LastRoundSurface(); ++s) {
      if (figure.RoundSurfaceAt(s).kind >= ROUND_ELLIPSE && figure.RoundSurfaceAt(s).kind <= ROUND_PARABOLA) found = s;
    }
    ASSERT_GE(found, 0) << c.name;
    EXPECT_EQ(figure.RoundSurfaceAt(found).kind, c.kind) << c.name;
    EXPECT_EQ(figure.RoundSurfaceAt(found).variant, c.variant) << c.name;
  }
}

// The section curves lie on the plane and on the surface: the circle of the cone at half height has radius 1.5;
// the parabola's vertex is where the plane meets the generator opposite the parallel one; the hyperbola's drawn
// branch ends on the base circle and passes through its vertex.
TEST(CutSteps, SectionCurvesLieOnThePlaneAndTheSurface) {
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {1, 1, 1});
  const short B = AddFreePoint(figure, {1, 1, 5});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CONE, A, B}, {"3"})), 0);
  const int first = figure.LastRoundSurface() + 1;
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,3,", "A-C")), 0);
  const RoundSurface& circle = figure.RoundSurfaceAt(first);
  ASSERT_EQ(circle.kind, ROUND_ELLIPSE);
  ExpectPoint(figure.Position(circle.points[0]), {1, 1, 3}, kTol);
  EXPECT_NEAR(static_cast<double>(Length(circle.u[0])), 1.5, kTol);
  EXPECT_NEAR(static_cast<double>(Length(circle.u[1])), 1.5, kTol);
  EXPECT_NEAR(static_cast<double>(circle.r[0]), 0, kTol);
  EXPECT_NEAR(static_cast<double>(circle.r[1]), 2 * PI, kTol);

  TypedSpaceFigure second;
  const short A2 = AddFreePoint(second, {1, 1, 1});
  const short B2 = AddFreePoint(second, {1, 1, 5});
  ASSERT_EQ(second.ExecuteNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CONE, A2, B2}, {"3"})), 0);
  const int parabolaAt = second.LastRoundSurface() + 1;
  ASSERT_EQ(second.ExecuteNewStep(ByEquation("4,0,3,13,", "A-C")), 0);
  const RoundSurface& parabola = second.RoundSurfaceAt(parabolaAt);
  ASSERT_EQ(parabola.kind, ROUND_PARABOLA);
  ExpectPoint(second.Position(parabola.points[2]), {0.25, 1, 4}, kTol);
  EXPECT_NEAR(static_cast<double>(parabola.r[0]), -static_cast<double>(parabola.r[1]), kTol);

  TypedSpaceFigure third;
  const short A3 = AddFreePoint(third, {1, 1, 1});
  const short B3 = AddFreePoint(third, {1, 1, 5});
  ASSERT_EQ(third.ExecuteNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CONE, A3, B3}, {"3"})), 0);
  const int hyperbolaAt = third.LastRoundSurface() + 1;
  ASSERT_EQ(third.ExecuteNewStep(ByEquation("1,0,0,2,", "A-C")), 0);
  const RoundSurface& h = third.RoundSurfaceAt(hyperbolaAt);
  ASSERT_EQ(h.kind, ROUND_HYPERBOLA);
  const Point3 O = third.Position(h.points[0]);
  const auto at = [&](Real t) { return O + h.u[0] * (1 / std::cos(t)) + h.u[1] * (std::sin(t) / std::cos(t)); };
  EXPECT_LT(h.r[0], PI);
  EXPECT_GT(h.r[1], PI);
  ExpectPoint(at(PI), {2, 1, 11.0L / 3}, kTol);
  for (const Real t : {h.r[0], h.r[1]}) {
    const Point3 end = at(t);
    EXPECT_NEAR(static_cast<double>(end.z), 1, kTol);
    EXPECT_NEAR(static_cast<double>(Length(end - Point3{1, 1, 1})), 3, kTol);
  }
}

// A sphere cut through its centre gives a disk of its radius whose axis point is one unit along the normal; the
// disk keeps its own id across replays, so a later step naming it finds it.
TEST(CutSteps, SphereSectionsAreDisksThatKeepTheirIdsAcrossReplays) {
  TypedSpaceFigure figure;
  const short O = AddFreePoint(figure, {1, 1, 1});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, -1, 1}, {"2"})), 0);
  const int sphereId = figure.RoundSurfaceAt(0).idCode / 100;
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,1,", "A-B")), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  const RoundSurface& disk = figure.RoundSurfaceAt(1);
  EXPECT_EQ(disk.kind, ROUND_DISK);
  EXPECT_NEAR(static_cast<double>(disk.r[0]), 2, kTol);
  ExpectPoint(figure.Position(disk.points[0]), {1, 1, 1}, kTol);
  ExpectPoint(figure.Position(disk.points[1]), {1, 1, 2}, kTol);
  const int diskId = disk.idCode / 100;
  EXPECT_GT(diskId, 0);
  EXPECT_NE(diskId, sphereId);
  for (int k = 0; k < 2; ++k) {
    figure.RebuildFigure(nullptr);
    ASSERT_EQ(figure.LastRoundSurface(), 1);
    EXPECT_EQ(figure.RoundSurfaceAt(1).idCode / 100, diskId);
  }
  // A tangent plane cuts nothing.
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,3,", "A-B")), 0);
  EXPECT_EQ(figure.LastRoundSurface(), 1);
}

// A hemisphere is cut as a hemisphere: a plane that meets only the half that is not there adds no disk.
TEST(CutSteps, AHemisphereIsCutAsWhatItIs) {
  TypedSpaceFigure figure;
  const int sphere = AddHemisphere(figure);
  ASSERT_GE(sphere, 0);
  const RoundSurface& half = figure.RoundSurfaceAt(sphere);
  const Point3 M = figure.Position(half.points[0]);
  const Point3 pole = figure.Position(half.points[1]) - M;
  const int before = figure.LastRoundSurface();
  // A plane across the pole's axis one unit below the centre meets the missing half only.
  const Point3 below = M - pole * (1 / Length(pole));
  const Point3 n = pole * (1 / Length(pole));
  const std::string equation = std::to_string(static_cast<double>(n.x)) + "," +
                               std::to_string(static_cast<double>(n.y)) + "," +
                               std::to_string(static_cast<double>(n.z)) + "," +
                               std::to_string(static_cast<double>(Dot(n, below))) + ",";
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation(equation, "A-Z")), 0);
  int disks = 0;
  for (int s = before + 1; s <= figure.LastRoundSurface(); ++s) disks += figure.RoundSurfaceAt(s).kind == ROUND_DISK;
  EXPECT_EQ(disks, 0);
  // One unit above the centre it meets the hemisphere: a disk (and the chord of its base disk, none here).
  const Point3 above = M + n;
  const std::string upper = std::to_string(static_cast<double>(n.x)) + "," +
                            std::to_string(static_cast<double>(n.y)) + "," +
                            std::to_string(static_cast<double>(n.z)) + "," +
                            std::to_string(static_cast<double>(Dot(n, above))) + ",";
  const int again = figure.LastRoundSurface();
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation(upper, "A-Z")), 0);
  disks = 0;
  for (int s = again + 1; s <= figure.LastRoundSurface(); ++s) disks += figure.RoundSurfaceAt(s).kind == ROUND_DISK;
  EXPECT_EQ(disks, 1);
}

// The cut ends at the point count it was made with: a later point keeps its number on every replay.
TEST(CutSteps, ACutKeepsThePointNumbersOfLaterSteps) {
  TypedSpaceFigure figure;
  AddCube(figure);
  ConstructionStep cut = ByEquation("0,0,1,1,", "A-H");
  cut.pointMark = 7 + 12;
  ASSERT_EQ(figure.ExecuteNewStep(cut), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 19);
  const short P = AddFreePoint(figure, {9, 9, 9});
  EXPECT_EQ(P, 20);
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(20), {9, 9, 9});
  EXPECT_TRUE(figure.Points().Alive(20));
}

namespace {

// The labels of every point alive, run together: a vertex list that chooses everything.
std::string AliveLabels(const SpaceFigure& figure) {
  std::string out;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    if (figure.Points().Alive(i)) out += figure.Points().PointLabelText(i);
  }
  return out;
}

// The newest section curve (kind 11-13) of the figure, or -1.
int NewestSectionCurve(const SpaceFigure& figure) {
  for (int s = figure.LastRoundSurface(); s >= 0; --s) {
    const short kind = figure.RoundSurfaceAt(s).kind;
    if (kind >= ROUND_ELLIPSE && kind <= ROUND_PARABOLA) return s;
  }
  return -1;
}

// The cone of apex (1, 1, 5) over the circle about (1, 1, 1) of radius 3, or the cylinder of radius 1 on that
// axis, cut by the first equation; its section curve is then cut by the second.
struct RecutCase {
  const char* name;
  short solid;
  const char* first;
  short curveKind;
  const char* second;
  int shownEnds;        // of the two crossing points, how many lie on the drawn part of the curve
  Point3 ends[2];       // where the shown ones are (in either order), worked out by hand
};

}  // namespace

// A section curve cut again gives a segment between its two crossing points when both lie on the part of the curve
// that is drawn; a crossing on the part cut away stays hidden, and the one on the drawn part stays shown.
TEST(CutSteps, ASectionCurveCutAgainGivesTheSegmentBetweenItsCrossings) {
  const Real h = std::sqrt(0.75L);
  const Real wide = std::sqrt(4.5L);
  const RecutCase cases[] = {
      // The circle of radius 1 at z = 3 crossed by x = 1.5.
      {"whole ellipse", ROUND_CYLINDER, "0,0,1,3,", ROUND_ELLIPSE, "1,0,0,1.5,", 2, {{1.5, 1 + h, 3}, {1.5, 1 - h, 3}}},
      // z = 4.5 + 0.8 (x - 1) leaves the cylinder through its top where x > 1.625: the arc there is not drawn.
      // y = 1 crosses at x = 0 (drawn) and at x = 2 (above the top).
      {"ellipse arc, one crossing cut away", ROUND_CYLINDER, "-0.8,0,1,3.7,", ROUND_ELLIPSE, "0,1,0,1,", 1,
       {{0, 1, 3.7}, {0, 1, 3.7}}},
      // x = 1.5 crosses the arc at z = 4.9, below the top on both sides.
      {"ellipse arc, both crossings drawn", ROUND_CYLINDER, "-0.8,0,1,3.7,", ROUND_ELLIPSE, "1,0,0,1.5,", 2,
       {{1.5, 1 + h, 4.9}, {1.5, 1 - h, 4.9}}},
      // x = 1.9 crosses it only above the top.
      {"ellipse arc, both crossings cut away", ROUND_CYLINDER, "-0.8,0,1,3.7,", ROUND_ELLIPSE, "1,0,0,1.9,", 0, {}},
      // The parabola of 4 x + 3 z = 13 (parallel to a generator) runs down to the base on both sides; z = 2 meets
      // the cone on the circle of radius 2.25, and the plane at x = 1.75.
      {"parabola across its axis", ROUND_CONE, "4,0,3,13,", ROUND_PARABOLA, "0,0,1,2,", 2,
       {{1.75, 1 + wide, 2}, {1.75, 1 - wide, 2}}},
      // Below the base the parabola is not drawn.
      {"parabola below the base", ROUND_CONE, "4,0,3,13,", ROUND_PARABOLA, "0,0,1,0.5,", 0, {}},
  };
  for (const RecutCase& c : cases) {
    TypedSpaceFigure figure;
    ASSERT_TRUE(AddRoundSolid(figure, c.solid)) << c.name;
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation(c.first, "A-C")), 0) << c.name;
    const int curve = NewestSectionCurve(figure);
    ASSERT_GE(curve, 0) << c.name;
    ASSERT_EQ(figure.RoundSurfaceAt(curve).kind, c.curveKind) << c.name;
    const int faces = figure.LastFace();
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation(c.second, AliveLabels(figure))), 0) << c.name;
    const RoundSurface& s = figure.RoundSurfaceAt(curve);
    int shown = 0;
    for (int k = 0; k < 2; ++k) shown += figure.Points().Alive(s.cutPoints[k]) ? 1 : 0;
    EXPECT_EQ(shown, c.shownEnds) << c.name;
    // The segment is the newest face when both ends are shown; otherwise no face joins the two.
    bool segment = false;
    for (int f = faces + 1; f <= figure.LastFace(); ++f) {
      const Face& face = figure.FaceAt(f);
      segment = segment || (face.vertexCount == 2 && std::set<short>{face.vertices[0], face.vertices[1]} ==
                                                         std::set<short>{s.cutPoints[0], s.cutPoints[1]});
    }
    EXPECT_EQ(segment, c.shownEnds == 2) << c.name;
    std::set<std::vector<long>> want, got;
    for (int k = 0; k < c.shownEnds; ++k) want.insert(*Set({c.ends[k]}).begin());
    for (int k = 0; k < 2; ++k) {
      if (figure.Points().Alive(s.cutPoints[k])) got.insert(*Set({figure.Position(s.cutPoints[k])}).begin());
    }
    EXPECT_EQ(got, want) << c.name;
    // The same after a replay.
    figure.RebuildFigure(nullptr);
    int again = 0;
    for (int k = 0; k < 2; ++k) again += figure.Points().Alive(figure.RoundSurfaceAt(curve).cutPoints[k]) ? 1 : 0;
    EXPECT_EQ(again, c.shownEnds) << c.name;
  }
}

// The two generators of a cylinder cut along its axis, cut again across the axis: a segment between the two long
// sides; a plane above the top meets neither side.
TEST(CutSteps, TheGeneratorsOfACylinderCutAlongItsAxisAreCutAsSegments) {
  const Real h = std::sqrt(0.75L);
  for (const bool across : {true, false}) {
    TypedSpaceFigure figure;
    ASSERT_TRUE(AddRoundSolid(figure, ROUND_CYLINDER));
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation("1,0,0,1.5,", "A-C")), 0);
    const int curve = NewestSectionCurve(figure);
    ASSERT_GE(curve, 0);
    ASSERT_EQ(figure.RoundSurfaceAt(curve).variant, 1);
    const int faces = figure.LastFace();
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation(across ? "0,0,1,3," : "0,0,1,6,", AliveLabels(figure))), 0);
    const RoundSurface& s = figure.RoundSurfaceAt(curve);
    if (!across) {
      EXPECT_FALSE(figure.Points().Alive(s.cutPoints[0]));
      EXPECT_FALSE(figure.Points().Alive(s.cutPoints[1]));
      continue;
    }
    ASSERT_GT(figure.LastFace(), faces);
    const Face& segment = figure.FaceAt(figure.LastFace());
    ASSERT_EQ(segment.vertexCount, 2);
    EXPECT_EQ(Corners(figure, figure.LastFace()), Set({{1.5, 1 + h, 3}, {1.5, 1 - h, 3}}));
  }
}

// Whether a parameter lies on the drawn part, in any turn of it, and on the mirror branch of a two-branch curve.
TEST(CutSteps, AngleInRangeKnowsTheDrawnPartInEveryTurn) {
  struct Case {
    const char* name;
    Real from, to;
    short branches;
    Real x;
    bool in;
  };
  const Case cases[] = {
      {"inside", 0.5, 2, 1, 1.0, true},
      {"before", 0.5, 2, 1, 0.2, false},
      {"an end", 0.5, 2, 1, 2.0, true},
      {"past a whole turn", 5, 7, 1, 0.5, true},           // 0.5 + 2 pi lies in 5..7
      {"a negative start", -1, 1, 1, 2 * PI - 0.5, true},  // the part below 0 is the end of the turn
      {"a negative start, outside", -1, 1, 1, PI, false},
      {"mirror branch", 0.5, 2, 2, 2 * PI - 1, true},
      {"mirror branch of one branch", 0.5, 2, 1, 2 * PI - 1, false},
  };
  for (const Case& c : cases) {
    RoundSurface s;
    s.kind = ROUND_ELLIPSE;
    s.r[0] = c.from;
    s.r[1] = c.to;
    s.branchCount = c.branches;
    EXPECT_EQ(AngleInRange(s, c.x), c.in) << c.name;
  }
}

// A plane crossing a hemisphere's section through the half that is not there: the disk is drawn as the arc that lies
// on the hemisphere, from the base plane up over the top and down to the base plane again.
TEST(CutSteps, AHemisphereSectionIsDrawnWhereTheHemisphereIs) {
  struct Case {
    const char* name;
    Point3 normal;   // in the frame of the hemisphere: x, y across the pole, z along it
    Real offset;     // the plane's distance from the centre
    bool whole;
  };
  const Case cases[] = {
      {"through the centre along the pole", {1, 0, 0}, 0, false},
      {"beside the centre along the pole", {1, 0, 0}, 1, false},
      {"slanted through the centre", {1, 0, 1}, 0, false},
      {"slanted below the centre", {1, 1, 0.5}, -0.4L, false},
      {"across the pole above the centre", {0, 0, 1}, 1, true},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    const int sphere = AddHemisphere(figure);
    ASSERT_GE(sphere, 0);
    const RoundSurface half = figure.RoundSurfaceAt(sphere);
    const Real R = half.r[0];
    const Point3 M = figure.Position(half.points[0]);
    Point3 pole = figure.Position(half.points[1]) - M;
    pole = pole * (1 / Length(pole));
    Point3 x, y;
    PerpBasis3(pole, x, y, false);
    x = x * (1 / Length(x));
    y = y * (1 / Length(y));
    Point3 n = x * c.normal.x + y * c.normal.y + pole * c.normal.z;
    n = n * (1 / Length(n));
    const Real d = Dot(n, M) + c.offset;
    // Digits enough that the plane of the step is the plane checked here (and the equation fits its 80 characters).
    const auto text = [](Real v) {
      char out[40];
      std::snprintf(out, sizeof out, "%.15f,", static_cast<double>(v));
      return std::string(out);
    };
    const std::string equation = text(n.x) + text(n.y) + text(n.z) + text(d);
    const int before = figure.LastRoundSurface();
    ASSERT_EQ(figure.ExecuteNewStep(ByEquation(equation, AliveLabels(figure))), 0) << c.name;
    int disk = -1;
    for (int s = before + 1; s <= figure.LastRoundSurface(); ++s) {
      if (figure.RoundSurfaceAt(s).kind == ROUND_DISK) disk = s;
    }
    ASSERT_GE(disk, 0) << c.name;
    const RoundSurface& s = figure.RoundSurfaceAt(disk);
    const Point3 O = figure.Position(s.points[0]);
    const auto at = [&](Real t) { return O + s.u[0] * std::cos(t) + s.u[1] * std::sin(t); };
    const auto height = [&](Real t) { return static_cast<double>(Dot(at(t) - M, pole)); };
    const Real span = 2 * PI * s.r[1];
    if (c.whole) {
      EXPECT_NEAR(static_cast<double>(s.r[1]), 1, kTol) << c.name;
      continue;
    }
    ASSERT_LT(s.r[1], 1) << c.name;
    // Every drawn point is on the sphere and on the kept side, the arc ends on the base plane, and just beyond
    // either end the circle is in the missing half.
    for (int k = 0; k <= 40; ++k) {
      const Real t = span * k / 40;
      EXPECT_NEAR(static_cast<double>(Length(at(t) - M)), static_cast<double>(R), kTol) << c.name;
      EXPECT_NEAR(static_cast<double>(PlaneValue(Plane3{n.x, n.y, n.z, d}, at(t))), 0, kTol) << c.name;
      EXPECT_GT(height(t), -kTol) << c.name;
    }
    EXPECT_NEAR(height(0), 0, kTol) << c.name;
    EXPECT_NEAR(height(span), 0, kTol) << c.name;
    EXPECT_LT(height(-0.01L), 0) << c.name;
    EXPECT_LT(height(span + 0.01L), 0) << c.name;
  }
}

// The perimeter of a section is measured once a cut along its plane has drawn it: before, the plane still crosses
// the cube's faces and the measure fails.
TEST(CutSteps, TheSectionPerimeterIsMeasuredOnceTheCutHasDrawnIt) {
  struct Case {
    const char* name;
    ConstructionStep cut;
    Point3 plane[3];
    double perimeter;
  };
  const Case cases[] = {
      // z = 1, named by three points outside the cube: the square of side 2.
      {"through the middle", ByEquation("0,0,1,1,", "A-H"), {{5, 5, 1}, {6, 5, 1}, {5, 6, 1}}, 8},
      // x + y + z = 2 through B, D, E: the equilateral triangle of side 2 sqrt 2.
      {"through three vertices", ThroughPoints(1, 3, 4, "A-H"), {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
       6 * std::sqrt(2.0)},
  };
  const short cube[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    short plane[3];
    for (int k = 0; k < 3; ++k) {
      plane[k] = static_cast<short>(figure.Points().FindPointNear3(c.plane[k], 1e-9L));
      if (plane[k] < 0) plane[k] = AddFreePoint(figure, c.plane[k]);
    }
    Real perimeter = -1;
    EXPECT_EQ(ComputePlaneSectionPerimeter(figure, plane[0], plane[1], plane[2], cube, 8, perimeter), ERR_NOT_FOUND)
        << c.name;
    ASSERT_EQ(figure.ExecuteNewStep(c.cut), 0) << c.name;
    ASSERT_EQ(ComputePlaneSectionPerimeter(figure, plane[0], plane[1], plane[2], cube, 8, perimeter), 0) << c.name;
    EXPECT_NEAR(static_cast<double>(perimeter), c.perimeter, kTol) << c.name;
  }
  // Refusals: a plane point that does not exist, three points on a line.
  TypedSpaceFigure figure;
  AddCube(figure);
  Real perimeter = 0;
  EXPECT_EQ(ComputePlaneSectionPerimeter(figure, 0, 1, 60, cube, 8, perimeter), ERR_NOT_FOUND);
  EXPECT_EQ(ComputePlaneSectionPerimeter(figure, 0, 1, 1, cube, 8, perimeter), ERR_COLLINEAR_POINTS);
  // A plane that misses the cube: nothing to cut and no polygon.
  const short P = AddFreePoint(figure, {9, 9, 9});
  const short Q = AddFreePoint(figure, {8, 9, 9});
  const short R = AddFreePoint(figure, {9, 8, 9});
  EXPECT_EQ(ComputePlaneSectionPerimeter(figure, P, Q, R, cube, 8, perimeter), ERR_NOT_FOUND);
}

// A cut stored with a point count that leaves no room for cutting a section curve again (as the cuts of earlier
// documents were counted) leaves the curve as it is and keeps the point numbers of the later steps.
TEST(CutSteps, AStoredCutWithoutRoomForSectionCurvesLeavesThem) {
  TypedSpaceFigure figure;
  ASSERT_TRUE(AddRoundSolid(figure, ROUND_CYLINDER));
  ASSERT_EQ(figure.ExecuteNewStep(ByEquation("0,0,1,3,", "A-C")), 0);
  const int curve = NewestSectionCurve(figure);
  ASSERT_GE(curve, 0);
  const std::string labels = AliveLabels(figure);
  std::string chosen = labels;
  figure.Points().SelectPointsFromList(chosen);
  const int counted = PlaneCut(figure, Plane3{}).CountReservedPoints();
  ConstructionStep again = ByEquation("1,0,0,1.5,", labels);
  again.pointMark = static_cast<short>(figure.Points().LastPoint() + counted - 2);
  const int faces = figure.LastFace();
  ASSERT_EQ(figure.ExecuteNewStep(again), 0);
  EXPECT_EQ(figure.Points().LastPoint(), again.pointMark);
  for (int f = faces + 1; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    for (int k = 0; k < face.vertexCount; ++k) {
      EXPECT_LE(face.vertices[k], figure.Points().LastPoint()) << f;
      EXPECT_TRUE(figure.Points().Alive(face.vertices[k])) << f;
    }
    // No chord of the circle at z = 3.
    if (face.vertexCount == 2) {
      EXPECT_FALSE(std::fabs(figure.Position(face.vertices[0]).z - 3) < 1e-9L) << f;
    }
  }
  const short P = AddFreePoint(figure, {9, 9, 9});
  figure.RebuildFigure(nullptr);
  ExpectPoint(figure.Position(P), {9, 9, 9});
  EXPECT_TRUE(figure.Points().Alive(P));
}
