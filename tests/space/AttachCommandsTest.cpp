// Attaching through the space window's modeless inputs: a copy of the cuboid glued onto its own top (GLUE3,
// "Pripoji kopiju ...") and a square hinged on an edge (HINGE, "Pripajanje mnogokuta u prostoru ...").
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class AttachCommands : public SpaceWindowFixture {
 protected:
  void SetUp() override {
    backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  }
  short Point(const char* label) const { return static_cast<short>(window_->Points().FindPointByLabel(label)); }
  Point3 At(const char* label) const { return window_->Space().Position(Point(label)); }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
};

// The cuboid's bottom ABC glued onto its top EFG: a second cuboid on top, four new corners above the top ones.
TEST_F(AttachCommands, ACopyGluedOntoTheTop) {
  ASSERT_EQ(MenuCommand("KES3MENU", {"Tijela", "Pripoji kopiju ..."}), CM_GLUE_FIGURE);
  SpaceFigure& figure = window_->Space();
  const Point3 up = At("E") - At("A");
  ASSERT_LT(Distance3(At("F") - At("B"), up), 1e-12L);  // E F G H stand above A B C D
  const int points = figure.Points().LastPoint();
  const int faces = figure.LastFace();
  ASSERT_TRUE(window_->ExecuteCommand(CM_GLUE_FIGURE));
  HeadlessDialog* glue = OpenDialog("GLUE3");
  ASSERT_NE(glue, nullptr);
  glue->Type(INPUT::EDITS.At(2), "EFG");
  glue->Press(INPUT::DO);
  ASSERT_EQ(Steps(), 2u);
  const ConstructionStep& step = window_->History().DoneList().back();
  EXPECT_EQ(step.code, STEP_ATTACH_POLYGON_3D);
  ASSERT_EQ(figure.Points().LastPoint(), points + 4);
  // Each new corner stands one height above a top corner.
  for (const char* top : {"E", "F", "G", "H"}) {
    bool found = false;
    for (int i = points + 1; i <= points + 4; ++i) {
      found = found || Distance3(figure.Position(i), At(top) + up) < 1e-12L;
    }
    EXPECT_TRUE(found) << top;
  }
  // The copy's bottom is the top face, not doubled; the common face (the top, four vertices) is removed, as the
  // dialog's first choice says.
  EXPECT_EQ(figure.LastFace(), faces + 5);
  ASSERT_GE(step.operands[6], 0);
  const Face& common = figure.FaceAt(step.operands[6]);
  EXPECT_EQ(common.vertexCount, 4);
  EXPECT_EQ(common.exists, 0);
  EXPECT_GE(FindFaceVertex(common, Point("E")), 0);
  EXPECT_GE(FindFaceVertex(common, Point("G")), 0);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  // Triangles that do not match are refused with their message and leave nothing.
  glue->Type(INPUT::EDITS.At(1), "ABC");
  glue->Type(INPUT::EDITS.At(2), "EGF");
  glue->Press(INPUT::DO);
  EXPECT_EQ(LastBoxText(backend_), "pogrešno usklađeno");
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(figure.Points().LastPoint(), points + 4);
}

// A square on the edge AB standing at a right angle on the plane ABC.
TEST_F(AttachCommands, ASquareHingedOnAnEdge) {
  ASSERT_EQ(MenuCommand("KES3MENU", {"Tijela", "Pripajanje mnogokuta u prostoru ..."}), CM_ATTACH_POLYGON_IN_SPACE);
  SpaceFigure& figure = window_->Space();
  const int points = figure.Points().LastPoint();
  ASSERT_TRUE(window_->ExecuteCommand(CM_ATTACH_POLYGON_IN_SPACE));
  HeadlessDialog* hinge = OpenDialog("HINGE");
  ASSERT_NE(hinge, nullptr);
  hinge->Type(INPUT::EDITS.At(0), "4");
  hinge->Type(INPUT::EDITS.At(1), "ABC");
  hinge->Type(INPUT::EDITS.At(2), "90");
  hinge->Press(INPUT::DO);
  ASSERT_EQ(Steps(), 2u);
  ASSERT_EQ(figure.Points().LastPoint(), points + 2);
  const Face& square = figure.FaceAt(figure.LastFace());
  ASSERT_EQ(square.vertexCount, 4);
  const Point3 a = At("A"), b = At("B");
  const Point3 p = figure.Position(points + 1), q = figure.Position(points + 2);
  const Real side = Distance3(a, b);
  EXPECT_NEAR(static_cast<double>(Distance3(b, p)), static_cast<double>(side), 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance3(p, q)), static_cast<double>(side), 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance3(q, a)), static_cast<double>(side), 1e-12);
  // Standing on the plane ABC: BP along its normal.
  Point3 normal;
  ASSERT_TRUE(PlaneNormal3(a, b, At("C"), normal, true));
  EXPECT_NEAR(std::fabs(static_cast<double>(Dot3(p - b, normal))), static_cast<double>(side), 1e-12);

  // An angle that is no number is refused with its message and leaves nothing.
  hinge->Type(INPUT::EDITS.At(1), "ABC");
  hinge->Type(INPUT::EDITS.At(2), "x");
  hinge->Press(INPUT::DO);
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(figure.Points().LastPoint(), points + 2);
}

// The sum of the vectors AB and AD from E, through "Konstrukcije > Vektorski zbroj ...": the point E + AB + AD and
// the segment from E to it.
TEST_F(AttachCommands, AVectorSum) {
  ASSERT_EQ(MenuCommand("KES3MENU", {"Konstrukcije", "Vektorski zbroj ..."}), CM_VECTOR_SUM);
  SpaceFigure& figure = window_->Space();
  const int points = figure.Points().LastPoint();
  const int faces = figure.LastFace();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "ab ad; e").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_VECTOR_SUM));
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_VECTOR_SUM);
  ASSERT_EQ(figure.Points().LastPoint(), points + 1);
  const Point3 sum = At("E") + (At("B") - At("A")) + (At("D") - At("A"));
  EXPECT_LT(Distance3(figure.Position(points + 1), sum), 1e-12L);
  ASSERT_EQ(figure.LastFace(), faces + 1);
  const Face& segment = figure.FaceAt(faces + 1);
  EXPECT_EQ(segment.vertexCount, 2);
  EXPECT_EQ(segment.vertices[0], Point("E"));
  EXPECT_EQ(segment.vertices[1], points + 1);
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

}  // namespace
