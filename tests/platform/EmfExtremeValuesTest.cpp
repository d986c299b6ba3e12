// Metafiles at the edges of their number ranges: frames the whole int32 range wide, shapes with corners at
// INT32_MIN, and fonts and rectangles that the writer is handed at any size. The sanitizers stop the test at the
// first signed overflow; the expectations say what comes out instead.
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/EmfWriter.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/platform/EmfTestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

using emftest::ExactScreen;

constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }

// The records of one type, by their offsets in the bytes.
std::vector<const uint8_t*> RecordsOfType(const std::vector<uint8_t>& bytes, uint32_t type) {
  std::vector<const uint8_t*> out;
  for (size_t pos = emf::GetU32(bytes.data() + 4); pos + 8 <= bytes.size(); pos += emf::GetU32(bytes.data() + pos + 4)) {
    if (emf::GetU32(bytes.data() + pos) == type) out.push_back(bytes.data() + pos);
  }
  return out;
}

emf::Rect32 RectAt(const uint8_t* p) {
  return {emf::GetI32(p), emf::GetI32(p + 4), emf::GetI32(p + 8), emf::GetI32(p + 12)};
}

// ----- The frame ------------------------------------------------------------------------------------------

// ExactScreen has 4 pixels a millimetre, so a hundredth of a millimetre is 1/25 of a pixel. The expected sizes are
// the frame's extent divided by 25 by hand.
TEST(EmfFrame, AFrameWiderThanAnIntStillGivesItsSizeInPixels) {
  struct Case {
    const char* name;
    int32_t from, to;
    int res, sizeMm;
    int pixels;
  } cases[] = {
      {"just past INT32_MAX wide", -1, INT32_MAX, 1000, 250, 85899346},              // 2^31 / 25 = 85899345.92
      {"the whole int32 range", INT32_MIN, INT32_MAX, 1000, 250, 171798692},         // (2^32 - 1) / 25
      {"the whole range backwards", INT32_MAX, INT32_MIN, 1000, 250, -171798692},
      {"more pixels than an int holds", INT32_MIN, INT32_MAX, INT_MAX, 1, INT_MAX},  // saturates
      {"a screen without a size", INT32_MIN, INT32_MAX, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    emftest::Builder b;
    std::string why;
    const auto picture = EmfPicture::FromBytes(b.Finish({c.from, c.from, c.to, c.to}, 1), &why);
    ASSERT_TRUE(picture) << c.name << ": " << why;
    EXPECT_EQ(picture->FrameWidthPixels(c.res, c.sizeMm), c.pixels) << c.name;
    EXPECT_EQ(picture->FrameHeightPixels(c.res, c.sizeMm), c.pixels) << c.name;
  }
}

// ----- Shapes with corners at INT32_MIN in the player -----------------------------------------------------

// A path of one shape whose corners are given, filled; played 1:1 (the frame is 400 by 300 pixels).
std::optional<EmfPicture> PathOfOneShape(uint32_t type, int32_t l, int32_t t, int32_t r, int32_t b, bool turned) {
  emftest::Builder builder;
  if (turned) {
    // A quarter turn keeps the shape out of the device's own rectangles and ellipses.
    const float m[6] = {0, 1, -1, 0, 0, 0};
    std::vector<uint8_t> payload;
    for (float v : m) {
      uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      emf::PutU32(payload, bits);
    }
    builder.Raw(emf::kSetWorldTransform, payload);
  }
  builder.Record(emf::kBeginPath, {});
  if (type == emf::kRoundRect) {
    builder.Record(type, {U(l), U(t), U(r), U(b), 4, 4});
  } else {
    builder.Record(type, {U(l), U(t), U(r), U(b)});
  }
  builder.Record(emf::kEndPath, {});
  builder.Record(emf::kStrokeAndFillPath, {0, 0, 0, 0});
  std::string why;
  auto picture = EmfPicture::FromBytes(builder.Finish({0, 0, 10000, 7500}, 1), &why);
  EXPECT_TRUE(picture) << why;
  return picture;
}

TEST(EmfPlayer, ShapesInAPathWithACornerAtInt32MinAreDrawnWithoutWrappingRound) {
  struct Case {
    const char* name;
    uint32_t type;
    int32_t l, t, r, b;
  } cases[] = {
      {"ellipse, left edge at INT32_MIN", emf::kEllipse, INT32_MIN, 0, 0, 10},
      {"ellipse, every corner at INT32_MIN", emf::kEllipse, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
      {"ellipse over the whole range", emf::kEllipse, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
      {"rectangle, top left at INT32_MIN", emf::kRectangle, INT32_MIN, INT32_MIN, 0, 10},
      {"rounded rectangle over the whole range", emf::kRoundRect, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    for (bool turned : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (turned ? ", turned" : ""));
      const auto picture = PathOfOneShape(c.type, c.l, c.t, c.r, c.b, turned);
      ASSERT_TRUE(picture);
      Bitmap canvas(400, 300);
      RecordingDeviceContext dc(ExactScreen(), &canvas);
      PlayMetafile(*picture, dc, {0, 0, 400, 300});
      // Played again into a metafile, which must come out sound.
      EmfWriter writer(ExactScreen(), {0, 0, 10000, 7500}, "");
      PlayMetafile(*picture, writer, {0, 0, 400, 300});
      std::string why;
      EXPECT_TRUE(EmfPicture::FromBytes(writer.Finish(), &why)) << why;

      const auto polygons = dc.RecordsOf(DrawKind::Polygon);
      ASSERT_EQ(polygons.size(), 1u);
      const auto& ring = polygons[0].points;
      ASSERT_EQ(ring.size(), c.type == emf::kEllipse ? 64u : 4u);
      if (c.type == emf::kEllipse && !turned && c.r == 0) {
        // The ellipse's right end lies on its right edge, halfway down: (0, 5), as the record says.
        EXPECT_EQ(ring[0], (DevicePoint{0, 5}));
        // Its left end is far off to the left, not wrapped round to the right.
        EXPECT_LT(ring[32].x, -1000000);
      }
      if (c.type == emf::kRectangle && !turned) {
        EXPECT_EQ(ring[2], (DevicePoint{0, 10}));  // the bottom right corner where the record puts it
        EXPECT_LT(ring[0].x, -1000000);
        EXPECT_LT(ring[0].y, -1000000);
      }
    }
  }
}

// ----- Fonts and rectangles of any size in the writer and the recording surface ---------------------------

TEST(EmfWriter, TextsInFontsOfAnySizeMeasureAndWriteWithoutWrappingRound) {
  struct Case {
    const char* name;
    int32_t height, width;
    const char* text;
    int extentWidth, extentHeight;
  } cases[] = {
      // A free text's font 2^30 wide: two letters are 2^31 pixels, one more than an int holds.
      {"width 2^30, two letters", -20, 1 << 30, "ab", INT_MAX, 20},
      {"width 2^30, one letter", -20, 1 << 30, "a", 1 << 30, 20},
      {"height INT32_MIN", INT32_MIN, 0, "abc", INT_MAX, INT_MAX},  // half of INT32_MAX a letter, three letters
      {"width INT32_MIN", -20, INT32_MIN, "a", INT_MAX, 20},
      {"height INT32_MAX", INT32_MAX, 0, "a", INT_MAX / 2, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogFontRecord font;
    font.height = c.height;
    font.width = c.width;
    font.SetFaceName("Liberation Sans");

    EmfWriter writer(ExactScreen(), {0, 0, 10000, 7500}, "");
    writer.SetFont(font);
    const DeviceSize extent = writer.TextExtent(c.text);
    EXPECT_EQ(extent.width, c.extentWidth);
    EXPECT_EQ(extent.height, c.extentHeight);
    const TextMetrics metrics = writer.GetTextMetrics();
    EXPECT_EQ(metrics.height, c.extentHeight);
    EXPECT_EQ(metrics.ascent + metrics.descent, metrics.height);
    writer.TextOut(100, 50, c.text);
    const std::vector<uint8_t> bytes = writer.Finish();
    std::string why;
    const auto picture = EmfPicture::FromBytes(bytes, &why);
    ASSERT_TRUE(picture) << why;
    // The text's box is the extent either side of the point, stopped at the end of the int32 range.
    const auto texts = RecordsOfType(bytes, emf::kExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    const emf::Rect32 box = RectAt(texts[0] + 8);
    EXPECT_EQ(box.left, 100LL - c.extentWidth);
    EXPECT_EQ(box.right, std::min<int64_t>(100LL + c.extentWidth, INT32_MAX));
    EXPECT_EQ(box.top, 50LL - c.extentHeight);
    EXPECT_EQ(box.bottom, std::min<int64_t>(50LL + c.extentHeight, INT32_MAX));
    RecordingDeviceContext replay(ExactScreen());
    PlayMetafile(*picture, replay, {0, 0, 400, 300});
    EXPECT_EQ(replay.RecordsOf(DrawKind::Text).size(), 1u);

    RecordingDeviceContext recording(ExactScreen());
    recording.SetFont(font);
    EXPECT_EQ(recording.TextExtent(c.text).height, c.extentHeight);
    EXPECT_EQ(recording.GetTextMetrics().height, c.extentHeight);
  }
}

TEST(EmfWriter, RectanglesAndPicturesAtTheEdgesOfTheRangeKeepTheHeaderSound) {
  EmfWriter writer(ExactScreen(), {0, 0, 10000, 7500}, "");
  writer.SetBrush(DeviceBrush::Solid(MakeRgb(1, 2, 3)));
  writer.FillRect({INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX}, DeviceBrush::Solid(MakeRgb(4, 5, 6)));
  writer.Rectangle({INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
  writer.Ellipse({INT32_MIN, 0, INT32_MAX, 10});
  Bitmap dot(2, 2);
  writer.DrawBitmap(INT32_MAX - 1, INT32_MAX - 1, {2, 2}, dot, 0, 0, RasterOp::Copy);
  writer.DrawBitmap(0, 0, {INT32_MAX, INT32_MAX}, dot, 1, 1, RasterOp::Copy);
  const std::vector<uint8_t> bytes = writer.Finish();
  std::string why;
  const auto picture = EmfPicture::FromBytes(bytes, &why);
  ASSERT_TRUE(picture) << why;
  // The bounds take in both ends of the range and stay in order.
  EXPECT_EQ(picture->Header().bounds.left, INT32_MIN);
  EXPECT_EQ(picture->Header().bounds.top, INT32_MIN);
  EXPECT_EQ(picture->Header().bounds.right, INT32_MAX - 1);
  EXPECT_EQ(picture->Header().bounds.bottom, INT32_MAX - 1);
  // The pen-less fill is one pixel larger, but no larger than an int32.
  const auto rects = RecordsOfType(bytes, emf::kRectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(RectAt(rects[0] + 8), (emf::Rect32{INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX}));
}

TEST(EmfWriter, AScreenReportingHugeMillimetresStillGivesASoundHeader) {
  DeviceCaps screen = ExactScreen();
  screen.horzSizeMm = 3000000;  // in micrometres, a thousand times more than an int32 holds
  EmfWriter writer(screen, {0, 0, 10000, 7500}, "");
  writer.Rectangle({0, 0, 10, 10});
  const std::vector<uint8_t> bytes = writer.Finish();
  ASSERT_TRUE(EmfPicture::FromBytes(bytes));
  EXPECT_EQ(emf::GetI32(bytes.data() + 100), INT32_MAX);   // the micrometres, saturated
  EXPECT_EQ(emf::GetI32(bytes.data() + 104), 200 * 1000);  // the other side as it is
}

TEST(DeviceRect, WidthAndHeightOfEdgesFarApartSaturate) {
  EXPECT_EQ((DeviceRect{INT32_MIN, 0, INT32_MAX, 0}).Width(), INT_MAX);
  EXPECT_EQ((DeviceRect{0, INT32_MAX, 0, INT32_MIN}).Height(), INT_MIN);
  EXPECT_EQ((DeviceRect{-5, -7, 5, 7}).Width(), 10);
  EXPECT_EQ((DeviceRect{-5, -7, 5, 7}).Height(), 14);
}

}  // namespace

// The header's bounds cover what the clip lets through: a drawing that runs beyond the clip's box counts up to
// the box's last pixel, one inside it counts as drawn, and after the clip is lifted everything counts again.
TEST(EmfWriter, BoundsStayInsideTheClip) {
  struct Case {
    const char* name;
    DeviceRect drawn;
    bool clipped;
    emf::Rect32 bounds;
  };
  const DevicePoint clip[] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};  // pixels 10..109 x 20..69
  const Case cases[] = {
      {"inside", {30, 30, 41, 51}, true, {30, 30, 40, 50}},
      {"across the right and bottom edges", {100, 60, 300, 200}, true, {100, 60, 109, 69}},
      {"across the left and top edges", {-50, -50, 15, 25}, true, {10, 20, 14, 24}},
      {"round the whole clip", {-5, -5, 500, 500}, true, {10, 20, 109, 69}},
      {"without a clip", {-5, -5, 500, 500}, false, {-5, -5, 499, 499}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmfWriter writer(ExactScreen(), {0, 0, 10000, 7500}, "");
    writer.SaveState();
    if (c.clipped) writer.SetClipPolygon(clip, FillMode::Alternate);
    writer.FillRect(c.drawn, DeviceBrush::Solid(MakeRgb(4, 5, 6)));
    writer.RestoreState();
    std::string why;
    const auto picture = EmfPicture::FromBytes(writer.Finish(), &why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->Header().bounds, c.bounds);
  }
  // A clip that encloses nothing lets nothing count; the same drawing after the clip is lifted does.
  EmfWriter writer(ExactScreen(), {0, 0, 10000, 7500}, "");
  writer.SaveState();
  const DevicePoint line[] = {{0, 0}, {50, 50}};
  writer.SetClipPolygon(line, FillMode::Alternate);
  writer.FillRect({1, 2, 3, 4}, DeviceBrush::Solid(MakeRgb(4, 5, 6)));
  writer.RestoreState();
  writer.FillRect({5, 6, 8, 9}, DeviceBrush::Solid(MakeRgb(4, 5, 6)));
  const auto picture = EmfPicture::FromBytes(writer.Finish());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Header().bounds, (emf::Rect32{5, 6, 7, 8}));
}

namespace {

// A picture stretched far beyond the target (here 4000 by 4000 pixels over a target of 100 by 80) is made only
// where the target is: the surface gets one bitmap no larger than the target.
TEST(EmfPlayer, APictureStretchedFarBeyondTheTargetIsMadeOnlyWhereTheTargetIs) {
  emftest::Builder builder;
  const uint32_t kPixel = 0x00336699;
  builder.Record(emf::kStretchDiBits,
                 {0, 0, 0, 0,                    // bounds
                  0, 0, 0, 0, 2, 2,              // destination x y, source x y, source width height
                  80, 40, 120, 16, 0, 0xCC0020,  // picture header at 80 (40 bytes), bits at 120 (16), copy
                  40000, 40000,                  // destination width, height
                  40, 2, 2, 1u | (32u << 16), 0, 16, 0, 0, 0, 0,  // the picture header: 2 by 2, 32 bits
                  kPixel, kPixel, kPixel, kPixel});
  std::string why;
  const auto picture = EmfPicture::FromBytes(builder.Finish({0, 0, 25000, 20000}, 1), &why);
  ASSERT_TRUE(picture) << why;
  RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps());
  PlayMetafile(*picture, dc, {0, 0, 100, 80});
  const std::vector<DrawRecord> bitmaps = dc.RecordsOf(DrawKind::Bitmap);
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0].points[0], (DevicePoint{0, 0}));
  EXPECT_EQ(bitmaps[0].points[1], (DevicePoint{100, 80}));
}

}  // namespace
