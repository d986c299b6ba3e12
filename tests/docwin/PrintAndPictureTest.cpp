// Print-format texts in centimetres, the picture size and the number format.
#include "docwin/NumberFormat.h"
#include "docwin/PictureSize.h"
#include "docwin/PrintFormatTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PrintFormatTexts, ShowsInchesAsCentimetres) {
  PrintFormat format;  // 3 inches wide, offsets of one inch, 1/2.54 inch per unit not chosen
  const PrintFormatTexts texts = PrintFormatToTexts(format);
  EXPECT_EQ(texts.width, "7.62");
  EXPECT_EQ(texts.left, "2.54");
  EXPECT_EQ(texts.top, "2.54");
  EXPECT_EQ(texts.perUnit, "1.00");
  EXPECT_TRUE(texts.widthChosen);
  EXPECT_FALSE(texts.perUnitChosen);
}

TEST(PrintFormatTexts, ReadsCentimetresBackAndMarksTheChoice) {
  PrintFormat format;
  PrintFormatTexts texts = PrintFormatToTexts(format);
  texts.widthChosen = false;
  texts.perUnitChosen = true;
  texts.perUnit = "2.54";
  texts.framePicture = true;
  ASSERT_TRUE(PrintFormatFromTexts(texts, format));
  // The sign of pictureWidth holds the choice: negative means the scale per unit is chosen. The
  // magnitude stays at 3 inches, which is why the width still shows as 7.62 afterwards.
  EXPECT_LT(format.pictureWidth, 0);
  EXPECT_NEAR(static_cast<double>(format.pictureWidth), -3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(format.inchesPerUnit), 1.0, 1e-12);
  EXPECT_EQ(format.framePicture, 1);
  // Shown again, the per-unit choice is the checked one.
  const PrintFormatTexts again = PrintFormatToTexts(format);
  EXPECT_TRUE(again.perUnitChosen);
  EXPECT_FALSE(again.widthChosen);
  EXPECT_EQ(again.width, "7.62");
}

// A quarter inch is 0.635 cm, so 0.64 passes and 0.63 fails. The width obeys the same limit, and a
// zero scale or a text that is no number is refused too.
TEST(PrintFormatTexts, RefusesLengthsBelowAQuarterInch) {
  struct Case {
    const char* name;
    std::string width, perUnit, left, top;
    bool accepted;
  } cases[] = {
      {"all fine", "7.62", "1", "2.54", "2.54", true},
      {"left 0.5 cm", "7.62", "1", "0.5", "2.54", false},
      {"top just above a quarter inch", "7.62", "1", "2.54", "0.64", true},
      {"top just below a quarter inch", "7.62", "1", "2.54", "0.63", false},
      {"width 0.6 cm", "0.6", "1", "2.54", "2.54", false},
      {"scale 0", "7.62", "0", "2.54", "2.54", false},
      {"not a number", "široko", "1", "2.54", "2.54", false},
  };
  for (const Case& c : cases) {
    PrintFormat format;
    const PrintFormat before = format;
    PrintFormatTexts texts{c.width, c.perUnit, c.left, c.top, true, false, false, false};
    EXPECT_EQ(PrintFormatFromTexts(texts, format), c.accepted) << c.name;
    if (!c.accepted) {
      // A refusal must not leave the format half changed.
      EXPECT_EQ(format.leftOffset, before.leftOffset) << c.name;
    }
  }
}

// 10 cm is 10 / 2.54 * 96 = 377.95 pixels, rounded to 378; cutting off would give 377. The way
// back pads to four characters, hence the blank in " 5.0".
TEST(PictureSize, CentimetresAt96PixelsPerInch) {
  EXPECT_EQ(CentimetresAsPixels(10, 96), 378);
  EXPECT_EQ(CentimetresAsPixels(5, 96), 189);
  EXPECT_EQ(PixelsAsCentimetres(378, 96), "10.0");
  EXPECT_EQ(PixelsAsCentimetres(189, 96), " 5.0");
  Real w = 0, h = 0;
  EXPECT_TRUE(ParsePictureSize("10", "5", w, h));
  EXPECT_EQ(w, 10);
  // Both ends of the range count as valid: 0.5 and 27 pass, 0.4 and 27.1 do not.
  EXPECT_TRUE(ParsePictureSize("0.5", "27", w, h));
  EXPECT_FALSE(ParsePictureSize("0.4", "5", w, h));
  EXPECT_FALSE(ParsePictureSize("10", "27.1", w, h));
  EXPECT_FALSE(ParsePictureSize("", "5", w, h));
}

// The width is the decimals plus 2 without the flag and plus 9 with it: 3 gives 5 or 12.
TEST(NumberFormat, FieldWidthFollowsTheDecimals) {
  EXPECT_EQ(FieldWidthForDecimals(3, false), 5);
  EXPECT_EQ(FieldWidthForDecimals(3, true), 12);
  EXPECT_EQ(FieldWidthForDecimals(0, false), 2);
  EXPECT_EQ(FieldWidthForDecimals(15, true), 24);
}

}  // namespace
