// A record with a field present only under a flag of its own: written, sized and read through one description,
// and read over a record already held, so that a field the bytes leave out keeps its value while a cut or
// unsound record leaves the whole record as it was.
#include "base/RecordFields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

struct Flagged {
  uint8_t hasExtra = 0;
  int16_t head = 0;
  std::array<int16_t, 2> extra{};
  int32_t tail = 0;
};

template <typename Fields, RecordOf<Flagged> Record>
constexpr void DescribeFields(Fields& io, Record& r) {
  io.Field(r.hasExtra);
  io.Field(r.head);
  if (r.hasExtra != 0) io.Field(r.extra);
  io.Field(r.tail);
  io.Reserved(2);
}

std::vector<uint8_t> Written(const Flagged& record) {
  BinWriter out;
  WriteRecord(out, record);
  return out.Data();
}

TEST(RecordFields, AFlaggedFieldIsWrittenSizedAndReadOnlyUnderItsFlag) {
  const struct {
    const char* name;
    Flagged record;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"with the field", {1, -2, {0x0102, 0x0304}, 0x05060708},
       {1, 0xFE, 0xFF, 0x02, 0x01, 0x04, 0x03, 0x08, 0x07, 0x06, 0x05, 0, 0}},
      {"without", {0, -2, {0x0102, 0x0304}, 0x05060708}, {0, 0xFE, 0xFF, 0x08, 0x07, 0x06, 0x05, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.record), c.bytes);
    EXPECT_EQ(FileSizeOf(c.record), c.bytes.size());

    // Read over a record holding extra values of its own: they stay when the bytes do not hold the field.
    Flagged held;
    held.extra = {77, 88};
    BinReader in(c.bytes);
    ASSERT_TRUE(ReadRecordOver(in, held));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(held.hasExtra, c.record.hasExtra);
    EXPECT_EQ(held.head, -2);
    EXPECT_EQ(held.tail, 0x05060708);
    EXPECT_EQ(held.extra, c.record.hasExtra != 0 ? c.record.extra : (std::array<int16_t, 2>{77, 88}));
  }
}

TEST(RecordFields, ACutOrUnsoundRecordReadOverLeavesTheRecordAsItWas) {
  const std::vector<uint8_t> bytes = Written({1, 5, {6, 7}, 8});
  const auto unchanged = [](const Flagged& r) {
    return r.hasExtra == 0 && r.head == 11 && r.extra == std::array<int16_t, 2>{12, 13} && r.tail == 14;
  };
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    Flagged held{0, 11, {12, 13}, 14};
    BinReader in(bytes.data(), size);
    EXPECT_FALSE(ReadRecordOver(in, held)) << size;
    EXPECT_FALSE(in.Ok()) << size;
    EXPECT_TRUE(unchanged(held)) << size;
  }
  Flagged held{0, 11, {12, 13}, 14};
  BinReader in(bytes);
  EXPECT_FALSE(ReadRecordOver(in, held, [](const Flagged& r) { return r.tail != 8; }));
  EXPECT_FALSE(in.Ok());
  EXPECT_TRUE(unchanged(held));
}

}  // namespace
