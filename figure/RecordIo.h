#pragma once
// The file forms of the figure records: little-endian, packed, field by field. Link fields are written as zero
// and ignored when read. A reader fills the record only when the whole record was read and its counts fit the
// record's slots; otherwise it returns false and leaves the record as it was.
#include <cstddef>

#include "figure/CircleRecord.h"
#include "figure/ConstructionStep.h"
#include "figure/PointRecords.h"
#include "figure/RoundSurface.h"
#include "figure/SegmentRecord.h"
#include "kernel/Conic5Node.h"
#include "kernel/Face.h"
#include "base/BinaryIo.h"

inline constexpr std::size_t CONSTRUCTION_STEP_FILE_SIZE = 278;
inline constexpr std::size_t POINT_DEFINITION_FILE_SIZE = 20;
inline constexpr std::size_t POINT_LABEL_RECORD_FILE_SIZE = 17;
inline constexpr std::size_t SEGMENT_RECORD_FILE_SIZE = 113;
inline constexpr std::size_t CIRCLE_RECORD_FILE_SIZE = 143;
inline constexpr std::size_t FACE_FILE_SIZE = 62;
inline constexpr std::size_t ROUND_SURFACE_FILE_SIZE = 170;
inline constexpr std::size_t CONIC5_NODE_FILE_SIZE = 270;

void WriteConstructionStep(BinWriter& out, const ConstructionStep& step);
bool ReadConstructionStep(BinReader& in, ConstructionStep& step);

void WritePointDefinition(BinWriter& out, const PointDefinition& def);
bool ReadPointDefinition(BinReader& in, PointDefinition& def);

void WritePointLabelRecord(BinWriter& out, const PointLabelRecord& rec);
bool ReadPointLabelRecord(BinReader& in, PointLabelRecord& rec);

void WriteSegmentRecord(BinWriter& out, const SegmentRecord& seg);
bool ReadSegmentRecord(BinReader& in, SegmentRecord& seg);

void WriteCircleRecord(BinWriter& out, const CircleRecord& c);
bool ReadCircleRecord(BinReader& in, CircleRecord& c);

void WriteFace(BinWriter& out, const Face& f);
bool ReadFace(BinReader& in, Face& f);

void WriteRoundSurface(BinWriter& out, const RoundSurface& s);
bool ReadRoundSurface(BinReader& in, RoundSurface& s);

// The node's link is written as zero; a node read has no successor.
void WriteConic5Node(BinWriter& out, const Conic5Node& c);
bool ReadConic5Node(BinReader& in, Conic5Node& c);
