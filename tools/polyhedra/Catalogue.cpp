/*
 * Builds the ordered list of solids, tying step codes and name ids to the code that constructs
 * them. No geometry is computed while the list is made: the entries hold lambdas, and a solid
 * exists only once its build is called. Hand-written rows come first, then a loop adds the
 * remaining Johnson solids, and star solids and hemipolyhedra close the list, so the rows are not
 * sorted by step code.
 */
#include "tools/polyhedra/Catalogue.h"

#include <utility>

#include "tools/polyhedra/Johnson.h"
#include "tools/polyhedra/NonConvex.h"
#include "tools/polyhedra/Uniform.h"

namespace polygen {

namespace {

using Points = std::vector<Vec3> (*)();

// The function pointer and the flag are captured by value, so the entry stays usable after this
// call returns.
CatalogueEntry Convex(int stepCode, int nameId, Points points, bool coloured = true) {
  return {stepCode, 0, nameId, true, [points, coloured] { return ConvexSolid(points(), coloured); }};
}

CatalogueEntry Johnson(int stepCode, int nameId, int number) {
  return {stepCode, 0, nameId, true, [number] {
            const std::vector<Vec3> points = JohnsonSolid(number);
            // An empty point list becomes an empty Solid instead of going to the hull
            // construction.
            return points.empty() ? Solid{} : ConvexSolid(points);
          }};
}

}  // namespace

std::vector<CatalogueEntry> Catalogue() {
  std::vector<CatalogueEntry> entries{
      Convex(316, 1000, Tetrahedron, false),
      Convex(317, 1001, Cube),
      Convex(318, 1002, Octahedron),
      Convex(319, 1003, Dodecahedron),
      Convex(320, 1004, Icosahedron),
      Convex(321, 1005, TruncatedIcosahedron),
      {322, 0, 1115, false, [] { return ConvexSolid(DualVertices(Cuboctahedron())); }},
      Convex(323, 1006, Icosidodecahedron),
      Convex(324, 1007, Cuboctahedron),
      Convex(325, 1008, Rhombicosidodecahedron),
      Convex(326, 1009, SnubCube),
      Convex(327, 1010, TruncatedOctahedron),
      Convex(328, 1011, TruncatedCube),
      Convex(329, 1012, TruncatedDodecahedron),
      Convex(330, 1013, SnubDodecahedron),
      Convex(331, 1014, TruncatedCuboctahedron),
      Convex(332, 1015, TruncatedIcosidodecahedron),
      Convex(333, 1016, TruncatedTetrahedron),
      Convex(334, 1017, Rhombicuboctahedron),
      Johnson(340, 1105, 84),
      Johnson(341, 1072, 51),
      Johnson(342, 1033, 12),
      Johnson(343, 1034, 13),
      Johnson(344, 1038, 17),
      Johnson(345, 1084, 63),
      {346, 0, 1116, false, [] { return ConvexSolid(DualVertices(TruncatedDodecahedron())); }},
      {348, 0, 1118, false,
       [] { return Hemipolyhedron(Octahedron(), 4, 3, [](Vec3 n) { return n.x * n.y * n.z > 0; }); }},
      {349, 0, 1119, false, [] { return Hemipolyhedron(Cuboctahedron(), 6, 3); }},
  };
  // Johnson solid Jn is named by string 1021 + n.
  for (int n = 1; n <= 92; ++n) {
    if (n == 12 || n == 13 || n == 17 || n == 51 || n == 63 || n == 84) continue;  // listed above
    // n = 1 gives step code 501 and name 1022, n = 92 gives 592 and 1113. Without the skip, J12
    // would appear twice, as 342 and as 512.
    entries.push_back(Johnson(500 + n, 1021 + n, n));
  }
  const std::pair<int, int> stars[] = {{335, 1018}, {336, 1019}, {337, 1020}, {338, 1021},
                                       {339, 1114}, {347, 1117}, {350, 1120}, {593, 1121},
                                       {595, 1123}, {596, 1124}, {598, 1127}, {599, 1128}};
  for (const auto& [code, name] : stars) {
    // The init-capture copies the code, as the lambda outlives the local array.
    entries.push_back({code, 0, name, false, [code = code] { return StarSolid(code); }});
  }
  entries.push_back({594, 0, 1122, false, [] { return Hemipolyhedron(Cuboctahedron(), 6, 4); }});
  // Step code 597 has two rows, so only the variant tells them apart.
  entries.push_back({597, 1, 1125, false, [] { return Hemipolyhedron(Icosidodecahedron(), 10, 3); }});
  entries.push_back({597, 0, 1126, false, [] { return Hemipolyhedron(Icosidodecahedron(), 10, 5); }});
  return entries;
}

}  // namespace polygen
