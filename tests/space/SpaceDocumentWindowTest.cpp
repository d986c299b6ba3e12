// The space document window as a whole on the headless back end: its values kept in its settings file from one
// window to the next, printing, the vertex tool of the mouse, and the faces dialog's face drawn highlighted and
// given a colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/TToolDlg.h"
#include "docwin/TColWin.h"
#include "docwin/PicturePrintout.h"
#include "figure/StepCodes.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/headless/HeadlessDialog.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/TFaceDlg.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"
#include "resources/ControlIds.h"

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
    backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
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
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// The vertex tool: a left click opens the coordinate slider of the point under it, a right click the typed
// coordinates of a point made from them; a point of no unit cannot be moved.
TEST_F(SpaceDocumentWindow, TheVertexToolEditsThePointUnderTheMouse) {
  Cuboid();
  window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const DevicePoint at = PixelOf(6);
  backend_.QueueDialog(DialogScript("XYZSLIDE").Press(kCancelButton));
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
  EXPECT_EQ(LastBoxText(backend_), "ne može pomaknuti ovu točku");
  backend_.PressMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ReleaseMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ProcessEvents();
  EXPECT_EQ(LastBoxText(backend_), "ne može se urediti");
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

  static_cast<HeadlessDialog*>(faces->Native())->Press(kCancelButton);
  const std::size_t steps = window_->History().DoneList().size();
  window_->ColorSlotChanged(4);
  EXPECT_EQ(window_->History().DoneList().size(), steps);
}

// A colour picked for the surface chosen in the curved-surface editor is a step of that surface, its fill or its
// outline colour, kept when the figure is rebuilt; the picker is offered the colour the surface has, and the pick
// never writes into the surface behind the history's back. A pick while the editor is hidden changes nothing.
TEST_F(SpaceDocumentWindow, AColourPickedForARoundSurfaceIsAStep) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_SPHERE));
  ASSERT_EQ(window_->Space().LastRoundSurface(), 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_CURVED_SURFACES));
  HeadlessDialog* editor = OpenDialog("CURVS");
  ASSERT_NE(editor, nullptr);
  struct Case {
    const char* name;
    ControlId button;
    int32_t kind;
    StepCode code;
    int16_t colour;
  };
  const Case cases[] = {
      {"fill", CURVS::FILL, 5, STEP_FILL_COLOUR, 9},
      {"outline", CURVS::PEN, 6, STEP_TRACE_COLOUR, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool fill = c.code == STEP_FILL_COLOUR;
    const auto colourOf = [&] {
      const RoundSurface& s = window_->Space().RoundSurfaceAt(0);
      return fill ? s.fillColour : s.pen.color;
    };
    const int16_t before = colourOf();
    editor->Press(c.button);
    TColWin* picker = window_->ColorPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->EditedVariable(), nullptr);
    EXPECT_EQ(*picker->EditedVariable(), before);
    const std::size_t steps = window_->History().DoneList().size();
    *picker->EditedVariable() = c.colour;
    window_->ColorSlotChanged(c.kind);
    if (window_->Figure().Steps().Find(c.code) == nullptr) {
      // Without its executor the pick is refused and the surface keeps its colour.
      EXPECT_EQ(window_->History().DoneList().size(), steps);
      EXPECT_EQ(colourOf(), before);
      continue;
    }
    ASSERT_EQ(window_->History().DoneList().size(), steps + 1) << LastBoxText(backend_);
    const ConstructionStep& step = window_->History().DoneList().back();
    EXPECT_EQ(step.code, c.code);
    EXPECT_EQ(step.operands[0], 0);
    EXPECT_EQ(step.operands[1], c.colour);
    EXPECT_EQ(step.operands[2], RoundSurfaceId(window_->Space().RoundSurfaceAt(0)));
    EXPECT_EQ(colourOf(), c.colour);
    window_->Figure().RebuildFigure(nullptr);
    EXPECT_EQ(colourOf(), c.colour);
  }

  editor->Press(kCancelButton);
  const std::size_t steps = window_->History().DoneList().size();
  const RoundSurface kept = window_->Space().RoundSurfaceAt(0);
  window_->ColorSlotChanged(5);
  window_->ColorSlotChanged(6);
  EXPECT_EQ(window_->History().DoneList().size(), steps);
  EXPECT_EQ(window_->Space().RoundSurfaceAt(0), kept);
}

// The faces dialog's face is marked on the screen only: a printed page and a metafile are the same whether the
// dialog is shown or not, while the screen's overlay differs.
TEST_F(SpaceDocumentWindow, TheMarkedFaceStaysOffPaperAndMetafiles) {
  Cuboid();
  const auto screen = [&] {
    RecordedCanvas recorded(window_->GetView());
    window_->PaintOverlay(recorded.canvas, -1);
    return recorded.dc.Records().size();
  };
  const auto page = [&] {
    RecordingDeviceContext dc;
    EXPECT_TRUE(window_->DrawOnPrinter(dc, PicturePlacement{0, 0, 400, 400}));
    return dc.Records().size();
  };
  int files = 0;
  const auto metafile = [&] {
    const std::string path = folders_.Dir().File("kvadar" + std::to_string(++files) + ".emf");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window_->ExecuteCommand(CM_SAVE_METAFILE));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    const auto picture = EmfPicture::FromBytes(bytes);
    EXPECT_TRUE(picture);
    if (!picture) return std::size_t{0};
    RecordingDeviceContext replay;
    PlayMetafile(*picture, replay, {0, 0, 400, 400});
    return replay.Records().size();
  };
  const std::size_t plainScreen = screen(), plainPage = page(), plainMetafile = metafile();
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_FACES));
  ASSERT_TRUE(window_->FaceDialogShown());
  EXPECT_GT(screen(), plainScreen);
  EXPECT_EQ(page(), plainPage);
  EXPECT_EQ(metafile(), plainMetafile);
  EXPECT_GT(plainMetafile, 0u);
}

}  // namespace
