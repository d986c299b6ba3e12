/*
 * Checks that a point list holds only -1 or valid slot numbers.
 */
#include "figure/FigureFileLayout.h"

#include <algorithm>

#include "figure/PointTables.h"

bool SoundPointList(const FigurePointList& list) {
  return std::all_of(list.begin(), list.end(), [](int16_t point) { return point >= -1 && point <= LAST_POINT_SLOT; });
}
