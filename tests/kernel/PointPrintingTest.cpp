// A failed comparison of points names their coordinates, to every digit, instead of their bytes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kernel/Point.h"

namespace {

TEST(PointPrinting, PointsPrintAsTheirCoordinates) {
  struct Row {
    const char* name;
    std::string printed;
    std::string expected;
  };
  const Row rows[] = {
      {"plane point", ::testing::PrintToString(Point2{1.5L, -2}), "(1.5, -2)"},
      {"space point", ::testing::PrintToString(Point3{0, 0.25L, -1e-30L}), "(0, 0.25, -1.00000000000000000003e-30)"},
      // One third to the 21 digits that tell one extended real from its neighbours.
      {"every digit", ::testing::PrintToString(Point2{1.0L / 3, 2}), "(0.333333333333333333342, 2)"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.printed, row.expected) << row.name;
}

TEST(PointPrinting, AFailedComparisonShowsBothPoints) {
  const Point2 a{1, 2};
  const Point2 b{1, 2.5L};
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(a, b), "(1, 2.5)");
  const Point3 c{3, 4, 5};
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(c, Point3{}), "(3, 4, 5)");
}

}  // namespace
