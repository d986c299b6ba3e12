// Circle arcs and angle arcs of the window layer through the recording surface, a printer page, SVG and PiCTeX.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw/ArcSampling.h"
#include "kernel/Constants.h"
#include "tests/figwin/FillTestWindow.h"
#include "resources/ControlIds.h"

namespace {

const PenSpec kPen{6, 1, 0};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(FillWindowTest, FullCircleInViewIsOneChainOfHalfPixelChords) {
  RecordedCanvas screen(window_->GetView());
  const RecordingDeviceContext& dc = screen.dc;
  Arc(screen.canvas, {0, 0}, {2, 0}, 2 * PI, kPen);
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(ScreenArcChordCount(2, 0.02L, 2 * PI)));
  EXPECT_EQ(lines.front().points[0], (DevicePoint{350, 250}));
  EXPECT_EQ(lines.back().points[1], (DevicePoint{350, 250}));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].points[0], lines[i - 1].points[1]);
}

TEST_F(FillWindowTest, CircleOverTheEdgeDrawsOnlyItsVisibleArc) {
  RecordedCanvas screen(window_->GetView());
  const RecordingDeviceContext& dc = screen.dc;
  Arc(screen.canvas, {-4, 0}, {-2, 0}, 2 * PI, kPen);
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  for (const DrawRecord& line : lines) {
    for (DevicePoint p : line.points) EXPECT_GE(p.x, 0);
  }
  // One piece from the lower crossing round through the start to the upper crossing.
  EXPECT_EQ(lines.front().points[0].x, 0);
  EXPECT_EQ(lines.back().points[1].x, 0);
  EXPECT_GT(lines.front().points[0].y, 250);
  EXPECT_LT(lines.back().points[1].y, 250);
}

TEST_F(FillWindowTest, ClockwiseArcDrawsLikeTheCounterClockwiseArcFromItsEnd) {
  for (Point2 Z : {Point2{0, 0}, Point2{4, 4}}) {
    RecordedCanvas clockwise(window_->GetView());
    RecordedCanvas counter(window_->GetView());
    Arc(clockwise.canvas, Z, Z + Point2{0, -2}, -PI / 2, kPen);
    Arc(counter.canvas, Z, Z + Point2{-2, 0}, PI / 2, kPen);
    EXPECT_FALSE(counter.dc.Records().empty());
    EXPECT_EQ(clockwise.dc.Describe(), counter.dc.Describe()) << double(Z.x);
  }
}

TEST_F(FillWindowTest, TinyCircleIsLeftOutOnScreenAndPrintedAsADeviceArc) {
  RecordedCanvas screen(window_->GetView());
  Arc(screen.canvas, {1, 1}, {1.012L, 1}, 2 * PI, kPen);
  EXPECT_TRUE(screen.dc.Records().empty());
  window_->SetPrinting(true);
  RecordedCanvas page(window_->GetView(), RecordingDeviceContext::PrinterCaps(600, true), window_->PaperOutput());
  Arc(page.canvas, {1, 1}, {1.012L, 1}, 2 * PI, kPen);
  Arc(page.canvas, {0, 0}, {0, -2}, -PI / 2, kPen);
  window_->SetPrinting(false);
  const auto arcs = page.dc.RecordsOf(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0].points[0], (DevicePoint{299, 199}));
  EXPECT_EQ(arcs[0].points[1], (DevicePoint{301, 201}));
  // The clockwise quarter is printed counter-clockwise from its end (-2, 0) to (0, -2).
  EXPECT_EQ(arcs[1].points[2], (DevicePoint{150, 250}));
  EXPECT_EQ(arcs[1].points[3], (DevicePoint{250, 350}));
}

TEST_F(FillWindowTest, AngleArcsRunTheShortWayRound) {
  RecordedCanvas counter(window_->GetView());
  RecordedCanvas clockwise(window_->GetView());
  counter.canvas.SetPen(window_->FigurePen(kPen));
  clockwise.canvas.SetPen(window_->FigurePen(kPen));
  window_->DrawAngleArc(counter.canvas, {0, 0}, {1, 0}, {0, 1});
  window_->DrawAngleArc(clockwise.canvas, {0, 0}, {0, 1}, {1, 0});
  ASSERT_FALSE(counter.dc.Records().empty());
  EXPECT_EQ(counter.dc.Describe(), clockwise.dc.Describe());
  EXPECT_EQ(counter.dc.RecordsOf(DrawKind::Line).front().points[0], (DevicePoint{300, 250}));
  // A straight angle with ordered arms runs from the arm with the larger x over the top.
  RecordedCanvas straight(window_->GetView());
  straight.canvas.SetPen(window_->FigurePen(kPen));
  window_->DrawAngleArcOrdered(straight.canvas, {0, 0}, {-1, 0}, {1, 0});
  const auto lines = straight.dc.RecordsOf(DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().points[0], (DevicePoint{300, 250}));
  for (const DrawRecord& line : lines) EXPECT_LE(line.points[1].y, 250);
}

TEST_F(FillWindowTest, SvgArcsValidateAndAFullTurnIsACircle) {
  const std::string path = File("lukovi.svg");
  OpenSvg(path);
  RecordingDeviceContext dc;
  {
    std::unique_ptr<Canvas> canvas = ExportCanvas(dc);
    ASSERT_NE(canvas, nullptr);
    Arc(*canvas, {0, 0}, {2, 0}, 2 * PI, kPen);    // circle inside the view
    Arc(*canvas, {-4, 0}, {-2, 0}, 2 * PI, kPen);  // crossing the left edge
    canvas->SetPen(window_->FigurePen(kPen));
    canvas->Arc({1, 1}, {2, 1}, {2, 1}, 2 * PI);   // a full turn given as one arc
    Arc(*canvas, {0, 0}, {0, -1}, -PI / 2, kPen);  // clockwise quarter
    window_->DrawAngleArc(*canvas, {2, -2}, {3, -2}, {2, -1});
  }
  EXPECT_TRUE(dc.Records().empty());
  ASSERT_TRUE(window_->CloseSvgFile());
  const std::string svg = export_check::ReadText(path);
  EXPECT_EQ(Occurrences(svg, "<circle"), 2u);
  EXPECT_EQ(Occurrences(svg, "<path"), 3u);
  // The clockwise quarter from (0, -1) is written counter-clockwise from (-1, 0): M 200,250 to 250,300.
  EXPECT_NE(svg.find("M 200,250 a50,50 0  0,0  50,50"), std::string::npos) << svg;
  ExpectSvgValidates("arcs", svg);
}

// Pen arcs of widths 1, 2 and 3 and a circle over the edge in a PiCTeX file, compiled by a TeX engine.
class PictexArcTest : public FillWindowTest {
 protected:
  std::string ExportPenArcs(const std::string& name, ControlId modeButton) {
    const std::string path = File(name + ".tex");
    OpenPictex(path, modeButton);
    RecordingDeviceContext dc;
    {
      std::unique_ptr<Canvas> canvas = ExportCanvas(dc);
      if (canvas == nullptr) return "";
      // Quarter, half and eighth turns with pens 1, 2 and 3 pixels wide.
      const Real sweeps[] = {PI / 2, PI, PI / 4};
      for (int16_t width = 1; width <= 3; ++width) {
        canvas->SetPen(window_->FigurePen({6, width, 0}));
        canvas->Arc({0, 0}, {Real(width), 0}, {0, 0}, sweeps[width - 1]);
      }
      Arc(*canvas, {-4, 0}, {-2, 0}, 2 * PI, {6, 2, 0});
    }
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_TRUE(window_->ClosePictexFile());
    return export_check::ReadText(path);
  }

};

TEST_F(PictexArcTest, PenWidthsSwitchThePlotSymbolAndBack) {
  const std::string text = ExportPenArcs("pen-arcs-tex", PICTEX::MODES.At(2));
  const std::size_t thin = text.find("\\circulararc 90.00000 degrees from 1.00000 0.00000 center at 0.00000 0.00000");
  ASSERT_NE(thin, std::string::npos) << text;
  const std::size_t seven = text.find("\\setplotsymbol({\\sevenrm .})");
  const std::size_t half = text.find("\\circulararc 180.00000 degrees from 2.00000");
  const std::size_t five = text.find("\\setplotsymbol({\\fiverm .})");
  ASSERT_NE(seven, std::string::npos);
  EXPECT_LT(thin, seven);  // the width-1 arc needs no symbol of its own
  EXPECT_LT(seven, half);
  EXPECT_LT(half, five);
  EXPECT_NE(text.find("\\setplotsymbol({\\tenrm .})"), std::string::npos);
  EXPECT_EQ(Occurrences(text, "\\circulararc"), 4u);  // the circle over the edge is one piece
  ExpectTexCompiles("pen-arcs-tex", text, "tex", "\\input pen-arcs-tex.tex\n\\bye\n");
}

TEST_F(PictexArcTest, LatexKnowsTheLargerPlotSymbols) {
  const std::string text = ExportPenArcs("pen-arcs-latex", PICTEX::MODES.At(1));
  // A LaTeX2e document of its own.
  ExpectTexCompiles("pen-arcs-latex", text, "latex", "");
}

}  // namespace
