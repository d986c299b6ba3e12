#include "plane/PlanePointBlocks.h"

#include <cmath>

#include "figure/RecordIo.h"
#include "figure/RecordLayouts.h"

namespace {

constexpr std::size_t kSlotBytes = FileSizeOf<Point2>() + POINT_LABEL_RECORD_FILE_SIZE + POINT_DEFINITION_FILE_SIZE;

bool Finite(Real value) { return std::isfinite(value); }

bool FinitePosition(const Point2& p) { return Finite(p.x) && Finite(p.y); }

bool FiniteParameter(const PointDefinition& definition) { return Finite(definition.parameter); }

bool SoundLabel(const PointLabelRecord& label) {
  return label.code >= -1 && label.code < LABEL_CODE_COUNT && label.marker >= 0 && label.marker < MARKER_KIND_COUNT;
}

}  // namespace

PlanePointTables CollectPlanePointTables(const PointTables& points) {
  PlanePointTables tables;
  const int last = points.LastPoint();
  const PointArrays& arrays = points.Arrays();
  for (int i = 0; i <= last; ++i) {
    tables.positions.push_back(i < arrays.planeCount ? arrays.plane[i] : Point2{});
    tables.labels.push_back(points.LabelRecord(i));
    tables.definitions.push_back(points.Definition(i));
  }
  return tables;
}

void WritePlanePointTablesAfter(BinWriter& out, const PlanePointTables& tables) {
  for (const Point2& p : tables.positions) WriteRecord(out, p);
  for (const PointLabelRecord& label : tables.labels) WriteRecord(out, label);
  for (const PointDefinition& definition : tables.definitions) WriteRecord(out, definition);
}

void WritePlanePointTables(BinWriter& out, const PointTables& points) {
  out.I16(static_cast<int16_t>(points.LastPoint()));
  WritePlanePointTablesAfter(out, CollectPlanePointTables(points));
}

bool ReadPlanePointTablesAfter(BinReader& in, int last, PlanePointTables& tables) {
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
  for (Point2& p : tables.positions) ReadRecord(in, p, FinitePosition);
  for (PointLabelRecord& label : tables.labels) ReadRecord(in, label, SoundLabel);
  for (PointDefinition& definition : tables.definitions) ReadRecord(in, definition, FiniteParameter);
  return in.Ok();
}

bool ReadPlanePointTables(BinReader& in, PlanePointTables& tables) {
  const int last = in.I16();
  return ReadPlanePointTablesAfter(in, last, tables);
}

void TakeOverPlanePointTables(PointTables& points, const PlanePointTables& tables) {
  PointArrays arrays = points.Arrays();
  for (std::size_t i = 0; i < tables.positions.size(); ++i) {
    const int slot = static_cast<int>(i);
    if (arrays.plane != nullptr && slot < arrays.planeCount) arrays.plane[slot] = tables.positions[i];
    points.LabelRecord(slot) = tables.labels[i];
    points.Definition(slot) = tables.definitions[i];
  }
}
