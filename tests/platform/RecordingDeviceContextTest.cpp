/*
 * Checks the device context that records drawing instead of showing it, and the bitmaps such a
 * context can paint into. Drawing calls become records that carry the pen, brush and raster mode
 * in force at the time, while setters and moves only change the state that later records pick up.
 * A context made for a bitmap also changes that bitmap's pixels. The stamp tests then check that a
 * bitmap's stamp and its one-colour answer follow each kind of write, also when the write comes
 * through a device context.
 */
#include "platform/headless/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

TEST(RecordingDeviceContext, LogsPrimitivesWithTheirPensBrushesAndModes) {
  RecordingDeviceContext dc;
  dc.SetPen({PenStyle::Dash, 2, MakeRgb(0, 0, 255)});
  dc.MoveTo(1, 2);
  // Each line starts at the current position and moves it to its end, so the next one starts at
  // (10,2) without another MoveTo.
  dc.LineTo(10, 2);
  dc.LineTo(10, 8);
  dc.SetBrush(DeviceBrush::Hatched(MakeRgb(255, 0, 0), HatchStyle::Vertical));
  dc.SetRasterOp(RasterOp::Xor);
  const DevicePoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  dc.Polygon(triangle);
  dc.SetPen(DevicePen::Null());
  // Back to plain copying, which the log leaves out; only the polygon's line ends in "xor".
  dc.SetRasterOp(RasterOp::Copy);
  dc.Arc({0, 0, 20, 10}, {20, 5}, {0, 5});
  dc.FillRect({0, 0, 3, 3}, DeviceBrush::Solid(MakeRgb(1, 2, 3)));
  dc.SetTextColor(MakeRgb(0, 191, 63));
  dc.TextOut(5, 6, "pi");
  dc.SetPixel(7, 7, MakeRgb(255, 255, 0));

  // Setters and MoveTo leave no line of their own. FillRect logs the brush it was given, not the
  // hatched one still selected, and colours are written as red, green and blue in hexadecimal, so
  // (0,191,63) becomes #00bf3f.
  const std::vector<std::string> expected = {
      "Line (1,2)-(10,2) pen dash 2 #0000ff",
      "Line (10,2)-(10,8) pen dash 2 #0000ff",
      "Polygon (0,0)-(4,0)-(0,4) pen dash 2 #0000ff brush hatch6 #ff0000 xor",
      "Arc (0,0)-(20,10)-(20,5)-(0,5) pen null",
      "FillRect (0,0)-(3,3) brush #010203",
      "Text (5,6) \"pi\" #00bf3f",
      "Pixel (7,7) #ffff00",
  };
  EXPECT_EQ(dc.Describe(), expected);
  // The polygon, arc, fill, text and pixel have not moved the position from the end of the last
  // line.
  EXPECT_EQ(dc.CurrentPosition(), (DevicePoint{10, 8}));
  EXPECT_EQ(dc.RecordsOf(DrawKind::Line).size(), 2u);
}

TEST(RecordingDeviceContext, SaveAndRestoreBringBackTheWholeState) {
  RecordingDeviceContext dc;
  dc.SetPen(DevicePen::Solid(MakeRgb(9, 9, 9), 3));
  dc.MoveTo(4, 4);
  dc.SaveState();
  dc.SetPen(DevicePen::Null());
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  const DevicePoint clip[] = {{0, 0}, {5, 0}, {5, 5}};
  dc.SetClipPolygon(clip, FillMode::Winding);
  dc.MoveTo(0, 0);
  dc.RestoreState();
  dc.RestoreState();  // one more than saved: nothing happens
  EXPECT_EQ(dc.Pen(), DevicePen::Solid(MakeRgb(9, 9, 9), 3));
  EXPECT_EQ(dc.GetBackgroundMode(), BackgroundMode::Opaque);
  EXPECT_EQ(dc.CurrentPosition(), (DevicePoint{4, 4}));
  // The clip polygon was set after the save, so the restore has to remove it, and a line drawn now
  // is recorded as not clipped.
  dc.LineTo(5, 5);
  EXPECT_FALSE(dc.Records().back().clipped);
}

TEST(RecordingDeviceContext, FontMetricsAreFixed) {
  RecordingDeviceContext dc;
  // A width of 0 means half the height, rounded down but at least 1: height -11 gives 5 a
  // character and 20 for four, and height -1 gives 4. Height 0 counts as 16, and the sign does not
  // matter. The ascent is about four fifths of the height, so 16 gives 13.
  struct Case {
    int32_t height;
    int32_t width;
    DeviceSize extentOfFour;
    int ascent;
  } cases[] = {
      {-16, 0, {32, 16}, 13},
      {-11, 0, {20, 11}, 9},
      {20, 7, {28, 20}, 16},
      {0, 0, {32, 16}, 13},
      {-1, 0, {4, 1}, 1},
  };
  for (const Case& c : cases) {
    LogFontRecord font;
    font.height = c.height;
    font.width = c.width;
    dc.SetFont(font);
    EXPECT_EQ(dc.TextExtent("abcd"), c.extentOfFour) << c.height;
    const TextMetrics m = dc.GetTextMetrics();
    EXPECT_EQ(m.ascent, c.ascent) << c.height;
    EXPECT_EQ(m.ascent + m.descent, m.height) << c.height;
  }
}

TEST(RecordingDeviceContext, PaintsFillsPixelsAndBitmapsIntoItsTarget) {
  Bitmap target(10, 10);
  RecordingDeviceContext screen;
  std::unique_ptr<DeviceContext> dc = screen.CreateBitmapContext(target);
  EXPECT_EQ(dc->Caps().technology, DeviceTechnology::Memory);
  EXPECT_EQ(dc->Caps().horzRes, 10);

  // The part outside the bitmap is dropped, and the right and bottom edges are not painted: pixels
  // 0 to 3 turn red and (4,4) keeps the white of a new bitmap.
  dc->FillRect({-5, -5, 4, 4}, DeviceBrush::Solid(MakeRgb(255, 0, 0)));
  EXPECT_EQ(dc->Pixel(0, 0), MakeRgb(255, 0, 0));
  EXPECT_EQ(dc->Pixel(3, 3), MakeRgb(255, 0, 0));
  EXPECT_EQ(dc->Pixel(4, 4), MakeRgb(255, 255, 255));
  // Reading outside the bitmap gives kNoColor instead of a pixel.
  EXPECT_EQ(dc->Pixel(10, 0), kNoColor);

  Bitmap stamp(2, 2);
  stamp.Fill(MakeRgb(0, 0, 255));
  // The size asked for reaches past the 2 by 2 stamp and past the target, whose last pixel is
  // (9,9).
  dc->DrawBitmap(8, 8, {5, 5}, stamp, 0, 0, RasterOp::Copy);
  EXPECT_EQ(target.Pixel(9, 9), MakeRgb(0, 0, 255));
  // Blue combined with the blue already there gives black.
  dc->DrawBitmap(8, 8, {2, 2}, stamp, 0, 0, RasterOp::Xor);
  EXPECT_EQ(target.Pixel(8, 8), MakeRgb(0, 0, 0));

  dc->SetPen(DevicePen::Solid(0));
  dc->SetBrush(DeviceBrush::Null());
  // The right and bottom edges are left out here too, so the outline runs through 5 and 7. The
  // null brush leaves the middle pixel (6,6) white.
  dc->Rectangle({5, 5, 8, 8});
  EXPECT_EQ(target.Pixel(5, 5), MakeRgb(0, 0, 0));
  EXPECT_EQ(target.Pixel(7, 7), MakeRgb(0, 0, 0));
  EXPECT_EQ(target.Pixel(6, 6), MakeRgb(255, 255, 255));
  EXPECT_EQ(target.Pixel(8, 8), MakeRgb(0, 0, 0));  // the xor above, untouched by the outline
}

// A picture's stamp tells a layer whether the picture still holds what it held: every way of writing on it
// changes the stamp once it was read, reading does not, and no two pictures ever show one stamp for different
// pixels.
TEST(BitmapStamp, ChangesAtEveryWriteAndAtNoRead) {
  struct Case {
    const char* what;
    std::function<void(Bitmap&)> act;
    // Whether the act counts as a write. Copying equal pixels in does, while a SetPixel outside
    // the picture changes nothing and does not.
    bool writes;
  };
  const Case cases[] = {
      {"a pixel inside", [](Bitmap& b) { b.SetPixel(3, 4, MakeRgb(1, 2, 3)); }, true},
      {"a pixel outside", [](Bitmap& b) { b.SetPixel(-1, 4, MakeRgb(1, 2, 3)); }, false},
      {"a fill", [](Bitmap& b) { b.Fill(MakeRgb(9, 9, 9)); }, true},
      {"its memory handed out for writing", [](Bitmap& b) { b.Data()[0] = 0xFF000000u; }, true},
      {"another picture copied into it", [](Bitmap& b) { b = Bitmap(10, 10); }, true},
      {"a same-sized copy of itself into it", [](Bitmap& b) { const Bitmap copy = b; b = copy; }, true},
      {"a device context drawing on it",
       [](Bitmap& b) {
         RecordingDeviceContext screen;
         std::unique_ptr<DeviceContext> dc = screen.CreateBitmapContext(b);
         dc->FillRect({0, 0, 2, 2}, DeviceBrush::Solid(MakeRgb(255, 0, 0)));
       },
       true},
      {"its pixels read", [](Bitmap& b) { EXPECT_NE(b.Pixel(3, 3), kNoColor); }, false},
      {"its memory read",
       [](Bitmap& b) { EXPECT_NE(static_cast<const Bitmap&>(b).Data()[0], 0u); }, false},
      {"a copy taken of it", [](Bitmap& b) { const Bitmap copy = b; EXPECT_TRUE(copy == b); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture(10, 10);
    const uint64_t before = picture.Stamp();
    c.act(picture);
    const uint64_t after = picture.Stamp();
    EXPECT_EQ(after != before, c.writes);
    // A second write after the stamp was read changes it again.
    picture.SetPixel(0, 0, MakeRgb(4, 5, 6));
    // Without this, a stamp that could change only once would pass.
    EXPECT_NE(picture.Stamp(), after);
  }
}

// A picture of one colour is filled in where it would be copied; what it was found to be must follow every write,
// however made, after the answer was given.
TEST(BitmapStamp, UniformWordFollowsEveryWrite) {
  const uint32_t white = 0xFFFFFFFFu;
  struct Case {
    const char* what;
    std::function<void(Bitmap&)> act;
    // The one word all pixels hold after the act, or nothing when they differ.
    std::optional<uint32_t> after;
  };
  const Case cases[] = {
      {"nothing written", [](Bitmap&) {}, white},
      {"one pixel", [](Bitmap& b) { b.SetPixel(9, 9, MakeRgb(1, 2, 3)); }, std::nullopt},
      {"the same colour again", [](Bitmap& b) { b.SetPixel(4, 4, MakeRgb(255, 255, 255)); }, white},
      {"a fill", [](Bitmap& b) { b.Fill(MakeRgb(0, 0, 255)); }, ArgbFromColor(MakeRgb(0, 0, 255))},
      {"an area filled", [](Bitmap& b) { b.FillArea(5u, 0, 9, 10, 10); }, std::nullopt},
      {"an area filled whole", [](Bitmap& b) { b.FillArea(5u, -3, -3, 30, 30); }, 5u},
      {"its memory written", [](Bitmap& b) { b.Data()[55] = 0xFF000000u; }, std::nullopt},
      {"a picture of two colours copied in",
       [](Bitmap& b) {
         Bitmap other(10, 10);
         other.SetPixel(0, 0, 0);
         b = other;
       },
       std::nullopt},
      {"an area copied from another picture",
       [](Bitmap& b) {
         Bitmap other(10, 10);
         other.Fill(0);
         b.CopyArea(other, 2, 2, 3, 3);
       },
       std::nullopt},
      {"a device context drawing on it",
       [](Bitmap& b) {
         RecordingDeviceContext screen;
         std::unique_ptr<DeviceContext> dc = screen.CreateBitmapContext(b);
         dc->FillRect({0, 0, 2, 2}, DeviceBrush::Solid(MakeRgb(255, 0, 0)));
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture(10, 10);
    // Asking before the act matters: an answer that is kept and wrongly outlives the write would
    // otherwise go unnoticed.
    ASSERT_EQ(picture.UniformWord(), white);
    c.act(picture);
    EXPECT_EQ(picture.UniformWord(), c.after);
  }
  // A picture without pixels has no colour to report.
  EXPECT_EQ(Bitmap().UniformWord(), std::nullopt);
}

TEST(BitmapStamp, CopiesGetStampsOfTheirOwnAndMovesTakeTheirsAlong) {
  Bitmap picture(6, 6);
  const uint64_t stamp = picture.Stamp();
  const Bitmap copy = picture;
  // Equal pixels are not enough for an equal stamp; the copy is a picture of its own.
  EXPECT_NE(copy.Stamp(), stamp);
  // A picture made where another was (the same size, the same memory) is still a picture of its own.
  std::vector<uint64_t> stamps;
  for (int i = 0; i < 4; ++i) {
    // Each picture is freed at the end of its round, so the next may get the same memory and must
    // still get a new stamp.
    auto made = std::make_unique<Bitmap>(6, 6);
    stamps.push_back(made->Stamp());
  }
  // Sorting puts equal stamps side by side, where adjacent_find would see them.
  std::sort(stamps.begin(), stamps.end());
  EXPECT_EQ(std::adjacent_find(stamps.begin(), stamps.end()), stamps.end());
  EXPECT_EQ(std::count(stamps.begin(), stamps.end(), stamp), 0);

  Bitmap moved = std::move(picture);
  // A move hands the pixels over unchanged, so the stamp goes with them.
  EXPECT_EQ(moved.Stamp(), stamp);
  // The stamp was read before the move: a write after it changes the stamp.
  moved.SetPixel(1, 1, 0);
  EXPECT_NE(moved.Stamp(), stamp);
  Bitmap target(6, 6);
  const uint64_t movedStamp = moved.Stamp();
  // Move assignment does the same: the target gives up its own stamp for the one that came with
  // the pixels, and its next write changes that one.
  target = std::move(moved);
  EXPECT_EQ(target.Stamp(), movedStamp);
  target.Fill(0);
  EXPECT_NE(target.Stamp(), movedStamp);
}

}  // namespace
