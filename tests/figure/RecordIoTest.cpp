/*
 * Pins the file form of the figure records byte by byte. The layout tests write a record through
 * BinWriter, compare the size with a literal number and look up chosen fields at literal offsets,
 * so a moved or resized field fails even when reader and writer still agree. The round-trip helper
 * then reads the bytes back and writes them again. The last three tests feed the readers data that
 * is cut short, unterminated or has a count out of range, and expect a refusal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "figure/FaceRecord.h"
#include "figure/RecordIo.h"
#include "tests/support/Bytes.h"

namespace {

// Compares the bytes of two writings, not the records, so T needs no comparison operator, only a
// default constructor. A field that neither function handles goes unnoticed here; the fixed
// offsets in the layout tests cover chosen ones. A failed ASSERT leaves only this helper, and the
// calling test goes on.
template <typename T, typename Write, typename Read>
void ExpectByteRoundTrip(const T& record, Write write, Read read, size_t size) {
  BinWriter first;
  write(first, record);
  ASSERT_EQ(first.Size(), size);
  BinReader reader(first.Data());
  T copy;
  ASSERT_TRUE(read(reader, copy));
  EXPECT_EQ(reader.Remaining(), 0u);
  BinWriter second;
  write(second, copy);
  EXPECT_EQ(second.Data(), first.Data());
}

// The text of 40 + 40 + 3 characters fills the first two pieces and starts the third, so a wrong
// cut puts a different letter at the seam. Operand 39 is the last slot and 20 one in the middle,
// which shows that the whole operand array is written.
ConstructionStep SampleStep() {
  ConstructionStep step;
  NewConstructionStep(step, 446, 3, 7, 11, 13, 17, 19, 1.5, -2.25, 1e-300, 3.14159, 0, -0.0);
  step.sequence = 12;
  step.operands[39] = -1;
  step.operands[20] = 16;
  step.pointMark = 101;
  step.segmentMark = 102;
  step.circleMark = 103;
  step.variant = 1;
  SetStepText(step, std::string(40, 'a') + std::string(40, 'b') + "ccc");
  return step;
}

TEST(RecordIo, ConstructionStepLayout) {
  const ConstructionStep step = SampleStep();
  BinWriter out;
  WriteConstructionStep(out, step);
  const std::vector<uint8_t>& b = out.Data();
  ASSERT_EQ(b.size(), CONSTRUCTION_STEP_FILE_SIZE);  // 278
  EXPECT_EQ(I16At(b, 0), 12);
  EXPECT_EQ(I16At(b, 2), 446);
  // Operands are two bytes each from byte 4, so operand n stands at 4 + 2n: operand 5 at 14 and
  // operand 39 at 82.
  EXPECT_EQ(I16At(b, 4), 3);
  EXPECT_EQ(I16At(b, 4 + 2 * 5), 19);
  EXPECT_EQ(I16At(b, 4 + 2 * 20), 16);
  EXPECT_EQ(I16At(b, 82), -1);
  // Six ten-byte reals follow the operands: real n stands at 84 + 10n, so real 5 starts at 134 and
  // ends just before the marks at 144.
  EXPECT_TRUE(Real80BytesAt(b, 84, 1.5));
  EXPECT_TRUE(Real80BytesAt(b, 94, -2.25));
  EXPECT_TRUE(Real80BytesAt(b, 104, 1e-300));
  // Negative zero equals zero in a plain comparison; only the sign bit tells them apart.
  EXPECT_TRUE(Real80BytesAt(b, 134, -0.0));
  EXPECT_EQ(I16At(b, 144), 101);
  EXPECT_EQ(I16At(b, 146), 102);
  EXPECT_EQ(I16At(b, 148), 103);
  EXPECT_EQ(b[150], 1);
  // The text pieces take 41 bytes each, from 151, 192 and 233. The first fills bytes 151 to 190
  // and has its zero at 191; the third holds three letters and ends at 236. The last field closes
  // at 274, where the four link bytes begin.
  EXPECT_EQ(b[151], 'a');
  EXPECT_EQ(b[190], 'a');
  EXPECT_EQ(b[191], 0);
  EXPECT_EQ(b[192], 'b');
  EXPECT_EQ(b[233], 'c');
  EXPECT_EQ(b[236], 0);
  for (size_t i = 274; i < 278; ++i) EXPECT_EQ(b[i], 0) << "link byte " << i;
}

TEST(RecordIo, ConstructionStepRoundTrip) {
  const ConstructionStep step = SampleStep();
  ExpectByteRoundTrip(step, WriteConstructionStep, ReadConstructionStep, 278);
  BinWriter out;
  WriteConstructionStep(out, step);
  BinReader in(out.Data());
  ConstructionStep back;
  ASSERT_TRUE(ReadConstructionStep(in, back));
  EXPECT_EQ(GetStepText(back), GetStepText(step));
  EXPECT_EQ(back.reals[3], step.reals[3]);
  EXPECT_EQ(back.code, 446);
}

TEST(RecordIo, PointRecordsLayout) {
  PointDefinition def;
  InitPointDefinition(def, 7, 1, -1, 300, 301);
  def.parameter = 0.25;
  BinWriter d;
  WritePointDefinition(d, def);
  ASSERT_EQ(d.Size(), POINT_DEFINITION_FILE_SIZE);  // 20
  EXPECT_EQ(I16At(d.Data(), 0), 7);
  EXPECT_EQ(I16At(d.Data(), 6), 300);
  EXPECT_TRUE(Real80BytesAt(d.Data(), 10, 0.25));
  ExpectByteRoundTrip(def, WritePointDefinition, ReadPointDefinition, 20);

  // The single byte at offset 2 puts the seven shorts after it on odd offsets, 3 to 15. The file
  // form has no padding: 2 + 1 + 7 * 2 = 17.
  PointLabelRecord rec;
  InitPointLabelRecord(rec, 2834, 0, 4);
  rec.boxLeft = -5;
  rec.boxHeight = 14;
  rec.offsetX = 10;
  rec.offsetY = -3;
  BinWriter l;
  WritePointLabelRecord(l, rec);
  ASSERT_EQ(l.Size(), POINT_LABEL_RECORD_FILE_SIZE);  // 17
  EXPECT_EQ(I16At(l.Data(), 0), 2834);
  EXPECT_EQ(l.Data()[2], 0);
  EXPECT_EQ(I16At(l.Data(), 3), 4);
  EXPECT_EQ(I16At(l.Data(), 5), -5);
  EXPECT_EQ(I16At(l.Data(), 11), 14);
  EXPECT_EQ(I16At(l.Data(), 13), 10);
  EXPECT_EQ(I16At(l.Data(), 15), -3);
  ExpectByteRoundTrip(rec, WritePointLabelRecord, ReadPointLabelRecord, 17);
}

TEST(RecordIo, SegmentAndCircleLayout) {
  SegmentRecord seg;
  InitSegmentRecord(seg, 4, 9, 6, 2, 3);
  InsertSegmentPoint(seg, 5, 1);
  seg.extendsAfterLast = 1;
  BinWriter s;
  WriteSegmentRecord(s, seg);
  ASSERT_EQ(s.Size(), SEGMENT_RECORD_FILE_SIZE);  // 113
  // The count comes first, then 51 two-byte slots from byte 2. Slot 0 is skipped by the points, so
  // the first one stands at byte 4. Inserting 5 at position 1 gives the order 4, 5, 9, and the
  // slots end at byte 104.
  EXPECT_EQ(I16At(s.Data(), 0), 3);
  EXPECT_EQ(I16At(s.Data(), 2 + 2 * 1), 4);
  EXPECT_EQ(I16At(s.Data(), 2 + 2 * 2), 5);
  EXPECT_EQ(I16At(s.Data(), 2 + 2 * 3), 9);
  EXPECT_EQ(s.Data()[104], 1);
  EXPECT_EQ(s.Data()[105], 0);
  EXPECT_EQ(s.Data()[106], 1);
  EXPECT_EQ(I16At(s.Data(), 107), 6);
  EXPECT_EQ(I16At(s.Data(), 111), 3);
  ExpectByteRoundTrip(seg, WriteSegmentRecord, ReadSegmentRecord, 113);

  CircleRecord c;
  InitCircleRecord(c, 2, 3, -360, 8, -1);
  c.reference = {1.25, -7};
  c.pen = {4, 2, 1};
  BinWriter w;
  WriteCircleRecord(w, c);
  ASSERT_EQ(w.Size(), CIRCLE_RECORD_FILE_SIZE);  // 143
  // The count of 2 covers the listed points 3 and 8 but not the centre, which takes slot 0 at byte
  // 2.
  EXPECT_EQ(I16At(w.Data(), 0), 2);
  EXPECT_EQ(I16At(w.Data(), 2), 2);
  EXPECT_EQ(I16At(w.Data(), 4), 3);
  EXPECT_EQ(I16At(w.Data(), 6), 8);
  EXPECT_EQ(w.Data()[104], 1);
  EXPECT_TRUE(Real80BytesAt(w.Data(), 105, -360));
  EXPECT_EQ(w.Data()[115], 1);
  EXPECT_EQ(w.Data()[116], 1);
  EXPECT_TRUE(Real80BytesAt(w.Data(), 117, 1.25));
  EXPECT_TRUE(Real80BytesAt(w.Data(), 127, -7));
  EXPECT_EQ(I16At(w.Data(), 137), 4);
  ExpectByteRoundTrip(c, WriteCircleRecord, ReadCircleRecord, 143);
}

TEST(RecordIo, FaceRoundSurfaceAndConicLayout) {
  Face f;
  InitFaceConsecutive(f, 4, 10);
  f.fillColor = 5;
  f.pen = {1, 2, 3};
  f.flag = 1;
  BinWriter fw;
  WriteFace(fw, f);
  ASSERT_EQ(fw.Size(), FACE_FILE_SIZE);  // 62
  EXPECT_EQ(I16At(fw.Data(), 0), 4);
  EXPECT_EQ(fw.Data()[2], 1);
  EXPECT_EQ(I16At(fw.Data(), 3), 10);
  // Four vertices 10 to 13 fill slots 0 to 3, so the copy of the first one lands in slot 4 and the
  // unused slots after it hold -1. The 25 slots end at byte 53, where the fill colour starts.
  EXPECT_EQ(I16At(fw.Data(), 3 + 2 * 4), 10);  // the closing copy
  EXPECT_EQ(I16At(fw.Data(), 3 + 2 * 5), -1);
  EXPECT_EQ(I16At(fw.Data(), 53), 5);
  EXPECT_EQ(fw.Data()[61], 1);
  ExpectByteRoundTrip(f, WriteFace, ReadFace, 62);

  RoundSurface r;
  InitRoundSurface(r, 1, 3, 4, 2, 1, 5, 0, -1, -1);
  SetRoundSurfaceHundreds(r, 17);
  r.u[2] = {0, 0, 1};
  ExpectByteRoundTrip(r, WriteRoundSurface, ReadRoundSurface, ROUND_SURFACE_FILE_SIZE);

  Conic5Node node;
  InitConic5Node(node);
  node.points[4] = 40;
  node.colour = 6;
  node.normalPoints[1] = {2, 3};
  node.coefficients[5] = -9;
  node.axisAngle = 0.5;
  node.furtherValues[9] = 11;
  node.classified = 1;
  node.circleFlag = 1;
  Conic5Node other;
  node.next = &other;  // a link in memory is never written
  BinWriter cw;
  WriteConic5Node(cw, node);
  const std::vector<uint8_t>& b = cw.Data();
  ASSERT_EQ(b.size(), CONIC5_NODE_FILE_SIZE);  // 270
  // Five points take bytes 0 to 9. Each normal point is two reals, 20 bytes, so index 1 starts at
  // 14 + 20 = 34. The coefficients start at 94, the angle at 154 and the further values at 164;
  // the two flag bytes at 264 come just before the link.
  EXPECT_EQ(I16At(b, 8), 40);
  EXPECT_EQ(I16At(b, 10), 6);
  EXPECT_EQ(I16At(b, 12), 7);
  EXPECT_TRUE(Real80BytesAt(b, 14 + 20, 2));
  EXPECT_TRUE(Real80BytesAt(b, 94 + 50, -9));
  EXPECT_TRUE(Real80BytesAt(b, 154, 0.5));
  EXPECT_TRUE(Real80BytesAt(b, 164 + 90, 11));
  EXPECT_EQ(b[264], 1);
  EXPECT_EQ(b[265], 1);
  for (size_t i = 266; i < 270; ++i) EXPECT_EQ(b[i], 0);
  std::vector<uint8_t> withLink = b;
  withLink[267] = 0x5a;  // a stale link in a file is ignored
  BinReader in(withLink);
  Conic5Node back;
  ASSERT_TRUE(ReadConic5Node(in, back));
  EXPECT_EQ(back.next, nullptr);
  EXPECT_EQ(back.furtherValues[9], 11);
}

TEST(RecordIo, ShortReadFailsAndLeavesTheRecord) {
  BinWriter out;
  WriteConstructionStep(out, SampleStep());
  std::vector<uint8_t> bytes = out.Data();
  // One byte less than the 278 of a whole step, so even a missing link byte must fail the read.
  bytes.resize(277);
  BinReader in(bytes);
  ConstructionStep kept;
  kept.code = 55;
  EXPECT_FALSE(ReadConstructionStep(in, kept));
  EXPECT_EQ(kept.code, 55);
  EXPECT_FALSE(in.Ok());
}

// Each of the three typed text pieces (41-byte fields from byte 151) must end inside its field: a piece whose 41
// bytes hold no zero fails the read and leaves the record; a zero in the last byte is a full 40-character piece.
TEST(RecordIo, StepTextPiecesMustEndInsideTheirFields) {
  BinWriter out;
  WriteConstructionStep(out, SampleStep());
  const std::vector<uint8_t> bytes = out.Data();
  for (std::size_t piece = 0; piece < 3; ++piece) {
    SCOPED_TRACE(piece);
    const std::size_t field = 151 + piece * 41;
    // Starts again from the good bytes for each piece, so just one field is unterminated at a
    // time.
    std::vector<uint8_t> unterminated = bytes;
    for (std::size_t k = 0; k < 41; ++k) PutU8(unterminated, field + k, 'x');
    BinReader in(unterminated);
    ConstructionStep kept;
    kept.code = 55;
    EXPECT_FALSE(ReadConstructionStep(in, kept));
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(kept.code, 55);

    std::vector<uint8_t> full = unterminated;
    PutU8(full, field + 40, 0);
    BinReader again(full);
    ConstructionStep read;
    ASSERT_TRUE(ReadConstructionStep(again, read));
    EXPECT_EQ(std::string(read.text[piece]), std::string(40, 'x'));
  }
}

// The bad counts are set by hand after a normal init. A segment holds at most 50 points. A face
// has 25 slots and needs one for the closing copy, so 25 vertices are one too many. A negative
// count is refused as well.
TEST(RecordIo, CountsBeyondTheSlotsAreRefused) {
  SegmentRecord seg;
  InitSegmentRecord(seg, 1, 2, 0, 1, 0);
  seg.count = 51;
  BinWriter s;
  WriteSegmentRecord(s, seg);
  BinReader sr(s.Data());
  SegmentRecord back;
  EXPECT_FALSE(ReadSegmentRecord(sr, back));
  EXPECT_EQ(back.count, 0);

  Face f;
  InitFaceConsecutive(f, 3, 0);
  f.vertexCount = 25;
  BinWriter fw;
  WriteFace(fw, f);
  BinReader fr(fw.Data());
  Face faceBack;
  EXPECT_FALSE(ReadFace(fr, faceBack));

  CircleRecord c;
  InitCircleRecord(c, 0, 1, 360, -1, -1);
  c.count = -2;
  BinWriter cw;
  WriteCircleRecord(cw, c);
  BinReader cr(cw.Data());
  CircleRecord circleBack;
  EXPECT_FALSE(ReadCircleRecord(cr, circleBack));
}

}  // namespace
