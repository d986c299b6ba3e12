// The transformations of the space window run through its menu on the headless back end, on the cube of edge 2
// on the origin (A (0,0,0) .. H (0,2,2)): each dialog's proposals, the copy it makes (checked against coordinates
// worked out here), what it refuses, and the repetition by F7.
#include <gtest/gtest.h>

#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/TransformCubeWindow.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceTransformCommands : public CubeSpaceWindow {
 protected:
  // The point at p, -1 when none.
  int PointAt(const Point3& p) { return Figure().Points().FindPointNear3(p, 1e-9L); }
};

TEST_F(SpaceTransformCommands, TheDilationProposesTheRangeTheLastPointAndAHalf) {
  backend_.QueueDialog(DialogScript("DIL3D").Type(DIL3D::CENTRE, "A").Type(DIL3D::FACTOR, "3/2").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_STRETCH));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(DIL3D::VERTICES).text, "A-H");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(DIL3D::CENTRE).text, "H");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(DIL3D::FACTOR).text, "0.50");
  // Only A stays where it is (and is reused): seven new points at 1.5 times the others.
  EXPECT_EQ(LastPoint(), 14);
  EXPECT_EQ(PointAt({3, 3, 3}), 13);
  EXPECT_EQ(PointAt({3, 0, 0}), 8);
  EXPECT_EQ(Figure().LastFace(), 11);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  EXPECT_TRUE(AllPointsInView());
  // An unknown centre is reported and builds nothing.
  backend_.QueueDialog(DialogScript("DIL3D").Type(DIL3D::CENTRE, "Q9").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_STRETCH));
  EXPECT_EQ(LastPoint(), 14);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
}

TEST_F(SpaceTransformCommands, TheRotationTakesItsAxisInTheWayItsButtonSays) {
  backend_.QueueDialog(DialogScript("ROT3D").Type(ROT3D::ANGLE, "90").Type(ROT3D::AXIS, "AE").Check(ROT3D::AXIS_KINDS.At(0)).Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(ROT3D::ANGLE).text, "72.0");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(ROT3D::AXIS).text, "AB");
  EXPECT_TRUE(backend_.Dialogs()[0].shown.at(ROT3D::AXIS_KINDS.At(3)).checked);
  // (x, y, z) -> (-y, x, z): A, E stay, B and F land on D and H, four points are new.
  EXPECT_EQ(LastPoint(), 11);
  for (const Point3& p : {Point3{-2, 2, 0}, Point3{-2, 0, 0}, Point3{-2, 2, 2}, Point3{-2, 0, 2}}) {
    EXPECT_GT(PointAt(p), 7);
  }
  const ConstructionStep& step = window_->History().DoneList().back();
  EXPECT_EQ(step.code, STEP_ROTATION_3D);
  EXPECT_EQ(step.operands[0], 1);
  // Way 4 needs four points.
  backend_.QueueDialog(DialogScript("ROT3D").Type(ROT3D::AXIS, "ABC").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_EQ(LastPoint(), 11);
}

TEST_F(SpaceTransformCommands, TheTranslationAndItsRepetitionByF7) {
  backend_.QueueDialog(DialogScript("VECBOX").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRANSLATE));
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(VECBOX::MULTIPLE).text, "1.0");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(VECBOX::VECTOR).text, "AB");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(VECBOX::VERTICES).text, "A-H");
  // Along AB by one edge: the right face is shared, four points and five faces are new.
  EXPECT_EQ(LastPoint(), 11);
  EXPECT_EQ(Figure().LastFace(), 10);
  EXPECT_GE(PointAt({4, 2, 2}), 8);
  // F7 moves the copy once more.
  ASSERT_TRUE(window_->TranslateAccelerator(kKeyF7, kModNone));
  EXPECT_EQ(LastPoint(), 15);
  EXPECT_GE(PointAt({6, 2, 2}), 12);
  EXPECT_EQ(window_->History().DoneList().back().variant, 1);
  // A vector of one point is refused.
  backend_.QueueDialog(DialogScript("VECBOX").Type(VECBOX::VECTOR, "A").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRANSLATE));
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_EQ(window_->History().DoneList().size(), 3u);
}

TEST_F(SpaceTransformCommands, TheTranslationAlongANormalAndTheMirror) {
  backend_.QueueDialog(DialogScript("NORMAL").Type(NORMAL::BY, "1").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRANSLATE_ALONG_NORMAL));
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(NORMAL::DISTANCE).text, "ABC");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(NORMAL::BY).text, "1.0");
  // The normal of ABC points up: the copy stands from z = 1 to z = 3.
  EXPECT_EQ(LastPoint(), 15);
  EXPECT_EQ(PointAt({2, 2, 3}), 14);
  // The mirror dialog proposes the first three points as the plane.
  ASSERT_TRUE(window_->ExecuteCommand(CM_MIRROR));
  HeadlessDialog* mirror = OpenDialog("MIRRA");
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->ControlText(INPUT::EDITS.At(0)), "ABC");
  mirror->Type(INPUT::EDITS.At(0), "ABF");
  mirror->Type(INPUT::EDITS.At(1), "abcd");
  mirror->Press(INPUT::DO);
  // In y = 0: A and B stay, C and D go to y = -2 (C' and D' are taken by the copy before).
  EXPECT_EQ(LastPoint(), 17);
  EXPECT_GE(PointAt({2, -2, 0}), 16);
  EXPECT_EQ(LastLine(Figure()), "C_0D_0 = zrcali  ABCD u zrcalu ABF");
  mirror->Type(INPUT::EDITS.At(0), "AQ");
  mirror->Press(INPUT::DO);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_EQ(LastPoint(), 17);
}

// With the labels not kept, every image is a new point.
TEST_F(SpaceTransformCommands, WithoutKeptLabelsEveryImageIsANewPoint) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_KEEP_LABELS));
  ASSERT_FALSE(window_->History().KeepLabels());
  backend_.QueueDialog(DialogScript("VECBOX").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRANSLATE));
  EXPECT_EQ(LastPoint(), 15);
  EXPECT_EQ(window_->History().DoneList().back().operands[TRANSFORM_SNAP_OPERAND], 1);
}

}  // namespace

namespace {

// The altitude dialogs of the space window propose the first points as the line or plane and the last point, and
// add the foot with its segment.
TEST_F(SpaceTransformCommands, TheAltitudeDialogsDropPerpendicularsOntoLinesAndPlanes) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_ALTITUDES));
  HeadlessDialog* line = OpenDialog("ALTI");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->ControlText(INPUT::EDITS.At(0)), "AB");
  EXPECT_EQ(line->ControlText(INPUT::EDITS.At(1)), "H");
  line->Press(INPUT::DO);
  // From H (0,2,2) onto AB (the x axis): the origin.
  EXPECT_EQ(LastPoint(), 8);
  ExpectPoint(Figure().Position(8), {0, 0, 0});
  ASSERT_TRUE(window_->ExecuteCommand(CM_PERPENDICULAR_TO_FACES));
  HeadlessDialog* plane = OpenDialog("ALTIFACE");
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->ControlText(INPUT::EDITS.At(0)), "ABC");
  plane->Type(INPUT::EDITS.At(1), "G");
  plane->Press(INPUT::DO);
  EXPECT_EQ(LastPoint(), 9);
  ExpectPoint(Figure().Position(9), {2, 2, 0});
  EXPECT_EQ(Figure().FaceAt(Figure().LastFace()).vertexCount, 2);
}

}  // namespace
