/*
 * Compares the SVG text that the writer produces, character by character, with expected strings,
 * and then hands a complete picture to outside programs. The small tests share a fixture with a
 * 100 x 100 picture, so world points turn into pixels that can be worked out by hand. Each call
 * appends to one text, which is why a test makes several calls and compares the whole result once,
 * in call order. The last two tests build one picture with many kinds of element, save it, and let
 * xmllint validate it and rsvg-convert draw it; each is skipped when its program is not installed.
 */
#include <gtest/gtest.h>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/SvgWriter.h"
#include "base/TextEncoding.h"

namespace {

// World y points up and pixel y down, so a point lands at (50 + 10x, 50 - 10y): world (1, 2)
// becomes pixel (60, 30).
View SquareView() {
  View view;
  view.SetPicture(100, 100);
  view.Recompute();  // world (0, 0) at (50, 50), 10 pixels per unit
  return view;
}

using export_check::Crlf;

// The view is declared before the writer because members are built in that order and the writer is
// constructed from the view. GoogleTest builds a new fixture for each test, so text and pattern
// numbers start afresh.
class SvgElements : public testing::Test {
 protected:
  View view = SquareView();
  SvgWriter writer{view};
};

TEST(SvgText, ColoursAndEscapes) {
  // Each channel takes two hex digits with a leading zero: 5 becomes 05 and 63 becomes 3f.
  EXPECT_EQ(ColorHex(MakeRgb(5, 0, 255)), "#0500ff");
  EXPECT_EQ(ColorHex(MakeRgb(0, 191, 63)), "#00bf3f");
  EXPECT_EQ(SvgEscapedText(Utf8ToCp1250("a<b> & \"c\" 'd' čćđšž")),
            "a&lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; čćđšž");
  // XML 1.0 does not allow the control character 1 even in escaped form, so a blank takes its
  // place.
  EXPECT_EQ(SvgEscapedText(std::string("x\x01y", 3)), "x y");
  // 0 means the size is accepted and 17 that it is refused. A side of 10 passes and one of 9 does
  // not, and one short side is enough to refuse the picture.
  EXPECT_EQ(CheckSvgSize(10, 10), 0);
  EXPECT_EQ(CheckSvgSize(9, 500), 17);
  EXPECT_EQ(CheckSvgSize(500, 0), 17);
}

// The size comes from the arguments, 320 x 240, not from the fixture's 100 x 100 view. The title
// goes in as CP1250 and comes out as escaped UTF-8, and the background is a rectangle over the
// whole canvas.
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

// The three pen numbers are colour, width and dash style. Width 0 is written as 1px, and styles 1
// to 4 each give their own dash pattern.
TEST_F(SvgElements, LinesWidthsAndDashes) {
  writer.WriteLine({0, 0}, {1, 2}, PenSpec{4, 0, 0});
  // World x = 99 would be pixel 1040, but the line is cut just past the right border at 101, plus
  // the half pixel of an odd width.
  writer.WriteLine({0, 0}, {99, 0}, PenSpec{6, 3, 1});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 2});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 3});
  writer.WriteLine({0, 0}, {1, 0}, PenSpec{0, 1, 4});
  // The same ends are drawn with an even and an odd width. World -5.1 is pixel -1, which stays -1
  // at 2px and becomes -0.5 at 1px.
  writer.WriteLine({-5.1L, 5.1L}, {0, 0}, PenSpec{0, 2, 0});
  writer.WriteLine({-5.1L, 5.1L}, {0, 0}, PenSpec{0, 1, 0});
  // Lines of an odd width lie on the middles of their pixels (a line of 1 px covers one row, not half of two);
  // lines of an even width on the pixels' edges.
  EXPECT_EQ(writer.Text(),
            Crlf("<line x1=\"50.5\" y1=\"50.5\" x2=\"60.5\" y2=\"30.5\" stroke=\"#ff0000\" stroke-width=\"1px\" />\n"
                 "<line x1=\"50.5\" y1=\"50.5\" x2=\"101.5\" y2=\"50.5\" stroke=\"#0000ff\" stroke-width=\"3px\" "
                 "stroke-dasharray=\"2,2\" />\n"
                 "<line x1=\"50.5\" y1=\"50.5\" x2=\"60.5\" y2=\"50.5\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"6,4\" />\n"
                 "<line x1=\"50.5\" y1=\"50.5\" x2=\"60.5\" y2=\"50.5\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"4,2,2,2\" />\n"
                 "<line x1=\"50.5\" y1=\"50.5\" x2=\"60.5\" y2=\"50.5\" stroke=\"#000000\" stroke-width=\"1px\" "
                 "stroke-dasharray=\"4,2,2,2,2,2\" />\n"
                 "<line x1=\"-1\" y1=\"-1\" x2=\"50\" y2=\"50\" stroke=\"#000000\" stroke-width=\"2px\" />\n"
                 "<line x1=\"-0.5\" y1=\"-0.5\" x2=\"50.5\" y2=\"50.5\" stroke=\"#000000\" stroke-width=\"1px\" />\n"));
}

// The index of the last point is passed by reference and comes back as -1, which marks the path as
// used up. That is why it is set again before each later polyline.
TEST_F(SvgElements, PolylinesAndPolygons) {
  const DevicePoint points[3] = {{1, 2}, {3, 4}, {5, 6}};
  int last = 0;
  // Index 0 means a single point, which makes no line: nothing is written, yet the index is still
  // reset.
  writer.WritePolyline(points, last, MakeRgb(0, 0, 0), 1);
  EXPECT_EQ(last, -1);
  EXPECT_TRUE(writer.Text().empty());
  last = 2;
  writer.WritePolyline(points, last, MakeRgb(255, 0, 0), 2);
  EXPECT_EQ(last, -1);
  writer.WritePolygon(points, 3, true, {}, -1, {}, 0);  // neither fill nor stroke: nothing
  // With a fill and width -1, the outline is drawn 1px wide in the fill colour. The next call is
  // hollow, and there width 0 also gives a 1px stroke.
  writer.WritePolygon(points, 3, false, MakeRgb(0, 0, 255), -1, {}, 0);
  writer.WritePolygon(points, 3, true, {}, 0, MakeRgb(255, 0, 0), 0);
  last = 1;
  // A 1px polyline is moved by half a pixel, so (1, 2) becomes 1.5 2.5. The 2px polyline above and
  // the 1px polygons keep whole coordinates.
  writer.WritePolyline(points, last, MakeRgb(255, 0, 0), 1);
  EXPECT_EQ(writer.Text(),
            Crlf("<path d=\"M 1 2 L 3 4 5 6\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2px\" />\n"
                 "<polygon fill=\"#0000ff\" stroke=\"#0000ff\" stroke-width=\"1px\" points=\"1,2 3,4 5,6\" />\n"
                 "<polygon fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1px\" points=\"1,2 3,4 5,6\" />\n"
                 "<path d=\"M 1.5 2.5 L 3.5 4.5\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1px\" />\n"));
}

// A hatched shape is preceded by its own pattern definition, and its fill refers to that pattern
// by number. The numbers run on from the polygon to the circle, so ids stay unique within the
// file.
TEST_F(SvgElements, HatchedFillsGetANewPatternEach) {
  const Point2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  writer.WriteWorldPolygon(square, 4, false, MakeRgb(255, 0, 0), 1, MakeRgb(0, 0, 0), 3);
  // The second point lies on the circle: 2 units from the centre give a radius of 20 pixels. Pen
  // colour -1 turns the stroke off, though its width is still written.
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
    // The colour is set anew on each pass because a written pattern replaces it with a reference.
    // After the loop it therefore shows what the last call did: beyond the limit the plain colour
    // is left alone.
    fill = "#ff0000";
    writer.WritePattern(fill, 1 + i % 6);
  }
  EXPECT_EQ(writer.PatternCount(), SvgWriter::kMaxPatterns);
  EXPECT_EQ(fill, "#ff0000");
  EXPECT_NE(writer.Text().find("fpat998"), std::string::npos);
  // A new prolog starts a new count, so pattern numbers begin again at 0.
  writer.WriteProlog(20, 20, "x", {});
  EXPECT_EQ(writer.PatternCount(), 0);
}

TEST_F(SvgElements, CirclesArcsAndMarks) {
  writer.WriteCircle({0, 0}, {3, 4}, {-1, 1, 0}, -1, 0);  // neither stroke nor fill: nothing
  // The point (3, 4) is 5 units from the centre, hence the radius of 50 pixels.
  writer.WriteCircle({0, 0}, {3, 4}, PenSpec{4, 0, 0}, -1, 0);
  // A quarter turn counter-clockwise from (1, 0) ends at (0, 1), in pixels from (60, 50) to (50,
  // 40), written as the relative step -10,-10.
  writer.WriteArc({0, 0}, {1, 0}, 1.5707963267948966L, PenSpec{6, 2, 0});
  // 4 radians is more than half a turn, so the large-arc flag becomes 1. The end is near pixel
  // (43.5, 57.6), and the step from (60, 50) rounds to -17,8.
  writer.WriteArc({0, 0}, {1, 0}, 4.0L, PenSpec{6, 0, 0});
  // Ellipses, rectangles and cross marks take pixel coordinates, unlike the circles and arcs
  // above.
  writer.WriteEllipse({5, 6}, 3, MakeRgb(255, 255, 0), MakeRgb(0, 0, 0));
  writer.WriteRect(1, 2, 3, 4, MakeRgb(0, 255, 0));
  // The arms reach 2 pixels each way from the middle of pixel (10, 20), so from 8.5 to 12.5
  // across. The last argument turns the upright cross into a diagonal one.
  writer.WriteCrossMark(10, 20, 2, MakeRgb(0, 0, 0), false);
  writer.WriteCrossMark(10, 20, 2, MakeRgb(0, 0, 0), true);
  EXPECT_EQ(writer.Text(),
            Crlf("<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1px\" />\n"
                 "<path d=\"M 60,50 a10,10 0  0,0  -10,-10\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"2px\" />\n"
                 "<path d=\"M 60,50 a10,10 0 1,0  -17,8\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"1px\" />\n"
                 "<ellipse cx=\"5\" cy=\"6\" rx=\"3\" ry=\"3\" fill=\"#ffff00\" stroke=\"#000000\" "
                 "stroke-width=\"1px\" />\n"
                 "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#00ff00\" />\n"
                 "<path d=\"M 8.5 20.5 L 12.5 20.5 M 10.5 18.5 L 10.5 22.5 \" stroke=\"#000000\" stroke-width=\"1px\" />\n"
                 "<path d=\"M 8.5 22.5 L 12.5 18.5 M 8.5 18.5 L 12.5 22.5 \" stroke=\"#000000\" stroke-width=\"1px\" />\n"));
}

// Fills in a text with one fixed family list. Anchor 1 is written as start, 0 as middle and -1 as
// end. The string must already be UTF-8, since this type carries UTF-8.
SvgText Text(int32_t x, int32_t baseline, const std::string& utf8, int32_t size, int anchor) {
  SvgText text;
  text.x = x;
  text.baseline = baseline;
  text.utf8 = utf8;
  text.families = "Liberation Sans, Arial, sans-serif";
  text.pixelSize = size;
  text.anchor = anchor;
  return text;
}

// Texts at their base line, in the size given, anchored as asked, escaped; blanks kept as typed.
TEST_F(SvgElements, TextsArePlacedAnchoredAndEscaped) {
  writer.WriteText(Text(10, 100, "A & B <č>", 18, 1));
  writer.WriteText(Text(10, 96, "x  y", 18, 0));
  SvgText turned = Text(10, 114, " z", 18, -1);
  // Angles are in tenths of a degree, counter-clockwise. SVG turns clockwise for positive angles,
  // so 300 is written as -30.0. The turn is about the pivot (10, 100), not about the text's own
  // place at (10, 114).
  turned.angleTenths = 300;
  turned.pivot = {10, 100};
  writer.WriteText(turned);
  EXPECT_EQ(writer.Text(),
            Crlf("<text x=\"10\" y=\"100\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"18\" "
                 "fill=\"#000000\" text-anchor=\"start\" xml:space=\"preserve\">A &amp; B &lt;č&gt;</text>\n"
                 "<text x=\"10\" y=\"96\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"18\" "
                 "fill=\"#000000\" text-anchor=\"middle\" xml:space=\"preserve\">x  y</text>\n"
                 "<text x=\"10\" y=\"114\" transform=\"rotate(-30.0 10 100)\" "
                 "font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"18\" fill=\"#000000\" "
                 "text-anchor=\"end\" xml:space=\"preserve\"> z</text>\n"));
}

// The extreme sizes and places a font of any size gives are written as they are, never wrapped round.
TEST_F(SvgElements, TextsOfAnySizeAreWrittenWithoutWrappingRound) {
  // Between them the two texts put the place at both ends of the 32-bit range and the size at its
  // top. Adding an offset in 32 bits would show up here as a changed number.
  writer.WriteText(Text(10, INT32_MAX, "a", INT32_MAX, 1));
  writer.WriteText(Text(INT32_MIN, INT32_MIN, "b", 1, 1));
  EXPECT_EQ(writer.Text(),
            Crlf("<text x=\"10\" y=\"2147483647\" font-family=\"Liberation Sans, Arial, sans-serif\" "
                 "font-size=\"2147483647\" fill=\"#000000\" text-anchor=\"start\" xml:space=\"preserve\">a</text>\n"
                 "<text x=\"-2147483648\" y=\"-2147483648\" font-family=\"Liberation Sans, Arial, sans-serif\" "
                 "font-size=\"1\" fill=\"#000000\" text-anchor=\"start\" xml:space=\"preserve\">b</text>\n"));
}

// Pixel corners are (40, 45), the tip (50, 50) and (40, 55). The filled head is one polygon
// outlined in its own colour; the open one is two lines that meet at the tip, with no line across
// the back.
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
  // Runs through the plain fill, 0, and the six hatches. Each square is moved one unit further
  // left, and the width alternates between -1 and 1, so fills appear both with and without a black
  // outline.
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
  // The text is turned into UTF-8 here because SvgText expects it; the title in the prolog is
  // passed as CP1250 instead.
  writer.WriteText(Text(200, 150, Cp1250ToUtf8(text), 12, 0));
  SvgText serif = Text(200, 170, "–2 ČĆĐŠŽ", 10, 1);
  serif.colour = MakeRgb(160, 47, 0);
  serif.families = "Liberation Serif, Times New Roman, serif";
  writer.WriteText(serif);
  writer.WriteArrowhead({3.7L, 0.2L}, {4, 0}, {3.7L, -0.2L}, true, PenSpec{4, 1, 0});
  writer.WriteArrowhead({-0.2L, 3.7L}, {0, 4}, {0.2L, 3.7L}, false, PenSpec{4, 1, 0});
  writer.WriteClosing();
  return writer.Text();
}

TEST(SvgWithReaders, ValidSvg11) {
  const std::string svg = FullPicture();
  // The picture is saved before the check for the tool, so it can be looked at even where the test
  // is skipped.
  export_check::WriteExport("svg-full.svg", svg);
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  // The prolog carries no document type; the copy that is validated gets the SVG 1.1 one.
  const std::filesystem::path copy =
      export_check::WriteExport("svg-full-doctype.svg", export_check::WithSvgDoctype(svg));
  const std::filesystem::path log = export_check::ExportFolder() / "svg-full-xmllint.log";
  EXPECT_TRUE(export_check::Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log))
      << export_check::ReadText(log);
  // The log must be empty as well, so a message that leaves the exit status at success still fails
  // the test.
  EXPECT_EQ(export_check::ReadText(log), "");
}

TEST(SvgWithReaders, Renders) {
  const std::filesystem::path file = export_check::WriteExport("svg-full.svg", FullPicture());
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::filesystem::path png = export_check::ExportFolder() / "svg-full.png";
  // A picture left from an earlier run would satisfy the check for the file even if nothing was
  // drawn this time, so it is removed first.
  std::filesystem::remove(png);
  const std::filesystem::path log = export_check::ExportFolder() / "svg-full-rsvg.log";
  EXPECT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + file.string() + "'", log))
      << export_check::ReadText(log);
  EXPECT_TRUE(std::filesystem::exists(png));
  // The file must also hold more than 1000 bytes, so an empty or barely started image does not
  // pass.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
