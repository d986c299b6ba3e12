// The perpendiculars and the piercing point of the space window, run through its menu on the headless back end on
// the cube of edge 2 on the origin (A (0,0,0), B (2,0,0), C (2,2,0), D (0,2,0), E..H the same at z = 2): each
// dialog's proposals, the point it adds (worked out here) and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/TransformCubeWindow.h"
#include "tests/support/WindowAnswers.h"

namespace {

class FeetCommands : public CubeSpaceWindow {
 protected:
  // The newest face is the segment from point a to point b (in either order).
  void ExpectNewestSegment(int a, int b) {
    const Face& face = Figure().FaceAt(Figure().LastFace());
    ASSERT_EQ(face.vertexCount, 2);
    EXPECT_TRUE((face.vertices[0] == a && face.vertices[1] == b) || (face.vertices[0] == b && face.vertices[1] == a));
  }
};

// The normal on the plane ABC erected at B: of the typed length, or the cross product BC x BA itself (length 4).
TEST_F(FeetCommands, TheNormalToAPlaneIsErectedAtItsSecondPoint) {
  backend_.QueueDialog(DialogScript("CROSSPR").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_NORMAL_TO_PLANE));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(CROSSPR::PLANE).text, "ABC");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(CROSSPR::LENGTH).text, "1.0");
  ASSERT_EQ(LastPoint(), 8);
  ExpectPoint(Figure().Position(8), {2, 0, 1}, 1e-12);
  ExpectNewestSegment(1, 8);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_PLANE_NORMAL);

  backend_.QueueDialog(DialogScript("CROSSPR").Type(CROSSPR::PLANE, "efg").Check(CROSSPR::BY_CROSS_PRODUCT).Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_NORMAL_TO_PLANE));
  // EFG at z = 2: F + FG x FE = (2, 0, 2) + (0, 0, 4).
  ASSERT_EQ(LastPoint(), 9);
  ExpectPoint(Figure().Position(9), {2, 0, 6}, 1e-12);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  // A plane of too few known points is refused before a step is built; collinear points by the step.
  const std::size_t before = Steps();
  backend_.QueueDialog(DialogScript("CROSSPR").Type(CROSSPR::PLANE, "AQ").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_NORMAL_TO_PLANE));
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  backend_.QueueDialog(DialogScript("CROSSPR").Type(CROSSPR::PLANE, "AAB").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_NORMAL_TO_PLANE));
  EXPECT_EQ(BoxTexts(backend_).size(), 2u);
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(LastPoint(), 9);
}

// The segment AG pierces the plane BDE (x + y + z = 2) at a third of its length.
TEST_F(FeetCommands, ThePiercingPointOfASegmentAndAPlane) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_INTERSECT_LINE_LINE));
  HeadlessDialog* dialog = OpenDialog("INTSP");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(0)), "HG");
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(1)), "ABC");
  dialog->Type(INPUT::EDITS.At(0), "ag");
  dialog->Type(INPUT::EDITS.At(1), "BDE");
  dialog->Press(INPUT::DO);
  ASSERT_EQ(LastPoint(), 8);
  ExpectPoint(Figure().Position(8), {2.0L / 3, 2.0L / 3, 2.0L / 3}, 1e-12);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_LINE_PLANE_INTERSECTION);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  // An unknown point and a segment parallel to the plane are refused, and nothing is kept.
  const std::size_t before = Steps();
  dialog->Type(INPUT::EDITS.At(0), "AQ");
  dialog->Press(INPUT::DO);
  EXPECT_EQ(LastBoxText(backend_), "proturječni podaci");
  dialog->Type(INPUT::EDITS.At(0), "HG");
  dialog->Type(INPUT::EDITS.At(1), "ABC");
  dialog->Press(INPUT::DO);
  EXPECT_EQ(BoxTexts(backend_).size(), 2u);
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(LastPoint(), 8);
}

// The common perpendicular of the space diagonal AG and the face diagonal BD: from (2/3, 2/3, 2/3) to (1, 1, 0).
TEST_F(FeetCommands, TheCommonPerpendicularOfTwoSkewLines) {
  // Without segments there is nothing to offer.
  ASSERT_TRUE(window_->ExecuteCommand(CM_COMMON_PERPENDICULAR));
  HeadlessDialog* dialog = OpenDialog("COMMPERP");
  ASSERT_NE(dialog, nullptr);
  dialog->Type(INPUT::EDITS.At(0), "AG");
  dialog->Type(INPUT::EDITS.At(1), "bd");
  dialog->Press(INPUT::DO);
  ASSERT_EQ(LastPoint(), 9);
  ExpectPoint(Figure().Position(8), {2.0L / 3, 2.0L / 3, 2.0L / 3}, 1e-12);
  ExpectPoint(Figure().Position(9), {1, 1, 0}, 1e-12);
  ExpectNewestSegment(8, 9);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  // Refusals: a line of one point twice, a line of one point, parallel lines (no point is left).
  struct Case {
    const char* first;
    const char* second;
    const char* message;
  };
  const Case cases[] = {
      {"AA", "BD", "oznaka već postoji "},
      {"A", "BD", "ne može naći"},
      {"AB", "HG", "koplanarne točke"},
  };
  const std::size_t before = Steps();
  for (const Case& c : cases) {
    dialog->Type(INPUT::EDITS.At(0), c.first);
    dialog->Type(INPUT::EDITS.At(1), c.second);
    dialog->Press(INPUT::DO);
    EXPECT_EQ(LastBoxText(backend_), c.message) << c.first << " " << c.second;
  }
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(LastPoint(), 9);
}

}  // namespace
