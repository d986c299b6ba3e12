#pragma once
// The part of a disk that is there. A disk record draws its circle from the rim point through the share r1 of a
// whole turn; when that share is less than a turn (the section of a hemisphere or spherical segment whose circle
// leaves the solid), the disk is the region between the drawn arc and the chord that joins the arc's ends. The
// picture fills that region, the hidden-point test and the shaded mode meet only it.
#include "kernel/Point.h"

struct DiskPart {
  bool whole = true;
  Point3 middle;   // unit vector from the centre toward the middle of the drawn arc
  Real chord = 0;  // signed distance of the chord from the centre along `middle`
};

// The kept part of the disk of centre O drawn from O + u1 toward O + u2 (u1 and u2 perpendicular, of one length)
// through the share `turn` of a whole turn (negative: the other way round). A share of a whole turn or more is the
// whole disk.
DiskPart KeptPartOfDisk(const Point3& u1, const Point3& u2, Real turn);

// Whether the point at `offset` from the disk's centre, taken in the disk's plane, lies on the kept side of the
// chord (within `slack`). The caller tests the radius.
inline bool InKeptPart(const DiskPart& part, const Point3& offset, Real slack) {
  if (part.whole) return true;
  const Real along = offset.x * part.middle.x + offset.y * part.middle.y + offset.z * part.middle.z;
  return along >= part.chord - slack;
}
