// Where the Euclidean triangles and quadrilaterals from typed data stand: the vertex order of their sides and
// angles, the straight triangles, the first run's place and the place kept by later runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/RandomSource.h"
#include "kernel/Vector2.h"
#include "tests/figure/HeadlessFigure.h"

namespace {

constexpr double kTol = 1e-9;
constexpr double kDegree = M_PI / 180;

double AngleAt(const HeadlessFigure& f, int vertex, int a, int b) {
  const Point2 v = f.Plane(vertex);
  const Point2 p = f.Plane(a) - v;
  const Point2 q = f.Plane(b) - v;
  return std::acos(static_cast<double>(Dot2(p, q) / std::sqrt(static_cast<double>(Dot2(p, p) * Dot2(q, q)))));
}

double Length(const HeadlessFigure& f, int a, int b) { return static_cast<double>(Distance2(f.Plane(a), f.Plane(b))); }

// Always the same draw, so the first run's offset is known.
class FixedRandom : public RandomRealSource {
 public:
  explicit FixedRandom(Real share) : share_(share) {}
  Real RandomReal(Real a, Real b) override { return a + share_ * (b - a); }

 private:
  Real share_;
};

TEST(TriangleFromData, AngleSideAngleStandsOnItsCircumcircle) {
  HeadlessFigure f;
  ASSERT_EQ(f.Run(STEP_TRIANGLE_ASA, {-1, -1, -1, 0, 0, 0}, {"45", "5", "60"}), 0);
  // A at the third vertex, B at the second, the side between them; the first vertex takes what is left.
  EXPECT_NEAR(AngleAt(f, 2, 0, 1), 45 * kDegree, kTol);
  EXPECT_NEAR(AngleAt(f, 1, 0, 2), 60 * kDegree, kTol);
  EXPECT_NEAR(AngleAt(f, 0, 1, 2), 75 * kDegree, kTol);
  EXPECT_NEAR(Length(f, 1, 2), 5, kTol);
  // The first run: the circumcentre at the origin, the first vertex at the angle of one radian.
  const double radius = 2.5 / std::sin(75 * kDegree);
  EXPECT_NEAR(static_cast<double>(f.Plane(0).x), radius * std::cos(1.0), kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(0).y), radius * std::sin(1.0), kTol);
  for (int k = 1; k < 3; ++k) EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(k), {0, 0})), radius, kTol) << k;
}

TEST(TriangleFromData, SidesGoAroundInTheirOrder) {
  struct Row {
    StepCode code;
    const char* t[3];
    double v1v2, v2v3, v1v3;
  };
  // Three sides are typed as a, c, b: V1V2 = a, V2V3 = c, V1V3 = b. Side-angle-side types a, the angle at the
  // first vertex and b; the third side is worked out.
  const Row rows[] = {
      {STEP_TRIANGLE_SSS, {"4", "5", "6"}, 4, 5, 6},
      {STEP_TRIANGLE_SSS, {"3", "5", "4"}, 3, 5, 4},
      {STEP_TRIANGLE_SAS, {"3", "90", "4"}, 3, 5, 4},
      {STEP_TRIANGLE_SAS, {"5", "60", "8"}, 5, 7, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t[0] + std::string(" ") + row.t[1] + " " + row.t[2]);
    HeadlessFigure f;
    ASSERT_EQ(f.Run(row.code, {-1, -1, -1, 0, 0, 0}, {row.t[0], row.t[1], row.t[2]}), 0);
    EXPECT_NEAR(Length(f, 0, 1), row.v1v2, kTol);
    EXPECT_NEAR(Length(f, 1, 2), row.v2v3, kTol);
    EXPECT_NEAR(Length(f, 0, 2), row.v1v3, kTol);
    // Counter-clockwise.
    EXPECT_GT(Cross2(f.Plane(1) - f.Plane(0), f.Plane(2) - f.Plane(0)), 0);
  }
}

TEST(TriangleFromData, StraightTrianglesLieOnOneLine) {
  struct Row {
    StepCode code;
    const char* t[3];
    int middle;  // the vertex between the other two
  };
  const Row rows[] = {
      {STEP_TRIANGLE_SAS, {"5", "180", "8"}, 0},  // the first vertex between: 13 from end to end
      {STEP_TRIANGLE_SAS, {"8", "0", "5"}, 2},     // the third vertex on the first side
      {STEP_TRIANGLE_SAS, {"5", "0", "8"}, 1},     // the second vertex on the third side
      {STEP_TRIANGLE_SSS, {"2", "5", "3"}, 0},
      {STEP_TRIANGLE_SSS, {"5", "2", "3"}, 2},
      {STEP_TRIANGLE_SSS, {"2", "3", "5"}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t[0] + std::string(" ") + row.t[1] + " " + row.t[2]);
    HeadlessFigure f;
    ASSERT_EQ(f.Run(row.code, {-1, -1, -1, 0, 0, 0}, {row.t[0], row.t[1], row.t[2]}), 0);
    const int ends[2] = {(row.middle + 1) % 3, (row.middle + 2) % 3};
    EXPECT_NEAR(Length(f, ends[0], row.middle) + Length(f, row.middle, ends[1]), Length(f, ends[0], ends[1]), kTol);
    EXPECT_GT(Length(f, ends[0], row.middle), 0.5);
    EXPECT_GT(Length(f, ends[1], row.middle), 0.5);
  }
}

TEST(TriangleFromData, ReplayKeepsTheFirstVertexAndTheFirstSidesDirection) {
  HeadlessFigure f;
  ASSERT_EQ(f.Run(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"}), 0);
  // The first vertex dragged to (10, 1) and the first side turned to point straight down.
  f.SetPosition(0, {10, 1, 0});
  f.SetPosition(1, {10, -2, 0});
  StepList steps = f.History().DoneList();
  SetStepTextPiece(steps.back(), 0, "6");
  f.History().ReplaceDoneList(steps);
  f.RebuildFigure(nullptr);
  EXPECT_NEAR(static_cast<double>(f.Plane(0).x), 10, kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(0).y), 1, kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(1).x), 10, kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(1).y), -5, kTol);
  EXPECT_NEAR(Length(f, 1, 2), 4, kTol);
  EXPECT_NEAR(Length(f, 0, 2), 5, kTol);
}

TEST(QuadrilateralFromData, FirstRunBelowAndLeftOfTheCentreThenKeptWhenTheDataChange) {
  struct Row {
    StepCode code;
    double sides[4];  // V1V2, V2V3, V3V4, V4V1 for 5, 60, 3
  };
  const Row rows[] = {{STEP_PARALLELOGRAM_SAS, {5, 3, 5, 3}},
                      {STEP_KITE_SAS, {5, 5, 3, 3}},
                      {STEP_ISOSCELES_TRAPEZOID_SAS, {5, 3, 2, 3}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.code));
    HeadlessFigure f;
    FixedRandom random(0.5L);
    f.SetRandomSource(&random);
    ASSERT_EQ(f.Run(row.code, {-1, -1, -1, 0, 0, 0}, {"5", "60", "3"}), 0);
    // Without a window the view is 5 either way about the origin: half of 0.4 of it off the centre.
    EXPECT_NEAR(static_cast<double>(f.Plane(0).x), -1, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(0).y), -1, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(1).x), 4, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(1).y), -1, kTol);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Length(f, k, (k + 1) % 4), row.sides[k], kTol) << k;
    EXPECT_NEAR(AngleAt(f, 0, 1, 3), 60 * kDegree, kTol);
    // Dragged and turned, then the first side made 6 long: the first vertex and the direction stay.
    f.SetPosition(0, {2, 2, 0});
    f.SetPosition(1, {2, 7, 0});
    StepList steps = f.History().DoneList();
    SetStepTextPiece(steps.back(), 0, "6");
    f.History().ReplaceDoneList(steps);
    f.RebuildFigure(nullptr);
    EXPECT_NEAR(static_cast<double>(f.Plane(0).x), 2, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(0).y), 2, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(1).x), 2, kTol);
    EXPECT_NEAR(static_cast<double>(f.Plane(1).y), 8, kTol);
    EXPECT_NEAR(AngleAt(f, 0, 1, 3), 60 * kDegree, kTol);
    EXPECT_NEAR(Length(f, 0, 3), 3, kTol);
  }
}

}  // namespace
