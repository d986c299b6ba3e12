/*
 * Checks how the frame's position, size and two toggles pass from one run to the next through
 * quelmar32.ini. Two plain tests take the validity rule and the byte layout by themselves. The
 * fixture tests start a frame, with or without a file written beforehand, and compare its state,
 * or destroy it and read the file back. A missing or short file and a file with an invalid
 * rectangle lead to two different default placements.
 */
#include "FrameFixture.h"

#include "base/BinaryIo.h"
#include "base/FileIo.h"
#include "resources/CommandIds.h"
#include "frame/PlacementFile.h"

namespace {

void WritePlacement(const std::string& path, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t maximized,
                    uint8_t openLast, uint8_t useSuggested) {
  // ASSERT_TRUE leaves only this helper, so after a failed write the calling test still goes on.
  FramePlacementRecord record;
  InitWindowPlacement(record.placement, x, y, w, h, maximized);
  record.openLast = openLast;
  record.useSuggested = useSuggested;
  ASSERT_TRUE(WritePlacementFile(path, record));
}

}  // namespace

TEST(PlacementValidity, KeepsOnlyWholeOnScreenRectanglesOfTheMinimumSize) {
  const ScreenSize screen{1280, 1024};
  struct Row {
    const char* name;
    WindowPlacement placement;
    bool valid;
  };
  // The limits are inclusive: 120 by 72 and the full 1280 by 1024 pass. The refused sizes and
  // edges miss by one, as in 1000 + 281 = 1281 and 800 + 225 = 1025. In the last row 2147483000 +
  // 2000 exceeds 2147483647, so a 32-bit sum could wrap to a negative value and seem to fit.
  const Row rows[] = {
      {"ordinary", {10, 10, 400, 300, 0}, true},
      {"smallest", {0, 0, 120, 72, 0}, true},
      {"whole screen", {0, 0, 1280, 1024, 0}, true},
      {"width 119", {10, 10, 119, 300, 0}, false},
      {"height 71", {10, 10, 400, 71, 0}, false},
      {"negative x", {-1, 10, 400, 300, 0}, false},
      {"negative y", {10, -1, 400, 300, 0}, false},
      {"past the right edge", {1000, 10, 281, 300, 0}, false},
      {"past the bottom", {10, 800, 400, 225, 0}, false},
      {"sum overflows 32 bits", {2147483000, 0, 2000, 300, 0}, false},
  };
  for (const Row& row : rows) EXPECT_EQ(IsPlacementValid(row.placement, screen), row.valid) << row.name;
}

TEST(PlacementFileFormat, IsNineteenLittleEndianBytes) {
  TempDir dir;
  const std::string path = dir.File("quelmar32.ini");
  // Four 4-byte integers and three single bytes make 19. The four different bytes of x show their
  // order, and the width 300 = 1 * 256 + 44 is stored as 44, 1, 0, 0.
  WritePlacement(path, 0x01020304, 5, 300, 200, 1, 0, 1);
  std::vector<uint8_t> data;
  ASSERT_TRUE(ReadWholeFile(path, data));
  const std::vector<uint8_t> expected = {4, 3, 2, 1, 5, 0, 0, 0, 44, 1, 0, 0, 200, 0, 0, 0, 1, 0, 1};
  EXPECT_EQ(data, expected);
  auto back = ReadPlacementFile(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->placement.x, 0x01020304);
  EXPECT_EQ(back->useSuggested, 1);
}

TEST_F(FrameTest, FirstStartWithoutPlacementFileUsesTheRandomDefault) {
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    TKestFrame& frame = StartFrame(seed);
    const WindowPlacement& p = frame.Placement();
    EXPECT_GE(p.x, 100);
    EXPECT_LE(p.x, 299);
    EXPECT_GE(p.y, 20);
    EXPECT_LE(p.y, 59);
    EXPECT_EQ(p.width, 200);
    EXPECT_EQ(p.height, 120);
    EXPECT_EQ(frame.Frame(), (ScreenRect{p.x, p.y, 200, 120}));
    EXPECT_TRUE(frame.GetMenu().IsChecked(CM_USE_SUGGESTED));
    EXPECT_FALSE(frame.GetMenu().IsChecked(CM_OPEN_LAST));
    // Destroy writes the placement file, so the file is removed afterwards; otherwise the next
    // seed would restore this round's rectangle.
    frame_->Destroy();
    frame_.reset();
    std::filesystem::remove(folders_.ConfigFile("quelmar32.ini"));
  }
}

TEST_F(FrameTest, SavedPlacementAndTogglesAreRestored) {
  WritePlacement(folders_.ConfigFile("quelmar32.ini"), 40, 50, 640, 480, 0, 1, 0);
  TKestFrame& frame = StartFrame();
  EXPECT_EQ(frame.Frame(), (ScreenRect{40, 50, 640, 480}));
  EXPECT_TRUE(frame.OpenLast());
  EXPECT_FALSE(frame.UseSuggested());
  EXPECT_TRUE(frame.GetMenu().IsChecked(CM_OPEN_LAST));
  EXPECT_FALSE(frame.GetMenu().IsChecked(CM_USE_SUGGESTED));
}

TEST_F(FrameTest, InvalidPlacementGivesTheSmallRandomOne) {
  // A width of 119 is one short of the minimum. The fallback is the smallest valid size near the
  // top left corner, not the 200 by 120 used without a file.
  WritePlacement(folders_.ConfigFile("quelmar32.ini"), 40, 50, 119, 480, 0, 0, 1);
  TKestFrame& frame = StartFrame();
  const ScreenRect r = frame.Frame();
  EXPECT_LT(r.x, 30);
  EXPECT_LT(r.y, 30);
  EXPECT_GE(r.x, 0);
  EXPECT_EQ(r.width, 120);
  EXPECT_EQ(r.height, 72);
}

TEST_F(FrameTest, ShortPlacementFileCountsAsMissing) {
  // Ten bytes of the nineteen. The width 200, not 120, shows that the file counts as absent and
  // not as an invalid rectangle.
  std::vector<uint8_t> partial(10, 0x7F);
  ASSERT_TRUE(WriteFileAtomically(folders_.ConfigFile("quelmar32.ini"), partial));
  TKestFrame& frame = StartFrame();
  EXPECT_EQ(frame.Frame().width, 200);
  EXPECT_TRUE(frame.UseSuggested());
}

TEST_F(FrameTest, MaximisedFrameIsMaximisedAtFirstPaintAndSavedSoAgain) {
  WritePlacement(folders_.ConfigFile("quelmar32.ini"), 40, 50, 640, 480, 1, 0, 1);
  TKestFrame& frame = StartFrame();
  EXPECT_TRUE(frame.IsMaximized());
  frame.Destroy();
  auto saved = ReadPlacementFile(folders_.ConfigFile("quelmar32.ini"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->placement.maximized, 1);
}

TEST_F(FrameTest, PlacementAndTogglesAreWrittenAtExit) {
  TKestFrame& frame = StartFrame();
  frame.SetFrame({33, 44, 500, 400});
  // Without a file the frame starts with use-suggested on; turning open-last on clears it, hence
  // the 1 and 0 read back below.
  frame.ExecuteCommand(CM_OPEN_LAST);
  frame.Destroy();
  auto saved = ReadPlacementFile(folders_.ConfigFile("quelmar32.ini"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->placement.x, 33);
  EXPECT_EQ(saved->placement.y, 44);
  EXPECT_EQ(saved->placement.width, 500);
  EXPECT_EQ(saved->placement.height, 400);
  EXPECT_EQ(saved->placement.maximized, 0);
  EXPECT_EQ(saved->openLast, 1);
  EXPECT_EQ(saved->useSuggested, 0);
}

TEST_F(FrameTest, TogglesAreExclusiveAndMayBothBeOff) {
  TKestFrame& frame = StartFrame();
  struct Step {
    int command;
    bool openLast;
    bool useSuggested;
  };
  const Step steps[] = {
      {CM_OPEN_LAST, true, false},      // switching open-last on turns use-suggested off
      {CM_OPEN_LAST, false, false},     // and off again leaves both off
      {CM_USE_SUGGESTED, false, true},
      {CM_OPEN_LAST, true, false},
      {CM_USE_SUGGESTED, false, true},  // use-suggested on turns open-last off
      {CM_USE_SUGGESTED, false, false},
  };
  // The steps build on each other, starting from open-last off and use-suggested on.
  for (const Step& step : steps) {
    ASSERT_TRUE(frame.ExecuteCommand(step.command));
    EXPECT_EQ(frame.OpenLast(), step.openLast);
    EXPECT_EQ(frame.UseSuggested(), step.useSuggested);
    EXPECT_EQ(frame.GetMenu().IsChecked(CM_OPEN_LAST), step.openLast);
    EXPECT_EQ(frame.GetMenu().IsChecked(CM_USE_SUGGESTED), step.useSuggested);
  }
}
