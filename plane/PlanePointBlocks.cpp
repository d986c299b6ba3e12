/*
 * Moves the point slots of a figure between its live tables and three parallel vectors, and hands
 * those to the shared slot reader and writer. Saving collects the slots and then writes them;
 * loading fills a PlanePointTables first and puts it into the figure in a separate call.
 */
#include "plane/PlanePointBlocks.h"

#include "figure/PointSlotTables.h"

PlanePointTables CollectPlanePointTables(const PointTables& points) {
  PlanePointTables tables;
  const int last = points.LastPoint();
  const PointArrays& arrays = points.Arrays();
  for (int i = 0; i <= last; ++i) {
    // A slot at or past planeCount has no stored position and gets a zero point, so the three
    // vectors stay equally long; TakeOverPlanePointTables indexes them all by the length of
    // positions.
    tables.positions.push_back(i < arrays.planeCount ? StoredPosition(arrays.plane[i]) : Point2{});
    tables.labels.push_back(points.LabelRecord(i));
    tables.definitions.push_back(StoredDefinition(points.Definition(i)));
  }
  return tables;
}

void WritePlanePointTablesAfter(BinWriter& out, const PlanePointTables& tables) { WritePointSlotTables(out, tables); }

void WritePlanePointTables(BinWriter& out, const PointTables& points) {
  out.I16(static_cast<int16_t>(points.LastPoint()));
  WritePlanePointTablesAfter(out, CollectPlanePointTables(points));
}

bool ReadPlanePointTablesAfter(BinReader& in, int last, PlanePointTables& tables) {
  return ReadPointSlotTables(in, last, tables);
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
