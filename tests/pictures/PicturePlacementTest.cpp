/*
 * Follows a picture from paste to paint and out again as a figure metafile. A paste is sized from
 * the metafile's frame and the screen, shrunk to the room beside the click and stored as a world
 * rectangle; hit testing, dragging and drawing then turn that rectangle back into device pixels
 * through the view. Anchored pictures store numbers relative to their anchor point, so code that
 * moves one must make it absolute first and relative again afterwards. The last tests write a
 * figure at a multiplier and replay it to check that it returns to its screen size.
 */
#include "draw/pictures/FigureMetafile.h"
#include "draw/pictures/PicturePlacement.h"
#include "platform/EmfPlayer.h"
#include "base/FileIo.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/pictures/PictureTestView.h"
#include "tests/platform/EmfOutsideReaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(PastePlacement, FitsThePictureIntoTheSpaceRightOfAndBelowTheClick) {
  struct Case {
    DeviceSize size;
    DevicePoint click;
    DeviceRect expected;
  };
  const DeviceSize client{800, 600};
  const Case cases[] = {
      {{100, 50}, {10, 20}, {10, 20, 110, 70}},     // fits as it is
      {{400, 200}, {600, 100}, {600, 100, 800, 200}},  // too wide: halved, aspect kept
      {{100, 300}, {0, 450}, {0, 450, 50, 600}},    // too tall: the width follows
      {{1000, 1000}, {700, 100}, {700, 100, 800, 200}},  // too wide, then still fits below
      {{300, 200}, {500, 500}, {500, 500, 650, 600}},  // width first (300 -> 300), then height 200 -> 100
      {{333, 100}, {700, 0}, {700, 0, 800, 30}},    // 100 * 100 / 333 = 30.03 rounds to 30
  };
  // The click stays the top left corner and the picture is only ever shrunk. In the fifth case the
  // room is 300 by 100, so 300 by 200 is halved to 150 by 100.
  for (const Case& c : cases) {
    EXPECT_EQ(FitPastedPicture(c.size, c.click, client), c.expected)
        << c.size.width << "x" << c.size.height << " at " << c.click.x << "," << c.click.y;
  }
}

TEST(PastePlacement, ThePastedSizeComesFromTheFrameAndTheScreen) {
  const auto picture = SmallMetafile();  // frame 25 by 12.5 mm
  DeviceCaps screen;
  screen.horzRes = 1280;
  screen.vertRes = 1024;
  screen.horzSizeMm = 320;
  screen.vertSizeMm = 256;
  // 1280 pixels over 320 mm is 4 pixels a mm, and so is 1024 over 256, so the 25 by 12.5 mm frame
  // gives 100 by 50.
  EXPECT_EQ(PastedPictureSize(*picture, screen), (DeviceSize{100, 50}));
  screen.horzSizeMm = 0;  // a screen without a size gives nothing to paste
  EXPECT_EQ(PastedPictureSize(*picture, screen).width, 0);
}

TEST(PictureList, PastedPicturesGetTheNextOrdinalAndLandOnTheWorld) {
  PictureList list;
  const TestView view;
  DeviceCaps screen;
  screen.horzRes = 1280;
  screen.vertRes = 1024;
  screen.horzSizeMm = 320;
  screen.vertSizeMm = 256;
  // 100 by 50 pixels on this screen; the click leaves room for 80 by 450: scaled to 80 by 40.
  ASSERT_TRUE(PlacePastedPicture(list, SmallMetafile(), {120, 150}, {200, 600}, screen, view));
  const DeviceRect device{120, 150, 200, 190};
  AppendPastedPicture(list, SmallMetafile(), {0, 1, 0, 1});
  // With 7 on the last picture the next one gets 8, not the list size of 2: ordinals follow the
  // existing ones, not the index.
  list.back().ordinal = 7;
  AppendPastedPicture(list, SmallMetafile(), {0, 1, 0, 1});
  EXPECT_EQ(list[0].ordinal, 0);
  EXPECT_EQ(list[2].ordinal, 8);
  EXPECT_TRUE(list[0].transparent);
  EXPECT_EQ(list[0].anchor, kPictureAnchorWorld);
  EXPECT_EQ(PictureDeviceRect(list[0], view), device);
  // The test view puts world x at 100 + 10x and world y at 200 - 10y. Pixels 120 to 200 are
  // therefore x 2 to 10, and rows 150 to 190 are y 5 down to 1.
  EXPECT_EQ(list[0].rect, (PictureRect{2, 10, 1, 5}));
  screen.vertSizeMm = 0;
  // A screen without a height gives no size, so the call reports failure and must leave the list
  // at three pictures.
  EXPECT_FALSE(PlacePastedPicture(list, SmallMetafile(), {0, 0}, {200, 600}, screen, view));
  EXPECT_EQ(list.size(), 3u);
}

TEST(PictureList, PictureAtFindsTheFirstHitAndFollowsAnchors) {
  const TestView view;
  PictureList list;
  AppendPastedPicture(list, SmallMetafile(), {0, 10, 0, 5});  // device 100..200 by 150..200
  AppendPastedPicture(list, SmallMetafile(), {0, 2, -2, 0});  // anchored to (2, 3): world 2..4 by 1..3
  list[1].anchor = 0;
  struct Case {
    DevicePoint point;
    int expected;
  };
  // The right and bottom edges lie outside a picture: column 199 hits the first one, column 200
  // misses, and so does row 200. The anchored picture covers 120 to 140 by 170 to 190, wholly
  // inside the first.
  const Case cases[] = {
      {{100, 150}, 0}, {{199, 199}, 0}, {{200, 199}, -1}, {{150, 200}, -1},
      {{125, 175}, 0},  // both overlap here: the first in the list wins
      {{135, 185}, 0}, {{139, 171}, 0}, {{121, 171}, 0},
      {{99, 160}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureAt(list, view, c.point), c.expected) << c.point.x << "," << c.point.y;
  // The anchor names an object of the view, not a picture, so deleting picture 0 leaves the other
  // one in place. It only moves down to index 0.
  DeletePictureItem(list, 0);
  EXPECT_EQ(PictureAt(list, view, {125, 175}), 0);   // the anchored one, at world (2..4, 1..3)
  EXPECT_EQ(PictureAt(list, view, {119, 175}), -1);
  EXPECT_EQ(list[0].rect, (PictureRect{0, 2, -2, 0}));  // still kept relative
}

TEST(PictureList, DraggingMovesTheTopLeftAndKeepsTheSize) {
  const TestView view;
  PictureItem item;
  item.anchor = 0;
  item.rect = {0, 2, -2, 0};
  // The drop point is in world units, so the rectangle must be too before it moves; setting a
  // relative rectangle to a world point would shift it by the anchor once more when drawn.
  MakePictureAbsolute(item, view);
  EXPECT_EQ(item.rect, (PictureRect{2, 4, 1, 3}));
  // Pixel (150, 100) is world (5, 10). The top left goes there and the 2 by 2 size stays, giving x
  // 5 to 7 and y 8 to 10.
  MovePictureTopLeft(item, view.DeviceToWorld({150, 100}));
  MakePictureRelative(item, view);
  EXPECT_EQ(item.rect, (PictureRect{3, 5, 5, 7}));  // world (5, 10) less the anchor (2, 3)
}

TEST(PictureDialogSizes, ShowsCentimetresAndAppliesValidSizesOnly) {
  // 96 pixels wide at 96 ppi is one inch, 2.54 cm; 48 high is half of that.
  const PictureSizeCm shown = PictureSizeInCm({10, 10, 106, 58}, 96);
  EXPECT_NEAR(static_cast<double>(shown.width), 2.54, 1e-12);
  EXPECT_NEAR(static_cast<double>(shown.height), 1.27, 1e-12);

  const ViewExtent view{-10, 10, -10, 10};
  struct Case {
    PictureSizeCm size;
    bool valid;
    PictureRect expected;
  };
  // 0.1 units a pixel at 96 ppi: 2.54 cm is 96 pixels, 9.6 units.
  const Case cases[] = {
      {{2.54L, 1.27L}, true, {0, 9.6L, 5 - 4.8L, 5}},
      {{0.09L, 1}, false, {0, 1, 4, 5}},
      {{1, 0.05L}, false, {0, 1, 4, 5}},
      {{2.7L, 1}, false, {0, 1, 4, 5}},    // the right edge would pass x-max
      {{1, 40}, false, {0, 1, 4, 5}},      // the bottom would pass y-min
  };
  for (const Case& c : cases) {
    PictureRect rect{0, 1, 4, 5};
    EXPECT_EQ(ApplyPictureSizeCm(rect, c.size, 0.1L, 0.1L, 96, view), c.valid);
    EXPECT_NEAR(static_cast<double>(rect.xRight), static_cast<double>(c.expected.xRight), 1e-12);
    EXPECT_NEAR(static_cast<double>(rect.yBottom), static_cast<double>(c.expected.yBottom), 1e-12);
    EXPECT_EQ(rect.xLeft, 0);
    EXPECT_EQ(rect.yTop, 5);
  }
}

TEST(DrawPictures, PlaysEachPictureIntoItsRectangleWithABoxUnderOpaqueOnes) {
  const TestView view;
  PictureList list;
  AppendPastedPicture(list, SmallMetafile(), {0, 10, 0, 5});
  AppendPastedPicture(list, SmallMetafile(), {0, 2, -2, 0});
  list[1].anchor = 0;
  list[1].transparent = false;
  RecordingDeviceContext screen;
  DrawPictures(list, view, screen, MakeRgb(250, 240, 230), false);
  // The first picture is transparent and leaves only its own rectangle. The opaque one first gets
  // a box in the background colour, 250, 240, 230 or #faf0e6, and its metafile is played over
  // that; the other order would hide the picture.
  EXPECT_EQ(screen.Describe(), (std::vector<std::string>{
                                   "Rectangle (100,150)-(200,200) pen solid 0 #000000 brush #0000ff",
                                   "Rectangle (120,170)-(140,190) pen solid 1 #faf0e6 brush #faf0e6",
                                   "Rectangle (120,170)-(140,190) pen solid 0 #000000 brush #0000ff",
                               }));
  EXPECT_EQ(list[1].rect, (PictureRect{0, 2, -2, 0}));
  // A metafile gets the box only with the coloured-background output.
  DeviceCaps metafileCaps = RecordingDeviceContext::DefaultCaps();
  metafileCaps.technology = DeviceTechnology::Metafile;
  // Two records are the pictures themselves; the third is the box under the opaque one.
  for (bool coloured : {false, true}) {
    RecordingDeviceContext metafile(metafileCaps);
    DrawPictures(list, view, metafile, MakeRgb(250, 240, 230), coloured);
    EXPECT_EQ(metafile.Records().size(), coloured ? 3u : 2u);
  }
}

// Drawing places each picture from a copy: an anchored picture's stored numbers, which adding and taking away
// the anchor point would round, stay exactly as they are however often it is painted.
TEST(DrawPictures, LeavesTheStoredRectanglesAsTheyAre) {
  PictureList list;
  // These values are far below the rounding step of the anchor point (2, 3): 1e-20 + 2 is just 2,
  // and taking 2 away again leaves 0. A single write-back would already show.
  AppendPastedPicture(list, SmallMetafile(), {1e-20L, 0.1L, -0.3L, 3e-19L});
  list[0].anchor = 0;
  const PictureRect stored = list[0].rect;
  TestView view;
  for (int i = 0; i < 3; ++i) {
    RecordingDeviceContext dc;
    DrawPictures(list, view, dc, MakeRgb(255, 255, 255), false);
  }
  EXPECT_EQ(list[0].rect, stored);
}

// The sizes are whole millimetres, so the resolution is only close to 96: 1280 * 25.4 / 338 is
// about 96.2 pixels an inch.
DeviceCaps Screen96() {
  DeviceCaps screen;
  screen.horzRes = 1280;
  screen.vertRes = 1024;
  screen.horzSizeMm = 338;
  screen.vertSizeMm = 270;
  return screen;
}

TEST(FigureMetafile, FrameDescriptionAndNameAtOneAndNineTimes) {
  const MetafileScale one = FigureMetafileScale(Screen96(), 1);
  // The scale is in hundredths of a millimetre a pixel: 33800 / 1280 = 26.40625 across and 27000 /
  // 1024 = 26.3671875 down.
  EXPECT_NEAR(static_cast<double>(one.x), 26.40625, 1e-12);
  EXPECT_NEAR(static_cast<double>(one.y), 26.3671875, 1e-12);
  EXPECT_EQ(FigureMetafileFrame({0, 0, 640, 480}, one), (emf::Rect32{0, 0, 16900, 12656}));
  const MetafileScale nine = FigureMetafileScale(Screen96(), 9);
  // Rounding comes after the multiplier: 480 pixels give 12656.25, and nine times that is
  // 113906.25. Multiplying the rounded 12656 would give 113904.
  EXPECT_EQ(FigureMetafileFrame({0, 0, 640, 480}, nine), (emf::Rect32{0, 0, 152100, 113906}));
  // Edges go to the nearest whole unit rather than down: 5 * 26.3671875 = 131.84 becomes 132.
  EXPECT_EQ(FigureMetafileFrame({3, 5, 7, 9}, one), (emf::Rect32{79, 132, 185, 237}));

  // The explicit length is needed because the text holds zero characters: 7 + 1 + 18 + 2 = 28.
  // Without it the string would end after the first name.
  EXPECT_EQ(FigureMetafileDescription("Quelmar", "/home/a/trokut.qel"),
            std::string("Quelmar\0/home/a/trokut.qel\0\0", 28));
  EXPECT_EQ(MetafileNameFor("/home/a/trokut.qel"), "/home/a/trokut.emf");
  // Only a dot in the last path component starts an extension; the one in the directory name must
  // survive.
  EXPECT_EQ(MetafileNameFor("/home/a.b/trokut"), "/home/a.b/trokut.emf");
  EXPECT_EQ(MetafileNameFor(""), ".emf");
}

// The figure drawn at the multiplier fills the frame: played back into the client size, it lands where the
// screen drew it, and the outside readers open both files.
TEST(FigureMetafile, WrittenAtOneAndNineTimesPlaysBackAtTheScreenSizeAndOpensOutside) {
  for (int multiplier : {1, 9}) {
    SCOPED_TRACE(multiplier);
    const DeviceRect client{0, 0, 640, 480};
    // The callback draws in multiplied units, pen width and font height included, so that
    // everything shrinks by the same factor on replay.
    const std::vector<uint8_t> bytes =
        WriteFigureMetafile(Screen96(), client, multiplier, "Quelmar", "/tmp/trokut.qel", [&](DeviceContext& dc) {
          EXPECT_TRUE(dc.Caps().IsMetafile());
          dc.SetPen(DevicePen::Solid(MakeRgb(255, 0, 0), multiplier));
          dc.Rectangle({64 * multiplier, 48 * multiplier, 576 * multiplier, 432 * multiplier});
          LogFontRecord font;
          font.height = -14 * multiplier;
          font.SetFaceName("Liberation Sans");
          dc.SetFont(font);
          dc.TextOut(100 * multiplier, 100 * multiplier, "A'B'C'");
        });
    std::string why;
    auto picture = EmfPicture::FromBytes(bytes, &why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->Header().frame, FigureMetafileFrame(client, FigureMetafileScale(Screen96(), multiplier)));
    EXPECT_EQ(picture->Header().description, std::u16string(u"Quelmar\0/tmp/trokut.qel\0\0", 25));
    EXPECT_LE(picture->Header().bounds.left, 64 * multiplier);
    // A rectangle's right edge is exclusive, so at multiplier 1 the last column touched is 575,
    // not 576.
    EXPECT_GE(picture->Header().bounds.right, 575 * multiplier);

    RecordingDeviceContext replay(Screen96());
    // Playback maps the frame onto the client rectangle, so at nine times the left edge 576 comes
    // back as 64 and the font height -126 as -14.
    PlayMetafile(*picture, replay, client);
    const auto rects = replay.RecordsOf(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].points, (std::vector<DevicePoint>{{64, 48}, {576, 432}}));
    ASSERT_EQ(replay.RecordsOf(DrawKind::Text).size(), 1u);
    EXPECT_EQ(replay.RecordsOf(DrawKind::Text)[0].font.height, -14);

    // The process id keeps test runs going on at the same time out of each other's files, and the
    // multiplier in the file name separates the two passes.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quelmar-figure-emf-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / ("figure-" + std::to_string(multiplier) + ".emf")).string();
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    emftest::ExpectOutsideReadersOpen(path);
  }
}

}  // namespace
