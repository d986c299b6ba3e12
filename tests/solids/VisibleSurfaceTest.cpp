// The non-convex library solids stored as their visible surface: closed, consistently turned,
// simple faces, the solid's own vertices first and outermost, and enclosed volumes where they are
// known in closed form.
#include <gtest/gtest.h>

#include "tests/solids/SolidTestSupport.h"

using namespace solid_test;

namespace {

const int kVisibleSurfaces[] = {335, 336, 337, 338, 339, 347, 350, 593, 595, 596, 598, 599};

// Volume enclosed by a closed surface whose faces run counter-clockwise seen from outside.
Real EnclosedVolume(const LibrarySolid& solid) {
  Real sum = 0;
  for (const auto& face : solid.faces) {
    const Point3 p0 = solid.points[face[0]];
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
      sum += Dot(p0, Cross(solid.points[face[i]], solid.points[face[i + 1]]));
    }
  }
  return sum / 6;
}

bool SegmentsCross(Point3 a, Point3 b, Point3 c, Point3 d, Point3 normal) {
  auto side = [&](Point3 p, Point3 q, Point3 r) { return Dot(Cross(q - p, r - p), normal); };
  const Real s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  return ((s1 > 1e-12L && s2 < -1e-12L) || (s1 < -1e-12L && s2 > 1e-12L)) &&
         ((s3 > 1e-12L && s4 < -1e-12L) || (s3 < -1e-12L && s4 > 1e-12L));
}

}  // namespace

TEST(VisibleSurface, EverySurfaceIsClosedAndTurnedOneWay) {
  for (int code : kVisibleSurfaces) {
    const PolyhedronTable* table = FindPolyhedronTable(code, false);
    ASSERT_NE(table, nullptr) << code;
    SCOPED_TRACE(Label(*table));
    const LibrarySolid solid = UnitSolid(*table);
    std::map<std::pair<int, int>, int> directed;
    for (const auto& face : solid.faces) {
      for (std::size_t i = 0; i < face.size(); ++i) ++directed[{face[i], face[(i + 1) % face.size()]}];
    }
    // Two solids show the outside reaching into them across lines where two of their faces cross:
    // four pieces meet along such a line, two in each direction.
    const bool crossings = code == 350 || code == 596;
    int edges = 0;
    for (const auto& [edge, count] : directed) {
      const auto reverse = directed.find({edge.second, edge.first});
      ASSERT_NE(reverse, directed.end()) << edge.first << "-" << edge.second << " is open";
      EXPECT_EQ(reverse->second, count);
      if (!crossings) {
        EXPECT_EQ(count, 1);
      }
      edges += count;
    }
    if (!crossings) {
      EXPECT_EQ(LibraryVertexCount(*table) - edges / 2 + LibraryFaceCount(*table), 2);
    }
    EXPECT_GT(EnclosedVolume(solid), 0) << "the faces turn inwards";
  }
}

TEST(VisibleSurface, FacesAreSimplePolygons) {
  for (int code : kVisibleSurfaces) {
    const PolyhedronTable* table = FindPolyhedronTable(code, false);
    ASSERT_NE(table, nullptr) << code;
    SCOPED_TRACE(Label(*table));
    const LibrarySolid solid = UnitSolid(*table);
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
      const auto& face = solid.faces[f];
      const Point3 normal = AreaVector(solid, face);
      const std::size_t n = face.size();
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
          if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
          EXPECT_FALSE(SegmentsCross(solid.points[face[i]], solid.points[face[(i + 1) % n]], solid.points[face[j]],
                                     solid.points[face[(j + 1) % n]], normal))
              << "face " << f << " crosses itself";
        }
      }
    }
  }
}

TEST(VisibleSurface, OwnVerticesComeFirstAndOutermost) {
  struct Tips {
    int code;
    int count;
  };
  // The great icosahedron's 12 tips, the stella octangula's 8, the five tetrahedra's 20.
  for (const Tips& tips : {Tips{336, 12}, Tips{339, 8}, Tips{599, 20}, Tips{338, 12}, Tips{337, 20}}) {
    SCOPED_TRACE(tips.code);
    const LibrarySolid solid = UnitSolid(*FindPolyhedronTable(tips.code, false));
    const Point3 centre = Mean(std::vector<Point3>(solid.points.begin(), solid.points.begin() + tips.count));
    const Real radius = Distance(solid.points[0], centre);
    for (int i = 0; i < tips.count; ++i) EXPECT_NEAR(Distance(solid.points[i], centre), radius, 1e-15L);
    for (std::size_t i = static_cast<std::size_t>(tips.count); i < solid.points.size(); ++i) {
      EXPECT_LT(Distance(solid.points[i], centre), radius - 1e-3L);
    }
  }
}

TEST(VisibleSurface, EnclosedVolumesInClosedForm) {
  // Two tetrahedra of edge 1 overlap in an octahedron of edge 1/2.
  EXPECT_NEAR(EnclosedVolume(UnitSolid(*FindPolyhedronTable(339, false))), std::sqrt(2.0L) / 8, 1e-15L);
  // The cube of edge 1 with the six tips of the octahedron that stand out of its faces.
  EXPECT_NEAR(EnclosedVolume(UnitSolid(*FindPolyhedronTable(347, false))), 1.5L, 1e-15L);
  // The great dodecahedron of edge 1.
  EXPECT_NEAR(EnclosedVolume(UnitSolid(*FindPolyhedronTable(335, false))), 5 * (std::sqrt(5.0L) - 1) / 4, 1e-15L);
}

TEST(VisibleSurface, ComponentsOfTheCompoundsHaveTheirOwnColours) {
  const PolyhedronTable* five = FindPolyhedronTable(599, false);
  ASSERT_NE(five->colours, nullptr);
  int runs = 0;
  for (const short* run = five->colours; run[0] > 0; run += 2) {
    EXPECT_EQ(run[0], 12);  // three visible pieces of each of a tetrahedron's four faces
    ++runs;
  }
  EXPECT_EQ(runs, 5);
}
