// Checks over every solid of the polyhedra library's tables: well-formed tables, unit edges, flat
// convex faces, closed surfaces, the convex hull, volumes and areas, chirality and the rows whose
// counts are fixed.
#include <gtest/gtest.h>

#include <set>

#include "kernel/ConvexHull3.h"
#include "kernel/VolumeAndSurface.h"
#include "tests/solids/SolidTestSupport.h"

using namespace solid_test;

namespace {

// Solids with every edge of length 1: the convex ones except the triakis icosahedron, whose short
// and long edges differ.
bool HasUnitEdges(int stepCode) { return IsConvexLibraryCode(stepCode) && stepCode != 346; }

// Only the points go in, not the table's faces, so the result checks the coordinates independently
// of the face lists. The flag true selects the volume, and the fixed seed makes every run draw the
// same numbers.
Real Volume(const LibrarySolid& solid) {
  SeededRandom random(7);
  Real volume = 0;
  VolumeAndSurface(solid.points.data(), static_cast<short>(solid.points.size()), volume, true, random);
  return volume;
}

// The same call as in Volume, with the flag false for the area. The generator starts again from 7,
// so the result does not depend on what was measured before.
Real Surface(const LibrarySolid& solid) {
  SeededRandom random(7);
  Real area = 0;
  VolumeAndSurface(solid.points.data(), static_cast<short>(solid.points.size()), area, false, random);
  return area;
}

}  // namespace

// Walks the raw arrays behind each row rather than a built solid, so a malformed row fails here
// with its face and vertex numbers.
TEST(PolyhedraData, EveryTableIsWellFormed) {
  ASSERT_GT(kPolyhedronTableCount, 0);
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    SCOPED_TRACE(Label(table));
    const int v = LibraryVertexCount(table);
    const int f = LibraryFaceCount(table);
    ASSERT_GE(v, 4);
    ASSERT_GE(f, 4);
    std::vector<bool> used(static_cast<std::size_t>(v), false);
    // Face records start after two leading entries. Each is a corner count n followed by n vertex
    // numbers counted from 1, so a triangle takes four shorts.
    const short* next = table.faces + 2;
    for (int i = 0; i < f; ++i) {
      const int n = *next++;
      // These bounds must stop the test at once: the position of every later record depends on n,
      // and a wrong count would make the walk read corners as counts.
      ASSERT_GE(n, 3);
      ASSERT_LE(n, 24);
      std::set<int> distinct;
      for (int k = 0; k < n; ++k) {
        const int vertex = *next++;
        ASSERT_GE(vertex, 1);
        ASSERT_LE(vertex, v);
        // Table numbers run from 1 to v, the flags from 0 to v - 1. The range assertions above
        // keep this index inside the vector.
        used[static_cast<std::size_t>(vertex - 1)] = true;
        distinct.insert(vertex);
      }
      // A set drops duplicates, so a face listed as 1 2 1 leaves two distinct numbers against n =
      // 3 and fails.
      EXPECT_EQ(distinct.size(), static_cast<std::size_t>(n)) << "face " << i << " repeats a vertex";
    }
    for (int i = 0; i < v; ++i) EXPECT_TRUE(used[static_cast<std::size_t>(i)]) << "vertex " << i + 1 << " unused";
    if (table.colours != nullptr) {
      int coloured = 0;
      // Runs are pairs of face count and colour, ended by a count that is not positive. The runs
      // 12,4,20,1,-1 add up to 12 + 20 = 32 faces. A null pointer is legal and means the row has
      // no runs.
      for (const short* run = table.colours; run[0] > 0; run += 2) {
        EXPECT_GE(run[1], 0);
        EXPECT_LE(run[1], 24);
        coloured += run[0];
      }
      EXPECT_EQ(coloured, f) << "the colour runs do not add up to the face count";
    }
    EXPECT_GT(table.scale, 0);
  }
}

TEST(PolyhedraData, ConvexUniformAndJohnsonSolidsHaveUnitEdges) {
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    if (!HasUnitEdges(table.stepCode)) continue;
    SCOPED_TRACE(Label(table));
    const LibrarySolid solid = UnitSolid(table);
    // Only the largest deviation is kept, so a bad table gives one failure instead of one for each
    // edge. With no edges at all it would stay 0 and pass; the minimum of four faces is checked in
    // EveryTableIsWellFormed.
    Real worst = 0;
    for (const auto& [edge, count] : EdgeUse(solid)) {
      worst = std::max(worst, std::fabs(Distance(solid.points[edge.first], solid.points[edge.second]) - 1));
    }
    EXPECT_LT(worst, 1e-15L);
  }
}

TEST(PolyhedraData, FacesAreFlatAndConvexSolidsFacesConvex) {
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    SCOPED_TRACE(Label(table));
    const LibrarySolid solid = UnitSolid(table);
    for (std::size_t i = 0; i < solid.faces.size(); ++i) {
      const auto& face = solid.faces[i];
      const Point3 area = AreaVector(solid, face);
      // Must hold before the next line divides by this length: a face without area has no normal,
      // and the checks after it would compare against NaN.
      ASSERT_GT(Length(area), 1e-6L) << "face " << i << " has no area";
      const Point3 normal = area * (1 / Length(area));
      // The plane goes through the face's first vertex. As the normal has length 1, the difference
      // tested below is each vertex's distance from that plane, in edge lengths.
      const Real offset = Dot(normal, solid.points[face[0]]);
      for (int vertex : face) {
        EXPECT_LT(std::fabs(Dot(normal, solid.points[vertex]) - offset), 1e-15L) << "face " << i << " is not flat";
      }
      // Faces of the other solids may have reflex corners, so only their flatness is required.
      if (!IsConvexLibraryCode(table.stepCode)) continue;
      // Takes each pair of successive edges, wrapping round at the end. Their cross product must
      // point along the face normal, which means a turn the same way at every corner. In a unit
      // square each turn gives 1, in a unit triangle about 0.87; a reflex corner gives a negative
      // value. Index k names the edge leading in, so the turn itself is at face[k + 1].
      for (std::size_t k = 0; k < face.size(); ++k) {
        const Point3 a = solid.points[face[k]];
        const Point3 b = solid.points[face[(k + 1) % face.size()]];
        const Point3 c = solid.points[face[(k + 2) % face.size()]];
        EXPECT_GT(Dot(Cross(b - a, c - b), normal), 1e-6L) << "face " << i << " is not convex at corner " << k;
      }
    }
  }
}

TEST(PolyhedraData, ConvexSolidsAreClosedOutwardAndKeepEulersFormula) {
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    if (!IsConvexLibraryCode(table.stepCode)) continue;
    SCOPED_TRACE(Label(table));
    const LibrarySolid solid = UnitSolid(table);
    const auto use = EdgeUse(solid);
    // EdgeUse ignores direction, so a closed surface counts each edge exactly twice. A count of 1
    // marks a hole, 3 or more a face too many on that edge.
    for (const auto& [edge, count] : use) EXPECT_EQ(count, 2) << edge.first << "-" << edge.second;
    const int v = LibraryVertexCount(table), f = LibraryFaceCount(table), e = static_cast<int>(use.size());
    // The size of the edge map is the edge count. For a cube: 8 - 12 + 6 = 2.
    EXPECT_EQ(v - e + f, 2);
    const Point3 centre = Mean(solid.points);
    for (const auto& face : solid.faces) {
      // The mean of the vertices lies inside a convex solid, so an outward area vector makes a
      // positive product with the line from the mean to the face. Listing a face in the opposite
      // order flips the sign.
      EXPECT_GT(Dot(AreaVector(solid, face), solid.points[face[0]] - centre), 0) << "a face turns inwards";
    }
  }
}

// Compares the face lists with faces computed from the points alone, which finds a face that is
// flat and closed but joins the wrong vertices.
TEST(PolyhedraData, ConvexSolidsEqualTheirConvexHull) {
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    if (!IsConvexLibraryCode(table.stepCode)) continue;
    SCOPED_TRACE(Label(table));
    const LibrarySolid solid = UnitSolid(table);
    SeededRandom random(11);
    const std::vector<Face> hull = ConvexHull3(solid.points.data(), static_cast<short>(solid.points.size()), random);
    // Sets of vertex indices make the comparison independent of the order of faces, the starting
    // corner and the direction of turning. The hull has to report a flat face whole: a cube must
    // give six sets of four, not twelve triangles.
    std::set<std::set<int>> hullFaces, tableFaces;
    for (const Face& face : hull) hullFaces.insert(std::set<int>(face.vertices, face.vertices + face.vertexCount));
    for (const auto& face : solid.faces) tableFaces.insert(std::set<int>(face.begin(), face.end()));
    EXPECT_EQ(hullFaces, tableFaces);
  }
}

TEST(PolyhedraData, VolumesAndAreasMatchClosedForms) {
  const Real r2 = std::sqrt(2.0L), r3 = std::sqrt(3.0L), r5 = std::sqrt(5.0L);
  struct Known {
    int stepCode;
    Real volume;
    Real area;  // 0: not checked
  };
  // All values are for edge 1. Row 316, for example, has four triangles of area r3 / 4, which add
  // up to r3.
  const Known known[] = {
      {316, r2 / 12, r3},
      {317, 1, 6},
      {318, r2 / 3, 2 * r3},
      {319, (15 + 7 * r5) / 4, 3 * std::sqrt(25 + 10 * r5)},
      {320, 5 * (3 + r5) / 12, 5 * r3},
      {321, (125 + 43 * r5) / 4, 3 * (10 * r3 + std::sqrt(25 + 10 * r5))},
      {323, (45 + 17 * r5) / 6, 0},
      {324, 5 * r2 / 3, 6 + 2 * r3},
      {325, (60 + 29 * r5) / 3, 0},
      {327, 8 * r2, 6 + 12 * r3},
      {328, (21 + 14 * r2) / 3, 0},
      {329, 5 * (99 + 47 * r5) / 12, 0},
      {331, 22 + 14 * r2, 12 * (2 + r2 + r3)},
      {332, 95 + 50 * r5, 30 * (1 + r3 + std::sqrt(5 + 2 * r5))},
      {333, 23 * r2 / 12, 7 * r3},
      {334, (12 + 10 * r2) / 3, 18 + 2 * r3},
      {501, r2 / 6, 1 + r3},
      {502, (5 + r5) / 24, 0},
      {503, 5 * r2 / 6, 3 + 5 * r3 / 2},
      {504, 1 + 2 * r2 / 3, 7 + 2 * r2 + r3},
      {505, (5 + 4 * r5) / 6, 0},
      {506, (45 + 17 * r5) / 12, 0},
      {342, r2 / 6, 0},
      {526, r3 / 2, 4 + r3},
      {591, (17 + 9 * r5) / 12, 2 + 2 * r3 + std::sqrt(25 + 10 * r5)},
  };
  for (const Known& k : known) {
    SCOPED_TRACE(k.stepCode);
    const PolyhedronTable* table = FindPolyhedronTable(k.stepCode, false);
    ASSERT_NE(table, nullptr);
    const LibrarySolid solid = UnitSolid(*table);
    // The tolerance grows with the value, because rounding error does. Row 332 has a volume near
    // 206.8 and is allowed about 2.1e-13, while row 316 is allowed about 1.1e-15.
    EXPECT_NEAR(Volume(solid), k.volume, 1e-15L * (1 + k.volume));
    if (k.area != 0) {
      EXPECT_NEAR(Surface(solid), k.area, 1e-15L * (1 + k.area));
    }
  }
}

TEST(PolyhedraData, VolumesOfTheSolvedSolidsMatchPublishedValues) {
  // Solids without a closed form in square roots, against four or five published digits.
  const std::pair<int, Real> known[] = {{326, 7.8895L}, {330, 37.6166L}, {340, 0.8595L}, {585, 3.6012L},
                                        {586, 1.5154L}, {587, 1.7511L}, {588, 1.9481L}, {589, 2.9129L},
                                        {590, 3.7776L}, {592, 5.1087L}};
  for (const auto& [code, volume] : known) {
    SCOPED_TRACE(code);
    // The listed values have four decimals, so rounding alone can put them 0.00005 off; the
    // tolerance is twice that.
    EXPECT_NEAR(Volume(UnitSolid(*FindPolyhedronTable(code, false))), volume, 1e-4L);
  }
}

// Pins the exact counts, since a row holding some other well-formed solid would pass the general
// checks. Code 597 appears twice: the variant flag picks between 80 and 72 faces over the same 31
// vertices.
TEST(PolyhedraData, CountsOfTheTellingRows) {
  struct Row {
    int stepCode;
    bool variant;
    int v;
    int f;
  };
  const Row rows[] = {{316, false, 4, 4},  {317, false, 8, 6},    {321, false, 60, 32}, {332, false, 120, 62},
                      {336, false, 92, 180}, {339, false, 14, 24}, {345, false, 9, 8},   {518, false, 15, 14},
                      {571, false, 75, 62}, {593, false, 96, 62}, {595, false, 62, 120}, {597, true, 31, 80},
                      {597, false, 31, 72}, {599, false, 92, 60}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stepCode);
    const PolyhedronTable* table = FindPolyhedronTable(row.stepCode, row.variant);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LibraryVertexCount(*table), row.v);
    EXPECT_EQ(LibraryFaceCount(*table), row.f);
  }
}

TEST(PolyhedraData, ElongatedTriangularCupolaHasFourTrianglesNineSquaresAndAHexagon) {
  const LibrarySolid solid = UnitSolid(*FindPolyhedronTable(518, false));
  std::map<std::size_t, int> bySize;
  for (const auto& face : solid.faces) ++bySize[face.size()];
  // Comparing the whole map also rejects any further face size. The sides add up to 12 + 36 + 6 =
  // 54, so 27 edges, and 15 - 27 + 14 = 2 agrees with the counts pinned for 518.
  EXPECT_EQ(bySize, (std::map<std::size_t, int>{{3, 4}, {4, 9}, {6, 1}}));
}

TEST(PolyhedraData, TruncatedIcosahedronListsItsPentagonsFirst) {
  const PolyhedronTable* table = FindPolyhedronTable(321, false);
  ASSERT_NE(table->colours, nullptr);
  EXPECT_EQ(std::vector<short>(table->colours, table->colours + 5), (std::vector<short>{12, 4, 20, 1, -1}));
  const LibrarySolid solid = UnitSolid(*table);
  // Colour runs go by face position, so this order is what puts colour 4 on the pentagons.
  // Reordering the faces without the runs would colour the wrong ones.
  for (std::size_t i = 0; i < solid.faces.size(); ++i) EXPECT_EQ(solid.faces[i].size(), i < 12 ? 5u : 6u);
}

TEST(PolyhedraData, FacesOfOneKindShareAColourInConvexSolids) {
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    if (!IsConvexLibraryCode(table.stepCode) || table.colours == nullptr) continue;
    SCOPED_TRACE(Label(table));
    const LibrarySolid solid = UnitSolid(table);
    // Collects the colours seen for each face size; each set must end up with a single entry. Two
    // sizes may still share a colour, as that is not tested.
    std::map<std::size_t, std::set<short>> coloursBySize;
    for (std::size_t i = 0; i < solid.faces.size(); ++i) coloursBySize[solid.faces[i].size()].insert(solid.faceColours[i]);
    for (const auto& [size, colours] : coloursBySize) EXPECT_EQ(colours.size(), 1u) << size << "-gons";
  }
}

TEST(PolyhedraData, TetrahedronGivesThePinnedVertices) {
  const PolyhedronTable* table = FindPolyhedronTable(316, false);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->colours, nullptr);
  const Real a = std::sqrt(2.0L) / 2;
  const LibrarySolid solid = UnitSolid(*table);
  // Two vertices such as (a, 0, 0) and (0, a, 0) are a times the root of 2 apart, which is 1. The
  // order is pinned too, since points are compared index by index.
  const Point3 expected[] = {{a, 0, 0}, {0, a, 0}, {0, 0, a}, {a, a, a}};
  ASSERT_EQ(solid.points.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Rounding the root of 2 over 2 to a double is already about 5e-17 off, so 1e-18 is meant for
    // extended precision; do not route these coordinates through a narrower type.
    EXPECT_NEAR(solid.points[i].x, expected[i].x, 1e-18L);
    EXPECT_NEAR(solid.points[i].y, expected[i].y, 1e-18L);
    EXPECT_NEAR(solid.points[i].z, expected[i].z, 1e-18L);
  }
}

TEST(PolyhedraData, ChiralSolidsMirroredAreNotRotations) {
  for (int code : {326, 330, 544, 545, 546, 547, 548, 599}) {
    SCOPED_TRACE(code);
    const PolyhedronTable* table = FindPolyhedronTable(code, false);
    ASSERT_NE(table, nullptr);
    const LibrarySolid solid = UnitSolid(*table);
    // Mirroring negates all three coordinates, which reverses handedness. A rotation can undo that
    // only if the solid has a symmetry that itself reverses handedness.
    const LibrarySolid mirrored = SolidFromTable(*table, 1, true, {});
    EXPECT_FALSE(CongruentByRotation(solid, mirrored, 1e-9L));
    // The control for the line above: the same search must find the solid congruent to itself, or
    // a search that never matches would pass as proof of chirality.
    EXPECT_TRUE(CongruentByRotation(solid, solid, 1e-9L));
  }
}

// The counterpart to the chiral list: each of these must be found again by a rotation after
// mirroring. CongruentByRotation moves both means to the origin first, so the mirrored copy needs
// no translation.
TEST(PolyhedraData, AchiralSolidsMirroredAreRotations) {
  for (int code : {317, 321, 527, 534, 537, 561, 572, 586}) {
    SCOPED_TRACE(code);
    const PolyhedronTable* table = FindPolyhedronTable(code, false);
    ASSERT_NE(table, nullptr);
    const LibrarySolid solid = UnitSolid(*table);
    const LibrarySolid mirrored = SolidFromTable(*table, 1, true, {});
    EXPECT_TRUE(CongruentByRotation(solid, mirrored, 1e-9L));
  }
}

TEST(PolyhedraData, OrthoAndGyroFormsDiffer) {
  // Each pair has the same faces; only the turn of one half tells them apart.
  const int pairs[][2] = {{527, 324}, {534, 323}, {537, 334}, {528, 529}, {530, 531}, {532, 533},
                          {535, 536}, {538, 539}, {540, 541}, {542, 543}, {559, 560}, {573, 574}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    const LibrarySolid a = UnitSolid(*FindPolyhedronTable(pair[0], false));
    const LibrarySolid b = UnitSolid(*FindPolyhedronTable(pair[1], false));
    // Needed for the checks below to mean anything: CongruentByRotation returns false at once when
    // the point counts differ, without trying a single rotation.
    ASSERT_EQ(a.points.size(), b.points.size());
    EXPECT_FALSE(CongruentByRotation(a, b, 1e-9L));
    // The mirror image is tried as well, so a pair that differs only in handedness does not count
    // as two forms.
    const LibrarySolid bMirrored = SolidFromTable(*FindPolyhedronTable(pair[1], false), 1, true, {});
    EXPECT_FALSE(CongruentByRotation(a, bMirrored, 1e-9L));
  }
}
