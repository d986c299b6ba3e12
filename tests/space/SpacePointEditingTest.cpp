// Moving a point with its unit and editing the typed coordinates of a point, through the space window.
#include <gtest/gtest.h>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpacePointEditing : public SpaceWindowFixture {
 protected:
  // A point typed by its coordinates, fixed (group -1) or movable (0); its index.
  int TypedPoint(const char* x, const char* y, const char* z, int choice) {
    InputTexts input;
    input.text[0] = x;
    input.text[1] = y;
    input.text[2] = z;
    input.choice = choice;
    EXPECT_TRUE(window_->DispatchInput(INPUT_POINT_XYZ, input));
    return window_->Space().Points().LastPoint();
  }
};

TEST_F(SpacePointEditing, AVertexOfACubeMovesTheWholeCube) {
  const int loose = AddScenePoint(*window_, {1, 1, 1});
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.Points().LastPoint(), 8);
  Point3 before[9];
  for (int i = 0; i <= 8; ++i) before[i] = figure.Position(i);
  const Point3 shift{5, -1, 2};
  ASSERT_EQ(window_->MovePointTo(3, figure.Position(3) + shift), 0);
  EXPECT_EQ(figure.Position(loose), before[loose]);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_LT(Distance3(figure.Position(i), before[i] + shift), 1e-13L) << i;
  }
  EXPECT_EQ(window_->History().DoneList().size(), 2u);
  // A free point moves alone.
  ASSERT_EQ(window_->MovePointTo(loose, {7, 7, 7}), 0);
  EXPECT_EQ(figure.Position(loose), (Point3{7, 7, 7}));
  EXPECT_LT(Distance3(figure.Position(1), before[1] + shift), 1e-13L);
  EXPECT_EQ(window_->MovePointTo(40, {0, 0, 0}), ERR_NOT_FOUND);
}

TEST_F(SpacePointEditing, TheTypedCoordinatesOfAPoint) {
  const int fixed = TypedPoint("1", "2", "3", 2);
  SpaceFigure& figure = window_->Space();
  // New texts fix the point by them.
  backend_.QueueDialog(DialogScript("XYZEDIT").Type(XYZEDIT::X, "4").Type(XYZEDIT::Y, "2*3").Type(XYZEDIT::Z, "-1").Press(kOkButton));
  ASSERT_EQ(window_->EditAbsolutePointCoordinates(fixed), 0);
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(XYZEDIT::X).text, "1");
  EXPECT_EQ(backend_.Dialogs()[0].title, "koordinate od " + figure.Points().PointLabelText(fixed));
  EXPECT_EQ(figure.Position(fixed), (Point3{4, 6, -1}));
  EXPECT_EQ(StepTextPiece(window_->History().DoneList()[0], 1), "2*3");
  EXPECT_TRUE(window_->IsModified());

  // All three emptied: the point becomes movable where it is, and keeps a place it is moved to.
  backend_.QueueDialog(DialogScript("XYZEDIT").Type(XYZEDIT::X, "").Type(XYZEDIT::Y, "").Type(XYZEDIT::Z, "").Press(kOkButton));
  ASSERT_EQ(window_->EditAbsolutePointCoordinates(fixed), 0);
  EXPECT_EQ(window_->History().DoneList()[0].operands[0], 0);
  EXPECT_EQ(figure.Position(fixed), (Point3{4, 6, -1}));
  ASSERT_EQ(window_->MovePointTo(fixed, {0, 1, 0}), 0);
  EXPECT_EQ(figure.Position(fixed), (Point3{0, 1, 0}));

  // A movable point edited with its texts cleared stays movable.
  const int movable = TypedPoint("5", "5", "5", 1);
  backend_.QueueDialog(DialogScript("XYZEDIT").Type(XYZEDIT::X, "").Type(XYZEDIT::Y, "").Type(XYZEDIT::Z, "").Press(kOkButton));
  ASSERT_EQ(window_->EditAbsolutePointCoordinates(movable), 0);
  EXPECT_EQ(window_->History().DoneList()[1].operands[0], 0);

  // Texts that do not evaluate change nothing.
  const StepList history = window_->History().DoneList();
  backend_.QueueDialog(DialogScript("XYZEDIT").Type(XYZEDIT::X, "(").Press(kOkButton));
  ASSERT_EQ(window_->EditAbsolutePointCoordinates(movable), 0);
  EXPECT_FALSE(BoxTexts(backend_).empty());
  EXPECT_EQ(window_->History().DoneList(), history);

  // Points of a unit and points made otherwise cannot be edited so.
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  const int free = AddScenePoint(*window_, {3, 3, 3});
  EXPECT_EQ(window_->EditAbsolutePointCoordinates(movable + 1), ERR_CANNOT_EDIT);
  EXPECT_EQ(window_->EditAbsolutePointCoordinates(free), ERR_CANNOT_EDIT);
  EXPECT_EQ(window_->EditAbsolutePointCoordinates(free + 1), ERR_CANNOT_EDIT);
}

}  // namespace
