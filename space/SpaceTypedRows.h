#pragma once
// The space window's typed constructions that read their labels and values into their steps as every typed
// construction does (figwin/TypedConstruction.h): the solid of typed edges, the circles and points of a sphere, the
// sphere about a centre and the transformations of typed points. The round surfaces' rows, which carry their needs, are in TKestRMWinRound.cpp.
#include <span>

#include "figwin/TypedConstruction.h"

namespace SpaceTypedRows {
// The cuboid of three typed edges (BLOCK); the window adds the colour of its solids.
extern const TypedConstruction kCuboid;
// Texts: the sphere's centre, a point of it (or the north pole), a third point: the great circle or arc through them.
extern const TypedConstruction kGreatCircle;
// Texts: centre, north pole, a point of the zero meridian, the longitude. The step takes the zero meridian's point
// before the pole.
extern const TypedConstruction kMeridian;
// Texts: centre, north pole, the latitude.
extern const TypedConstruction kLatitudeCircle;
// Texts: centre, north pole, a point of the zero meridian, the latitude, the longitude.
extern const TypedConstruction kPointByLatLong;
// Texts: centre, radius, a point: the sphere of the typed radius (operand 2 = 1) or through the point (0).
extern const TypedConstruction kSphereOfTypedRadius;
extern const TypedConstruction kSphereThroughPoint;
// The transformations of the figure (the window proposes the vertices and runs them as its transformations):
// texts: the vertices, the centre, the ratio (DIL3D);
extern const TypedConstruction kStretch;
// texts: the multiple, the vector's two points, the vertices (VECBOX);
extern const TypedConstruction kTranslation;
// texts: the plane's three points, the distance, the vertices (NORMAL).
extern const TypedConstruction kTranslationAlongNormal;
// The solids and the packings; the window proposes what the rows do not, adds the colour of its solids and runs
// them with their room checked:
// the regular polygon of n typed vertices and a typed side (REGPOLY), the window proposing n;
extern const TypedConstruction kRegularPolygon;
// the tetrahedron of six typed edges (GENTET), the step's text the edges each followed by a comma;
extern const TypedConstruction kTetrahedron;
// the solid about one vertex where k faces of typed side counts meet (ONEV: k from 3 to 5, five side counts of
// which the first k are read, the edge): angles that leave no corner or cannot close around it are contradictory;
extern const TypedConstruction kVertexConfiguration;
// the pyramid of cubes of n layers (CUBEPYR: n, the edge): fewer than one layer is nothing to do, more than the
// tables take too big;
extern const TypedConstruction kCubePyramid;
// the packings of equal spheres of k layers, or k along the cube's edge (SPHLATT: k, the radius): fewer than two
// layers is nothing to do, more spheres than the tables take too big.
extern const TypedConstruction kSquarePyramidPacking;
extern const TypedConstruction kTriangularPyramidPacking;
extern const TypedConstruction kCubePacking;
// The solids of the modeless inputs, built from the texts they asked; the window adds the colour of its solids
// (and the form a choice gives) and runs them with their room checked:
// the sphere approximation of typed zones (2 or more) and lunes (3 or more), each at most the faces' last slot, and
// the radius (SPHPOLY): other counts, or more faces than the table takes, are out of range;
extern const TypedConstruction kSphereApproximation;
// the regular prism, pyramid and antiprism of n typed sides (3..24, else the table is said to be exhausted) and
// two typed lengths; the pyramid's second length is its height, its lateral edge or its slant height;
extern const TypedConstruction kPrism;
extern const TypedConstruction kPyramid;
extern const TypedConstruction kPyramidByLateralEdge;
extern const TypedConstruction kPyramidBySlantHeight;
extern const TypedConstruction kAntiprism;
// the random prism and pyramid of n typed sides.
extern const TypedConstruction kRandomPrism;
extern const TypedConstruction kRandomPyramid;
// The library dialog's solids, from its texts (the window sets the centre and the colour):
// a polyhedron of the library (the window sets the code the list chose, the variant the mirror image): the edge;
extern const TypedConstruction kLibraryPolyhedron;
// the uniform n-prism and n-antiprism: the edge, which the lateral edges take too, and the side number as digits
// alone (3..24, else out of range); the antiprism's height of unit edge.
extern const TypedConstruction kLibraryPrism;
extern const TypedConstruction kLibraryAntiprism;
// The cuts of the slicing dialog, from its texts (the window adds the vertices to cut and what it keeps):
// by the equation a x + b y + c z = d: the four coefficients, each followed by a comma in the step's text (at most
// 80 characters, else too long), and the label of the vertex whose side may be discarded;
extern const TypedConstruction kCutByEquation;
// through three typed points;
extern const TypedConstruction kCutThroughPoints;
// through a typed point, perpendicular to a typed line, or parallel to two typed lines.
extern const TypedConstruction kCutPerpendicularToLine;
extern const TypedConstruction kCutParallelToLines;
// All of them, for the checks against their steps' rows.
std::span<const TypedConstruction* const> All();
}  // namespace SpaceTypedRows
