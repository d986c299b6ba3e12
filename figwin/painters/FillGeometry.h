#pragma once
// The outlines that the fills paint, computed without a window: the boundary of a hyperbolic polygon (its sides
// drawn as arcs of their carrying circles or as straight segments), the boundary of a disk or circular sector, and
// the barycentric weights of the colour triangle.
#include <span>
#include <vector>

#include "draw/View.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

// The boundary of the hyperbolic polygon through `vertices` (closed) in the model: each curved side as its sampled
// arc without its last point, each straight side (also a side whose two vertices coincide) as its first vertex.
// The points are the distinct polygon points in order.
std::vector<Point2> HyperbolicPolygonOutline(const View& view, HyperbolicModel model, std::span<const Point2> vertices);

// The boundary of the disk (`degrees` 360) or sector about Z from S counter-clockwise through `degrees`; a negative
// angle describes the sector from its other end. A sector ends with Z.
struct CircleRegion {
  Point2 start;           // S, moved to the sector's counter-clockwise start for a negative angle
  Real radius = 0;
  Real degrees = 0;       // non-negative; 360 for the full disk (anything above 359.9999)
  bool full = false;
  bool empty = false;     // radius below 1e-16, or a sector below 1e-13 degrees: nothing is painted
  bool leavesView = false;  // a sampled point lies outside the view, or (a sector) Z does
  std::vector<Point2> outline;  // the sampled arc (and Z for a sector); empty for `empty`
};
CircleRegion CircleRegionOutline(const View& view, Point2 Z, Point2 S, Real degrees);

// The barycentric weights of P in the triangle ABC: w[0] the area of PBC, w[1] of PCA, w[2] of PAB (never
// negative), total their sum, largest the largest of them. False when total is below 1e-16 (the weights are left
// unscaled); otherwise the weights and largest are divided by total. Inside the triangle they are P's barycentric
// coordinates; outside they still sum to 1.
bool BarycentricWeights(Point2 A, Point2 B, Point2 C, Point2 P, Real w[3], Real& total, Real& largest);
