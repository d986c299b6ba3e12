#pragma once
// Volume and surface area of the convex hull of a set of space points, summed over the hull's faces
// as pyramids with their apex at the centroid of the points.
#include "kernel/Point.h"

class RandomRealSource;

// result = the volume (volumeFlag set) or the surface area (clear) of the convex hull of
// points[0 .. n-1]; 0 when the points span no hull (all on one line or at one place). Points all in
// one plane give volume 0 and twice the area of their planar hull (the hull's front and back). The
// generator only picks where the hull's walk starts; the result does not depend on it.
void VolumeAndSurface(const Point3* points, short n, Real& result, bool volumeFlag, RandomRealSource& random);

// With the flag, the volume of the pyramid with the apex over the flat polygon polygon[0 .. count-1];
// without it, the polygon's area. 0 for fewer than 3 vertices or no area.
// Plane and area come from the area vector sum((p[i] - p[0]) x (p[i+1] - p[0])): collinear leading
// vertices do no harm, and a polygon far from the origin keeps its precision.
Real PyramidVolume3(Point3 apex, const Point3* polygon, int count, bool volumeFlag);
