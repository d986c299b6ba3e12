/*
 * Keeps the points of a circle packed from slot 1; searching, appending and removing all work on a
 * count clamped to the array.
 */
#include "figure/CircleRecord.h"

namespace {
int SafeCount(const CircleRecord& c) {
  if (c.count < 0) return 0;
  return c.count < CIRCLE_POINT_SLOTS ? c.count : CIRCLE_POINT_SLOTS;
}
}  // namespace

void InitCircleRecord(CircleRecord& c, short centre, short p1, Real angle, short p2, short p3) {
  c = CircleRecord{};
  c.centre = centre;
  c.points[0] = p1;
  c.points[1] = p2;
  c.points[2] = p3;
  // The highest given slot decides, even past a gap: p2 = -1 with p3 = 7 gives 3.
  c.count = p3 >= 0 ? 3 : (p2 >= 0 ? 2 : 1);
  SetCircleArcAngle(c, angle);
  c.alive = 1;
  c.secondFlag = 1;
}

void SetCircleArcAngle(CircleRecord& c, Real angle) {
  c.arcAngle = angle;
  c.full = (angle > FULL_CIRCLE_DEGREES || angle < -FULL_CIRCLE_DEGREES) ? 1 : 0;
}

int AddCirclePoint(CircleRecord& c, short p) {
  const int n = SafeCount(c);
  if (n >= CIRCLE_POINT_SLOTS) return 0;
  c.points[n] = p;
  c.count = static_cast<short>(n + 1);
  return 1;
}

int FindCirclePoint(const CircleRecord& c, short p) {
  const int n = SafeCount(c);
  for (int i = 0; i < n; ++i) {
    if (c.points[i] == p) return i + 1;
  }
  return -1;
}

int RemoveCirclePoint(CircleRecord& c, short p) {
  const int slot = FindCirclePoint(c, p);
  if (slot < 0) return 0;
  const int n = SafeCount(c);
  if (n <= 1) return 1;
  // Later points move down to close the gap: removing slot 2 of 4 brings slots 3 and 4 to 2 and 3.
  for (int i = slot - 1; i < n - 1; ++i) c.points[i] = c.points[i + 1];
  c.points[n - 1] = 0;
  c.count = static_cast<short>(n - 1);
  return -1;
}
