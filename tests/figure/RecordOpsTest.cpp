/*
 * Checks the operations that fill, search and change the figure records in memory, without a
 * figure or a file. Each test builds its own records through their init functions, so the tests
 * share no state and can run in any order. Points are plain numbers here, and -1 marks an unused
 * slot. The expected return values matter as much as the contents: positions count from 0 in
 * segments and faces but from 1 in circles, and a refused change leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "figure/CircleRecord.h"
#include "figure/ConstructionStep.h"
#include "figure/FaceRecord.h"
#include "figure/PointLists.h"
#include "figure/RoundSurface.h"
#include "figure/SegmentRecord.h"

namespace {

// The old variant and text are set first, so the test fails if NewConstructionStep leaves anything
// of them in a reused step.
TEST(ConstructionStepRecord, NewStepDefaults) {
  ConstructionStep step;
  step.variant = 9;
  SetStepText(step, "old");
  NewConstructionStep(step, 111, 4, 5, -1, 2, 3, 4, 0.5);
  EXPECT_EQ(step.sequence, -1);
  EXPECT_EQ(step.code, 111);
  EXPECT_EQ(step.operands[0], 4);
  EXPECT_EQ(step.operands[5], 4);
  for (int i = 6; i < STEP_OPERAND_COUNT; ++i) EXPECT_EQ(step.operands[i], -1) << i;
  EXPECT_EQ(step.reals[0], 0.5);
  EXPECT_EQ(step.pointMark, -1);
  EXPECT_EQ(step.segmentMark, -1);
  EXPECT_EQ(step.circleMark, -1);
  EXPECT_EQ(step.variant, 0);
  EXPECT_EQ(GetStepText(step), "");
}

TEST(ConstructionStepRecord, TextPieces) {
  struct Row {
    const char* name;
    size_t length;
    size_t piece1, piece2, piece3;
  };
  // A text is cut every 40 characters into three pieces, so 81 gives 40, 40 and 1. Whatever is
  // past 120 is dropped without an error: 130 characters lose their last 10.
  const Row rows[] = {
      {"exactly 40", 40, 40, 0, 0}, {"41", 41, 40, 1, 0}, {"80", 80, 40, 40, 0},
      {"81", 81, 40, 40, 1},        {"130 keeps 120", 130, 40, 40, 40},
  };
  for (const Row& row : rows) {
    std::string text;
    for (size_t i = 0; i < row.length; ++i) text += static_cast<char>('a' + i % 26);
    ConstructionStep step;
    SetStepText(step, text);
    EXPECT_EQ(StepTextPiece(step, 0).size(), row.piece1) << row.name;
    EXPECT_EQ(StepTextPiece(step, 1).size(), row.piece2) << row.name;
    EXPECT_EQ(StepTextPiece(step, 2).size(), row.piece3) << row.name;
    EXPECT_EQ(GetStepText(step), text.substr(0, 120)) << row.name;
  }
}

// A pen takes three operands in a row, each stored as its value less one: 7, 3, -1 become 6, 2,
// -2. An unused operand holds -1 and so reads back as 0, which is why the pen read at operand 10
// is all zeros.
TEST(ConstructionStepRecord, PenIsStoredMinusOne) {
  ConstructionStep step;
  NewConstructionStep(step, 111);
  const PenSpec pen{7, 3, -1};
  StoreStepPen(step, 3, pen);
  EXPECT_EQ(step.operands[3], 6);
  EXPECT_EQ(step.operands[5], -2);
  const PenSpec back = ReadStepPen(step, 3);
  EXPECT_EQ(back.color, 7);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.style, -1);
  const PenSpec absent = ReadStepPen(step, 10);
  EXPECT_EQ(absent.color, 0);
  EXPECT_EQ(absent.width, 0);
  EXPECT_EQ(absent.style, 0);
  StoreStepPen(step, 38, pen);  // would run past operand 39
  EXPECT_EQ(step.operands[38], -1);
}

TEST(ConstructionStepRecord, LastStepAndCopy) {
  StepList list;
  EXPECT_EQ(LastStep(list), nullptr);
  list.resize(3);
  list[2].code = 42;
  EXPECT_EQ(LastStep(list)->code, 42);
  ConstructionStep copy;
  // 100 characters spread over all three pieces as 40, 40 and 20, so a copy that misses one of
  // them shows.
  SetStepText(list[2], std::string(100, 'x'));
  CopyStep(copy, list[2]);
  EXPECT_EQ(GetStepText(copy), std::string(100, 'x'));
}

// RemoveSegmentPoint answers -1 when the point is removed, 0 when it is not on the segment and 1
// when only two points are left, since a segment keeps both its ends. Inserting 15 at position 1
// gives 10, 15, 20.
TEST(SegmentRecordOps, InsertFindRemove) {
  SegmentRecord seg;
  InitSegmentRecord(seg, 10, 20, 1, 2, 3);
  EXPECT_EQ(SegmentLastPoint(seg), 20);
  EXPECT_EQ(InsertSegmentPoint(seg, 15, 1), 1);
  EXPECT_EQ(FindSegmentPoint(seg, 10), 0);
  EXPECT_EQ(FindSegmentPoint(seg, 15), 1);
  EXPECT_EQ(FindSegmentPoint(seg, 20), 2);
  EXPECT_EQ(FindSegmentPoint(seg, 99), -1);
  EXPECT_EQ(RemoveSegmentPoint(seg, 99), 0);
  EXPECT_EQ(RemoveSegmentPoint(seg, 20), -1);  // the neighbour becomes the end
  EXPECT_EQ(SegmentLastPoint(seg), 15);
  EXPECT_EQ(RemoveSegmentPoint(seg, 10), 1);  // two points left: refused
  EXPECT_EQ(seg.count, 2);
}

TEST(SegmentRecordOps, FullSegmentRefusesAPoint) {
  SegmentRecord seg;
  InitSegmentRecord(seg, 0, 1, 0, 1, 0);
  for (short p = 2; p < 50; ++p) {
    // The place just before the last point, so 0 and 1 stay the ends while the 48 new points go
    // between them: 2 + 48 = 50.
    const int pos = seg.count - 1;
    ASSERT_EQ(InsertSegmentPoint(seg, p, pos), pos);
  }
  EXPECT_EQ(seg.count, 50);
  EXPECT_EQ(InsertSegmentPoint(seg, 77, 3), -1);
  EXPECT_EQ(seg.count, 50);
  EXPECT_EQ(InsertSegmentPoint(seg, 77, -1), -1);
}

TEST(SegmentRecordOps, SharedPointsStopAtTwo) {
  SegmentRecord s, t;
  InitSegmentRecord(s, 1, 2, 0, 1, 0);
  InsertSegmentPoint(s, 3, 1);
  InitSegmentRecord(t, 3, 2, 0, 1, 0);
  InsertSegmentPoint(t, 1, 1);
  // The segments hold 1, 3, 2 and 3, 1, 2, so all three points are shared, but counting ends at
  // two.
  EXPECT_EQ(CountSharedSegmentPoints(s, t), 2);
  InitSegmentRecord(t, 5, 6, 0, 1, 0);
  EXPECT_EQ(CountSharedSegmentPoints(s, t), 0);
}

TEST(CircleRecordOps, InitAddRemove) {
  CircleRecord c;
  InitCircleRecord(c, 0, 1, 360, -1, -1);
  EXPECT_EQ(c.count, 1);
  EXPECT_EQ(c.full, 1);
  EXPECT_EQ(c.secondFlag, 1);
  // Refused with 1, so point 1 stays: the 49 points added next bring the count to 50, and point 1
  // is still found at position 1.
  EXPECT_EQ(RemoveCirclePoint(c, 1), 1);  // the only listed point
  for (short p = 2; p <= 50; ++p) ASSERT_EQ(AddCirclePoint(c, p), 1);
  EXPECT_EQ(c.count, 50);
  EXPECT_EQ(AddCirclePoint(c, 51), 0);
  EXPECT_EQ(FindCirclePoint(c, 1), 1);
  EXPECT_EQ(FindCirclePoint(c, 50), 50);
  EXPECT_EQ(FindCirclePoint(c, 0), -1);  // the centre is not listed
  EXPECT_EQ(RemoveCirclePoint(c, 2), -1);
  // The points after the removed one move down, so 3 goes from position 3 to 2.
  EXPECT_EQ(FindCirclePoint(c, 3), 2);
  InitCircleRecord(c, 0, 1, 90, -1, 7);
  EXPECT_EQ(c.count, 3);
}

// The sign of the angle does not matter, and a small shortfall still counts as full: 0.000005 of a
// degree is accepted, 0.0001 is not.
TEST(CircleRecordOps, FullCircleFlag) {
  CircleRecord c;
  SetCircleArcAngle(c, -360);
  EXPECT_EQ(c.full, 1);
  SetCircleArcAngle(c, 359.9999);
  EXPECT_EQ(c.full, 0);
  SetCircleArcAngle(c, 359.999995);
  EXPECT_EQ(c.full, 1);
}

TEST(FaceOps, ClosingCopyAndStyle) {
  Face f;
  short vertices[24];
  for (short i = 0; i < 24; ++i) vertices[i] = static_cast<short>(100 + i);
  InitFaceFromList(f, 24, vertices);
  EXPECT_EQ(f.vertices[24], 100);  // the closing copy takes the last slot, no -1 remains
  EXPECT_EQ(f.exists, 1);
  EXPECT_EQ(f.fillColor, 1);
  // Reuses the face that had all 25 slots filled, so the old vertices beyond the new closing copy
  // must be cleared to -1. The three zeros are spare arguments beyond the count of 3, so vertex 0
  // is not found.
  InitFace6(f, 3, 5, 6, 7, 0, 0, 0);
  EXPECT_EQ(f.vertices[3], 5);
  EXPECT_EQ(f.vertices[4], -1);
  EXPECT_EQ(f.vertices[24], -1);
  EXPECT_EQ(FindFaceVertex(f, 7), 2);
  EXPECT_EQ(FindFaceVertex(f, 0), -1);
}

TEST(FaceOps, SameVerticesInAnyOrder) {
  Face f, g;
  InitFace6(f, 3, 1, 2, 3, 0, 0, 0);
  InitFace6(g, 3, 3, 1, 2, 0, 0, 0);
  // Indexed by point number, so the array must be longer than the highest point in either face; 8
  // is enough for points up to 7.
  unsigned char marks[8] = {};
  EXPECT_TRUE(SameFaceVertices(f, g, marks, 8));
  EXPECT_EQ(marks[1] + marks[2] + marks[3], 3);
  InitFace6(g, 3, 3, 1, 4, 0, 0, 0);
  EXPECT_FALSE(SameFaceVertices(f, g, marks, 8));
  // The same three points with 2 repeated: the vertex counts differ, 4 against 3, so the faces do
  // not match.
  InitFace6(g, 4, 3, 1, 2, 2, 0, 0);
  EXPECT_FALSE(SameFaceVertices(f, g, marks, 8));
}

TEST(RoundSurfaceOps, ConstructorValuesByKind) {
  struct Row {
    short kind;
    short idCode;
    short cutPoints;
  };
  const Row rows[] = {{0, 1, 4}, {2, 1, 4}, {3, 1, 3}, {6, 2, 2}, {7, 1, 0}, {9, 3, 0},
                      {11, 2, 2}, {12, 3, 2}, {13, 1, 2}, {16, 1, 0}};
  for (const Row& row : rows) {
    RoundSurface s;
    InitRoundSurface(s, row.kind, 4, -1, 1, 2, 3, 4, 7, -1);
    EXPECT_EQ(s.idCode, row.idCode) << row.kind;
    EXPECT_EQ(s.cutPointCount, row.cutPoints) << row.kind;
    EXPECT_EQ(s.pointCount, 2) << row.kind;
    EXPECT_EQ(s.points[2], 7);
    EXPECT_EQ(s.exists, 1);
    EXPECT_EQ(s.fillColour, 1);
    EXPECT_EQ(s.branchCount, 1);
    EXPECT_EQ(s.sampleCount, 151);
  }
  RoundSurface s;
  InitRoundSurface(s, 9, 0, -1, 1, 1, -1, -1, 1, 2);
  // The hundreds are replaced, not added: kind 9 starts with code 3, which becomes 403 and then
  // 203, while the last digits stay.
  SetRoundSurfaceHundreds(s, 4);
  EXPECT_EQ(s.idCode, 403);
  SetRoundSurfaceHundreds(s, 2);
  EXPECT_EQ(s.idCode, 203);
  EXPECT_FALSE(IsLowRoundSurfaceKind(s));
  s.kind = 6;
  EXPECT_TRUE(IsLowRoundSurfaceKind(s));
}

TEST(PointListOps, CountedListAndCommonPoints) {
  // Entry 1 is the count and the points start at entry 3, so 9 at entry 5 has position 2. With a
  // length of 5 the list ends at entry 4 and 9 is out of reach, although the count still covers
  // it.
  const short list[] = {0, 3, 0, 7, 8, 9, 99};
  EXPECT_EQ(FindInCountedList(list, 7, 9), 2);
  EXPECT_EQ(FindInCountedList(list, 7, 99), -1);  // beyond the count
  EXPECT_EQ(FindInCountedList(list, 5, 9), -1);   // beyond the list
  const short a[] = {1, 2, 3, 4};
  const short b[] = {4, 3, 2};
  short out[2] = {-1, -1};
  // 2, 3 and 4 are all common, but the search stops once the two places in out are filled. The
  // order is that of the first list, hence 2 and 3 rather than 4 and 3.
  EXPECT_EQ(FindCommonPoints(a, 4, b, 3, out), 2);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 3);
  EXPECT_EQ(FindCommonPoints(a, 1, b, 3, out), 0);
}

}  // namespace
