// Every field of every record survives its file form: the records are filled through their own layout with a
// distinct value in each field, written, read back and compared whole, so a field left out of a layout shows.
#include "figure/RecordLayouts.h"

#include <gtest/gtest.h>

#include <string>

#include "figure/AnimationParameters.h"
#include "figure/RecordIo.h"
#include "figure/Traces.h"
#include "figure/UserFunctions.h"
#include "tests/support/RecordFiller.h"

namespace {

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
    ExpectWholeRoundTrip(FilledRecord<ConstructionStep>(), WriteConstructionStep, ReadConstructionStep,
                         CONSTRUCTION_STEP_FILE_SIZE);
  }
  {
    SCOPED_TRACE("point definition");
    ExpectWholeRoundTrip(FilledRecord<PointDefinition>(), WritePointDefinition, ReadPointDefinition,
                         POINT_DEFINITION_FILE_SIZE);
  }
  {
    SCOPED_TRACE("point label");
    ExpectWholeRoundTrip(FilledRecord<PointLabelRecord>(), WritePointLabelRecord, ReadPointLabelRecord,
                         POINT_LABEL_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("segment");
    ExpectWholeRoundTrip(FilledRecord<SegmentRecord>(), WriteSegmentRecord, ReadSegmentRecord, SEGMENT_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("circle");
    ExpectWholeRoundTrip(FilledRecord<CircleRecord>(), WriteCircleRecord, ReadCircleRecord, CIRCLE_RECORD_FILE_SIZE);
  }
  {
    SCOPED_TRACE("face");
    ExpectWholeRoundTrip(FilledRecord<Face>(), WriteFace, ReadFace, FACE_FILE_SIZE);
  }
  {
    SCOPED_TRACE("round surface");
    RoundSurface surface = FilledRecord<RoundSurface>();
    surface.cutPointCount = 3;  // the reader refuses more than four cut points
    ExpectWholeRoundTrip(surface, WriteRoundSurface, ReadRoundSurface, ROUND_SURFACE_FILE_SIZE);
  }
}

// Records without a comparison: written, read back and written again give the same bytes, of the record's size.
template <typename Record>
void ExpectBytesRoundTrip(const Record& record, std::size_t size) {
  BinWriter out;
  WriteRecord(out, record);
  ASSERT_EQ(out.Size(), size);
  ASSERT_EQ(FileSizeOf<Record>(), size);
  BinReader in(out.Data());
  Record back{};
  ASSERT_TRUE(ReadRecord(in, back));
  EXPECT_EQ(in.Remaining(), 0u);
  BinWriter again;
  WriteRecord(again, back);
  EXPECT_EQ(again.Data(), out.Data());
}

TEST(RecordLayouts, EveryFieldOfTheListRecordsSurvivesTheFile) {
  {
    SCOPED_TRACE("trace node");
    const TraceNode node = FilledRecord<TraceNode>();
    EXPECT_EQ(node.end, 10.25L);  // the tenth field
    ExpectBytesRoundTrip(node, kTraceNodeSize);
  }
  {
    SCOPED_TRACE("user function");
    const UserFunction function = FilledRecord<UserFunction>();
    EXPECT_EQ(function.body, "f1");
    EXPECT_EQ(function.name, "f2");
    ExpectBytesRoundTrip(function, USER_FUNCTION_RECORD_SIZE);
  }
  {
    SCOPED_TRACE("animation parameter");
    ExpectBytesRoundTrip(FilledRecord<AnimationParameter>(), ANIMATION_PARAMETER_RECORD_SIZE);
  }
}

TEST(RecordLayouts, ConicNodeKeepsEveryFieldButItsLink) {
  Conic5Node node = FilledRecord<Conic5Node>();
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
  const SegmentRecord filled = FilledRecord<SegmentRecord>();
  SegmentRecord changed = filled;
  EXPECT_TRUE(changed == filled);
  changed.points[50] = static_cast<short>(changed.points[50] + 1);
  EXPECT_FALSE(changed == filled);
  changed = filled;
  changed.pen.style = static_cast<short>(changed.pen.style + 1);
  EXPECT_FALSE(changed == filled);
}

}  // namespace
