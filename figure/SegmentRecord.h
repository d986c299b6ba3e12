#pragma once
// A segment, ray or line of a plane or spherical figure with the points that lie on it, in their order along
// the line: slot 1 and slot n are the end points. Deleted records stay in the table with alive 0.
#include "kernel/PenSpec.h"

inline constexpr int SEGMENT_POINT_SLOTS = 51;  // slot 0 is unused; slots 1..50 hold points

struct SegmentRecord {
  short count = 0;  // n, 2 when made
  short points[SEGMENT_POINT_SLOTS] = {};
  unsigned char extendsAfterLast = 0;   // beyond slot n: rays and lines
  unsigned char extendsBeforeFirst = 0; // beyond slot 1: lines
  unsigned char alive = 0;
  PenSpec pen;

  bool operator==(const SegmentRecord&) const = default;
};

// Count 2, slots 1 and 2 = a and b, no extensions, alive, the pen.
void InitSegmentRecord(SegmentRecord& seg, short a, short b, short colour, short width, short style);
// The point in slot n (-1 for a record without points).
short SegmentLastPoint(const SegmentRecord& seg);
// Moves slots pos+1..n up by one and puts p into slot pos+1; returns pos. A full record (50 points) or a
// position outside 0..n refuses the point and returns -1.
int InsertSegmentPoint(SegmentRecord& seg, short p, int pos);
// 0 when p is not on the segment; 1 (refused, nothing changes) when the segment has only two points; else
// removes p, the later slots move down, and returns -1.
int RemoveSegmentPoint(SegmentRecord& seg, short p);
// Position of p counted from 0 (slot 1 is position 0), or -1.
int FindSegmentPoint(const SegmentRecord& seg, short p);
// How many points of s lie on t; counting stops at 2.
int CountSharedSegmentPoints(const SegmentRecord& s, const SegmentRecord& t);
