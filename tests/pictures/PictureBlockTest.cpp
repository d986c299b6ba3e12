#include "draw/pictures/PictureList.h"
#include "tests/pictures/PictureTestView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

PictureList TwoPictures() {
  PictureList list;
  AppendPastedPicture(list, SmallMetafile(), {-1.5L, 2.25L, -3, 4.125L});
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
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 0xFFFE);  // minus two
  BinReader in(bytes);
  std::string why;
  auto back = ReadPictures(in, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(back->size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ((*back)[i].ordinal, static_cast<int32_t>(i));
    EXPECT_EQ((*back)[i].anchor, list[i].anchor);
    EXPECT_EQ((*back)[i].transparent, list[i].transparent);
    EXPECT_EQ((*back)[i].rect, list[i].rect);
    EXPECT_EQ(*(*back)[i].metafile, *list[i].metafile);
  }
  EXPECT_EQ(Block(*back), bytes);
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
  EXPECT_EQ((*back)[1].anchor, kPictureAnchorWorld);
  EXPECT_FALSE((*back)[1].transparent);
  EXPECT_EQ((*back)[1].rect, list[1].rect);
  EXPECT_EQ((*back)[1].ordinal, 1);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(PictureBlock, EveryCutShortBlockIsRefused) {
  const std::vector<uint8_t> bytes = Block(TwoPictures());
  for (size_t n = 0; n < bytes.size(); ++n) {
    BinReader in(bytes.data(), n);
    EXPECT_FALSE(ReadPictures(in)) << n << " bytes";
    EXPECT_FALSE(in.Ok());
  }
}

TEST(PictureBlock, DamagedFieldsAreRefused) {
  const std::vector<uint8_t> good = Block(TwoPictures());
  const size_t first = 2;                     // the first picture's record
  const size_t sizeField = first + 40 + 1 + 40;
  auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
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
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    BinReader in(bytes);
    std::string why;
    EXPECT_FALSE(ReadPictures(in, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

}  // namespace
