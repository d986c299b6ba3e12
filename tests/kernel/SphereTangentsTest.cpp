#include "kernel/SphereTangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SphereTestSupport.h"
#include "kernel/Constants.h"

using namespace sphere_test;

namespace {

// A circle of the sphere by its pole and angular radius.
struct Cap {
  Point3 pole;
  Real radius;
  // A point of the circle, away from the pole by the radius.
  Point3 OnIt() const {
    const Point3 u = Unit(Cross(pole, Point3{0.36, -0.48, 0.8}));
    return std::cos(radius) * pole + std::sin(radius) * u;
  }
};

// The great circle through p and q touches the cap at p: p on the circle, and the great circle keeps
// the cap's radius as its distance from the pole.
::testing::AssertionResult TouchesAt(const Cap& c, const Point3& p, const Point3& q, Real tolerance) {
  const Point3 n = Unit(Cross(p, q));
  const Real onCircle = std::fabs(Arc(p, c.pole) - c.radius);
  const Real distance = std::fabs(std::fabs(Dot(c.pole, n)) - std::sin(c.radius));
  if (onCircle <= tolerance && distance <= tolerance && std::fabs(Dot(p, p) - 1) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "off the circle by " << ShowReal(onCircle) << ", great circle off by "
                                       << ShowReal(distance) << " at " << ShowPoint(p);
}

Cap RandomCap(SeededReals& random, Real minRadius, Real maxRadius) {
  return {RandomUnit(random), random.Uniform(minRadius, maxRadius)};
}

Point3 Along(const Point3& from, const Point3& toward, Real arc) {
  const Point3 m = Unit(Cross(Cross(from, toward), from));
  return std::cos(arc) * from + std::sin(arc) * m;
}

}  // namespace

TEST(SphereTangents, CombinationOfThreePoints) {
  const Point3 points[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Real weights[3] = {2, -3, 0.5};
  Point3 out;
  Combine3(points, weights, out);
  EXPECT_TRUE(PointNear(out, {2, -3, 0.5}, 0));
}

TEST(SphereTangents, TangentsFromAPointToTheCircleZEqualsHalf) {
  const Point3 K{0, 0, 1};
  const Point3 S{std::sqrt(Real(0.75)), 0, 0.5};
  Point3 out[2];
  ASSERT_EQ(SphericalTangentsFromPoint(K, S, {1, 0, 0}, out), 0);
  EXPECT_TRUE(PointNear(out[0], {0, std::sqrt(Real(0.75)), 0.5}, 1e-18));
  EXPECT_TRUE(PointNear(out[1], {0, -std::sqrt(Real(0.75)), 0.5}, 1e-18));

  EXPECT_EQ(SphericalTangentsFromPoint(K, S, {0, 0, 1}, out), NO_TANGENT_THROUGH_POINT);
  EXPECT_EQ(SphericalTangentsFromPoint(K, S, {0.6, 0, 0.8}, out), NO_TANGENT_THROUGH_POINT);
  EXPECT_EQ(SphericalTangentsFromPoint(K, S, S, out), NO_TANGENT_THROUGH_POINT);
  // Every great circle through the opposite pole, or through the cap opposite the circle, crosses it.
  EXPECT_EQ(SphericalTangentsFromPoint(K, S, {0, 0, -1}, out), NO_TANGENT_THROUGH_POINT);
  EXPECT_EQ(SphericalTangentsFromPoint(K, S, {0.6, 0, -0.8}, out), NO_TANGENT_THROUGH_POINT);
}

TEST(SphereTangents, RandomTangentsFromAPointTouch) {
  SeededReals random(1451);
  int found = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const Cap c = RandomCap(random, 0.05, 1.5);
    const Point3 P = RandomUnit(random);
    Point3 out[2];
    const short result = SphericalTangentsFromPoint(c.pole, c.OnIt(), P, out);
    const Real distance = Arc(P, c.pole);
    // A tangent great circle through P exists exactly when P lies outside the cap and outside the
    // opposite cap.
    const bool exists = distance > c.radius && distance < PI - c.radius;
    if (std::fabs(distance - c.radius) < 1e-9 || std::fabs(distance - (PI - c.radius)) < 1e-9) continue;
    EXPECT_EQ(result == 0, exists) << "trial " << trial;
    if (result != 0) continue;
    ++found;
    for (const Point3& t : out) {
      EXPECT_TRUE(TouchesAt(c, t, P, 1e-12)) << "trial " << trial;
    }
  }
  EXPECT_GT(found, 60);
}

TEST(SphereTangents, CommonTangentsOfEqualCirclesAQuarterApart) {
  const Real deg = PI / 180;
  Point3 out1[2];
  Point3 out2[2];
  const Cap small1{{0, 0, 1}, 30 * deg};
  const Cap small2{{1, 0, 0}, 30 * deg};
  EXPECT_EQ(SphericalCommonTangents(small1.pole, small1.OnIt(), small2.pole, small2.OnIt(), true, out1, out2), 0);
  EXPECT_EQ(SphericalCommonTangents(small1.pole, small1.OnIt(), small2.pole, small2.OnIt(), false, out1, out2), 0);
  const Cap big1{{0, 0, 1}, 50 * deg};
  const Cap big2{{1, 0, 0}, 50 * deg};
  EXPECT_EQ(SphericalCommonTangents(big1.pole, big1.OnIt(), big2.pole, big2.OnIt(), true, out1, out2),
            NO_COMMON_SPHERE_TANGENT);
  // No great circle keeps both 50-degree caps on one side: its pole would lie 40 degrees from both
  // poles, which are 90 degrees apart. So the outer tangents do not exist either.
  EXPECT_EQ(SphericalCommonTangents(big1.pole, big1.OnIt(), big2.pole, big2.OnIt(), false, out1, out2),
            NO_COMMON_SPHERE_TANGENT);
  const Cap big3{Along({0, 0, 1}, {1, 0, 0}, 70 * deg), 50 * deg};
  EXPECT_EQ(SphericalCommonTangents(big1.pole, big1.OnIt(), big3.pole, big3.OnIt(), false, out1, out2), 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(TouchesAt(big1, out1[k], out2[k], 1e-14));
    EXPECT_TRUE(TouchesAt(big3, out2[k], out1[k], 1e-14));
  }
  EXPECT_EQ(SphericalCommonTangents(big1.pole, big1.OnIt(), big1.pole, big1.OnIt(), false, out1, out2),
            NO_COMMON_SPHERE_TANGENT);
}

// A large circle 60 degrees from a small one: the centre of similarity lies more than a right angle
// beyond the large circle's pole, where an arcsine would fold it back.
TEST(SphereTangents, OuterTangentsOfALargeAndASmallCircle) {
  const Real deg = PI / 180;
  const Cap large{{0, 0, 1}, 40 * deg};
  const Cap small{Along({0, 0, 1}, {1, 0, 0}, 60 * deg), 10 * deg};
  for (int order = 0; order < 2; ++order) {
    const Cap& a = order == 0 ? large : small;
    const Cap& b = order == 0 ? small : large;
    Point3 out1[2];
    Point3 out2[2];
    ASSERT_EQ(SphericalCommonTangents(a.pole, a.OnIt(), b.pole, b.OnIt(), false, out1, out2), 0) << order;
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(TouchesAt(a, out1[k], out2[k], 1e-14)) << order;
      EXPECT_TRUE(TouchesAt(b, out2[k], out1[k], 1e-14)) << order;
    }
  }
}

// Random pairs of circles, in both orders: each pair of touching points spans a great circle that
// touches both circles; inner tangents have the poles on opposite sides, outer ones on the same side.
TEST(SphereTangents, RandomCommonTangentsTouchBothCircles) {
  SeededReals random(145);
  int inner = 0;
  int outer = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const Cap c[2] = {RandomCap(random, 0.05, 1.2), RandomCap(random, 0.05, 1.2)};
    const std::string trace = "trial " + std::to_string(trial);
    SCOPED_TRACE(trace);
    const Real d = Arc(c[0].pole, c[1].pole);
    for (int order = 0; order < 2; ++order) {
      const Cap& a = c[order];
      const Cap& b = c[1 - order];
      for (bool wantInner : {true, false}) {
        // A tangent great circle has its pole at 90 degrees - ra from a's pole and 90 degrees -+ rb from
        // b's: the triangle inequality bounds d from below and from above.
        const Real low = wantInner ? a.radius + b.radius : std::fabs(a.radius - b.radius);
        const Real high = wantInner ? PI - std::fabs(a.radius - b.radius) : PI - a.radius - b.radius;
        if (std::fabs(d - low) < 1e-6 || std::fabs(d - high) < 1e-6) continue;
        Point3 out1[2];
        Point3 out2[2];
        const short result = SphericalCommonTangents(a.pole, a.OnIt(), b.pole, b.OnIt(), wantInner, out1, out2);
        const bool exists = d > low && d < high;
        if (!exists) {
          EXPECT_NE(result, 0);
          continue;
        }
        ASSERT_EQ(result, 0);
        (wantInner ? inner : outer) += 1;
        for (int k = 0; k < 2; ++k) {
          EXPECT_TRUE(TouchesAt(a, out1[k], out2[k], 1e-11));
          EXPECT_TRUE(TouchesAt(b, out2[k], out1[k], 1e-11));
          const Point3 n = Cross(out1[k], out2[k]);
          EXPECT_EQ(Dot(n, a.pole) * Dot(n, b.pole) < 0, wantInner);
        }
      }
    }
  }
  EXPECT_GT(inner, 50);
  EXPECT_GT(outer, 100);
}

namespace {

// Three circles about the vertices of a spherical triangle, each touching the other two from outside:
// the radii are the half-perimeter minus the opposite sides.
struct TouchingCaps {
  Cap caps[3];
  Point3 touches[3];  // 1 with 2; 0 with 1; 0 with 2
};

TouchingCaps MakeTouchingCaps(const Point3 (&poles)[3]) {
  const Real a = Arc(poles[1], poles[2]);
  const Real b = Arc(poles[2], poles[0]);
  const Real c = Arc(poles[0], poles[1]);
  const Real s = (a + b + c) / 2;
  TouchingCaps t;
  t.caps[0] = {poles[0], s - a};
  t.caps[1] = {poles[1], s - b};
  t.caps[2] = {poles[2], s - c};
  t.touches[0] = Along(poles[1], poles[2], t.caps[1].radius);
  t.touches[1] = Along(poles[0], poles[1], t.caps[0].radius);
  t.touches[2] = Along(poles[0], poles[2], t.caps[0].radius);
  return t;
}

// A Soddy circle (pole out[0]; touching points with circle 0, the circle through touches[1] and the
// circle through touches[2]) touches its three circles at the listed points.
void ExpectSoddyTouches(const TouchingCaps& t, const Point3 out[4], int first, int second, Real tolerance) {
  const Real R = Arc(out[0], out[1]);
  const int circleOf[4] = {-1, 0, first, second};
  for (int i = 1; i <= 3; ++i) {
    const Cap& c = t.caps[circleOf[i]];
    EXPECT_TRUE(RealNear(Arc(out[0], out[i]), R, tolerance)) << "point " << i;
    EXPECT_TRUE(RealNear(Arc(c.pole, out[i]), c.radius, tolerance)) << "point " << i;
    const Real d = Arc(c.pole, out[0]);
    EXPECT_TRUE(std::fabs(d - (R + c.radius)) < tolerance || std::fabs(d - std::fabs(R - c.radius)) < tolerance)
        << "circle " << circleOf[i] << ": " << ShowReal(d) << " with radii " << ShowReal(R) << ", "
        << ShowReal(c.radius);
  }
}

}  // namespace

TEST(SphereTangents, SoddyCirclesOfThreeCirclesAroundTheOctant) {
  const Point3 poles[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const TouchingCaps t = MakeTouchingCaps(poles);
  Point3 out1[4];
  Point3 out2[4];
  ASSERT_EQ(SphericalSoddyCircles(poles, t.touches, out1, out2), 0);
  // By symmetry both poles lie on the diagonal, one on each side.
  const Real third = 1 / std::sqrt(Real(3));
  EXPECT_TRUE(PointNear(out1[0], {third, third, third}, 1e-15) || PointNear(out1[0], {-third, -third, -third}, 1e-15));
  EXPECT_TRUE(PointNear(out2[0], {third, third, third}, 1e-15) || PointNear(out2[0], {-third, -third, -third}, 1e-15));
  ExpectSoddyTouches(t, out1, 1, 2, 1e-14);
  ExpectSoddyTouches(t, out2, 1, 2, 1e-14);

  const Point3 same[3] = {t.touches[0], t.touches[0], t.touches[2]};
  EXPECT_EQ(SphericalSoddyCircles(poles, same, out1, out2), SODDY_NOTHING);
  const Point3 parallel[3] = {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}};
  EXPECT_EQ(SphericalSoddyCircles(parallel, t.touches, out1, out2), SODDY_NOTHING);
}

TEST(SphereTangents, RandomSoddyCirclesTouchTheirThreeCircles) {
  SeededReals random(1452);
  for (int trial = 0; trial < 100; ++trial) {
    const Point3 pole = RandomUnit(random);
    const Real spread = trial % 2 == 0 ? 0.4 : 1.3;
    Point3 poles[3] = {RandomNear(random, pole, spread), RandomNear(random, pole, spread),
                       RandomNear(random, pole, spread)};
    if (Norm(Cross(poles[1] - poles[0], poles[2] - poles[0])) < 0.02) continue;
    if (trial % 4 >= 2) std::swap(poles[1], poles[2]);  // the other orientation
    TouchingCaps t = MakeTouchingCaps(poles);
    const bool swapTouches = trial % 3 == 0;
    if (swapTouches) std::swap(t.touches[1], t.touches[2]);
    const std::string trace = "trial " + std::to_string(trial);
    SCOPED_TRACE(trace);
    Point3 out1[4];
    Point3 out2[4];
    ASSERT_EQ(SphericalSoddyCircles(poles, t.touches, out1, out2), 0);
    ExpectSoddyTouches(t, out1, swapTouches ? 2 : 1, swapTouches ? 1 : 2, 1e-11);
    ExpectSoddyTouches(t, out2, swapTouches ? 2 : 1, swapTouches ? 1 : 2, 1e-11);
  }
}
