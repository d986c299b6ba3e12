#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/TOAKWing.h"
#include "kernel/Constants.h"
#include "base/RealText.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "base/TextEncoding.h"
#include "shell/TMsgDlg.h"
#include "tests/support/TempDir.h"

namespace {

// A drawing window whose picture is always 200 x 100 pixels.
class TTestDrawWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  DeviceSize ClientPictureSize() const override { return {200, 100}; }
  int markSizeUpdates = 0;
  void UpdateWorldMarkSizes() override {
    ++markSizeUpdates;
    TOAKWing::UpdateWorldMarkSizes();
  }
};

class DrawWinTest : public testing::Test {
 protected:
  DrawWinTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TTestDrawWin>(nullptr, "crtež");
    window_->Create();
    window_->RecomputeView();
  }
  ~DrawWinTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TTestDrawWin> window_;
};

TEST_F(DrawWinTest, PensOnTheRecordingSurface) {
  RecordingDeviceContext dc;
  dc.SetPen(window_->MakePen({6, 2, 2}));
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.SetPen(window_->MakePen({4, 1, 5}));  // unknown style: solid
  dc.LineTo(10, 10);
  dc.SetPen(window_->MakePen({4, 1, -1}));
  dc.LineTo(0, 10);
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pen, (DevicePen{PenStyle::Dash, 2, PaletteColor(6)}));
  EXPECT_EQ(lines[1].pen, (DevicePen{PenStyle::Solid, 1, PaletteColor(4)}));
  EXPECT_EQ(lines[2].pen.style, PenStyle::Null);

  // The background's own colour is drawn in contrast on screen.
  const int background = window_->ColorSlots()[0];
  const DevicePen onBackground = window_->MakePen({static_cast<int16_t>(background), 1, 0});
  EXPECT_EQ(onBackground.color, background == 0 ? PaletteColor(1) : PaletteColor(0));

  PenOutput printer;
  printer.printing = true;
  printer.colorPrinter = false;
  printer.printerExtraWidth = 3;
  window_->SetPenOutput(printer);
  EXPECT_EQ(window_->MakePen({6, 2, 2}), (DevicePen{PenStyle::Dash, 5, MakeRgb(0, 0, 0)}));
  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  window_->SetPenOutput(metafile);
  EXPECT_EQ(window_->MakePenFromValues(6, 2, 0).width, 18);
  EXPECT_EQ(window_->CreateScaledPen(MakeRgb(1, 2, 3), 1, PenStyle::Dot),
            (DevicePen{PenStyle::Dot, 9, MakeRgb(1, 2, 3)}));
}

TEST_F(DrawWinTest, DevicePenWidthFollowsTheDevice) {
  const RecordingDeviceContext screen;
  window_->thickness = 2;
  EXPECT_EQ(window_->DevicePenWidth(screen), 3);  // 1280 pixels wide
  window_->thickness = 0;
  EXPECT_EQ(window_->DevicePenWidth(screen), 1);
  const RecordingDeviceContext page(RecordingDeviceContext::PrinterCaps(600, true));
  window_->thickness = 2;
  const int expected = RoundToInt((Real(page.Caps().horzRes) * 5 - 1023) / 2048);
  EXPECT_EQ(window_->DevicePenWidth(page), expected);
  EXPECT_GE(expected, 11);
  EXPECT_EQ(window_->LastDevicePenWidth(), expected);
}

TEST_F(DrawWinTest, MarkersOnTheRecordingSurface) {
  RecordingDeviceContext dc;
  window_->DrawMarker(dc, 50, 40, 6, 3);
  EXPECT_EQ(dc.Describe().size(), 3u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Polyline).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[1], (DevicePoint{50, 44}));
  dc.ClearRecords();
  window_->DrawMarker(dc, 50, 40, 1, 3);
  ASSERT_EQ(dc.RecordsOf(DrawKind::Ellipse).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Ellipse)[0].points[1], (DevicePoint{54, 44}));
  dc.ClearRecords();
  for (int kind = 0; kind <= 10; ++kind) window_->DrawMarker(dc, 50, 40, kind, 3);
  EXPECT_EQ(dc.Records().size(), 1u + 1 + 4 + 3 + 1 + 2 + 2 + 3);
  dc.ClearRecords();
  window_->DrawMarker(dc, 50, 40, 11, 3);
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(DrawWinTest, ArrowheadsOnScreenAndInSvg) {
  RecordingDeviceContext dc;
  Point2 A;
  Point2 B;
  ASSERT_TRUE(window_->ArrowheadPoints({1, 0}, 0.5L, A, B));
  const Point2 tip{2, 0};
  window_->DrawArrowhead(dc, tip + A, tip, tip + B, true, {4, 1, 0});
  ASSERT_EQ(dc.RecordsOf(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Polygon)[0].points[1], (DevicePoint{140, 50}));
  window_->DrawArrowhead(dc, tip + A, tip, tip + B, false, {4, 1, 0});
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line).size(), 2u);
}

TEST_F(DrawWinTest, LabelsWithTheFixedMetrics) {
  RecordingDeviceContext dc;
  LogFontRecord font;
  font.height = 10;
  font.width = 6;
  dc.SetFont(font);
  window_->minusReplacement = true;
  window_->DrawWorldLabel(dc, "-2", {0, 0}, 0, 1, 0);
  const auto texts = dc.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, std::string("\x96" "2"));
  EXPECT_EQ(texts[0].points[0], (DevicePoint{94, 40}));  // centred on (100, 50), standing on it
  ASSERT_EQ(dc.RecordsOf(DrawKind::Rectangle).size(), 1u);  // the opaque box
  EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Opaque);

  dc.ClearRecords();
  PenOutput metafile;
  metafile.metafile = true;
  window_->SetPenOutput(metafile);
  window_->DrawLabelText(dc, "x", {5, 5, 11, 15}, 0, -1);
  ASSERT_EQ(dc.RecordsOf(DrawKind::Text).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Text)[0].backgroundMode, BackgroundMode::Transparent);
  EXPECT_TRUE(dc.RecordsOf(DrawKind::Rectangle).empty());

  dc.ClearRecords();
  window_->DrawLabelText(dc, "x", {-1, 5, 5, 15}, 0, -1);
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(DrawWinTest, SegmentsAndArcsOnTheRecordingSurface) {
  RecordingDeviceContext dc;
  EXPECT_FALSE(window_->DrawClippedSegment(dc, {6, 0}, {7, 1}, true));
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_TRUE(window_->DrawClippedSegment(dc, {6, 0}, {7, 1}, false));  // unclipped: clamped one pixel outside
  ASSERT_EQ(dc.RecordsOf(DrawKind::Line).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[0], (DevicePoint{201, 50}));
  dc.ClearRecords();
  EXPECT_TRUE(window_->DrawClippedSegment(dc, {-9, 0}, {0, 0}, true));
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line)[0].points[0], (DevicePoint{1, 50}));  // one pixel inside the edge

  dc.ClearRecords();
  dc.SetBrush(DeviceBrush::Solid(MakeRgb(1, 2, 3)));
  window_->DrawWorldArc(dc, {0, 0}, 1, 0.5L, 0.5L + 2 * PI);
  ASSERT_EQ(dc.RecordsOf(DrawKind::Ellipse).size(), 1u);
  EXPECT_EQ(dc.RecordsOf(DrawKind::Ellipse)[0].brush.style, BrushStyle::Null);  // a full circle stays unfilled
  EXPECT_EQ(dc.RecordsOf(DrawKind::Ellipse)[0].points[0], (DevicePoint{80, 30}));
  EXPECT_EQ(dc.RecordsOf(DrawKind::Ellipse)[0].points[1], (DevicePoint{121, 71}));
  EXPECT_EQ(dc.Brush().style, BrushStyle::Solid);
  window_->DrawWorldArc(dc, {0, 0}, 1, 0, PI);
  const auto arcs = dc.RecordsOf(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].points[2], (DevicePoint{120, 50}));
  EXPECT_EQ(arcs[0].points[3], (DevicePoint{80, 50}));
}

TEST_F(DrawWinTest, ViewCommandsWalkBack) {
  EXPECT_FALSE(window_->IsModified());
  window_->ZoomView(true);
  window_->PanView(window_->panStep, 0);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(window_->GetView().StackDepth(), 2u);
  window_->PopView();
  window_->PopView();
  EXPECT_EQ(window_->GetView().Corners().xmin, -5);
  EXPECT_EQ(window_->GetView().Corners().ymax, 2.5L);
  window_->SetViewBox(0, 0, 1, 3, false);  // widened until the half height 3 shows
  EXPECT_EQ(window_->GetView().HalfSizes().x, 6);
  window_->SetView(0, 0, 1, 3, false);  // the half height is not asked for here
  EXPECT_EQ(window_->GetView().HalfSizes().x, 1);
  EXPECT_EQ(window_->GetView().StackDepth(), 2u);
  window_->ResetView();
  EXPECT_EQ(window_->GetView().StackDepth(), 0u);
  EXPECT_GT(window_->markSizeUpdates, 0);
}

// Paints a small figure through the back end that is open.
void PaintFigure(TOAKWing& window, DeviceContext& dc) {
  const PenSpec pen{6, 1, 0};
  if (window.PictexActive()) {
    window.Pictex()->WriteRule({-4, 0}, {4, 0});
    window.Pictex()->WriteText(Utf8ToCp1250("A"), "[t]", {0, 1}, true);
  } else if (window.SvgActive()) {
    window.Svg()->WriteLine({-4, 0}, {4, 0}, pen);
    DevicePoint p;
    window.GetView().WorldToScreen({0, 1}, p);
    window.Svg()->WriteText(p.x, p.y, Utf8ToCp1250("čćđšž & <A>"), MakeRgb(0, 0, 0), "Liberation Sans", 12, 0, 1);
  } else {
    window.DrawClippedSegment(dc, {-4, 0}, {4, 0}, true);
  }
  Point2 A;
  Point2 B;
  window.ArrowheadPoints({1, 0}, 0.4L, A, B);
  window.DrawArrowhead(dc, Point2{4, 0} + A, {4, 0}, Point2{4, 0} + B, true, pen);
}

TEST_F(DrawWinTest, PictexExportWithTheSettingsDialog) {
  const std::string path = File("slika.tex");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("PICTEX").Type(211, "0.05").Press(1).Type(211, "6").Check(253).Press(1));
  ASSERT_TRUE(window_->OpenPictexFile(true));
  EXPECT_TRUE(window_->PictexActive());
  ASSERT_EQ(backend_.FileDialogs().size(), 1u);
  EXPECT_EQ(backend_.FileDialogs()[0].mode, FileDialogMode::Save);
  EXPECT_EQ(backend_.FileDialogs()[0].data.path, "bezimena.tex");
  ASSERT_FALSE(backend_.MessageBoxes().empty());  // the refused width
  EXPECT_EQ(backend_.Dialogs().back().shown.at(211).text, "8.00");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(212).text, "1");
  RecordingDeviceContext dc;
  PaintFigure(*window_, dc);
  ASSERT_TRUE(window_->ClosePictexFile());
  EXPECT_FALSE(window_->PictexActive());
  EXPECT_EQ(backend_.MessageBoxes().back().text, "PiCTeX datoteka spremljena");
  EXPECT_EQ(backend_.MessageBoxes().back().caption, "uspjeh");
  const std::string text = export_check::ReadText(path);
  EXPECT_EQ(text.rfind("\\input pictex\r\n\\beginpicture\r\n\\setcoordinatesystem units <0.60000cm,0.60000cm>", 0), 0u);
  EXPECT_NE(text.find("\\putrule from"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "\\endpicture\r\n");
  EXPECT_EQ(window_->pictexSettings.mode, 2);
}

TEST_F(DrawWinTest, CancelledOrRefusedExportsWriteNothing) {
  backend_.QueueFileDialogAnswer("");
  EXPECT_FALSE(window_->OpenPictexFile(true));
  const std::string path = File("postoji.svg");
  { std::ofstream(path) << "staro"; }
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(CM_NO));
  EXPECT_FALSE(window_->OpenSvgFile());
  backend_.QueueFileDialogAnswer(File("nova.svg"));
  backend_.QueueDialog(DialogScript("SVG").Press(2));
  EXPECT_FALSE(window_->OpenSvgFile());
  EXPECT_FALSE(window_->SvgActive());
  EXPECT_EQ(export_check::ReadText(path), "staro");
  EXPECT_FALSE(std::filesystem::exists(File("nova.svg")));
}

TEST_F(DrawWinTest, SvgExportValidatesAndRenders) {
  // Paths are the file system's bytes (UTF-8): the title shows the name's own letters.
  window_->SetDocumentPath(File("trokut & <č>.ql2"), true);
  const std::string path = File("slika.svg");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("SVG").Type(211, "9").Press(1).Type(211, "200").Press(1));
  ASSERT_TRUE(window_->OpenSvgFile());
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);  // the refused width
  EXPECT_EQ(backend_.Dialogs().back().shown.at(211).text, "200");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(212).text, "100");
  RecordingDeviceContext dc;
  PaintFigure(*window_, dc);
  EXPECT_TRUE(dc.Records().empty());  // nothing drawn on the device while SVG is open
  ASSERT_TRUE(window_->CloseSvgFile());
  EXPECT_EQ(backend_.MessageBoxes().back().text, "SVG datoteka spremljena");
  const std::string svg = export_check::ReadText(path);
  EXPECT_NE(svg.find("<title>trokut &amp; &lt;č&gt;.ql2</title>"), std::string::npos);
  EXPECT_NE(svg.find("width=\"200\" height=\"100\""), std::string::npos);
  EXPECT_NE(svg.find("<polygon fill=\"#0000ff\""), std::string::npos);
  const std::filesystem::path kept = export_check::WriteExport("window-export.svg", svg);
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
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
