// Turning a library table into points and faces: edge length, mirror image, translation, colours.
#include <gtest/gtest.h>

#include "tests/solids/SolidTestSupport.h"

using namespace solid_test;

// Points are compared index by index, so mirroring must also keep the vertex order of the table.
TEST(SolidFromTable, MirrorNegatesEveryCoordinateOfTheSnubCube) {
  const PolyhedronTable* table = FindPolyhedronTable(326, false);
  ASSERT_NE(table, nullptr);
  const LibrarySolid plain = SolidFromTable(*table, 1, false, {});
  const LibrarySolid mirrored = SolidFromTable(*table, 1, true, {});
  ASSERT_EQ(plain.points.size(), mirrored.points.size());
  for (std::size_t i = 0; i < plain.points.size(); ++i) {
    // Exact equality is intended: changing a sign does not round, and the translation is zero in
    // both calls.
    EXPECT_EQ(mirrored.points[i].x, -plain.points[i].x);
    EXPECT_EQ(mirrored.points[i].y, -plain.points[i].y);
    EXPECT_EQ(mirrored.points[i].z, -plain.points[i].z);
  }
}

TEST(SolidFromTable, EdgeScalesAndTheCentreTranslationPutsTheMeanOnTheCentre) {
  const Point3 centre{1.5L, -2, 0.25L};
  for (int code : {316, 321, 345, 326}) {
    SCOPED_TRACE(code);
    const PolyhedronTable* table = FindPolyhedronTable(code, false);
    ASSERT_NE(table, nullptr);
    for (bool mirror : {false, true}) {
      // The mirrored solid has a negative factor, and the translation must use the same sign. With
      // +2 for a mirrored solid the mean would miss the centre by four times the table's mean.
      const Real s = mirror ? -2 : 2;
      // Scaling takes the table's mean m to s * m, so adding centre - s * m leaves it on the
      // centre. With m.x = 0.5, s = -2 and centre.x = 1.5 the shift is 2.5, and -1 + 2.5 = 1.5.
      const LibrarySolid solid = SolidFromTable(*table, 2, mirror, centre - s * TableVertexMean(*table));
      const Point3 mean = Mean(solid.points);
      EXPECT_NEAR(mean.x, centre.x, 1e-15L);
      EXPECT_NEAR(mean.y, centre.y, 1e-15L);
      EXPECT_NEAR(mean.z, centre.z, 1e-15L);
      const auto& face = solid.faces[0];
      EXPECT_NEAR(Distance(solid.points[face[0]], solid.points[face[1]]), 2, 1e-15L);
    }
  }
}

TEST(SolidFromTable, ColourRunsColourTheFacesInOrderAndNoTableKeepsWhite) {
  const LibrarySolid ball = SolidFromTable(*FindPolyhedronTable(321, false), 1, false, {});
  ASSERT_EQ(ball.faceColours.size(), 32u);
  // Indices 11 and 12 lie on either side of the boundary between the runs of 12 and 20 faces, and
  // 0 and 31 are the ends, so a run applied one face too early or late shows here.
  EXPECT_EQ(ball.faceColours[0], 4);
  EXPECT_EQ(ball.faceColours[11], 4);
  EXPECT_EQ(ball.faceColours[12], 1);
  EXPECT_EQ(ball.faceColours[31], 1);
  const LibrarySolid tetrahedron = SolidFromTable(*FindPolyhedronTable(316, false), 1, false, {});
  // This row has no colour runs, so all four faces must get the default colour 1.
  EXPECT_EQ(tetrahedron.faceColours, std::vector<short>(4, 1));
}

TEST(SolidFromTable, HemipolyhedraShareTheIcosidodecahedronAndItsCentre) {
  const PolyhedronTable* withTriangles = FindPolyhedronTable(597, true);
  const PolyhedronTable* withPentagons = FindPolyhedronTable(597, false);
  ASSERT_NE(withTriangles, nullptr);
  ASSERT_NE(withPentagons, nullptr);
  // Both rows have the same step code; a lookup that ignored the variant flag would return one row
  // twice.
  ASSERT_NE(withTriangles, withPentagons);
  EXPECT_EQ(withTriangles->nameId, 1125);
  EXPECT_EQ(withPentagons->nameId, 1126);
  for (const PolyhedronTable* table : {withTriangles, withPentagons}) {
    const LibrarySolid solid = SolidFromTable(*table, 1, false, {});
    ASSERT_EQ(solid.points.size(), 31u);
    // Vertex 31 is the centre: the mean of the other 30, and the apex of the first 60 triangles.
    const Point3 mean = Mean(std::vector<Point3>(solid.points.begin(), solid.points.begin() + 30));
    EXPECT_LT(Distance(solid.points[30], mean), 1e-15L);
    for (int i = 0; i < 60; ++i) {
      ASSERT_EQ(solid.faces[i].size(), 3u);
      // Points are indexed from 0 here, so vertex 31 of the table is index 30, and it must come
      // first in each triangle.
      EXPECT_EQ(solid.faces[i][0], 30);
    }
    const std::vector<short> fanColours{1, 5, 6, 8, 15, 24};
    // The 60 triangles form six fans of ten around the centre, one colour to a fan. Only the first
    // triangle of each is looked at: faces 0, 10, 20 and so on to 50.
    for (int fan = 0; fan < 6; ++fan) EXPECT_EQ(solid.faceColours[fan * 10], fanColours[fan]);
    // What follows the fans tells the two rows apart: 80 - 60 = 20 triangles in the variant, 72 -
    // 60 = 12 pentagons in the other.
    for (std::size_t i = 60; i < solid.faces.size(); ++i) {
      EXPECT_EQ(solid.faceColours[i], 7);
      EXPECT_EQ(solid.faces[i].size(), table == withTriangles ? 3u : 5u);
    }
  }
}
