#pragma once
// Area and perimeter of polygons on a sphere, and the volumes of a sphere and a circular cone.
// Areas are on the unit sphere (steradians), lengths are arcs in radians.
#include "kernel/Point.h"

// out = (area, perimeter) of the closed polygon of unit points points[0 .. last], by Gauss-Bonnet:
// 2 pi minus the size of the sum of the turning angles, whichever way round the polygon runs.
// Writes copies of points[0] and points[1] into points[last + 1] and points[last + 2]: the array
// needs last + 3 entries.
void SphericalPolygonAreaPerimeter(Point3* points, int last, Point2& out);

// Solid angle of the polygon points[1 .. n] seen from the centre points[0]. The vertices are replaced,
// in place, by their unit directions from the centre; the array needs n + 3 entries. 0 when a vertex
// coincides with the centre.
Real SphericalPolygonArea(Point3* points, int n);

// Volume of the sphere about points[0] through points[1].
Real SphereVolume3(const Point3 points[2]);

// Volume of the circular cone with base centre points[0], a point points[1] of the base circle and
// apex points[2].
Real ConeVolume3(const Point3 points[3]);
