// A figure window runs its steps through the dispatchers, keeps them in its history and rebuilds its tables by
// replaying that history.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "figwin/TKest09Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

// The side lengths are kept as texts that the step evaluates when it runs, so spoiling one later
// makes a replay fail.
ConstructionStep Triangle(const char* a, const char* b, const char* c) {
  return MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {a, b, c});
}

class FigureWindowSteps : public ::testing::Test {
 protected:
  // The back end must be current before the window is made. The destructor closes the window
  // without checking, so a test here must leave it open.
  FigureWindowSteps() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKest09Win>(nullptr, "lik");
    window_->Create();
    window_->Show();
  }
  ~FigureWindowSteps() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKest09Win> window_;
};

TEST_F(FigureWindowSteps, TriangleCircleUndoAndRedoGiveTheSameFigure) {
  TKest09Win& w = *window_;
  ASSERT_EQ(w.ExecuteStep(Triangle("3", "4", "5")), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  EXPECT_TRUE(w.IsModified());
  ASSERT_EQ(w.History().DoneList().size(), 2u);
  EXPECT_EQ(w.Points().LastPoint(), 2);
  EXPECT_EQ(w.Objects().segments.Last(), 2);
  ASSERT_EQ(w.Objects().circles.Last(), 0);
  // Centre 0 and point 1 are the ends of the side of length 3.
  const Real radius = w.Objects().circleRadii[0];
  EXPECT_NEAR(static_cast<double>(radius), 3, 1e-12);

  EXPECT_TRUE(w.ExecuteCommand(CM_UNDO));
  EXPECT_EQ(w.History().DoneList().size(), 1u);
  // Indices start at 0, so a last index of -1 means an empty table.
  EXPECT_EQ(w.Objects().circles.Last(), -1);
  EXPECT_EQ(w.Points().LastPoint(), 2);
  // Step 0 is never undone: the command is grayed with one step left.
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_UNDO, state));
  EXPECT_FALSE(state.enabled);

  EXPECT_TRUE(w.ExecuteCommand(CM_REDO));
  ASSERT_EQ(w.Objects().circles.Last(), 0);
  // Compared exactly, because redo repeats the same computation on the same points.
  EXPECT_EQ(w.Objects().circleRadii[0], radius);
  EXPECT_EQ(w.History().DoneList().back().sequence, 1);
  ASSERT_TRUE(w.QueryCommand(CM_REDO, state));
  EXPECT_FALSE(state.enabled);
}

TEST_F(FigureWindowSteps, AFailedStepShowsItsMessageAndLeavesTheHistory) {
  TKest09Win& w = *window_;
  ASSERT_EQ(w.ExecuteStep(Triangle("3", "4", "5")), 0);
  w.ClearModified();
  // Sides 3 and 4 cannot reach across 8, so no such triangle exists. The modified flag was cleared
  // above to show that a failed step does not set it.
  EXPECT_EQ(w.ExecuteStep(Triangle("3", "4", "8")), 6);
  EXPECT_EQ(w.History().DoneList().size(), 1u);
  EXPECT_FALSE(w.IsModified());
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  // A failed first run reserves, so the tables are rebuilt from the history for the next step.
  w.RebuildAndRepaint();
  EXPECT_EQ(w.Points().LastPoint(), 2);
}

TEST_F(FigureWindowSteps, PointOnPolygonThroughTheInputDispatcher) {
  TKest09Win& w = *window_;
  ASSERT_EQ(w.ExecuteStep(Triangle("3", "4", "5")), 0);
  InputTexts input;
  input.text[0] = "ABC";
  input.text[1] = "0.5";
  input.choice = 2;
  EXPECT_TRUE(w.DispatchInput(INPUT_POINT_ON_POLYGON, input));
  EXPECT_EQ(w.History().DoneList().size(), 2u);
  EXPECT_EQ(w.Points().LastPoint(), 3);
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  input.text[0] = "ABZ";  // Z names no point
  // An unknown letter is caught before a step is recorded: the history stays at two and one
  // message appears.
  EXPECT_FALSE(w.DispatchInput(INPUT_POINT_ON_POLYGON, input));
  EXPECT_EQ(w.History().DoneList().size(), 2u);
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
}

TEST_F(FigureWindowSteps, AStepThatFailsDuringAReplayKeepsLaterNumbersValid) {
  TKest09Win& w = *window_;
  // Step 1 fails when replayed (its side is no longer a number): its three points and sides stay reserved, so
  // step 2's segment still joins the vertices of the second triangle.
  StepList steps = {Triangle("3", "4", "5"), Triangle("3", "4", "5"), Triangle("3", "4", "5"),
                    MakeFigureStep(STEP_SEGMENTS, {6, 8, -1, 0, 0, 0})};
  // A step that fails on its first run does not stay in the history, so the failing step is made
  // by spoiling a stored text and handing over the finished list.
  SetStepTextPiece(steps[1], 0, "X+");
  w.History().ReplaceDoneList(steps);
  w.RebuildAndRepaint();
  // Three triangles take points 0 to 8 and sides 0 to 8, even though the middle one fails, so the
  // last segment is number 9. Without the reserved places the third triangle would get points 3 to
  // 5, and the segment's ends 6 and 8 would not exist.
  EXPECT_EQ(w.Points().LastPoint(), 8);
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(w.Points().PointExists(i)) << i;
  for (int i = 6; i <= 8; ++i) EXPECT_TRUE(w.Points().PointExists(i)) << i;
  ASSERT_EQ(w.Objects().segments.Last(), 9);
  EXPECT_FALSE(w.Objects().segments[3].alive);
  EXPECT_TRUE(w.Objects().segments[9].alive);
  EXPECT_EQ(w.Objects().segments[9].points[1], 6);
}

TEST_F(FigureWindowSteps, ShowUnitsAndUserFunctionsCommands) {
  TKest09Win& w = *window_;
  EXPECT_FALSE(w.Evaluator().ShowUnits());
  EXPECT_TRUE(w.ExecuteCommand(CM_SHOW_UNITS));
  EXPECT_TRUE(w.Evaluator().ShowUnits());
  EXPECT_EQ(w.FunctionDialog(), nullptr);
  EXPECT_TRUE(w.ExecuteCommand(CM_USER_FUNCTIONS));
  ASSERT_NE(w.FunctionDialog(), nullptr);
  TFuncDlg* first = w.FunctionDialog();
  EXPECT_TRUE(w.ExecuteCommand(CM_USER_FUNCTIONS));
  EXPECT_EQ(w.FunctionDialog(), first);  // made once, shown again
}

TEST_F(FigureWindowSteps, KeepLabelsIsAToggleWithACheckMark) {
  TKest09Win& w = *window_;
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_KEEP_LABELS, state));
  // A new window keeps labels, so the first command switches this off.
  EXPECT_EQ(state.checked, true);
  EXPECT_TRUE(w.ExecuteCommand(CM_KEEP_LABELS));
  ASSERT_TRUE(w.QueryCommand(CM_KEEP_LABELS, state));
  EXPECT_EQ(state.checked, false);
}

}  // namespace

namespace {

TEST_F(FigureWindowSteps, TextsAnchorToPointsAndLabelsToggle) {
  TKest09Win& w = *window_;
  ASSERT_EQ(w.ExecuteStep(Triangle("3", "4", "5")), 0);
  const Point2 b = w.Figure().Plane(1);
  EXPECT_EQ(w.AnchorPoint(1).x, b.x);
  EXPECT_EQ(w.AnchorPoint(1).y, b.y);
  EXPECT_EQ(w.AnchorPoint(7).x, w.GetView().Centre().x);  // no such point: the view centre

  // The screen position is set by hand to make the distances known: a click 10 pixels to the side
  // misses, while one 2 pixels off in both directions hits.
  w.Points().Screen(1) = {40, 30};
  const short marker = w.Points().LabelRecord(1).marker;
  EXPECT_FALSE(w.ToggleLabelAt(50, 30));
  ASSERT_TRUE(w.ToggleLabelAt(42, 28));
  EXPECT_EQ(w.Points().LabelRecord(1).shown, 0);
  EXPECT_EQ(w.Points().LabelRecord(1).marker, marker);
  ASSERT_TRUE(w.ToggleLabelAt(40, 30));
  EXPECT_EQ(w.Points().LabelRecord(1).shown, 1);
  // Hiding leaves the marker alone and showing again moves to the next kind. The remainder brings
  // the last kind back to 0, so repeated clicks go round the markers.
  EXPECT_EQ(w.Points().LabelRecord(1).marker, (marker + 1) % MARKER_KIND_COUNT);

  w.ClearModified();
  // Label 1 was just shown and the modified flag cleared, so the hidden label and the set flag
  // must both come from this call.
  w.ShowAllLabels(-1);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.Points().LabelRecord(i).shown, 0) << i;
  EXPECT_TRUE(w.IsModified());
}

}  // namespace
