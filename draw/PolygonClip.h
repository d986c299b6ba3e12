#pragma once
// The part of a closed polygon that lies inside an axis-parallel box, as one closed polygon that a fill can paint:
// the polygon's own vertices inside the box, the points where its boundary leaves and re-enters the box, and
// between them the box corners the boundary really goes round while it is outside.
//
// Which corners are passed is decided by how far the outside stretch of the boundary turns about the box's centre,
// so every point inside the box keeps the winding number it had in the polygon: the clipped polygon fills the same
// region of the box as the original, also for concave and self-crossing polygons, for boundaries that wrap round
// several corners, and for a polygon that encloses the whole box without crossing it (that gives the box itself).
#include <span>
#include <vector>

#include "draw/View.h"

// The polygon points[0 .. n-1] (closed: the last vertex joins the first) cut to the closed box. Empty when no
// point of the box lies inside the polygon. When the first vertex is inside the box the result starts at the
// second vertex and ends with the first, so a polygon wholly inside comes back as it was, turned by one place.
std::vector<Point2> ClipPolygonToBox(const WorldRect& box, std::span<const Point2> points);

// The box fills are cut to when they are printed or exported: the view shrunk on every side by 0.00001 of its half
// width, so that every inserted corner lies inside the view.
WorldRect PolygonClipBox(const View& view);

// ClipPolygonToBox with PolygonClipBox(view).
std::vector<Point2> ClipPolygonToView(const View& view, std::span<const Point2> points);
