// The solids built from typed numbers: their points and faces checked by their own geometry (counts, edge
// lengths, flat faces, closed surfaces whose faces all look outward), their failures and placeholders, their
// replay in place, the checks of counts read from a step, and the tables at their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;
constexpr double kTol = 1e-12;

ConstructionStep Step(StepCode code, std::vector<short> operands, std::vector<std::string> texts = {},
                      unsigned char variant = 0, Real real0 = 0) {
  ConstructionStep step = MakeFigureStep(code, std::move(operands), std::move(texts));
  step.variant = variant;
  step.reals[0] = real0;
  return step;
}

ConstructionStep VertexConfiguration(std::vector<int> sides, const std::string& edge) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_VERTEX_CONFIGURATION_SOLID);
  const int k = static_cast<int>(sides.size());
  step.operands[0] = static_cast<short>(k);
  int added = 1;
  for (int i = 0; i < k; ++i) {
    step.operands[1 + i] = static_cast<short>(sides[static_cast<std::size_t>(i)]);
    added += sides[static_cast<std::size_t>(i)] - 2;
  }
  step.operands[10] = static_cast<short>(added);
  step.operands[11] = 5;
  step.reals[0] = VertexFigureRadius(k, sides.data());
  SetStepTextPiece(step, 0, edge);
  return step;
}

ConstructionStep CubePyramid(int n, const std::string& edge) {
  return Step(
      STEP_CUBE_PYRAMID,
      {static_cast<short>(n), static_cast<short>(CubePyramidPoints(n)), static_cast<short>(CubePyramidFaces(n)), 4},
      {edge});
}

std::vector<int> Range(int first, int count) {
  std::vector<int> list;
  for (int i = 0; i < count; ++i) list.push_back(first + i);
  return list;
}

// How many of the lengths lie within kTol of the value.
int CountOf(const std::vector<Real>& lengths, Real value) {
  int n = 0;
  for (const Real l : lengths) n += std::fabs(static_cast<double>(l - value)) < kTol ? 1 : 0;
  return n;
}

// The circumradius of a regular n-gon of side a, from the right triangle of half a side.
Real Circumradius(int n, Real a) { return a / (2 * std::sin(kPi / n)); }

struct ClosedSolid {
  const char* name;
  ConstructionStep step;
  int points;
  int faces;
  int edges;
  // The edge lengths checked against the solid's own description.
  std::function<void(const std::vector<Real>&)> lengths;
};

TEST(SolidSteps, ClosedConvexSolidsHaveTheirCountsLengthsAndOutwardFlatFaces) {
  const Real pyramidLateral = std::sqrt(Circumradius(7, 1) * Circumradius(7, 1) + 4);
  // The antiprism's lateral edge: from (R, 0, 0) to (R cos(pi/5), R sin(pi/5), 1).
  const Real R5 = Circumradius(5, 1);
  const Real antiLateral = std::sqrt((R5 - R5 * std::cos(kPi / 5)) * (R5 - R5 * std::cos(kPi / 5)) +
                                     R5 * R5 * std::sin(kPi / 5) * std::sin(kPi / 5) + 1);
  const ClosedSolid cases[] = {
      {"cuboid 3 x 2 x 6", Step(STEP_CUBOID, {-1, -1, -1, 4}, {"3.0", "2.0", "6.0"}), 8, 6, 12,
       [](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 3), 4);
         EXPECT_EQ(CountOf(l, 2), 4);
         EXPECT_EQ(CountOf(l, 6), 4);
       }},
      {"cube 2", Step(STEP_CUBOID, {-1, -1, -1, 4}, {"2"}, 1), 8, 6, 12,
       [](const std::vector<Real>& l) { EXPECT_EQ(CountOf(l, 2), 12); }},
      {"regular tetrahedron", Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1,1"}), 4, 4, 6,
       [](const std::vector<Real>& l) { EXPECT_EQ(CountOf(l, 1), 6); }},
      {"triangular prism", Step(STEP_PRISM, {3, -1, -1, 4}, {"1", "2"}), 6, 5, 9,
       [](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 1), 6);
         EXPECT_EQ(CountOf(l, 2), 3);
       }},
      {"24-prism", Step(STEP_PRISM, {24, -1, -1, 4}, {"0.5", "3"}), 48, 26, 72,
       [](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 0.5L), 48);
         EXPECT_EQ(CountOf(l, 3), 24);
       }},
      {"7-pyramid of height 2", Step(STEP_PYRAMID, {7, -1, -1, 4}, {"1", "2"}), 8, 8, 14,
       [&](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 1), 7);
         EXPECT_EQ(CountOf(l, pyramidLateral), 7);
       }},
      {"square pyramid of lateral edge 3", Step(STEP_PYRAMID, {4, -1, -1, 4}, {"2", "3"}, 1), 5, 5, 8,
       [](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 2), 4);
         EXPECT_EQ(CountOf(l, 3), 4);
       }},
      {"square pyramid of slant height 3", Step(STEP_PYRAMID, {4, 1, -1, 4}, {"2", "3"}), 5, 5, 8,
       [](const std::vector<Real>& l) {
         // Apex over the centre at height sqrt(9 - 1); a lateral edge reaches a corner sqrt(2) from it.
         EXPECT_EQ(CountOf(l, 2), 4);
         EXPECT_EQ(CountOf(l, std::sqrt(8.0L + 2)), 4);
       }},
      {"square pyramid hanging below its base", Step(STEP_PYRAMID, {4, -1, -1, 4}, {"1", "-2"}), 5, 5, 8,
       [](const std::vector<Real>& l) { EXPECT_EQ(CountOf(l, std::sqrt(0.5L + 4)), 4); }},
      {"5-antiprism of height 1", Step(STEP_ANTIPRISM, {5, -1, -1, 4}, {"1", "1"}), 10, 12, 20,
       [&](const std::vector<Real>& l) {
         EXPECT_EQ(CountOf(l, 1), 10);
         EXPECT_EQ(CountOf(l, antiLateral), 10);
       }},
      {"uniform triangular antiprism (octahedron)",
       Step(STEP_ANTIPRISM, {3, 1, -1, 4}, {"1.5"}, 0, std::sqrt(2.0L / 3)), 6, 8, 12,
       [](const std::vector<Real>& l) { EXPECT_EQ(CountOf(l, 1.5L), 12); }},
  };
  for (const ClosedSolid& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(c.step), 0);
    EXPECT_EQ(figure.Points().LastPoint() + 1, c.points);
    EXPECT_EQ(figure.LastFace() + 1, c.faces);
    for (int i = 0; i < c.points; ++i) EXPECT_TRUE(figure.PointExists(i));
    const SolidFaces solid = FacesOf(figure);
    EXPECT_EQ(DistinctEdges(solid), c.edges);
    ExpectFlatFaces(solid, 1e-14L);
    ExpectClosedSurface(solid);
    ExpectOutwardConvex(solid, Range(0, c.points));
    c.lengths(EdgeLengths(solid));
    for (int f = 0; f <= figure.LastFace(); ++f) EXPECT_EQ(figure.FaceAt(f).fillColor, 4);
  }
}

// Draws the middle of every range: every random prism of a form is the same.
class MiddleOfRange : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    ++draws;
    return (a + b) / 2;
  }
  int draws = 0;
};

// Draws the values of a list in turn, each as the fraction of its range.
class FractionsOfRange : public RandomRealSource {
 public:
  explicit FractionsOfRange(std::vector<Real> fractions) : fractions_(std::move(fractions)) {}
  Real RandomReal(Real a, Real b) override { return a + (b - a) * fractions_[next_++ % fractions_.size()]; }

 private:
  std::vector<Real> fractions_;
  std::size_t next_ = 0;
};

ConstructionStep RandomPrism(int n, int form, bool pyramid) {
  return Step(STEP_RANDOM_PRISM, {static_cast<short>(n), static_cast<short>(form), -1, 6}, {},
              pyramid ? 1 : 0);
}

TEST(SolidSteps, RandomPrismsAndPyramidsAreClosedAndLookOutward) {
  struct Case {
    const char* name;
    int n;
    int form;
    bool pyramid;
  };
  const Case cases[] = {{"regular triangular prism", 3, 0, false}, {"turned 7-prism", 7, 1, false},
                        {"stretched 24-prism", 24, 2, false},      {"regular square pyramid", 4, 0, true},
                        {"turned 5-pyramid", 5, 1, true},          {"stretched 9-pyramid", 9, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    // Corners turned by up to a fifth of their step either way, never past each other.
    FractionsOfRange random({0.9L, 0.1L, 0.75L, 0.0L, 0.99L, 0.5L, 0.3L});
    figure.SetRandomSource(&random);
    ASSERT_EQ(figure.ExecuteNewStep(RandomPrism(c.n, c.form, c.pyramid)), 0);
    const int points = c.pyramid ? c.n + 1 : 2 * c.n;
    EXPECT_EQ(figure.Points().LastPoint() + 1, points);
    EXPECT_EQ(figure.LastFace() + 1, c.pyramid ? c.n + 1 : c.n + 2);
    EXPECT_TRUE(figure.HasRandomElements());
    const SolidFaces solid = FacesOf(figure);
    EXPECT_EQ(DistinctEdges(solid), c.pyramid ? 2 * c.n : 3 * c.n);
    ExpectFlatFaces(solid, 1e-14L);
    ExpectClosedSurface(solid);
    ExpectOutwardConvex(solid, Range(0, points));
    // The base is flat at the height of the first vertex; the top lies straight above it, or the apex over the
    // base's centre of the unstretched, unturned ring (the middle of the first and the opposite vertex of a
    // regular base).
    const Real z0 = figure.Position(0).z;
    for (int i = 0; i < c.n; ++i) EXPECT_NEAR(static_cast<double>(figure.Position(i).z - z0), 0, kTol);
    const Real h = figure.Position(c.n).z - z0;
    EXPECT_GE(h, 0.7L - kTol);
    EXPECT_LE(h, 3.0L + kTol);
    if (!c.pyramid) {
      for (int i = 0; i < c.n; ++i) {
        EXPECT_TRUE(figure.Position(c.n + i) == (figure.Position(i) + Point3{0, 0, h})) << i;
      }
    } else if (c.form == 0 && c.n % 2 == 0) {
      const Point3 middle = 0.5L * (figure.Position(0) + figure.Position(c.n / 2));
      EXPECT_NEAR(static_cast<double>(figure.Position(c.n).x - middle.x), 0, kTol);
      EXPECT_NEAR(static_cast<double>(figure.Position(c.n).y - middle.y), 0, kTol);
    }
    // The base and the top are two groups.
    const short base = figure.Points().Definition(0).group;
    EXPECT_NE(base, 0);
    for (int i = 1; i < c.n; ++i) EXPECT_EQ(figure.Points().Definition(i).group, base);
    for (int i = c.n; i < points; ++i) EXPECT_EQ(figure.Points().Definition(i).group, base + 1);
    for (int f = 0; f <= figure.LastFace(); ++f) EXPECT_EQ(figure.FaceAt(f).fillColor, 6);
  }
}

TEST(SolidSteps, ARandomPrismOfMiddleDrawsOnAnEmptyFigure) {
  // Height 1 x 1.85, stretch 1.65 along x and 1 along y, corners not turned; the default place of an empty
  // figure moves nothing, so the ring's centre is (1, 0, 0).
  TypedSpaceFigure figure;
  MiddleOfRange random;
  figure.SetRandomSource(&random);
  ASSERT_EQ(figure.ExecuteNewStep(RandomPrism(4, 2, false)), 0);
  const Point3 expected[8] = {{2.65L, 0, 0},     {1, 1, 0},     {-0.65L, 0, 0},     {1, -1, 0},
                              {2.65L, 0, 1.85L}, {1, 1, 1.85L}, {-0.65L, 0, 1.85L}, {1, -1, 1.85L}};
  for (int i = 0; i < 8; ++i) {
    const Point3 d = figure.Position(i) - expected[i];
    EXPECT_LT(static_cast<double>(Length(d)), kTol) << i;
  }
  EXPECT_EQ(random.draws, 3 + 4);  // height, two stretches, one turn per corner (drawn even when unused)
}

TEST(SolidSteps, ARandomPrismKeepsItsShapeOnReplayAndNamesOnlyItsSides) {
  TypedSpaceFigure figure;
  FractionsOfRange random({0.2L, 0.8L, 0.6L, 0.05L, 0.95L});
  figure.SetRandomSource(&random);
  ASSERT_EQ(figure.ExecuteNewStep(RandomPrism(5, 2, false)), 0);
  figure.ComputeSceneBox();
  ASSERT_EQ(figure.ExecuteNewStep(RandomPrism(6, 1, true)), 0);
  std::vector<Point3> before;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) before.push_back(figure.Position(i));
  ASSERT_EQ(before.size(), 17u);
  // The second one was placed beside the first.
  EXPECT_GT(Length(before[10] - before[0]), 1);

  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.Points().LastPoint(), 16);
  for (int i = 0; i <= 16; ++i) EXPECT_TRUE(figure.Position(i) == before[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(figure.LastFace() + 1, 7 + 7);
  const std::string text = figure.HistoryText();
  EXPECT_NE(text.find("00: ABCDEFGHIJ = 5-prizma\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("01: KLMNOPQ = 6-piramida\r\n"), std::string::npos) << text;
}

TEST(SolidSteps, ACubeOnAnEmptyFigureStandsOnTheOrigin) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 2}, {"2"}, 1)), 0);
  const Point3 expected[8] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(figure.Position(i) == expected[i]) << i;
}

TEST(SolidSteps, TheTetrahedronHasTheSixEdgesInTheirOrder) {
  TypedSpaceFigure figure;
  // d0 = |V1 V2|, d1 = |V1 V3|, d2 = |V2 V3|, d3 = |V3 V4|, d4 = |V2 V4|, d5 = |V1 V4|: a right triangle
  // 3, 4, 5 and a fourth vertex 4 from each of its corners.
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"3,4,5,4,4,4"})), 0);
  const auto d = [&](int a, int b) { return static_cast<double>(Length(figure.Position(a) - figure.Position(b))); };
  EXPECT_NEAR(d(0, 1), 3, kTol);
  EXPECT_NEAR(d(0, 2), 4, kTol);
  EXPECT_NEAR(d(1, 2), 5, kTol);
  EXPECT_NEAR(d(2, 3), 4, kTol);
  EXPECT_NEAR(d(1, 3), 4, kTol);
  EXPECT_NEAR(d(0, 3), 4, kTol);
  ExpectOutwardConvex(FacesOf(figure), Range(0, 4));
}

TEST(SolidSteps, APrismAboutACentrePointTakesItsPlaceAndGroup) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1"}, 1)), 0);
  const short cubeGroup = figure.Points().Definition(6).group;
  ASSERT_GT(cubeGroup, 0);
  const Point3 C = figure.Position(6);  // (1, 1, 1)
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_PRISM, {4, -1, 6, 4}, {"1", "1"})), 0);
  // The axis runs from C - (0, 0, 1/2) to C + (0, 0, 1/2); the first base vertex is R = 1 / sqrt(2) along x.
  const Real R = 1 / std::sqrt(2.0L);
  const Point3 first = figure.Position(8);
  EXPECT_NEAR(static_cast<double>(first.x), static_cast<double>(C.x + R), kTol);
  EXPECT_NEAR(static_cast<double>(first.y), static_cast<double>(C.y), kTol);
  EXPECT_NEAR(static_cast<double>(first.z), static_cast<double>(C.z - 0.5L), kTol);
  Point3 bottom, top;
  for (int i = 0; i < 4; ++i) {
    bottom = bottom + 0.25L * figure.Position(8 + i);
    top = top + 0.25L * figure.Position(12 + i);
  }
  EXPECT_NEAR(static_cast<double>(Length(bottom - (C - Point3{0, 0, 0.5L}))), 0, kTol);
  EXPECT_NEAR(static_cast<double>(Length(top - (C + Point3{0, 0, 0.5L}))), 0, kTol);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(figure.Points().Definition(i).group, cubeGroup) << i;
  EXPECT_EQ(figure.SolidGroupCounter(), cubeGroup);
}

TEST(SolidSteps, EverySolidTakesAGroupOfItsOwn) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1"}, 1)), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1,1"})), 0);
  const short cube = figure.Points().Definition(0).group;
  const short tetrahedron = figure.Points().Definition(8).group;
  EXPECT_GT(cube, 0);
  EXPECT_GT(tetrahedron, 0);
  EXPECT_NE(cube, tetrahedron);  // moving one solid as a whole does not take the other along
}

struct Corner {
  const char* name;
  std::vector<int> sides;
  int points;
};

TEST(SolidSteps, VertexConfigurationsGiveRegularFacesAboutOneVertex) {
  const Corner cases[] = {
      {"3.3.3 (tetrahedron)", {3, 3, 3}, 4},           {"4.4.4 (cube)", {4, 4, 4}, 7},
      {"3.3.3.3.3 (icosahedron)", {3, 3, 3, 3, 3}, 6}, {"3.4.3.4 (cuboctahedron)", {3, 4, 3, 4}, 7},
      {"5.5.5 (dodecahedron)", {5, 5, 5}, 10},         {"4.6.8 (great rhombicuboctahedron)", {4, 6, 8}, 13},
      {"3.3.3.3.4 (snub cube)", {3, 3, 3, 3, 4}, 7},   {"3.3.3.3.5 (snub dodecahedron)", {3, 3, 3, 3, 5}, 8},
      {"3.3.3.3 (octahedron)", {3, 3, 3, 3}, 5},
  };
  const Real a = 1.5L;
  for (const Corner& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(VertexConfiguration(c.sides, "1.5")), 0);
    const int k = static_cast<int>(c.sides.size());
    ASSERT_EQ(figure.Points().LastPoint() + 1, c.points);
    ASSERT_EQ(figure.LastFace() + 1, k);
    const SolidFaces solid = FacesOf(figure);
    ExpectFlatFaces(solid, 1e-13L);
    for (const Real length : EdgeLengths(solid)) EXPECT_NEAR(static_cast<double>(length), static_cast<double>(a), kTol);
    // Each face is the regular polygon of its sides: every corner at its circumradius from its middle, and it
    // has the vertex.
    for (int f = 0; f < k; ++f) {
      const std::vector<int>& face = solid.faces[static_cast<std::size_t>(f)];
      ASSERT_EQ(static_cast<int>(face.size()), c.sides[static_cast<std::size_t>(f)]);
      EXPECT_NE(std::find(face.begin(), face.end(), 0), face.end());
      const Point3 middle = Centroid(solid, face);
      for (const int p : face) {
        EXPECT_NEAR(static_cast<double>(Length(figure.Position(p) - middle)),
                    static_cast<double>(Circumradius(static_cast<int>(face.size()), a)), 1e-12);
      }
    }
    // The neighbours close their ring: the last one is as far from the first as the last face's chord.
    const Real chord = 2 * a * std::cos(kPi / c.sides.back());
    EXPECT_NEAR(static_cast<double>(Length(figure.Position(k) - figure.Position(1))), static_cast<double>(chord),
                1e-12);
    // The corner is convex: every face looks away from the middle of all its points.
    ExpectOutwardConvex(solid, Range(0, c.points));
  }
}

// Whether a point (in the frame of the top cube: x, y across, depth d downward) lies inside the stepped
// pyramid of n layers: layer k fills depth k .. k + 1 and x, y from -k/2 to 1 + k/2.
bool InsideCubePyramid(int n, Real x, Real y, Real d) {
  if (d <= 0 || d >= n) return false;
  const int k = static_cast<int>(std::floor(d));
  const Real lo = -k / 2.0L;
  const Real hi = 1 + k / 2.0L;
  return x > lo && x < hi && y > lo && y < hi;
}

TEST(SolidSteps, PyramidsOfCubesAreClosedAndLookOutward) {
  for (const int n : {1, 2, 3, 4}) {
    SCOPED_TRACE(n);
    TypedSpaceFigure figure;
    const Real a = 2;
    ASSERT_EQ(figure.ExecuteNewStep(CubePyramid(n, "2")), 0);
    ASSERT_EQ(figure.Points().LastPoint() + 1, 7 * n * n + 1);
    ASSERT_EQ(figure.LastFace() + 1, 5 * n * n + 1);
    const SolidFaces solid = FacesOf(figure);
    ExpectFlatFaces(solid, 1e-13L);
    ExpectClosedSurface(solid);
    // Every edge is a whole number of half edges long.
    for (const Real length : EdgeLengths(solid)) {
      const Real halves = length / (a / 2);
      EXPECT_NEAR(static_cast<double>(halves), std::round(static_cast<double>(halves)), 1e-12);
    }
    // On an empty figure the top cube's corner (0, 0, 0) of the frame lies at ((n-1) a / 2, (n-1) a / 2, 0);
    // x and y run along the axes and the depth downward.
    const Point3 O{(n - 1) * a / 2, (n - 1) * a / 2, 0};
    const auto frame = [&](const Point3& p) { return Point3{(p.x - O.x) / a, (p.y - O.y) / a, -(p.z - O.z) / a}; };
    // Just off each face's middle: outside along its normal, inside against it.
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
      Point3 normal = AreaVector(solid, solid.faces[f]);
      normal = (1 / Length(normal)) * normal;
      const Point3 middle = Centroid(solid, solid.faces[f]);
      const Point3 out = frame(middle + 0.01L * normal);
      const Point3 in = frame(middle - 0.01L * normal);
      EXPECT_FALSE(InsideCubePyramid(n, out.x, out.y, out.z)) << "face " << f << " looks inward";
      EXPECT_TRUE(InsideCubePyramid(n, in.x, in.y, in.z)) << "face " << f;
    }
  }
}

struct Failure {
  const char* name;
  ConstructionStep step;
  short status;
  int placeholders;
};

TEST(SolidSteps, FailuresKeepTheirPlaceholders) {
  const Failure cases[] = {
      {"cuboid edge not a number", Step(STEP_CUBOID, {-1, -1, -1, 4}, {"x+", "1", "1"}), ERR_UNINTELLIGIBLE, 8},
      {"cuboid edge 0", Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1", "0", "1"}), ERR_NOT_POSITIVE, 8},
      {"cube edge negative", Step(STEP_CUBOID, {-1, -1, -1, 4}, {"-1"}, 1), ERR_NOT_POSITIVE, 8},
      {"no triangle 1, 1, 3", Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,3,1,1,1"}), ERR_CONTRADICTORY_DATA, 4},
      {"no fourth vertex", Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,2,1,1"}), ERR_CONTRADICTORY_DATA, 4},
      {"a tetrahedron edge 0", Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1,0"}), ERR_NOT_POSITIVE, 4},
      {"five tetrahedron edges", Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1"}), ERR_EMPTY_EXPRESSION, 4},
      {"prism height 0", Step(STEP_PRISM, {5, -1, -1, 4}, {"1", "0"}), ERR_NOT_POSITIVE, 10},
      {"prism about a missing centre", Step(STEP_PRISM, {5, -1, 3, 4}, {"1", "1"}), ERR_NOT_FOUND, 10},
      {"lateral edge no longer than R", Step(STEP_PYRAMID, {6, -1, -1, 4}, {"1", "1"}, 1), ERR_CONTRADICTORY_DATA, 7},
      {"slant height no longer than r", Step(STEP_PYRAMID, {4, 1, -1, 4}, {"2", "1"}), ERR_CONTRADICTORY_DATA, 5},
      {"pyramid height not a number", Step(STEP_PYRAMID, {4, -1, -1, 4}, {"1", "+"}), ERR_UNINTELLIGIBLE, 5},
      {"antiprism about a missing centre", Step(STEP_ANTIPRISM, {4, -1, 0, 4}, {"1", "1"}), ERR_NOT_FOUND, 8},
      {"uniform antiprism of ratio 0", Step(STEP_ANTIPRISM, {4, 1, -1, 4}, {"1"}), ERR_NOT_POSITIVE, 8},
      {"uniform antiprism of ratio NaN", Step(STEP_ANTIPRISM, {4, 1, -1, 4}, {"1"}, 0, std::nan("")), ERR_NOT_POSITIVE,
       8},
      {"corner of edge 0", VertexConfiguration({4, 4, 4}, "0"), ERR_NOT_POSITIVE, 7},
      {"parallelepiped on missing points", Step(STEP_PARALLELEPIPED, {0, 0, 1, 0, 1, 0, 1, 4}, {"1", "1", "1"}),
       ERR_NOT_FOUND, 7},
      {"parallelepiped of six points", Step(STEP_PARALLELEPIPED, {0, 0, 1, 0, 1, 0, -1, 4}, {"1", "1", "1"}),
       ERR_NOT_FOUND, 7},
      {"pyramid of cubes of edge 0", CubePyramid(2, "0"), ERR_NOT_POSITIVE, 29},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    EXPECT_EQ(figure.ExecuteNewStep(c.step), c.status);
    EXPECT_TRUE(figure.History().DoneList().empty());
    EXPECT_EQ(figure.Points().LastPoint() + 1, c.placeholders);
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) EXPECT_FALSE(figure.PointExists(i));
    EXPECT_EQ(figure.LastFace(), -1);
  }
}

TEST(SolidSteps, CountsReadFromAStepAreCheckedBeforeAnythingIsWritten) {
  ConstructionStep wrongPoints = CubePyramid(3, "1");
  wrongPoints.operands[1] = 30000;
  ConstructionStep wrongFaces = CubePyramid(3, "1");
  wrongFaces.operands[2] = -5;
  ConstructionStep wrongCount = VertexConfiguration({4, 4, 4}, "1");
  wrongCount.operands[10] = 32767;
  ConstructionStep tinyRadius = VertexConfiguration({5, 5, 5}, "1");
  tinyRadius.reals[0] = 0.1L;
  const Failure cases[] = {
      {"prism of 2 sides", Step(STEP_PRISM, {2, -1, -1, 4}, {"1", "1"}), ERR_OUT_OF_RANGE, 0},
      {"prism of 25 sides", Step(STEP_PRISM, {25, -1, -1, 4}, {"1", "1"}), ERR_OUT_OF_RANGE, 0},
      {"prism of 32767 sides", Step(STEP_PRISM, {32767, -1, -1, 4}, {"1", "1"}), ERR_OUT_OF_RANGE, 0},
      {"pyramid of -1 sides", Step(STEP_PYRAMID, {-1, -1, -1, 4}, {"1", "1"}), ERR_OUT_OF_RANGE, 0},
      {"antiprism of 30 sides", Step(STEP_ANTIPRISM, {30, -1, -1, 4}, {"1", "1"}), ERR_OUT_OF_RANGE, 0},
      {"random prism of 2 sides", RandomPrism(2, 0, false), ERR_OUT_OF_RANGE, 0},
      {"random pyramid of 25 sides", RandomPrism(25, 1, true), ERR_OUT_OF_RANGE, 0},
      {"random prism of base form 3", RandomPrism(5, 3, false), ERR_OUT_OF_RANGE, 0},
      {"random prism of base form -1", RandomPrism(5, -1, false), ERR_OUT_OF_RANGE, 0},
      {"corner of 6 faces", VertexConfiguration({3, 3, 3, 3, 3, 3}, "1"), ERR_OUT_OF_RANGE, 0},
      {"corner of a 2-gon", VertexConfiguration({2, 4, 4}, "1"), ERR_OUT_OF_RANGE, 0},
      {"corner of a 25-gon", VertexConfiguration({3, 4, 25}, "1"), ERR_OUT_OF_RANGE, 0},
      {"corner of a wrong point count", wrongCount, ERR_OUT_OF_RANGE, 0},
      {"corner whose ring cannot close", tinyRadius, ERR_CONTRADICTORY_DATA, 10},
      {"pyramid of 0 layers", CubePyramid(0, "1"), ERR_OUT_OF_RANGE, 0},
      {"pyramid of 34 layers (past the point table)", CubePyramid(34, "1"), ERR_OUT_OF_RANGE, 0},
      {"pyramid of a wrong point count", wrongPoints, ERR_OUT_OF_RANGE, 0},
      {"pyramid of a wrong face count", wrongFaces, ERR_OUT_OF_RANGE, 0},
      // 33 layers fit the points (7624) but not the faces (5446 > 1001).
      {"pyramid of 33 layers", CubePyramid(33, "1"), ERR_DOMAIN_EXHAUSTED, 7624},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    EXPECT_EQ(figure.ExecuteNewStep(c.step), c.status);
    EXPECT_EQ(figure.Points().LastPoint() + 1, c.placeholders);
    EXPECT_EQ(figure.LastFace(), -1);
  }
}

TEST(SolidSteps, ColoursOutsideThePaletteBecomeColourOne) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 99}, {"1"}, 1)), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 24}, {"1"}, 1)), 0);
  EXPECT_EQ(figure.FaceAt(0).fillColor, 1);
  EXPECT_EQ(figure.FaceAt(6).fillColor, 24);
}

TEST(SolidSteps, ParallelepipedsLookOutwardWhicheverWayTheyAreSpanned) {
  struct Case {
    const char* name;
    std::vector<std::string> factors;
    bool flat;
  };
  const Case cases[] = {{"right-handed", {"2", "3", "1"}, false},
                        {"left-handed", {"2", "-3", "1"}, false},
                        {"flat", {"2", "0", "1"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    for (const Point3& p : {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}, Point3{5, 5, 5}}) {
      figure.SetPosition(figure.Points().LastPoint() + 1, p);
      ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
    }
    // O = (5, 5, 5); the vectors AB, AC and AD scaled by the factors.
    ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_PARALLELEPIPED, {4, 0, 1, 0, 2, 0, 3, 7}, c.factors)), 0);
    ASSERT_EQ(figure.Points().LastPoint(), 11);
    const Real b = c.flat ? 0 : (c.factors[1] == "-3" ? -3 : 3);
    EXPECT_TRUE(figure.Position(5) == (Point3{7, 5, 5}));
    EXPECT_TRUE(figure.Position(11) == (Point3{5, 5 + b, 6}));
    if (c.flat) continue;
    const SolidFaces solid = FacesOf(figure);
    ExpectClosedSurface(solid);
    ExpectOutwardConvex(solid, {4, 5, 6, 7, 8, 9, 10, 11});
  }
}

TEST(SolidSteps, ASolidIsRebuiltInPlaceAndFollowsItsNumbers) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"2"}, 1)), 0);
  // The view places the second solid beside the first.
  figure.ComputeSceneBox();
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1", "1", "1"})), 0);
  std::vector<Point3> before;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) before.push_back(figure.Position(i));
  ASSERT_NE(before[8].x, 0);  // not on the first one

  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.Points().LastPoint(), 15);
  for (int i = 0; i <= 15; ++i) EXPECT_TRUE(figure.Position(i) == before[static_cast<std::size_t>(i)]) << i;

  // A longer edge grows the second box about its first vertex.
  StepList steps = figure.History().DoneList();
  SetStepTextPiece(steps[1], 0, "4");
  figure.History().ReplaceDoneList(steps);
  figure.RebuildFigure(nullptr);
  EXPECT_TRUE(figure.Position(8) == before[8]);
  EXPECT_TRUE(figure.Position(9) == (before[8] + Point3{4, 0, 0}));

  // When the first solid cannot be built any more it leaves hidden placeholders, and the second keeps its
  // numbers, labels and place.
  SetStepTextPiece(steps[0], 0, "-2");
  figure.History().ReplaceDoneList(steps);
  const std::string text = figure.HistoryText();
  EXPECT_NE(text.find("00: nemogu\xe6 korak"), std::string::npos);
  ASSERT_EQ(figure.Points().LastPoint(), 15);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(figure.PointExists(i)) << i;
  for (int i = 8; i < 16; ++i) EXPECT_TRUE(figure.PointExists(i)) << i;
  EXPECT_EQ(figure.Points().PointLabelText(8), "I");
  EXPECT_TRUE(figure.Position(8) == before[8]);
  EXPECT_EQ(figure.LastFace(), 5);
}

TEST(SolidSteps, HistoryLinesNameThePointsAndTheNumbers) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"3.0", "2.0", "6.0"})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_PRISM, {7, -1, -1, 4}, {"1", "2"})), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_PYRAMID, {4, -1, -1, 4}, {"1", "2"}, 1)), 0);
  ASSERT_EQ(figure.ExecuteNewStep(Step(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1,1"})), 0);
  const std::string text = figure.HistoryText();
  EXPECT_NE(text.find("00: ABCDEFGH = kvadar (kutija) 3.0 kod 2.0 kod 6.0\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("01: IJKLMNOPQRST... = 7-prizma; duljina brida 1; visina 2\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("02: WXYZA_0 = 4-piramida; duljina brida 1; nako\x9a"
                      "enost visina 2\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("03: B_0C_0D_0E_0 = tetraedar; duljina 1,1,1,1,1,1\r\n"), std::string::npos) << text;
}

TEST(SolidSteps, TheTablesTakeASolidUpToTheirLastSlotAndNoFurther) {
  TypedSpaceFigure full;
  full.AdjustObjectCounts(7870, 0, 0, 0, 0);  // points 0..7869, all hidden
  ASSERT_EQ(full.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1"}, 1)), 0);
  EXPECT_EQ(full.Points().LastPoint(), LAST_POINT_SLOT);

  TypedSpaceFigure almost;
  almost.AdjustObjectCounts(7871, 0, 0, 0, 0);
  EXPECT_EQ(almost.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1"}, 1)), ERR_DOMAIN_EXHAUSTED);
  EXPECT_EQ(almost.Points().LastPoint(), LAST_POINT_SLOT);  // placeholders up to the table's end only
  EXPECT_EQ(almost.LastFace(), -1);

  TypedSpaceFigure faces;
  faces.AdjustObjectCounts(3, 0, 0, 0, 0);
  const short triangle[3] = {0, 1, 2};
  for (int i = 0; i < 995; ++i) faces.AddFace(3, triangle, 1);
  ASSERT_EQ(faces.ExecuteNewStep(Step(STEP_CUBOID, {-1, -1, -1, 4}, {"1"}, 1)), 0);
  EXPECT_EQ(faces.LastFace(), LAST_FACE_SLOT);
  const int points = faces.Points().LastPoint();
  EXPECT_EQ(faces.ExecuteNewStep(Step(STEP_PRISM, {3, -1, -1, 4}, {"1", "1"})), ERR_DOMAIN_EXHAUSTED);
  EXPECT_EQ(faces.LastFace(), LAST_FACE_SLOT);
  EXPECT_EQ(faces.Points().LastPoint(), points + 6);  // the prism's placeholders
}

TEST(SolidSteps, AHostileHistoryIsReplayedWithinTheTables) {
  TypedSpaceFigure figure;
  StepList steps;
  for (int k = 0; k < 12; ++k) steps.push_back(CubePyramid(12, "1"));  // 1009 points and 721 faces each
  steps.push_back(Step(STEP_PRISM, {32767, -1, -1, 4}, {"1", "1"}));
  steps.push_back(VertexConfiguration({24, 24, 24}, "1"));
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].sequence = static_cast<short>(i);
  figure.History().ReplaceDoneList(steps);
  figure.RebuildFigure(nullptr);
  EXPECT_LE(figure.Points().LastPoint(), LAST_POINT_SLOT);
  EXPECT_EQ(figure.LastFace(), 720);  // the first pyramid only: the second has no room for its faces
  // Placeholders of the rest up to the end of the point table.
  EXPECT_EQ(figure.Points().LastPoint(), LAST_POINT_SLOT);
}

}  // namespace
