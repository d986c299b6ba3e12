/*
 * Encodes a small bitmap and decodes it again, then decodes a hand-built palette picture and
 * damaged copies of it. The damaged copies start from the same bytes that decode successfully when
 * untouched, so each refusal comes from the one change made.
 */
#include "platform/BmpFile.h"

#include <gtest/gtest.h>

namespace {

// Neither mirrored nor upside-down copies equal this picture, and its pixels use different
// channels, so swapped rows, columns or colours would show.
Bitmap Sample() {
  Bitmap b(3, 2);
  b.SetPixel(0, 0, MakeRgb(255, 0, 0));
  b.SetPixel(2, 0, MakeRgb(0, 255, 0));
  b.SetPixel(1, 1, MakeRgb(1, 2, 3));
  return b;
}

TEST(BmpFile, TwentyFourBitPicturesRoundTrip) {
  const std::vector<uint8_t> bytes = EncodeBmp(Sample());
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  Bitmap back;
  ASSERT_TRUE(DecodeBmp(bytes, back));
  EXPECT_EQ(back, Sample());
}

// A 2 x 2 picture of 8 bits per pixel, stored top-down, with a palette of two colours.
std::vector<uint8_t> EightBitTopDown() {
  // The pixels start at 62, after the palette. The height bytes FE FF FF FF are -2, and a negative
  // height means top-down.
  std::vector<uint8_t> b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54 + 8, 0, 0, 0,
                            40, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 8, 0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  const uint8_t palette[] = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue
  b.insert(b.end(), std::begin(palette), std::end(palette));
  // Each row is two indices and two bytes of padding.
  const uint8_t rows[] = {0, 1, 0, 0, 1, 1, 0, 0};
  b.insert(b.end(), std::begin(rows), std::end(rows));
  return b;
}

TEST(BmpFile, PalettePicturesStoredTopDownDecode) {
  Bitmap out;
  ASSERT_TRUE(DecodeBmp(EightBitTopDown(), out));
  EXPECT_EQ(out.Pixel(0, 0), MakeRgb(255, 0, 0));
  EXPECT_EQ(out.Pixel(1, 0), MakeRgb(0, 0, 255));
  EXPECT_EQ(out.Pixel(0, 1), MakeRgb(0, 0, 255));
}

TEST(BmpFile, DamagedPicturesAreRefusedAndLeaveTheOutputAlone) {
  struct Case {
    const char* what;
    // The byte at this offset is overwritten, then `cut` bytes are dropped from the end. Writing
    // 'B' at 0 changes nothing, leaving only the cut: 70 - 40 = 30 bytes, less than the 54 of the
    // headers.
    size_t at;
    uint8_t value;
    size_t cut;
  } cases[] = {
      {"not a bmp", 0, 'X', 0},
      {"palette index beyond the table", 54 + 8, 5, 0},
      {"compressed", 30, 1, 0},
      {"huge width", 21, 0x7F, 0},
      {"pixels cut short", 0, 'B', 3},
      {"header cut short", 0, 'B', 40},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = EightBitTopDown();
    bytes[c.at] = c.value;
    bytes.resize(bytes.size() - c.cut);
    // Starts filled, so a decoder that touched it before failing would be noticed.
    Bitmap out = Sample();
    EXPECT_FALSE(DecodeBmp(bytes, out)) << c.what;
    EXPECT_EQ(out, Sample()) << c.what;
  }
}

}  // namespace
