/*
 * Checks the PiCTeX text that the writer produces, mostly by comparing it with the exact commands
 * expected. A view, a number format and settings go into a writer, whose calls add to one growing
 * text, so the order of the calls is the order of the output. Lines end in a carriage return and
 * line feed, which is why expected texts pass through Crlf. The last tests write a full picture to
 * a file and let an installed TeX compile it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale>

#include "ExternalReaders.h"
#include "base/TextEncoding.h"
#include "draw/PictexWriter.h"

namespace {

// The default picture width of 8 cm over these 10 units gives 0.8 cm per unit, which the expected
// headers and arrow lengths below rely on.
View WideView() {
  View view;
  view.SetPicture(200, 100);
  view.Recompute();  // -5 .. 5 by -2.5 .. 2.5, 20 pixels per unit
  return view;
}

using export_check::Crlf;

// The header and closing of one mode with nothing between them, so that a test sees just the frame
// of the document. The units must survive the rounding to the default number format, or the check
// inside fails.
std::string Header(int mode) {
  const View view = WideView();
  PictexSettings settings;
  settings.mode = mode;
  PictexWriter writer(view, MeasureFormat{}, settings, 0);
  EXPECT_TRUE(writer.WriteHeader());
  writer.WriteClosing();
  return writer.Text();
}

// The part shared by the four modes. The invisible full stops at the corners of the view give the
// picture its full extent even when nothing else is drawn.
const char* const kBody =
    "\\setcoordinatesystem units <0.80000cm,0.80000cm>\n"
    "\\put {\\phantom{.}} at -5.00000 -2.50000\n"
    "\\put {\\phantom{.}} at -5.00000 2.50000\n"
    "\\put {\\phantom{.}} at 5.00000 -2.50000\n"
    "\\put {\\phantom{.}} at 5.00000 2.50000\n"
    "\\setlinear\n";

// Code page 1250 letters of Croatian become the accent macros of plain TeX, boxed inside a formula; a crossed d is
// a d with a short rule across its stem. TeX takes no control character: a tab becomes a space, the others go.
// Other text is left as it is.
TEST(PictexText, CroatianLettersAreWrittenAsPlainTexBuildsThem) {
  // `written` is only the start of the expected output, up to the coordinates, and `math` asks for
  // a formula between dollar signs.
  struct Case {
    const char* name;
    std::string text;
    bool math;
    std::string written;
  };
  // The rule is drawn in a box of no width, so the letter after it lands in the same place. The
  // small and the capital letter need different heights and shifts.
  const std::string dj = "\\leavevmode\\rlap{\\kern.3em\\raise.56em\\hbox{\\vrule height.04em depth0pt width.3em}}d";
  const std::string Dj = "\\leavevmode\\rlap{\\kern-.02em\\raise.32em\\hbox{\\vrule height.045em depth0pt width.3em}}D";
  const Case cases[] = {
      {"ASCII untouched", "A'_{7}", true, "\\put {$A'_{7}$} at "},
      {"carons in a formula", Utf8ToCp1250("čšž"), true, "\\put {$\\hbox{\\v{c}}\\hbox{\\v{s}}\\hbox{\\v{z}}$} at "},
      {"capitals", Utf8ToCp1250("ČŠŽĆ"), false, "\\put {{\\v{C}}{\\v{S}}{\\v{Z}}{\\'{C}}} at "},
      {"acute in text", Utf8ToCp1250("ća"), false, "\\put {{\\'{c}}a} at "},
      {"crossed d", Utf8ToCp1250("đĐ"), false, "\\put {{" + dj + "}{" + Dj + "}} at "},
      {"control characters left out, a tab as a space", "p\x03\r\n\tq\x1f", false, "\\put {p q} at "},
  };
  for (const Case& c : cases) {
    const View view = WideView();
    PictexWriter writer(view, MeasureFormat{}, PictexSettings{}, 0);
    writer.WriteText(c.text, "", {0, 0}, c.math);
    // Only the beginning is compared, as the coordinates after it belong to other tests.
    EXPECT_EQ(writer.Text().substr(0, c.written.size()), c.written) << c.name;
  }
}

// A view so small that a centimetre holds no finite number of its units gives no coordinate system to write.
TEST(PictexHeader, UnitsOfAViewFarTooSmallAreNotExpressible) {
  struct Case { const char* name; Real halfWidth; Real widthCm; bool expressible; };
  // 8 cm over 2e-300 units is 4e300 cm per unit, still a finite long double. Over 2e-4940 units it
  // would be 4e4940, beyond the largest 80-bit value of about 1.19e4932.
  const Case cases[] = {
      {"an ordinary view", 5, 8, true},
      {"a tiny but sound view", 1e-300L, 8, true},
      {"a half width whose unit overflows", 1e-4940L, 8, false},
      {"a width far too large", 5, 1e4932L, false},
  };
  for (const Case& c : cases) {
    View view = WideView();
    // The height follows from the width and the picture's shape, so the half width is all that a
    // case has to change. It takes effect with the Recompute after it.
    view.SetViewCentre(0, 0, c.halfWidth);
    view.Recompute();
    PictexSettings settings;
    settings.widthCm = c.widthCm;
    EXPECT_EQ(PictexWriter(view, MeasureFormat{}, settings, 0).UnitsExpressible(), c.expressible) << c.name;
  }
}

// The two documents of their own put the picture's box on a page and end the document.
TEST(PictexHeader, PlainTexDocument) {
  EXPECT_EQ(Header(0), Crlf(std::string("\\font\\fiverm = cmr5\n\\input pictex\n\\setbox1=\\vbox{\n\\beginpicture\n") +
                            kBody + "\\endpicture}\n\\box1\n\\bye\n"));
}

TEST(PictexHeader, Latex2eDocument) {
  // LaTeX needs the extra files before and after pictex, and the box is filled ahead of the
  // document's body, which then only places it.
  EXPECT_EQ(Header(1), Crlf(std::string("\\documentclass{article}\n\\font\\fiverm = cmr5\n\\input prepictex\n"
                                        "\\input pictex\n\\input postpictex\n\\setbox1=\\vbox{\n\\beginpicture\n") +
                            kBody + "\\endpicture}\n\\begin{document}\\box1\\end{document}\n"));
}

TEST(PictexHeader, CompilableAndInsertable) {
  // Mode 2 loads the macros but does not end the document, and mode 3 does not even load them, so
  // both have to be input from another file.
  EXPECT_EQ(Header(2), Crlf(std::string("\\input pictex\n\\beginpicture\n") + kBody + "\\endpicture\n"));
  EXPECT_EQ(Header(3), Crlf(std::string("\\beginpicture\n") + kBody + "\\endpicture\n"));
}

TEST(PictexHeader, UnitRoundedAwayIsReportedButKept) {
  const View view = WideView();
  // One character wide and without decimals, a format too coarse for a unit of 0.8.
  PictexWriter writer(view, MeasureFormat{1, 0}, PictexSettings{}, 0);
  EXPECT_FALSE(writer.WriteHeader());  // 0.8 written as 1: 25 % off
  EXPECT_NE(writer.Text().find("units <1cm,1cm>"), std::string::npos);
}

TEST(PictexHeader, NumbersUseAPointWhateverTheLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the facet and deletes it with its last copy, so the bare new needs no delete
  // here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // Copied into a string, because the C library may overwrite the returned text on the next
  // setlocale call.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "hr_HR.UTF-8", "fr_FR.UTF-8"}) {
    // The first locale installed is enough. If there is none, the C++ locale set above still puts
    // a decimal comma in the way.
    if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
  }
  const std::string text = Header(3);
  // Both locales are put back before the checks, so the later tests of this program run under the
  // old ones.
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
  // The first comma of the text must be the one after "cm". A decimal comma would come earlier, as
  // in "0,80000cm".
  EXPECT_EQ(text.find(','), text.find("cm,") + 2);  // only the separator of the two units
  EXPECT_NE(text.find("0.80000cm"), std::string::npos);
}

// The result is 0 for accepted settings and 17 for refused ones. A width of 0.1 is the smallest
// accepted, the last number may not be negative, and the third is checked in modes 0 and 1 but not
// in mode 3, where even 999 passes.
TEST(PictexSettingsCheck, RangesOfTheDialog) {
  EXPECT_EQ(CheckPictexSettings({0, 8, 1, 0}), 0);
  EXPECT_EQ(CheckPictexSettings({0, 0.09L, 1, 0}), 17);
  EXPECT_EQ(CheckPictexSettings({2, 0.1L, 1, 0}), 0);
  EXPECT_EQ(CheckPictexSettings({0, 8, 1, -0.5L}), 17);
  EXPECT_EQ(CheckPictexSettings({1, 8, 256, 0}), 17);
  EXPECT_EQ(CheckPictexSettings({0, 8, -1, 0}), 17);
  EXPECT_EQ(CheckPictexSettings({3, 8, 999, 0}), 0);  // no box in the bare modes
  EXPECT_NEAR(static_cast<double>(PictexBlankRadius(10, 20, 1, 0.1L)), 0.1 * std::sqrt(200.0), 1e-12);
}

// The format of 7 characters and 2 decimals pads numbers on the left, which explains the gaps in
// the expected texts. The view is declared before the writer because the writer is built from it.
class PictexPrimitives : public testing::Test {
 protected:
  View view = WideView();
  PictexWriter writer{view, MeasureFormat{7, 2}, PictexSettings{}, 0};
};

TEST_F(PictexPrimitives, RulesSegmentsAndMarks) {
  writer.WriteRule({0, 0}, {9, 0});  // outside: callers clip first
  writer.WriteRule({0, 0}, {1, 0});
  writer.WriteSegment({0, 0}, {0.001L, 0}, 0);  // a fifth of a pixel or less
  // A nonzero last argument dots the line: the spacing is set first, and the writer returns to
  // solid afterwards so that later lines are not dotted too.
  writer.WriteSegment({0, 0}, {1, 1}, 3);
  // A solid vertical or horizontal segment becomes a rule instead of a plot.
  writer.WriteSegment({0, 1}, {0, 2}, 0);
  // The size picks the symbol, from a tiny full stop for 0 up to the full bullet for 5, and the
  // last argument asks for a hollow circle.
  writer.WritePointMark({1, 2}, 0, false);
  writer.WritePointMark({1, 2}, 2, true);
  writer.WritePointMark({1, 2}, 4, false);
  writer.WritePointMark({1, 2}, 5, false);
  EXPECT_EQ(writer.Text(), Crlf("\\putrule from    0.00    0.00 to    1.00    0.00\n"
                                "\\setdots <3pt>\n"
                                "\\plot    0.00    0.00    1.00    1.00 /\n"
                                "\\setsolid\n"
                                "\\putrule from    0.00    1.00 to    0.00    2.00\n"
                                "\\put {\\fiverm .} at    1.00    2.00\n"
                                "\\put {$\\scriptscriptstyle\\circ$} at    1.00    2.00\n"
                                "\\put {$\\scriptstyle\\bullet$} at    1.00    2.00\n"
                                "\\put {$\\bullet$} at    1.00    2.00\n"));
}

TEST_F(PictexPrimitives, TrimmedSegmentsAreClippedAndShortened) {
  PictexWriter trimmed{view, MeasureFormat{7, 2}, PictexSettings{}, 0.5L};
  // Clipped to the view first, from -9 to -5, and then shortened by the blank radius of 0.5 at
  // both ends: -4.5 to -0.5. In the other order the line would start at the edge, -5.
  trimmed.WriteTrimmedSegment({-9, 0}, {0, 0});
  // This one lies outside the view and the next has no length, so neither writes anything.
  trimmed.WriteTrimmedSegment({7, 7}, {8, 8});
  trimmed.WriteTrimmedSegment({1, 1}, {1, 1});
  EXPECT_EQ(trimmed.Text(), Crlf("\\putrule from   -4.50    0.00 to   -0.50    0.00\n"));
}

TEST_F(PictexPrimitives, PolylinesArcsTextsArrowsAndStyles) {
  writer.BeginPolyline();
  writer.AddPolylinePoint({1, 1});
  writer.EndPolyline();  // a single point writes nothing
  writer.BeginPolyline();
  writer.AddPolylinePoint({1, 1});
  writer.AddPolylinePoint({2, 1});
  writer.EndPolyline();
  writer.WriteArc({1, 0}, {0, 0}, 90);
  writer.WriteText("A'_{7}", "[t]", {1, -1}, true);
  writer.WriteText("x", "[r]", {1, -1}, false);
  // The tip is at (1, 0) and the shaft starts one direction vector behind it, at 1 - 2 = -1. The
  // head's length is turned into centimetres: 0.5 * 0.8 = 0.4. Arrow coordinates have five
  // decimals whatever the writer's format.
  writer.WriteArrow({2, 0}, {1, 0}, 0.5L, false, 1, 1);
  // Style 0 writes nothing here, as no solid command comes before the dots in the expected text.
  writer.SetLineStyle(0, false);
  writer.SetLineStyle(1, false);
  writer.SetLineStyle(3, false);
  writer.SetLineStyle(4, false);
  // A true second argument ends the style and goes back to solid. The unknown style 7 below is
  // written as solid too.
  writer.SetLineStyle(2, true);
  writer.SetLineStyle(7, false);
  EXPECT_EQ(writer.Text(), Crlf("\\plot \n   1.00    1.00\n   2.00    1.00\n/\n"
                                "\\circulararc   90.00 degrees from    1.00    0.00 center at    0.00    0.00\n"
                                "\\put {$A'_{7}$} [t] at    1.00   -1.00\n"
                                "\\put {x} [r] at    1.00   -1.00\n"
                                "\\arrow <0.400cm> [0.500,1.000] from -1.00000 0.00000 to 1.00000 0.00000\n"
                                "\\setdots<2pt>\n"
                                "\\setdashpattern<10pt,2pt,3pt,2pt>\n"
                                "\\setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>\n"
                                "\\setsolid\n"
                                "\\setsolid\n"));
}

TEST_F(PictexPrimitives, LargeArcsBecomeTwentyOnePointPolylines) {
  // 8 cm for 10 units: a radius of 5 units is 4 cm, about 113 points; 23 units is above 512 points.
  writer.WriteArc({5, 0}, {0, 0}, 180);
  // The smaller arc must stay a circular arc, so any plot found after the next call comes from the
  // larger one.
  EXPECT_EQ(writer.Text().find("\\plot"), std::string::npos);
  // 23 * 0.8 is 18.4 cm, about 523 points, which is just over the limit.
  writer.WriteArc({23, 0}, {0, 0}, 180);
  const std::string& text = writer.Text();
  ASSERT_NE(text.find("\\plot"), std::string::npos);
  const std::string polyline = text.substr(text.find("\\plot"));
  EXPECT_EQ(std::count(polyline.begin(), polyline.end(), '\n'), 23);  // plot, 21 points, "/"
  // The polyline has to begin at the arc's start and reach the opposite side after 180 degrees.
  EXPECT_NE(polyline.find("  23.00    0.00\r\n"), std::string::npos);
  EXPECT_NE(polyline.find(" -23.00    0.00\r\n"), std::string::npos);
}

TEST_F(PictexPrimitives, LongPolylinesAreWrittenInPiecesWithinTheBuffer) {
  writer.BeginPolyline();
  const int points = 8000;  // about 17 characters each: more than twice the buffer
  // The points run from 0 to 9.9 in x and then start again slightly higher, so consecutive points
  // always differ.
  for (int i = 0; i < points; ++i) writer.AddPolylinePoint({Real(i % 100) / 10, Real(i / 100) / 10});
  writer.EndPolyline();
  const std::string& text = writer.Text();
  std::size_t start = 0;
  int pieces = 0;
  int lines = 0;
  std::string previousLast;
  while ((start = text.find("\\plot \r\n", start)) != std::string::npos) {
    const std::size_t end = text.find("/\r\n", start);
    ASSERT_NE(end, std::string::npos);
    // The three characters added are the closing slash and its line end, so the whole command is
    // measured.
    EXPECT_LE(end + 3 - start, PictexWriter::kPolylineCapacity);
    // Skips the 8 characters of the plot line, which leaves just the lines with points.
    const std::string piece = text.substr(start + 8, end - start - 8);
    if (!previousLast.empty()) {
      EXPECT_EQ(piece.substr(0, previousLast.size()), previousLast);  // no gap
    }
    // Starts the search before the piece's own final line end, so it finds the one in front of the
    // last point. In "a\r\nb\r\n", of size 6, it starts at 3, finds 1 and leaves "b\r\n". A piece
    // with a single point has no such line end and is kept whole.
    const std::size_t lastLine = piece.rfind("\r\n", piece.size() - 3);
    previousLast = piece.substr(lastLine == std::string::npos ? 0 : lastLine + 2);
    lines += static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
    ++pieces;
    start = end;
  }
  EXPECT_GE(pieces, 3);
  // With 3 pieces, for example, there are 8000 + 2 lines.
  EXPECT_EQ(lines, points + pieces - 1);  // each later piece repeats the previous piece's last point
}

TEST_F(PictexPrimitives, ShadeGridDensities) {
  // Density 1 stands for white: it is refused and writes nothing, so the expected text begins with
  // the density after it. Negative and large densities are still given a spacing.
  EXPECT_FALSE(writer.WriteShadeGrid(1));
  EXPECT_TRUE(writer.WriteShadeGrid(0));
  EXPECT_TRUE(writer.WriteShadeGrid(4));
  EXPECT_TRUE(writer.WriteShadeGrid(-3));
  EXPECT_TRUE(writer.WriteShadeGrid(24));
  EXPECT_EQ(writer.Text(), Crlf("\\setshadegrid span <0.2pt>\n"
                                "\\setshadegrid span <1.6800000pt>\n"
                                "\\setshadegrid span <1.0000000pt>\n"
                                "\\setshadegrid span <1.3200000pt>\n"));
}

TEST_F(PictexPrimitives, ShadedTriangleInColumnsAndRows) {
  const Point2 triangle[3] = {{0, 0}, {4, 0}, {2, 2}};
  // In columns, each line holds an x followed by the lower and upper y there, so the apex appears
  // as 2, 0, 2.
  ASSERT_TRUE(writer.WriteShadedPolygon(triangle, 3, true, 4));
  // In rows, each line holds a y followed by the left and right x. The triangle needs just two
  // rows, its base from 0 to 4 and its apex, where both ends are 2.
  ASSERT_TRUE(writer.WriteShadedPolygon(triangle, 3, false, 0));
  EXPECT_EQ(writer.Text(), Crlf("\\setshadegrid span <1.6800000pt>\n"
                                "\\vshade 0.000000 0.000000 0.000000\n"
                                " 2.000000 0.000000 2.000000\n"
                                " 4.000000 0.000000 0.000000\n"
                                " /\n"
                                "\\setshadegrid span <0.2pt>\n"
                                "\\hshade 0.000000 0.000000 4.000000\n"
                                " 2.000000 2.000000 2.000000\n"
                                " /\n"));
}

TEST_F(PictexPrimitives, VerticalEdgeStartsANewShadeCommand) {
  // At x = 2 the lower edge drops from 0 to -1. One column cannot hold both values, so the first
  // command ends there with 0 and a second one starts at the same x with -1.
  const Point2 step[6] = {{0, 0}, {2, 0}, {2, -1}, {4, -1}, {4, 3}, {0, 3}};
  ASSERT_TRUE(writer.WriteShadedPolygon(step, 6, true, 0));
  EXPECT_EQ(writer.Text(), Crlf("\\setshadegrid span <0.2pt>\n"
                                "\\vshade 0.000000 0.000000 3.000000\n"
                                " 2.000000 0.000000 3.000000\n"
                                " /\n"
                                "\\vshade 2.000000 -1.000000 3.000000\n"
                                " 4.000000 -1.000000 3.000000\n"
                                " /\n"));
}

TEST_F(PictexPrimitives, ShadingRefusals) {
  // The column x = 3 meets this outline at four heights, 0, 0.5, 1.5 and 2, so one lower and one
  // upper value cannot describe it. A row still has one left and one right end, which is why
  // shading in rows works.
  const Point2 notMonotoneInX[5] = {{0, 0}, {4, 0}, {2, 1}, {4, 2}, {0, 2}};
  EXPECT_FALSE(writer.WriteShadedPolygon(notMonotoneInX, 5, true, 0));
  // A refusal must come before any output: a shade grid left behind would change the shading that
  // follows.
  EXPECT_TRUE(writer.Text().empty());
  EXPECT_TRUE(writer.WriteShadedPolygon(notMonotoneInX, 5, false, 0));
  const Point2 segment[2] = {{0, 0}, {1, 1}};
  EXPECT_FALSE(writer.WriteShadedPolygon(segment, 2, true, 0));
  // All corners share one x, so there is no column with any width to shade.
  const Point2 vertical[3] = {{1, 0}, {1, 2}, {1, 5}};
  EXPECT_FALSE(writer.WriteShadedPolygon(vertical, 3, true, 0));
  const Point2 thin[4] = {{0, 0}, {0.00005L, 0}, {1, 1}, {0, 1}};
  const std::size_t before = writer.Text().size();
  EXPECT_FALSE(writer.WriteShadedPolygon(thin, 4, true, 0));  // columns closer than 0.0001
  EXPECT_EQ(writer.Text().size(), before);
  // A separate writer, as the fixture's already holds the shading in rows and could not be checked
  // for being empty.
  PictexWriter white{view, MeasureFormat{}, PictexSettings{}, 0};
  const Point2 triangle[3] = {{0, 0}, {4, 0}, {2, 2}};
  EXPECT_FALSE(white.WriteShadedPolygon(triangle, 3, true, 1));
  EXPECT_TRUE(white.Text().empty());
}

TEST_F(PictexPrimitives, LowerChainFoundWhereTheNeighboursMislead) {
  // The forward neighbour of the leftmost vertex lies lower than the backward one but on the upper side.
  const Point2 triangle[3] = {{0, 0}, {1, 10}, {10, 11}};
  ASSERT_TRUE(writer.WriteShadedPolygon(triangle, 3, true, 0));
  // At x = 1 the lower edge, from (0, 0) to (10, 11), is at 1.1 and the upper corner at 10.
  // Swapped chains would give these in the other order.
  EXPECT_NE(writer.Text().find(" 1.000000 1.100000 10.000000\r\n"), std::string::npos);
}

TEST_F(PictexPrimitives, FilledArrowShadesItsHead) {
  writer.WriteArrow({2, 0}, {1, 0}, 0.5L, true, 1, 1);
  const std::string& text = writer.Text();
  EXPECT_NE(text.find("\\arrow"), std::string::npos);
  EXPECT_NE(text.find("\\setshadegrid span <0.2pt>"), std::string::npos);
  // The tip is at x = 1 and the head 0.5 long, so its base is the column x = 0.5, from -0.25 to
  // 0.25.
  EXPECT_NE(text.find("shade 0.500000 -0.250000 0.250000"), std::string::npos);
}

// A picture with every primitive, for TeX to compile.
std::string FullPicture(int mode) {
  View view;
  view.SetPicture(300, 200);
  view.Recompute();
  PictexSettings settings;
  settings.mode = mode;
  // A blank radius above zero, so the trimmed segment below really is shortened.
  PictexWriter writer(view, MeasureFormat{}, settings, PictexBlankRadius(9, 12, 1, view.UnitsPerPixel().x));
  writer.WriteHeader();
  writer.WriteShadeSymbol();
  writer.WriteRule({-5, 0}, {5, 0});
  writer.WriteRule({0, -3}, {0, 3});
  writer.WriteSegment({-4, -2}, {3, 2}, 2);
  // Both ends lie outside the view, so this one is clipped on either side before it is shortened.
  writer.WriteTrimmedSegment({-9, 1}, {9, -1});
  writer.SetLineStyle(2, false);
  writer.WriteSegment({-4, 2}, {4, -2}, 0);
  writer.SetLineStyle(2, true);
  for (int size = 0; size <= 5; ++size) writer.WritePointMark({-4 + Real(size), -2.5L}, size, size % 2 == 1);
  writer.BeginPolyline();
  for (int i = 0; i <= 10; ++i) writer.AddPolylinePoint({Real(i) / 4, Real(i * i) / 40});
  writer.EndPolyline();
  writer.WriteArc({2, 0}, {1, 0}, 270);
  // A radius of 30 units is 24 cm, above the limit for circular arcs, so TeX also gets to read the
  // polyline form.
  writer.WriteArc({30, 0}, {0, 0}, 45);
  writer.WriteText("A'_{7}", "[t]", {1, -1}, true);
  writer.WriteText("os", "[r]", {-1, 1}, false);
  writer.WriteText(Utf8ToCp1250("čćšžđ ČĆŠŽĐ"), "[l]", {-4, 1}, true);
  writer.WriteText(Utf8ToCp1250("Đurđa"), "[l]", {-4, 0.5L}, false);
  writer.WriteArrow({1, 1}, {4, 2.5L}, 0.3L, true, 1, 1);
  writer.WriteArrow({0, -1}, {-4, 1}, 0.3L, false, 1, 1);
  const Point2 triangle[3] = {{-3, 0}, {-1, 0}, {-2, 2}};
  writer.WriteShadedPolygon(triangle, 3, true, 7);
  // Like the refused polygon in the shading tests, this shape can only be shaded in rows, hence
  // the false below.
  const Point2 notMonotone[5] = {{1, -2}, {3, -2}, {2, -1.5L}, {3, -1}, {1, -1}};
  writer.WriteShadedPolygon(notMonotone, 5, false, 0);
  writer.WriteClosing();
  return writer.Text();
}

// Compiles the picture of the mode through the driver, or on its own when there is no driver.
void ExpectTexCompiles(int mode, const std::string& engine, const std::string& driver) {
  // The skip leaves just this function, so a test calling it must have nothing to do afterwards.
  if (!export_check::ToolInstalled(engine)) GTEST_SKIP() << engine << " is not installed (texlive-pictures)";
  const std::string name = "pictex-mode" + std::to_string(mode);
  export_check::WriteExport(name + ".tex", FullPicture(mode));
  const std::string main = driver.empty() ? name : name + "-driver";
  if (!driver.empty()) export_check::WriteExport(main + ".tex", driver);
  const std::filesystem::path folder = export_check::ExportFolder();
  // A TeX home inside the export folder keeps generated fonts and caches out of the user's own.
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  // Changing to the folder first lets the driver input the picture by its bare name and puts TeX's
  // log there. With no terminal input TeX cannot wait for an answer.
  const std::string command = "cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                              texHome.string() + "' TEXMFCONFIG='" + texHome.string() + "' " + engine +
                              " -interaction=nonstopmode -halt-on-error " + main + ".tex </dev/null";
  const std::filesystem::path log = folder / (name + "-run.log");
  const bool ok = export_check::Run(command, log);
  EXPECT_TRUE(ok) << export_check::ReadText(log);
  // This is TeX's own log, named after the compiled file. The other log holds what the command
  // printed.
  const std::string texLog = export_check::ReadText(folder / (main + ".log"));
  // TeX starts the line of an error with an exclamation mark.
  EXPECT_EQ(texLog.find("\n!"), std::string::npos);
  // TeX only notes a character the font lacks and still exits with 0, so the exit status alone
  // would not show it.
  EXPECT_EQ(texLog.find("Missing character"), std::string::npos) << texLog;
  // A page was made.
  EXPECT_NE(texLog.find("Output written"), std::string::npos) << texLog;
}

// "samostojni TeX" and "samostojni LaTeX2e": files that compile on their own.
TEST(PictexWithTex, PlainTexDocumentCompilesAlone) { ExpectTexCompiles(0, "tex", ""); }

// Mode 1 uses LaTeX commands, so plain tex could not compile it.
TEST(PictexWithTex, Latex2eDocumentCompilesAlone) { ExpectTexCompiles(1, "latex", ""); }

TEST(PictexWithTex, CompilablePictureCompiles) {
  // Mode 2 has no ending of its own, so the driver adds it. The file name in the driver must match
  // the one built from the mode in ExpectTexCompiles.
  ExpectTexCompiles(2, "tex", "\\input pictex-mode2.tex\n\\bye\n");
}

}  // namespace
