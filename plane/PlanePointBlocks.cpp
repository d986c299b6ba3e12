#include "plane/PlanePointBlocks.h"

#include <cmath>

#include "figure/RecordIo.h"

namespace {

constexpr std::size_t kPositionBytes = 20;
constexpr std::size_t kLabelBytes = 17;
constexpr std::size_t kDefinitionBytes = 20;

bool Finite(Real value) { return std::isfinite(value); }

bool SoundLabel(const PointLabelRecord& label) {
  return label.code >= -1 && label.code < LABEL_CODE_COUNT && label.marker >= 0 && label.marker < MARKER_KIND_COUNT;
}

}  // namespace

void WritePlanePointTables(BinWriter& out, const PointTables& points) {
  const int last = points.LastPoint();
  out.I16(static_cast<int16_t>(last));
  const PointArrays& arrays = points.Arrays();
  for (int i = 0; i <= last; ++i) {
    const Point2 p = i < arrays.planeCount ? arrays.plane[i] : Point2{};
    out.Real80(p.x);
    out.Real80(p.y);
  }
  for (int i = 0; i <= last; ++i) WritePointLabelRecord(out, points.LabelRecord(i));
  for (int i = 0; i <= last; ++i) WritePointDefinition(out, points.Definition(i));
}

bool ReadPlanePointTables(BinReader& in, PlanePointTables& tables) {
  const int last = in.I16();
  if (!in.Ok() || last < -1 || last > LAST_POINT_SLOT) {
    in.Fail();
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(last + 1);
  if (in.Remaining() < count * (kPositionBytes + kLabelBytes + kDefinitionBytes)) {
    in.Fail();
    return false;
  }
  tables.positions.resize(count);
  tables.labels.resize(count);
  tables.definitions.resize(count);
  for (Point2& p : tables.positions) {
    p.x = in.Real80();
    p.y = in.Real80();
    if (!Finite(p.x) || !Finite(p.y)) in.Fail();
  }
  for (PointLabelRecord& label : tables.labels) {
    if (!ReadPointLabelRecord(in, label) || !SoundLabel(label)) in.Fail();
  }
  for (PointDefinition& definition : tables.definitions) {
    if (!ReadPointDefinition(in, definition) || !Finite(definition.parameter)) in.Fail();
  }
  return in.Ok();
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
