// The steps that change faces in place, on the cube of edge 2 on the origin: adding and deleting a face (a face
// deleted, added again and deleted once more is deleted), its colour, transparency, and dividing a face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "space/SpaceFigure.h"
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
