/*
 * Writes a tiling document body to bytes, reads it back and checks both directions, including
 * input the reader must refuse. RichBody supplies the body the tests start from and Bytes
 * serialises it. The later tests overwrite or cut those bytes at fixed offsets, so a change to the
 * layout or to the fixture's 27 records has to be carried into the numbers here.
 */
#include <gtest/gtest.h>

#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseFile.h"

namespace {

TilingDocumentBody RichBody() {
  TilingDocumentBody body;
  body.decimals = 7;
  body.mouseTool = kPenroseToolRecolour;
  body.startAngle = -54;
  body.dottedLineColour = 11;
  body.pictexHeader = -1;
  body.printThickness = 2;
  body.display.families = {true, false, true, false, true};
  body.display.dottedBars = false;
  body.display.tilesHidden = true;
  body.display.forcedTiling = true;
  body.display.curves = true;
  body.display.matchingCheck = false;
  body.display.colourScheme = 2;
  body.centreX = 1.25L;
  body.centreY = -3.0000000000000000001L;
  body.halfWidth = 6.5L;
  body.zoom = 1.5L;
  body.records = AtlasRecords(AtlasPatchFor(0, AtlasPatchId::Queen));
  // Gives one record a non-zero group, so the round trip covers that byte as well.
  body.records[3].group = 1;
  return body;
}

std::vector<uint8_t> Bytes(const TilingDocumentBody& body) {
  BinWriter out;
  WriteTilingBody(out, body);
  return out.Data();
}

TEST(PenroseFile, WriteReadWriteIsByteIdentical) {
  const TilingDocumentBody body = RichBody();
  const std::vector<uint8_t> first = Bytes(body);
  // 160 bytes come before the records, and the queen's 27 records take 9 each (four 16-bit fields
  // and a group byte): 160 + 243 = 403.
  EXPECT_EQ(first.size(), 40u + 20u + 100u + 27u * 9u);
  BinReader in(first);
  TilingDocumentBody read;
  ASSERT_TRUE(ReadTilingBody(in, read));
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read, body);
  EXPECT_EQ(Bytes(read), first);
}

TEST(PenroseFile, ReservedFieldsAreWrittenZeroAndIgnored) {
  std::vector<uint8_t> bytes = Bytes(RichBody());
  for (size_t i = 16; i < 40; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (size_t i = 50; i < 60; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (size_t i = 100; i < 160; ++i) EXPECT_EQ(bytes[i], 0) << i;
  // One byte in each reserved range is set; the body read must still equal the unaltered one.
  bytes[17] = 9;
  bytes[55] = 1;
  bytes[120] = 0x7f;
  BinReader in(bytes);
  TilingDocumentBody read;
  ASSERT_TRUE(ReadTilingBody(in, read));
  EXPECT_EQ(read, RichBody());
}

TEST(PenroseFile, UnsoundBodiesAreRefusedAndLeaveTheTargetAlone) {
  struct Case {
    const char* name;
    size_t offset;
    std::vector<uint8_t> bytes;  // little-endian, written over the body at `offset`
  };
  const size_t record0 = 160;
  // Offset 4 holds the index of the last record, not a count: the fixture's 27 records end at 26,
  // so 27 asks for one more than the data holds.
  const Case cases[] = {
      {"negative last record", 4, {0xff, 0xff}},
      {"last record 6000", 4, {0x70, 0x17}},
      {"last record past the data", 4, {27, 0}},
      {"mouse tool 120", 2, {120, 0}},
      {"colour scheme 3", 14, {3, 0}},
      {"start angle 360", 6, {0x68, 0x01}},
      {"decimals 16", 0, {16, 0}},
      {"record side 2", record0 + 2, {2, 0}},
      {"record kind -1", record0 + 4, {0xff, 0xff}},
      {"record colour 25", record0 + 6, {25, 0}},
      {"record group 2", record0 + 8, {2}},
      {"record edge -1", record0, {0xff, 0xff}},
      {"half width zero", 80, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = Bytes(RichBody());
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    BinReader in(bytes);
    TilingDocumentBody target;
    target.decimals = 3;
    const TilingDocumentBody untouched = target;
    EXPECT_FALSE(ReadTilingBody(in, target));
    EXPECT_EQ(target, untouched);
  }
  // Cut anywhere, the body is refused.
  const std::vector<uint8_t> whole = Bytes(RichBody());
  // 39 and 159 stop one byte short of the first 40-byte part and of the first record; the last
  // size loses only record 26's group byte.
  for (size_t size : {size_t{0}, size_t{39}, size_t{159}, whole.size() - 1}) {
    BinReader in(whole.data(), size);
    TilingDocumentBody target;
    EXPECT_FALSE(ReadTilingBody(in, target)) << size;
  }
}

}  // namespace
