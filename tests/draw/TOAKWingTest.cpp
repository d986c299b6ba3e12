/*
 * Checks how a drawing window turns world coordinates, pens, fonts and export settings into device
 * records and export files. A fixture installs a headless backend and builds a 200 x 100 window on
 * it; the tests draw into a recording context and compare the records, or queue dialog answers,
 * open an export, paint one shared figure and close it. The untouched view reaches from -5 to 5
 * across, so a world unit is 20 pixels and the origin is the pixel (100, 50). Answers have to be
 * queued before the call that shows the dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/ArcSampling.h"
#include "draw/DeviceCanvas.h"
#include "draw/Markers.h"
#include "draw/TOAKWing.h"
#include "kernel/Constants.h"
#include "base/RealText.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "base/TextEncoding.h"
#include "resources/ControlIds.h"
#include "shell/TMsgDlg.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/TempDir.h"

namespace {

// A drawing window whose picture is always 200 x 100 pixels.
class TTestDrawWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  // Fixed here so that the picture does not depend on the frame the backend gives the window; the
  // pixel constants in the tests rest on this size.
  DeviceSize ClientPictureSize() const override { return {200, 100}; }
  int markSizeUpdates = 0;
  // Counts the call and then still does the base class's work, so the marks are sized as in a
  // plain TOAKWing.
  void UpdateWorldMarkSizes() override {
    ++markSizeUpdates;
    TOAKWing::UpdateWorldMarkSizes();
  }
};

class DrawWinTest : public testing::Test {
 protected:
  // The backend must be current before the window is created on it. RecomputeView then fits the
  // view to the 200 x 100 picture, so a test can draw at once without a paint or resize event.
  DrawWinTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TTestDrawWin>(nullptr, "crtež");
    window_->Create();
    window_->RecomputeView();
  }
  // Runs in the reverse order of the constructor: the window is destroyed and freed while its
  // backend is still the current one, and the backend is withdrawn last.
  ~DrawWinTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  // Declared first, so the folders are set up before the backend and the window and outlive both
  // of them.
  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TTestDrawWin> window_;
};

// A pen is given as colour number, width and style. The recording context stores with each line
// the pen that was set when it was drawn, so one polyline of three strokes shows three
// translations.
TEST_F(DrawWinTest, PensOnTheRecordingSurface) {
  RecordingDeviceContext dc;
  dc.SetPen(window_->MakePen({6, 2, 2}));
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.SetPen(window_->MakePen({4, 1, 5}));  // unknown style: solid
  dc.LineTo(10, 10);
  // Style -1 asks for no pen. The line is still recorded, with the Null style, which is why three
  // records are expected.
  dc.SetPen(window_->MakePen({4, 1, -1}));
  dc.LineTo(0, 10);
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pen, (DevicePen{PenStyle::Dash, 2, PaletteColor(6)}));
  EXPECT_EQ(lines[1].pen, (DevicePen{PenStyle::Solid, 1, PaletteColor(4)}));
  EXPECT_EQ(lines[2].pen.style, PenStyle::Null);

  // The background's own colour is drawn in contrast on screen.
  const int background = window_->ColorSlots()[0];
  // Taking the colour number from slot 0 keeps the check valid whatever background is configured.
  // A pen of that colour would vanish, so it becomes colour 0, or colour 1 when the background is
  // itself colour 0.
  const DevicePen onBackground = window_->MakePen({static_cast<int16_t>(background), 1, 0});
  EXPECT_EQ(onBackground.color, background == 0 ? PaletteColor(1) : PaletteColor(0));

  PenOutput printer;
  printer.printing = true;
  printer.colorPrinter = false;
  // The extra width is added to the pen's own: 2 + 3 = 5 below. Without a colour printer colour 6
  // turns into black, while the dash style is kept.
  printer.printerExtraWidth = 3;
  window_->SetPenOutput(printer);
  EXPECT_EQ(window_->MakePen({6, 2, 2}), (DevicePen{PenStyle::Dash, 5, MakeRgb(0, 0, 0)}));
  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  // This replaces the printer's settings as a whole, so the extra width of 3 no longer counts.
  // Widths are now multiplied instead: 2 * 9 = 18, and 1 * 9 = 9 for the scaled pen, whose colour
  // is passed as RGB and stays as it is.
  window_->SetPenOutput(metafile);
  EXPECT_EQ(window_->MakePenFromValues(6, 2, 0).width, 18);
  EXPECT_EQ(window_->CreateScaledPen(MakeRgb(1, 2, 3), 1, PenStyle::Dot),
            (DevicePen{PenStyle::Dot, 9, MakeRgb(1, 2, 3)}));
}

// The drawing's thickness is a setting relative to the device's horizontal resolution, so the same
// value gives a wider pen on paper than on screen.
TEST_F(DrawWinTest, DevicePenWidthFollowsTheDevice) {
  RecordedCanvas screen(window_->GetView());
  window_->drawing.thickness = 2;
  EXPECT_EQ(window_->DevicePenWidth(screen.canvas), 3);  // 1280 pixels wide
  // Thickness 0 still gives a pen of one pixel, so a line does not disappear.
  window_->drawing.thickness = 0;
  EXPECT_EQ(window_->DevicePenWidth(screen.canvas), 1);
  RecordedCanvas page(window_->GetView(), RecordingDeviceContext::PrinterCaps(600, true), true);
  window_->drawing.thickness = 2;
  // Put the screen's 1280 pixels into the same expression and it gives (6400 - 1023) / 2048 =
  // 2.63, which rounds to the 3 expected above for the same thickness.
  const int expected = RoundToInt((Real(page.dc.Caps().horzRes) * 5 - 1023) / 2048);
  EXPECT_EQ(window_->DevicePenWidth(page.canvas), expected);
  // Guards the formula against a page with too few pixels: a result of 11 needs a horizontal
  // resolution of about 4506 or more.
  EXPECT_GE(expected, 11);
  // The window remembers the width it computed last, here the one for the page and not the one for
  // the screen.
  EXPECT_EQ(window_->LastDevicePenWidth(), expected);
}

// Figures are drawn around a centre pixel (50, 40) with radius 3. Kinds 0 to 10 are known; a
// number beyond them draws nothing and is not an error.
TEST_F(DrawWinTest, MarkersOnTheRecordingSurface) {
  RecordingDeviceContext dc;
  DrawMarkerFigures(dc, 6, 50, 40, 3);
  EXPECT_EQ(dc.Describe().size(), 3u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Polyline).size(), 1u);
  // The end is 40 + 3 + 1 = 44: a device line leaves out its last pixel, so the figure goes one
  // further to reach the radius.
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[1], (DevicePoint{50, 44}));
  dc.ClearRecords();
  DrawMarkerFigures(dc, 1, 50, 40, 3);
  ASSERT_EQ(dc.RecordsOf(DrawKind::Ellipse).size(), 1u);
  // The lower right corner of an ellipse's box is likewise exclusive: 50 + 3 + 1 = 54 and 40 + 3 +
  // 1 = 44.
  EXPECT_EQ(dc.RecordsOf(DrawKind::Ellipse)[0].points[1], (DevicePoint{54, 44}));
  dc.ClearRecords();
  for (int kind = 0; kind <= 10; ++kind) DrawMarkerFigures(dc, kind, 50, 40, 3);
  // The total over the eleven kinds is 17 records. The records were cleared before the loop,
  // otherwise the earlier figures would count too.
  EXPECT_EQ(dc.Records().size(), 1u + 1 + 4 + 3 + 1 + 2 + 2 + 3);
  dc.ClearRecords();
  DrawMarkerFigures(dc, 11, 50, 40, 3);
  EXPECT_TRUE(dc.Records().empty());
}

// Compares the markers as text, one string per record. The disc and the small cross run one pixel
// past the radius, as in 120 + 4 + 1 = 125, while the plain cross ends exactly at it, 70 + 4 = 74.
// For the small cross the radius is 0.8 * 4 = 3.2, so 3 pixels. The grid dot takes both lengths: 4
// across and 2 upwards.
TEST_F(DrawWinTest, PointMarkersOfTheDeviceCanvas) {
  struct Case {
    const char* name;
    MarkerShape shape;
    std::vector<std::string> records;
  };
  // The world point (1, -1) is the pixel (120, 70); a radius of 4.
  const Case cases[] = {
      {"disc", MarkerShape::BlackDisc, {"Ellipse (116,66)-(125,75)"}},
      {"filled disc", MarkerShape::FilledDisc, {"Ellipse (116,66)-(125,75)"}},
      {"small cross at 0.8 of the radius",
       MarkerShape::SmallCross,
       {"Line (117,67)-(124,74)", "Line (117,73)-(124,66)"}},
      {"cross", MarkerShape::Cross, {"Line (120,66)-(120,74)", "Line (116,70)-(124,70)"}},
      {"grid dot with both ends", MarkerShape::GridDot, {"Line (116,70)-(125,70)", "Line (120,68)-(120,73)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh canvas for each case, so the records of one marker do not mix with those of the one
    // before.
    RecordedCanvas recorded(window_->GetView());
    recorded.canvas.SetPen({DevicePen::Solid(MakeRgb(0, 0, 0), 1), PenSpec{0, 1, 0}});
    recorded.canvas.Marker({1, -1}, c.shape, 4, 2);
    std::vector<std::string> shapes;
    for (const std::string& line : recorded.dc.Describe()) {
      // Skips past the \")-(\" between the two points and cuts behind the next closing bracket, so
      // the pen and brush that follow in the description do not matter here.
      shapes.push_back(line.substr(0, line.find(')', line.find(")-(") + 3) + 1));  // the kind and the two points
    }
    EXPECT_EQ(shapes, c.records);
  }
}

// The tip lies at the world point (2, 0), which is the pixel 100 + 2 * 20 = 140 across and 50
// down; it is the middle point of the filled polygon. Unfilled, the head is two lines.
TEST_F(DrawWinTest, ArrowheadsOnScreen) {
  RecordedCanvas recorded(window_->GetView());
  recorded.canvas.SetPen(window_->FigurePen({4, 1, 0}));
  recorded.canvas.Arrowhead({2, 0}, {1, 0}, 0.5L, true, window_->drawing.arrowheadWidthRatio);
  const RecordingDeviceContext& dc = recorded.dc;
  ASSERT_EQ(dc.RecordsOf(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Polygon)[0].points[1], (DevicePoint{140, 50}));
  recorded.canvas.Arrowhead({2, 0}, {1, 0}, 0.5L, false, window_->drawing.arrowheadWidthRatio);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line).size(), 2u);
  // A direction of no length has no arrowhead.
  recorded.canvas.Arrowhead({2, 0}, {0, 0}, 0.5L, true, window_->drawing.arrowheadWidthRatio);
  // The records are not cleared in this test, so a count of 1 is still the first arrowhead and
  // shows that the last call added none.
  EXPECT_EQ(dc.RecordsOf(DrawKind::Polygon).size(), 1u);
}

TEST_F(DrawWinTest, LabelsWithTheFixedMetrics) {
  // With a fixed cell of 6 by 10 pixels the two characters make a box 12 wide and 10 high. Centred
  // across and standing on the pixel (100, 50) it begins at 100 - 6 = 94 and 50 - 10 = 40.
  LogFontRecord font;
  font.height = 10;
  font.width = 6;
  window_->FontSlotAt(1).font = font;
  window_->drawing.minusReplacement = true;
  {
    RecordedCanvas recorded(window_->GetView());
    window_->DrawWorldLabel(recorded.canvas, "-2", {0, 0}, 0, 1, 0, 1, 1);
    const auto texts = recorded.dc.RecordsOf(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The hyphen is replaced by the dash of code page 1250. The literal is split because the hex
    // escape would otherwise take the digit 2 as part of itself.
    EXPECT_EQ(texts[0].text, std::string("\x96" "2"));
    EXPECT_EQ(texts[0].points[0], (DevicePoint{94, 40}));  // centred on (100, 50), standing on it
    ASSERT_EQ(recorded.dc.RecordsOf(DrawKind::Rectangle).size(), 1u);  // the opaque box
    EXPECT_EQ(recorded.dc.RecordsOf(DrawKind::Rectangle)[0].points[0], (DevicePoint{94, 40}));
    EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Opaque);
  }
  {
    // In a metafile without a coloured background the label is transparent, without its box.
    PenOutput metafile;
    metafile.metafile = true;
    window_->SetPenOutput(metafile);
    RecordedCanvas recorded(window_->GetView());
    window_->DrawWorldLabel(recorded.canvas, "x", {-4, 2}, 1, -1, 0, 1, -1);
    ASSERT_EQ(recorded.dc.RecordsOf(DrawKind::Text).size(), 1u);
    EXPECT_EQ(recorded.dc.RecordsOf(DrawKind::Text)[0].backgroundMode, BackgroundMode::Transparent);
    EXPECT_TRUE(recorded.dc.RecordsOf(DrawKind::Rectangle).empty());
  }
  {
    // A label whose box would begin left of the picture is not drawn.
    RecordedCanvas recorded(window_->GetView());
    // The point is at 100 - 4.99 * 20 = 0.2 pixels, and the text of 12 pixels would stand to its
    // left. The label is dropped as a whole, not cut. The window still has the metafile's pen
    // output set in the block above.
    window_->DrawWorldLabel(recorded.canvas, "xx", {-4.99L, 0}, -1, 0, 0, 1, 0);
    EXPECT_TRUE(recorded.dc.Records().empty());
  }
}

// Follows world geometry down to device records: the return value says whether something was
// drawn, and the clip flag decides between cutting at the picture's edge and clamping beyond it.
TEST_F(DrawWinTest, SegmentsAndArcsOnTheRecordingSurface) {
  RecordedCanvas recorded(window_->GetView());
  Canvas& canvas = recorded.canvas;
  RecordingDeviceContext& dc = recorded.dc;
  EXPECT_FALSE(window_->DrawClippedSegment(canvas, {6, 0}, {7, 1}, true));
  EXPECT_TRUE(dc.Records().empty());
  // The start at x = 6 would be the pixel 220; it is pulled back to 201, one past the width of
  // 200, so huge coordinates do not reach the device.
  EXPECT_TRUE(window_->DrawClippedSegment(canvas, {6, 0}, {7, 1}, false));  // unclipped: clamped one pixel outside
  ASSERT_EQ(dc.RecordsOf(DrawKind::Line).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[0], (DevicePoint{201, 50}));
  dc.ClearRecords();
  EXPECT_TRUE(window_->DrawClippedSegment(canvas, {-9, 0}, {0, 0}, true));
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[0], (DevicePoint{1, 50}));  // one pixel inside the edge

  // On screen an arc is chords of at most half a pixel's sagitta: the full circle of radius 20 pixels in as many as
  // ScreenArcChordCount says, each from one point of the circle to the next.
  dc.ClearRecords();
  // Starting at 0.5 and not at 0 puts the joint away from an axis point, so the closing check
  // below does not succeed just because of round coordinates.
  window_->DrawWorldArc(canvas, {0, 0}, 1, 0.5L, 0.5L + 2 * PI);
  const auto chords = dc.RecordsOf(DrawKind::Line);
  // The second argument is the world length of a pixel: 1 / 20 = 0.05.
  ASSERT_EQ(static_cast<int>(chords.size()), ScreenArcChordCount(1, 0.05L, 2 * PI));
  for (const DrawRecord& chord : chords) {
    for (const DevicePoint& p : chord.points) {
      // Distances are taken from the origin's pixel (100, 50). The tolerance of 1 allows for the
      // ends being whole pixels.
      EXPECT_NEAR(std::hypot(p.x - 100, p.y - 50), 20, 1) << DescribeRecord(chord);
    }
  }
  EXPECT_EQ(chords.front().points[0], chords.back().points[1]);  // closed

  // On paper the arc is one device arc over the circle's box, counter-clockwise from start to end.
  RecordedCanvas paper(window_->GetView(), RecordingDeviceContext::PrinterCaps(300, true), true);
  paper.canvas.SetBrush({DeviceBrush::Solid(MakeRgb(1, 2, 3)), 1, 0});
  // The box is the centre plus and minus 20 pixels, (80, 30) to (120, 70). Points 2 and 3 of the
  // record are the start at angle 0, on the right, and the end at PI, on the left.
  window_->DrawWorldArc(paper.canvas, {0, 0}, 1, 0, PI);
  const auto arcs = paper.dc.RecordsOf(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].points[0], (DevicePoint{80, 30}));
  EXPECT_EQ(arcs[0].points[1], (DevicePoint{120, 70}));
  EXPECT_EQ(arcs[0].points[2], (DevicePoint{120, 50}));
  EXPECT_EQ(arcs[0].points[3], (DevicePoint{80, 50}));
  // A clockwise arc is the same arc run from its end.
  window_->DrawWorldArc(paper.canvas, {0, 0}, 1, PI, 0);
  ASSERT_EQ(paper.dc.RecordsOf(DrawKind::Arc).size(), 2u);
  // Index 1 is the second arc, as the first is still recorded. Start and end are those of the
  // first one, although the call named them in the other order.
  EXPECT_EQ(paper.dc.RecordsOf(DrawKind::Arc)[1].points[2], (DevicePoint{120, 50}));
  EXPECT_EQ(paper.dc.RecordsOf(DrawKind::Arc)[1].points[3], (DevicePoint{80, 50}));
}

// ZoomView, PanView, SetViewBox and SetView here leave the previous view on a stack; PopView takes
// one step back and ResetView empties it.
TEST_F(DrawWinTest, ViewCommandsWalkBack) {
  EXPECT_FALSE(window_->IsModified());
  window_->ZoomView(true);
  window_->PanView(window_->viewSteps.panStep, 0);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(window_->GetView().StackDepth(), 2u);
  window_->PopView();
  window_->PopView();
  EXPECT_EQ(window_->GetView().Corners().xmin, -5);
  EXPECT_EQ(window_->GetView().Corners().ymax, 2.5L);
  // The picture is twice as wide as high, so showing a half height of 3 takes a half width of 6,
  // more than the 1 asked for.
  window_->SetViewBox(0, 0, 1, 3, false);  // widened until the half height 3 shows
  EXPECT_EQ(window_->GetView().HalfSizes().x, 6);
  window_->SetView(0, 0, 1, 3, false);  // the half height is not asked for here
  EXPECT_EQ(window_->GetView().HalfSizes().x, 1);
  // The two pops had emptied the stack, so the depth of 2 comes from SetViewBox and SetView.
  EXPECT_EQ(window_->GetView().StackDepth(), 2u);
  window_->ResetView();
  EXPECT_EQ(window_->GetView().StackDepth(), 0u);
  EXPECT_GT(window_->markSizeUpdates, 0);
}

// Paints a small figure into the open export: a line, a text, a typeset text and a filled arrowhead.
void PaintFigure(TOAKWing& window, DeviceContext& dc) {
  std::unique_ptr<Canvas> canvas = window.ExportCanvas(dc);
  ASSERT_NE(canvas, nullptr);
  canvas->SetPen(window.FigurePen({6, 1, 0}));
  canvas->SetBrush({DeviceBrush::Solid(PaletteColor(6)), 6, 0});
  window.DrawClippedSegment(*canvas, {-4, 0}, {4, 0}, true);
  // The canvas takes code page 1250 text, while the source is UTF-8. The letters and the
  // characters & and < exercise the conversion and the escaping an export has to do.
  const std::string text = Utf8ToCp1250("čćđšž & <A>");
  CanvasText label;
  label.text = text;
  // The anchor is handed over in screen coordinates, unlike the segment and the arrowhead, which
  // take world points.
  window.GetView().WorldToScreen({0, 1}, label.at);
  label.font.SetFaceName("Liberation Sans");
  label.exportSize = 12;
  label.h = 0;
  label.exportV = 1;
  canvas->Text(label);
  canvas->Typeset({"A", {0, 1}, "[t]", true});
  canvas->Arrowhead({4, 0}, {1, 0}, 0.4L, true, window.drawing.arrowheadWidthRatio);
}

// Goes through the whole path: file dialog, settings dialog, painting and closing. The success
// message comes from ClosePictexFile, so the test looks for it after that call.
TEST_F(DrawWinTest, PictexExportWithTheSettingsDialog) {
  const std::string path = File("slika.tex");
  backend_.QueueFileDialogAnswer(path);
  // The first OK, with a width of 0.05, is refused with a message and the dialog stays open; the
  // script goes on in the same dialog with 6, the third mode button and a second OK.
  backend_.QueueDialog(DialogScript("PICTEX").Type(PICTEX::WIDTH, "0.05").Press(kOkButton).Type(PICTEX::WIDTH, "6").Check(PICTEX::MODES.At(2)).Press(kOkButton));
  ASSERT_TRUE(window_->OpenPictexFile(true));
  EXPECT_TRUE(window_->PictexActive());
  ASSERT_EQ(backend_.FileDialogs().size(), 1u);
  EXPECT_EQ(backend_.FileDialogs()[0].mode, FileDialogMode::Save);
  EXPECT_EQ(backend_.FileDialogs()[0].data.path, "bezimena.tex");
  ASSERT_FALSE(backend_.MessageBoxes().empty());  // the refused width
  // The record holds what the dialog showed when it opened, so 8.00 is the initial width and not
  // the 6 typed later.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(PICTEX::WIDTH).text, "8.00");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(PICTEX::BOX_NUMBER).text, "1");
  RecordingDeviceContext dc;
  PaintFigure(*window_, dc);
  ASSERT_TRUE(window_->ClosePictexFile());
  EXPECT_FALSE(window_->PictexActive());
  EXPECT_EQ(backend_.MessageBoxes().back().text, "PiCTeX datoteka spremljena");
  EXPECT_EQ(backend_.MessageBoxes().back().caption, "uspjeh");
  const std::string text = export_check::ReadText(path);
  // A width of 6 cm over the view's ten units makes 0.6 cm per unit. The search with position 0
  // succeeds just at the start of the file, so this checks how it begins.
  EXPECT_EQ(text.rfind("\\input pictex\r\n\\beginpicture\r\n\\setcoordinatesystem units <0.60000cm,0.60000cm>", 0), 0u);
  EXPECT_NE(text.find("\\putrule from"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "\\endpicture\r\n");
  EXPECT_EQ(window_->pictexSettings.mode, 2);
}

// Three ways out before anything is written: an empty answer cancels the file dialog, NO declines
// to replace an existing file, and Cancel leaves the SVG settings. The old file must keep its
// content and the new one must not appear.
TEST_F(DrawWinTest, CancelledOrRefusedExportsWriteNothing) {
  backend_.QueueFileDialogAnswer("");
  EXPECT_FALSE(window_->OpenPictexFile(true));
  const std::string path = File("postoji.svg");
  { std::ofstream(path) << "staro"; }
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  EXPECT_FALSE(window_->OpenSvgFile());
  backend_.QueueFileDialogAnswer(File("nova.svg"));
  // This name does not exist yet, so no question about replacing it comes first and the settings
  // dialog is the next one shown.
  backend_.QueueDialog(DialogScript("SVG").Press(kCancelButton));
  EXPECT_FALSE(window_->OpenSvgFile());
  EXPECT_FALSE(window_->SvgActive());
  EXPECT_EQ(export_check::ReadText(path), "staro");
  EXPECT_FALSE(std::filesystem::exists(File("nova.svg")));
}

// The name proposed for an export: the document's, with the export's extension, in the document's folder; a
// document never saved proposes "bezimena" (in the dialog's own folder).
TEST_F(DrawWinTest, ExportsProposeTheDocumentsNameInItsFolder) {
  struct Case {
    const char* name;
    std::string document;
    bool named;
    std::string svg;
    std::string tex;
  };
  const Case cases[] = {
      {"named", File("trokut.ql2"), true, File("trokut.svg"), File("trokut.tex")},
      {"named, no extension", File("kut"), true, File("kut.svg"), File("kut.tex")},
      {"never saved", "bezimena1.ql2", false, "bezimena.svg", "bezimena.tex"},
  };
  for (const Case& c : cases) {
    window_->SetDocumentPath(c.document, c.named);
    // Cancelling is enough here: the proposed path is recorded when the dialog is asked for,
    // whatever the answer.
    backend_.QueueFileDialogAnswer("");
    EXPECT_FALSE(window_->OpenSvgFile());
    backend_.QueueFileDialogAnswer("");
    EXPECT_FALSE(window_->OpenPictexFile(true));
    const auto& asked = backend_.FileDialogs();
    ASSERT_GE(asked.size(), 2u);
    // The list grows over the cases, so this case's two requests are its last two: SVG before TeX.
    EXPECT_EQ(asked[asked.size() - 2].data.path, c.svg) << c.name;
    EXPECT_EQ(asked.back().data.path, c.tex) << c.name;
  }
}

TEST_F(DrawWinTest, SvgExportValidatesAndRenders) {
  // Paths are the file system's bytes (UTF-8): the title shows the name's own letters.
  window_->SetDocumentPath(File("trokut & <č>.ql2"), true);
  const std::string path = File("slika.svg");
  backend_.QueueFileDialogAnswer(path);
  // A width of 9 is refused and 200 accepted. The dialog opens with 200 by 100, the pixel size of
  // the window's picture.
  backend_.QueueDialog(DialogScript("SVG").Type(SVG::WIDTH, "9").Press(kOkButton).Type(SVG::WIDTH, "200").Press(kOkButton));
  ASSERT_TRUE(window_->OpenSvgFile());
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);  // the refused width
  EXPECT_EQ(backend_.Dialogs().back().shown.at(SVG::WIDTH).text, "200");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(SVG::HEIGHT).text, "100");
  RecordingDeviceContext dc;
  PaintFigure(*window_, dc);
  EXPECT_TRUE(dc.Records().empty());  // nothing drawn on the device while SVG is open
  ASSERT_TRUE(window_->CloseSvgFile());
  EXPECT_EQ(backend_.MessageBoxes().back().text, "SVG datoteka spremljena");
  const std::string svg = export_check::ReadText(path);
  // The title is the file name without its folder, with the XML characters escaped and the letter
  // kept as UTF-8.
  EXPECT_NE(svg.find("<title>trokut &amp; &lt;č&gt;.ql2</title>"), std::string::npos);
  EXPECT_NE(svg.find("width=\"200\" height=\"100\""), std::string::npos);
  EXPECT_NE(svg.find("<polygon fill=\"#0000ff\""), std::string::npos);
  const std::filesystem::path kept = export_check::WriteExport("window-export.svg", svg);
  // A skip ends the test at this point. The checks above have already run; what is left needs the
  // outside tools.
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  // Validation needs a document type, which the export does not have, so it runs on a copy with
  // one added. The rendering below uses the plain export.
  const std::filesystem::path copy =
      export_check::WriteExport("window-export-doctype.svg", export_check::WithSvgDoctype(svg));
  const std::filesystem::path log = export_check::ExportFolder() / "window-export-xmllint.log";
  EXPECT_TRUE(export_check::Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log))
      << export_check::ReadText(log);
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::filesystem::path png = export_check::ExportFolder() / "window-export.png";
  EXPECT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + kept.string() + "'", log))
      << export_check::ReadText(log);
}

}  // namespace
