/*
 * Expands a packed library table into points, faces and colours that stand on their own, and
 * averages its vertices.
 */
#include "space/solids/SolidFromTable.h"

LibrarySolid SolidFromTable(const PolyhedronTable& table, Real edge, bool mirror, Point3 translation) {
  LibrarySolid solid;
  const int v = LibraryVertexCount(table);
  const int f = LibraryFaceCount(table);
  // Negating all three coordinates reverses handedness, which gives the mirror image.
  const Real s = mirror ? -edge : edge;
  for (int i = 0; i < v; ++i) {
    const Point3 p{table.vertices[3 * i], table.vertices[3 * i + 1], table.vertices[3 * i + 2]};
    solid.points.push_back(translation + s * p);
  }
  // After two leading entries each face is its vertex count followed by that many 1-based numbers:
  // 3, 1, 2, 5 becomes the face 0, 1, 4.
  const short* next = table.faces + 2;
  for (int i = 0; i < f; ++i) {
    const int n = *next++;
    std::vector<int> face;
    for (int k = 0; k < n; ++k) face.push_back(*next++ - 1);
    solid.faces.push_back(face);
  }
  solid.faceColours.assign(static_cast<std::size_t>(f), 1);
  if (table.colours != nullptr) {
    std::size_t face = 0;
    // The colours are pairs of run length and colour, ended by a length of zero or less; faces
    // beyond the runs keep colour 1.
    for (const short* run = table.colours; run[0] > 0; run += 2) {
      for (int k = 0; k < run[0] && face < solid.faceColours.size(); ++k) solid.faceColours[face++] = run[1];
    }
  }
  return solid;
}

Point3 TableVertexMean(const PolyhedronTable& table) {
  const int v = LibraryVertexCount(table);
  Point3 sum;
  for (int i = 0; i < v; ++i) sum = sum + Point3{table.vertices[3 * i], table.vertices[3 * i + 1], table.vertices[3 * i + 2]};
  return sum * (1 / static_cast<Real>(v));
}
