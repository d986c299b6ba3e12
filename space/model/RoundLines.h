#pragma once
// Where a straight path from A towards B meets a round surface of a space figure: a sphere (also a hemisphere or a
// spherical segment), a disk, or the lateral surface of a cylinder, frustum or cone; and the centroid of a flat
// face. The intersection steps create the meeting points from them and the shaded view asks them per pixel, so
// they are closed-form, read the surface's frame as its updater left it, and allocate nothing.
#include <limits>

#include "base/Real.h"
#include "kernel/Point.h"

class SpaceFigure;
struct Face;

// Bits of the hit mask: the first meeting point (the larger line parameter for a sphere, the nearer one for the
// lateral surfaces) counts, the second counts.
inline constexpr short ROUND_HIT_FIRST = 1;
inline constexpr short ROUND_HIT_SECOND = 2;
// No end to a path: the whole ray from A through B.
inline constexpr Real ROUND_PATH_UNLIMITED = std::numeric_limits<Real>::infinity();

// The segment AB against the sphere of record `index`: true when a meeting point strictly inside AB lies on the
// part of the sphere that the record keeps (all of it, the half towards the pole, or the cap beyond its cut). With
// outputs the two meeting points of the line are written (whether they count or not) and the mask tells which
// count; touching counts for nothing.
bool IntersectSegmentSphere(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, short* mask,
                            Point3* points);

// The segment AB (ends included) against the disk of record `index`, its rim within 1e-13 included; a segment in
// the disk's plane never meets it. The meeting point is written when asked for.
bool IntersectSegmentDisk(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, Point3* point);

// The path A + t (B - A), t > 0 and t < tLimit (no limit: the whole ray from A, as the shaded view needs it; 1:
// the segment, as a hiding test needs it), against the lateral surface of record `index` strictly between its base
// and top planes. With `mask` the points that count are flagged and written to `points` (two); `reals` (four) gets
// the two path parameters and, for each counted point, the shading factor |n . (B - A)| with n the unit outward
// normal there. A path parallel to the generators of a cone meets it once and reports that point in both bits.
bool IntersectSegmentConeCylinder(const SpaceFigure& figure, int index, const Point3& A, const Point3& B, short* mask,
                                  Point3* points, Real* reals, Real tLimit = ROUND_PATH_UNLIMITED);

// The average of a face's vertices (a face of no vertices gives the origin).
Point3 ComputeFaceCentroid(const SpaceFigure& figure, const Face& face);
