#pragma once
// The Voronoi cells of a few sites inside a world rectangle: every cell is the part of the rectangle nearer to its
// site than to any other site, a convex polygon cut out of the rectangle by the perpendicular bisectors. Pure
// computation, free of windows: the window hands the polygons to its canvas.
#include <cstddef>
#include <span>
#include <vector>

#include "draw/View.h"
#include "kernel/Point.h"

// The most sites a Voronoi window shows.
inline constexpr int VORONOI_SITE_LIMIT = 24;

// The cell of sites[index] in the box, counter-clockwise; empty when no part of the box is nearer to that site
// than to the others. Sites at exactly the same place own one cell together: the first of them in the list gets
// it and the later ones get none, so nothing divides by their zero distance.
std::vector<Point2> VoronoiCell(std::span<const Point2> sites, std::size_t index, const WorldRect& box);

// The part of the convex polygon on the side of the line through M with normal n where (X - M) . n <= 0; the
// points on the line stay. Counter-clockwise stays counter-clockwise.
std::vector<Point2> KeepNearSide(const std::vector<Point2>& polygon, Point2 M, Point2 n);
