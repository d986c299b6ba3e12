#pragma once
// Small plane tests of the windows' interactive code: pixels in a projected face, points in a convex
// polygon, the first edge of a polyline that a ray meets, and the mirror image of a direction.
#include <cstdint>

#include "kernel/Point.h"

// A pixel position.
struct IntPoint2 {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Even-odd test of the pixel (x, y) against the closed polygon vertices[0 .. count-1]. Writes
// vertices[0] into vertices[count]: the array needs room for count + 1 points. False below 3 vertices.
bool PointInIntPolygon(std::int32_t x, std::int32_t y, IntPoint2* vertices, int count);

// True when P lies strictly inside the convex polygon vertices[0 .. n-1], in either orientation;
// vertices[n] must hold vertices[0] again. A point on the line of an edge (within EPS_COINCIDE) is
// not inside.
bool PointInConvexPolygon2(const Point2* vertices, int n, Point2 P);

// The first edge, in order, of the polyline vertices[0 .. edgeCount] that the ray from A through B
// meets (strictly beyond A; B does not bound the ray). hit is the meeting point, index the number k
// of the edge vertices[k-1] -> vertices[k] (1 .. edgeCount), s the position on it (0 at
// vertices[k-1], 1 at vertices[k]). False when A and B coincide or no edge is met.
bool SegmentHitsPolyline2(Point2 A, Point2 B, short edgeCount, const Point2* vertices, Point2& hit, short& index,
                          Real& s);

// Replaces the direction D by its mirror image in the line through the origin with direction m.
// False, D unchanged, when m has (nearly) zero length.
bool ReflectDirection2(Point2& D, Point2 m);
