#include "kernel/ConvexHull3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/VolumeAndSurface.h"
#include "tests/kernel/HullTestSupport.h"

using namespace hull_test;

namespace {

std::vector<Face> Hull(const std::vector<Point3>& points, unsigned seed = 7) {
  SeededRandomSource random(seed);
  return ConvexHull3(points.data(), static_cast<short>(points.size()), random);
}

Real Volume(const std::vector<Point3>& points, bool volumeFlag, unsigned seed = 11) {
  SeededRandomSource random(seed);
  Real result = -1;
  VolumeAndSurface(points.data(), static_cast<short>(points.size()), result, volumeFlag, random);
  return result;
}

int EulerCharacteristic(const HullCounts& counts) { return counts.vertices - counts.edges + counts.faces; }

std::set<short> FaceVertexSet(const Face& face) {
  return std::set<short>(face.vertices, face.vertices + face.vertexCount);
}

}  // namespace

TEST(ConvexHull3, UnitCubeGivesSixCounterclockwiseSquares) {
  const std::vector<Point3> cube = BoxCorners(1, 1, 1);
  const std::vector<Face> faces = Hull(cube);
  ASSERT_EQ(faces.size(), 6u);
  for (const Face& face : faces) EXPECT_EQ(face.vertexCount, 4);
  const HullCounts counts = CheckHullInvariants(cube, faces, 1e-15);
  EXPECT_EQ(counts.vertices, 8);
  EXPECT_EQ(EulerCharacteristic(counts), 2);
}

TEST(ConvexHull3, RandomPointsCloseUpWithEulerCharacteristicTwo) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Point3> points;
    for (int i = 0; i < 20; ++i) points.push_back({uniform(engine), uniform(engine), uniform(engine)});
    const std::vector<Face> faces = Hull(points, seed);
    ASSERT_FALSE(faces.empty());
    const HullCounts counts = CheckHullInvariants(points, faces, 1e-14);
    EXPECT_EQ(EulerCharacteristic(counts), 2) << "seed " << seed;
    // In general position every face is a triangle: F = 2V - 4.
    EXPECT_EQ(counts.faces, 2 * counts.vertices - 4) << "seed " << seed;
  }
}

TEST(ConvexHull3, InteriorPointIsVertexOfNoFace) {
  std::vector<Point3> points = BoxCorners(2, 2, 2);
  points.insert(points.begin() + 3, Point3{1.0, 0.7, 1.2});
  const std::vector<Face> faces = Hull(points);
  ASSERT_EQ(faces.size(), 6u);
  for (const Face& face : faces) EXPECT_EQ(FaceVertexSet(face).count(3), 0u);
}

// Points on the hull's edges and faces are no corners, and the walk gives the same six squares
// whichever order the points come in: before, this could put some midpoints into one face and not
// into its neighbour, so that a face was found twice.
TEST(ConvexHull3, CubeWithEdgeMidpointsGivesSixSquaresInAnyOrder) {
  std::vector<Point3> points = BoxCorners(1, 1, 1);
  const std::vector<Point3> mids = BoxEdgeMidpoints(1, 1, 1);
  points.insert(points.end(), mids.begin(), mids.end());
  std::mt19937 engine(3);
  for (int trial = 0; trial < 12; ++trial) {
    if (trial > 0) std::shuffle(points.begin(), points.end(), engine);
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const std::vector<Face> faces = Hull(points, seed + 10 * trial);
      ASSERT_EQ(faces.size(), 6u) << "trial " << trial;
      for (const Face& face : faces) {
        EXPECT_EQ(face.vertexCount, 4);
        for (int s = 0; s < face.vertexCount; ++s) {
          const Point3 v = points[face.vertices[s]];
          // Corners have every coordinate 0 or 1.
          EXPECT_TRUE((v.x == 0 || v.x == 1) && (v.y == 0 || v.y == 1) && (v.z == 0 || v.z == 1));
        }
      }
      const HullCounts counts = CheckHullInvariants(points, faces, 1e-15);
      EXPECT_EQ(EulerCharacteristic(counts), 2);
      EXPECT_NEAR(static_cast<double>(Volume(points, true, seed)), 1.0, 1e-15);
      EXPECT_NEAR(static_cast<double>(Volume(points, false, seed)), 6.0, 1e-15);
    }
  }
}

TEST(ConvexHull3, CubeWithFaceCentresAndManyBoundaryPoints) {
  std::vector<Point3> points = BoxCorners(1, 1, 1);
  // A 5 x 5 grid on every face (corners and edge points included twice on purpose).
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
          Real c[3];
          c[axis] = side;
          c[(axis + 1) % 3] = i / 4.0;
          c[(axis + 2) % 3] = j / 4.0;
          points.push_back({c[0], c[1], c[2]});
        }
      }
    }
  }
  const std::vector<Face> faces = Hull(points);
  ASSERT_EQ(faces.size(), 6u);
  const HullCounts counts = CheckHullInvariants(points, faces, 1e-15);
  EXPECT_EQ(counts.vertices, 8);
  EXPECT_EQ(EulerCharacteristic(counts), 2);
}

// A box turned into a general position has faces whose corners are coplanar only to within rounding;
// the turning about an edge must still end, with the box's volume and surface.
TEST(ConvexHull3, RotatedBoxesWithEdgeMidpointsTerminateWithTheirVolume) {
  std::mt19937 engine(17);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  struct Row {
    const char* name;
    Real offset;
  };
  const Row rows[] = {{"near the origin", 0.0}, {"far out", 1000.0}, {"very far out", 1e6}};
  for (const Row& row : rows) {
    for (int trial = 0; trial < 20; ++trial) {
      const Real a = 0.5 + (uniform(engine) + 1.0), b = 0.5 + (uniform(engine) + 1.0), c = 0.5 + (uniform(engine) + 1.0);
      const Real qw = uniform(engine), qx = uniform(engine), qy = uniform(engine), qz = uniform(engine);
      const Point3 shift{row.offset + uniform(engine), row.offset * 0.5, -row.offset};
      std::vector<Point3> points = BoxCorners(a, b, c);
      if (trial % 2 == 1) {
        const std::vector<Point3> mids = BoxEdgeMidpoints(a, b, c);
        points.insert(points.end(), mids.begin(), mids.end());
      }
      for (Point3& p : points) p = RotateByQuaternion(p, qw, qx, qy, qz) + shift;
      std::shuffle(points.begin(), points.end(), engine);
      const std::vector<Face> faces = Hull(points, static_cast<unsigned>(trial));
      ASSERT_EQ(faces.size(), 6u) << row.name << " trial " << trial;
      const Real scale = std::max<Real>(1.0, std::fabs(row.offset));
      const HullCounts counts = CheckHullInvariants(points, faces, 1e-12 * scale);
      EXPECT_EQ(EulerCharacteristic(counts), 2);
      const Real volumeTolerance = 1e-16 * scale * 100;
      EXPECT_NEAR(static_cast<double>(Volume(points, true)), static_cast<double>(a * b * c), 1e-12 + volumeTolerance)
          << row.name;
      EXPECT_NEAR(static_cast<double>(Volume(points, false)), static_cast<double>(2 * (a * b + b * c + c * a)),
                  1e-12 + volumeTolerance)
          << row.name;
    }
  }
}

TEST(ConvexHull3, CoplanarPointsGiveFrontAndBackFaces) {
  // A square with points on its sides and inside, lifted to z = 2.
  const std::vector<Point3> points{{0, 0, 2},   {3, 0, 2}, {3, 3, 2}, {0, 3, 2},
                                   {1.5, 0, 2}, {1, 1, 2}, {2, 2.5, 2}, {0, 1, 2}};
  const std::vector<Face> faces = Hull(points);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(FaceVertexSet(faces[0]), (std::set<short>{0, 1, 2, 3}));
  EXPECT_EQ(FaceVertexSet(faces[1]), (std::set<short>{0, 1, 2, 3}));
  const Point3 n0 = FaceAreaVector(points.data(), faces[0]);
  const Point3 n1 = FaceAreaVector(points.data(), faces[1]);
  EXPECT_NEAR(static_cast<double>(std::fabs(n0.z)), 18.0, 1e-15);
  EXPECT_LT(n0.z * n1.z, 0.0L) << "the two faces must face opposite ways";
  CheckHullInvariants(points, faces, 1e-15, /*solid=*/true);
}

TEST(ConvexHull3, NoHullWithoutThreeNonCollinearPoints) {
  struct Row {
    const char* name;
    std::vector<Point3> points;
  };
  const Row rows[] = {
      {"empty", {}},
      {"one point", {{1, 2, 3}}},
      {"two points", {{0, 0, 0}, {1, 1, 1}}},
      {"collinear", {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {-1, -2, -3}, {0.5, 1, 1.5}}},
      {"one place", {{4, 4, 4}, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}}},
      {"nearly one place", {{4, 4, 4}, {4, 4, 4 + 1e-15}, {4, 4 + 2e-15, 4}, {4 - 1e-15, 4, 4}}},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(Hull(row.points).empty()) << row.name;
  }
}

TEST(ConvexHull3, RepeatedPointsAreNamedByTheirFirstCopy) {
  std::vector<Point3> points = BoxCorners(1, 1, 1);
  const std::vector<Point3> copy = points;
  points.insert(points.end(), copy.begin(), copy.end());  // positions 8..15 repeat 0..7
  const std::vector<Face> faces = Hull(points);
  ASSERT_EQ(faces.size(), 6u);
  for (const Face& face : faces) {
    for (int s = 0; s < face.vertexCount; ++s) EXPECT_LT(face.vertices[s], 8);
  }
}

// A regular polygon prism whose bases have more corners than a Face record holds: each base is cut
// into coplanar pieces, so that no base goes missing and volume and surface stay right.
TEST(ConvexHull3, OversizedFacesAreCutIntoPiecesThatFit) {
  struct Row {
    int sides;
    std::size_t piecesPerBase;
  };
  const Row rows[] = {{24, 1}, {25, 2}, {46, 2}, {47, 3}, {60, 3}};
  for (const Row& row : rows) {
    std::vector<Point3> points;
    const Real radius = 2;
    const Real height = 1.5;
    for (int k = 0; k < row.sides; ++k) {
      const Real angle = 2 * PI * k / row.sides;
      points.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
      points.push_back({radius * std::cos(angle), radius * std::sin(angle), height});
    }
    const std::vector<Face> faces = Hull(points);
    ASSERT_EQ(faces.size(), row.sides + 2 * row.piecesPerBase) << row.sides << " sides";
    const HullCounts counts = CheckHullInvariants(points, faces, 1e-14);
    EXPECT_EQ(EulerCharacteristic(counts), 2);
    const Real baseArea = 0.5 * row.sides * radius * radius * std::sin(2 * PI / row.sides);
    const Real side = 2 * radius * std::sin(PI / row.sides);
    EXPECT_NEAR(static_cast<double>(Volume(points, true)), static_cast<double>(baseArea * height), 1e-14);
    EXPECT_NEAR(static_cast<double>(Volume(points, false)),
                static_cast<double>(2 * baseArea + row.sides * side * height), 1e-14);
  }
}

TEST(ConvexHull3, TiedStartingDirectionsAreDrawnAgain) {
  const std::vector<Point3> cube = BoxCorners(1, 1, 1);
  // 0.5 gives a zero component: the direction (0, 0, -1) has four corners tied at the top.
  ScriptedRandomSource tied({0.5, 0.5, 1.0 - 1e-6, 0.1, 0.3, 0.8});
  const std::vector<Face> faces = ConvexHull3(cube.data(), 8, tied);
  EXPECT_EQ(faces.size(), 6u);
  EXPECT_GE(tied.Draws(), 6u);
  // A generator that only ever gives tied directions: the hull gives up instead of drawing for ever.
  ScriptedRandomSource stuck({0.5});
  EXPECT_TRUE(ConvexHull3(cube.data(), 8, stuck).empty());
}

TEST(ExtremePoint3, TiesAreTooCloseToCall) {
  const Point3 up{0, 0, 1};
  const std::vector<Point3> tied{{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0.5}};
  EXPECT_EQ(ExtremePoint3(tied.data(), 4, up, 1e-16), -1);
  const std::vector<Point3> single{{0, 0, 1}, {1, 0, 0}, {1, 1, 2}, {0, 1, 1.9}};
  EXPECT_EQ(ExtremePoint3(single.data(), 4, up, 1e-16), 2);
  // Ahead by less than the margin counts as a tie.
  EXPECT_EQ(ExtremePoint3(single.data(), 4, up, 0.2), -1);
  EXPECT_EQ(ExtremePoint3(single.data(), 1, up, 0.2), 0);
  EXPECT_EQ(ExtremePoint3(single.data(), 0, up, 0.2), -1);
}

TEST(SecondHullVertex3, PrefersTheNearerPointInOneDirection) {
  const Point3 up{0, 0, 1};
  const std::vector<Point3> points{{0, 0, 0}, {2, 0, -1}, {1, 0, -0.5}, {0, 1, -3}};
  EXPECT_EQ(SecondHullVertex3(points.data(), 4, 0, up), 2);
  const std::vector<Point3> same{{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(SecondHullVertex3(same.data(), 2, 0, up), -1);
}

TEST(FaceThroughEdge3, FindsTheFaceOnTheLeftOfTheEdge) {
  const std::vector<Point3> cube = BoxCorners(1, 1, 1);
  // Corners: 0 (0,0,0), 1 (1,0,0), 2 (0,1,0), 3 (1,1,0), 4..7 the same at z = 1.
  std::vector<short> list(8);
  list[0] = 0;
  list[1] = 1;
  const short k = FaceThroughEdge3(cube.data(), 8, list.data(), 1e-13);
  ASSERT_EQ(k, 4);
  // Walking 0 -> 1 with the face on the left, seen from outside: the face below (z = 0) is seen from
  // z < 0, where 0 -> 1 has y < 0 on its left, so it is the face y = 0.
  EXPECT_EQ(std::set<short>(list.begin(), list.begin() + k), (std::set<short>{0, 1, 4, 5}));
  list[0] = 1;
  list[1] = 0;
  ASSERT_EQ(FaceThroughEdge3(cube.data(), 8, list.data(), 1e-13), 4);
  EXPECT_EQ(std::set<short>(list.begin(), list.begin() + 4), (std::set<short>{0, 1, 2, 3}));
  const std::vector<Point3> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {-1, -1, -1}};
  list[0] = 0;
  list[1] = 1;
  EXPECT_EQ(FaceThroughEdge3(line.data(), 4, list.data(), 1e-13), -1);
}

TEST(OrderFaceVertices3, WalksTheCornersFromTheEdge) {
  // A square in the plane z = 1 with a side midpoint, an inside point and a repeated corner; the
  // edge runs (0,0) -> (2,0), so the face lies on its left, the normal is +z.
  const std::vector<Point3> face{{0, 0, 1}, {2, 0, 1}, {1, 2, 1}, {2, 2, 1}, {0, 2, 1},
                                 {1, 1, 1}, {2, 2, 1}, {0, 1, 1}};
  std::vector<short> order(face.size());
  ASSERT_EQ(OrderFaceVertices3(face.data(), static_cast<short>(face.size()), order.data(), 1e-13), 4);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 1);
  EXPECT_TRUE(order[2] == 3 || order[2] == 6);
  EXPECT_EQ(order[3], 4);
  // The same points with the edge's start on a side: no cycle can start there.
  const std::vector<Point3> sideStart{{0, 1, 1}, {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
  EXPECT_LT(OrderFaceVertices3(sideStart.data(), 5, order.data(), 1e-13), 3);
  // Points on both sides of the edge: the edge cuts the face.
  const std::vector<Point3> across{{0, 0, 1}, {2, 2, 1}, {2, 0, 1}, {0, 2, 1}};
  EXPECT_LT(OrderFaceVertices3(across.data(), 4, order.data(), 1e-13), 3);
  const std::vector<Point3> collinear{{0, 0, 1}, {1, 0, 1}, {3, 0, 1}};
  EXPECT_LT(OrderFaceVertices3(collinear.data(), 3, order.data(), 1e-13), 3);
}

TEST(EdgeInList, DirectionCounts) {
  DirectedEdgeSet edges;
  edges.Add(3, 7);
  EXPECT_TRUE(EdgeInList(edges, 3, 7));
  EXPECT_FALSE(EdgeInList(edges, 7, 3));
  EXPECT_FALSE(EdgeInList(edges, 3, 8));
}

namespace {

std::vector<Point3> RandomInCube(int n, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<Point3> points;
  for (int i = 0; i < n; ++i) points.push_back({uniform(engine), uniform(engine), uniform(engine)});
  return points;
}

std::vector<Point3> RandomOnSphere(int n, unsigned seed, Real radius, Point3 centre) {
  std::mt19937 engine(seed);
  std::normal_distribution<double> normal;
  std::vector<Point3> points;
  for (int i = 0; i < n; ++i) {
    const Point3 p{normal(engine), normal(engine), normal(engine)};
    points.push_back(centre + p * (radius / HullLength(p)));
  }
  return points;
}

// Every point of a k x k x k grid of whole numbers: the faces hold many coplanar points, on sides and inside.
std::vector<Point3> Grid(int k) {
  std::vector<Point3> points;
  for (int x = 0; x < k; ++x) {
    for (int y = 0; y < k; ++y) {
      for (int z = 0; z < k; ++z) points.push_back({Real(x), Real(y), Real(z)});
    }
  }
  return points;
}

// Points on a cylinder of few sides, in rings along its axis, turned and shifted: long faces of many
// coplanar points whose coordinates are not exact.
std::vector<Point3> TurnedPrism(int sides, int rings) {
  std::vector<Point3> points;
  for (int r = 0; r < rings; ++r) {
    for (int k = 0; k < sides; ++k) {
      const Real angle = 2 * PI * k / sides;
      points.push_back(RotateByQuaternion({std::cos(angle), std::sin(angle), Real(r) / rings}, 0.3, 0.5, -0.2, 0.7) +
                       Point3{5, -3, 2});
    }
  }
  return points;
}

}  // namespace

// The search among the points near each edge must find exactly the faces the turning over every point finds,
// in the same order with the same corners, whatever the points: in general position, on a sphere (every point
// a corner), and with many points in the planes of the faces.
TEST(ConvexHull3, NearEdgeSearchGivesTheFacesOfTheSearchOverAllPoints) {
  struct Row {
    const char* name;
    std::vector<Point3> points;
  };
  std::vector<Point3> repeated = RandomOnSphere(300, 5, 1, {});
  repeated.insert(repeated.end(), repeated.begin(), repeated.begin() + 100);
  std::vector<Point3> boxWithInside = BoxCorners(2, 3, 4);
  for (const Point3& p : RandomInCube(500, 9)) boxWithInside.push_back(p * 0.9 + Point3{1, 1.5, 2});
  const std::vector<Point3> boxMids = BoxEdgeMidpoints(2, 3, 4);
  boxWithInside.insert(boxWithInside.end(), boxMids.begin(), boxMids.end());
  // Points on the faces of a box, some pushed inwards by a few times the hull's tolerance: around the depth
  // below which points may be passed over.
  std::vector<Point3> underFaces = BoxCorners(2, 3, 4);
  {
    std::mt19937 engine(21);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 600; ++k) {
      const Real depth = (k % 12) * 1e-13 * 4 / 6;  // 0 to 7.3 tolerances (the tolerance is 1e-13 x 4 here)
      const Point3 p{2 * unit(engine), 3 * unit(engine), 4 * unit(engine)};
      switch (k % 3) {
        case 0: underFaces.push_back({depth, p.y, p.z}); break;
        case 1: underFaces.push_back({p.x, 3 - depth, p.z}); break;
        default: underFaces.push_back({p.x, p.y, 4 - depth}); break;
      }
    }
  }
  const Row rows[] = {
      {"points in a cube", RandomInCube(2000, 1)},
      {"points on a sphere", RandomOnSphere(800, 2, 1, {})},
      {"points on a far small sphere", RandomOnSphere(400, 3, 1e-3, {1e4, -2e4, 3e3})},
      {"a grid of whole numbers", Grid(6)},
      {"a turned prism of rings", TurnedPrism(7, 12)},
      {"sphere points repeated", repeated},
      {"a box with edge midpoints and points inside", boxWithInside},
      {"points on and just under the faces of a box", underFaces},
      {"a flat square of points", [] {
         std::vector<Point3> flat;
         for (int x = 0; x < 9; ++x) {
           for (int y = 0; y < 9; ++y) flat.push_back({Real(x), Real(y), 2});
         }
         return flat;
       }()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const short n = static_cast<short>(row.points.size());
    SeededRandomSource nearRandom(3);
    SeededRandomSource allRandom(3);
    const std::vector<Face> nearEdge = ConvexHull3(row.points.data(), n, nearRandom, HullFaceSearch::NearEdge);
    const std::vector<Face> allPoints = ConvexHull3(row.points.data(), n, allRandom, HullFaceSearch::AllPoints);
    ASSERT_FALSE(allPoints.empty());
    ASSERT_EQ(nearEdge.size(), allPoints.size());
    for (std::size_t f = 0; f < allPoints.size(); ++f) {
      ASSERT_EQ(nearEdge[f].vertexCount, allPoints[f].vertexCount) << "face " << f;
      for (int s = 0; s <= allPoints[f].vertexCount; ++s) {
        ASSERT_EQ(nearEdge[f].vertices[s], allPoints[f].vertices[s]) << "face " << f << " corner " << s;
      }
    }
  }
}

// A hull of many corners still closes up, and every sphere point is a corner of it: F = 2V - 4 triangles.
TEST(ConvexHull3, ManySpherePointsAreAllCorners) {
  const std::vector<Point3> points = RandomOnSphere(1500, 4, 2, {1, 1, 1});
  const std::vector<Face> faces = Hull(points);
  const HullCounts counts = CheckHullInvariants(points, faces, 1e-13);
  EXPECT_EQ(counts.vertices, 1500);
  EXPECT_EQ(counts.faces, 2 * 1500 - 4);
  EXPECT_EQ(EulerCharacteristic(counts), 2);
}
