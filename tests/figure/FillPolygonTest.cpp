// The fill record (214 bytes, field by field) and the fill block of the document files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/FillPolygon.h"
#include "tests/support/Bytes.h"

namespace {

FillPolygon Triangle() {
  FillPolygon fill;
  fill.ordinal = 3;
  // 7877 is the highest point a record may name; colour 24 and hatch 6 are upper limits as well,
  // as the refusals of 7878, 25 and 7 below show.
  SetFillVertices(fill, {0, 5, 7877});
  fill.color = 24;
  fill.hatch = 6;
  return fill;
}

TEST(FillPolygonRecord, FieldsLieAtTheirOffsets) {
  BinWriter out;
  FillPolygon fill = Triangle();
  fill.circle = 1000;
  WriteFillPolygon(out, fill);
  const std::vector<uint8_t>& bytes = out.Data();
  ASSERT_EQ(bytes.size(), FILL_POLYGON_FILE_SIZE);
  EXPECT_EQ(I16At(bytes, 0), 3);
  EXPECT_EQ(I16At(bytes, 2), 0);
  EXPECT_EQ(I16At(bytes, 4), 5);
  EXPECT_EQ(I16At(bytes, 6), 7877);
  // The terminator follows the three vertices at 2 + 2 * 3 = 8. The 101 slots end at 2 + 2 * 101 =
  // 204, where the circle begins.
  EXPECT_EQ(I16At(bytes, 8), -1);
  EXPECT_EQ(I16At(bytes, 204), 1000);
  EXPECT_EQ(I16At(bytes, 206), 24);
  EXPECT_EQ(I16At(bytes, 208), 6);
  EXPECT_EQ(I16At(bytes, 210), 0);
  EXPECT_EQ(I16At(bytes, 212), 0);
}

TEST(FillPolygonRecord, HundredVerticesFitWithTheTerminatorLast) {
  FillPolygon fill;
  std::vector<int16_t> points;
  for (int16_t i = 0; i < 120; ++i) points.push_back(i);
  // Of the 120 points offered the first 100 are kept; slot 100 is reserved for the terminator.
  SetFillVertices(fill, points);
  EXPECT_EQ(FillVertexCount(fill), 100);
  EXPECT_EQ(fill.points[100], -1);
  BinWriter out;
  WriteFillList(out, {fill});
  BinReader in(out.Data());
  std::vector<FillPolygon> read;
  ASSERT_TRUE(ReadFillList(in, read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(FillVertexCount(read[0]), 100);
  EXPECT_EQ(read[0].points[99], 99);
}

TEST(FillPolygonBlock, RoundTripKeepsEveryRecordInOrder) {
  FillPolygon disk;
  disk.circle = 4;
  disk.color = 10;
  disk.hatch = 2;
  const std::vector<FillPolygon> fills = {Triangle(), disk};
  BinWriter out;
  WriteFillList(out, fills);
  // A two-byte count and two records of 214 bytes make 430 bytes.
  EXPECT_EQ(out.Size(), 2 + 2 * FILL_POLYGON_FILE_SIZE);
  BinReader in(out.Data());
  std::vector<FillPolygon> read;
  ASSERT_TRUE(ReadFillList(in, read));
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].ordinal, 3);
  EXPECT_EQ(FillVertexCount(read[0]), 3);
  EXPECT_EQ(read[0].points[2], 7877);
  EXPECT_FALSE(IsCircleFill(read[0]));
  EXPECT_TRUE(IsCircleFill(read[1]));
  EXPECT_EQ(read[1].hatch, 2);
  // Reading keeps the stored ordinal 3; renumbering replaces it with the position in the list.
  RenumberFills(read);
  EXPECT_EQ(read[0].ordinal, 0);
  EXPECT_EQ(read[1].ordinal, 1);
}

// Each case spoils one field of the second record of a two-record block at the byte offset given.
TEST(FillPolygonBlock, UnsoundRecordRefusesTheWholeBlock) {
  struct Case {
    std::string name;
    std::size_t offset;
    int16_t value;
  };
  const std::vector<Case> cases = {
      {"point beyond the last slot", 2 + 2 * 1, 7878},
      {"no terminator in 101 slots", 0, 0},  // every vertex slot set below
      {"circle beyond the table", 204, 1001},
      {"colour beyond the palette", 206, 25},
      {"negative colour", 206, -1},
      {"hatch beyond vertical", 208, 7},
      {"negative hatch", 208, -1},
  };
  for (const Case& c : cases) {
    BinWriter out;
    WriteFillList(out, {Triangle(), Triangle()});
    std::vector<uint8_t> bytes = out.Data();
    const std::size_t second = 2 + FILL_POLYGON_FILE_SIZE;
    if (c.name == "no terminator in 101 slots") {
      // Overwrites the unused slots too, since any -1 left among them would end the vertex list.
      for (std::size_t slot = 0; slot < 101; ++slot) {
        PutI16(bytes, second + 2 + 2 * slot, 1);
      }
    } else {
      PutI16(bytes, second + c.offset, static_cast<int16_t>(c.value));
    }
    BinReader in(bytes);
    // One record is put in beforehand, so a list left alone can be told from one that was cleared
    // or partly filled.
    std::vector<FillPolygon> fills = {FillPolygon{}};
    EXPECT_FALSE(ReadFillList(in, fills)) << c.name;
    EXPECT_FALSE(in.Ok()) << c.name;
    EXPECT_EQ(fills.size(), 1u) << c.name;  // the list as it was
  }
}

TEST(FillPolygonBlock, CountsBeyondTheDataAreRefused) {
  // Two records follow the count, so 3 is the smallest count that runs past the data; a negative
  // count is refused as well.
  for (int16_t count : {int16_t{-1}, int16_t{3}, int16_t{32767}}) {
    BinWriter out;
    out.I16(count);
    WriteFillPolygon(out, Triangle());
    WriteFillPolygon(out, Triangle());
    BinReader in(out.Data());
    std::vector<FillPolygon> fills;
    EXPECT_FALSE(ReadFillList(in, fills)) << count;
    EXPECT_TRUE(fills.empty());
  }
  BinWriter empty;
  // An empty list is a valid block, and reading it replaces what the list held instead of adding
  // to it.
  WriteFillList(empty, {});
  BinReader in(empty.Data());
  std::vector<FillPolygon> fills = {Triangle()};
  EXPECT_TRUE(ReadFillList(in, fills));
  EXPECT_TRUE(fills.empty());
}

}  // namespace
