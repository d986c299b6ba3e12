#pragma once
// A solid as the generator produces it: vertices with edge length 1, faces as vertex cycles (0-based,
// counter-clockwise seen from outside) and the colour runs of its faces.
#include <string>
#include <utility>
#include <vector>

#include "tools/polyhedra/Vec3.h"

namespace polygen {

using Polygon = std::vector<int>;

struct Solid {
  std::vector<Vec3> vertices;
  std::vector<Polygon> faces;
  // (count, palette colour) runs over the faces in order; empty for a solid that keeps colour 1.
  std::vector<std::pair<int, int>> colourRuns;
};

// Adds p unless a point within 1e-9 is already there; returns its index either way.
int AddUnique(std::vector<Vec3>& points, Vec3 p);
std::vector<Vec3> Unique(const std::vector<Vec3>& points);

// The faces of the convex hull of the points, each a cycle of corners counter-clockwise seen from
// outside starting at its lowest index; coplanar hull facets form one face.
std::vector<Polygon> ConvexHullFaces(const std::vector<Vec3>& points);

// Outward unit normal and centroid of a face.
Vec3 FaceCentroid(const std::vector<Vec3>& points, const Polygon& face);
Vec3 FaceNormal(const std::vector<Vec3>& points, const Polygon& face);

// True when every face is a regular polygon of edge 1 (within tolerance).
bool AllFacesRegularUnit(const std::vector<Vec3>& points, const std::vector<Polygon>& faces, Real tolerance);

// The convex solid of the points: the hull's faces ordered by corner count (fewest first), one colour
// run per corner count. Stops the generator when a point is no corner of the hull.
Solid ConvexSolid(const std::vector<Vec3>& points, bool coloured = true);

// Palette colour of the faces with n corners in the convex solids.
int ColourOfPolygon(int corners);

// Stops the generator with a message.
[[noreturn]] void Fail(const std::string& message);

}  // namespace polygen
