/*
 * Checks the hyperbolic geometry kernel in its two models, the unit disk and the upper half-plane.
 * Most tests run over the points of SampleDiskPoints, carry them into the half-plane with
 * DiskToHalf or InModel, and compare the kernel's result with a closed form or with the result in
 * the other model. Tests of single configurations add what samples miss: boundary points,
 * diameters, coincident input and overflowing distances. The tests share no state, so they can run
 * in any order; the small helpers at the top work on copies and leave their arguments alone.
 */
#include "kernel/HyperbolicModels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "tests/kernel/HyperbolicTestSupport.h"
#include "tests/kernel/NearPoints.h"

using namespace hyperbolic_test;

namespace {

constexpr HyperbolicModel kDisk = HyperbolicModel::Disk;
constexpr HyperbolicModel kHalf = HyperbolicModel::HalfPlane;

// Turns a map that overwrites its argument into an expression with a value. Since p is a copy,
// calls can be nested for round trips without touching the sample.
Point2 Mapped(void (*map)(Point2&), Point2 p) {
  map(p);
  return p;
}

// P is taken by value, so the caller keeps the unmoved point. The success flag of MoveToOrigin is
// dropped here; the isometry test asserts it in its own direct calls.
Point2 MovedToOrigin(HyperbolicModel model, Point2 A, Point2 P) {
  MoveToOrigin(model, A, P, false);
  return P;
}

// Euclidean direction of the hyperbolic line from V towards A, read off the carrying circle in the
// half-plane (the tangent of the circle at V, or straight up or down for a vertical line).
Real HalfPlaneDirection(Point2 V, Point2 A) {
  // With equal x the divisor 2 * (A.x - V.x) below would be zero, as a vertical line has no centre
  // on the real axis.
  if (std::fabs(A.x - V.x) < 1e-12) return A.y > V.y ? HALF_PI : -HALF_PI;
  // The centre c on the real axis is equally far from V and A.
  const Real c = ((A.x * A.x + A.y * A.y) - (V.x * V.x + V.y * V.y)) / (2 * (A.x - V.x));
  // Tangent at V: perpendicular to V - c, turned towards A.
  Real tx = -V.y;
  // For V = (0, 1) and A = (1, 1) the centre is c = 0.5 and the raw tangent (-1, -0.5). Its dot
  // product with A - V is -1, so it is flipped to (1, 0.5), which climbs from V towards A.
  Real ty = V.x - c;
  // The sign of the dot product with the chord is enough: the angle between chord and tangent is
  // half the arc, and an arc in the upper half-plane is shorter than a half circle, so the right
  // tangent is less than 90 degrees from the chord.
  if (tx * (A.x - V.x) + ty * (A.y - V.y) < 0) {
    tx = -tx;
    ty = -ty;
  }
  return std::atan2(ty, tx);
}

}  // namespace

// Four boundary landmarks and the centre pin the map down, then the samples go round in both
// directions. The point i has no finite image, so its row fixes the value (0, 0) that
// DiskToHalfPlane gives instead of dividing by zero.
TEST(HyperbolicModels, ModelMapsFixTheirLandmarksAndInvertEachOther) {
  struct Row {
    const char* name;
    Point2 in;
    void (*map)(Point2&);
    Point2 expected;
  };
  const Row rows[] = {
      {"disk centre to i", {0, 0}, DiskToHalfPlane, {0, 1}},
      {"-i to 0", {0, -1}, DiskToHalfPlane, {0, 0}},
      {"1 stays", {1, 0}, DiskToHalfPlane, {1, 0}},
      {"-1 stays", {-1, 0}, DiskToHalfPlane, {-1, 0}},
      {"i to infinity meets the guard", {0, 1}, DiskToHalfPlane, {0, 0}},
      {"i to the disk centre", {0, 1}, HalfPlaneToDisk, {0, 0}},
      {"0 to -i", {0, 0}, HalfPlaneToDisk, {0, -1}},
  };
  for (const Row& row : rows) EXPECT_TRUE(PointNear(Mapped(row.map, row.in), row.expected, 1e-18)) << row.name;
  for (const Point2& w : SampleDiskPoints()) {
    EXPECT_TRUE(PointNear(Mapped(DiskToHalfPlane, w), DiskToHalf(w), 1e-16)) << ShowPoint(w);
    EXPECT_TRUE(PointNear(Mapped(HalfPlaneToDisk, Mapped(DiskToHalfPlane, w)), w, 1e-17)) << ShowPoint(w);
    const Point2 z = DiskToHalf(w);
    EXPECT_TRUE(PointNear(Mapped(DiskToHalfPlane, Mapped(HalfPlaneToDisk, z)), z, 1e-15)) << ShowPoint(z);
  }
}

// The disk distance is held against the closed form and the half-plane distance against the disk
// one, so a failure of the second check alone points to the half-plane branch.
TEST(HyperbolicModels, DistanceMatchesTheClosedFormsInBothModels) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (const Point2& P : points) {
    for (const Point2& Q : points) {
      const Real disk = HyperbolicDistance(kDisk, P, Q);
      const Real half = HyperbolicDistance(kHalf, DiskToHalf(P), DiskToHalf(Q));
      // Equal points must give exactly zero, not a small rounding remainder.
      if (P == Q) {
        EXPECT_EQ(disk, 0.0L);
        continue;
      }
      EXPECT_TRUE(RealNear(disk, DiskDistanceClosedForm(P, Q), 1e-15)) << ShowPoint(P) << ShowPoint(Q);
      EXPECT_TRUE(RealNear(half, disk, 1e-14)) << ShowPoint(P) << ShowPoint(Q);
      EXPECT_TRUE(RealNear(PlaneDistance(kDisk, true, P, Q), disk, 0));
    }
  }
  // With the flag false PlaneDistance is Euclidean even when a disk model is passed: (3, 4) is
  // outside the unit disk and still gives 5.
  EXPECT_TRUE(RealNear(PlaneDistance(kDisk, false, {0, 0}, {3, 4}), 5, 0));
  // On a vertical line the distance is the logarithm of the ratio of heights, here ln(7 / 1).
  EXPECT_TRUE(RealNear(HyperbolicDistance(kHalf, {2, 1}, {2, 7}), std::log(Real(7)), 1e-18));
}

TEST(HyperbolicModels, BoundaryDistancesAreCappedOrInfinite) {
  // 1 - q is 1e-13 only to the precision left after the subtraction from 1 (about 1e-6 of it).
  const Real capped = std::log((2.0 - EPS_COINCIDE) / EPS_COINCIDE);
  // The distance has the form ln((1 + q) / (1 - q)), which diverges as q reaches 1 at the
  // boundary. Holding 1 - q at EPS_COINCIDE keeps it finite: ln(2e13) is about 30.63.
  EXPECT_TRUE(RealNear(HyperbolicDistance(kDisk, {0.2, 0.1}, {0, 1}), capped, 1e-5));
  EXPECT_TRUE(RealNear(HyperbolicDistance(kHalf, {0.2, 1}, {3, 0}), capped, 1e-5));
  EXPECT_EQ(HyperbolicDistance(kHalf, {0.2, 1}, {3, 0}), HyperbolicDistance(kDisk, {0.2, 0.1}, {0, 1}));
  EXPECT_NEAR(static_cast<double>(capped), 30.63, 0.01);
  // The same boundary point twice is infinite, not zero as for equal inner points, so the boundary
  // case must take precedence over the equality case.
  EXPECT_EQ(HyperbolicDistance(kDisk, {0, 1}, {0, 1}), INFINITE_DISTANCE);
  EXPECT_EQ(HyperbolicDistance(kHalf, {5, 0}, {5, 0}), INFINITE_DISTANCE);
}

// The moves to the centre are isometries: distances and directed angles survive them, and
// MoveFromOrigin undoes MoveToOrigin.
TEST(HyperbolicModels, MovesToTheCentreAreIsometries) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (HyperbolicModel model : kBothModels) {
    for (const Point2& a : points) {
      const Point2 A = InModel(model, a);
      // A itself must land on the centre, and the centre must come back as A; together they fix
      // which point the pair of moves is built on.
      EXPECT_TRUE(PointNear(MovedToOrigin(model, A, A), {0, 0}, 1e-17)) << ModelName(model);
      Point2 back{0, 0};
      ASSERT_TRUE(MoveFromOrigin(model, A, back, false));
      EXPECT_TRUE(PointNear(back, A, 1e-15)) << ModelName(model);
      for (const Point2& p : points) {
        const Point2 P = InModel(model, p);
        Point2 moved = P;
        ASSERT_TRUE(MoveToOrigin(model, A, moved, false));
        // The moved point lies in the unit disk for the half-plane model too: MoveToOrigin hands
        // back disk coordinates whatever the model.
        EXPECT_LT(moved.x * moved.x + moved.y * moved.y, 1.0L);
        Point2 restored = moved;
        ASSERT_TRUE(MoveFromOrigin(model, A, restored, false));
        EXPECT_TRUE(PointNear(restored, P, 1e-13)) << ModelName(model) << ShowPoint(A) << ShowPoint(P);
        for (const Point2& q : points) {
          const Point2 Q = InModel(model, q);
          const Point2 movedQ = MovedToOrigin(model, A, Q);
          // The moved pair is measured with the disk formula in both models because it is already
          // in disk coordinates; the original pair needs the formula of its own model.
          EXPECT_TRUE(RealNear(DiskDistanceClosedForm(moved, movedQ), ClosedFormDistance(model, P, Q), 1e-12))
              << ModelName(model) << ShowPoint(A) << ShowPoint(P) << ShowPoint(Q);
        }
      }
    }
  }
}

// The last argument says that the points are already disk coordinates. With it set, kHalf must
// behave exactly like kDisk, hence the zero tolerance.
TEST(HyperbolicModels, DiskFlagSkipsTheConversion) {
  const Point2 A{0.3, -0.2};
  Point2 P{0.1, 0.5};
  Point2 Q = P;
  MoveToOrigin(kHalf, A, P, true);
  MoveToOrigin(kDisk, A, Q, false);
  EXPECT_TRUE(PointNear(P, Q, 0));
  MoveFromOrigin(kHalf, A, P, true);
  EXPECT_TRUE(PointNear(P, {0.1, 0.5}, 1e-17));
}

TEST(HyperbolicVertexAngle, MatchesTheTangentsOfTheCarryingCircles) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (std::size_t v = 0; v < points.size(); ++v) {
    const Point2 V = DiskToHalf(points[v]);
    for (std::size_t a = 0; a < points.size(); ++a) {
      for (std::size_t b = 0; b < points.size(); ++b) {
        // An arm of length zero has no direction to compare, and equal arms are left to the
        // zero-angle test.
        if (a == v || b == v || a == b) continue;
        const Point2 A = DiskToHalf(points[a]), B = DiskToHalf(points[b]);
        // The difference of two atan2 results can leave the range of a directed angle, so it is
        // brought back into (-PI, PI]. Directions 3.0 and -3.0 differ by 6.0, which becomes about
        // -0.283.
        Real expected = HalfPlaneDirection(V, B) - HalfPlaneDirection(V, A);
        while (expected <= -PI) expected += 2 * PI;
        while (expected > PI) expected -= 2 * PI;
        const Real half = HyperbolicVertexAngle(kHalf, A, V, B);
        const Real disk = HyperbolicVertexAngle(kDisk, points[a], points[v], points[b]);
        EXPECT_TRUE(RealNear(half, expected, 1e-12)) << ShowPoint(A) << ShowPoint(V) << ShowPoint(B);
        // The map between the models is conformal and keeps orientation, so the angle must agree
        // in sign as well as in size.
        EXPECT_TRUE(RealNear(disk, half, 1e-12));
      }
    }
  }
}

TEST(HyperbolicVertexAngle, StraightAndZeroAngles) {
  // A straight angle is reported as PI, not -PI, and arms as short as 1e-6 must not be taken for
  // coincident with the vertex.
  EXPECT_EQ(HyperbolicVertexAngle(kDisk, {1e-6, 0}, {0, 0}, {-1e-6, 0}), PI);
  EXPECT_EQ(HyperbolicVertexAngle(kDisk, {0.2, 0.1}, {0, 0}, {0.4, 0.2}), 0.0L);
  // An arm that coincides with the vertex gives angle 0 rather than an undefined value.
  EXPECT_EQ(HyperbolicVertexAngle(kDisk, {0, 0}, {0, 0}, {0.4, 0.2}), 0.0L);
}

TEST(HyperbolicLines, DiskLinesAreCirclesOrthogonalToTheBoundary) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (const Point2& P : points) {
    for (const Point2& Q : points) {
      if (P == Q) continue;
      Point2 ends[2];
      Point2 centre;
      bool straight = false;
      ASSERT_EQ(DiskLineThroughPoints(P, Q, ends, centre, straight), 0);
      for (const Point2& end : ends) EXPECT_TRUE(RealNear(end.x * end.x + end.y * end.y, 1, 1e-14));
      // end[1] on Q's side.
      EXPECT_LT(Distance2(Q, ends[1]), Distance2(P, ends[1]) + 1e-15);
      if (!straight) {
        const Real r = Distance2(centre, P);
        EXPECT_TRUE(RealNear(Distance2(centre, Q), r, 1e-13));
        // Where two circles cross at right angles their radii form a right triangle with the line
        // of centres, so |centre|^2 = r^2 + 1 for the unit circle.
        EXPECT_TRUE(RealNear(centre.x * centre.x + centre.y * centre.y, r * r + 1, 1e-12));
      } else {
        // The flag is also set for circles with a very far centre, as the next test shows. This
        // check therefore relies on the straight sample lines being true diameters; a new sample
        // point can break that.
        EXPECT_NEAR(static_cast<double>(Cross2(P, Q)), 0.0, 1e-15) << "a straight line runs through the centre";
      }
    }
  }
}

TEST(HyperbolicLines, DiskDiametersAndFarCentres) {
  Point2 ends[2];
  Point2 centre;
  bool straight = false;
  // Both points lie on y = -x / 2, so the unit direction from P to Q is (2, -1) / sqrt(5) and the
  // ideal ends are plus and minus that vector.
  ASSERT_EQ(DiskLineThroughPoints({-0.2, 0.1}, {0.4, -0.2}, ends, centre, straight), 0);
  EXPECT_TRUE(straight);
  EXPECT_EQ(centre.x, INFINITE_DISTANCE);
  EXPECT_EQ(centre.y, INFINITE_DISTANCE);
  const Real u = 1 / std::sqrt(Real(5));
  EXPECT_TRUE(PointNear(ends[1], {2 * u, -u}, 1e-17)) << "end 2 lies beyond Q";
  EXPECT_TRUE(PointNear(ends[0], {-2 * u, u}, 1e-17));
  // A circle orthogonal to the unit circle with its centre 1000.5 from the origin.
  const Point2 K{1000.5, 0};
  // Orthogonality to the unit circle requires r^2 = |K|^2 - 1. The tiny angles then put P and Q on
  // this circle near the origin, at heights of about 0.1 and -0.3.
  const Real r = std::sqrt(K.x * K.x - 1);
  const Point2 P{K.x - r * std::cos(Real(1e-4)), r * std::sin(Real(1e-4))};
  const Point2 Q{K.x - r * std::cos(Real(3e-4)), -r * std::sin(Real(3e-4))};
  ASSERT_EQ(DiskLineThroughPoints(P, Q, ends, centre, straight), 0);
  // Straight does not imply an infinite centre: this line counts as straight, yet its finite
  // centre is still delivered.
  EXPECT_TRUE(straight);
  EXPECT_TRUE(PointNear(centre, K, 1e-9));
  // The marker value shows whether the ends are written. For coincident points they stay as they
  // were, while centre is set to (1, 0).
  ends[0] = ends[1] = {7, 7};
  EXPECT_EQ(DiskLineThroughPoints(P, P, ends, centre, straight), ERR_COINCIDENT_POINTS);
  EXPECT_TRUE(PointNear(centre, {1, 0}, 0));
  EXPECT_TRUE(PointNear(ends[0], {7, 7}, 0));
}

// Lines that pass the centre closely: their carrying circles are huge, yet the ideal ends are well defined by the
// two points (a small move of P or Q moves them little). Each is the image of a diameter under the isometry
// z -> (z + A) / (1 + conj(A) z) of the disk, which takes the diameter's ends to the line's ends; with A small the
// image passes near the centre, at a distance of about |A|.
TEST(HyperbolicLines, TheEndsOfALineNearlyThroughTheCentreAreExact) {
  // Complex division written out: den is 1 + conj(A) z, and the quotient is num times the
  // conjugate of den, divided by |den|^2.
  const auto image = [](Point2 A, Point2 z) {
    const Point2 num{z.x + A.x, z.y + A.y};
    const Point2 den{1 + A.x * z.x + A.y * z.y, A.x * z.y - A.y * z.x};
    const Real q = den.x * den.x + den.y * den.y;
    return Point2{(num.x * den.x + num.y * den.y) / q, (num.y * den.x - num.x * den.y) / q};
  };
  for (const Real offset : {Real(1e-3), Real(1e-5), Real(3e-7)}) {
    for (const Real turn : {Real(0.3), Real(2.0), Real(-1.2)}) {
      const Point2 u{std::cos(turn), std::sin(turn)};  // the diameter's direction
      const Point2 A{-u.y * offset, u.x * offset};     // across it
      // The factors -0.4 and 0.7 place P and Q on opposite sides of the diameter's midpoint, so
      // ends[0] beyond P is the image of -u and ends[1] beyond Q the image of u.
      const Point2 P = image(A, u * -0.4L);
      const Point2 Q = image(A, u * 0.7L);
      const Point2 e0 = image(A, u * -1.0L);
      const Point2 e1 = image(A, u);
      Point2 ends[2];
      Point2 centre;
      bool straight = false;
      ASSERT_EQ(DiskLineThroughPoints(P, Q, ends, centre, straight), 0);
      // At offset 3e-7 the carrying circle's centre is about 1 / (2 * 3e-7), or 1.7 million, away.
      // Ends found by intersecting that circle would lose many digits, which this tolerance would
      // reveal.
      EXPECT_TRUE(PointNear(ends[0], e0, 1e-17)) << offset << " " << turn;
      EXPECT_TRUE(PointNear(ends[1], e1, 1e-17)) << offset << " " << turn;
    }
  }
}

TEST(HyperbolicLines, HalfPlaneLinesAndTheirIdealEnds) {
  Point2 ends[2] = {{-5, 9}, {5, 9}};  // what an older line left in the record
  Point2 centre;
  bool straight = false;
  ASSERT_EQ(HalfPlaneLineThroughPoints({1, 1}, {1, 2}, ends, centre, straight), 0);
  EXPECT_TRUE(straight);
  EXPECT_TRUE(PointNear(centre, {1, 0}, 0));
  // A vertical half-line gets its own ends: the foot below the lower point, infinity above.
  EXPECT_TRUE(PointNear(ends[0], {1, 0}, 0));
  EXPECT_TRUE(PointNear(ends[1], {1, INFINITE_DISTANCE}, 0));
  // Swapping the points swaps the ends, since ends[1] lies beyond the second point.
  ASSERT_EQ(HalfPlaneLineThroughPoints({1, 2}, {1, 1}, ends, centre, straight), 0);
  EXPECT_TRUE(PointNear(ends[0], {1, INFINITE_DISTANCE}, 0));
  EXPECT_TRUE(PointNear(ends[1], {1, 0}, 0));
  // By symmetry the centre is the origin, and the radius is the distance from there to (1, 1),
  // sqrt(2).
  ASSERT_EQ(HalfPlaneLineThroughPoints({-1, 1}, {1, 1}, ends, centre, straight), 0);
  EXPECT_FALSE(straight);
  EXPECT_TRUE(PointNear(centre, {0, 0}, 1e-18));
  EXPECT_TRUE(PointNear(ends[0], {-SQRT2, 0}, 1e-18));
  EXPECT_TRUE(PointNear(ends[1], {SQRT2, 0}, 1e-18));
  EXPECT_EQ(HalfPlaneLineThroughPoints({1, 1}, {1, 1}, ends, centre, straight), ERR_COINCIDENT_POINTS);
}

// The same line in both models: the model map sends the disk line's ideal ends to the half-plane
// line's ends (boundary to boundary).
TEST(HyperbolicLines, BothModelsAgreeOnTheIdealEnds) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (const Point2& P : points) {
    for (const Point2& Q : points) {
      if (P == Q) continue;
      Point2 diskEnds[2], halfEnds[2], diskCentre, halfCentre;
      bool diskStraight = false, halfStraight = false;
      ASSERT_EQ(HyperbolicLineThroughPoints(kDisk, P, Q, diskEnds, diskCentre, diskStraight), 0);
      ASSERT_EQ(HyperbolicLineThroughPoints(kHalf, DiskToHalf(P), DiskToHalf(Q), halfEnds, halfCentre, halfStraight),
                0);
      for (int k = 0; k < 2; ++k) {
        // The map has no finite value at i, so the end is checked for infinity instead. The test
        // on y keeps -i, which also has x = 0 but maps to 0, in the ordinary comparison.
        if (std::fabs(diskEnds[k].x) < 1e-6 && diskEnds[k].y > 0.999) {
          EXPECT_EQ(halfEnds[k].y, INFINITE_DISTANCE);  // i goes to infinity
          continue;
        }
        // Comparing index by index also checks that both models order the ends alike.
        EXPECT_TRUE(PointNear(DiskToHalf(diskEnds[k]), halfEnds[k], 1e-10)) << ShowPoint(P) << ShowPoint(Q);
      }
    }
  }
}

TEST(HyperbolicLines, PoincareLinkIsOrthogonalToItsCircle) {
  const Point2 O{2, 3};
  const Point2 T{2, 5};  // radius 2
  const Point2 P{2.5, 3.3}, Q{1.2, 2.4};
  Point2 ends[2], centre;
  // Starts as true so that the later check proves the call wrote the flag.
  bool straight = true;
  ASSERT_EQ(PoincareLink(O, T, P, Q, ends, centre, straight), 0);
  ASSERT_FALSE(straight);
  const Real r = Distance2(centre, P);
  EXPECT_TRUE(RealNear(Distance2(centre, Q), r, 1e-15));
  // The same right triangle as for the unit circle, now with radius 2 around O: the squared
  // distance of the centres is r^2 + 4.
  EXPECT_TRUE(RealNear(Distance2(centre, O) * Distance2(centre, O), r * r + 4, 1e-13));
  for (const Point2& end : ends) EXPECT_TRUE(RealNear(Distance2(end, O), 2, 1e-15));
  EXPECT_LT(Distance2(Q, ends[1]), Distance2(P, ends[1]));
  // With the unit circle it is the disk's line.
  Point2 diskEnds[2], diskCentre;
  bool diskStraight = false;
  DiskLineThroughPoints({0.3, 0.1}, {-0.2, 0.5}, diskEnds, diskCentre, diskStraight);
  PoincareLink({0, 0}, {1, 0}, {0.3, 0.1}, {-0.2, 0.5}, ends, centre, straight);
  EXPECT_TRUE(PointNear(centre, diskCentre, 1e-15));
  EXPECT_TRUE(PointNear(ends[0], diskEnds[0], 1e-15));
  EXPECT_EQ(PoincareLink(O, T, P, P, ends, centre, straight), ERR_COINCIDENT_POINTS);
}

TEST(HyperbolicCircleCentre, MatchesTheClosedFormsOfBothModels) {
  const std::vector<Point2> points = SampleDiskPoints();
  for (const Point2& z : points) {
    for (const Point2& p : points) {
      if (z == p) continue;
      const Real d = DiskDistanceClosedForm(z, p);
      // Disk: centre a (1 - t^2) / (1 - |a|^2 t^2) with t = tanh(d / 2).
      const Real t = std::tanh(d / 2);
      const Real a2 = z.x * z.x + z.y * z.y;
      // For z = (0.5, 0) and t = 0.5 the factor is 0.75 / 0.9375 = 0.8, so the Euclidean centre is
      // (0.4, 0). The circle indeed meets the axis at 0 and 0.8: the centre is drawn towards the
      // origin.
      const Point2 diskExpected = z * ((1 - t * t) / (1 - a2 * t * t));
      Point2 E;
      ASSERT_TRUE(HyperbolicCircleCentre(kDisk, z, p, E));
      EXPECT_TRUE(PointNear(E, diskExpected, 1e-13)) << ShowPoint(z) << ShowPoint(p);
      // Half-plane: (x, y cosh d).
      const Point2 Z = DiskToHalf(z);
      ASSERT_TRUE(HyperbolicCircleCentre(kHalf, Z, DiskToHalf(p), E));
      // The circle reaches from height y e^-d to y e^d, whose midpoint is y cosh d. That grows
      // quickly with d, so the tolerance scales with it.
      EXPECT_TRUE(PointNear(E, {Z.x, Z.y * std::cosh(d)}, 1e-11 * (1 + Z.y * std::cosh(d))))
          << ShowPoint(Z) << ShowPoint(DiskToHalf(p));
    }
  }
  Point2 E{9, 9};
  EXPECT_TRUE(HyperbolicCircleCentre(kDisk, {0, 0}, {0.5, 0}, E));
  EXPECT_TRUE(PointNear(E, {0, 0}, 0));
  // A circle through its own centre is reported as a failure, but E is still set to that centre
  // rather than left at its old value.
  EXPECT_FALSE(HyperbolicCircleCentre(kDisk, {0.3, 0.2}, {0.3, 0.2}, E));
  EXPECT_TRUE(PointNear(E, {0.3, 0.2}, 0));
}

TEST(HyperbolicMoves, PointAtRatioAndAtDistance) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.2, -0.3}), B = InModel(model, {-0.4, 0.5});
    const Real d = ClosedFormDistance(model, A, B);
    struct Row {
      Real x;
      Real fromA;
      Real fromB;
    };
    // The ratio is a signed multiple of the distance from A towards B: 0 is A, 2 lies as far
    // beyond B as B is from A, and -1 lies on the far side of A.
    const Row rows[] = {{0.5, 0.5 * d, 0.5 * d}, {0.0, 0.0, d}, {2.0, 2 * d, d}, {-1.0, d, 2 * d}};
    for (const Row& row : rows) {
      Point2 out;
      HyperbolicPointAtRatio(model, A, B, row.x, out);
      EXPECT_TRUE(RealNear(ClosedFormDistance(model, A, out), row.fromA, 1e-12)) << ModelName(model) << row.x;
      EXPECT_TRUE(RealNear(ClosedFormDistance(model, B, out), row.fromB, 1e-12)) << ModelName(model) << row.x;
      EXPECT_NEAR(static_cast<double>(OffLine(model, A, B, out)), 0.0, 1e-15);
    }
    Point2 P = B;
    // P gives the direction on entry and receives the result, so its own distance from A does not
    // matter. The zero angle below confirms that it stayed on the ray through B.
    ASSERT_TRUE(PointAtHyperbolicDistance(model, A, P, 1.75));
    EXPECT_TRUE(RealNear(ClosedFormDistance(model, A, P), 1.75, 1e-13));
    EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, B, A, P), 0, 1e-15));
    Point2 same = A;
    // With the point on A there is no direction to follow; the call fails and leaves the point
    // unchanged.
    EXPECT_FALSE(PointAtHyperbolicDistance(model, A, same, 1.0));
    EXPECT_TRUE(PointNear(same, A, 0));
  }
}

// Distances so large that e^d overflows put the point on the boundary instead of giving no number;
// a point nearer the centre than 1e-8 is still scaled by a rotate-and-scale.
TEST(HyperbolicMoves, HugeDistancesAndTinyRadii) {
  Point2 P{0.3, 0.4};
  // The point is pushed out along its own direction, (0.3, 0.4) / 0.5 = (0.6, 0.8).
  ASSERT_TRUE(PointAtHyperbolicDistance(kDisk, {0, 0}, P, 20000));
  EXPECT_TRUE(PointNear(P, {0.6, 0.8}, 1e-16));
  Point2 out;
  // The distance from the centre to (0.5, 0) is ln 3, about 1.0986, so the ratio asks for a
  // distance of about 109861.
  HyperbolicPointAtRatio(kDisk, {0, 0}, {0.5, 0}, 1e5, out);
  EXPECT_TRUE(PointNear(out, {1, 0}, 1e-18));
  // Near the centre hyperbolic distance is proportional to Euclidean radius, so scaling by 1000
  // takes 1e-9 to 1e-6.
  HyperbolicRotateScale(kDisk, {0, 0}, {1e-9, 0}, 0, 1000, out);
  EXPECT_TRUE(PointNear(out, {1e-6, 0}, 1e-15));  // left alone it would stay at 1e-9
}

TEST(HyperbolicMoves, RotationsKeepTheDistanceAndTurnByTheAngle) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 Z = InModel(model, {-0.3, 0.4}), P = InModel(model, {0.5, 0.1});
    const Real d = ClosedFormDistance(model, Z, P);
    // The angles stay within (-PI, PI], the range HyperbolicVertexAngle reports. An angle of 4.0
    // would be read back as about -2.283 and fail the comparison.
    for (Real angle : {Real(0.3), Real(-2.0), Real(3.0)}) {
      Point2 out;
      HyperbolicRotate(model, Z, P, angle, out);
      EXPECT_TRUE(RealNear(ClosedFormDistance(model, Z, out), d, 1e-13)) << ModelName(model);
      EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, P, Z, out), angle, 1e-13)) << ModelName(model);
      Point2 byCosSin = P;
      ASSERT_TRUE(HyperbolicRotateCosSin(model, Z, std::cos(angle), std::sin(angle), byCosSin));
      EXPECT_TRUE(PointNear(byCosSin, out, 1e-14));
      // The factor applies to the hyperbolic distance from Z, not to the Euclidean one.
      HyperbolicRotateScale(model, Z, P, angle, 1.5, out);
      EXPECT_TRUE(RealNear(ClosedFormDistance(model, Z, out), 1.5 * d, 1e-12));
      EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, P, Z, out), angle, 1e-13));
      ASSERT_TRUE(HyperbolicRayPoint(model, Z, P, angle, out));
      // The ray point sits at a fixed distance from Z, whatever the distance of P. It is ln((1 +
      // q) / (1 - q)) with q = 0.577, about 1.316.
      EXPECT_TRUE(RealNear(ClosedFormDistance(model, Z, out), std::log(Real(1.577) / Real(0.423)), 1e-13));
      EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, P, Z, out), angle, 1e-13));
    }
    Point2 out;
    // A point turned about itself has no direction, and it must come back exactly as it was.
    HyperbolicRotate(model, Z, Z, 1.0, out);
    EXPECT_TRUE(PointNear(out, Z, 0));
  }
}
