#include <gtest/gtest.h>

#include <vector>

#include "tests/figwin/FigureWindowFixture.h"

namespace {

using FillFromFigureTest = FigureWindowFixture;

// A figure window's fills read the points of the figure it owns; a polygon through a point that is gone is not
// gathered.
TEST_F(FillFromFigureTest, GathersTheFiguresOwnPoints) {
  PointTables& points = window_->Figure().Points();
  points.AddPlanePoint({1, 2}, 0, 0);
  points.AddPlanePoint({-3, 0.5L}, 0, 1);
  points.AddPlanePoint({0, -4}, 0, 2);
  const int16_t triangle[] = {0, 1, 2, -1};
  std::vector<Point2> gathered;
  ASSERT_TRUE(window_->GatherPolygonPoints(triangle, gathered));
  ASSERT_EQ(gathered.size(), 3u);
  EXPECT_EQ(gathered[1].x, -3);
  EXPECT_EQ(gathered[1].y, 0.5L);
  EXPECT_EQ(gathered[2].y, -4);

  points.SetAlive(1, false);
  gathered.clear();
  EXPECT_FALSE(window_->GatherPolygonPoints(triangle, gathered));
}

}  // namespace
