#pragma once
// Turns a library table into space points and faces, without a window: the vertices scaled by the
// edge length (negated for the mirror image, the reflection through the table's origin) and moved
// by a translation, the faces as 0-based vertex positions, and the colour of every face.
#include <vector>

#include "kernel/Point.h"
#include "space/solids/PolyhedronTable.h"

struct LibrarySolid {
  std::vector<Point3> points;
  std::vector<std::vector<int>> faces;  // positions in points, in the table's order around each face
  std::vector<short> faceColours;       // palette colour of each face (1 where the table has none)
};

LibrarySolid SolidFromTable(const PolyhedronTable& table, Real edge, bool mirror, Point3 translation);

// The mean of the table's vertices (edge 1, no mirror, no translation).
Point3 TableVertexMean(const PolyhedronTable& table);
