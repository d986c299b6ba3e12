/*
 * Checks how a figure window draws, finds and drags point labels and value texts, and how its
 * colour slots give way to one another. Points go into the window's own figure, drawing goes to
 * recording canvases whose records are read back, and mouse input goes through the headless back
 * end. In the hit and drag tests a drawing comes first, because it stores the boxes in which the
 * later search looks. The helpers for text placement and the anchor list are tested without a
 * window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "docwin/Palette.h"
#include "draw/TTextDlg.h"
#include "figure/FigureModel.h"
#include "figure/LabelCode.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/PointDrawingValueTexts.h"
#include "figwin/PointScreenHelpers.h"
#include "tests/figwin/FigureWindowFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "resources/ControlIds.h"

namespace {

// The tests rely on the figure starting without points, so that the first point added has index 0,
// the next index 1 and so on.
class PointDrawingTest : public FigureWindowFixture {
 protected:
  // A layer can be made afresh at each use: the label box stored while drawing through one layer
  // is found again through another, since it lives in the figure's label record.
  PointLayer Layer() { return PointLayer{*window_, Figure().Points()}; }
  // The index is read straight after the append, while the new point is still the last one.
  int AddPoint(Real x, Real y, int label) {
    Figure().Points().AddPlanePoint({x, y}, 0, label);
    return Figure().Points().LastPoint();
  }
  // Only the pixel position is wanted, so the flag telling whether the point lies in the picture
  // is dropped.
  DevicePoint Screen(int i) {
    DevicePoint p;
    bool inPicture = false;
    PointLayer layer = Layer();
    PointScreenPosition(layer, i, p, inPicture);
    return p;
  }

  // Point i drawn once (which stores its label box); returns the box's top-left on the screen.
  DevicePoint DrawnLabelCorner(int i) {
    RecordedCanvas dcCanvas(window_->GetView());
    PointLayer layer = Layer();
    DrawPoints(layer, dcCanvas.canvas, -1, 0);
    // The stored box is relative to the point, not to the window, so the point's own screen
    // position has to be added to get its corner.
    const PointLabelRecord& label = Figure().Points().LabelRecord(i);
    const DevicePoint p = Screen(i);
    return {p.x + label.boxLeft, p.y + label.boxTop};
  }

  FigureModel& Figure() { return window_->Figure(); }
};

// A subscript of -1 in the label code means none. The subscript and the primes share the room
// after the letter, so the box takes the wider of the two instead of their sum: subscript 7 with
// two primes needs the larger of letter + digit and letter + primes.
TEST_F(PointDrawingTest, LabelBoxWidthsWithSubscriptsAndPrimes) {
  RecordedCanvas dcCanvas(window_->GetView());
  RecordingDeviceContext& dc = dcCanvas.dc;
  const FontSlots& fonts = window_->Fonts();
  dc.SetFont(fonts[kLabelFontSlot].font);
  const int letter = dc.TextExtent("A").width;
  const int letterPrimes = dc.TextExtent("A\"").width;
  const int line = dc.TextExtent("A").height;
  // Digits are measured in the subscript font, which has a slot of its own; measured in the label
  // font they would give other widths.
  dc.SetFont(fonts[kSubscriptFontSlot].font);
  const int digit = dc.TextExtent("0").width;
  // With digits of no width the case with subscript 12 could not be told from the bare letter.
  ASSERT_GT(digit, 0);
  struct Case {
    int code;
    int width;
  } cases[] = {
      {MakeLabelCode(0, -1, 0), letter},
      {MakeLabelCode(0, 12, 0), letter + 2 * digit},
      {MakeLabelCode(0, -1, 2), letterPrimes},
      {MakeLabelCode(0, 7, 2), std::max(letter + digit, letterPrimes)},
  };
  for (const Case& c : cases) {
    int letterWidth = 0;
    // The letter's width is returned apart from the box and stays the same whatever follows the
    // letter; the height stays one line even with a subscript.
    const LabelBox box = MeasureLabel(dcCanvas.canvas, fonts, c.code, letterWidth);
    EXPECT_EQ(box.width, c.width) << c.code;
    EXPECT_EQ(box.height, line);
    EXPECT_EQ(letterWidth, letter);
  }
}

TEST_F(PointDrawingTest, PointsDrawMarkerAndLabelAndStoreTheBox) {
  const int a = AddPoint(1, 1, MakeLabelCode(0, 12, 0));  // A_12
  RecordedCanvas dcCanvas(window_->GetView());
  RecordingDeviceContext& dc = dcCanvas.dc;
  PointLayer layer = Layer();
  DrawPoints(layer, dcCanvas.canvas, -1, 0x0000FF);
  // One point gives one ellipse for its default marker and two texts, the letter first and then
  // the subscript, each in its own font.
  ASSERT_EQ(dc.RecordsOf(DrawKind::Ellipse).size(), 1u);
  const std::vector<DrawRecord> texts = dc.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[1].text, "12");
  const PointLabelRecord& label = Figure().Points().LabelRecord(a);
  const DevicePoint p = Screen(a);
  EXPECT_EQ(texts[0].points[0].x, p.x + label.boxLeft);
  // The box is centred on the label offset: half its width, rounded by integer division, is taken
  // off to the left.
  EXPECT_EQ(texts[0].points[0].x, p.x + DEFAULT_LABEL_OFFSET - label.boxWidth / 2);
  EXPECT_GT(texts[1].points[0].y, texts[0].points[0].y);  // the subscript is lowered
  EXPECT_GT(label.boxWidth, 0);
}

// The recording surface reports a font's height as given: in a label font of 2^30 pixels the box, the subscript
// lowered by 15/32 of a line and the stored box go past what an int's products hold. Worked by hand: the letter
// is 2^29 wide (half the em), the two digits 2^30, so the box is 3 * 2^29 wide and 2^30 high.
TEST_F(PointDrawingTest, ALabelInAFontOf2To30PixelsIsPlacedWithoutWrappingRound) {
  const int a = AddPoint(1, 1, MakeLabelCode(0, 12, 0));  // A_12
  // Held as a reference so that the box stored by the drawing below can be read through it; no
  // point is added in between.
  PointLabelRecord& label = Figure().Points().LabelRecord(a);
  label.offsetX = 10;
  label.offsetY = -7;
  // Both slots are enlarged because the letter and the subscript are measured in different fonts.
  for (int slot : {kLabelFontSlot, kSubscriptFontSlot}) window_->FontSlotAt(slot).font.height = -(1 << 30);
  RecordedCanvas dcCanvas(window_->GetView());
  RecordingDeviceContext& dc = dcCanvas.dc;
  PointLayer layer = Layer();
  DrawPoints(layer, dcCanvas.canvas, -1, 0);
  const std::vector<DrawRecord> texts = dc.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  const DevicePoint p = Screen(a);
  // The expected place is computed from the offset and not from the stored box, which is cut to 16
  // bits and would give a wrong corner here.
  const int x = p.x + 10 - 805306368;  // half of 3 * 2^29
  const int y = p.y - 7 - 536870912;   // half of 2^30
  EXPECT_EQ(texts[0].points[0], (DevicePoint{x, y}));
  EXPECT_EQ(texts[1].points[0], (DevicePoint{x + 536870912, y + 503316480}));  // 2^30 * 15 / 32 lower
  // The stored box keeps to its 16 bits.
  EXPECT_EQ(label.boxLeft, -32768);
  // The true top is -7 - 536870912, far below what 16 bits hold, so it stops at the lowest value;
  // width and height stop at the highest, 32767, instead of wrapping to a negative size.
  EXPECT_EQ(label.boxTop, -32768);
  EXPECT_EQ(label.boxWidth, 32767);
  EXPECT_EQ(label.boxHeight, 32767);
}

TEST_F(PointDrawingTest, HiddenLabelWithoutMarkerDrawsNothing) {
  const int a = AddPoint(0, 0, 0);
  // Both flags are cleared because label and marker are drawn independently: a hidden label alone
  // would still leave the marker.
  Figure().Points().LabelRecord(a).shown = 0;
  Figure().Points().LabelRecord(a).marker = 0;
  const int b = AddPoint(100, 0, 1);  // outside the view
  (void)b;
  RecordedCanvas dcCanvas(window_->GetView());
  RecordingDeviceContext& dc = dcCanvas.dc;
  PointLayer layer = Layer();
  DrawPoints(layer, dcCanvas.canvas, -1, 0);
  EXPECT_TRUE(dc.Records().empty());
}

// The edges do not belong to the box: x = left and x = left + width both miss, while one pixel
// inside from the corner hits.
TEST_F(PointDrawingTest, LabelFoundOnlyStrictlyInsideItsBox) {
  const int a = AddPoint(0, 0, 0);
  // The point must be drawn before the search, since the box is unknown until then.
  const DevicePoint corner = DrawnLabelCorner(a);
  PointLayer layer = Layer();
  const PointLabelRecord& label = Figure().Points().LabelRecord(a);
  const int left = corner.x;
  const int top = corner.y;
  DeviceRect box;
  EXPECT_EQ(FindLabelAt(layer, {left + 1, top + 1}, box), a);
  EXPECT_EQ(box.left, left);
  EXPECT_EQ(FindLabelAt(layer, {left, top + 1}, box), -1);
  EXPECT_EQ(FindLabelAt(layer, {left + label.boxWidth, top + 1}, box), -1);
  // The same pixel that hit above now misses, so the hidden flag alone decides, although the
  // stored box is still there.
  Figure().Points().LabelRecord(a).shown = 0;
  EXPECT_EQ(FindLabelAt(layer, {left + 1, top + 1}, box), -1);
}

// A label dragged 10 pixels right has its offset raised by 10, in later drawings and in the PiCTeX coordinates.
TEST_F(PointDrawingTest, LabelDragMovesTheOffsetInPixelsAndWorldUnits) {
  const int a = AddPoint(0, 0, 0);
  const DevicePoint corner = DrawnLabelCorner(a);
  PointLayer layer = Layer();
  const PointLabelRecord& label = Figure().Points().LabelRecord(a);
  // Two pixels inside the corner, because a press on the edge itself would find no label.
  const DevicePoint grab{corner.x + 2, corner.y + 2};
  const std::string before = PointCoordinatesText(layer, a, false, true, false);
  // The press is processed before the call, while the move and the release wait in the queue for
  // DragLabel to take. Without a release the drag would have no end.
  backend_.PressMouse(*window_, grab.x, grab.y);
  backend_.ProcessEvents();
  backend_.MoveMouse(*window_, grab.x + 10, grab.y);
  backend_.ReleaseMouse(*window_, grab.x + 10, grab.y);
  EXPECT_TRUE(DragLabel(layer, grab));
  EXPECT_EQ(label.offsetX, DEFAULT_LABEL_OFFSET + 10);
  EXPECT_EQ(label.offsetY, DEFAULT_LABEL_OFFSET);
  EXPECT_TRUE(window_->IsModified());
  // The point lies at x = 0, so the label's world x is just its pixel offset times the units per
  // pixel.
  const Real upp = window_->GetView().UnitsPerPixel().x;
  std::string x;
  window_->FormatMeasure((DEFAULT_LABEL_OFFSET + 10) * upp, x);
  const std::string after = PointCoordinatesText(layer, a, false, true, false);
  EXPECT_NE(after, before);
  EXPECT_EQ(after.substr(0, after.find(' ')), x);
  RecordedCanvas againCanvas(window_->GetView());
  RecordingDeviceContext& again = againCanvas.dc;
  DrawPoints(layer, againCanvas.canvas, -1, 0);
  // The grab was 2 pixels right of the corner, so after a move of 10 the letter starts at grab.x +
  // 8.
  EXPECT_EQ(again.RecordsOf(DrawKind::Text)[0].points[0].x, grab.x + 10 - 2);
  // A press away from the labels starts no drag and is reported as false.
  EXPECT_FALSE(DragLabel(layer, {0, 0}));
}

// The first flag chooses between the form in brackets with a comma and the bare form with a space;
// both use the window's number format.
TEST_F(PointDrawingTest, CoordinateTextForms) {
  const int a = AddPoint(1.5L, -2, 0);
  PointLayer layer = Layer();
  std::string x, y;
  window_->FormatMeasure(1.5L, x);
  window_->FormatMeasure(-2, y);
  EXPECT_EQ(PointCoordinatesText(layer, a, true, false, false), "(" + x + "," + y + ")");
  EXPECT_EQ(PointCoordinatesText(layer, a, false, false, false), x + " " + y);
}

// The label goes from shown to hidden and back, but the marker kind advances only when the label
// comes back, so two clicks make one step.
TEST_F(PointDrawingTest, ToggleLabelAdvancesTheMarkerOfAHiddenLabel) {
  const int a = AddPoint(0, 0, 0);
  PointLayer layer = Layer();
  const DevicePoint p = Screen(a);
  // The reach is 3 pixels along each axis and not a circle: (3, -3) is about 4.2 pixels away and
  // still hits, while (4, 0) below misses.
  EXPECT_EQ(ToggleLabelAt(layer, {p.x + 3, p.y - 3}), a);
  EXPECT_EQ(Figure().Points().LabelRecord(a).shown, 0);
  EXPECT_EQ(Figure().Points().LabelRecord(a).marker, DEFAULT_MARKER_KIND);
  EXPECT_EQ(ToggleLabelAt(layer, p), a);
  EXPECT_EQ(Figure().Points().LabelRecord(a).shown, 1);
  EXPECT_EQ(Figure().Points().LabelRecord(a).marker, DEFAULT_MARKER_KIND + 1);
  EXPECT_EQ(ToggleLabelAt(layer, {p.x + 4, p.y}), -1);
}

TEST_F(PointDrawingTest, TextDialogListsThePointsAsAnchors) {
  AddPoint(0, 0, 0);
  AddPoint(1, 0, 1);
  AddPoint(2, 0, 2);
  // With point 1 gone, list rows and point indices part: row 1 now stands for point 2.
  Figure().Points().SetAlive(1, false);
  TextItem item;
  item.anchor = 2;
  TTextDlg dialog(*window_, item);
  // The script must be queued before Execute, which runs the dialog until it is closed.
  backend_.QueueDialog(DialogScript().Press(kCancelButton));
  dialog.Execute();
  ASSERT_FALSE(backend_.Dialogs().empty());
  const HeadlessControl& list = backend_.Dialogs().back().shown.at(NEWTEXT::ANCHORS);
  EXPECT_EQ(list.items, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(list.selected, 1);
  // The table leads from a list row back to the point, here from row 1 to point 2, so a choice in
  // the list can be stored as an anchor.
  EXPECT_EQ(window_->AnchorTable()[1], 2);
}

// The text is 40 by 10 in a window 400 wide. Centring takes 20 off the mouse x; at 5 that gives
// -15, raised to 4, and at 395 it gives 375, lowered to 400 - 40 - 4 = 356. Near the top y becomes
// 20 + 15 = 35.
TEST(PointScreenHelpers, CoordinateTextStaysInsideTheWindow) {
  struct Case {
    DevicePoint mouse;
    DevicePoint expected;
  } cases[] = {
      {{100, 100}, {80, 100}},  // centred on the mouse
      {{5, 100}, {4, 100}},     // kept 4 pixels from the left
      {{395, 100}, {356, 100}}, // and from the right
      {{100, 20}, {80, 35}},    // lowered by one and a half heights near the top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoordinateTextPlacement(c.mouse, {40, 10}, 400), c.expected) << c.mouse.x << "," << c.mouse.y;
  }
}

TEST(PointScreenHelpers, AnchorListHasAlivePointsAndTheCurrentOne) {
  FigureModel figure;
  figure.Points().AddPlanePoint({0, 0}, 0, 0);
  figure.Points().AddPlanePoint({1, 0}, 0, 1);
  figure.Points().AddPlanePoint({2, 0}, 0, 2);
  figure.Points().SetAlive(1, false);
  const AnchorList list = FillAnchorList(figure.Points(), 2);
  EXPECT_EQ(list.labels, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(list.points, (std::vector<int>{0, 2}));
  EXPECT_EQ(list.selected, 1);
  // A current anchor that is no longer alive has no row, so nothing is selected.
  EXPECT_EQ(FillAnchorList(figure.Points(), 1).selected, -1);
}

// The value text tests use a list of their own instead of the window's, with a fixed value and a
// fixed line height, so the expected strings and rows depend neither on an evaluator nor on a
// font.
class ValueTextTest : public PointDrawingTest {
 protected:
  // The layer works on texts_ itself: texts added or moved through it are seen there directly.
  ValueTextLayer Texts() {
    ValueTextLayer layer{*window_, texts_};
    layer.formatValue = [](const std::string&) { return std::string(" = 2.50000"); };
    layer.lineHeight = 14;
    return layer;
  }
  TextList texts_;
};

TEST_F(ValueTextTest, DisplayModesOfResultKinds) {
  const std::pair<int, int16_t> cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 2}, {8, 2}, {9, 0}, {11, 2}};
  for (const auto& [kind, mode] : cases) EXPECT_EQ(ValueTextDisplayMode(kind), mode) << kind;
  TextItem item;
  item.text = "AB";
  EXPECT_EQ(ValueTextShown(item, " = 2.5"), "AB = 2.5");
  // In this mode the name goes and so does the leading equals sign, leaving the bare value.
  item.displayMode = 1000;
  EXPECT_EQ(ValueTextShown(item, " = 2.5"), "2.5");
}

// Each text takes the next row: the first at the margin, the second 14 pixels lower, which is the
// line height given to the layer.
TEST_F(ValueTextTest, TextsStackFromTheTopLeftOfTheFrame) {
  ValueTextLayer layer = Texts();
  AddValueText(layer, "AB", 1, true);
  AddValueText(layer, "BC", 4, true);
  ASSERT_EQ(texts_.size(), 2u);
  EXPECT_EQ(texts_[1].displayMode, 1);
  RecordedCanvas dcCanvas(window_->GetView());
  RecordingDeviceContext& dc = dcCanvas.dc;
  DrawValueTexts(layer, dcCanvas.canvas, 0);
  const std::vector<DrawRecord> drawn = dc.RecordsOf(DrawKind::Text);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "AB = 2.50000");
  EXPECT_EQ(drawn[0].points[0], (DevicePoint{kFrameTextMargin, kFrameTextMargin}));
  EXPECT_EQ(drawn[1].points[0], (DevicePoint{kFrameTextMargin, kFrameTextMargin + 14}));
  EXPECT_EQ(texts_[0].anchor, kAnchorFrame);
  // A text moved away comes back to its stacked place.
  texts_[1].anchor = kAnchorWorld;
  // A place away from the stack, so that the next drawing can only agree if StackTexts has reset
  // it.
  texts_[1].leftX = 2;
  texts_[1].topY = -1;
  StackTexts(layer);
  EXPECT_EQ(texts_[1].anchor, kAnchorFrame);
  RecordedCanvas againCanvas(window_->GetView());
  RecordingDeviceContext& again = againCanvas.dc;
  DrawValueTexts(layer, againCanvas.canvas, 0);
  EXPECT_EQ(again.RecordsOf(DrawKind::Text)[1].points[0], (DevicePoint{kFrameTextMargin, kFrameTextMargin + 14}));
}

// The drag ends in world coordinates, yet the text must be drawn exactly 50 pixels right and 40
// down from where it was.
TEST_F(ValueTextTest, DraggedFrameTextBecomesAWorldText) {
  ValueTextLayer layer = Texts();
  AddValueText(layer, "AB", 1, true);
  RecordedCanvas dcCanvas(window_->GetView());
  DrawValueTexts(layer, dcCanvas.canvas, 0);  // stores the box
  const DevicePoint grab{kFrameTextMargin + 5, kFrameTextMargin + 3};
  ASSERT_TRUE(FindTextAt(layer, grab).has_value());
  backend_.PressMouse(*window_, grab.x, grab.y);
  backend_.ProcessEvents();
  backend_.MoveMouse(*window_, grab.x + 50, grab.y + 40);
  backend_.ReleaseMouse(*window_, grab.x + 50, grab.y + 40);
  EXPECT_TRUE(DragTextAt(layer, grab));
  EXPECT_EQ(texts_[0].anchor, kAnchorWorld);
  EXPECT_TRUE(window_->IsModified());
  RecordedCanvas againCanvas(window_->GetView());
  RecordingDeviceContext& again = againCanvas.dc;
  DrawValueTexts(layer, againCanvas.canvas, 0);
  EXPECT_EQ(again.RecordsOf(DrawKind::Text)[0].points[0], (DevicePoint{kFrameTextMargin + 50, kFrameTextMargin + 40}));
  EXPECT_FALSE(DragTextAt(layer, {390, 390}));
}

// The text colour is derived from the figure colour (5 gives 4, 2 gives 5), and only when that
// colour differs from the one last seen, which is why the repeated call returns false.
TEST_F(PointDrawingTest, ColourSlotsKeepOffEachOther) {
  window_->ColorSlotAt(kFigureColourSlot).index = 5;
  // No slot holds -1 here, so the first call counts as a change.
  int16_t lastSeen = -1;
  EXPECT_TRUE(DeriveContrastColor(*window_, lastSeen));
  EXPECT_EQ(window_->ColorSlotAt(kTextColourSlot).index, 4);
  EXPECT_FALSE(DeriveContrastColor(*window_, lastSeen));
  window_->ColorSlotAt(kFigureColourSlot).index = 2;
  EXPECT_TRUE(DeriveContrastColor(*window_, lastSeen));
  EXPECT_EQ(window_->ColorSlotAt(kTextColourSlot).index, 5);

  // On a clash with the background the slot moves one up, 7 to 8, but 24 moves down to 23; a slot
  // that differs, 3 against 7, is left alone.
  struct Case {
    int16_t background, slot, expected;
  } cases[] = {{7, 7, 8}, {24, 24, 23}, {7, 3, 3}};
  for (const Case& c : cases) {
    window_->ColorSlotAt(kBackgroundColourSlot).index = c.background;
    window_->ColorSlotAt(kValueTextColourSlot).index = c.slot;
    AvoidBackgroundColor(*window_, kValueTextColourSlot);
    EXPECT_EQ(window_->ColorSlotAt(kValueTextColourSlot).index, c.expected);
  }
}

TEST_F(PointDrawingTest, ColourSlotReactionsOfTheFigure) {
  // Starting from the present figure colour keeps the contrast rule quiet, so the changes seen
  // below come from the background clash alone.
  int16_t lastSeen = window_->ColorSlotAt(kFigureColourSlot).index;
  window_->ColorSlotAt(kBackgroundColourSlot).index = 9;
  window_->ColorSlotAt(kValueTextColourSlot).index = 9;
  // Background colour chosen for the texts of a figure without measure texts: nothing moves.
  ColourSlotRefresh r = FigureColourSlotChanged(*window_, kTextColourSlot, false, lastSeen);
  EXPECT_TRUE(r.handled);
  EXPECT_FALSE(r.labels);
  EXPECT_EQ(window_->ColorSlotAt(kValueTextColourSlot).index, 9);
  // The same report with measure texts present resolves the clash: 9 moves to 10 and the labels
  // need redrawing.
  r = FigureColourSlotChanged(*window_, kTextColourSlot, true, lastSeen);
  EXPECT_TRUE(r.labels);
  EXPECT_EQ(window_->ColorSlotAt(kValueTextColourSlot).index, 10);
  r = FigureColourSlotChanged(*window_, kBackgroundColourSlot, false, lastSeen);
  EXPECT_TRUE(r.background);
  EXPECT_FALSE(r.labels);  // slot 1 did not change since it was last seen
  // Slot 7 refreshes the figure, while slot 5 is not handled at all.
  EXPECT_TRUE(FigureColourSlotChanged(*window_, 7, false, lastSeen).figure);
  EXPECT_FALSE(FigureColourSlotChanged(*window_, 5, false, lastSeen).handled);
  // Through the window: the picker's report of slot 2 with a measure text.
  window_->ValueTexts().push_back(TextItem{});
  // The background is still 9, so this brings the clash back for the window to resolve.
  window_->ColorSlotAt(kValueTextColourSlot).index = 9;
  window_->ColorSlotChanged(kTextColourSlot);
  EXPECT_EQ(window_->ColorSlotAt(kValueTextColourSlot).index, 10);
}

}  // namespace
