// The mouse tools of a plane window on the headless back end: what each tool does with either button, texts and
// pictures placed and dragged, labels toggled and renamed, the centring click, and the points a right click makes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "draw/pictures/FigureMetafile.h"
#include "draw/pictures/PicturePlacement.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawingValueTexts.h"
#include "kernel/HyperbolicModels.h"
#include "plane/TKest2Win.h"
#include "platform/EmfWriter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSide = 400;  // pixels; the view shows -5..5, so 40 pixels make one unit

// Shared fixture for the tests below. A test calls Open for a window with a known view, turns
// world places into pixels with Screen, sends mouse input through the headless back end and then
// reads the window's points, labels, texts and history. Dialogs and message boxes are collected by
// the back end, which lives for the whole test, so their counts run on when a test opens a second
// window.
class PlaneMouseTools : public ::testing::Test {
 protected:
  // The back end must be current before Open creates a window; the member itself is already built
  // when this body runs.
  PlaneMouseTools() { SetCurrentBackend(&backend_); }
  ~PlaneMouseTools() override {
    // Order matters: the window goes while the back end is still current, and the back end stops
    // being current before the member backend_ is destroyed after this body. Otherwise the current
    // back end would be left pointing at a dead object. A test that never called Open has no
    // window here.
    if (window_) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // The Euclidean plane shows -5..5; the disk -1.25..1.25; the half-plane -2..2 across and -0.5..3.5 up.
  TKestEWin& Open(int hyperbolic = 0, int halfPlane = 0) {
    // A test may call Open once for each of its cases; the earlier window is destroyed first, and
    // references got from it are then dead.
    if (window_) window_->Destroy();
    // The half-plane is tested first, so with halfPlane set the value of hyperbolic no longer
    // chooses the class; otherwise it is handed to TKest2Win and picks the width of the view
    // below.
    if (halfPlane != 0) {
      window_ = std::make_unique<TKestEWin>(nullptr, "lik", 1, 1);
    } else {
      window_ = std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic);
    }
    window_->Create();
    // This first frame serves to measure what the caption and menu bar take. If the client area
    // came out 340 high, 60 pixels were lost, and the second frame is 800 - 340 = 460 high, which
    // leaves 400 for drawing.
    window_->SetFrame({0, 0, kSide, kSide});
    // The drawing area is kSide square; the frame holds the caption and the menu bar too.
    window_->SetFrame({0, 0, kSide, 2 * kSide - window_->ClientSize().height});
    window_->Show();
    window_->PaintPicture();
    if (halfPlane != 0) {
      window_->GetView().SetViewCentre(0, 1.5L, 2);
    } else {
      // The last argument is half the width shown, so a unit is 400 / 10 = 40 pixels in the
      // Euclidean plane and 400 / 2.5 = 160 in the disk. The half-plane above shows 4 units, 100
      // pixels each. The tolerances in the tests follow from these scales.
      window_->GetView().SetViewCentre(0, 0, hyperbolic ? 1.25L : 5);
    }
    // The new centre takes effect through these two calls: first the view is recomputed, then the
    // points are projected with it. The modified flag is cleared last, so a later IsModified
    // answers for the test's own actions and not for the setting up.
    window_->RecomputeView();
    window_->ProjectAllPoints(-1);
    window_->ClearModified();
    return *window_;
  }

  // Uses the view as it stands at the call, so a pixel kept from before the view moves no longer
  // matches its world place. A pixel is also coarser than a Real: a point clicked here may sit
  // about a pixel away from x, y.
  DevicePoint Screen(Real x, Real y) const {
    const View& view = window_->GetView();
    return {view.WorldToScreenX(x), view.WorldToScreenY(y)};
  }

  // Press and release fall on the same pixel, so this is a click and not a drag. A dialog that the
  // click will open must be queued before this call, because the events are handled inside it.
  void Click(DevicePoint at, MouseButton button) {
    backend_.PressMouse(*window_, at.x, at.y, button);
    backend_.ReleaseMouse(*window_, at.x, at.y, button);
    backend_.ProcessEvents();
  }

  // The right button is the default because it is the one that makes points and places texts and
  // pictures; the left one drags.
  void ClickWith(int tool, DevicePoint at, MouseButton button = MouseButton::Right) {
    window_->SetMouseToolMode(static_cast<int16_t>(tool));
    Click(at, button);
  }

  // The mouse passes through the midpoint on its way, so a tool sees a move before the last one.
  // From (110, 110) to (150, 130) the stop between is (130, 120).
  void Drag(int tool, DevicePoint from, DevicePoint to) {
    window_->SetMouseToolMode(static_cast<int16_t>(tool));
    backend_.DragMouse(*window_, {from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to});
    backend_.ProcessEvents();
  }

  // A free point made by a right click with the segment tool; its number.
  int PointAt(Real x, Real y) {
    // The place must be clear of what is already drawn. On an existing point the click opens a
    // dialog and makes nothing, and near a segment or circle it makes a bound point instead of a
    // free one.
    ClickWith(CM_TOOL_SEGMENTS, Screen(x, y));
    return window_->Points().LastPoint();
  }

  // Executes a step directly, without the mouse. Operands not given are filled with zeros up to
  // six. A failed ASSERT here leaves this helper and not the calling test, so the test goes on and
  // may report further failures.
  void Run(StepCode code, std::vector<short> operands) {
    operands.resize(6, 0);
    ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(code, operands)), 0);
  }

  // Returns a copy, so a test can keep it across a rebuild and compare it with the new value. The
  // number is not checked and must belong to an existing point.
  Point2 Coordinates(int i) const { return window_->FigurePoints().plane[i]; }
  // Needs at least one step done. It gives a reference to the newest step, so call it again after
  // each click instead of keeping the result.
  const ConstructionStep& LastStep() const { return window_->History().DoneList().back(); }

  // Builds a small picture in memory for the clipboard: one blue filled rectangle of width by
  // height pixels, with a frame worked out for the reference screen.
  static std::shared_ptr<const EmfPicture> Metafile(int width, int height) {
    const DeviceCaps screen = ScreenReferenceCaps();
    const emf::Rect32 frame = FigureMetafileFrame({0, 0, width, height}, FigureMetafileScale(screen, 1));
    // The length 6 is given because the text holds two zero characters at its end; built from the
    // bare literal, the string would stop at the first one.
    EmfWriter writer(screen, frame, std::string("test\0\0", 6));
    writer.SetBrush(DeviceBrush::Solid(MakeRgb(0, 0, 255)));
    writer.Rectangle({0, 0, width, height});
    return std::make_shared<const EmfPicture>(*EmfPicture::FromBytes(writer.Finish()));
  }

  // Members are built in this order and destroyed in the reverse one, so the isolated folders
  // exist before the back end and the window and outlast both.
  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestEWin> window_;
};

// ----- Which tool acts on which button -------------------------------------------------------------------------

TEST_F(PlaneMouseTools, OnlyTheDrawingToolsMakeAPointWithTheRightButtonAndNoToolWithTheLeft) {
  struct Case {
    int tool;
    MouseButton button;
    int pointsMade;
  };
  // The text, paste and coordinates tools are listed with the left button alone, since their right
  // click does other work, which the tests further down cover. Tool 0 stands for a mode in which
  // the right button makes nothing.
  const Case cases[] = {
      {CM_TOOL_SEGMENTS, MouseButton::Right, 1},    {CM_TOOL_CIRCLES, MouseButton::Right, 1},
      {CM_TOOL_RAYS, MouseButton::Right, 1},        {CM_TOOL_LINES, MouseButton::Right, 1},
      {CM_TOOL_DRAG_VERTEX, MouseButton::Right, 0}, {CM_TOOL_ROTATE, MouseButton::Right, 0},
      {CM_TOOL_SEGMENTS, MouseButton::Left, 0},     {CM_TOOL_CIRCLES, MouseButton::Left, 0},
      {CM_TOOL_DRAG_VERTEX, MouseButton::Left, 0},  {CM_TOOL_TEXT, MouseButton::Left, 0},
      {CM_TOOL_PASTE, MouseButton::Left, 0},        {CM_TOOL_COORDINATES, MouseButton::Left, 0},
      {CM_TOOL_ROTATE, MouseButton::Left, 0},       {0, MouseButton::Right, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << (c.button == MouseButton::Left ? " left" : " right"));
    // A fresh window for each case lets the count of points and steps start from zero. The back
    // end is shared, so the check for dialogs below covers the cases run so far as well.
    TKestEWin& window = Open();
    ClickWith(c.tool, Screen(1, 2), c.button);
    // LastPoint is a number counted from 0 and is -1 with no points, so adding 1 gives how many
    // there are.
    EXPECT_EQ(window.Points().LastPoint() + 1, c.pointsMade);
    EXPECT_EQ(window.History().DoneList().size(), static_cast<size_t>(c.pointsMade));
    EXPECT_TRUE(backend_.Dialogs().empty());
    if (c.pointsMade == 0) continue;
    EXPECT_EQ(LastStep().code, STEP_FREE_POINT);
    // One pixel is 1 / 40 = 0.025 units here, so 0.03 allows the click to be about a pixel out and
    // no more.
    EXPECT_NEAR(static_cast<double>(Coordinates(0).x), 1, 0.03);
    EXPECT_NEAR(static_cast<double>(Coordinates(0).y), 2, 0.03);
    EXPECT_TRUE(window.IsModified());
  }
}

// ----- Labels ----------------------------------------------------------------------------------------------------

TEST_F(PlaneMouseTools, TheDragToolTogglesTheLabelOfThePointUnderTheMouse) {
  TKestEWin& window = Open();
  const int a = PointAt(1, 1);
  ASSERT_EQ(a, 0);
  // Kept as a copy, because hiding the label must leave the marker alone and showing it again must
  // move on to the next one.
  const short marker = window.Points().LabelRecord(a).marker;
  ASSERT_NE(window.Points().LabelRecord(a).shown, 0);

  const DevicePoint at = Screen(1, 1);
  window.ClearModified();
  // Three pixels off along both axes still counts as on the point; the last click of this test
  // shows that four along one axis does not.
  ClickWith(CM_TOOL_DRAG_VERTEX, {at.x + 3, at.y - 3});
  EXPECT_EQ(window.Points().LabelRecord(a).shown, 0);
  EXPECT_EQ(window.Points().LabelRecord(a).marker, marker);
  EXPECT_TRUE(window.IsModified());  // the document keeps its labels
  // Shown again, with the next marker.
  ClickWith(CM_TOOL_DRAG_VERTEX, at);
  EXPECT_NE(window.Points().LabelRecord(a).shown, 0);
  // The markers go round: after the last kind, MARKER_KIND_COUNT - 1, the remainder brings back 0.
  EXPECT_EQ(window.Points().LabelRecord(a).marker, (marker + 1) % MARKER_KIND_COUNT);
  // Four pixels off is beside the point.
  ClickWith(CM_TOOL_DRAG_VERTEX, {at.x + 4, at.y});
  EXPECT_NE(window.Points().LabelRecord(a).shown, 0);
  // The one step is the point itself. Toggling a label changes the document but adds nothing to
  // the history.
  EXPECT_EQ(window.History().DoneList().size(), 1u);
}

TEST_F(PlaneMouseTools, TheTextToolRenamesTheLabelUnderTheMouseBeforeAnyText) {
  TKestEWin& window = Open();
  const int a = PointAt(0, 0);
  window.RepaintNow();  // the labels' boxes are known once drawn
  // A reference to the live record, so the checks after the drag read the moved offsets through
  // it. The pixel onLabel is a copy and stays where the label first was.
  const PointLabelRecord& label = window.Points().LabelRecord(a);
  const DevicePoint at = Screen(0, 0);
  const DevicePoint onLabel{at.x + label.offsetX, at.y + label.offsetY};
  // Without a measured box the label could not be hit, and the clicks below would test something
  // else, so the test stops here.
  ASSERT_GT(label.boxWidth, 0);

  // The answer is queued before the click, which opens the dialog while its events are being
  // handled.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "K").Press(kOkButton));
  ClickWith(CM_TOOL_TEXT, onLabel);
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(window.Points().PointLabelText(a), "K");
  // Unlike hiding a label, renaming one is a step in the history.
  EXPECT_EQ(LastStep().code, STEP_RELABEL);
  EXPECT_TRUE(window.Texts().empty());

  // Cancelled: the label stays and no text dialog follows.
  backend_.QueueDialog(DialogScript("ONEINPUT").Dismiss());
  // The label now reads K, so it is drawn again to renew its box before the next click has to hit
  // it.
  window.RepaintNow();
  ClickWith(CM_TOOL_TEXT, onLabel);
  EXPECT_EQ(backend_.Dialogs().size(), 2u);
  EXPECT_EQ(window.Points().PointLabelText(a), "K");

  // A left drag with the text tool moves the label by the mouse's way, before any text is tried.
  window.RepaintNow();
  window.ClearModified();
  // Copied on purpose: label is a reference, and reading it after the drag would compare the new
  // offset with itself.
  const short offsetX = label.offsetX;
  const short offsetY = label.offsetY;
  Drag(CM_TOOL_TEXT, onLabel, {onLabel.x + 20, onLabel.y + 10});
  EXPECT_EQ(label.offsetX, offsetX + 20);
  EXPECT_EQ(label.offsetY, offsetY + 10);
  EXPECT_TRUE(window.IsModified());
  EXPECT_EQ(backend_.Dialogs().size(), 2u);
}

TEST_F(PlaneMouseTools, TheTextToolAttachesTheMeasureTextUnderTheMouseToAPoint) {
  TKestEWin& window = Open();
  const int a = PointAt(1, 1);
  // The text is added through the layer and appears in the window's ValueTexts, which the checks
  // below read. Invalidating the overlay makes the repaint draw it and so measure its box.
  ValueTextLayer layer = window.MeasureTextLayer();
  AddValueText(layer, "AB", 1, true);
  window.InvalidateLayer(TKest10Win::kOverlayLayer);
  window.RepaintNow();  // the text's box is known once drawn
  window.ClearModified();
  // Texts tied to the frame start at the margin, so 5 pixels right and 3 down from there falls
  // inside the first one.
  const DevicePoint onText{kFrameTextMargin + 5, kFrameTextMargin + 3};

  // Cancelled: the text stays as it was, and no free text is offered instead.
  backend_.QueueDialog(DialogScript("ONEINPUT").Dismiss());
  ClickWith(CM_TOOL_TEXT, onText);
  EXPECT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(window.ValueTexts()[0].anchor, kAnchorFrame);
  EXPECT_FALSE(window.IsModified());

  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "A").Press(kOkButton));
  ClickWith(CM_TOOL_TEXT, onText);
  ASSERT_EQ(backend_.Dialogs().size(), 2u);
  // The user types the point's label, A, but the text's anchor holds the code from that point's
  // label record, not the point's number.
  EXPECT_EQ(window.ValueTexts()[0].anchor, window.Points().LabelRecord(a).code);
  EXPECT_TRUE(window.IsModified());
  EXPECT_TRUE(window.Texts().empty());
}

// ----- Texts and pictures ----------------------------------------------------------------------------------------

TEST_F(PlaneMouseTools, TheTextToolPlacesATextWithTheRightButtonAndDragsItWithTheLeft) {
  TKestEWin& window = Open();
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "Trokut").Press(kOkButton));
  ClickWith(CM_TOOL_TEXT, Screen(-2, 3));
  ASSERT_EQ(window.Texts().size(), 1u);
  // A copy of the item as first placed; its left and top are the world place of the click.
  const TextItem placed = window.Texts()[0];
  EXPECT_EQ(placed.text, "Trokut");
  EXPECT_NEAR(static_cast<double>(placed.leftX), -2, 1e-9);
  EXPECT_NEAR(static_cast<double>(placed.topY), 3, 1e-9);
  EXPECT_TRUE(window.IsModified());

  // Painted, the text's box is known; a left drag from inside it moves it by the mouse's way.
  window.RepaintNow();
  window.ClearModified();
  const DevicePoint grab{Screen(-2, 3).x + 5, Screen(-2, 3).y + 5};
  // At 40 pixels to a unit, 80 right and 40 down means +2 in x and -1 in y, since y grows upwards
  // in the world. The corner goes from (-2, 3) to (0, 2).
  Drag(CM_TOOL_TEXT, grab, {grab.x + 80, grab.y + 40});
  ASSERT_EQ(window.Texts().size(), 1u);
  EXPECT_NEAR(static_cast<double>(window.Texts()[0].leftX), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(window.Texts()[0].topY), 2, 1e-9);
  EXPECT_TRUE(window.IsModified());

  // The paste tool does not drag texts.
  const DevicePoint moved{grab.x + 80, grab.y + 40};
  // The drag starts inside the text's new box and would carry its left edge back to -2 if this
  // tool moved texts.
  Drag(CM_TOOL_PASTE, moved, {moved.x - 80, moved.y});
  EXPECT_NEAR(static_cast<double>(window.Texts()[0].leftX), 0, 1e-9);
}

TEST_F(PlaneMouseTools, ThePasteToolPlacesTheClipboardsPictureAndDragsIt) {
  TKestEWin& window = Open();
  backend_.SetClipboardMetafile(*Metafile(120, 60));
  ClickWith(CM_TOOL_PASTE, {100, 100});
  ASSERT_EQ(window.Pictures().size(), 1u);
  EXPECT_TRUE(window.IsModified());
  // This has to be a copy: the drag changes the item in the window, and a reference would make
  // every difference below zero.
  const PictureItem pasted = window.Pictures()[0];

  window.ClearModified();
  // The drag starts 10 pixels inside the picture placed at (100, 100). It goes 40 right and 20
  // down, which is +1 in x and -0.5 in y.
  Drag(CM_TOOL_PASTE, {110, 110}, {150, 130});
  ASSERT_EQ(window.Pictures().size(), 1u);
  const PictureItem& dragged = window.Pictures()[0];
  EXPECT_NEAR(static_cast<double>(dragged.rect.xLeft - pasted.rect.xLeft), 1, 0.03);
  EXPECT_NEAR(static_cast<double>(dragged.rect.yTop - pasted.rect.yTop), -0.5, 0.03);
  // The width stays the same, so the drag moves the picture and does not stretch it.
  EXPECT_NEAR(static_cast<double>(dragged.rect.xRight - dragged.rect.xLeft),
              static_cast<double>(pasted.rect.xRight - pasted.rect.xLeft), 1e-9);
  EXPECT_TRUE(window.IsModified());

  // Nothing on the clipboard and nothing under the click: the message, and no picture.
  backend_.SetClipboardMetafileBytes({});
  // Counted first, so that the check sees exactly one new message whatever was shown before.
  const size_t boxes = backend_.MessageBoxes().size();
  ClickWith(CM_TOOL_PASTE, {380, 380});
  EXPECT_EQ(window.Pictures().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
}

// ----- Coordinates ----------------------------------------------------------------------------------------------

TEST_F(PlaneMouseTools, TheCoordinatesToolCentresTheViewOnARightClick) {
  TKestEWin& window = Open();
  ClickWith(CM_TOOL_COORDINATES, Screen(2, -1));
  const Point2 centre = window.GetView().Centre();
  EXPECT_NEAR(static_cast<double>(centre.x), 2, 0.03);
  EXPECT_NEAR(static_cast<double>(centre.y), -1, 0.03);
  // The half size is still 5: the click moves the centre without changing the scale.
  EXPECT_NEAR(static_cast<double>(window.GetView().HalfSizes().x), 5, 1e-9);
  EXPECT_TRUE(window.IsModified());
  EXPECT_EQ(window.Points().LastPoint(), -1);
}

TEST_F(PlaneMouseTools, TheCoordinatesToolShowsAPointsCoordinatesWhileTheButtonIsHeld) {
  TKestEWin& window = Open();
  PointAt(1, 1);
  window.ClearModified();
  const DevicePoint at = Screen(1, 1);
  window.SetMouseToolMode(CM_TOOL_COORDINATES);
  // Both halves of the click are sent before the events are processed, so the release is already
  // waiting when the press is handled. Nothing may be left pending afterwards, and showing the
  // coordinates must not mark the document as changed.
  backend_.PressMouse(window, at.x + 2, at.y);
  backend_.ReleaseMouse(window, at.x + 2, at.y);
  backend_.ProcessEvents();
  EXPECT_EQ(backend_.PendingInput(), 0u);
  EXPECT_FALSE(window.IsModified());
  EXPECT_EQ(window.Points().LastPoint(), 0);
}

// ----- Points made by a right click -------------------------------------------------------------------------------

TEST_F(PlaneMouseTools, AFreePointKeepsItsPlaceThroughAReplayAndReadsSoInTheHistory) {
  TKestEWin& window = Open();
  PointAt(1, 2);
  const Point2 where = Coordinates(0);
  EXPECT_EQ(window.Points().PointLabelText(0), "A");
  EXPECT_EQ(window.Points().Definition(0).group, 0);
  window.Figure().RebuildFigure(nullptr);
  // Compared exactly, without a tolerance: the replay has to bring back the very same numbers and
  // not a place recomputed from pixels.
  EXPECT_EQ(Coordinates(0), where);
  const std::string history = window.Figure().HistoryText();
  EXPECT_NE(history.find("pokretno A = ("), std::string::npos) << history;
}

TEST_F(PlaneMouseTools, AClickOnAPointOffersItsCoordinatesInsteadOfANewPoint) {
  TKestEWin& window = Open();
  PointAt(0, 0);
  const DevicePoint at = Screen(0, 0);
  struct Case {
    int dx, dy;
    int points;
  };
  // Within 4 pixels along each axis the click is on the point; 5 pixels off it is not.
  for (const Case c : {Case{3, -3, 1}, Case{-3, 3, 1}, Case{0, 0, 1}, Case{5, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    const size_t dialogs = backend_.Dialogs().size();
    // A dialog is scripted just for the clicks that should open one.
    if (c.points == 1) backend_.QueueDialog(DialogScript("XYEDIT").Dismiss());
    window.SetMouseToolMode(CM_TOOL_LINES);
    Click({at.x + c.dx, at.y + c.dy}, MouseButton::Right);
    EXPECT_EQ(window.Points().LastPoint() + 1, c.points);
    EXPECT_EQ(backend_.Dialogs().size(), dialogs + (c.points == 1 ? 1 : 0));
  }
  // One step from the first point and one from the click 5 pixels off; the dismissed dialogs left
  // no step.
  EXPECT_EQ(window.History().DoneList().size(), 2u);
}

TEST_F(PlaneMouseTools, TypedCoordinatesOfAClickedPointMoveItAndEmptyOnesSetItFree) {
  TKestEWin& window = Open();
  PointAt(-1, -1);
  PointAt(1, 1);
  const DevicePoint first = Screen(-1, -1);

  // Both texts: the point goes to the typed place, which the history keeps.
  backend_.QueueDialog(DialogScript("XYEDIT").Type(XYEDIT::X, "2").Type(XYEDIT::Y, "1+1").Press(kOkButton));
  window.ClearModified();
  ClickWith(CM_TOOL_SEGMENTS, first);
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  // The point was still free, so there was no typed text to offer.
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(XYEDIT::X).text, "");
  // The step at index 0 is replaced in place and not added at the end, so the point keeps its
  // number and its label. The step stores the texts as typed: the history shows 1+1 while the
  // coordinate is its value 2.
  EXPECT_EQ(window.History().DoneList()[0].code, STEP_POINT_FROM_COORDINATES);
  EXPECT_EQ(Coordinates(0), (Point2{2, 2}));
  EXPECT_EQ(window.Points().PointLabelText(0), "A");
  EXPECT_TRUE(window.IsModified());
  EXPECT_NE(window.Figure().HistoryText().find("A = (2,1+1)"), std::string::npos);

  // A failing expression changes nothing and shows its message; so does a cancelled dialog.
  const size_t boxes = backend_.MessageBoxes().size();
  backend_.QueueDialog(DialogScript("XYEDIT").Type(XYEDIT::X, "2+").Press(kOkButton));
  ClickWith(CM_TOOL_SEGMENTS, Screen(2, 2));
  // The dialog was filled from the stored step. Just X was retyped, so Y still shows the earlier
  // text, and after the failure the step keeps its old X as well.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(XYEDIT::Y).text, "1+1");
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(StepTextPiece(window.History().DoneList()[0], 0), "2");
  backend_.QueueDialog(DialogScript("XYEDIT").Dismiss());
  ClickWith(CM_TOOL_SEGMENTS, Screen(2, 2));
  EXPECT_EQ(window.History().DoneList()[0].code, STEP_POINT_FROM_COORDINATES);

  // An empty text makes it a free point again, where it stands.
  backend_.QueueDialog(DialogScript("XYEDIT").Type(XYEDIT::X, "").Press(kOkButton));
  ClickWith(CM_TOOL_SEGMENTS, Screen(2, 2));
  // One empty text is enough: Y still held 1+1, yet the step turns back into a free point. The
  // rebuild then shows that its place is kept at (2, 2).
  EXPECT_EQ(window.History().DoneList()[0].code, STEP_FREE_POINT);
  window.Figure().RebuildFigure(nullptr);
  EXPECT_EQ(Coordinates(0), (Point2{2, 2}));
  // All these clicks edited the first point, so the two points from the start are still the only
  // ones.
  EXPECT_EQ(window.Points().LastPoint(), 1);
}

TEST_F(PlaneMouseTools, APointMadeOnAnObjectHasNoCoordinatesToEdit) {
  TKestEWin& window = Open();
  const short a = static_cast<short>(PointAt(-2, 0));
  const short b = static_cast<short>(PointAt(2, 0));
  Run(STEP_SEGMENTS, {a, b, -1});
  ClickWith(CM_TOOL_SEGMENTS, Screen(0.5L, 0));
  // Makes sure the click was caught by the segment; the rest of the test is about a point bound to
  // an object.
  ASSERT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_SEGMENT);
  const Point2 on = Coordinates(2);

  const size_t boxes = backend_.MessageBoxes().size();
  ClickWith(CM_TOOL_SEGMENTS, Screen(on.x, on.y));
  // A bound point gets a message in place of the coordinates dialog, and neither its place nor the
  // number of points changes.
  EXPECT_TRUE(backend_.Dialogs().empty());
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_NE(backend_.MessageBoxes().back().text.find("ne mo"), std::string::npos);
  EXPECT_EQ(window.Points().LastPoint(), 2);
  EXPECT_EQ(Coordinates(2), on);
}

TEST_F(PlaneMouseTools, ARightClickNearASegmentMakesAPointThatSitsOnIt) {
  TKestEWin& window = Open();
  const short a = static_cast<short>(PointAt(-3, -1));
  const short b = static_cast<short>(PointAt(3, 2));
  Run(STEP_SEGMENTS, {a, b, -1});
  const Point2 A = Coordinates(a);
  const Point2 B = Coordinates(b);
  // Two pixels above the point a third of the way from A to B.
  const Point2 third = A + (B - A) * (1.0L / 3);
  const DevicePoint click = Screen(third.x, third.y);
  ClickWith(CM_TOOL_SEGMENTS, {click.x, click.y - 2});

  ASSERT_EQ(window.Points().LastPoint(), 2);
  EXPECT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_SEGMENT);
  EXPECT_EQ(LastStep().operands[0], a);
  EXPECT_EQ(LastStep().operands[1], b);
  // The third operand is 0 for this segment and 1 further down, where the click falls on the line
  // through the same two points.
  EXPECT_EQ(LastStep().operands[2], 0);
  const Real t = window.Points().Definition(2).parameter;
  EXPECT_NEAR(static_cast<double>(t), 1.0 / 3, 0.01);
  const Point2 P = Coordinates(2);
  // The cross product of AP and AB is zero just when P lies on the line AB. The tight tolerance
  // shows that the point was put on the line and not left at the click.
  EXPECT_NEAR(static_cast<double>((P - A).x * (B - A).y - (P - A).y * (B - A).x), 0, 1e-12);  // on line AB
  // The segment's own list has grown from its two ends to three points.
  EXPECT_EQ(window.Figure().Objects().segments[0].count, 3);

  // Beyond B the segment is not there: the click makes a free point.
  const DevicePoint beyond = Screen(B.x + (B.x - A.x) / 4, B.y + (B.y - A.y) / 4);
  ClickWith(CM_TOOL_SEGMENTS, beyond);
  EXPECT_EQ(LastStep().code, STEP_FREE_POINT);
  // A line reaches beyond its points.
  Run(STEP_LINES, {a, b, -1});
  // A quarter of the length before A, near (-4.5, -1.75) and still inside the view. The parameter
  // runs from 0 at A to 1 at B, so here it is negative, about -0.25.
  const DevicePoint further = Screen(A.x - (B.x - A.x) / 4, A.y - (B.y - A.y) / 4);
  ClickWith(CM_TOOL_SEGMENTS, {further.x + 1, further.y});
  EXPECT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_SEGMENT);
  EXPECT_EQ(LastStep().operands[2], 1);
  EXPECT_LT(window.Points().Definition(window.Points().LastPoint()).parameter, 0);
}

TEST_F(PlaneMouseTools, ARightClickNearACircleMakesAPointAtTheClickOnIt) {
  TKestEWin& window = Open();
  const short centre = static_cast<short>(PointAt(0, 0));
  const short first = static_cast<short>(PointAt(2, 0));
  Run(STEP_CIRCLE_CENTRE_POINT, {centre, first, -1});
  // Measured from the points as they were made, since the clicks may leave the radius slightly off
  // 2.
  const Real r = std::hypot(Coordinates(first).x - Coordinates(centre).x, Coordinates(first).y - Coordinates(centre).y);
  struct Case {
    Real degrees;
  };
  // The angles keep clear of the point at 0 degrees and of each other, so no click lands on an
  // existing point.
  for (const Case c : {Case{90}, Case{200}, Case{315}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
    const Real w = c.degrees / 57.29577951308232L;
    const Point2 on{Coordinates(centre).x + r * std::cos(w), Coordinates(centre).y + r * std::sin(w)};
    // With the centre near the origin, 2 percent of a radius of 2 is 0.04 units, so the click
    // falls about 1.6 pixels outside the circle. The distance check to 1e-12 then shows that the
    // point was brought onto it.
    ClickWith(CM_TOOL_CIRCLES, Screen(on.x * 1.02L, on.y * 1.02L));
    EXPECT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_CIRCLE);
    EXPECT_EQ(LastStep().operands[0], centre);
    EXPECT_EQ(LastStep().operands[1], first);
    EXPECT_EQ(LastStep().operands[2], 0);
    const Point2 P = Coordinates(window.Points().LastPoint());
    EXPECT_NEAR(static_cast<double>(std::hypot(P.x - Coordinates(centre).x, P.y - Coordinates(centre).y)),
                static_cast<double>(r), 1e-12);
    EXPECT_NEAR(static_cast<double>(P.x), static_cast<double>(on.x), 0.03);
    EXPECT_NEAR(static_cast<double>(P.y), static_cast<double>(on.y), 0.03);
  }
  // The point stays there when the figure is replayed.
  const int last = window.Points().LastPoint();
  const Point2 before = Coordinates(last);
  window.Figure().RebuildFigure(nullptr);
  EXPECT_NEAR(static_cast<double>(Coordinates(last).x), static_cast<double>(before.x), 1e-15);
  EXPECT_NEAR(static_cast<double>(Coordinates(last).y), static_cast<double>(before.y), 1e-15);
}

// Where two objects meet, a right click makes their intersection: both meetings of a line with a circle or of two
// circles, wherever the click was. Circles of radius 2 about (0, 0) and (3, 0) meet at (1.5, +-sqrt(1.75)).
TEST_F(PlaneMouseTools, AClickWhereTwoObjectsMeetMakesTheirIntersection) {
  const Real h = std::sqrt(1.75L);
  struct Case {
    const char* name;
    StepCode first, second;  // two segments, a segment and a circle, two circles
    Point2 p[4];             // the points of the two objects
    Point2 click;
    StepCode made;
    std::vector<Point2> points;
  };
  // Each click is 0.05 units, two pixels, from a meeting place. The expected points stand in the
  // order of their numbers: for the circles the lower one comes first although the click is at the
  // upper one.
  const Case cases[] = {
      {"two segments", STEP_SEGMENTS, STEP_SEGMENTS, {{-3, -3}, {3, 3}, {-3, 3}, {3, -3}}, {0.05L, 0},
       STEP_LINE_LINE_INTERSECTION, {{0, 0}}},
      {"a segment and a circle", STEP_SEGMENTS, STEP_CIRCLE_CENTRE_POINT, {{-3, 0}, {3, 0}, {0, 0}, {0, 2}},
       {2, 0.05L}, STEP_LINE_CIRCLE_INTERSECTION, {{2, 0}, {-2, 0}}},
      {"two circles", STEP_CIRCLE_CENTRE_POINT, STEP_CIRCLE_CENTRE_POINT, {{0, 0}, {0, 2}, {3, 0}, {3, 2}},
       {1.5L, h - 0.05L}, STEP_CIRCLE_CIRCLE_INTERSECTION, {{1.5L, -h}, {1.5L, h}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& window = Open();
    short points[4];
    // All four points are made before any object exists, so none of these clicks can be caught by
    // a segment or circle.
    for (int k = 0; k < 4; ++k) points[k] = static_cast<short>(PointAt(c.p[k].x, c.p[k].y));
    // The clicks leave the points a pixel or so from where they were meant: the objects are put exactly.
    for (int k = 0; k < 4; ++k) window.FigurePoints().plane[points[k]] = c.p[k];
    window.Figure().RebuildFigure(nullptr);
    Run(c.first, {points[0], points[1], -1});
    Run(c.second, {points[2], points[3], -1});
    const size_t steps = window.History().DoneList().size();
    ClickWith(CM_TOOL_SEGMENTS, Screen(c.click.x, c.click.y));
    // One step makes both meetings, so the history grows by one even where two points appear.
    ASSERT_EQ(window.History().DoneList().size(), steps + 1);
    EXPECT_EQ(LastStep().code, c.made);
    EXPECT_TRUE(backend_.Dialogs().empty());
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      // The objects' own points have the numbers 0 to 3, so the intersections start at 4.
      const Point2 got = Coordinates(4 + static_cast<int>(k));
      EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(c.points[k].x), 1e-12) << k;
      EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(c.points[k].y), 1e-12) << k;
    }
  }
}

TEST_F(PlaneMouseTools, AHyperbolicWindowMakesNoPointOutsideTheModel) {
  struct Case {
    int halfPlane;
    Point2 world;
    int points;
  };
  // The disk has radius 1: (0.8, 0.7) is outside because 0.64 + 0.49 = 1.13, though neither
  // coordinate reaches 1, while (0.5, 0.5) gives 0.5 and is inside. In the half-plane the edge is
  // y = 0, and -0.01 is a single pixel below it.
  const Case cases[] = {{0, {1.1L, 0}, 0},  {0, {0, -1.05L}, 0}, {0, {0.8L, 0.7L}, 0}, {0, {0.5L, 0.5L}, 1},
                        {1, {0, -0.2L}, 0}, {1, {1, -0.01L}, 0}, {1, {1, 0.2L}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.halfPlane << ": " << static_cast<double>(c.world.x) << ","
                                    << static_cast<double>(c.world.y));
    TKestEWin& window = Open(1, c.halfPlane);
    ClickWith(CM_TOOL_SEGMENTS, Screen(c.world.x, c.world.y));
    EXPECT_EQ(window.Points().LastPoint() + 1, c.points);
    EXPECT_EQ(window.History().DoneList().size(), static_cast<size_t>(c.points));
  }
}

TEST_F(PlaneMouseTools, InBothHyperbolicModelsAClickNearASegmentMakesAPointOnItsHyperbolicLine) {
  for (int halfPlane : {0, 1}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    TKestEWin& window = Open(1, halfPlane);
    const HyperbolicModel model = halfPlane ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
    const short a = static_cast<short>(halfPlane ? PointAt(-1, 0.5L) : PointAt(-0.6L, -0.2L));
    const short b = static_cast<short>(halfPlane ? PointAt(1, 1) : PointAt(0.5L, 0.4L));
    Run(STEP_SEGMENTS, {a, b, -1});
    const Point2 A = Coordinates(a);
    const Point2 B = Coordinates(b);
    Point2 middle;
    // Finds the place at ratio 0.3 from A to B in the model's own geometry, where the straight
    // chord between them would generally miss the drawn segment.
    HyperbolicPointAtRatio(model, A, B, 0.3L, middle);
    const DevicePoint click = Screen(middle.x, middle.y);
    ClickWith(CM_TOOL_SEGMENTS, {click.x + 1, click.y});

    ASSERT_EQ(window.Points().LastPoint(), 2);
    EXPECT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_SEGMENT);
    EXPECT_EQ(LastStep().operands[2], 0);
    EXPECT_NEAR(static_cast<double>(window.Points().Definition(2).parameter), 0.3, 0.03);
    const Point2 P = Coordinates(2);
    // The two distances add up to the whole from A to B only when P lies on the hyperbolic segment
    // between them; off it the sum is larger.
    const Real along = HyperbolicDistance(model, A, P) + HyperbolicDistance(model, P, B);
    EXPECT_NEAR(static_cast<double>(along), static_cast<double>(HyperbolicDistance(model, A, B)), 1e-9);

    // Past the segment's end its line is not there.
    Point2 beyond;
    // A ratio above 1 lies past B on the same hyperbolic line, where the segment no longer
    // reaches.
    HyperbolicPointAtRatio(model, A, B, 1.3L, beyond);
    ClickWith(CM_TOOL_SEGMENTS, Screen(beyond.x, beyond.y));
    EXPECT_EQ(LastStep().code, STEP_FREE_POINT);
  }
}

TEST_F(PlaneMouseTools, AClickOnAHyperbolicCircleMakesAPointOnItAtTheClick) {
  TKestEWin& window = Open(1);
  const HyperbolicModel model = HyperbolicModel::Disk;
  const short centre = static_cast<short>(PointAt(0.2L, 0.1L));
  const short first = static_cast<short>(PointAt(0.6L, 0.1L));
  Run(STEP_CIRCLE_CENTRE_POINT, {centre, first, -1});
  const Point2 K = Coordinates(centre);
  const Point2 R = Coordinates(first);
  for (const Real degrees : {Real{70}, Real{180}, Real{290}}) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(degrees) << " degrees");
    Point2 Q;
    // Turning the point R about K by hyperbolic rotation gives a place exactly on the circle,
    // which the click then rounds to a pixel.
    HyperbolicRotate(model, K, R, degrees / 57.29577951308232L, Q);
    ClickWith(CM_TOOL_CIRCLES, Screen(Q.x, Q.y));
    EXPECT_EQ(LastStep().code, STEP_MOVABLE_POINT_ON_CIRCLE);
    const Point2 P = Coordinates(window.Points().LastPoint());
    // The radius is compared as a hyperbolic distance, because K is not the centre of the model
    // and equal hyperbolic distances from it do not look equal on the screen.
    EXPECT_NEAR(static_cast<double>(HyperbolicDistance(model, K, P)),
                static_cast<double>(HyperbolicDistance(model, K, R)), 1e-9);
    // A pixel in the disk view is 2.5 / 400 = 0.00625 units, so 0.01 allows a little over one and
    // a half.
    EXPECT_NEAR(static_cast<double>(P.x), static_cast<double>(Q.x), 0.01);
    EXPECT_NEAR(static_cast<double>(P.y), static_cast<double>(Q.y), 0.01);
  }
}

}  // namespace
