#pragma once
// The tessellations of the sphere by the mirror triangles of a reflection group: the dihedral group with triangle
// (2, 2, n) and the three polyhedral groups with triangles (2, 3, 3), (2, 3, 4) and (2, 3, 5). Each is a table of
// unit points, the mirror great circles (the points on each, in order around it) and the filled triangles of a
// checkerboard colouring (every second triangle).
//
// The points of a polyhedral group are the rotation centres of its three kinds: first the vertices of its
// polyhedron (tetrahedron, octahedron, icosahedron), then its face centres (the vertices of the dual: the opposite
// tetrahedron, the cube, the dodecahedron), then its edge midpoints. The order within each kind, the order of the
// circles and of the filled triangles follow the rules written beside the data (SphericalTessellations.cpp); the
// tables are derived from the polyhedra once, on first use, and never change.
#include <array>
#include <vector>

#include "kernel/Point.h"

// What the tessellation window's commands choose: the kind stored in the step's first operand.
enum class TessellationGroup : short { Dihedral = 0, Tetrahedral = 1, Octahedral = 2, Icosahedral = 3 };

inline constexpr int kFewestDihedralOrder = 3;
inline constexpr int kMostDihedralOrder = 25;

struct SphericalTessellation {
  std::vector<Point3> points;
  // Each mirror great circle as the points on it, in order around it, from its lowest-numbered point.
  std::vector<std::vector<int>> circles;
  // The filled triangles, every second one of the tessellation.
  std::vector<std::array<int, 3>> fills;
};

// The (2, 2, n) tessellation, n in 3..25: the poles, 2n points round the equator, the equator and n meridians, 2n
// filled triangles.
SphericalTessellation DihedralTessellation(int n);
// The tessellation of a polyhedral group (Tetrahedral, Octahedral or Icosahedral), made once; the empty table
// for the dihedral kind.
const SphericalTessellation& PolyhedralTessellation(TessellationGroup group);
// The table of a step's kind and order (the order is read for the dihedral kind only).
SphericalTessellation TessellationOf(TessellationGroup group, int n);
// The triangle (p, q, r) of a kind: (2, 2, n), (2, 3, 3), (2, 3, 4), (2, 3, 5).
std::array<int, 3> TessellationTriangle(TessellationGroup group, int n);
