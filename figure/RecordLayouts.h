/*
 * Hands the fields of each record, one after another, to a visitor that decides what happens to
 * them: writing, reading or adding up bytes. Pens and points have descriptions of their own, which
 * the larger records reach by passing the whole member to Field. The order of the calls is the
 * file format, so moving a line changes how existing files are read. The size checks catch a lost
 * or added field but not two swapped fields of equal size.
 */
#pragma once
// The file layout of each figure record: its fields in file order, as DescribeFields (base/RecordFields.h). The
// record readers and writers (RecordIo.h) and their size checks all walk these descriptions, so a field is read
// in the order it is written.
#include <cstddef>

#include "base/RecordFields.h"
#include "figure/CircleRecord.h"
#include "figure/ConstructionStep.h"
#include "figure/PointRecords.h"
#include "figure/RoundSurface.h"
#include "figure/SegmentRecord.h"
#include "kernel/Conic5Node.h"
#include "kernel/Face.h"
#include "kernel/PenSpec.h"
#include "kernel/Point.h"

inline constexpr std::size_t RECORD_LINK_FILE_SIZE = 4;  // a list link, written as zeros

// The record type is a template parameter so that one description serves both the writer's const
// record and the reader's mutable one.
template <typename Fields, RecordOf<PenSpec> Pen>
constexpr void DescribeFields(Fields& io, Pen& pen) {
  io.Field(pen.color);
  io.Field(pen.width);
  io.Field(pen.style);
}

template <typename Fields, RecordOf<Point2> Point>
constexpr void DescribeFields(Fields& io, Point& p) {
  io.Field(p.x);
  io.Field(p.y);
}

template <typename Fields, RecordOf<Point3> Point>
constexpr void DescribeFields(Fields& io, Point& p) {
  io.Field(p.x);
  io.Field(p.y);
  io.Field(p.z);
}

template <typename Fields, RecordOf<ConstructionStep> Step>
constexpr void DescribeFields(Fields& io, Step& step) {
  io.Field(step.sequence);
  io.Field(step.code);
  io.Field(step.operands);
  io.Field(step.reals);
  io.Field(step.pointMark);
  io.Field(step.segmentMark);
  io.Field(step.circleMark);
  io.Field(step.variant);
  // The texts take 3 x 41 = 123 bytes and the link 4, which leaves 151 of the step's 278 bytes for
  // the fields above.
  io.TerminatedText(step.text);  // three fixed text fields of 41 bytes, each ending inside its field
  io.Link(RECORD_LINK_FILE_SIZE);
}

template <typename Fields, RecordOf<PointDefinition> Definition>
constexpr void DescribeFields(Fields& io, Definition& def) {
  io.Field(def.group);
  io.Field(def.references);
  io.Field(def.parameter);
}

template <typename Fields, RecordOf<PointLabelRecord> Label>
constexpr void DescribeFields(Fields& io, Label& rec) {
  io.Field(rec.code);
  io.Field(rec.shown);
  io.Field(rec.marker);
  io.Field(rec.boxLeft);
  io.Field(rec.boxTop);
  io.Field(rec.boxWidth);
  io.Field(rec.boxHeight);
  io.Field(rec.offsetX);
  io.Field(rec.offsetY);
}

template <typename Fields, RecordOf<SegmentRecord> Segment>
constexpr void DescribeFields(Fields& io, Segment& seg) {
  io.Field(seg.count);
  // All 51 slots are stored whatever the count, the unused slot 0 too, so the record has a fixed
  // size: 2 for the count, 102 for the slots, 3 for the flags and 6 for the pen give 113.
  io.Field(seg.points);
  io.Field(seg.extendsAfterLast);
  io.Field(seg.extendsBeforeFirst);
  io.Field(seg.alive);
  io.Field(seg.pen);
}

template <typename Fields, RecordOf<CircleRecord> Circle>
constexpr void DescribeFields(Fields& io, Circle& c) {
  io.Field(c.count);
  io.Field(c.centre);
  io.Field(c.points);
  io.Field(c.full);
  io.Field(c.arcAngle);
  io.Field(c.alive);
  io.Field(c.secondFlag);
  io.Field(c.reference);
  io.Field(c.pen);
}

template <typename Fields, RecordOf<Face> FlatFace>
constexpr void DescribeFields(Fields& io, FlatFace& f) {
  io.Field(f.vertexCount);
  io.Field(f.exists);
  io.Field(f.vertices);
  io.Field(f.fillColor);
  io.Field(f.pen);
  io.Field(f.flag);
}

template <typename Fields, RecordOf<RoundSurface> Surface>
constexpr void DescribeFields(Fields& io, Surface& s) {
  io.Field(s.kind);
  io.Field(s.pointCount);
  io.Field(s.idCode);
  io.Field(s.points);
  io.Field(s.fillColour);
  io.Field(s.transparent);
  io.Field(s.pen);
  // The four reals here and the nine of the frame vectors fill 130 of the record's 170 bytes, so a
  // real takes 10 bytes in the file, whatever its size in memory.
  io.Field(s.r);
  // Frame vectors and cut points are stored although they are derived data, so a record read back
  // holds the values it had when written.
  io.Field(s.u);
  io.Field(s.exists);
  io.Field(s.variant);
  io.Field(s.cutPoints);
  // The reader refuses the whole record when this count is outside 0..4.
  io.Field(s.cutPointCount);
  io.Field(s.branchCount);
  io.Field(s.sampleCount);
}

template <typename Fields, RecordOf<Conic5Node> Conic>
constexpr void DescribeFields(Fields& io, Conic& c) {
  io.Field(c.points);
  io.Field(c.colour);
  io.Field(c.kind);
  io.Field(c.normalPoints);
  io.Field(c.coefficients);
  io.Field(c.axisAngle);
  io.Field(c.furtherValues);
  io.Field(c.classified);
  io.Field(c.circleFlag);
  io.Link(RECORD_LINK_FILE_SIZE);  // the list link: a node read has no successor
}
