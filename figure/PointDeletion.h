#pragma once
// What deleting a point does to the point tables, the same in every window kind's deletion step.
#include "figure/PointTables.h"

// Point i stops existing and frees its label when it still bears it; its definition, label record (shown byte,
// marker, offsets) and coordinates stay with the slot. False, with nothing changed, when it did not exist.
inline bool DeletePoint(PointTables& points, int i) {
  if (!points.PointExists(i)) return false;
  const short code = points.LabelRecord(i).code;
  if (points.PointOfLabel(code) == i) points.SetLabelMapEntry(code, -1);
  points.SetAlive(i, false);
  return true;
}
