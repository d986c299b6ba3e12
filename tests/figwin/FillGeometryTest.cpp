// The outlines the fills paint: disks and sectors, hyperbolic polygons, and the colour triangle's weights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw/ArcSampling.h"
#include "figwin/painters/FillGeometry.h"
#include "kernel/Constants.h"
#include "tests/figwin/FillTestWindow.h"

namespace {


// Checks the shapes and numbers the fills are built from before anything is painted: outlines of
// disks, sectors and hyperbolic polygons, and the weights of a point in a triangle. The functions
// take a view or plain points, so no window is created. Where an outline follows an arc, the
// expected count comes from SampleArc on the same view, so the tests hold whatever sampling step
// that function picks.
Real Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(CircleRegionOutline, NegativeAngleIsTheSectorFromItsOtherEnd) {
  const View view = StandardView();
  // Radius 2 about (1, 1), starting due east; 90 degrees clockwise ends due south at (1, -1), so
  // the region equals +90 from there.
  const CircleRegion negative = CircleRegionOutline(view, {1, 1}, {3, 1}, -90);
  const CircleRegion turned = CircleRegionOutline(view, {1, 1}, {1, -1}, 90);
  EXPECT_NEAR(double(negative.start.x), 1, 1e-15);
  EXPECT_NEAR(double(negative.start.y), -1, 1e-15);
  EXPECT_EQ(negative.degrees, 90);
  ASSERT_EQ(negative.outline.size(), turned.outline.size());
  for (std::size_t i = 0; i < turned.outline.size(); ++i) {
    EXPECT_NEAR(double(Distance(negative.outline[i], turned.outline[i])), 0, 1e-12) << i;
  }
  // A sector closes at its centre.
  EXPECT_EQ(turned.outline.back(), (Point2{1, 1}));
  EXPECT_FALSE(turned.full);
  EXPECT_FALSE(turned.leavesView);
}

TEST(CircleRegionOutline, FullDisksEmptySectorsAndTheView) {
  const View view = StandardView();
  // An angle this close to 360 is rounded to a full disk, whose outline is the bare arc without
  // the centre.
  const CircleRegion disk = CircleRegionOutline(view, {0, 0}, {1, 0}, 359.99995L);
  EXPECT_TRUE(disk.full);
  EXPECT_EQ(disk.degrees, 360);
  EXPECT_EQ(disk.outline.size(), static_cast<std::size_t>(SampleArc(view, {0, 0}, {1, 0}, 2 * PI, nullptr)));
  // The cut-off for an empty sector lies between 1e-14 and 1e-12 degrees; a zero radius is empty
  // at any angle tried here.
  EXPECT_TRUE(CircleRegionOutline(view, {0, 0}, {1, 0}, 1e-14L).empty);
  EXPECT_TRUE(CircleRegionOutline(view, {2, 2}, {2, 2}, 360).empty);
  EXPECT_FALSE(CircleRegionOutline(view, {0, 0}, {1, 0}, 1e-12L).empty);
  // A small sector whose centre lies outside the view must be cut to it.
  EXPECT_TRUE(CircleRegionOutline(view, {7, 0}, {4, 0}, 10).leavesView);
  EXPECT_TRUE(CircleRegionOutline(view, {0, 0}, {6, 0}, 360).leavesView);
}

TEST(HyperbolicPolygonOutline, DiameterSidesGiveOneVertexAndCurvedSidesTheirArc) {
  const View view = StandardView();
  const std::vector<Point2> triangle = {{0, 0}, {0.5L, 0}, {0, 0.5L}};
  const std::vector<Point2> outline = HyperbolicPolygonOutline(view, HyperbolicModel::Disk, triangle);
  // The side from (0.5, 0) to (0, 0.5) lies on the circle about (1.25, 1.25) orthogonal to the unit circle.
  const Point2 centre{1.25L, 1.25L};
  // Both angles lie in the third quadrant, about -149 and -121 degrees, so the difference of -28
  // needs no wrapping.
  const Real sweep = std::atan2(0.5L - 1.25L, 0 - 1.25L) - std::atan2(0 - 1.25L, 0.5L - 1.25L);
  const int arcPoints = std::abs(SampleArc(view, centre, Point2{0.5L, 0} - centre, sweep, nullptr));
  ASSERT_EQ(outline.size(), static_cast<std::size_t>(1 + (arcPoints - 1) + 1));
  EXPECT_EQ(outline[0], (Point2{0, 0}));
  EXPECT_NEAR(double(Distance(outline[1], {0.5L, 0})), 0, 1e-15);
  for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
    EXPECT_NEAR(double(Distance(outline[i], centre)), std::sqrt(2.125), 1e-12) << i;
  }
  EXPECT_NEAR(double(outline.back().x), 0, 1e-3);  // the arc's last point but one, next to (0, 0.5)
  // In the half-plane a vertical side is straight too.
  const std::vector<Point2> upper = {{0, 1}, {0, 3}, {1, 2}};
  const std::vector<Point2> halfPlane = HyperbolicPolygonOutline(view, HyperbolicModel::HalfPlane, upper);
  EXPECT_EQ(halfPlane[0], (Point2{0, 1}));
  EXPECT_NEAR(double(Distance(halfPlane[1], {0, 3})), 0, 1e-15);
  // The other two sides bend, on circles about (-2, 0) and (2, 0), and add their samples to the
  // three vertices.
  EXPECT_GT(halfPlane.size(), 6u);
}

TEST(BarycentricWeights, CentroidDegenerateAndOutside) {
  Real w[3];
  Real total = 0;
  Real largest = 0;
  ASSERT_TRUE(BarycentricWeights({0, 0}, {3, 0}, {0, 3}, {1, 1}, w, total, largest));
  for (Real weight : w) EXPECT_NEAR(double(weight), 1.0 / 3, 1e-15);
  EXPECT_NEAR(double(largest), 1.0 / 3, 1e-15);
  EXPECT_NEAR(double(total), 4.5, 1e-15);
  // Collinear corners span no area to divide by, so the call reports failure.
  EXPECT_FALSE(BarycentricWeights({0, 0}, {1, 1}, {2, 2}, {0, 0}, w, total, largest));
  // Signed weights at (4, 4) would be -5/3, 4/3 and 4/3; these must stay non-negative and still
  // sum to 1.
  ASSERT_TRUE(BarycentricWeights({0, 0}, {3, 0}, {0, 3}, {4, 4}, w, total, largest));
  EXPECT_NEAR(double(w[0] + w[1] + w[2]), 1, 1e-15);
  for (Real weight : w) EXPECT_GE(weight, 0);
}

}  // namespace
