// The steps that change faces in place, on the cube of edge 2 on the origin: adding and deleting a face (a face
// deleted, added again and deleted once more is deleted), its colour, transparency, and dividing a face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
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

ConstructionStep DeleteFace(const std::string& labels) { return MakeFigureStep(STEP_ADD_OR_DELETE_FACE, {}, {labels}); }

ConstructionStep AddFace(std::vector<short> vertices) {
  ConstructionStep step = MakeFigureStep(STEP_ADD_OR_DELETE_FACE, vertices, {"ABC"});
  step.operands[39] = static_cast<short>(vertices.size());
  step.variant = 1;
  return step;
}

int Existing(const SpaceFigure& figure) {
  int n = 0;
  for (int f = 0; f <= figure.LastFace(); ++f) n += figure.FaceAt(f).exists != 0 ? 1 : 0;
  return n;
}

}  // namespace

TEST(FaceAttributeSteps, AFaceDeletedAddedAgainAndDeletedOnceMoreIsDeleted) {
  TypedSpaceFigure figure;
  AddCube(figure);
  ASSERT_EQ(figure.ExecuteNewStep(AddFace({0, 1, 2})), 0);
  EXPECT_EQ(LastLine(figure), "dodaj strana poliedra ABC");
  EXPECT_EQ(Existing(figure), 7);
  ASSERT_EQ(figure.ExecuteNewStep(DeleteFace("ABC")), 0);
  EXPECT_EQ(Existing(figure), 6);
  // Deleting it twice leaves it deleted without an error.
  ASSERT_EQ(figure.ExecuteNewStep(DeleteFace("ABC")), 0);
  ASSERT_EQ(figure.ExecuteNewStep(AddFace({0, 1, 2})), 0);
  EXPECT_EQ(Existing(figure), 7);
  ASSERT_EQ(figure.ExecuteNewStep(DeleteFace("ABC")), 0);
  EXPECT_EQ(Existing(figure), 6);
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(Existing(figure), 6);
  EXPECT_EQ(figure.ExecuteNewStep(DeleteFace("ABG")), ERR_NOT_FOUND);
}

TEST(FaceAttributeSteps, ColoursTransparencyAndDivision) {
  TypedSpaceFigure figure;
  AddCube(figure);
  // The bottom face ABCD in colour 4.
  ConstructionStep colour = MakeFigureStep(STEP_FACE_COLOUR, {-1, 4, 0, 1, 2, 3}, {"ABCD"});
  colour.operands[39] = 4;
  ASSERT_EQ(figure.ExecuteNewStep(colour), 0);
  int bottom = -1;
  for (int f = 0; f <= figure.LastFace(); ++f) {
    if (FindFaceVertex(figure.FaceAt(f), 0) >= 0 && FindFaceVertex(figure.FaceAt(f), 2) >= 0) bottom = f;
  }
  ASSERT_GE(bottom, 0);
  EXPECT_EQ(figure.FaceAt(bottom).fillColor, 4);
  ConstructionStep opaque = MakeFigureStep(STEP_OPAQUE_FACES, {-1, 0, 1, 2, 3});
  opaque.operands[39] = 4;
  ASSERT_EQ(figure.ExecuteNewStep(opaque), 0);
  EXPECT_EQ(figure.FaceAt(bottom).flag, 1);
  // The line names the face's vertices in its own order (the bottom runs D, C, B, A: counter-clockwise seen from
  // outside, below).
  EXPECT_EQ(LastLine(figure), "prozirno DCBA");
  ASSERT_EQ(figure.ExecuteNewStep(opaque), 0);
  EXPECT_EQ(figure.FaceAt(bottom).flag, 0);
  // Divided at its centre: four triangles about (1, 1, 0).
  ConstructionStep divide = MakeFigureStep(STEP_DIVIDED_FACE, {-1, 0, 1, 2, 3}, {"ABCD"});
  divide.operands[38] = 4;
  divide.variant = 1;
  const int faces = figure.LastFace();
  ASSERT_EQ(figure.ExecuteNewStep(divide), 0);
  EXPECT_EQ(figure.LastFace(), faces + 4);
  ExpectPoint(figure.Position(figure.Points().LastPoint()), {1, 1, 0});
  EXPECT_EQ(figure.FaceAt(bottom).exists, 0);
  EXPECT_EQ(figure.FaceAt(faces + 1).fillColor, 4);
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(figure.LastFace(), faces + 4);
  EXPECT_EQ(figure.FaceAt(faces + 1).fillColor, 4);
}

// Steps of older documents name their face by its index or typed labels and their round surface by its index or
// its kind and points; replayed once, they hold the newer form, which later replays read.
TEST(FaceAttributeSteps, OlderStepsAreReadInTheirFormAndLeftInTodays) {
  TypedSpaceFigure figure;
  AddCube(figure);
  // The disk about A with its axis through B.
  const ConstructionStep disk = MakeFigureStep(STEP_DISK, {0, 1}, {"1"});
  ASSERT_EQ(figure.ExecuteNewStep(disk), 0);
  const int surface = figure.LastRoundSurface();
  ASSERT_GE(surface, 0);
  const RoundSurface& record = figure.RoundSurfaceAt(surface);
  const int id = RoundSurfaceId(record);
  struct Case {
    const char* what;
    int version;
    ConstructionStep step;
    int idOperand;      // where the surface id is written, -1 for a face step
    int firstVertex;    // where the face's vertices are written
    int countOperand;
  };
  ConstructionStep colourByLabels = MakeFigureStep(STEP_FACE_COLOUR, {-1, 4}, {"ABCD"});
  ConstructionStep colourByIndex = MakeFigureStep(STEP_FACE_COLOUR, {2, 6}, {""});
  ConstructionStep opaqueByIndex = MakeFigureStep(STEP_OPAQUE_FACES, {3});
  ConstructionStep divideByIndex = MakeFigureStep(STEP_DIVIDED_FACE, {4}, {"x"});
  divideByIndex.variant = 1;
  ConstructionStep fillByPoints =
      MakeFigureStep(STEP_FILL_COLOUR, {-1, 7, record.kind, record.points[0], record.points[1], record.points[2]});
  ConstructionStep fillByIndex = MakeFigureStep(STEP_FILL_COLOUR, {static_cast<short>(surface), 8});
  ConstructionStep traceByPoints =
      MakeFigureStep(STEP_TRACE_COLOUR, {-1, 9, record.kind, record.points[0], record.points[1], record.points[2]});
  ConstructionStep surfaceOpaque =
      MakeFigureStep(STEP_OPAQUE_FACES, {-1, record.kind, record.points[0], record.points[1], record.points[2]});
  surfaceOpaque.variant = 1;
  const Case cases[] = {
      {"face colour by labels, version 15", 15, colourByLabels, -1, 2, 39},
      {"face colour by index, version 15", 15, colourByIndex, -1, 2, 39},
      {"opacity of a face by index, version 12", 12, opaqueByIndex, -1, 1, 39},
      {"divided face by index, version 15", 15, divideByIndex, -1, 1, 38},
      {"fill colour by kind and points, version 20", 20, fillByPoints, 2, -1, -1},
      {"fill colour by index, version 15", 15, fillByIndex, 2, -1, -1},
      {"trace colour by kind and points, version 22", 22, traceByPoints, 2, -1, -1},
      {"opacity of a surface by kind and points, version 16", 16, surfaceOpaque, 9, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypedSpaceFigure old;
    AddCube(old);
    ASSERT_EQ(old.ExecuteNewStep(disk), 0);
    old.SetStepFormVersion(c.version);
    ASSERT_EQ(old.ExecuteNewStep(c.step), 0);
    old.SetStepFormVersion(0);
    const ConstructionStep& kept = old.History().DoneList().back();
    if (c.idOperand >= 0) {
      EXPECT_EQ(kept.operands[c.idOperand], id);
    } else {
      const int n = kept.operands[c.countOperand];
      ASSERT_GE(n, 3);
      std::vector<short> listed(kept.operands + c.firstVertex, kept.operands + c.firstVertex + n);
      // The vertices name one face of the cube.
      bool named = false;
      for (int f = 0; f <= 5; ++f) {
        const Face& face = old.FaceAt(f);
        bool all = face.vertexCount == n;
        for (const short p : listed) all = all && FindFaceVertex(face, p) >= 0;
        named = named || all;
      }
      EXPECT_TRUE(named);
    }
    // Today's replay reads what the step holds now and gives the same figure.
    const Face lastFace = old.FaceAt(old.LastFace());
    const RoundSurface lastSurface = old.RoundSurfaceAt(surface);
    old.RebuildFigure(nullptr);
    EXPECT_EQ(old.FaceAt(old.LastFace()).fillColor, lastFace.fillColor);
    EXPECT_EQ(old.FaceAt(old.LastFace()).flag, lastFace.flag);
    EXPECT_EQ(old.RoundSurfaceAt(surface).fillColour, lastSurface.fillColour);
    EXPECT_EQ(old.RoundSurfaceAt(surface).pen.color, lastSurface.pen.color);
    EXPECT_EQ(old.RoundSurfaceAt(surface).transparent, lastSurface.transparent);
  }
  // A step of today's version is read as it is: the index in operand 0 means nothing.
  EXPECT_EQ(figure.ExecuteNewStep(colourByIndex), ERR_NOT_FOUND);
}
