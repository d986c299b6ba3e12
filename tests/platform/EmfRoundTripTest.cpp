/*
 * Sends drawing calls through EmfWriter, reads the bytes back with EmfPicture::FromBytes and plays
 * them into a RecordingDeviceContext, whose records are then compared with what was drawn. The
 * shared scene is checked against the same calls made directly on such a context, and again when
 * played at twice its size. Smaller figures check fills, bitmaps and the empty case. The player
 * test leaves the writer out and builds its records by hand, to cover mappings, 16-bit points and
 * paths.
 */
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/EmfWriter.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/platform/EmfTestFiles.h"

#include <gtest/gtest.h>

namespace {

using emftest::DrawScene;
using emftest::ExactScreen;

// 400 by 300 pixels of the exact screen, in hundredths of a millimetre.
constexpr emf::Rect32 kSceneFrame{0, 0, 10000, 7500};

EmfPicture WriteScene() {
  EmfWriter writer(ExactScreen(), kSceneFrame, std::string("Quelmar\0crtez.qel\0\0", 19));
  DrawScene(writer);
  std::string why;
  auto picture = EmfPicture::FromBytes(writer.Finish(), &why);
  EXPECT_TRUE(picture.has_value()) << why;
  return *picture;
}

TEST(EmfRoundTrip, PlaysBackTheSamePrimitivesTheSceneDrew) {
  RecordingDeviceContext direct(ExactScreen());
  DrawScene(direct);
  RecordingDeviceContext replayed(ExactScreen());
  // The target is exactly the frame's size in pixels, so the points must come back unscaled and
  // can be compared with the direct drawing.
  PlayMetafile(WriteScene(), replayed, {0, 0, 400, 300});

  EXPECT_EQ(replayed.Describe(), direct.Describe());
  // The loop below indexes both lists together, so unequal lengths have to stop the test here.
  ASSERT_EQ(replayed.Records().size(), direct.Records().size());
  for (size_t i = 0; i < direct.Records().size(); ++i) {
    const DrawRecord& a = direct.Records()[i];
    const DrawRecord& b = replayed.Records()[i];
    SCOPED_TRACE(DescribeRecord(a));
    EXPECT_EQ(b.clipped, a.clipped);
    EXPECT_EQ(b.fillMode, a.fillMode);
    if (a.kind == DrawKind::Text) {
      EXPECT_EQ(b.text, a.text);
      EXPECT_EQ(b.font, a.font);
      EXPECT_EQ(b.align, a.align);
      EXPECT_EQ(b.color, a.color);
      EXPECT_EQ(b.backgroundMode, a.backgroundMode);
    }
  }
}

TEST(EmfRoundTrip, HeaderKeepsFrameDescriptionAndCounts) {
  const EmfPicture picture = WriteScene();
  const emf::Header& h = picture.Header();
  EXPECT_EQ(h.frame, kSceneFrame);
  EXPECT_EQ(h.description, std::u16string(u"Quelmar\0crtez.qel\0\0", 19));
  EXPECT_EQ(h.bytes, picture.Bytes().size());
  EXPECT_EQ(h.deviceWidth, 1000);
  EXPECT_EQ(h.millimetresHeight, 200);
  // The scene reaches from (0, 0) to (399, 299) at most.
  EXPECT_GE(h.bounds.left, -30);
  EXPECT_LE(h.bounds.right, 420);
  EXPECT_LE(h.bounds.bottom, 320);
  // 10000 hundredths are 100 mm, and 1000 pixels over 250 mm make 4 pixels per mm, hence 400. The
  // height is 75 mm at the same density, hence 300.
  EXPECT_EQ(picture.FrameWidthPixels(1000, 250), 400);
  EXPECT_EQ(picture.FrameHeightPixels(800, 200), 300);
  // Every text font goes out as the full logical-font record.
  const auto& bytes = picture.Bytes();
  bool sawFont = false;
  // Goes from record to record by the size at byte 4 of each, starting after the header; FromBytes
  // has already accepted these sizes.
  for (size_t pos = emf::GetU32(bytes.data() + 4); pos < bytes.size(); pos += emf::GetU32(bytes.data() + pos + 4)) {
    if (emf::GetU32(bytes.data() + pos) == emf::kExtCreateFontIndirectW) {
      EXPECT_EQ(emf::GetU32(bytes.data() + pos + 4), emf::kFontRecordSize);
      sawFont = true;
    }
  }
  EXPECT_TRUE(sawFont);
}

TEST(EmfRoundTrip, PlayingIntoALargerRectangleScalesEveryPoint) {
  RecordingDeviceContext replayed(ExactScreen());
  // The target is 800 by 600 for a 400 by 300 frame, so x becomes 100 + 2x and y becomes 50 + 2y.
  // The scene's rectangle corner (20,140) lands on (140,330) and its text point (300,260) on
  // (700,570). Font height and pen width double too: -18 to -36 and 3 to 6.
  PlayMetafile(WriteScene(), replayed, {100, 50, 900, 650});  // twice the size, moved
  const auto rects = replayed.RecordsOf(DrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].points, (std::vector<DevicePoint>{{140, 330}, {340, 450}}));
  const auto texts = replayed.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.height, -36);
  EXPECT_EQ(texts[0].points, (std::vector<DevicePoint>{{700, 570}}));
  const auto lines = replayed.RecordsOf(DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].pen.width, 6);
}

TEST(EmfRoundTrip, FillRectGoesOutAsAPenlessRectangleOnePixelLarger) {
  EmfWriter writer(ExactScreen(), kSceneFrame, "");
  writer.SetPen(DevicePen::Solid(MakeRgb(1, 1, 1), 2));
  // A rectangle drawn with a null pen covers one pixel less on the right and bottom, so the record
  // has to reach (31,41) to fill up to (30,40).
  writer.FillRect({10, 20, 30, 40}, DeviceBrush::Solid(MakeRgb(9, 8, 7)));
  writer.MoveTo(0, 0);
  writer.LineTo(5, 5);  // the pen comes back after the fill
  auto picture = EmfPicture::FromBytes(writer.Finish());
  ASSERT_TRUE(picture);
  RecordingDeviceContext replayed(ExactScreen());
  PlayMetafile(*picture, replayed, {0, 0, 400, 300});
  EXPECT_EQ(replayed.Describe(), (std::vector<std::string>{"Rectangle (10,20)-(31,41) pen null brush #090807",
                                                           "Line (0,0)-(5,5) pen solid 2 #010101"}));
}

TEST(EmfRoundTrip, AnEmptyFigureIsStillASoundMetafile) {
  EmfWriter writer(ExactScreen(), kSceneFrame, "");
  auto picture = EmfPicture::FromBytes(writer.Finish());
  ASSERT_TRUE(picture);
  // The header and the EOF record are both counted.
  EXPECT_EQ(picture->Header().records, 2u);
  RecordingDeviceContext replayed(ExactScreen());
  PlayMetafile(*picture, replayed, {0, 0, 400, 300});
  EXPECT_TRUE(replayed.Records().empty());
}

TEST(EmfRoundTrip, BitmapsGoOutAsPicturesAndComeBackPixelForPixel) {
  Bitmap source(5, 3);
  for (int y = 0; y < 3; ++y) {
    // Red depends only on x and green only on y, so no two pixels match and a shifted or flipped
    // copy shows up.
    for (int x = 0; x < 5; ++x) source.SetPixel(x, y, MakeRgb(x * 50, y * 100, 7));
  }
  EmfWriter writer(ExactScreen(), kSceneFrame, "");
  // Takes columns 1 to 4 and rows 1 to 2 of the source, so canvas pixel (20,30) must equal source
  // pixel (1,1), which is (50,100,7).
  writer.DrawBitmap(20, 30, {4, 2}, source, 1, 1, RasterOp::Copy);
  auto picture = EmfPicture::FromBytes(writer.Finish());
  ASSERT_TRUE(picture);
  Bitmap canvas(400, 300);
  RecordingDeviceContext replayed(ExactScreen(), &canvas);
  PlayMetafile(*picture, replayed, {0, 0, 400, 300});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.Pixel(20 + x, 30 + y), source.Pixel(1 + x, 1 + y)) << x << "," << y;
  }
  // The first pixel right of the copy must keep the white background, which shows that the copy is
  // not wider than asked.
  EXPECT_EQ(canvas.Pixel(24, 30), MakeRgb(255, 255, 255));
}

// Records as other programs write them: an anisotropic mapping whose window is twice the viewport, 16-bit
// points, a path of two rings filled as one shape, and a clip rectangle.
TEST(EmfPlayer, FollowsMappingModesSixteenBitPointsAndPaths) {
  emftest::Builder b;
  b.Record(emf::kSetMapMode, {8});
  b.Record(emf::kSetWindowOrgEx, {0, 0});
  // The 800 by 600 window on a 400 by 300 viewport halves everything, and the playback rectangle
  // below doubles it again. The expected points and the pen width of 4 therefore equal the numbers
  // in the records.
  b.Record(emf::kSetWindowExtEx, {800, 600});
  b.Record(emf::kSetViewportOrgEx, {0, 0});
  b.Record(emf::kSetViewportExtEx, {400, 300});
  b.Record(emf::kCreatePen, {1, emf::kPenSolid, 4, 0, MakeRgb(0, 0, 9)});
  b.Record(emf::kSelectObject, {1});
  b.Record(emf::kCreateBrushIndirect, {2, emf::kBrushSolid, MakeRgb(9, 0, 0), 0});
  b.Record(emf::kSelectObject, {2});
  // Each 16-bit point is packed into one value, x in the low half and y in the high half, so the
  // second one is (200,100).
  b.Record(emf::kPolyline16, {0, 0, 0, 0, 2, 0 | (0u << 16), 200 | (100u << 16)});
  // Between these brackets the two triangles only add to the path; nothing is drawn until the
  // fill. That is why three draws are expected, not five.
  b.Record(emf::kBeginPath, {});
  b.Record(emf::kPolygon16, {0, 0, 0, 0, 3, 0 | (200u << 16), 400 | (200u << 16), 400 | (400u << 16)});
  b.Record(emf::kPolygon16, {0, 0, 0, 0, 3, 100 | (250u << 16), 300 | (250u << 16), 300 | (350u << 16)});
  b.Record(emf::kEndPath, {});
  b.Record(emf::kFillPath, {0, 0, 0, 0});
  // The clip comes after the polyline and the fill, so only the rectangle below may be marked as
  // clipped.
  b.Record(emf::kIntersectClipRect, {0, 0, 100, 100});
  b.Record(emf::kRectangle, {10, 10, 50, 50});
  // The stock pen replaces pen 1 first, so that the pen is no longer selected when it is deleted.
  b.Record(emf::kSelectObject, {emf::kStockNullPen});
  b.Record(emf::kDeleteObject, {1});
  std::string why;
  auto picture = EmfPicture::FromBytes(b.Finish({0, 0, 10000, 7500}, 3), &why);
  ASSERT_TRUE(picture) << why;
  RecordingDeviceContext dc(ExactScreen());
  PlayMetafile(*picture, dc, {0, 0, 800, 600});  // the frame is 400 by 300 pixels: doubled again
  const auto& r = dc.Records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(DescribeRecord(r[0]), "Polyline (0,0)-(200,100) pen solid 4 #000009");
  EXPECT_EQ(r[1].kind, DrawKind::Polygon);
  EXPECT_EQ(r[1].pen.style, PenStyle::Null);
  EXPECT_EQ(r[1].fillMode, FillMode::Alternate);
  // Both triangles arrive as one polygon of nine points, including the joining ones; the second
  // triangle starts at index 5.
  EXPECT_EQ(r[1].points.size(), 3u + 1u + 1u + 3u + 1u);
  EXPECT_EQ(r[1].points[0], (DevicePoint{0, 200}));
  EXPECT_EQ(r[1].points[5], (DevicePoint{100, 250}));
  EXPECT_EQ(DescribeRecord(r[2]), "Rectangle (10,10)-(50,50) pen solid 4 #000009 brush #090000");
  EXPECT_TRUE(r[2].clipped);
  EXPECT_FALSE(r[0].clipped);
  // The surface's own state is back as it was.
  EXPECT_FALSE(dc.Pen().style == PenStyle::Solid && dc.Pen().width == 4);
}

}  // namespace
