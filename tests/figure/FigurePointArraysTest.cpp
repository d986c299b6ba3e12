/*
 * Checks the coordinate storage of a figure window and the hyperbolic records that go with it.
 * Plane and space arrays are handed over together with their entry counts, while the alive bytes
 * exist from the start; Destroy releases them all. The hyperbolic and half-plane flags decide how
 * a distance is measured, and changing the model converts the stored points so that distances stay
 * the same. The record tests cover the empty values and the curve computed for a line in the disk
 * and in the half-plane.
 */
#include "figure/FigurePointArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "figure/HyperbolicRecords.h"
#include "kernel/Constants.h"

namespace {

::testing::AssertionResult Near(Point2 a, Point2 b, Real tolerance) {
  // Each coordinate is compared separately, so the tolerance bounds a square, and tolerance 0 asks
  // for exact equality.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

}  // namespace

TEST(FigurePointArrays, StartsWithAliveBytesOnlyAndEveryFlagClear) {
  FigurePointArrays arrays;
  EXPECT_EQ(arrays.PlanePoints(), nullptr);
  EXPECT_EQ(arrays.SpacePoints(), nullptr);
  ASSERT_NE(arrays.PointAlive(), nullptr);
  // The first and the last byte stand for the whole block: a new figure has no living point.
  EXPECT_EQ(arrays.PointAlive()[0], 0);
  EXPECT_EQ(arrays.PointAlive()[POINT_CAPACITY - 1], 0);
  EXPECT_EQ(arrays.HyperbolicFlag, 0);
  EXPECT_EQ(arrays.HalfPlaneFlag, 0);
  EXPECT_EQ(arrays.SphericalFlag, 0);
  EXPECT_EQ(arrays.Model(), HyperbolicModel::Disk);
}

TEST(FigurePointArrays, OwnsWhatTheWindowHandsOverAndFreesWhatItHas) {
  struct Row {
    const char* name;
    int plane;  // entries, 0 for none
    int space;
  };
  const Row rows[] = {{"no coordinate arrays", 0, 0},
                      {"plane window", POINT_CAPACITY, 0},
                      {"space window", POINT_CAPACITY, POINT_CAPACITY},
                      {"Penrose window", PENROSE_PLANE_POINTS, 0}};
  for (const Row& row : rows) {
    FigurePointArrays arrays;
    // The array moves in with its entry count, which must be its true length because it later
    // serves as the index bound.
    if (row.plane > 0) arrays.AdoptPlanePoints(std::make_unique<Point2[]>(row.plane), row.plane);
    if (row.space > 0) arrays.AdoptSpacePoints(std::make_unique<Point3[]>(row.space), row.space);
    EXPECT_EQ(arrays.PlanePointCount(), row.plane) << row.name;
    EXPECT_EQ(arrays.SpacePointCount(), row.space) << row.name;
    const PointArrays view = arrays.Arrays();
    EXPECT_EQ(view.plane, arrays.PlanePoints());
    EXPECT_EQ(view.space, arrays.SpacePoints());
    EXPECT_EQ(view.alive, arrays.PointAlive());
    // The point tables bound every index by these counts: a shorter array must not pass for a full one.
    EXPECT_EQ(view.planeCount, row.plane) << row.name;
    EXPECT_EQ(view.spaceCount, row.space) << row.name;
    if (row.plane > 0) arrays.PlanePoints()[row.plane - 1] = {1, 2};  // the whole array is usable
    arrays.Destroy();
    EXPECT_EQ(arrays.PlanePoints(), nullptr) << row.name;
    EXPECT_EQ(arrays.SpacePoints(), nullptr) << row.name;
    EXPECT_EQ(arrays.PointAlive(), nullptr) << row.name;
    arrays.Destroy();  // a second clean-up finds nothing left to free
  }
}

TEST(FigurePointArrays, PlaneDistanceFollowsTheGeometryAndModel) {
  FigurePointArrays arrays;
  const Point2 P{0, 0}, Q{0.6, 0};
  // A double near 0.6 has neighbours about 1e-16 away, so this tolerance in effect asks for the
  // same double.
  EXPECT_NEAR(static_cast<double>(arrays.PlaneDistance(P, Q)), 0.6, 1e-18);
  arrays.HyperbolicFlag = 1;
  // From the centre of the disk the distance is ln((1 + r) / (1 - r)); r = 0.6 gives ln(1.6 / 0.4)
  // = ln 4, about 1.386.
  EXPECT_NEAR(static_cast<double>(arrays.PlaneDistance(P, Q)), static_cast<double>(std::log(Real(1.6) / Real(0.4))),
              1e-15);
  // The half-plane flag is set on top of the hyperbolic one. On a vertical line the distance is
  // the logarithm of the ratio of heights, here ln(5 / 1), about 1.609.
  arrays.HalfPlaneFlag = 1;
  EXPECT_NEAR(static_cast<double>(arrays.PlaneDistance({3, 1}, {3, 5})), static_cast<double>(std::log(Real(5))),
              1e-15);
}

// Switching the model converts every stored point, so distances measured before and after agree, and
// switching back restores the coordinates.
TEST(FigurePointArrays, SwitchingTheModelConvertsTheStoredPoints) {
  FigurePointArrays arrays;
  arrays.HyperbolicFlag = 1;
  arrays.AdoptPlanePoints(std::make_unique<Point2[]>(POINT_CAPACITY), POINT_CAPACITY);
  // These points lie inside the unit circle, as the disk model needs; the last one has 0.04 + 0.81
  // = 0.85 as its squared distance from the centre.
  const Point2 original[] = {{0, 0}, {0.3, -0.4}, {-0.7, 0.1}, {0.2, 0.9}};
  for (int i = 0; i < 4; ++i) arrays.PlanePoints()[i] = original[i];
  const Real before = arrays.PlaneDistance(original[1], original[3]);
  // The second argument is the index of the last point, not a count: 3 converts points 0 to 3.
  arrays.SetHalfPlaneModel(true, 3);
  EXPECT_EQ(arrays.HalfPlaneFlag, 1);
  EXPECT_EQ(arrays.Model(), HyperbolicModel::HalfPlane);
  // The centre of the disk lands on (0, 1), and every point of the half-plane must have a positive
  // y.
  EXPECT_TRUE(Near(arrays.PlanePoints()[0], {0, 1}, 1e-18));
  for (int i = 0; i < 4; ++i) EXPECT_GT(arrays.PlanePoints()[i].y, 0.0L);
  EXPECT_NEAR(static_cast<double>(arrays.PlaneDistance(arrays.PlanePoints()[1], arrays.PlanePoints()[3])),
              static_cast<double>(before), 1e-14);
  arrays.SetHalfPlaneModel(true, 3);  // already there: nothing is converted twice
  EXPECT_TRUE(Near(arrays.PlanePoints()[0], {0, 1}, 1e-18));
  arrays.SetHalfPlaneModel(false, 3);
  EXPECT_EQ(arrays.HalfPlaneFlag, 0);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(arrays.PlanePoints()[i], original[i], 1e-16)) << i;
}

TEST(HyperbolicRecords, InitialisersGiveTheEmptyValues) {
  HyperbolicCurve curve;
  // The fields are spoiled first, so that a reset which skips one of them shows.
  curve.flag = 1;
  curve.points[1] = {4, 5};
  curve.references[2] = 17;
  InitHyperbolicCurve(curve);
  EXPECT_EQ(curve.flag, 0);
  for (const Point2& p : curve.points) EXPECT_TRUE(Near(p, {0, 0}, 0));
  for (short r : curve.references) EXPECT_EQ(r, -1);
  CircleRadiusAngle pair{3, 1};
  InitCircleRadiusAngle(pair);
  EXPECT_EQ(pair.radius, 0.0L);
  // The angle starts as a full turn rounded to double; a full turn in the longer Real type would
  // not compare equal.
  EXPECT_EQ(pair.angle, static_cast<Real>(6.283185307179586));
}

TEST(HyperbolicRecords, LineCurvesInBothModels) {
  HyperbolicCurve curve;
  // A diameter of the disk: straight, centre at the far point, ends on the unit circle.
  ASSERT_EQ(SetHyperbolicLineCurve(HyperbolicModel::Disk, {-0.5, 0}, {0.5, 0}, curve), 0);
  EXPECT_EQ(curve.flag, 1);
  EXPECT_TRUE(Near(curve.points[0], {-1, 0}, 1e-18));
  EXPECT_TRUE(Near(curve.points[1], {1, 0}, 1e-18));
  EXPECT_EQ(curve.points[2].x, INFINITE_DISTANCE);
  // A vertical half-line replaces the ends the record held for the line before it.
  ASSERT_EQ(SetHyperbolicLineCurve(HyperbolicModel::HalfPlane, {2, 3}, {2, 1}, curve), 0);
  EXPECT_EQ(curve.flag, 1);
  // An exact comparison works because INFINITE_DISTANCE is a finite number; a true infinity minus
  // itself would give NaN and fail.
  EXPECT_TRUE(Near(curve.points[0], {2, INFINITE_DISTANCE}, 0));
  EXPECT_TRUE(Near(curve.points[1], {2, 0}, 0));
  EXPECT_TRUE(Near(curve.points[2], {2, 0}, 0));
  // The circle is centred on the x axis at (0, 0) with radius sqrt(1 + 1), so it meets the axis at
  // -SQRT2 and SQRT2. Flag 0 marks an arc, 1 a straight line.
  ASSERT_EQ(SetHyperbolicLineCurve(HyperbolicModel::HalfPlane, {-1, 1}, {1, 1}, curve), 0);
  EXPECT_EQ(curve.flag, 0);
  EXPECT_TRUE(Near(curve.points[0], {-SQRT2, 0}, 1e-18));
  EXPECT_TRUE(Near(curve.points[1], {SQRT2, 0}, 1e-18));
  EXPECT_TRUE(Near(curve.points[2], {0, 0}, 1e-18));
  // Equal points determine no line. The call reports it and leaves the record untouched, so the
  // arc computed before is still there.
  EXPECT_EQ(SetHyperbolicLineCurve(HyperbolicModel::Disk, {0.1, 0.1}, {0.1, 0.1}, curve), ERR_COINCIDENT_POINTS);
  EXPECT_EQ(curve.flag, 0);
  EXPECT_TRUE(Near(curve.points[0], {-SQRT2, 0}, 1e-18));
}
