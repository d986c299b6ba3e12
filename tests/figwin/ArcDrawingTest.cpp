// Circle arcs and angle arcs of the window layer through the recording surface, a printer page, SVG and PiCTeX.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figwin/ArcSampling.h"
#include "kernel/Constants.h"
#include "tests/figwin/FillTestWindow.h"

namespace {

const PenSpec kPen{6, 1, 0};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(FillWindowTest, FullCircleInViewIsOneChainOfHalfPixelChords) {
  RecordingDeviceContext dc;
  window_->DrawArcAroundCentre(dc, {0, 0}, {2, 0}, 2 * PI, kPen);
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(ScreenArcChordCount(2, 0.02L, 2 * PI)));
  EXPECT_EQ(lines.front().points[0], (DevicePoint{350, 250}));
  EXPECT_EQ(lines.back().points[1], (DevicePoint{350, 250}));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].points[0], lines[i - 1].points[1]);
}

TEST_F(FillWindowTest, CircleOverTheEdgeDrawsOnlyItsVisibleArc) {
  RecordingDeviceContext dc;
  window_->DrawArcAroundCentre(dc, {-4, 0}, {-2, 0}, 2 * PI, kPen);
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
    RecordingDeviceContext clockwise;
    RecordingDeviceContext counter;
    window_->DrawArcAroundCentre(clockwise, Z, Z + Point2{0, -2}, -PI / 2, kPen);
    window_->DrawArcAroundCentre(counter, Z, Z + Point2{-2, 0}, PI / 2, kPen);
    EXPECT_FALSE(counter.Records().empty());
    EXPECT_EQ(clockwise.Describe(), counter.Describe()) << double(Z.x);
  }
}

TEST_F(FillWindowTest, TinyCircleIsLeftOutOnScreenAndPrintedAsADeviceArc) {
  RecordingDeviceContext screen;
  window_->DrawArcAroundCentre(screen, {1, 1}, {1.012L, 1}, 2 * PI, kPen);
  EXPECT_TRUE(screen.Records().empty());
  window_->SetPrinting(true);
  RecordingDeviceContext page(RecordingDeviceContext::PrinterCaps(600, true));
  window_->DrawArcAroundCentre(page, {1, 1}, {1.012L, 1}, 2 * PI, kPen);
  window_->DrawArcAroundCentre(page, {0, 0}, {0, -2}, -PI / 2, kPen);
  window_->SetPrinting(false);
  const auto arcs = page.RecordsOf(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0].points[0], (DevicePoint{299, 199}));
  EXPECT_EQ(arcs[0].points[1], (DevicePoint{301, 201}));
  // The clockwise quarter is printed counter-clockwise from its end (-2, 0) to (0, -2).
  EXPECT_EQ(arcs[1].points[2], (DevicePoint{150, 250}));
  EXPECT_EQ(arcs[1].points[3], (DevicePoint{250, 350}));
}

TEST_F(FillWindowTest, AngleArcsRunTheShortWayRound) {
  RecordingDeviceContext counter;
  RecordingDeviceContext clockwise;
  window_->DrawAngleArc(counter, {0, 0}, {1, 0}, {0, 1}, kPen);
  window_->DrawAngleArc(clockwise, {0, 0}, {0, 1}, {1, 0}, kPen);
  ASSERT_FALSE(counter.Records().empty());
  EXPECT_EQ(counter.Describe(), clockwise.Describe());
  EXPECT_EQ(counter.RecordsOf(DrawKind::Line).front().points[0], (DevicePoint{300, 250}));
  // A straight angle with ordered arms runs from the arm with the larger x over the top.
  RecordingDeviceContext straight;
  window_->DrawAngleArcOrdered(straight, {0, 0}, {-1, 0}, {1, 0}, kPen);
  const auto lines = straight.RecordsOf(DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().points[0], (DevicePoint{300, 250}));
  for (const DrawRecord& line : lines) EXPECT_LE(line.points[1].y, 250);
}

TEST_F(FillWindowTest, SvgArcsValidateAndAFullTurnIsACircle) {
  const std::string path = File("lukovi.svg");
  OpenSvg(path);
  RecordingDeviceContext dc;
  window_->DrawArcAroundCentre(dc, {0, 0}, {2, 0}, 2 * PI, kPen);         // circle inside the view
  window_->DrawArcAroundCentre(dc, {-4, 0}, {-2, 0}, 2 * PI, kPen);       // crossing the left edge
  window_->DrawArcPrimitive(dc, {1, 1}, {2, 1}, {2, 1}, 2 * PI, kPen);    // a full turn given as an arc
  window_->DrawArcAroundCentre(dc, {0, 0}, {0, -1}, -PI / 2, kPen);       // clockwise quarter
  window_->DrawAngleArc(dc, {2, -2}, {3, -2}, {2, -1}, kPen);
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
  std::string ExportPenArcs(const std::string& name, int modeButton) {
    const std::string path = File(name + ".tex");
    OpenPictex(path, modeButton);
    window_->WritePictexPenArc({0, 0}, {1, 0}, 90, 1);
    window_->WritePictexPenArc({0, 0}, {2, 0}, 180, 2);
    window_->WritePictexPenArc({0, 0}, {3, 0}, 45, 3);
    RecordingDeviceContext dc;
    window_->DrawArcAroundCentre(dc, {-4, 0}, {-2, 0}, 2 * PI, {6, 2, 0});
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_TRUE(window_->ClosePictexFile());
    return export_check::ReadText(path);
  }

};

TEST_F(PictexArcTest, PenWidthsSwitchThePlotSymbolAndBack) {
  const std::string text = ExportPenArcs("pen-arcs-tex", 253);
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
  const std::string text = ExportPenArcs("pen-arcs-latex", 252);
  ExpectTexCompiles("pen-arcs-latex", text, "latex",
                 "\\documentclass{article}\n\\begin{document}\n\\input{pen-arcs-latex.tex}\n\\box1\n"
                 "\\end{document}\n");
}

}  // namespace
