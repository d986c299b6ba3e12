#include <gtest/gtest.h>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/SvgWriter.h"
#include "base/TextEncoding.h"

namespace {

View SquareView() {
  View view;
  view.SetPicture(100, 100);
  view.Recompute();  // world (0, 0) at (50, 50), 10 pixels per unit
  return view;
}

using export_check::Crlf;

class SvgElements : public testing::Test {
 protected:
  View view = SquareView();
  SvgWriter writer{view};
};

TEST(SvgText, ColoursAndEscapes) {
  EXPECT_EQ(ColorHex(MakeRgb(5, 0, 255)), "#0500ff");
  EXPECT_EQ(ColorHex(MakeRgb(0, 191, 63)), "#00bf3f");
  EXPECT_EQ(SvgEscapedText(Utf8ToCp1250("a<b> & \"c\" 'd' čćđšž")),
            "a&lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; čćđšž");
  EXPECT_EQ(SvgEscapedText(std::string("x\x01y", 3)), "x y");
  EXPECT_EQ(CheckSvgSize(10, 10), 0);
  EXPECT_EQ(CheckSvgSize(9, 500), 17);
  EXPECT_EQ(CheckSvgSize(500, 0), 17);
}

TEST_F(SvgElements, PrologOfTheCanvas) {
  writer.WriteProlog(320, 240, Utf8ToCp1250("Trokut & <č>"), MakeRgb(255, 255, 255));
  writer.WriteClosing();
  EXPECT_EQ(writer.Text(), Crlf("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                                "<svg version=\"1.1\"\n"
                                "baseProfile=\"full\"\n"
                                "width=\"320\" height=\"240\"\n"
                                "viewBox=\"0 0 320 240\" preserveAspectRatio=\"defer xMidYMid meet\"\n"
                                "xmlns=\"http://www.w3.org/2000/svg\"\n"
                                "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
                                "<title>Trokut &amp; &lt;č&gt;</title>\n"
                                "<rect x=\"0\" y=\"0\" width=\"320\" height=\"240\" fill=\"#ffffff\" "
                                "stroke=\"#ffffff\" />\n"
                                "</svg>\n"));
}

TEST_F(SvgElements, LinesWidthsAndDashes) {
  writer.WriteLine({0, 0}, {1, 2}, PenSpec{4, 0, 0});
  writer.WriteLine({0, 0}, {99, 0}, PenSpec{6, 3, 1});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 2});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 3});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 4});
  EXPECT_EQ(writer.Text(),
            Crlf("<line x1=\"50\" y1=\"50\" x2=\"60\" y2=\"30\" stroke=\"#ff0000\" stroke-width=\"1px\" />\n"
                 "<line x1=\"50\" y1=\"50\" x2=\"101\" y2=\"50\" stroke=\"#0000ff\" stroke-width=\"3px\" "
                 "stroke-dasharray=\"2,2\" />\n"
                 "<line x1=\"50\" y1=\"50\" x2=\"60\" y2=\"50\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"6,4\" />\n"
                 "<line x1=\"50\" y1=\"50\" x2=\"60\" y2=\"50\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"4,2,2,2\" />\n"
                 "<line x1=\"50\" y1=\"50\" x2=\"60\" y2=\"50\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"4,2,2,2,2,2\" />\n"));
}

TEST_F(SvgElements, PolylinesAndPolygons) {
  const DevicePoint points[3] = {{1, 2}, {3, 4}, {5, 6}};
  int last = 0;
  writer.WritePolyline(points, last, MakeRgb(0, 0, 0), 1);
  EXPECT_EQ(last, -1);
  EXPECT_TRUE(writer.Text().empty());
  last = 2;
  writer.WritePolyline(points, last, MakeRgb(255, 0, 0), 2);
  EXPECT_EQ(last, -1);
  writer.WritePolygon(points, 3, true, {}, -1, {}, 0);  // neither fill nor stroke: nothing
  writer.WritePolygon(points, 3, false, MakeRgb(0, 0, 255), -1, {}, 0);
  writer.WritePolygon(points, 3, true, {}, 0, MakeRgb(255, 0, 0), 0);
  EXPECT_EQ(writer.Text(),
            Crlf("<path d=\"M 1 2 L 3 4 5 6\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2px\" />\n"
                 "<polygon fill=\"#0000ff\" stroke=\"#0000ff\" stroke-width=\"1px\" points=\"1,2 3,4 5,6\" />\n"
                 "<polygon fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1px\" points=\"1,2 3,4 5,6\" />\n"));
}

TEST_F(SvgElements, HatchedFillsGetANewPatternEach) {
  const Point2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  writer.WriteWorldPolygon(square, 4, false, MakeRgb(255, 0, 0), 1, MakeRgb(0, 0, 0), 3);
  writer.WriteCircle({0, 0}, {0, 2}, {-1, 1, 0}, 6, 2);
  EXPECT_EQ(writer.Text(),
            Crlf("<defs>\n"
                 "<pattern id=\"fpat000\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\">\n"
                 "<g style=\"fill:none; stroke:#ff0000; stroke-width:1px\"> <path d=\"M0,10 l10,-10\"/>"
                 "<path d=\"M0,0 l10,10\"/></g>\n"
                 "</pattern>\n"
                 "</defs><polygon fill=\"url(#fpat000)\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "points=\"50,50 60,50 60,40 50,40\" />\n"
                 "<defs>\n"
                 "<pattern id=\"fpat001\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"8\" height=\"8\">\n"
                 "<g style=\"fill:none; stroke:#0000ff; stroke-width:1px\"> <path d=\"M0,4 l8,0\"/>"
                 "<path d=\"M4,0 l0,8\"/></g>\n"
                 "</pattern>\n"
                 "</defs><circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"url(#fpat001)\" stroke=\"none\" "
                 "stroke-width=\"1px\" />\n"));
}

TEST_F(SvgElements, PatternsStopAt999PerFile) {
  std::string fill;
  for (int i = 0; i < 1001; ++i) {
    fill = "#ff0000";
    writer.WritePattern(fill, 1 + i % 6);
  }
  EXPECT_EQ(writer.PatternCount(), SvgWriter::kMaxPatterns);
  EXPECT_EQ(fill, "#ff0000");
  EXPECT_NE(writer.Text().find("fpat998"), std::string::npos);
  writer.WriteProlog(20, 20, "x", {});
  EXPECT_EQ(writer.PatternCount(), 0);
}

TEST_F(SvgElements, CirclesArcsAndMarks) {
  writer.WriteCircle({0, 0}, {3, 4}, {-1, 1, 0}, -1, 0);  // neither stroke nor fill: nothing
  writer.WriteCircle({0, 0}, {3, 4}, PenSpec{4, 0, 0}, -1, 0);
  writer.WriteArc({0, 0}, {1, 0}, 1.5707963267948966L, PenSpec{6, 2, 0});
  writer.WriteArc({0, 0}, {1, 0}, 4.0L, PenSpec{6, 0, 0});
  writer.WriteEllipse({5, 6}, 3, MakeRgb(255, 255, 0), MakeRgb(0, 0, 0));
  writer.WriteRect(1, 2, 3, 4, MakeRgb(0, 255, 0));
  writer.WriteCrossMark(10, 20, 2, MakeRgb(0, 0, 0), false);
  writer.WriteCrossMark(10, 20, 2, MakeRgb(0, 0, 0), true);
  EXPECT_EQ(writer.Text(),
            Crlf("<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1px\" />\n"
                 "<path d=\"M 60,50 a10,10 0  0,0  -10,-10\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"2px\" />\n"
                 "<path d=\"M 60,50 a10,10 0 1,0  -17,8\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"1px\" />\n"
                 "<ellipse cx=\"5\" cy=\"6\" rx=\"3\" ry=\"3\" fill=\"#ffff00\" stroke=\"#000000\" "
                 "stroke-width=\"1px\" />\n"
                 "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#00ff00\" />\n"
                 "<path d=\"M 8 20 L 12 20 M 10 18 L 10 22 \" stroke=\"#000000\" stroke-width=\"1px\" />\n"
                 "<path d=\"M 8 22 L 12 18 M 8 18 L 12 22 \" stroke=\"#000000\" stroke-width=\"1px\" />\n"));
}

TEST_F(SvgElements, TextsArePlacedAnchoredAndEscaped) {
  writer.WriteText(10, 100, Utf8ToCp1250("A & B <č>"), MakeRgb(0, 0, 0), "Arial", 18, 1, 0);
  writer.WriteText(10, 100, "x", MakeRgb(0, 0, 0), "Arial", 18, 0, 1);
  writer.WriteText(10, 100, "y", MakeRgb(0, 0, 0), "Arial", 18, -1, -1);
  EXPECT_EQ(writer.Text(),
            Crlf("<text x=\"10\" y=\"100\" font-family=\"Arial\" font-size=\"21\" fill=\"#000000\" "
                 "text-anchor=\"start\"> A &amp; B &lt;č&gt; </text>\n"
                 "<text x=\"10\" y=\"96\" font-family=\"Arial\" font-size=\"21\" fill=\"#000000\" "
                 "text-anchor=\"middle\"> x </text>\n"
                 "<text x=\"10\" y=\"114\" font-family=\"Arial\" font-size=\"21\" fill=\"#000000\" "
                 "text-anchor=\"end\"> y </text>\n"));
}

// A text size as large as an int32 (a label font of INT32_MIN pixels): the lowered base line and the font size
// are 7/9 and 6/5 of it, worked out by hand, the font size stopped at INT32_MAX.
TEST_F(SvgElements, TextsOfAnySizeAreLoweredAndSizedWithoutWrappingRound) {
  writer.WriteText(10, 100, "a", MakeRgb(0, 0, 0), "Arial", 1 << 30, 1, -1);
  writer.WriteText(10, 100, "b", MakeRgb(0, 0, 0), "Arial", INT32_MAX, 1, -1);
  writer.WriteText(10, 100, "c", MakeRgb(0, 0, 0), "Arial", INT32_MAX, 1, 1);
  EXPECT_EQ(writer.Text(),
            Crlf("<text x=\"10\" y=\"835132629\" font-family=\"Arial\" font-size=\"1288490188\" fill=\"#000000\" "
                 "text-anchor=\"start\"> a </text>\n"
                 "<text x=\"10\" y=\"1670265158\" font-family=\"Arial\" font-size=\"2147483647\" fill=\"#000000\" "
                 "text-anchor=\"start\"> b </text>\n"
                 "<text x=\"10\" y=\"-477218488\" font-family=\"Arial\" font-size=\"2147483647\" fill=\"#000000\" "
                 "text-anchor=\"start\"> c </text>\n"));
}

TEST_F(SvgElements, FilledArrowheadIsAClosedFilledPolygon) {
  writer.WriteArrowhead({-1, 0.5L}, {0, 0}, {-1, -0.5L}, true, PenSpec{4, 0, 0});
  writer.WriteArrowhead({-1, 0.5L}, {0, 0}, {-1, -0.5L}, false, PenSpec{6, 2, 0});
  EXPECT_EQ(writer.Text(),
            Crlf("<polygon fill=\"#ff0000\" stroke=\"#ff0000\" stroke-width=\"1px\" points=\"40,45 50,50 40,55\" />\n"
                 "<line x1=\"40\" y1=\"45\" x2=\"50\" y2=\"50\" stroke=\"#0000ff\" stroke-width=\"2px\" />\n"
                 "<line x1=\"50\" y1=\"50\" x2=\"40\" y2=\"55\" stroke=\"#0000ff\" stroke-width=\"2px\" />\n"));
}

// A picture with every element, a Croatian title and texts with characters XML reserves.
std::string FullPicture() {
  View view;
  view.SetPicture(400, 300);
  view.Recompute();
  SvgWriter writer(view);
  writer.WriteProlog(400, 300, Utf8ToCp1250("čćđšž & <trokut> \"1\".qlk"), MakeRgb(255, 255, 255));
  writer.WriteLine({-5, 0}, {5, 0}, PenSpec{0, 1, 0});
  writer.WriteLine({0, -4}, {0, 4}, PenSpec{4, 2, 2});
  const DevicePoint path[4] = {{10, 10}, {50, 40}, {90, 10}, {130, 40}};
  int last = 3;
  writer.WritePolyline(path, last, MakeRgb(0, 127, 127), 2);
  const Point2 square[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  for (int hatch = 0; hatch <= 6; ++hatch) {
    Point2 moved[4];
    for (int i = 0; i < 4; ++i) moved[i] = {square[i].x - Real(hatch), square[i].y - 4};
    const int32_t width = hatch % 2 == 0 ? -1 : 1;
    writer.WriteWorldPolygon(moved, 4, false, PaletteColor(2 + hatch), width, MakeRgb(0, 0, 0), hatch);
  }
  writer.WriteCircle({2, -2}, {3, -2}, PenSpec{6, 1, 0}, 11, 4);
  writer.WriteArc({-2, 2}, {-1, 2}, 4, PenSpec{13, 2, 0});
  writer.WriteEllipse({200, 20}, 5, MakeRgb(255, 255, 0), MakeRgb(0, 0, 0));
  writer.WriteRect(300, 250, 40, 20, MakeRgb(0, 191, 63));
  writer.WriteCrossMark(320, 40, 3, MakeRgb(0, 0, 0), true);
  writer.WriteCrossMark(330, 40, 3, MakeRgb(0, 0, 0), false);
  const std::string text = Utf8ToCp1250("A'_7 čćđšž & <x> \"y\"");
  writer.WriteText(200, 150, text, MakeRgb(0, 0, 0), "Liberation Sans", 12, 0, 0);
  writer.WriteText(200, 170, Utf8ToCp1250("–2 ČĆĐŠŽ"), MakeRgb(160, 47, 0), "Liberation Serif", 10, 1, -1);
  writer.WriteArrowhead({3.7L, 0.2L}, {4, 0}, {3.7L, -0.2L}, true, PenSpec{4, 1, 0});
  writer.WriteArrowhead({-0.2L, 3.7L}, {0, 4}, {0.2L, 3.7L}, false, PenSpec{4, 1, 0});
  writer.WriteClosing();
  return writer.Text();
}

TEST(SvgWithReaders, ValidSvg11) {
  const std::string svg = FullPicture();
  export_check::WriteExport("svg-full.svg", svg);
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  // The prolog carries no document type; the copy that is validated gets the SVG 1.1 one.
  const std::filesystem::path copy =
      export_check::WriteExport("svg-full-doctype.svg", export_check::WithSvgDoctype(svg));
  const std::filesystem::path log = export_check::ExportFolder() / "svg-full-xmllint.log";
  EXPECT_TRUE(export_check::Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log))
      << export_check::ReadText(log);
  EXPECT_EQ(export_check::ReadText(log), "");
}

TEST(SvgWithReaders, Renders) {
  const std::filesystem::path file = export_check::WriteExport("svg-full.svg", FullPicture());
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::filesystem::path png = export_check::ExportFolder() / "svg-full.png";
  std::filesystem::remove(png);
  const std::filesystem::path log = export_check::ExportFolder() / "svg-full-rsvg.log";
  EXPECT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + file.string() + "'", log))
      << export_check::ReadText(log);
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
