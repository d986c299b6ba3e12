#pragma once
// Convex hull of space points by gift wrapping: a random direction picks a first vertex, a
// supporting plane turned about it gives the first edge, and each directed edge then yields the face
// on its left. Points are named by their position in the input array, which is only read.
//
// Every output face is a Face record (fill colour 1, pen zero, flag 0) whose vertex cycle runs
// counter-clockwise seen from outside the hull, so (v1 - v0) x (v2 - v0) points outwards. Only the
// corners of a face are its vertices: input points lying on a hull edge or inside a hull face, and
// second copies of a point, are vertices of no face. A face with more corners than a Face record
// holds is cut from its first corner into coplanar pieces that fit.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "kernel/Face.h"
#include "kernel/Point.h"

class RandomRealSource;

// How the hull finds the face on the left of each edge. NearEdge turns the plane only over the points that a
// search tree of boxes cannot rule out (boxes wholly below the plane are passed over), starting from the
// points beside the edge's ends; AllPoints turns it over every point, as FaceThroughEdge3 does. Both end on
// the same plane and collect the same face points, so the faces are the same; AllPoints is the plain method,
// quadratic in the number of hull corners, that NearEdge is checked against.
enum class HullFaceSearch { NearEdge, AllPoints };

// The faces of the convex hull of points[0 .. n-1], the last face found first (a caller that wants
// the order of discovery walks the result from its end). Empty when no hull can be formed: all
// points on one line or at one place, or no usable starting direction among a bounded number of
// random draws. The directions are drawn from the caller's generator.
std::vector<Face> ConvexHull3(const Point3* points, short n, RandomRealSource& random,
                              HullFaceSearch search = HullFaceSearch::NearEdge);

// The distance within which the hull takes a point to lie in a face's plane or on an edge's line:
// EPS_COINCIDE for data of unit size, growing with the largest coordinate so that rounding of large
// coordinates is not taken for a turn of the face.
Real HullTolerance3(const Point3* points, short n);

// Position of the point farthest along the unit direction, or -1 when it is not ahead of every
// other point by at least the margin (the choice is too close to call) or there is no point.
short ExtremePoint3(const Point3* points, short n, Point3 direction, Real margin);

// The other end of a hull edge from the extreme point `first` of the same direction: the point
// whose direction from `first` is nearest to the supporting plane, the nearer on ties (within
// EPS_ZERO). -1 when every point lies within EPS_ZERO of points[first].
short SecondHullVertex3(const Point3* points, short n, short first, Point3 direction);

// list (room for n entries) holds a directed edge in list[0], list[1]. On return it holds the points
// of the face on the left of that edge: the two ends, then the other points of the face's plane in
// ascending position. The result is their number, or -1 when every point lies on the edge's line.
// The plane is turned about the edge until no point lies more than `tolerance` above it; a point is
// never chosen twice, so the turning always ends.
short FaceThroughEdge3(const Point3* points, short n, short* list, Real tolerance);

// facePoints[0 .. k-1] are the points of one face, the directed edge's start and end first. order
// (room for k entries) receives the corners of the face as positions in facePoints, counter-clockwise
// seen from the side the face's normal points to, beginning with 0 and continuing along the edge.
// The result is the number of corners, or a number below 3 when no cycle starting at 0 can be
// formed: the points are collinear, position 0 is not a corner, or points lie more than `tolerance`
// on the right of the edge (the edge is not on the face's boundary).
short OrderFaceVertices3(const Point3* facePoints, short k, short* order, Real tolerance);

// The directed edges that already bound an output face.
class DirectedEdgeSet {
 public:
  void Add(short i, short j) { keys_.insert(Key(i, j)); }
  bool Contains(short i, short j) const { return keys_.count(Key(i, j)) != 0; }

 private:
  static std::uint32_t Key(short i, short j) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(i)) << 16) | static_cast<std::uint16_t>(j);
  }
  std::unordered_set<std::uint32_t> keys_;
};

// True when the directed edge (i, j) is in the collection; (j, i) does not count.
bool EdgeInList(const DirectedEdgeSet& edges, short i, short j);
