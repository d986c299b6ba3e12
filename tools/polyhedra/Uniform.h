#pragma once
// Vertex sets of the Platonic and Archimedean solids (and their duals), edge length 1, centred on
// the origin.
#include <vector>

#include "tools/polyhedra/Vec3.h"

namespace polygen {

// The pinned tetrahedron: (a, 0, 0), (0, a, 0), (0, 0, a), (a, a, a) with a = 1/sqrt 2.
std::vector<Vec3> Tetrahedron();
std::vector<Vec3> Cube();
std::vector<Vec3> Octahedron();
std::vector<Vec3> Dodecahedron();
std::vector<Vec3> Icosahedron();

std::vector<Vec3> Cuboctahedron();
std::vector<Vec3> Icosidodecahedron();
std::vector<Vec3> TruncatedTetrahedron();
std::vector<Vec3> TruncatedCube();
std::vector<Vec3> TruncatedOctahedron();
std::vector<Vec3> TruncatedDodecahedron();
std::vector<Vec3> TruncatedIcosahedron();
std::vector<Vec3> TruncatedCuboctahedron();
std::vector<Vec3> TruncatedIcosidodecahedron();
std::vector<Vec3> SnubCube();
std::vector<Vec3> SnubDodecahedron();
std::vector<Vec3> Rhombicuboctahedron();
std::vector<Vec3> Rhombicosidodecahedron();

// Vertices of the dual (polar reciprocal about the origin) of the convex hull of the points,
// scaled so that the longest edge of the dual is 1.
std::vector<Vec3> DualVertices(const std::vector<Vec3>& points);

// Scales the points about the origin so that the shortest distance between two of them is 1.
std::vector<Vec3> ScaledToUnitEdge(const std::vector<Vec3>& points);

// The 60 rotations of the icosahedral group and the 24 of the octahedral group.
std::vector<Mat3> IcosahedralRotations();
std::vector<Mat3> OctahedralRotations();

}  // namespace polygen
