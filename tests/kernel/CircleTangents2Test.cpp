#include "kernel/CircleTangents2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NearPoints.h"
#include "kernel/CircleInversion2.h"
#include "kernel/Constants.h"

namespace {

Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Real Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
Real Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

// A circle given by its centre and radius, handed to the kernel as centre and a point on it.
struct Circle {
  Point2 centre;
  Real radius;
  Point2 OnIt() const { return centre + Point2{0, radius}; }
};

// The line through p and q touches the circle at p: p on it, radius at p perpendicular to the line.
::testing::AssertionResult TouchesAt(const Circle& c, Point2 p, Point2 q, Real tolerance) {
  const Real onCircle = std::fabs(Length(p - c.centre) - c.radius);
  const Real slant = std::fabs(Dot(p - c.centre, q - p)) / Length(q - p);
  if (onCircle <= tolerance && slant <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "off the circle by " << ShowReal(onCircle) << ", slant " << ShowReal(slant)
                                       << " at " << ShowPoint(p);
}

}  // namespace

TEST(CircleTangents2, FromAPointToTheUnitCircle) {
  Point2 out[2];
  ASSERT_EQ(TangentsFromPoint2({0, 0}, {1, 0}, {2, 0}, out), 0);
  EXPECT_TRUE(PointNear(out[0], {0.5, std::sqrt(Real(0.75))}, 1e-18));
  EXPECT_TRUE(PointNear(out[1], {0.5, -std::sqrt(Real(0.75))}, 1e-18));
  EXPECT_EQ(TangentsFromPoint2({0, 0}, {1, 0}, {0.5, 0}, out), ERR_MISMATCH);
  EXPECT_EQ(TangentsFromPoint2({0, 0}, {1, 0}, {1, 0}, out), ERR_MISMATCH);
}

TEST(CircleTangents2, CommonTangentsOfTwoUnitCircles) {
  Point2 out1[2];
  Point2 out2[2];
  ASSERT_EQ(CommonTangents2({0, 0}, {1, 0}, {4, 0}, {5, 0}, true, out1, out2), 0);
  EXPECT_TRUE(PointNear(out1[0], {0.5, std::sqrt(Real(0.75))}, 1e-18));
  EXPECT_TRUE(PointNear(out2[0], {3.5, -std::sqrt(Real(0.75))}, 1e-18));

  ASSERT_EQ(CommonTangents2({0, 0}, {1, 0}, {4, 0}, {5, 0}, false, out1, out2), 0);
  EXPECT_TRUE(PointNear(out1[0], {0, 1}, 0));
  EXPECT_TRUE(PointNear(out1[1], {0, -1}, 0));
  EXPECT_TRUE(PointNear(out2[0], {4, 1}, 0));
  EXPECT_TRUE(PointNear(out2[1], {4, -1}, 0));

  // One circle inside the other: neither kind exists.
  EXPECT_EQ(CommonTangents2({0, 0}, {2, 0}, {1, 0}, {1.5, 0}, true, out1, out2), NO_COMMON_TANGENT);
  EXPECT_EQ(CommonTangents2({0, 0}, {2, 0}, {1, 0}, {1.5, 0}, false, out1, out2), NO_COMMON_TANGENT);
  // Crossing circles have outer tangents only; concentric ones none.
  EXPECT_EQ(CommonTangents2({0, 0}, {2, 0}, {3, 0}, {4, 0}, true, out1, out2), NO_COMMON_TANGENT);
  EXPECT_EQ(CommonTangents2({0, 0}, {2, 0}, {3, 0}, {4, 0}, false, out1, out2), 0);
  EXPECT_EQ(CommonTangents2({0, 0}, {2, 0}, {0, 0}, {0, 2}, false, out1, out2), NO_COMMON_TANGENT);
}

// Random pairs of circles, each pair also in the other order: the touching points pair up on lines
// that touch both circles, inner tangents separate the centres and outer ones do not, and index 0 of
// the outer tangents stays on the same side of the line of centres whichever circle is larger.
TEST(CircleTangents2, RandomCommonTangentsTouchBothCircles) {
  SeededReals random(144);
  int inner = 0;
  int outer = 0;
  for (int trial = 0; trial < 200; ++trial) {
    Circle c[2] = {{random.Point2In(-5, 5), random.Uniform(0.2, 3)}, {random.Point2In(-5, 5), random.Uniform(0.2, 3)}};
    const std::string trace = "trial " + std::to_string(trial);
    SCOPED_TRACE(trace);
    for (int order = 0; order < 2; ++order) {
      const Circle& first = c[order];
      const Circle& second = c[1 - order];
      for (bool wantInner : {true, false}) {
        Point2 out1[2];
        Point2 out2[2];
        if (CommonTangents2(first.centre, first.OnIt(), second.centre, second.OnIt(), wantInner, out1, out2) != 0) {
          const Real d = Length(second.centre - first.centre);
          EXPECT_LT(d, wantInner ? first.radius + second.radius + 1e-12 : std::fabs(first.radius - second.radius) + 1e-12);
          continue;
        }
        (wantInner ? inner : outer) += 1;
        const Point2 axis = second.centre - first.centre;
        for (int k = 0; k < 2; ++k) {
          EXPECT_TRUE(TouchesAt(first, out1[k], out2[k], 1e-12));
          EXPECT_TRUE(TouchesAt(second, out2[k], out1[k], 1e-12));
          const Real s1 = Cross(out2[k] - out1[k], first.centre - out1[k]);
          const Real s2 = Cross(out2[k] - out1[k], second.centre - out1[k]);
          EXPECT_EQ(s1 * s2 < 0, wantInner);
        }
        if (!wantInner) {
          EXPECT_GT(Cross(axis, out1[0] - first.centre), 0.0);
          EXPECT_LT(Cross(axis, out1[1] - first.centre), 0.0);
        }
      }
    }
  }
  EXPECT_GT(inner, 50);
  EXPECT_GT(outer, 100);
}

TEST(CircleInversion2, InvertPoints) {
  Point2 p{1, 0};
  InvertPoint2({0, 0}, 4, p);
  EXPECT_TRUE(PointNear(p, {4, 0}, 0));
  p = {0, 0};
  InvertPoint2({0, 0}, 4, p);
  EXPECT_TRUE(PointNear(p, {0, 0}, 0));
  // Inverting twice gives the point back.
  p = {3, -2};
  InvertPoint2({1, 1}, 2.5, p);
  InvertPoint2({1, 1}, 2.5, p);
  EXPECT_TRUE(PointNear(p, {3, -2}, 1e-17));
}

namespace {

// Three mutually touching circles: circles 0 and 1 touch at `touch01`, circles 1 and 2 at `touch12`.
struct SoddyInput {
  Circle circles[3];
  Point2 touch01;
  Point2 touch12;
};

// Each Soddy circle (centre out[0], touching points out[1..3] with circles 1, 0 and 2) touches all
// three circles at its listed points: the point lies on both circles, and the centres lie at the sum
// or the difference of the radii.
void ExpectSoddyCircleTouches(const SoddyInput& input, const Point2 out[4], Real tolerance) {
  const Real R = Length(out[1] - out[0]);
  const Real scaled = tolerance * (1 + R);
  const int circleOf[4] = {-1, 1, 0, 2};
  for (int i = 1; i <= 3; ++i) {
    const Circle& c = input.circles[circleOf[i]];
    EXPECT_TRUE(RealNear(Length(out[i] - out[0]), R, scaled)) << "point " << i;
    EXPECT_TRUE(RealNear(Length(out[i] - c.centre), c.radius, scaled)) << "point " << i;
    const Real d = Length(c.centre - out[0]);
    EXPECT_TRUE(std::fabs(d - (R + c.radius)) < scaled || std::fabs(d - std::fabs(R - c.radius)) < scaled)
        << "circle " << circleOf[i] << " at " << ShowReal(d) << " with radii " << ShowReal(R) << ", "
        << ShowReal(c.radius);
  }
}

bool Soddy(const SoddyInput& input, Point2 out1[4], Point2 out2[4]) {
  const Point2 centres[3] = {input.circles[0].centre, input.circles[1].centre, input.circles[2].centre};
  const Point2 touches[3] = {input.touch01, input.touch12, {}};
  const Real dists[3] = {0, 0, Length(centres[1] - centres[0])};
  return SoddyCircles2(centres, touches, dists, out1, out2);
}

Point2 Unit(Point2 v) { return (1 / Length(v)) * v; }

}  // namespace

TEST(CircleInversion2, SoddyCirclesOfThreeUnitCircles) {
  const Real r3 = std::sqrt(Real(3.0));
  const SoddyInput input{{{{0, 0}, 1}, {{2, 0}, 1}, {{1, r3}, 1}}, {1, 0}, {1.5, r3 / 2}};
  Point2 out1[4];
  Point2 out2[4];
  ASSERT_TRUE(Soddy(input, out1, out2));
  const Point2 centroid{1, r3 / 3};
  const Real radii[2] = {Length(out1[1] - out1[0]), Length(out2[1] - out2[0])};
  EXPECT_TRUE(PointNear(out1[0], centroid, 1e-15));
  EXPECT_TRUE(PointNear(out2[0], centroid, 1e-15));
  // One is the inner Soddy circle, the other the outer one.
  EXPECT_TRUE(RealNear(std::fmin(radii[0], radii[1]), 2 / r3 - 1, 1e-15));
  EXPECT_TRUE(RealNear(std::fmax(radii[0], radii[1]), 2 / r3 + 1, 1e-15));
  ExpectSoddyCircleTouches(input, out1, 1e-14);
  ExpectSoddyCircleTouches(input, out2, 1e-14);
}

// Random triples of mutually touching circles (all apart, circle 0 enclosing the others, circle 1
// enclosing the others; circle 2 on either side of the line of centres). Both results touch the
// three circles, and their curvatures obey Descartes' theorem: with k negative for an enclosing
// circle, k4 = k0 + k1 + k2 +- 2 sqrt(k0 k1 + k1 k2 + k2 k0).
TEST(CircleInversion2, RandomSoddyCirclesTouchAndObeyDescartes) {
  SeededReals random(1441);
  for (int trial = 0; trial < 120; ++trial) {
    const int mode = trial % 3;  // 0: all apart; 1: circle 0 encloses; 2: circle 1 encloses
    const Point2 c0 = random.Point2In(-3, 3);
    const Real angle = random.Uniform(-3, 3);
    const Point2 e{std::cos(angle), std::sin(angle)};
    const Point2 n{-e.y, e.x};
    const Real side = (trial / 3) % 2 == 0 ? 1.0 : -1.0;
    Real r0 = 0;
    Real r1 = 0;
    Real r2 = 0;
    Real d01 = 0;
    Real d02 = 0;
    Real d12 = 0;
    if (mode == 0) {
      r0 = random.Uniform(0.5, 2);
      r1 = random.Uniform(0.5, 2);
      r2 = random.Uniform(0.3, 2);
      d01 = r0 + r1;
      d02 = r0 + r2;
      d12 = r1 + r2;
    } else if (mode == 1) {
      r0 = random.Uniform(1, 3);
      r1 = random.Uniform(0.3, 0.7) * r0;
      r2 = random.Uniform(0.2, 0.9) * (r0 - r1);
      d01 = r0 - r1;
      d02 = r0 - r2;
      d12 = r1 + r2;
    } else {
      r1 = random.Uniform(1, 3);
      r0 = random.Uniform(0.3, 0.7) * r1;
      r2 = random.Uniform(0.2, 0.9) * (r1 - r0);
      d01 = r1 - r0;
      d02 = r0 + r2;
      d12 = r1 - r2;
    }
    // Circle 2 at the distance d02 from c0 and d12 from c1.
    const Point2 c1 = c0 + d01 * e;
    const Real along = (d02 * d02 - d12 * d12 + d01 * d01) / (2 * d01);
    const Real across = std::sqrt(std::fmax(Real(0), d02 * d02 - along * along));
    const Point2 c2 = c0 + along * e + side * across * n;
    SoddyInput input{{{c0, r0}, {c1, r1}, {c2, r2}}, {}, {}};
    // Touching points lie on the lines of centres.
    input.touch01 = mode == 2 ? c0 - r0 * e : c0 + r0 * e;
    input.touch12 = c1 + r1 * Unit(c2 - c1);
    const std::string trace = "trial " + std::to_string(trial) + " mode " + std::to_string(mode);
    SCOPED_TRACE(trace);
    ASSERT_TRUE(RealNear(Length(input.touch01 - c1), r1, 1e-12));
    ASSERT_TRUE(RealNear(Length(input.touch12 - c2), r2, 1e-12));

    Point2 out1[4];
    Point2 out2[4];
    ASSERT_TRUE(Soddy(input, out1, out2));
    ExpectSoddyCircleTouches(input, out1, 1e-10);
    ExpectSoddyCircleTouches(input, out2, 1e-10);

    const Real k[3] = {mode == 1 ? -1 / r0 : 1 / r0, mode == 2 ? -1 / r1 : 1 / r1, 1 / r2};
    const Real sum = k[0] + k[1] + k[2];
    const Real root = 2 * std::sqrt(std::fmax(Real(0), k[0] * k[1] + k[1] * k[2] + k[2] * k[0]));
    // Curvatures in size: a Descartes value is negative for a Soddy circle that encloses the others.
    const Real found[2] = {1 / Length(out1[1] - out1[0]), 1 / Length(out2[1] - out2[0])};
    const Real expected[2] = {std::fabs(sum + root), std::fabs(sum - root)};
    const auto near = [](Real a, Real b) { return std::fabs(a - b) <= 1e-9 * (1 + b); };
    EXPECT_TRUE((near(found[0], expected[0]) && near(found[1], expected[1])) ||
                (near(found[0], expected[1]) && near(found[1], expected[0])))
        << ShowReal(found[0]) << " " << ShowReal(found[1]) << " vs " << ShowReal(expected[0]) << " "
        << ShowReal(expected[1]);
  }
}

TEST(CircleInversion2, SoddyCirclesRefuseDegenerateInput) {
  Point2 out1[4];
  Point2 out2[4];
  const Point2 centres[3] = {{0, 0}, {2, 0}, {}};
  const Real dists[3] = {0, 0, 2};
  const Point2 sameTouch[3] = {{1, 0}, {1, 0}, {}};
  EXPECT_FALSE(SoddyCircles2(centres, sameTouch, dists, out1, out2));
  const Point2 pointCircle[3] = {{0, 0}, {1, 0}, {}};
  EXPECT_FALSE(SoddyCircles2(centres, pointCircle, dists, out1, out2));
}
