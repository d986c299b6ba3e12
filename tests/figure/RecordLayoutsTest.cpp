// Every field of every record survives its file form: the records are filled through their own layout with a
// distinct value in each field, written, read back and compared whole, so a field left out of a layout shows.
#include "figure/RecordLayouts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "figure/RecordIo.h"

namespace {

// Gives each field the next number of a counter (texts "f<number>").
class FieldFiller {
 public:
  template <typename T>
  void Field(T& value) {
    ++next_;
    if constexpr (std::same_as<T, int16_t> || std::same_as<T, uint8_t> || std::same_as<T, int32_t>) {
      value = static_cast<T>(next_);
    } else if constexpr (std::same_as<T, long double>) {
      value = next_ + 0.25L;
    } else if constexpr (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char>) {
      std::snprintf(value, std::extent_v<T>, "f%d", next_);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& element : value) Field(element);
    } else {
      DescribeFields(*this, value);
    }
  }
  void Link(std::size_t) {}

 private:
  int next_ = 0;
};

template <typename Record>
Record Filled() {
  Record record{};
  FieldFiller filler;
  filler.Field(record);
  return record;
}

template <typename Record>
void ExpectWholeRoundTrip(const Record& record, void (*write)(BinWriter&, const Record&),
                          bool (*read)(BinReader&, Record&), std::size_t size) {
  BinWriter out;
  write(out, record);
  ASSERT_EQ(out.Size(), size);
  ASSERT_EQ(FileSizeOf<Record>(), size);
  BinReader in(out.Data());
  Record back{};
  ASSERT_TRUE(read(in, back));
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_TRUE(back == record);
  BinWriter again;
  write(again, back);
  EXPECT_EQ(again.Data(), out.Data());
}

TEST(RecordLayouts, EveryFieldSurvivesTheFile) {
  {
    SCOPED_TRACE("construction step");
    ExpectWholeRoundTrip(Filled<ConstructionStep>(), WriteConstructionStep, ReadConstructionStep,
                         CONSTRUCTION_STEP_FILE_SIZE);
  }
  {
    SCOPED_TRACE("point definition");
    ExpectWholeRoundTrip(Filled<PointDefinition>(), WritePointDefinition, ReadPointDefinition,
                         POINT_DEFINITION_FILE_SIZE);
  }
  {
    SCOPED_TRACE("point label");
    ExpectWholeRoundTrip(Filled<PointLabelRecord>(), WritePointLabelRecord, ReadPointLabelRecord,
                         POINT_LABEL_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("segment");
    ExpectWholeRoundTrip(Filled<SegmentRecord>(), WriteSegmentRecord, ReadSegmentRecord, SEGMENT_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("circle");
    ExpectWholeRoundTrip(Filled<CircleRecord>(), WriteCircleRecord, ReadCircleRecord, CIRCLE_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("face");
    ExpectWholeRoundTrip(Filled<Face>(), WriteFace, ReadFace, FACE_FILE_SIZE);
  }
  {
    SCOPED_TRACE("round surface");
    RoundSurface surface = Filled<RoundSurface>();
    surface.cutPointCount = 3;  // the reader refuses more than four cut points
    ExpectWholeRoundTrip(surface, WriteRoundSurface, ReadRoundSurface, ROUND_SURFACE_FILE_SIZE);
  }
}

TEST(RecordLayouts, ConicNodeKeepsEveryFieldButItsLink) {
  Conic5Node node = Filled<Conic5Node>();
  Conic5Node other;
  node.next = &other;
  BinWriter out;
  WriteConic5Node(out, node);
  ASSERT_EQ(out.Size(), CONIC5_NODE_FILE_SIZE);
  BinReader in(out.Data());
  Conic5Node back;
  ASSERT_TRUE(ReadConic5Node(in, back));
  EXPECT_EQ(back.next, nullptr);
  BinWriter again;
  WriteConic5Node(again, back);
  EXPECT_EQ(again.Data(), out.Data());
}

// A text field is read as far as its terminator's place: a ninth byte in an eight-byte field is not kept.
TEST(RecordLayouts, TextFieldsHoldOneByteLessThanTheirWidth) {
  struct TextRecord {
    char text[8] = {};
  };
  std::vector<uint8_t> bytes = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  BinReader in(bytes);
  FieldReader reader(in);
  TextRecord record;
  reader.Field(record.text);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(std::string(record.text), "abcdefg");
  BinWriter out;
  FieldWriter writer(out);
  writer.Field(record.text);
  EXPECT_EQ(out.Data(), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}));
}

TEST(RecordLayouts, ComparisonsSeeEveryField) {
  const SegmentRecord filled = Filled<SegmentRecord>();
  SegmentRecord changed = filled;
  EXPECT_TRUE(changed == filled);
  changed.points[50] = static_cast<short>(changed.points[50] + 1);
  EXPECT_FALSE(changed == filled);
  changed = filled;
  changed.pen.style = static_cast<short>(changed.pen.style + 1);
  EXPECT_FALSE(changed == filled);
}

}  // namespace
