// The tessellation windows' arithmetic: the slant brought into the tiling's rotational period, the view moved by
// periods, the covered box, and the hyperbolic (p, q, r) table with its refusals and depths.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "special/tessellations/ClassicalTilings.h"
#include "special/tessellations/HyperbolicTessellation.h"

// Checks the calculations behind the tessellation windows with plain values and no window. Slants,
// view centres and boxes go in as numbers, and the results are compared with ones worked out by
// hand. The hyperbolic part feeds three texts, as a dialog would supply them, to one function that
// returns a status and, on success, a depth. The tables hold cases on both sides of each limit.
TEST(ClassicalTilings, TheSlantIsBroughtIntoTheRotationalPeriod) {
  struct Case {
    const char* name;
    StepCode seed;
    Real degrees;
    Real expected;
  };
  // Whole periods are taken off or added: 100 - 90 = 10, -80 + 90 = 10, 130 - 120 = 10, 170 - 180
  // = -10. The result for 45 fixes the open end: the square's range includes -45 but not 45.
  const Case cases[] = {
      {"square, 100", STEP_TILING_SEED_4444, 100, 10},
      {"square, -100", STEP_TILING_SEED_4444, -100, -10},
      {"square, -80", STEP_TILING_SEED_4444, -80, 10},
      {"square, 45 goes to -45", STEP_TILING_SEED_4444, 45, -45},
      {"hexagonal, 130", STEP_TILING_SEED_HEXAGONAL, 130, 10},
      {"3.3.3.4.4, 170", STEP_TILING_SEED_33344, 170, -10},
      {"3.6.3.6, 70", STEP_TILING_SEED_3636, 70, 10},
      {"rectangular ignores the slant", STEP_TILING_SEED_RECTANGULAR, 33, 0},
  };
  for (const Case& c : cases) {
    const Real reduced = ReduceTilingSlant(c.seed, c.degrees * RADIANS_PER_DEGREE) * DEGREES_PER_RADIAN;
    EXPECT_NEAR(static_cast<double>(reduced), static_cast<double>(c.expected), 1e-9) << c.name;
  }
}

TEST(ClassicalTilings, EveryCommandHasItsTilingAndEveryTilingItsPeriods) {
  ASSERT_EQ(ClassicalTilings().size(), 13u);
  for (const ClassicalTiling& tiling : ClassicalTilings()) {
    // Compares addresses, so the lookup must return the table's own entry; two tilings sharing a
    // command would fail here.
    EXPECT_EQ(TilingOfCommand(tiling.command), &tiling);
    // The snub tiling and the rectangular one take their periods from their points.
    std::vector<Point2> base(20, Point2{});
    // Gives (0,0), (1,1), (2,4), (3,2) and so on: all distinct and not on one line, so periods
    // formed as differences of two different points are not zero.
    for (std::size_t i = 0; i < base.size(); ++i) base[i] = {Real(i), Real(i * i % 7)};
    EXPECT_GE(TilingPeriods(tiling.seed, 0, base).size(), 4u) << tiling.command;
    for (const TilingFill& fill : tiling.fills) EXPECT_GE(fill.vertices, 3) << tiling.command;
  }
}

TEST(ClassicalTilings, TheViewIsMovedByPeriodsTowardsTheOrigin) {
  const std::vector<Point2> periods{{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
  // Only one step of 2 is taken, to 3.5, although 1.5 would be nearer still. In the third case one
  // step is taken along each axis.
  EXPECT_EQ(RecentredView({5.5L, -0.5L}, periods), (Point2{3.5L, -0.5L}));
  EXPECT_EQ(RecentredView({0.5L, 0.5L}, periods), (Point2{0.5L, 0.5L}));
  EXPECT_EQ(RecentredView({-3, -3}, periods), (Point2{-1, -1}));
  // The box reaches 8, four periods of length 2, to each side of the point (1, 1).
  const WorldRect box = CoveredBox({1, 1}, periods);
  EXPECT_EQ(box.xmin, -7);
  EXPECT_EQ(box.xmax, 9);
  EXPECT_EQ(box.ymin, -7);
  EXPECT_EQ(box.ymax, 9);
  EXPECT_TRUE(ViewInsideBox({-6, 8, -6, 8}, box));
  // The left edge touches the box at -7, and touching does not count as inside.
  EXPECT_FALSE(ViewInsideBox({-7, 8, -6, 8}, box));
}

TEST(HyperbolicTessellation, TheOrdersTable) {
  struct Case {
    std::array<std::string, 3> texts;
    short status;
    int depth;
  };
  // 2, 3, 7 passes because 41/42 is below 1, while 3, 3, 3 gives exactly 1. At the upper end 5, 8,
  // 7 with sum 20 passes and 5, 8, 8 with sum 21 does not. The position of an order matters too:
  // 3, 3, 4 has depth 4 but 4, 3, 3 has depth 3.
  const Case cases[] = {
      {{"2", "3", "7"}, 0, 4},
      {{"3", "3", "4"}, 0, 4},
      {{"4", "3", "3"}, 0, 3},
      {{"5", "4", "3"}, 0, 3},
      {{"7", "7", "6"}, 0, 2},
      {{"2", "3", "6"}, ERR_CONTRADICTORY_DATA, 0},
      {{"2", "4", "4"}, ERR_CONTRADICTORY_DATA, 0},
      {{"3", "3", "3"}, ERR_CONTRADICTORY_DATA, 0},
      {{"9", "9", "9"}, ERR_OUT_OF_RANGE, 0},
      {{"7", "7", "7"}, ERR_OUT_OF_RANGE, 0},
      {{"6", "8", "7"}, ERR_OUT_OF_RANGE, 0},
      {{"5", "8", "8"}, ERR_OUT_OF_RANGE, 0},
      {{"5", "8", "7"}, 0, 2},
      {{"1", "3", "7"}, ERR_OUT_OF_RANGE, 0},
      {{"2", "10", "3"}, ERR_OUT_OF_RANGE, 0},
      {{"", "x", "3"}, ERR_OUT_OF_RANGE, 0},
      // The range is checked before the triangle: 1/1 + ... is no triangle either, but the range speaks.
      {{"1", "1", "1"}, ERR_OUT_OF_RANGE, 0},
  };
  for (const Case& c : cases) {
    const std::string name = c.texts[0] + "," + c.texts[1] + "," + c.texts[2];
    const HyperbolicTessellationChoice choice = ChooseHyperbolicTessellation(c.texts);
    EXPECT_EQ(choice.status, c.status) << name;
    // A refused row has no depth to compare; its 0 in the table only fills the field.
    if (c.status == 0) {
      EXPECT_EQ(choice.depth, c.depth) << name;
    }
  }
}
