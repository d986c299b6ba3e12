/*
 * Checks small drawing rules by calling them directly and comparing what they return, without
 * opening a window. Arrowheads, pen choices and marker figures are plain functions of their
 * arguments, while label placement also needs a view that has been given a picture size and
 * recomputed. The last test hashes font records and keeps the values in a set, so a collision
 * between two of its fonts shows up.
 */
#include <gtest/gtest.h>

#include "draw/Arrowhead.h"
#include "draw/Labels.h"
#include "draw/Markers.h"
#include "draw/PenRules.h"
#include "draw/PrimitiveFingerprint.h"

#include <functional>
#include <set>

namespace {

void ExpectNear(Point2 actual, Point2 expected) {
  EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), 1e-15);
  EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), 1e-15);
}

TEST(ArrowheadPoints, EqualScales) {
  Point2 A;
  Point2 B;
  // The points are offsets from the tip: the base lies length 1 behind it and the half width is 1
  // * 1 / 2 = 0.5 to either side.
  ASSERT_TRUE(ArrowheadPoints({2, 0}, 1, 1, 1, A, B));
  ExpectNear(A, {-1, 0.5L});
  ExpectNear(B, {-1, -0.5L});
  // Only the direction counts, not its length of 3. Length 2 with a width ratio of 0.5 gives a
  // half width of 2 * 0.5 / 2 = 0.5.
  ASSERT_TRUE(ArrowheadPoints({0, 3}, 2, 1, 0.5L, A, B));
  ExpectNear(A, {-0.5L, -2});
  ExpectNear(B, {0.5L, -2});
}

TEST(ArrowheadPoints, AspectTwoKeepsTheShapeOnScreen) {
  Point2 A;
  Point2 B;
  // Twice as many world units per pixel along y: a vertical arrow of length L in x units is 2L tall in world
  // units and its half width stays L/2 across.
  ASSERT_TRUE(ArrowheadPoints({0, 1}, 1, 2, 1, A, B));
  ExpectNear(A, {-0.5L, -2});
  ExpectNear(B, {0.5L, -2});
  // Horizontally its length is L and its half width, in y units, L/2 times the aspect.
  ASSERT_TRUE(ArrowheadPoints({1, 0}, 1, 2, 1, A, B));
  ExpectNear(A, {-1, 1});
  ExpectNear(B, {-1, -1});
}

TEST(ArrowheadPoints, ZeroDirectionGivesNoHead) {
  Point2 A{7, 7};
  Point2 B;
  EXPECT_FALSE(ArrowheadPoints({0, 0}, 1, 1, 1, A, B));
  // A direction of length 1e-9 already counts as none, so nothing is divided by a tiny length.
  EXPECT_FALSE(ArrowheadPoints({1e-9L, 0}, 1, 1, 1, A, B));
  EXPECT_FALSE(ArrowheadPoints({0, 0}, 1, 2, 1, A, B));
  // A refused call leaves the caller's point as it was.
  EXPECT_EQ(A.x, 7);
}

TEST(DevicePenWidth, ScreensPrintersAndMetafiles) {
  const PenOutput screen;
  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  // A thickness of 0 still draws one pixel. The metafile multiplier comes after that minimum: 2 *
  // 9 = 18, and 0 becomes 1 * 9 = 9.
  const struct {
    int32_t deviceWidth;
    int16_t thickness;
    const PenOutput& output;
    int32_t width;
  } cases[] = {{1024, 2, screen, 2}, {1024, 0, screen, 1}, {4800, 2, screen, 11}, {100, 0, screen, 1},
               {1024, 2, metafile, 18}, {1024, 0, metafile, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(DevicePenWidthFor(c.deviceWidth, c.thickness, c.output), c.width) << c.deviceWidth << " " << c.thickness;
  }
}

TEST(MakePenRules, StylesColoursAndWidths) {
  EXPECT_EQ(DeviceStyleOf(5), DevicePenStyle::Solid);
  EXPECT_EQ(DeviceStyleOf(-1), DevicePenStyle::Null);
  EXPECT_EQ(DeviceStyleOf(4), DevicePenStyle::DashDotDot);

  PenOutput screen;
  screen.coloredDottedLines = true;
  // The pen is given as colour 6, width 3, style 2. With coloured lines standing in for broken
  // ones, the screen gets a solid pen of another colour index.
  PenChoice pen = ChoosePen({6, 3, 2}, screen);
  EXPECT_EQ(pen.style, DevicePenStyle::Solid);
  EXPECT_EQ(pen.colorIndex, 20);
  EXPECT_EQ(pen.width, 3);

  PenOutput printer = screen;
  printer.printing = true;
  printer.printerExtraWidth = 2;
  pen = ChoosePen({6, 3, 2}, printer);
  EXPECT_EQ(pen.style, DevicePenStyle::Dashed);
  EXPECT_EQ(pen.colorIndex, 6);
  EXPECT_FALSE(pen.black);
  EXPECT_EQ(pen.width, 5);

  printer.colorPrinter = false;
  pen = ChoosePen({6, 1, 0}, printer);
  EXPECT_TRUE(pen.black);

  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  EXPECT_EQ(ChoosePen({4, 2, 0}, metafile).width, 18);
  EXPECT_EQ(ScaledPenWidth(1, printer), 3);
}

TEST(Markers, ShapesOfEveryKind) {
  std::array<MarkerFigure, 3> figures;
  ASSERT_EQ(MarkerFigures(0, 10, 20, 2, figures), 1);
  EXPECT_EQ(figures[0].part, MarkerPart::FilledRect);
  // The far corner is centre plus size plus one: 10 + 2 + 1 = 13.
  EXPECT_EQ(figures[0].points[1].x, 13);
  EXPECT_EQ(figures[0].points[1].y, 23);
  ASSERT_EQ(MarkerFigures(2, 10, 20, 2, figures), 1);
  EXPECT_EQ(figures[0].count, 3);
  EXPECT_EQ(figures[0].points[2].y, 18);  // pointing up
  ASSERT_EQ(MarkerFigures(6, 10, 20, 2, figures), 3);
  EXPECT_EQ(figures[2].part, MarkerPart::Polyline);
  EXPECT_EQ(figures[2].count, 5);
  EXPECT_EQ(figures[0].points[1].y, 23);
  ASSERT_EQ(MarkerFigures(9, 10, 20, 2, figures), 2);
  EXPECT_EQ(figures[0].points[1].y, 22);
  ASSERT_EQ(MarkerFigures(8, 10, 20, 2, figures), 2);
  EXPECT_EQ(figures[1].points[1].y, 17);
  EXPECT_EQ(MarkerFigures(10, 10, 20, 2, figures), 3);
  // Kinds outside the known range give no figures instead of failing.
  EXPECT_EQ(MarkerFigures(11, 10, 20, 2, figures), 0);
  EXPECT_EQ(MarkerFigures(-1, 10, 20, 2, figures), 0);
}

TEST(PlaceLabel, AlignmentsWithFixedMetrics) {
  View view;
  view.SetPicture(100, 100);
  view.Recompute();  // world (0, 0) at device (50, 50)
  const struct {
    int h, v;
    int32_t left, top;
  } cases[] = {{1, 1, 50, 36}, {0, 1, 35, 36}, {-1, 1, 20, 36}, {1, 0, 50, 43}, {1, -1, 50, 50}, {0, 0, 35, 43}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
    // PlaceLabel moves the point to the label's top left corner, so a fresh one is needed for each
    // case.
    Point2 point{0, 0};
    // The label is 30 by 14. Across, 1 starts it at the point, 0 centres it (50 - 15 = 35) and -1
    // ends it there; down, 1 puts it above the point (50 - 14 = 36).
    const DeviceRect rect = PlaceLabel(view, 30, 14, point, c.h, c.v);
    EXPECT_EQ(rect.left, c.left);
    EXPECT_EQ(rect.top, c.top);
    EXPECT_EQ(rect.right, c.left + 30);
    EXPECT_EQ(rect.bottom, c.top + 14);
    EXPECT_EQ(view.WorldToScreenX(point.x), rect.left);
    EXPECT_EQ(view.WorldToScreenY(point.y), rect.top);
  }
  // Odd extents truncate toward zero.
  Point2 point{0, 0};
  const DeviceRect odd = PlaceLabel(view, 31, 15, point, 0, 0);
  // 31 / 2 is taken as 15, so 50 - 15 = 35, and 15 / 2 as 7, so 50 - 7 = 43.
  EXPECT_EQ(odd.left, 35);
  EXPECT_EQ(odd.top, 43);
  // A label pushed past the top-left corner is not drawn.
  Point2 corner{-5, 5};
  // World (-5, 5) is device (0, 0), which puts the label at left -15 and top -14.
  EXPECT_FALSE(LabelVisible(PlaceLabel(view, 30, 14, corner, 0, 1)));
  Point2 inside{0, 0};
  EXPECT_TRUE(LabelVisible(PlaceLabel(view, 30, 14, inside, 0, 1)));
}

// A text's fingerprint tells every field of its font apart, also fields packed into one word with others: a font
// that differs in any one field (or in two that could cancel out if packed carelessly) never keeps a kept text.
TEST(PrimitiveFingerprint, EveryFieldOfAFontTellsAText) {
  LogFontRecord base;
  base.height = -14;
  base.weight = 400;
  base.charSet = 238;
  base.SetFaceName("Arial");
  const std::function<void(LogFontRecord&)> changes[] = {
      [](LogFontRecord& f) { f.height = -15; },
      [](LogFontRecord& f) { f.height = 14; },
      [](LogFontRecord& f) { f.width = 1; },
      [](LogFontRecord& f) { f.width = -1; },
      [](LogFontRecord& f) { f.escapement = 900; },
      [](LogFontRecord& f) { f.orientation = 900; },
      [](LogFontRecord& f) { f.escapement = 900, f.orientation = 900; },
      [](LogFontRecord& f) { f.weight = 700; },
      [](LogFontRecord& f) { f.italic = 1; },
      [](LogFontRecord& f) { f.underline = 1; },
      [](LogFontRecord& f) { f.strikeOut = 1; },
      [](LogFontRecord& f) { f.charSet = 2; },
      [](LogFontRecord& f) { f.outPrecision = 3; },
      [](LogFontRecord& f) { f.clipPrecision = 2; },
      [](LogFontRecord& f) { f.quality = 1; },
      [](LogFontRecord& f) { f.pitchAndFamily = 34; },
      [](LogFontRecord& f) { f.SetFaceName("Arial Black"); },
      [](LogFontRecord& f) { f.SetFaceName("Ariam"); },
      [](LogFontRecord& f) { f.height = -1, f.width = -1; },
  };
  const auto print = [](const LogFontRecord& font) { return (PrimitiveFingerprint(PrimitiveKind::Text) << font).Value(); };
  std::set<uint64_t> seen{print(base)};
  for (std::size_t k = 0; k < std::size(changes); ++k) {
    LogFontRecord font = base;
    changes[k](font);
    // The set holds the values of the base and of the earlier changes, so a change must differ
    // from those too, not just from the base.
    EXPECT_TRUE(seen.insert(print(font)).second) << "change " << k;
  }
  // Equal fonts must give equal values; a hash that changed from call to call would pass the loop
  // above.
  EXPECT_EQ(print(base), print(LogFontRecord(base)));
}

}  // namespace
