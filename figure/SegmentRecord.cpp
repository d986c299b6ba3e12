/*
 * Builds and edits the ordered point list of a segment. Points sit in slots from 1, while callers
 * give and get positions from 0, so position k is slot k + 1. The functions that read the list
 * take its length from SafeCount, which keeps every slot index inside the array.
 */
#include "figure/SegmentRecord.h"

namespace {
// The count as a usable slot bound, whatever a damaged record holds.
int SafeCount(const SegmentRecord& seg) {
  if (seg.count < 0) return 0;
  // The largest result is 50, the last slot: a stored count of 60 is treated as 50.
  return seg.count < SEGMENT_POINT_SLOTS - 1 ? seg.count : SEGMENT_POINT_SLOTS - 1;
}
}  // namespace

void InitSegmentRecord(SegmentRecord& seg, short a, short b, short colour, short width, short style) {
  // Starting from a fresh record clears the extension flags and any points left from earlier use.
  seg = SegmentRecord{};
  seg.count = 2;
  seg.points[1] = a;
  seg.points[2] = b;
  seg.alive = 1;
  SetPenSpec(seg.pen, colour, width, style);
}

short SegmentLastPoint(const SegmentRecord& seg) {
  const int n = SafeCount(seg);
  return n > 0 ? seg.points[n] : short{-1};
}

int InsertSegmentPoint(SegmentRecord& seg, short p, int pos) {
  const int n = SafeCount(seg);
  if (n >= SEGMENT_POINT_SLOTS - 1 || pos < 0 || pos > n) return -1;
  // Runs from the top down so that no point is overwritten before it has moved. With n = 2 and pos
  // = 1, slot 2 moves to slot 3 and p takes slot 2; pos = n moves nothing and appends p as the new
  // end point.
  for (int slot = n; slot >= pos + 1; --slot) seg.points[slot + 1] = seg.points[slot];
  seg.points[pos + 1] = p;
  seg.count = static_cast<short>(n + 1);
  return pos;
}

int RemoveSegmentPoint(SegmentRecord& seg, short p) {
  const int position = FindSegmentPoint(seg, p);
  if (position < 0) return 0;
  const int n = SafeCount(seg);
  // A point that is absent has already returned 0, so 1 means that p is one of the last two
  // points.
  if (n <= 2) return 1;
  for (int slot = position + 1; slot < n; ++slot) seg.points[slot] = seg.points[slot + 1];
  // The freed slot is cleared because operator== compares every slot, the unused ones too.
  seg.points[n] = 0;
  seg.count = static_cast<short>(n - 1);
  return -1;
}

int FindSegmentPoint(const SegmentRecord& seg, short p) {
  const int n = SafeCount(seg);
  for (int slot = 1; slot <= n; ++slot) {
    // The first match wins if a point is listed twice.
    if (seg.points[slot] == p) return slot - 1;
  }
  return -1;
}

int CountSharedSegmentPoints(const SegmentRecord& s, const SegmentRecord& t) {
  int shared = 0;
  const int n = SafeCount(s);
  for (int slot = 1; slot <= n && shared < 2; ++slot) {
    if (FindSegmentPoint(t, s.points[slot]) >= 0) ++shared;
  }
  return shared;
}
