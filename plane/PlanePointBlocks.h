#pragma once
// The point tables of a plane document: the position, the label record and the definition of every point slot up
// to the last point. They come before the history because the replay reads them: a free point's position and
// the position parameter of a point that slides on an object are not in its step.
#include <vector>

#include "base/BinaryIo.h"
#include "figure/PointTables.h"

struct PlanePointTables {
  std::vector<Point2> positions;
  std::vector<PointLabelRecord> labels;
  std::vector<PointDefinition> definitions;
};

// The int16 index of the last point (-1 for none), then the positions (two 80-bit reals each), the 17-byte label
// records and the 20-byte definitions of slots 0 to that index.
void WritePlanePointTables(BinWriter& out, const PointTables& points);
// Reads into `tables`. A last index outside -1 .. 7877, a count the data cannot hold, a position or parameter that
// is no finite number, a label code or marker kind out of range fail the reader: false.
bool ReadPlanePointTables(BinReader& in, PlanePointTables& tables);
// The same blocks without the leading index, for a document that keeps the last point's index among its
// settings: the slots of `tables` (0 to its last point), and a reader given that index.
void WritePlanePointTablesAfter(BinWriter& out, const PlanePointTables& tables);
bool ReadPlanePointTablesAfter(BinReader& in, int last, PlanePointTables& tables);
// The slots 0 to the figure's last point.
PlanePointTables CollectPlanePointTables(const PointTables& points);
// Puts the slots read into the figure's tables (emptied before), ready for the replay.
void TakeOverPlanePointTables(PointTables& points, const PlanePointTables& tables);
