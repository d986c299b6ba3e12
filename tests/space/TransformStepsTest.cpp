// The space transformations and the single points (feet, normals, common perpendiculars): every image is
// compared with coordinates worked out here by hand from the cube of edge 2 on the origin (A (0,0,0), B (2,0,0),
// C (2,2,0), D (0,2,0), E..H the same at z = 2), and the faces and round surfaces a copy carries are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

const Point3 kCube[8] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};

void AddCube(SpaceFigure& figure) {
  ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
  cube.variant = 1;
  ASSERT_EQ(figure.ExecuteNewStep(cube), 0);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(figure.Position(i) == kCube[i]) << i;
}

// A transformation of the listed points; snapping off unless asked for.
ConstructionStep Transform(StepCode code, std::vector<short> operands, const std::string& value,
                           const std::string& vertices, bool snap = false) {
  ConstructionStep step = MakeFigureStep(code, std::move(operands), {value, vertices});
  step.operands[TRANSFORM_SNAP_OPERAND] = snap ? -1 : 1;
  return step;
}

// The positions of the points from `first` on, as a set of rounded triples (their order is not the point).
std::set<std::vector<long>> PositionsFrom(const SpaceFigure& figure, int first) {
  std::set<std::vector<long>> out;
  for (int i = first; i <= figure.Points().LastPoint(); ++i) {
    const Point3 p = figure.Position(i);
    out.insert({std::lround(static_cast<double>(p.x) * 1e6), std::lround(static_cast<double>(p.y) * 1e6),
                std::lround(static_cast<double>(p.z) * 1e6)});
  }
  return out;
}

std::set<std::vector<long>> Expected(const std::vector<Point3>& points) {
  std::set<std::vector<long>> out;
  for (const Point3& p : points) {
    out.insert({std::lround(static_cast<double>(p.x) * 1e6), std::lround(static_cast<double>(p.y) * 1e6),
                std::lround(static_cast<double>(p.z) * 1e6)});
  }
  return out;
}

std::vector<Point3> Mapped(Point3 (*f)(const Point3&)) {
  std::vector<Point3> out;
  for (const Point3& p : kCube) out.push_back(f(p));
  return out;
}

}  // namespace

// Each transformation of the whole cube with snapping off adds eight points where the map sends the vertices,
// and the six faces on them.
TEST(TransformSteps, EachTransformationCopiesTheCubeWhereItsMapSendsIt) {
  struct Case {
    const char* name;
    ConstructionStep step;
    Point3 (*map)(const Point3&);
  };
  const Case cases[] = {
      {"translation 1.5 AB", Transform(STEP_TRANSLATION_3D, {0, 1}, "1.5", "A-H"),
       [](const Point3& p) { return p + Point3{3, 0, 0}; }},
      {"dilation about A by 2", Transform(STEP_DILATE_3D, {0}, "2", "A-H"),
       [](const Point3& p) { return p * 2; }},
      {"dilation about G by -1", Transform(STEP_DILATE_3D, {6}, "-1", "A-H"),
       [](const Point3& p) { return Point3{4, 4, 4} - p; }},
      {"3 along the normal of ABC", Transform(STEP_TRANSLATE_ALONG_NORMAL, {0, 1, 2}, "3", "A-H"),
       [](const Point3& p) { return p + Point3{0, 0, 3}; }},
      {"3 along the normal of ACB", Transform(STEP_TRANSLATE_ALONG_NORMAL, {0, 2, 1}, "3", "A-H"),
       [](const Point3& p) { return p - Point3{0, 0, 3}; }},
      // About the edge AE (the z axis), counter-clockwise seen from E: (x, y) -> (-y, x).
      {"90 about AE", Transform(STEP_ROTATION_3D, {1, 0, 4}, "90", "A-H"),
       [](const Point3& p) { return Point3{-p.y, p.x, p.z}; }},
      // About the vertical through the circumcentre (1, 1) of ABC, seen from above.
      {"90 about the normal of ABC", Transform(STEP_ROTATION_3D, {2, 0, 1, 2}, "90", "A-H"),
       [](const Point3& p) { return Point3{2 - p.y, p.x, p.z}; }},
      // The sphere through A, B, D, E is centred at (1, 1, 1); mode 4 turns about the line from it through A.
      {"120 about the centre to A", Transform(STEP_ROTATION_3D, {4, 0, 1, 3, 4}, "120", "A-H"),
       [](const Point3& p) { return Point3{p.z, p.x, p.y}; }},
      // Mode 3 about the line from that centre through the midpoint of AB (1, 0, 0), i.e. parallel to y.
      {"180 about the centre to the middle of AB", Transform(STEP_ROTATION_3D, {3, 0, 1, 3, 4}, "180", "A-H"),
       [](const Point3& p) { return Point3{2 - p.x, p.y, 2 - p.z}; }},
      {"mirror ABF (y = 0)", Transform(STEP_REFLECTION_3D, {0, 1, 5}, "", "A-H"),
       [](const Point3& p) { return Point3{p.x, -p.y, p.z}; }},
      {"mirror ACG (x = y)", Transform(STEP_REFLECTION_3D, {0, 2, 6}, "", "A-H"),
       [](const Point3& p) { return Point3{p.y, p.x, p.z}; }},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    ASSERT_EQ(figure.ExecuteNewStep(c.step), 0) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), 15) << c.name;
    EXPECT_EQ(figure.LastFace(), 11) << c.name;
    EXPECT_EQ(PositionsFrom(figure, 8), Expected(Mapped(c.map))) << c.name;
    // The copy of face k is face 6 + k on the copies of its vertices, the copy of each vertex bearing one more
    // prime.
    for (int f = 0; f < 6; ++f) {
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(figure.FaceAt(6 + f).vertices[k], figure.FaceAt(f).vertices[k] + 8) << c.name;
      }
    }
    EXPECT_EQ(figure.Points().PointLabelText(8), "A'") << c.name;
    // A replay gives the same.
    figure.RebuildFigure(nullptr);
    EXPECT_EQ(PositionsFrom(figure, 8), Expected(Mapped(c.map))) << c.name;
  }
}

// With snapping on, images that fall on points reuse them, and a face the figure holds already is not added.
TEST(TransformSteps, SnappedImagesReuseThePointsAndFacesTheyMeet) {
  struct Case {
    const char* name;
    ConstructionStep step;
    int newPoints;
    int newFaces;
  };
  const Case cases[] = {
      // One edge along x: B, C, F, G are met again, the face BCGF is there already.
      {"translation AB", Transform(STEP_TRANSLATION_3D, {0, 1}, "1", "A-H", true), 4, 5},
      // The cube is symmetric in x = y and about its vertical axis: nothing new.
      {"mirror ACG", Transform(STEP_REFLECTION_3D, {0, 2, 6}, "", "A-H", true), 0, 0},
      {"90 about the normal of ABC", Transform(STEP_ROTATION_3D, {2, 0, 1, 2}, "90", "A-H", true), 0, 0},
      {"360 about AE", Transform(STEP_ROTATION_3D, {1, 0, 4}, "360", "A-H", true), 0, 0},
      // Only the bottom face: its mirror image in z = 0 is itself.
      {"bottom in ABC", Transform(STEP_REFLECTION_3D, {0, 1, 2}, "", "ABCD", true), 0, 0},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    ASSERT_EQ(figure.ExecuteNewStep(c.step), 0) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), 7 + c.newPoints) << c.name;
    EXPECT_EQ(figure.LastFace(), 5 + c.newFaces) << c.name;
  }
}

TEST(TransformSteps, TheHistoryLineNamesTheNewPointsAndTheRepeatThePreviousImage) {
  TypedSpaceFigure figure;
  AddCube(figure);
  ASSERT_EQ(figure.ExecuteNewStep(Transform(STEP_TRANSLATION_3D, {0, 1}, "1.5", "A-H")), 0);
  EXPECT_EQ(LastLine(figure), "A'B'C'D'E'... = pomak  A-H (1.5)*AB");
  ConstructionStep again = Transform(STEP_TRANSLATION_3D, {0, 1}, "1.5", "A-H");
  again.variant = 1;
  ASSERT_EQ(figure.ExecuteNewStep(again), 0);
  // The repeat moves the first copy once more.
  EXPECT_EQ(PositionsFrom(figure, 16), Expected(Mapped([](const Point3& p) { return p + Point3{6, 0, 0}; })));
  // Two primes are shown as a double quote.
  EXPECT_EQ(LastLine(figure), "A\"B\"C\"D\"E\"... = pomak  prethodna slika (1.5)*AB");
  // A third prime is past the labels: with A' and A" taken, the copy of A takes the next subscript.
  ASSERT_EQ(figure.ExecuteNewStep(Transform(STEP_ROTATION_3D, {1, 0, 4}, "90", "AB")), 0);
  EXPECT_EQ(LastLine(figure), "A_0B_0 = rotiraj  AB 90 stupnjevi; os AE");
  ASSERT_EQ(figure.ExecuteNewStep(Transform(STEP_REFLECTION_3D, {0, 1, 5}, "", "C")), 0);
  EXPECT_EQ(LastLine(figure), "C_0 = zrcali  C u zrcalu ABF");
}

TEST(TransformSteps, RefusalsNameTheirCauseAndAddNothing) {
  struct Case {
    const char* name;
    ConstructionStep step;
    short status;
  };
  const Case cases[] = {
      {"factor no number", Transform(STEP_TRANSLATION_3D, {0, 1}, "x+", "A-H"), ERR_UNINTELLIGIBLE},
      {"missing centre", Transform(STEP_DILATE_3D, {40}, "2", "A-H"), ERR_NOT_FOUND},
      {"collinear mirror", Transform(STEP_REFLECTION_3D, {0, 1, 0}, "", "A-H"), ERR_COLLINEAR_POINTS},
      {"collinear plane of the normal", Transform(STEP_TRANSLATE_ALONG_NORMAL, {0, 1, 1}, "1", "A-H"),
       ERR_COLLINEAR_POINTS},
      // An axis of no length turns about nothing.
      {"axis from a point to itself", Transform(STEP_ROTATION_3D, {1, 2, 2}, "30", "A-H"), ERR_COINCIDENT_POINTS},
      {"mode 2 of collinear points", Transform(STEP_ROTATION_3D, {2, 0, 1, 1}, "30", "A-H"), ERR_COLLINEAR_POINTS},
      {"mode 4 of coplanar points", Transform(STEP_ROTATION_3D, {4, 0, 1, 2, 3}, "30", "A-H"), ERR_COPLANAR_POINTS},
      {"mode 3 without its fourth point", Transform(STEP_ROTATION_3D, {3, 0, 1, 2, -1}, "30", "A-H"), ERR_NOT_FOUND},
      {"mode 5", Transform(STEP_ROTATION_3D, {5, 0, 1, 2, 3}, "30", "A-H"), ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    EXPECT_EQ(figure.ExecuteNewStep(c.step), c.status) << c.name;
    EXPECT_EQ(figure.Points().LastPoint(), 7) << c.name;
    EXPECT_EQ(figure.LastFace(), 5) << c.name;
    EXPECT_EQ(figure.History().DoneList().size(), 1u) << c.name;
  }
}

// A rotation by a measured angle (not a plain number) is refused.
TEST(TransformSteps, TheRotationAngleMustBeAPlainNumber) {
  TypedSpaceFigure figure;
  AddCube(figure);
  EXPECT_EQ(figure.ExecuteNewStep(Transform(STEP_ROTATION_3D, {1, 0, 4}, "A", "A-H")), ERR_UNINTELLIGIBLE);
  EXPECT_EQ(figure.Points().LastPoint(), 7);
}

// A copied round surface gets an id of its own, and keeps it on every replay, so later steps that name it by id
// still find it.
TEST(TransformSteps, CopiedRoundSurfacesKeepIdsOfTheirOwnAcrossReplays) {
  TypedSpaceFigure figure;
  const short O = AddFreePoint(figure, {1, 1, 1});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, -1, 1}, {"2"})), 0);
  const short P = AddFreePoint(figure, {5, 1, 1});
  ASSERT_EQ(figure.LastRoundSurface(), 0);
  const int sourceId = figure.RoundSurfaceAt(0).idCode / 100;
  ASSERT_EQ(figure.ExecuteNewStep(Transform(STEP_TRANSLATION_3D, {O, P}, "1", "AB")), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  const int copyId = figure.RoundSurfaceAt(1).idCode / 100;
  EXPECT_NE(copyId, sourceId);
  // The copies of A (the centre) and B (the sphere's point) follow P = C.
  EXPECT_EQ(figure.RoundSurfaceAt(1).points[0], 3);
  ExpectPoint(figure.Position(figure.RoundSurfaceAt(1).points[0]), {5, 1, 1});
  EXPECT_EQ(figure.RoundSurfaceAt(1).r[0], 2);
  for (int k = 0; k < 2; ++k) {
    figure.RebuildFigure(nullptr);
    ASSERT_EQ(figure.LastRoundSurface(), 1);
    EXPECT_EQ(figure.RoundSurfaceAt(0).idCode / 100, sourceId);
    EXPECT_EQ(figure.RoundSurfaceAt(1).idCode / 100, copyId);
  }
  EXPECT_EQ(figure.FindRoundSurfaceById(copyId), 1);
}

// A replay whose source points are gone keeps the point count of the first run, so later points keep their
// numbers.
TEST(TransformSteps, AFailedReplayKeepsThePointCountOfItsFirstRun) {
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0});
  const short B = AddFreePoint(figure, {1, 0, 0});
  ASSERT_EQ(figure.ExecuteNewStep(Transform(STEP_TRANSLATION_3D, {A, B}, "1", "AB")), 0);
  const short C = AddFreePoint(figure, {7, 7, 7});
  ASSERT_EQ(C, 4);
  // The factor no longer reads as a number: the step fails, its two points stay as placeholders.
  StepList steps = figure.History().DoneList();
  SetStepTextPiece(steps[2], 0, "?");
  figure.History().ReplaceDoneList(steps);
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(figure.Points().LastPoint(), 4);
  ExpectPoint(figure.Position(4), {7, 7, 7});
}

TEST(FootSteps, FeetNormalsAndCommonPerpendicularsLandWhereTheyShould) {
  TypedSpaceFigure figure;
  AddCube(figure);
  // The foot from G (2,2,2) on the diagonal AC of the bottom: (2,2,0) = C; on the line AB: (2,0,0).
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FOOT_ON_LINE_3D, {0, 1, 6, 0}, {"", "", "AB"})), 0);
  ExpectPoint(figure.Position(8), {2, 0, 0});
  EXPECT_EQ(LastLine(figure), "I = nožište visine iz G okomito na AB");
  EXPECT_EQ(figure.LastFace(), 6);
  EXPECT_EQ(figure.FaceAt(6).vertexCount, 2);
  // The cube is a solid group: the foot joins it only when all three points are of it.
  EXPECT_EQ(figure.Points().Definition(8).group, figure.Points().Definition(0).group);
  // The foot from G on the plane of A, B, H (x + ... : the plane through A, B, H is y = z).
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FOOT_ON_PLANE, {0, 1, 7, 2, -1}, {"", "", "ABH"})), 0);
  ExpectPoint(figure.Position(9), {2, 1, 1});
  // Onto the coordinate plane z = 0 (mode 3).
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FOOT_ON_PLANE, {0, 1, 2, 6, 3}, {"", "", "xy"})), 0);
  ExpectPoint(figure.Position(10), {2, 2, 0});
  // The normal of ABD at B of length 3, and the cross product's own length (4).
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_PLANE_NORMAL, {0, 1, 3, 0}, {"3", "", "ABD"})), 0);
  ExpectPoint(figure.Position(11), {2, 0, 3});
  EXPECT_EQ(LastLine(figure), "BL = okomica na ravninu(ABD,3)");
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_PLANE_NORMAL, {0, 1, 3, 1}, {"", "", "ABD"})), 0);
  ExpectPoint(figure.Position(12), {2, 0, 4});
  EXPECT_EQ(LastLine(figure), "BM = okomica na ravninu(ABD)");
  // The skew lines AB (y = z = 0) and DH (x = 0, y = 2): the common perpendicular runs from A to D.
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_COMMON_PERPENDICULAR, {0, 1, 3, 7}, {"AB", "DH"})), 0);
  ExpectPoint(figure.Position(13), {0, 0, 0});
  ExpectPoint(figure.Position(14), {0, 2, 0});
  EXPECT_EQ(LastLine(figure), "NO okomito na AB, DH");
  // Relative coordinates: A + 0.5 AB + 0.25 AD.
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_POINT_RELATIVE_3D, {2, 0, 1, 3}, {"0.5", "0.25"})), 0);
  ExpectPoint(figure.Position(15), {1, 0.5, 0});
}

TEST(FootSteps, FailuresKeepTheirPlaceholders) {
  struct Case {
    const char* name;
    ConstructionStep step;
    short status;
    int placeholders;
  };
  const Case cases[] = {
      {"foot on a line of one point", MakeFigureStep(STEP_FOOT_ON_LINE_3D, {0, 0, 6, 0}), ERR_COINCIDENT_POINTS, 1},
      {"foot on a flat plane", MakeFigureStep(STEP_FOOT_ON_PLANE, {0, 1, 1, 6, -1}), ERR_COLLINEAR_POINTS, 1},
      {"normal no number", MakeFigureStep(STEP_PLANE_NORMAL, {0, 1, 2, 0}, {"x+"}), ERR_UNINTELLIGIBLE, 1},
      {"normal of collinear points", MakeFigureStep(STEP_PLANE_NORMAL, {0, 1, 1, 1}), ERR_COLLINEAR_POINTS, 1},
      {"parallel lines", MakeFigureStep(STEP_COMMON_PERPENDICULAR, {0, 1, 3, 2}), ERR_COPLANAR_POINTS, 2},
      {"missing point", MakeFigureStep(STEP_COMMON_PERPENDICULAR, {0, 1, 3, 60}), ERR_NOT_FOUND, 2},
  };
  for (const Case& c : cases) {
    TypedSpaceFigure figure;
    AddCube(figure);
    ConstructionStep step = c.step;
    EXPECT_EQ(figure.ExecuteNewStep(step), c.status) << c.name;
    // A replay of such a step (from a file) keeps its placeholders.
    StepList steps = figure.History().DoneList();
    steps.push_back(step);
    figure.History().ReplaceDoneList(steps);
    figure.RebuildFigure(nullptr);
    EXPECT_EQ(figure.Points().LastPoint(), 7 + c.placeholders) << c.name;
    EXPECT_FALSE(figure.PointExists(8)) << c.name;
  }
}
