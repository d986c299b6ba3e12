// Regular polygons and random figures on the sphere: sides and angles checked against the vectors, the polygons
// that do not fit on the sphere refused, replays to the bit, and a figure whose only random element is a random
// circle drawn anew by the randomize command.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "tests/sphere/SpherePoints.h"
#include "tests/sphere/WalkingRandom.h"

namespace {

using sphere_points::AngleAt;
using sphere_points::Arc;

class SphereWholeFiguresTest : public ::testing::Test {
 protected:
  SphereWholeFiguresTest() { figure_.SetRandomSource(&random_); }
  short Polygon(int n, int kind, const std::string& text) {
    ConstructionStep step;
    step.code = STEP_REGULAR_POLYGON;
    step.operands[0] = static_cast<short>(n);
    step.operands[1] = static_cast<short>(kind);
    SetStepTextPiece(step, kind == 1 ? 0 : 1, text);
    return figure_.ExecuteNewStep(step);
  }
  Point3 At(int i) const { return figure_.Position(i); }
  int Last() const { return figure_.Points().LastPoint(); }

  WalkingRandom random_;
  SphereFigure figure_;
};

TEST_F(SphereWholeFiguresTest, RegularPolygonsOfASideOrAnAngle) {
  struct Case {
    const char* what;
    int n;
    int kind;
    const char* text;
    short status;
    Real side;   // expected side, when built
    Real angle;  // expected interior angle (degrees), when known
  };
  const Case cases[] = {
      {"pentagon too long for the sphere", 5, 1, "1.3", ERR_CONTRADICTORY_DATA, 0, 0},
      {"pentagon of side 1.2", 5, 1, "1.2", 0, 1.2L, -1},
      {"flat square", 4, 2, "90", ERR_CONTRADICTORY_DATA, 0, 0},
      {"square of 120 degree angles", 4, 2, "120", 0, std::acos(Real{1} / 3), 120},
      {"triangle of right angles", 3, 2, "90", 0, HALF_PI, 90},
      {"no side", 6, 1, "0", ERR_NOT_POSITIVE, 0, 0},
      {"unreadable angle", 6, 2, "x+", ERR_UNINTELLIGIBLE, 0, 0},
  };
  for (const Case& c : cases) {
    const int before = Last();
    const int segments = figure_.Objects().segments.Last();
    EXPECT_EQ(Polygon(c.n, c.kind, c.text), c.status) << c.what;
    // Built or not, the polygon takes n point numbers and n segment numbers.
    ASSERT_EQ(Last(), before + c.n) << c.what;
    EXPECT_EQ(figure_.Objects().segments.Last(), segments + c.n) << c.what;
    if (c.status != 0) continue;
    const int first = before + 1;
    const Real angle = AngleAt(At(first + c.n - 1), At(first), At(first + 1));
    for (int k = 0; k < c.n; ++k) {
      const Point3 p = At(first + (k + c.n - 1) % c.n);
      const Point3 v = At(first + k);
      const Point3 q = At(first + (k + 1) % c.n);
      EXPECT_NEAR(Arc(v, q), c.side, 1e-14L) << c.what << k;
      EXPECT_NEAR(AngleAt(p, v, q), angle, 1e-13L) << c.what << k;
    }
    if (c.angle > 0) EXPECT_NEAR(angle * DEGREES_PER_RADIAN, c.angle, 1e-12L) << c.what;
  }
}

TEST_F(SphereWholeFiguresTest, TrianglesOfThreeAngles) {
  struct Case {
    const char* angles[3];
    short status;
    Real sides[3];
  };
  const Case cases[] = {
      {{"90", "90", "90"}, 0, {HALF_PI, HALF_PI, HALF_PI}},
      {{"120", "90", "90"}, 0, {2 * PI / 3, HALF_PI, HALF_PI}},
      {{"60", "60", "60"}, ERR_CONTRADICTORY_DATA, {}},
      {{"180", "30", "30"}, ERR_CONTRADICTORY_DATA, {}},
      // The sum exceeds a straight angle, but two angles exceed it by more than the third: no triangle.
      {{"10", "100", "100"}, ERR_CONTRADICTORY_DATA, {}},
  };
  for (const Case& c : cases) {
    ConstructionStep step;
    step.code = STEP_TRIANGLE_AAA;
    for (int k = 0; k < 3; ++k) SetStepTextPiece(step, k, c.angles[k]);
    const int before = Last();
    EXPECT_EQ(figure_.ExecuteNewStep(step), c.status) << c.angles[0];
    ASSERT_EQ(Last(), before + 3);
    if (c.status != 0) continue;
    // Side k is opposite vertex k, and the angle at vertex k is the typed one.
    for (int k = 0; k < 3; ++k) {
      const Point3 v = At(before + 1 + k);
      const Point3 p = At(before + 1 + (k + 1) % 3);
      const Point3 q = At(before + 1 + (k + 2) % 3);
      EXPECT_NEAR(Arc(p, q), c.sides[k], 1e-14L) << c.angles[0] << " " << k;
      EXPECT_NEAR(AngleAt(p, v, q) * DEGREES_PER_RADIAN, std::stod(c.angles[k]), 1e-12L) << k;
    }
  }
}

TEST_F(SphereWholeFiguresTest, RandomFiguresReplayToTheBitAndARandomCircleCanBeDrawnAnew) {
  ConstructionStep circle;
  circle.code = STEP_RANDOM_CIRCLE;
  ASSERT_EQ(figure_.ExecuteNewStep(circle), 0);
  EXPECT_TRUE(figure_.RandomFigure());
  ASSERT_EQ(Polygon(6, 1, "0.5"), 0);
  ConstructionStep triangle;
  triangle.code = STEP_RANDOM_TRIANGLE;
  ASSERT_EQ(figure_.ExecuteNewStep(triangle), 0);
  const int last = Last();
  std::vector<Point3> first;
  for (int p = 0; p <= last; ++p) first.push_back(At(p));
  figure_.RebuildFigure(nullptr);
  ASSERT_EQ(Last(), last);
  for (int p = 0; p <= last; ++p) {
    const Point3& was = first[static_cast<std::size_t>(p)];
    EXPECT_TRUE(At(p).x == was.x && At(p).y == was.y && At(p).z == was.z) << p;
  }

  SphereFigure alone;
  WalkingRandom random;
  alone.SetRandomSource(&random);
  ASSERT_EQ(alone.ExecuteNewStep(circle), 0);
  ASSERT_TRUE(alone.RandomFigure());
  const Point3 pole = alone.Position(0);
  alone.RebuildWithNewRandomValues();
  EXPECT_GT(TaxicabDistance3(alone.Position(0), pole), 1e-6L);
  EXPECT_NEAR(Dot3(alone.Position(0), alone.Position(0)), 1, 1e-15L);
  EXPECT_TRUE(alone.CircleAlive(0));
}

}  // namespace
