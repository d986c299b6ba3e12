// The plane window's coordinate editor (GRIDEDIT) and the solid dialog (SOLID) on the headless back end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/TEdGridDlg.h"
#include "plane/TSolidDlg.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/ModelWindows.h"
#include "tests/support/WindowAnswers.h"

namespace {

class PlaneCoordinateEditor : public ModelWindowsTest {
 protected:
  static void Run(TKestEWin& w, StepCode code, std::vector<short> operands) {
    operands.resize(6, 0);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(code, operands)), 0);
  }
  const HeadlessBackend::DialogRecord& Last() const { return backend_.Dialogs().back(); }
};

// The editor opens on the last point; "makni" moves a free point to the typed place (expressions evaluated), the
// segment follows it, and "poništi" takes it back once.
TEST_F(PlaneCoordinateEditor, MovesAFreePointAndTakesTheMoveBack) {
  TKest2Win& w = ShownWindow(0);
  const short a = static_cast<short>(Free(w, {1, 2}));
  const short b = static_cast<short>(Free(w, {-3, 0.5L}));
  Run(w, STEP_SEGMENTS, {a, b, -1});
  w.ClearModified();
  backend_.QueueDialog(DialogScript("GRIDEDIT")
                           .Type(GRIDEDIT::LABEL, "a")
                           .Type(GRIDEDIT::X, "2*2")
                           .Type(GRIDEDIT::Y, "-1")
                           .Press(GRIDEDIT::MOVE)
                           .Press(GRIDEDIT::UNDO)
                           .Press(GRIDEDIT::UNDO)
                           .Press(kCancelButton));
  TEdGridDlg dialog(w);
  dialog.Execute();
  const auto& shown = Last().shown;
  EXPECT_EQ(shown.at(GRIDEDIT::LABEL).text, "B");
  std::string x, y;
  w.FormatMeasure(-3, x);
  w.FormatMeasure(0.5L, y);
  EXPECT_EQ(shown.at(GRIDEDIT::X).text, x);
  EXPECT_EQ(shown.at(GRIDEDIT::Y).text, y);
  // Moved, then back: the second undo has nothing left to take back.
  ExpectNear(P(w, a), {1, 2}, 1e-12L);
  EXPECT_TRUE(w.IsModified());
  EXPECT_EQ(BoxTexts(backend_), std::vector<std::string>{StatusBoxText(ERR_DOMAIN_EXHAUSTED)});
  EXPECT_EQ(Last().closed.at(GRIDEDIT::LABEL).text, "A");
}

TEST_F(PlaneCoordinateEditor, MoveVertexMovesFreePointsAndRigidGroupsOnly) {
  TKest2Win& w = ShownWindow(0);
  Run(w, STEP_RANDOM_ISOSCELES_TRIANGLE, {0, 0, 0, 0, 0, 0});
  ASSERT_EQ(w.Points().LastPoint(), 2);
  ASSERT_GT(w.Points().Definition(0).group, 0);
  const short d = static_cast<short>(Free(w, {0.5L, 0.5L}));
  std::vector<Point2> before;
  for (int i = 0; i <= 2; ++i) before.push_back(P(w, i));

  // A point of the triangle's rigid group takes the whole triangle along.
  std::string x = "1";
  std::string y = "1";
  ASSERT_EQ(w.MoveVertex(x, y, "B"), 0);
  const Point2 shift = Point2{1, 1} - before[1];
  for (int i = 0; i <= 2; ++i) ExpectNear(P(w, i), before[static_cast<std::size_t>(i)] + shift, 1e-12L);
  ExpectNear(P(w, d), {0.5L, 0.5L}, 0);
  std::string shownX;
  w.FormatMeasure(1, shownX);
  EXPECT_EQ(x, shownX);

  // The checks, in their order.
  struct Case {
    const char* label;
    const char* x;
    const char* y;
    short status;
  };
  const Case cases[] = {{"Q", "1", "1", ERR_NOT_FOUND},
                        {"D", "1+", "1", ERR_UNINTELLIGIBLE},
                        {"D", "1", "A", ERR_UNINTELLIGIBLE},
                        {"D", "2", "3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label + std::string(" ") + c.x + " " + c.y);
    std::string cx = c.x;
    std::string cy = c.y;
    EXPECT_EQ(w.MoveVertex(cx, cy, c.label), c.status);
  }
  ExpectNear(P(w, d), {2, 3}, 0);
}

// Moving an intersection point in the editor reports why it cannot be moved, and looking up a missing label says
// it is not there.
TEST_F(PlaneCoordinateEditor, ReportsPointsItCannotMoveOrFind) {
  TKest2Win& w = ShownWindow(0);
  const short a = static_cast<short>(Free(w, {-2, 0}));
  const short b = static_cast<short>(Free(w, {2, 0}));
  const short c = static_cast<short>(Free(w, {0, -2}));
  const short e = static_cast<short>(Free(w, {0, 2}));
  Run(w, STEP_SEGMENTS, {a, b, -1});
  Run(w, STEP_SEGMENTS, {c, e, -1});
  Run(w, STEP_LINE_LINE_INTERSECTION, {a, b, c, e, 0, 1});
  ASSERT_EQ(w.Points().LastPoint(), 4);
  backend_.QueueDialog(DialogScript("GRIDEDIT")
                           .Press(GRIDEDIT::MOVE)
                           .Type(GRIDEDIT::LABEL, "Z")
                           .Press(GRIDEDIT::LOOK_UP)
                           .Type(GRIDEDIT::LABEL, "c")
                           .Press(GRIDEDIT::LOOK_UP)
                           .Press(kCancelButton));
  TEdGridDlg dialog(w);
  dialog.Execute();
  EXPECT_EQ(BoxTexts(backend_), (std::vector<std::string>{"ne može pomaknuti ovu točku", StatusBoxText(ERR_NOT_FOUND)}));
  ExpectNear(P(w, 4), {0, 0}, 1e-12L);
  std::string y;
  w.FormatMeasure(-2, y);
  EXPECT_EQ(Last().closed.at(GRIDEDIT::LABEL).text, "C");
  EXPECT_EQ(Last().closed.at(GRIDEDIT::Y).text, y);
}

// The solid dialog always opens on "nožište visine"; OK gives back the texts, cut to their length, and the choice.
TEST_F(PlaneCoordinateEditor, TheSolidDialogOpensOnTheFootPointAndReturnsTheChoice) {
  TKest2Win& w = ShownWindow(0);
  struct Case {
    bool moved;
    int choice;
  };
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.choice);
    std::array<std::string, 5> texts = {"ABC", "2.72", "D", "0.00", "0.00"};
    int choice = c.moved ? 1 : 2;  // whatever it held, the dialog starts on the foot point
    DialogScript script("SOLID");
    script.Type(SOLID::BASE, "ABCDEFGHIJ").Type(SOLID::HEIGHT, "3");
    if (c.moved) script.Check(SOLID::MOVED_FROM_FIRST_VERTEX).Type(SOLID::X, "1.5");
    backend_.QueueDialog(script.Press(kOkButton));
    TSolidDlg dialog(&w, &choice, 6, texts);
    ASSERT_EQ(dialog.Execute(), kIdOk);
    EXPECT_TRUE(Last().shown.at(SOLID::OVER_FOOT).checked);
    EXPECT_FALSE(Last().shown.at(SOLID::MOVED_FROM_FIRST_VERTEX).checked);
    EXPECT_EQ(Last().shown.at(SOLID::HEIGHT).text, "2.72");
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(texts[0], "ABCDEF");
    EXPECT_EQ(texts[1], "3");
    EXPECT_EQ(texts[2], "D");
    EXPECT_EQ(texts[3], c.moved ? "1.5" : "0.00");
  }
}

}  // namespace
