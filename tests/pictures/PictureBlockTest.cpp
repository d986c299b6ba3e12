/*
 * Exercises the binary block that WritePictures produces and ReadPictures parses, in both
 * directions. TwoPictures mixes the world anchor with an object anchor and a transparent picture
 * with an opaque one; Block turns such a list into bytes, which the tests compare, measure, cut
 * short or damage. The sign of the leading 16-bit count tells two record forms apart: negative for
 * records that carry anchors, positive for the older ones that don't. Damaged input has to come
 * back as an empty result with a reason, not as a partial list.
 */
#include "draw/pictures/PictureList.h"
#include "tests/pictures/PictureTestView.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

PictureList TwoPictures() {
  PictureList list;
  AppendPastedPicture(list, SmallMetafile(), {-1.5L, 2.25L, -3, 4.125L});
  // Tenths have no exact binary form, so where long double is wider than double, a trip through
  // double would change 0.1L and fail the exact comparisons below.
  AppendPastedPicture(list, SmallMetafile(MakeRgb(9, 9, 9)), {0.1L, 0.2L, 0.3L, 0.4L});
  list[1].anchor = 0;
  list[1].transparent = false;
  return list;
}

std::vector<uint8_t> Block(const PictureList& list) {
  BinWriter out;
  WritePictures(out, list);
  return out.Data();
}

TEST(PictureBlock, RoundTripsByteForByte) {
  const PictureList list = TwoPictures();
  const std::vector<uint8_t> bytes = Block(list);
  EXPECT_EQ(I16At(bytes, 0), -2);
  BinReader in(bytes);
  std::string why;
  auto back = ReadPictures(in, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(back->size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The record has no field for the ordinal; the reader numbers the pictures by their place in
    // the block.
    EXPECT_EQ((*back)[i].ordinal, static_cast<int32_t>(i));
    EXPECT_EQ((*back)[i].anchor, list[i].anchor);
    EXPECT_EQ((*back)[i].transparent, list[i].transparent);
    EXPECT_EQ((*back)[i].rect, list[i].rect);
    // Compares the contents behind the pointers, since the picture read back holds a metafile of
    // its own.
    EXPECT_EQ(*(*back)[i].metafile, *list[i].metafile);
  }
  EXPECT_EQ(Block(*back), bytes);
}

// Each picture: four reals, the transparency byte, the anchor, nine zero int32, the byte size, the metafile.
TEST(PictureBlock, FieldsLieAtTheirOffsets) {
  const PictureList list = TwoPictures();
  const std::vector<uint8_t> bytes = Block(list);
  const size_t firstSize = list[0].metafile->Bytes().size();
  // 85 is the fixed part of a record: 40 for the reals, 1 for transparency, 4 for the anchor, 36
  // for the zeros and 4 for the byte size. The leading 2 is the count.
  ASSERT_EQ(bytes.size(), 2 + 2 * 85 + firstSize + list[1].metafile->Bytes().size());
  const size_t second = 2 + 85 + firstSize;
  EXPECT_EQ(Real80At(bytes, 2), -1.5L);
  EXPECT_EQ(Real80At(bytes, 12), 2.25L);
  EXPECT_EQ(Real80At(bytes, 22), -3);
  EXPECT_EQ(Real80At(bytes, 32), 4.125L);
  EXPECT_EQ(bytes[42], 1);                 // transparent
  EXPECT_EQ(I32At(bytes, 43), -1);         // on the world
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(I32At(bytes, 47 + 4 * i), 0) << i;
  EXPECT_EQ(U32At(bytes, 83), firstSize);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 87, bytes.begin() + 87 + static_cast<std::ptrdiff_t>(firstSize)),
            list[0].metafile->Bytes());
  EXPECT_EQ(Real80At(bytes, second), 0.1L);
  EXPECT_EQ(Real80At(bytes, second + 30), 0.4L);
  EXPECT_EQ(bytes[second + 40], 0);        // opaque
  EXPECT_EQ(I32At(bytes, second + 41), 0);  // anchored to object 0
  EXPECT_EQ(U32At(bytes, second + 81), list[1].metafile->Bytes().size());
}

TEST(PictureBlock, NoPicturesIsACountOfZero) {
  const std::vector<uint8_t> bytes = Block({});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0}));
  BinReader in(bytes);
  auto back = ReadPictures(in);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->empty());
}

TEST(PictureBlock, TheOlderFormHasNoAnchorsAndPutsEveryPictureOnTheWorld) {
  const PictureList list = TwoPictures();
  BinWriter out;
  // The positive count selects the older form, whose fixed part is 40 + 1 + 4 = 45 bytes.
  out.I16(2);
  for (const PictureItem& item : list) {
    out.Real80(item.rect.xLeft);
    out.Real80(item.rect.xRight);
    out.Real80(item.rect.yBottom);
    out.Real80(item.rect.yTop);
    out.U8(item.transparent ? 1 : 0);
    out.I32(static_cast<int32_t>(item.metafile->Bytes().size()));
    out.Bytes(item.metafile->Bytes().data(), item.metafile->Bytes().size());
  }
  BinReader in(out.Data());
  auto back = ReadPictures(in);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  // This picture is anchored to object 0 in the list, but no anchor was written, so the reader has
  // to supply the world.
  EXPECT_EQ((*back)[1].anchor, kPictureAnchorWorld);
  EXPECT_FALSE((*back)[1].transparent);
  EXPECT_EQ((*back)[1].rect, list[1].rect);
  EXPECT_EQ((*back)[1].ordinal, 1);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(PictureBlock, EveryCutShortBlockIsRefused) {
  const std::vector<uint8_t> bytes = Block(TwoPictures());
  // Tries each proper prefix, from no bytes at all, through a bare count at n = 2, to a last
  // metafile one byte short.
  for (size_t n = 0; n < bytes.size(); ++n) {
    BinReader in(bytes.data(), n);
    EXPECT_FALSE(ReadPictures(in)) << n << " bytes";
    EXPECT_FALSE(in.Ok());
  }
}

TEST(PictureBlock, DamagedFieldsAreRefused) {
  const std::vector<uint8_t> good = Block(TwoPictures());
  const size_t first = 2;                     // the first picture's record
  // 2 + 40 + 1 + 40 = 83; the second 40 spans the anchor and the nine zeros.
  const size_t sizeField = first + 40 + 1 + 40;
  // Stores the value low byte first, as the block does: 100 becomes 64 00 00 00 in hex.
  auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // 0x7FFFFFF0 stays positive as a signed number, so a sign check alone would let it through.
  // 0xFFFFFFFE reads as -2, ten 0xFF bytes form a NaN, and the count bytes 00 80 read as -32768.
  const Case cases[] = {
      {"byte size past the end", [&](auto& b) { put32(b, sizeField, static_cast<uint32_t>(b.size())); }},
      {"byte size above the limit", [&](auto& b) { put32(b, sizeField, 0x7FFFFFF0u); }},
      {"byte size one short", [&](auto& b) {
         put32(b, sizeField, emf::GetU32(b.data() + sizeField) - 4);
       }},
      {"byte size zero", [&](auto& b) { put32(b, sizeField, 0); }},
      {"byte size below a header and EOF", [&](auto& b) { put32(b, sizeField, 100); }},
      {"metafile signature", [&](auto& b) { b[sizeField + 4 + 40] ^= 0xFF; }},
      {"anchor below -1", [&](auto& b) { put32(b, first + 41, 0xFFFFFFFEu); }},
      {"rectangle not a number", [&](auto& b) {
         for (size_t i = 0; i < 10; ++i) b[first + i] = 0xFF;
       }},
      {"count far beyond the bytes", [&](auto& b) { b[0] = 0x00; b[1] = 0x80; }},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so a refusal can be put down to that one change.
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    BinReader in(bytes);
    std::string why;
    EXPECT_FALSE(ReadPictures(in, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

}  // namespace
