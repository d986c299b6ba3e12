#pragma once
// The point tables of a document that keeps a figure's points by slot: the position, the label record and the
// definition of every slot up to the last point, as three blocks one after the other (the positions, then the
// 17-byte label records, then the 20-byte definitions). The plane documents keep plane positions, the spherical
// ones unit vectors; the blocks are read and written alike, for any tables with `positions`, `labels` and
// `definitions`. They come before the history because the replay reads them: a free point's position and the
// parameter of a point that slides on an object are not in its step.
#include <cmath>
#include <cstddef>

#include "base/BinaryIo.h"
#include "figure/LabelCode.h"
#include "figure/PointRecords.h"
#include "figure/PointTables.h"
#include "figure/RecordIo.h"
#include "figure/RecordLayouts.h"
#include "kernel/Point.h"

inline bool FinitePosition(const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool FinitePosition(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
inline bool FiniteDefinitionParameter(const PointDefinition& definition) { return std::isfinite(definition.parameter); }
// What a document stores for a point's position and definition. A replay may leave a constructed point at no
// finite place (a damaged step of an accepted file); the readers refuse such a number, so it is stored as the origin
// and a parameter of 0: the replay of the reopened file computes that point again, and the file opens.
template <typename P>
P StoredPosition(const P& p) {
  return FinitePosition(p) ? p : P{};
}
inline PointDefinition StoredDefinition(PointDefinition definition) {
  if (!FiniteDefinitionParameter(definition)) definition.parameter = 0;
  return definition;
}
// A label record as a document may hold it: a label code or -1 (none), a marker kind in range.
inline bool SoundPointLabelRecord(const PointLabelRecord& label) {
  return label.code >= -1 && label.code < LABEL_CODE_COUNT && label.marker >= 0 && label.marker < MARKER_KIND_COUNT;
}

template <typename Tables>
void WritePointSlotTables(BinWriter& out, const Tables& tables) {
  for (const auto& p : tables.positions) WriteRecord(out, p);
  for (const PointLabelRecord& label : tables.labels) WriteRecord(out, label);
  for (const PointDefinition& definition : tables.definitions) WriteRecord(out, definition);
}

// Reads slots 0..last into `tables`. A last index outside -1 .. 7877, a count the bytes left cannot hold, a
// position or parameter that is no finite number, a label code or marker kind out of range fail the reader: false.
template <typename Tables>
bool ReadPointSlotTables(BinReader& in, int last, Tables& tables) {
  using SlotPosition = typename decltype(tables.positions)::value_type;
  constexpr std::size_t kSlotBytes =
      FileSizeOf<SlotPosition>() + POINT_LABEL_RECORD_FILE_SIZE + POINT_DEFINITION_FILE_SIZE;
  if (!in.Ok() || last < -1 || last > LAST_POINT_SLOT) {
    in.Fail();
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(last + 1);
  if (in.Remaining() / kSlotBytes < count) {
    in.Fail();
    return false;
  }
  tables.positions.resize(count);
  tables.labels.resize(count);
  tables.definitions.resize(count);
  // A record that is short or unsound fails the reader, and every later read then fails too.
  const auto finite = [](const SlotPosition& p) { return FinitePosition(p); };
  for (SlotPosition& p : tables.positions) ReadRecord(in, p, finite);
  for (PointLabelRecord& label : tables.labels) ReadRecord(in, label, SoundPointLabelRecord);
  for (PointDefinition& definition : tables.definitions) ReadRecord(in, definition, FiniteDefinitionParameter);
  return in.Ok();
}
