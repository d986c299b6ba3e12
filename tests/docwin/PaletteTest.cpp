/*
 * Checks the palette's colours, hex texts, grey levels, dither pattern and picker grid against
 * fixed values. The functions take plain numbers and keep no state between calls, so the cases can
 * run in any order.
 */
#include "docwin/Palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, ColorsOutsideOneToTwentyFourAreBlack) {
  EXPECT_EQ(PaletteColor(5), MakeRgb(0, 191, 63));
  EXPECT_EQ(PaletteColor(24), MakeRgb(191, 0, 63));
  for (int index : {0, -1, 25, 1000}) EXPECT_EQ(PaletteColor(index), MakeRgb(0, 0, 0)) << index;
  EXPECT_EQ(GreyLevel(4), MakeRgb(243, 243, 243));
  EXPECT_EQ(GreyLevel(29), GreyLevel(4));
}

// Red comes first and single digits are padded: 5, 0, 255 gives 05, 00, ff.
TEST(Palette, ColorHexIsLowerCaseRrGgBb) {
  struct Case {
    ColorRef color;
    const char* text;
  } cases[] = {
      {MakeRgb(5, 0, 255), "#0500ff"},
      {MakeRgb(0, 191, 63), "#00bf3f"},
      {MakeRgb(0, 0, 0), "#000000"},
      {MakeRgb(255, 255, 255), "#ffffff"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorHex(c.color), c.text);
}

// Level n blackens n of the 64 pixels in an 8 by 8 block. Counting in rows 8 to 15 and in two
// blocks side by side shows that the pattern repeats.
TEST(Palette, DitherLevelsCoverTheRightShareOfEveryBlock) {
  struct Case {
    int level;
    int blackPerBlock;
  } cases[] = {{0, 0}, {1, 1}, {32, 32}, {64, 64}};
  for (const Case& c : cases) {
    for (int bx = 0; bx < 16; bx += 8) {
      int black = 0;
      for (int y = 8; y < 16; ++y) {
        for (int x = bx; x < bx + 8; ++x) black += DitherPixel(c.level, x, y) == MakeRgb(0, 0, 0);
      }
      EXPECT_EQ(black, c.blackPerBlock) << c.level;
    }
  }
  // The thresholds are a permutation of 0..63 whose first rows are fixed.
  std::vector<int> seen(64, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ++seen[static_cast<size_t>(DitherThreshold(x, y))];
  EXPECT_EQ(seen, std::vector<int>(64, 1));
  EXPECT_EQ(DitherThreshold(3, 0), 40);
  EXPECT_EQ(DitherThreshold(1, 1), 48);
  // Negative coordinates wrap, so column -1 reads column 7.
  EXPECT_EQ(DitherThreshold(-1, 0), DitherThreshold(7, 0));
}

// From row 1 on, the index is (row - 1) * 6 + column: column 3, row 2 gives 9.
TEST(Palette, PickColorCellCoversTheGridEdges) {
  struct Case {
    int column;
    int row;
    int index;
  } cases[] = {
      {1, 0, 0},  {2, 0, -1}, {0, 0, -1}, {0, 1, -1}, {1, 1, 1},  {6, 1, 6},  {7, 1, -1},
      {1, 4, 19}, {6, 4, 24}, {6, 5, -1}, {3, -1, -1}, {3, 2, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(PickColorCell(c.column, c.row), c.index) << c.column << "," << c.row;
}

}  // namespace
