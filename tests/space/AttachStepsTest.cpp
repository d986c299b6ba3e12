// Attaching on the cube of edge 2 on the origin: a copy of the cube glued by one of its triangles onto a target
// triangle (turned, scaled, half-turned; the common face hidden; refused when the triangles do not match), and
// regular polygons standing on an edge at an angle to a plane. The expected corners are worked out by hand from
// where the target lies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "space/model/SpaceFigure.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

void AddCube(SpaceFigure& figure) {
  ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
  cube.variant = 1;
  ASSERT_EQ(figure.ExecuteNewStep(cube), 0);
}

// The live point at p, -1 when none.
short PointAt(const SpaceFigure& figure, const Point3& p) {
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    if (figure.PointExists(i) && Distance3(figure.Position(i), p) < 1e-12L) return static_cast<short>(i);
  }
  return -1;
}

std::string LabelsOf(const SpaceFigure& figure, int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += figure.Points().PointLabelText(i);
  return text;
}

// The face whose vertices are exactly those points, -1 when none is live.
int LiveFace(const SpaceFigure& figure, std::vector<short> points) {
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists == 0 || face.vertexCount != static_cast<int>(points.size())) continue;
    bool all = true;
    for (const short p : points) all = all && FindFaceVertex(face, p) >= 0;
    if (all) return f;
  }
  return -1;
}

ConstructionStep Attach(const std::vector<short>& six, short hidden, const std::string& copied) {
  std::vector<short> operands = six;
  operands.push_back(hidden);
  return MakeFigureStep(STEP_ATTACH_POLYGON_3D, operands, {copied});
}

struct Corner {
  double x, y, z;
};

}  // namespace

// Each case glues a copy of the whole cube by the triangle A1 A2 A3 onto B1 B2 B3 (all given by position) and
// names the corners the copy must have; those the figure holds already are reused, the others are new.
TEST(AttachSteps, ACopyLandsOnTheTargetTriangle) {
  struct Case {
    const char* what;
    Corner a[3];
    Corner b[3];
    int newPoints;
    Corner farCorner;  // a new corner of the copy
  };
  const Case cases[] = {
      // The bottom triangle onto the side x = 2: a quarter turn; the copy fills x 2..4.
      {"turned onto a side", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{2, 0, 0}, {2, 2, 0}, {2, 0, 2}}, 4, {4, 2, 2}},
      // The bottom triangle onto itself reversed along its first edge: half a turn about a perpendicular of the
      // edge, so the copy hangs below the cube.
      {"half a turn first", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{2, 0, 0}, {0, 0, 0}, {2, 2, 0}}, 4, {0, 2, -2}},
      // Onto a triangle twice the size beside the cube, on free points: a cube of edge 4.
      {"twice the size", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{10, 0, 0}, {14, 0, 0}, {10, 4, 0}}, 5, {14, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypedSpaceFigure figure;
    AddCube(figure);
    const std::string cube = LabelsOf(figure, 0, 7);
    std::vector<short> six;
    for (const Corner& p : c.a) six.push_back(PointAt(figure, {p.x, p.y, p.z}));
    for (const Corner& p : c.b) {
      short point = PointAt(figure, {p.x, p.y, p.z});
      if (point < 0) point = AddFreePoint(figure, {p.x, p.y, p.z});
      six.push_back(point);
    }
    const int points = figure.Points().LastPoint();
    const int faces = figure.LastFace();
    ASSERT_EQ(figure.ExecuteNewStep(Attach(six, -1, cube)), 0);
    EXPECT_EQ(figure.Points().LastPoint(), points + c.newPoints);
    EXPECT_GE(PointAt(figure, {c.farCorner.x, c.farCorner.y, c.farCorner.z}), points + 1);
    // The copy's image of A1 A2 A3 is B1 B2 B3 (reused, not doubled).
    for (int k = 0; k < 3; ++k) EXPECT_EQ(PointAt(figure, figure.Position(six[3 + k])), six[3 + k]);
    // Six faces copied but the one that lies on a face of the figure already.
    const int copied = figure.LastFace() - faces;
    EXPECT_EQ(copied, c.newPoints == 4 ? 5 : 6);
    // A replay puts everything where it was.
    const Point3 far = figure.Position(figure.Points().LastPoint());
    figure.RebuildFigure(nullptr);
    EXPECT_EQ(figure.Points().LastPoint(), points + c.newPoints);
    ExpectPoint(figure.Position(figure.Points().LastPoint()), far);
  }
}

// Gluing the cube onto its top face hides that common face, and the line names the new points and both
// triangles.
TEST(AttachSteps, TheCommonFaceIsHidden) {
  TypedSpaceFigure figure;
  AddCube(figure);
  const short a[3] = {PointAt(figure, {0, 0, 0}), PointAt(figure, {2, 0, 0}), PointAt(figure, {2, 2, 0})};
  const short b[3] = {PointAt(figure, {0, 0, 2}), PointAt(figure, {2, 0, 2}), PointAt(figure, {2, 2, 2})};
  const int top = LiveFace(figure, {b[0], b[1], b[2], PointAt(figure, {0, 2, 2})});
  ASSERT_GE(top, 0);
  ASSERT_EQ(figure.ExecuteNewStep(Attach({a[0], a[1], a[2], b[0], b[1], b[2]}, static_cast<short>(top),
                                         LabelsOf(figure, 0, 7))),
            0);
  EXPECT_EQ(figure.FaceAt(top).exists, 0);
  EXPECT_GE(PointAt(figure, {0, 0, 4}), 8);
  const std::string tri = LabelsOf(figure, a[0], a[0]) + LabelsOf(figure, a[1], a[1]) + LabelsOf(figure, a[2], a[2]);
  const std::string target =
      LabelsOf(figure, b[0], b[0]) + LabelsOf(figure, b[1], b[1]) + LabelsOf(figure, b[2], b[2]);
  EXPECT_EQ(LastLine(figure), LabelsOf(figure, 8, 11) + " = pripoji " + LabelsOf(figure, 0, 7) + "  " + target +
                                  "  " + tri);
}

// Triangles that do not match in the given vertex order, or a first edge of no length, are refused with 123 and
// nothing is added; a point that is not there, with 2.
TEST(AttachSteps, UnmatchedTrianglesAreRefused) {
  TypedSpaceFigure figure;
  AddCube(figure);
  const short A = PointAt(figure, {0, 0, 0}), B = PointAt(figure, {2, 0, 0}), C = PointAt(figure, {2, 2, 0});
  const short D = PointAt(figure, {0, 2, 0}), E = PointAt(figure, {0, 0, 2});
  const std::string cube = LabelsOf(figure, 0, 7);
  struct Case {
    const char* what;
    std::vector<short> six;
    short status;
  };
  const Case refused[] = {
      {"the same triangle in another vertex order", {A, B, C, A, C, B}, ERR_WRONG_MATCH},
      {"a first edge of no length", {A, A, C, A, B, C}, ERR_WRONG_MATCH},
      {"a point that is not there", {A, B, C, A, B, 99}, ERR_NOT_FOUND},
  };
  const int points = figure.Points().LastPoint();
  const int faces = figure.LastFace();
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(figure.ExecuteNewStep(Attach(c.six, -1, cube)), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), points);
    EXPECT_EQ(figure.LastFace(), faces);
  }
  // A B D onto A B E is a quarter turn of the cube about AB, to the side y < 0.
  ASSERT_EQ(figure.ExecuteNewStep(Attach({A, B, D, A, B, E}, -1, cube)), 0);
  EXPECT_EQ(figure.Points().LastPoint(), points + 4);
  EXPECT_GE(PointAt(figure, {0, -2, 2}), points + 1);
}

// The regular polygon on the edge AB of the plane ABC, A (0, 0, 0), B (1, 0, 0), C (0, 1, 0): at 0 degrees in
// the plane on C's side, at 180 on the other side, at 90 standing up on the side of AB x BC (+z).
TEST(AttachSteps, ARegularPolygonStandsOnAnEdge) {
  const double h = std::sqrt(3.0) / 2;
  struct Case {
    int sides;
    const char* angle;
    std::vector<Corner> added;
  };
  const Case cases[] = {
      {3, "0", {{0.5, h, 0}}},
      {3, "180", {{0.5, -h, 0}}},
      {3, "90", {{0.5, 0, h}}},
      {4, "90", {{1, 0, 1}, {0, 0, 1}}},
      {4, "45", {{1, std::sqrt(0.5), std::sqrt(0.5)}, {0, std::sqrt(0.5), std::sqrt(0.5)}}},
      {6, "0", {{1.5, h, 0}, {1, 2 * h, 0}, {0, 2 * h, 0}, {-0.5, h, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sides) + " sides at " + c.angle);
    TypedSpaceFigure figure;
    const short A = AddFreePoint(figure, {0, 0, 0});
    const short B = AddFreePoint(figure, {1, 0, 0});
    const short C = AddFreePoint(figure, {0, 1, 0});
    ASSERT_EQ(figure.ExecuteNewStep(
                  MakeFigureStep(STEP_REGULAR_POLYGON_ON_EDGE_3D, {A, B, C, static_cast<short>(c.sides), 5}, {c.angle})),
              0);
    ASSERT_EQ(figure.Points().LastPoint(), 2 + c.sides - 2);
    for (std::size_t k = 0; k < c.added.size(); ++k) {
      ExpectPoint(figure.Position(3 + static_cast<int>(k)), {c.added[k].x, c.added[k].y, c.added[k].z});
    }
    ASSERT_EQ(figure.LastFace(), 0);
    const Face& face = figure.FaceAt(0);
    ASSERT_EQ(face.vertexCount, c.sides);
    EXPECT_EQ(face.vertices[0], A);
    EXPECT_EQ(face.vertices[1], B);
    EXPECT_EQ(face.vertices[c.sides - 1], 2 + c.sides - 2);
    EXPECT_EQ(face.fillColor, 5);
  }
}

TEST(AttachSteps, ARegularPolygonsLineAndFailures) {
  TypedSpaceFigure figure;
  const short A = AddFreePoint(figure, {0, 0, 0});
  const short B = AddFreePoint(figure, {1, 0, 0});
  const short C = AddFreePoint(figure, {0, 1, 0});
  const short D = AddFreePoint(figure, {3, 0, 0});
  ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_REGULAR_POLYGON_ON_EDGE_3D, {A, B, C, 5, -1}, {"30"})), 0);
  EXPECT_EQ(LastLine(figure), "ABEFG|ABC = 30");
  EXPECT_EQ(figure.FaceAt(0).fillColor, 1);
  // Each failure keeps the n - 2 points of the polygon as placeholders.
  struct Case {
    const char* what;
    std::vector<short> operands;
    const char* angle;
    short status;
  };
  const Case failing[] = {
      {"collinear", {A, B, D, 5, 1}, "30", ERR_COLLINEAR_POINTS},
      {"angle no number", {A, B, C, 5, 1}, "x", ERR_UNINTELLIGIBLE},
      {"angle a point", {A, B, C, 5, 1}, "A", ERR_UNINTELLIGIBLE},
      {"unknown point", {A, B, 77, 5, 1}, "30", ERR_NOT_FOUND},
  };
  for (const Case& c : failing) {
    SCOPED_TRACE(c.what);
    const int points = figure.Points().LastPoint();
    const int faces = figure.LastFace();
    const ConstructionStep step = MakeFigureStep(STEP_REGULAR_POLYGON_ON_EDGE_3D, c.operands, {c.angle});
    EXPECT_EQ(figure.ExecuteNewStep(step), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), points + 3);
    EXPECT_EQ(figure.LastFace(), faces);
  }
}
