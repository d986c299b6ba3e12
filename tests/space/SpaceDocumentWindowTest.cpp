// The space document window as a whole on the headless back end: its values kept in its settings file from one
// window to the next, printing, the vertex tool of the mouse, and the faces dialog's face drawn highlighted and
// given a colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "commands/TToolDlg.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "space/TFaceDlg.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

using PrintAnswer = HeadlessBackend::PrintDialogAnswer;

class SpaceDocumentWindow : public SpaceWindowFixture {
 protected:
  std::unique_ptr<TKestRMWin> NewWindow() {
    auto window = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window->Create();
    window->SetFrame({0, 0, 400, 400});
    window->Show();
    return window;
  }
  void Cuboid() {
    backend_.QueueDialog(DialogScript("BLOCK").Press(1));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  }
  // The pixel of point i as the window shows it now.
  DevicePoint PixelOf(int i) {
    window_->ProjectAllPoints(-1);
    int32_t x = 0, y = 0;
    window_->ProjectToPixel(window_->Space().Position(i), x, y);
    return {x, y};
  }
  static PrintAnswer Confirm() {
    PrintAnswer answer;
    answer.confirm = true;
    answer.settings.printerName = "ured";
    return answer;
  }
};

TEST_F(SpaceDocumentWindow, AClosedWindowsValuesOpenTheNextOneButNeverInTheShadedMode) {
  window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  window_->SetMouseToolMode(CM_TOOL_COORDINATES);
  window_->RenderSettings().edgesShown = false;
  window_->RenderSettings().labelsInDottedView = true;
  window_->Camera().rotationStep = 0.25L;
  window_->Camera().eye = {70, -40, 30};
  NumberFormat format = window_->GetNumberFormat();
  format.decimals = 3;
  window_->SetNumberFormat(format);
  ASSERT_NE(window_->ShowToolPalette(), nullptr);
  window_->Destroy();
  window_.reset();

  std::unique_ptr<TKestRMWin> next = NewWindow();
  EXPECT_EQ(next->RenderSettings().displayMode, DISPLAY_HIDDEN_DOTTED);
  EXPECT_EQ(next->MouseToolMode(), CM_TOOL_COORDINATES);
  EXPECT_FALSE(next->RenderSettings().edgesShown);
  EXPECT_TRUE(next->RenderSettings().labelsInDottedView);
  EXPECT_EQ(next->Camera().rotationStep, 0.25L);
  EXPECT_EQ(next->Camera().eye, (Point3{70, -40, 30}));
  EXPECT_EQ(next->GetNumberFormat().decimals, 3);
  EXPECT_EQ(next->GetNumberFormat().fieldWidth, 5);
  ASSERT_NE(next->ToolPalette(), nullptr);
  EXPECT_TRUE(next->ToolPalette()->IsVisible());

  next->SetDisplayMode(DISPLAY_SHADED);
  next->Destroy();
  next.reset();
  std::unique_ptr<TKestRMWin> third = NewWindow();
  EXPECT_EQ(third->RenderSettings().displayMode, DISPLAY_COLOURED);
  third->Destroy();
}

TEST_F(SpaceDocumentWindow, PrintingAnEmptyFigurePrintsNothingAndSucceeds) {
  backend_.QueuePrintDialogAnswer(Confirm());
  ASSERT_TRUE(window_->ExecuteCommand(CM_PRINT));
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  EXPECT_TRUE(backend_.PrintedJobs()[0].finished);
  ASSERT_EQ(backend_.PrintedJobs()[0].pages.size(), 1u);
  const std::size_t emptyPage = backend_.PrintedJobs()[0].pages[0].size();

  Cuboid();
  backend_.QueuePrintDialogAnswer(Confirm());
  ASSERT_TRUE(window_->ExecuteCommand(CM_PRINT));
  ASSERT_EQ(backend_.PrintedJobs().size(), 2u);
  EXPECT_TRUE(backend_.PrintedJobs()[1].finished);
  ASSERT_EQ(backend_.PrintedJobs()[1].pages.size(), 1u);
  // The cuboid's faces and edges are on the page.
  EXPECT_GT(backend_.PrintedJobs()[1].pages[0].size(), emptyPage + 6);
  EXPECT_TRUE(Messages().empty());
}

// The vertex tool: a left click opens the coordinate slider of the point under it, a right click the typed
// coordinates of a point made from them; a point of no unit cannot be moved.
TEST_F(SpaceDocumentWindow, TheVertexToolEditsThePointUnderTheMouse) {
  Cuboid();
  window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const DevicePoint at = PixelOf(6);
  backend_.QueueDialog(DialogScript("XYZSLIDE").Press(2));
  backend_.PressMouse(*window_, at.x + 2, at.y - 3, MouseButton::Left);
  backend_.ReleaseMouse(*window_, at.x + 2, at.y - 3, MouseButton::Left);
  backend_.ProcessEvents();
  ASSERT_EQ(backend_.Dialogs().size(), 2u);
  EXPECT_EQ(backend_.Dialogs().back().resource, "XYZSLIDE");
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().title), "koordinate od G");

  // A click far from every point does nothing.
  backend_.PressMouse(*window_, 1, 1, MouseButton::Left);
  backend_.ReleaseMouse(*window_, 1, 1, MouseButton::Left);
  backend_.ProcessEvents();
  EXPECT_EQ(backend_.Dialogs().size(), 2u);

  // A point at typed coordinates belongs to no unit: the slider refuses it, the typed coordinates take it.
  window_->Space().Points().Definition(6).group = -1;
  backend_.PressMouse(*window_, at.x, at.y, MouseButton::Left);
  backend_.ReleaseMouse(*window_, at.x, at.y, MouseButton::Left);
  backend_.ProcessEvents();
  EXPECT_EQ(backend_.Dialogs().size(), 2u);
  EXPECT_EQ(LastMessage(), "ne može pomaknuti ovu točku");
  backend_.PressMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ReleaseMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ProcessEvents();
  EXPECT_EQ(LastMessage(), "ne može se urediti");
}

// The face selected in the faces dialog is drawn once more, outlined in red, while the dialog is shown; a colour
// picked for it is a step when face colours are computed, and a pick while the dialog is hidden changes no face.
TEST_F(SpaceDocumentWindow, TheSelectedFaceIsHighlightedAndColoured) {
  Cuboid();
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_FACES));
  TFaceDlg* faces = window_->FaceDialog();
  ASSERT_NE(faces, nullptr);
  const Face before = window_->Space().FaceAt(0);
  *faces->CurrentColour() = 7;
  window_->ColorSlotChanged(4);
  if (window_->Figure().Steps().Find(STEP_FACE_COLOUR) != nullptr) {
    EXPECT_EQ(window_->History().DoneList().size(), 2u);
    EXPECT_EQ(window_->Space().FaceAt(0).fillColor, 7);
  } else {
    EXPECT_EQ(window_->History().DoneList().size(), 1u);
  }
  // The highlight leaves the face as it was.
  window_->RepaintNow();
  EXPECT_EQ(window_->Space().FaceAt(0).pen, before.pen);
  EXPECT_EQ(window_->Space().FaceAt(0).flag, before.flag);

  static_cast<HeadlessDialog*>(faces->Native())->Press(2);
  const std::size_t steps = window_->History().DoneList().size();
  window_->ColorSlotChanged(4);
  EXPECT_EQ(window_->History().DoneList().size(), steps);
}

}  // namespace
