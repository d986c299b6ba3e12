#pragma once
// A circle or arc: its centre, the defining point (slot 1) and the further points that lie on it.
#include "kernel/PenSpec.h"
#include "kernel/Point.h"

inline constexpr int CIRCLE_POINT_SLOTS = 50;
// Arcs whose angle exceeds this many degrees in magnitude are full circles.
inline constexpr Real FULL_CIRCLE_DEGREES = 359.99999;

struct CircleRecord {
  short count = 0;   // n: points listed after the centre, 1..50
  short centre = -1;
  short points[CIRCLE_POINT_SLOTS] = {};  // points[0] is slot 1
  unsigned char full = 0;
  Real arcAngle = 0;  // degrees, 360 for a full circle
  unsigned char alive = 0;
  unsigned char secondFlag = 0;
  Point2 reference;
  PenSpec pen;

  bool operator==(const CircleRecord&) const = default;
};

// Centre and slots 1..3 = p1, p2, p3 (p2 and p3 may be -1); n = the highest slot holding a point; the arc
// angle; alive; second flag 1; reference point zero; pen (0, 0, 0).
void InitCircleRecord(CircleRecord& c, short centre, short p1, Real angle, short p2, short p3);
// Stores the angle; the full-circle flag says whether its magnitude exceeds 359.99999 degrees.
void SetCircleArcAngle(CircleRecord& c, Real angle);
// Appends p; 0 (refused) when 50 points are listed already, else 1.
int AddCirclePoint(CircleRecord& c, short p);
// The slot 1..n holding p, or -1 (the centre is not searched).
int FindCirclePoint(const CircleRecord& c, short p);
// 0 when p is not listed; 1 (refused) when it is the only listed point; else removes it and returns -1.
int RemoveCirclePoint(CircleRecord& c, short p);
