/*
 * Turns figure and node records into their packed file form and back. Each pair of functions hands
 * its record to WriteRecord or ReadRecord, which walk the fields that DescribeFields lists for
 * that type. Where a record carries a count of used slots, its reader also passes a check, so a
 * damaged count is refused before other code uses it as an index.
 */
#include "figure/RecordIo.h"

#include "figure/RecordLayouts.h"

// The layouts give the documented sizes.
static_assert(FileSizeOf<ConstructionStep>() == CONSTRUCTION_STEP_FILE_SIZE);
// A size that no longer matches stops the build, so a field cannot be added, dropped or widened
// without the file size being changed on purpose.
static_assert(FileSizeOf<PointDefinition>() == POINT_DEFINITION_FILE_SIZE);
static_assert(FileSizeOf<PointLabelRecord>() == POINT_LABEL_RECORD_FILE_SIZE);
static_assert(FileSizeOf<SegmentRecord>() == SEGMENT_RECORD_FILE_SIZE);
static_assert(FileSizeOf<CircleRecord>() == CIRCLE_RECORD_FILE_SIZE);
static_assert(FileSizeOf<Face>() == FACE_FILE_SIZE);
static_assert(FileSizeOf<RoundSurface>() == ROUND_SURFACE_FILE_SIZE);
static_assert(FileSizeOf<Conic5Node>() == CONIC5_NODE_FILE_SIZE);

void WriteConstructionStep(BinWriter& out, const ConstructionStep& step) { WriteRecord(out, step); }

bool ReadConstructionStep(BinReader& in, ConstructionStep& step) { return ReadRecord(in, step); }

void WritePointDefinition(BinWriter& out, const PointDefinition& def) { WriteRecord(out, def); }

bool ReadPointDefinition(BinReader& in, PointDefinition& def) { return ReadRecord(in, def); }

void WritePointLabelRecord(BinWriter& out, const PointLabelRecord& rec) { WriteRecord(out, rec); }

bool ReadPointLabelRecord(BinReader& in, PointLabelRecord& rec) { return ReadRecord(in, rec); }

void WriteSegmentRecord(BinWriter& out, const SegmentRecord& seg) { WriteRecord(out, seg); }

bool ReadSegmentRecord(BinReader& in, SegmentRecord& seg) {
  // The bound is strict because slot 0 holds no point: a count of 50 uses slots 1..50, while 51
  // would reach past the array.
  return ReadRecord(in, seg, [](const SegmentRecord& s) { return s.count >= 0 && s.count < SEGMENT_POINT_SLOTS; });
}

void WriteCircleRecord(BinWriter& out, const CircleRecord& c) { WriteRecord(out, c); }

bool ReadCircleRecord(BinReader& in, CircleRecord& c) {
  // Here the count may equal the number of slots, unlike the segment's.
  return ReadRecord(in, c, [](const CircleRecord& r) { return r.count >= 0 && r.count <= CIRCLE_POINT_SLOTS; });
}

void WriteFace(BinWriter& out, const Face& f) { WriteRecord(out, f); }

bool ReadFace(BinReader& in, Face& f) {
  return ReadRecord(in, f, [](const Face& r) { return r.vertexCount >= 0 && r.vertexCount <= FACE_MAX_VERTICES; });
}

void WriteRoundSurface(BinWriter& out, const RoundSurface& s) { WriteRecord(out, s); }

bool ReadRoundSurface(BinReader& in, RoundSurface& s) {
  // 4 is the length of cutPoints.
  return ReadRecord(in, s, [](const RoundSurface& r) { return r.cutPointCount >= 0 && r.cutPointCount <= 4; });
}

void WriteConic5Node(BinWriter& out, const Conic5Node& c) { WriteRecord(out, c); }

bool ReadConic5Node(BinReader& in, Conic5Node& c) { return ReadRecord(in, c); }
