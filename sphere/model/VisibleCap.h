#pragma once
// The part of the unit sphere that faces the eye, and the outlines of filled regions clipped to it.
//
// The eye E stands outside the sphere; a point X of the sphere is seen when E . X > 1. The rim, the outline of the
// sphere seen from the eye, is the circle where E . X = 1: its centre lies on the line of sight through the
// origin at 1 / rho from it (rho the eye's distance from the point it looks at, the origin), and its radius is
// sqrt(1 - 1 / rho^2).
//
// A filled region of the sphere (a spherical polygon, a circle's cap or sector) is given by its corners and the
// kind of each edge between them: an arc of a great circle, or an arc of a circle of the sphere turning about its
// pole. Each edge is clipped to the visible cap; where the boundary leaves the cap it goes on along the rim to
// where it comes back, so the outline drawn is that of the region's visible part.
#include <vector>

#include "kernel/Point.h"

struct SphereRim {
  Point3 eyeDirection;  // unit vector from the origin towards the eye
  Point3 centre;        // centre of the rim circle
  Point3 radiusU;       // two orthogonal radius vectors of the rim circle; zero with the eye on the z axis
  Point3 radiusW;
};

// The rim seen from the eye looking at lookAt (the origin in the spherical window).
SphereRim RimOf(const Point3& eye, const Point3& lookAt);
// Whether the eye sees the point X of the sphere (on the rim counts as hidden).
bool SeenFromEye(const Point3& eye, const Point3& X);

// How an arc from A to B lies against the visible cap.
enum CapClip : int {
  CAP_VISIBLE = 0,         // the whole arc is seen
  CAP_HIDDEN = 2,          // none of it is seen
  CAP_LEAVES = -1,         // A seen, B hidden: B becomes the exit point on the rim
  CAP_ENTERS = -2,         // A hidden, B seen: A becomes the entry point
  CAP_MIDDLE_SEEN = -3,    // both ends hidden, the middle seen: A becomes the entry point, B the exit point
  CAP_MIDDLE_HIDDEN = -4,  // both ends seen, the middle hidden: A becomes the exit point, B the entry point
};

// Clips the arc from A to B on the circle about O with pole N (a great-circle side: O the origin, N along A x B;
// a circle's edge: O the circle's centre in space, N its pole) to the visible cap. The arc must be shorter than a
// half turn. The ends that cross the rim are moved onto it as the code says.
CapClip ClipArcToVisibleCap(const Point3& eye, const SphereRim& rim, const Point3& O, const Point3& N, Point3& A,
                            Point3& B);

// One edge of a region's boundary: from its corner to the next, an arc of a great circle or of the circle about
// `centre` with pole `pole` (turning counter-clockwise about the pole).
struct RegionEdge {
  bool greatCircle = true;
  Point3 centre;
  Point3 pole;
};

// The visible part of the region whose corners are listed in order (the first is not repeated at the end) with
// the edge that leaves each one, sampled as points of the sphere ready to be projected: the edges clipped to the
// visible cap and joined along the rim where the boundary leaves the cap. `clockwise` says which way round the
// region's corners run seen from outside, and so which way round the rim the boundary goes. Empty when nothing of
// the region is seen.
std::vector<Point3> VisibleRegionOutline(const Point3& eye, const SphereRim& rim, const std::vector<Point3>& corners,
                                         const std::vector<RegionEdge>& edges, bool clockwise);

// The spherical polygon with sides along great circles: whether its corners run clockwise seen from outside (the
// sign of the turn of its sides about their mean direction).
bool PolygonClockwise(const std::vector<Point3>& corners);

// The corners and edges of the region of a circle (pole C, frame of SphereCircleArcFrame): a whole circle's cap
// (three arcs of the circle), or the sector from the pole through the circle's first point along the arc of
// arcDegrees and back, with extra corners so that no circle edge spans 170 degrees or more.
void CircleRegion(const Point3& C, const Point3& centre, const Point3& radial, const Point3& across, Real arcDegrees,
                  bool full, std::vector<Point3>& corners, std::vector<RegionEdge>& edges);
