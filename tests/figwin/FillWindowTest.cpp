// Fills of the window layer on the screen, the printer, in SVG and in PiCTeX, and its three commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "docwin/Palette.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/figwin/FillTestWindow.h"

namespace {

// Paints polygons, circle regions and the half-plane background through a fill window, then reads
// back what reached the output. Screen and printer tests inspect the records of a recording
// device; export tests open a file, paint on the window's export canvas, drop that canvas, close
// the file and search its text. Polygons name figure points by index, so SetPoint must make a
// point alive before a fill can use it. In the standard view, world (x, y) is pixel (250 + 50x,
// 250 - 50y), which gives the expected coordinates. The last tests run the commands that change
// the fill settings.
FillPolygon PolygonFill(std::vector<int16_t> points, int16_t color, int16_t hatch) {
  FillPolygon fill;
  SetFillVertices(fill, points);
  fill.color = color;
  fill.hatch = hatch;
  return fill;
}

TEST_F(FillWindowTest, ScreenFillIsARegionWithTheCallersBrushInEveryHatch) {
  SetPoint(0, {-1, -1});
  SetPoint(1, {1, -1});
  SetPoint(2, {0, 1});
  for (int16_t hatch = 0; hatch <= 6; ++hatch) {
    // A fresh canvas for each hatch keeps the record counts at one per pass.
    RecordedCanvas screen(window_->GetView());
    const DeviceBrush brush = hatch == 0 ? DeviceBrush::Solid(PaletteColor(7))
                                         : DeviceBrush::Hatched(PaletteColor(7), static_cast<HatchStyle>(hatch));
    screen.canvas.SetBrush({brush, 7, hatch});
    screen.canvas.SetPen({DevicePen::Solid(PaletteColor(7), 1), PenSpec{7, 1, 0}});
    const FillPolygon fill = PolygonFill({0, 1, 2}, 7, hatch);
    ASSERT_TRUE(window_->FillPointPolygon(screen.canvas, fill.points, fill)) << hatch;
    const auto polygons = screen.dc.RecordsOf(DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << hatch;
    EXPECT_EQ(polygons[0].brush, brush) << hatch;
    // The fill itself has no outline, although the caller set a solid pen; the line drawn below
    // proves that pen is put back.
    EXPECT_EQ(polygons[0].pen.style, PenStyle::Null);
    EXPECT_EQ(polygons[0].fillMode, FillMode::Winding);
    // A screen fill starts from the second vertex: (1, -1) is (300, 300), (0, 1) is (250, 200),
    // and the first vertex (-1, -1) comes last as (200, 300).
    EXPECT_EQ(polygons[0].points, (std::vector<DevicePoint>{{300, 300}, {250, 200}, {200, 300}}));
    // A line after the fill has the caller's pen again.
    screen.canvas.Line({0, 0}, {1, 0});
    ASSERT_EQ(screen.dc.RecordsOf(DrawKind::Line).size(), 1u);
    EXPECT_EQ(screen.dc.RecordsOf(DrawKind::Line)[0].pen, DevicePen::Solid(PaletteColor(7), 1));
    // The winding mode must not leak out of the fill either; later drawing sees the alternate mode
    // again.
    EXPECT_EQ(screen.dc.RecordsOf(DrawKind::Line)[0].fillMode, FillMode::Alternate);
  }
}

TEST_F(FillWindowTest, FarVerticesNeverReachTheScreen) {
  RecordedCanvas screen(window_->GetView());
  RecordingDeviceContext& dc = screen.dc;
  // At 50 pixels per unit, 1e12 becomes 5e13 pixels, far beyond a 32-bit integer, so the polygon
  // has to be cut before its vertices turn into device points.
  const std::vector<Point2> wide = {{-1e12L, -1}, {1e12L, -1}, {0, 1e15L}};
  ASSERT_TRUE(window_->FillWorldPolygon(screen.canvas, wide, true));
  const auto polygons = dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  for (DevicePoint p : polygons[0].points) {
    // The bounds allow one pixel of slack on every side of the 500 x 500 picture.
    EXPECT_GE(p.x, -1);
    EXPECT_LE(p.x, 501);
    EXPECT_GE(p.y, -1);
    EXPECT_LE(p.y, 501);
  }
  dc.ClearRecords();
  // Two vertices enclose nothing: the fill reports false and leaves no record.
  EXPECT_FALSE(window_->FillWorldPolygon(screen.canvas, std::vector<Point2>{{0, 0}, {1, 1}}, false));
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(FillWindowTest, PolygonThroughAMissingPointIsNotPainted) {
  SetPoint(0, {-1, -1});
  SetPoint(2, {0, 1});
  RecordedCanvas screen(window_->GetView());
  const RecordingDeviceContext& dc = screen.dc;
  // Point 1 was never set, so it is not alive. Gathering stops there, and point 2 is not reached
  // even though it is alive.
  const FillPolygon dead = PolygonFill({0, 1, 2}, 7, 0);
  EXPECT_FALSE(window_->FillPointPolygon(screen.canvas, dead.points, dead));
  std::vector<Point2> gathered;
  EXPECT_FALSE(window_->GatherPolygonPoints(dead.points, gathered));
  EXPECT_EQ(gathered.size(), 1u);  // what was gathered before the missing point stays
  // The same in the hyperbolic plane, whose fill used to read the missing point's stale coordinates.
  window_->arrays.HyperbolicFlag = 1;
  EXPECT_FALSE(window_->FillPointPolygon(screen.canvas, dead.points, dead));
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(FillWindowTest, HyperbolicFillFollowsTheCurvedSides) {
  window_->arrays.HyperbolicFlag = 1;
  SetPoint(0, {0, 0});
  SetPoint(1, {0.5L, 0});
  SetPoint(2, {0, 0.5L});
  RecordedCanvas screen(window_->GetView());
  const FillPolygon fill = PolygonFill({0, 1, 2}, 5, 0);
  ASSERT_TRUE(window_->FillPointPolygon(screen.canvas, fill.points, fill));
  const auto polygons = screen.dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points.size(), 6u);  // two vertices on diameters and the five arc points but the last
  const std::vector<DevicePoint>& outline = polygons[0].points;
  // The origin is a vertex of the triangle and maps to the middle of the picture. It is searched
  // for, not indexed, because a screen fill does not start at the first vertex.
  EXPECT_NE(std::find(outline.begin(), outline.end(), DevicePoint{250, 250}), outline.end());
}

TEST_F(FillWindowTest, PrintedFillsAreCutToTheViewAndKeepThePen) {
  window_->SetPrinting(true);
  RecordedCanvas page(window_->GetView(), RecordingDeviceContext::PrinterCaps(600, true), window_->PaperOutput());
  RecordingDeviceContext& dc = page.dc;
  page.canvas.SetPen({DevicePen::Solid(PaletteColor(4), 3), PenSpec{4, 3, 0}});
  page.canvas.SetBrush({DeviceBrush::Hatched(PaletteColor(4), HatchStyle::Cross), 4, 2});
  // A polygon round the whole view prints as the view.
  const std::vector<Point2> around = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
  ASSERT_TRUE(window_->FillWorldPolygon(page.canvas, around, true));
  const auto polygons = dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The view's corners from (-5, -5) counterclockwise, the same order as the polygon around it;
  // unlike on the screen, the first corner stays first.
  EXPECT_EQ(polygons[0].points, (std::vector<DevicePoint>{{0, 500}, {500, 500}, {500, 0}, {0, 0}}));
  // On paper the caller's pen draws the outline, where a screen fill uses a null pen.
  EXPECT_EQ(polygons[0].pen, DevicePen::Solid(PaletteColor(4), 3));
  // Nothing in view: nothing printed.
  dc.ClearRecords();
  window_->FillWorldPolygon(page.canvas, std::vector<Point2>{{10, 10}, {20, 10}, {15, 20}}, true);
  EXPECT_TRUE(dc.Records().empty());
  window_->SetPrinting(false);
}

TEST_F(FillWindowTest, CircleRegionsOnTheScreen) {
  RecordedCanvas screen(window_->GetView());
  RecordingDeviceContext& dc = screen.dc;
  Canvas& canvas = screen.canvas;
  canvas.SetBrush({DeviceBrush::Solid(PaletteColor(6)), 6, 0});
  // Close enough to 360 to be painted as an ellipse rather than a polygon. The centre (1, 1) is
  // pixel (300, 200) and the radius 50 pixels, hence the box from (250, 150) to (350, 250).
  window_->FillCircleRegion(canvas, {1, 1}, {2, 1}, 359.99995L);
  const auto ellipses = dc.RecordsOf(DrawKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].points, (std::vector<DevicePoint>{{250, 150}, {350, 250}}));
  dc.ClearRecords();
  window_->FillCircleRegion(canvas, {1, 1}, {3, 1}, -90);
  // Taken before the second fill, so it holds one polygon; the records are not cleared in between,
  // and the next query returns both.
  const auto negative = dc.RecordsOf(DrawKind::Polygon);
  window_->FillCircleRegion(canvas, {1, 1}, {1, -1}, 90);
  const auto both = dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].points, both[1].points);
  const std::vector<DevicePoint>& sector = both[0].points;
  EXPECT_NE(std::find(sector.begin(), sector.end(), DevicePoint{300, 200}), sector.end());  // through the centre
  ASSERT_EQ(negative.size(), 1u);
  // Degenerate circles and empty sectors paint nothing.
  dc.ClearRecords();
  window_->FillCircleRegion(canvas, {1, 1}, {1, 1}, 360);
  window_->FillCircleRegion(canvas, {1, 1}, {2, 1}, 1e-14L);
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(FillWindowTest, UpperHalfPlaneReachesDownToTheAxisOrThePictureBottom) {
  RecordedCanvas screen(window_->GetView());
  screen.canvas.SetBrush({DeviceBrush::Solid(PaletteColor(1)), 1, 0});
  EXPECT_TRUE(window_->FillUpperHalfPlane(screen.canvas));
  // The picture now shows y from 5 to 15. The first fill ended at the axis, pixel row 250; this
  // one has to stop at the bottom row, 500.
  window_->SetViewCentre(0, 10, 5);  // the real axis lies below the picture
  EXPECT_TRUE(window_->FillUpperHalfPlane(screen.canvas));
  const auto polygons = screen.dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  // Filled like every screen fill, from the second corner on.
  EXPECT_EQ(polygons[0].points, (std::vector<DevicePoint>{{500, 250}, {500, 0}, {0, 0}, {0, 250}}));
  EXPECT_EQ(polygons[1].points, (std::vector<DevicePoint>{{500, 500}, {500, 0}, {0, 0}, {0, 500}}));
}

TEST_F(FillWindowTest, SvgFillsValidateAndRender) {
  const std::string path = File("ispune.svg");
  OpenSvg(path);
  RecordingDeviceContext dc;
  {
    std::unique_ptr<Canvas> canvas = ExportCanvas(dc);
    ASSERT_NE(canvas, nullptr);
    for (int16_t hatch = 0; hatch <= 6; ++hatch) {
      // Unit squares 1.3 apart, the last from 3.3 to 4.3, so the seven neither overlap nor leave
      // the view.
      const Real x = -4.5L + hatch * 1.3L;
      const std::vector<Point2> square = {{x, 2}, {x + 1, 2}, {x + 1, 3}, {x, 3}};
      // The device brush is the same solid one for every square; what tells them apart is the
      // colour and hatch numbers beside it.
      canvas->SetBrush({DeviceBrush::Solid(0), static_cast<int16_t>(2 + hatch), hatch});
      EXPECT_TRUE(window_->FillWorldPolygon(*canvas, square, true));
    }
    const std::vector<Point2> around = {{-50, -50}, {50, -50}, {50, -4}, {-50, -4}};
    canvas->SetBrush({DeviceBrush::Solid(0), 9, 0});
    EXPECT_TRUE(window_->FillWorldPolygon(*canvas, around, true));
    canvas->SetPen({DevicePen::Solid(0), PenSpec{0, 1, 0}});
    canvas->SetBrush({DeviceBrush::Solid(0), 12, 3});
    window_->FillCircleRegion(*canvas, {0, 0}, {1, 0}, 360);
    canvas->SetBrush({DeviceBrush::Solid(0), 13, 0});
    window_->FillCircleRegion(*canvas, {3, -1}, {4, -1}, 120);
    EXPECT_TRUE(window_->FillUpperHalfPlane(*canvas));
  }
  // The device context only serves for measuring; an export that painted on it would leave records
  // here.
  EXPECT_TRUE(dc.Records().empty());
  ASSERT_TRUE(window_->CloseSvgFile());
  const std::string svg = export_check::ReadText(path);
  for (const char* id : {"fpat000", "fpat005", "fpat006"}) EXPECT_NE(svg.find(id), std::string::npos) << id;
  EXPECT_NE(svg.find("<circle"), std::string::npos);
  // The strip from y = -50 to -4 keeps only y = -5 to -4, which are pixel rows 500 to 450 across
  // the full width.
  EXPECT_NE(svg.find("points=\"0,450 0,500 500,500 500,450\""), std::string::npos);  // cut to the view
  // Kept last because a missing tool marks the test as skipped, and by then the checks on the text
  // have run.
  ExpectSvgValidates("fills", svg);
}

TEST_F(FillWindowTest, PictexFillsAreShadedAndCompile) {
  const std::string path = File("ispune.tex");
  OpenPictex(path, PICTEX::MODES.At(2));
  RecordingDeviceContext dc;
  {
    std::unique_ptr<Canvas> canvas = ExportCanvas(dc);
    ASSERT_NE(canvas, nullptr);
    const std::vector<Point2> triangle = {{-4, -4}, {-1, -4}, {-2.5L, -1}};
    canvas->SetBrush({DeviceBrush::Solid(0), 7, 1});
    EXPECT_TRUE(window_->FillWorldPolygon(*canvas, triangle, true));
    const std::vector<Point2> around = {{-50, 2}, {50, 2}, {50, 50}, {-50, 50}};
    canvas->SetBrush({DeviceBrush::Solid(0), 9, 0});
    EXPECT_TRUE(window_->FillWorldPolygon(*canvas, around, true));
    canvas->SetBrush({DeviceBrush::Solid(0), 11, 0});
    window_->FillCircleRegion(*canvas, {2, -2}, {3, -2}, 360);
    canvas->SetBrush({DeviceBrush::Solid(0), 12, 0});
    window_->FillCircleRegion(*canvas, {2, 0}, {3, 0}, 90);
    EXPECT_TRUE(window_->FillUpperHalfPlane(*canvas));  // the model's background has no PiCTeX form
  }
  EXPECT_TRUE(dc.Records().empty());
  ASSERT_TRUE(window_->ClosePictexFile());
  const std::string tex = export_check::ReadText(path);
  std::size_t shades = 0;
  // Searching on from one character past the last hit counts each shading command once.
  for (std::size_t at = tex.find("\\setshadegrid"); at != std::string::npos; at = tex.find("\\setshadegrid", at + 1)) {
    ++shades;
  }
  // One each for the triangle, the cut strip, the disk and the quarter sector; the half-plane adds
  // none.
  EXPECT_EQ(shades, 4u);
  // The driver reads the exported text in as plain TeX and ends the run with \bye, which the
  // picture alone would not do.
  ExpectTexCompiles("fills-pictex", tex, "tex", "\\input fills-pictex.tex\n\\bye\n");
}

TEST_F(FillWindowTest, HideCommandsToggleAndRepaintTheFigureLayer) {
  // The layer is marked current first, so that the check after the command can show it was
  // invalidated.
  window_->SetLayerUpToDate(1);
  EXPECT_TRUE(window_->ExecuteCommand(CM_HIDE_LINES));
  EXPECT_TRUE(window_->fillDisplay.hideLines);
  EXPECT_FALSE(window_->LayerUpToDate(1));
  EXPECT_TRUE(window_->ExecuteCommand(CM_HIDE_COLORS));
  // The second run switches the flag back off, and hideLines keeps its value: the two settings are
  // independent.
  EXPECT_TRUE(window_->ExecuteCommand(CM_HIDE_COLORS));
  EXPECT_FALSE(window_->fillDisplay.hideColors);
  EXPECT_TRUE(window_->fillDisplay.hideLines);
}

TEST_F(FillWindowTest, ThickerPrintTakesANonNegativeWidth) {
  struct Case {
    const char* typed;
    bool ok;
    // The width after the command, accepted or not. The cases share one window, so a refused or
    // cancelled entry repeats the width before it: 3 survives -2 and 40000, and 0 survives the
    // cancelled 7.
    int16_t expected;
    // Null means the message boxes are not checked for that case.
    const char* message;
  };
  const std::vector<Case> cases = {
      {"3", true, 3, nullptr},
      {"-2", true, 3, "pozitivna vrijednost?"},
      {"40000", true, 3, nullptr},  // beyond what the width holds: refused with the range message
      {"0", true, 0, nullptr},
      {"7", false, 0, nullptr},  // cancelled
  };
  for (const Case& c : cases) {
    // Boxes pile up over the cases, so a new one is recognised by the count growing by one.
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, c.typed).Press(c.ok ? kOkButton : kCancelButton));
    // The command counts as handled even when the entry is refused or the dialog cancelled.
    EXPECT_TRUE(window_->ExecuteCommand(CM_THICKER_PRINT)) << c.typed;
    EXPECT_EQ(window_->PrinterPenWidth(), c.expected) << c.typed;
    if (c.message != nullptr) {
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << c.typed;
      EXPECT_EQ(backend_.MessageBoxes().back().text, c.message);
    }
  }
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::PROMPT).text, "deblja");
}

}  // namespace
