/*
 * Checks the arithmetic behind axes and grids: tick spacing, polar sweeps, label texts, grid lines
 * and the places of the axis names. FitTickInterval comes first in the chain: it adjusts the
 * settings in place and yields index ranges, and the grid line tests pass both on to
 * RectangularGridLines together with the same view. The polar, fraction, label and name tests call
 * their functions on their own. Many results are compared with EXPECT_NEAR, which takes double,
 * hence the casts from Real.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/AxisNames.h"
#include "draw/GridLines.h"
#include "draw/PiFractions.h"
#include "draw/TickLabelText.h"
#include "draw/Ticks.h"
#include "kernel/Constants.h"

namespace {

// Takes the two x limits first and then the two y limits, not two corner points.
WorldRect Rect(Real xmin, Real xmax, Real ymin, Real ymax) {
  WorldRect rect;
  rect.xmin = xmin;
  rect.xmax = xmax;
  rect.ymin = ymin;
  rect.ymax = ymax;
  return rect;
}

// One row sets both axes alike. Every view in the table is a square centred on the origin, so the
// expected x indices serve for y as well.
struct FitCase {
  const char* name;
  WorldRect view;
  bool ticks;
  int16_t labelFlags;
  Real interval;
  int16_t decimals;
  int16_t frequency;
  Real expectedInterval;
  int16_t expectedDecimals;
  int32_t expectedXMin;
  int32_t expectedXMax;
};

TEST(FitTickInterval, GrowsHalvesAndRaisesDecimals) {
  // An index is the view edge divided by the interval. At 3000 units interval 1 is too dense, 10
  // still gives 300 ticks on each side, and 100 gives 30. The sparse view is halved once, to 0.5,
  // although its indices are still 0. Steps of 0.02 need two decimals when each tick is labelled,
  // but with frequency 10 labels are 0.2 apart and one is enough. The half width 0.51 gives 25.5,
  // well away from a whole index, where rounding could decide.
  const FitCase cases[] = {
      {"fits as it is", Rect(-5, 5, -5, 5), true, 0, 1, 1, 1, 1, 1, -5, 5},
      {"grows tenfold once", Rect(-500, 500, -500, 500), true, 0, 1, 1, 1, 10, 1, -50, 50},
      {"grows twice", Rect(-3000, 3000, -3000, 3000), true, 0, 1, 1, 1, 100, 1, -30, 30},
      {"indices truncate toward zero", Rect(-125, 125, -125, 125), true, 0, 1, 1, 1, 10, 1, -12, 12},
      {"halves a sparse interval", Rect(-0.25L, 0.25L, -0.25L, 0.25L), true, 0, 1, 1, 1, 0.5L, 1, 0, 0},
      {"keeps a sparse interval with ticks off", Rect(-0.25L, 0.25L, -0.25L, 0.25L), false, 0, 1, 1, 1, 1, 1,
       0, 0},
      {"one more decimal for labels", Rect(-0.51L, 0.51L, -0.51L, 0.51L), true, 3, 0.02L, 1, 1, 0.02L, 2, -25, 25},
      {"no decimals without labels", Rect(-0.51L, 0.51L, -0.51L, 0.51L), true, 0, 0.02L, 1, 1, 0.02L, 1, -25, 25},
      {"label frequency counts", Rect(-0.51L, 0.51L, -0.51L, 0.51L), true, 3, 0.02L, 1, 10, 0.02L, 1, -25, 25},
      {"decimals stop at four", Rect(-0.00505L, 0.00505L, -0.00505L, 0.00505L), true, 3, 0.0002L, 0, 1, 0.0002L,
       4, -25, 25},
      {"decimals never fall", Rect(-500, 500, -500, 500), true, 3, 10, 3, 1, 10, 3, -50, 50},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings are built anew for each row because FitTickInterval writes the new interval and
    // decimals into them.
    TickSettings settings;
    settings.ticks = c.ticks;
    settings.labelFlags = c.labelFlags;
    settings.interval = {c.interval, c.interval};
    settings.xDecimals = settings.yDecimals = c.decimals;
    settings.xLabelFrequency = settings.yLabelFrequency = c.frequency;
    TickIndexRange range;
    ASSERT_TRUE(FitTickInterval(settings, c.view, range));
    EXPECT_NEAR(static_cast<double>(settings.interval.x), static_cast<double>(c.expectedInterval), 1e-12);
    EXPECT_NEAR(static_cast<double>(settings.interval.y), static_cast<double>(c.expectedInterval), 1e-12);
    EXPECT_EQ(settings.xDecimals, c.expectedDecimals);
    EXPECT_EQ(settings.yDecimals, c.expectedDecimals);
    EXPECT_EQ(range.xMin, c.expectedXMin);
    EXPECT_EQ(range.xMax, c.expectedXMax);
    EXPECT_EQ(range.yMin, c.expectedXMin);
    EXPECT_EQ(range.yMax, c.expectedXMax);
    // Fitting may change the spacing, but not whether ticks are shown.
    EXPECT_EQ(settings.ticks, c.ticks);
  }
}

// The index is (edge - origin) / interval, so y runs from -5 + 2 = -3 to 5 + 2 = 7.
TEST(FitTickInterval, OriginShiftsTheIndices) {
  TickSettings settings;
  settings.origin = {0.5L, -2};
  TickIndexRange range;
  ASSERT_TRUE(FitTickInterval(settings, Rect(-5, 5, -5, 5), range));
  EXPECT_EQ(range.xMin, -5);  // -5.5 truncated
  EXPECT_EQ(range.xMax, 4);   // 4.5 truncated
  EXPECT_EQ(range.yMin, -3);
  EXPECT_EQ(range.yMax, 7);
}

TEST(FitTickInterval, AnOverflowingIndexSkipsThePaintButKeepsTheTicksSetting) {
  TickSettings settings;
  TickIndexRange range;
  // Four different marks show that a refused fit writes none of the outputs, not even the y
  // indices, which would have fitted.
  range.xMin = 11;
  range.yMax = 22;
  range.xMax = 33;
  range.yMin = 44;
  // Far out and narrow: the interval stays small, the index does not fit in 32 bits.
  EXPECT_FALSE(FitTickInterval(settings, Rect(1e12L, 1e12L + 10, -5, 5), range));
  EXPECT_TRUE(settings.ticks);
  EXPECT_EQ(range.xMin, 11);
  EXPECT_EQ(range.yMax, 22);
  EXPECT_EQ(range.xMax, 33);
  EXPECT_EQ(range.yMin, 44);
  // The same settings paint again once the view comes back.
  EXPECT_TRUE(FitTickInterval(settings, Rect(-5, 5, -5, 5), range));
  EXPECT_EQ(range.xMin, -5);
}

TEST(FitTickInterval, AnUnusableIntervalIsRefusedWithoutHanging) {
  // Growing tenfold leaves 0 at 0 and drives -1 further from any usable value, so a loop that
  // waits for few enough ticks would not end. The Real casts give the list one element type.
  for (Real bad : {Real(0), Real(-1), Real(NAN), Real(INFINITY)}) {
    TickSettings settings;
    // One bad axis is enough for a refusal.
    settings.interval = {bad, 1};
    TickIndexRange range;
    EXPECT_FALSE(FitTickInterval(settings, Rect(-5, 5, -5, 5), range));
    EXPECT_TRUE(settings.ticks);
  }
}

// Angle of the corner (x, y) seen from the centre, as atan2 gives it.
Real Angle(Point2 centre, Real x, Real y) { return std::atan2(y - centre.y, x - centre.x); }

// The expected sweep starts at the angle of firstCorner and ends at that of secondCorner. A full
// turn is added to the end when the rectangle lies across the negative x direction, where atan2
// jumps from pi to -pi.
struct AngleCase {
  const char* name;
  Point2 centre;
  Point2 firstCorner;
  Point2 secondCorner;
  Real turn;
};

TEST(PolarAngleRange, NinePositionsAroundTheRectangle) {
  const WorldRect rect = Rect(1, 2, 1, 2);
  Real t1 = -1;
  Real t2 = -1;
  // From a centre inside, the rectangle is seen in every direction, so the result is true and the
  // range a full turn from 0.
  EXPECT_TRUE(PolarAngleRange(rect, {1.5L, 1.5L}, t1, t2));
  EXPECT_EQ(t1, 0);
  EXPECT_EQ(t2, 2 * PI);
  EXPECT_TRUE(PolarAngleRange(rect, {1, 2}, t1, t2)) << "the border belongs to the rectangle";

  // In the "only right" row the centre is (3, 1.5). The corner (2, 2) is seen at 2.678 and (2, 1)
  // at -2.678, which becomes 3.605 after adding a turn, so the end stays above the start. In the
  // other rows the two atan2 values are already in order.
  const AngleCase cases[] = {
      {"left and above", {0, 3}, {1, 1}, {2, 2}, 0},
      {"left and below", {0, 0}, {2, 1}, {1, 2}, 0},
      {"only left", {0, 1.5L}, {1, 1}, {1, 2}, 0},
      {"right and above", {3, 3}, {1, 2}, {2, 1}, 0},
      {"right and below", {3, 0}, {2, 2}, {1, 1}, 0},
      {"only right", {3, 1.5L}, {2, 2}, {2, 1}, 2 * PI},
      {"only below", {1.5L, 0}, {2, 1}, {1, 1}, 0},
      {"only above", {1.5L, 3}, {1, 2}, {2, 2}, 0},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // False means that the centre is outside and the sweep is less than a full turn.
    EXPECT_FALSE(PolarAngleRange(rect, c.centre, t1, t2));
    EXPECT_NEAR(static_cast<double>(t1), static_cast<double>(Angle(c.centre, c.firstCorner.x, c.firstCorner.y)),
                1e-12);
    EXPECT_NEAR(static_cast<double>(t2),
                static_cast<double>(Angle(c.centre, c.secondCorner.x, c.secondCorner.y) + c.turn), 1e-12);
    // The sweep from t1 counterclockwise to t2 covers every point of the rectangle.
    EXPECT_LT(t1, t2);
    // Samples a 5 by 5 lattice of points, borders and corners included.
    for (int i = 0; i <= 4; ++i) {
      for (int j = 0; j <= 4; ++j) {
        Real a = Angle(c.centre, 1 + i / 4.0L, 1 + j / 4.0L);
        // Angles below the start are lifted by a turn to be comparable with t2. Without the small
        // tolerance, the corner that defines t1 could fall just below it by rounding, be lifted,
        // and fail the check.
        if (a < t1 - 1e-12L) a += 2 * PI;
        EXPECT_LE(a, t2 + 1e-12L) << i << "," << j;
      }
    }
  }
}

TEST(PolarRadiusRange, NearestPointAndFarthestCorner) {
  const WorldRect rect = Rect(1, 2, 1, 3);
  Real nearest = -1;
  Real farthest = -1;
  // Seen from the origin, the nearest point is the corner (1, 1) and the farthest (2, 3), at the
  // root of 4 + 9.
  PolarRadiusRange(rect, {0, 0}, nearest, farthest);
  EXPECT_NEAR(static_cast<double>(nearest), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(static_cast<double>(farthest), std::sqrt(13.0), 1e-15);
  // The centre is straight below, so the nearest point lies on the lower edge at distance 1 and
  // not at a corner. The farthest is half a unit across and 3 up: 0.25 + 9 = 9.25.
  PolarRadiusRange(rect, {1.5L, 0}, nearest, farthest);
  EXPECT_NEAR(static_cast<double>(nearest), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(farthest), std::sqrt(9.25), 1e-15);
  // An inside centre has distance 0 to the rectangle; the farthest corner is at the root of 0.25 +
  // 1.
  PolarRadiusRange(rect, {1.5L, 2}, nearest, farthest);
  EXPECT_EQ(nearest, 0);
  EXPECT_NEAR(static_cast<double>(farthest), std::sqrt(1.25), 1e-15);
}

TEST(FormatPiMultiple, LabelTexts) {
  // The value is divided by pi and turned into a fraction whose denominator is limited by the
  // bound. For 2.0 that is 0.63662, close to 7/11 = 0.63636. A numerator of 1 and a denominator of
  // 1 are left out, zero keeps its digit, and the sign stands in front. The character for pi is
  // passed in, since it depends on the font.
  const struct {
    Real value;
    int32_t bound;
    char pi;
    const char* text;
  } cases[] = {
      {1.5707963L, 100, 'p', "p/2"},
      {0, 100, 'p', "0p"},
      {3.1416L, 100, 'p', "p"},
      {2.0L, 100, 'p', "7p/11"},
      {-PI, 100, 'p', "-p"},
      {3 * PI / 4, 100, 'p', "3p/4"},
      {2 * PI, 100, 'p', "2p"},
      {-PI / 6, 100, 'p', "-p/6"},
      {-5 * PI / 3, 100, 'p', "-5p/3"},
      {PI / 2, 100, '\xF0', "\xF0/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatPiMultiple(c.value, c.bound, c.pi), c.text);
  }
}

TEST(ApproximateFraction, StopsAtTheBoundAndReduces) {
  int32_t p = 0;
  int32_t q = 0;
  // When the bound is reached without a good match, the last denominator is used: 5/7 = 0.714 is
  // nearest to 1, hence 1/5.
  ApproximateFraction(1.0L / 7, 5, p, q);  // no q up to 5 comes within 0.1
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 5);
  // The sign goes to the numerator and the denominator stays positive.
  ApproximateFraction(-0.4L, 100, p, q);
  EXPECT_EQ(p, -2);
  EXPECT_EQ(q, 5);
  // Only q is checked, because 0.5 lies halfway between the whole numbers 0 and 1.
  ApproximateFraction(0.5L, 0, p, q);  // a bound below 1 counts as 1
  EXPECT_EQ(q, 1);
  EXPECT_EQ(Gcd(12, 18), 6);
  // The divisor is positive whatever the signs, and a zero argument gives back the other number.
  EXPECT_EQ(Gcd(-4, 6), 2);
  EXPECT_EQ(Gcd(0, 5), 5);
}

}  // namespace

namespace {

// The default tick settings fit this view as they are, with interval 1 and indices -5 to 5 on both
// axes.
WorldRect TenByTen() {
  WorldRect view;
  view.xmin = -5;
  view.xmax = 5;
  view.ymin = -5;
  view.ymax = 5;
  return view;
}

TEST(RectangularGridLines, QuadrantFlagsChooseTheHalfLines) {
  TickSettings settings;
  const WorldRect view = TenByTen();
  TickIndexRange range;
  ASSERT_TRUE(FitTickInterval(settings, view, range));
  // Each line stops this far short of the view's edge, so full lines run from -4.99 to 4.99.
  const Real m = 0.01L;  // 0.002 of the half width 5

  // Everything: lines at -5 are dropped (not above the view's minimum); index 0 belongs to both halves and is
  // drawn once.
  auto all = RectangularGridLines(kGridRectangular | 15, settings, range, view);
  // The value 15 sets all four quadrant bits. Horizontal lines come first, in rising order of y,
  // and the vertical ones follow.
  ASSERT_EQ(all.size(), 20u);  // -4 .. 5 horizontal, -4 .. 5 vertical
  EXPECT_EQ(all.front().from.y, -4);
  EXPECT_EQ(all.front().from.x, -5 + m);
  EXPECT_EQ(all.front().to.x, 5 - m);
  for (int axis = 0; axis < 2; ++axis) {
    SCOPED_TRACE(axis);
    int throughOrigin = 0;
    for (const GridLine& line : all) {
      const bool horizontal = line.from.y == line.to.y;
      // Passes over lines of the other direction and lines that do not run through the origin.
      if ((axis == 0) != horizontal || (horizontal ? line.from.y : line.from.x) != 0) continue;
      ++throughOrigin;
      EXPECT_EQ(horizontal ? line.from.x : line.from.y, -5 + m);
      EXPECT_EQ(horizontal ? line.to.x : line.to.y, 5 - m);
    }
    // Both halves claim index 0, so a second copy would appear here if each drew its own.
    EXPECT_EQ(throughOrigin, 1);
  }

  // Quadrants I and III: the halves meet at the origin, and the lines at index 0 cross the whole view.
  auto diagonal = RectangularGridLines(kGridRectangular | kGridQuadrant1 | kGridQuadrant3, settings, range, view);
  ASSERT_EQ(diagonal.size(), 20u);
  // The list starts at y = -4, so position 4 is the line at y = 0.
  EXPECT_EQ(diagonal[4].from.y, 0);
  EXPECT_EQ(diagonal[4].from.x, -5 + m);
  EXPECT_EQ(diagonal[4].to.x, 5 - m);
  EXPECT_EQ(diagonal[3].to.x, 0);    // y = -1 ends at the y axis
  EXPECT_EQ(diagonal[5].from.x, 0);  // y = 1 starts there

  // Quadrant I only: upper lines from x = 0, right lines from y = 0.
  auto first = RectangularGridLines(kGridRectangular | kGridQuadrant1, settings, range, view);
  // Six lines for y = 0 to 5 and six for x = 0 to 5; the first vertical one is therefore at
  // position 6.
  ASSERT_EQ(first.size(), 12u);
  for (const GridLine& line : first) {
    EXPECT_GE(line.from.x, 0);
    EXPECT_GE(line.from.y, 0);
  }
  EXPECT_EQ(first[0].from.x, 0);
  EXPECT_EQ(first[0].to.x, 5 - m);
  EXPECT_EQ(first[6].from.y, 0);
  EXPECT_EQ(first[6].to.y, 5 - m);

  // Quadrant III only: lower lines from the left edge to x = 0, left lines from the bottom to y = 0.
  auto third = RectangularGridLines(kGridRectangular | kGridQuadrant3, settings, range, view);
  // Five lines in each direction, for -4 to 0, because the one at -5 is dropped here too.
  ASSERT_EQ(third.size(), 10u);
  for (const GridLine& line : third) {
    EXPECT_LE(line.to.x, 0);
    EXPECT_LE(line.to.y, 0);
  }

  // Without the rectangular bit nothing, whatever the quadrants.
  EXPECT_TRUE(RectangularGridLines(15, settings, range, view).empty());
}

TEST(RectangularGridLines, LabelFrequencyMarksEveryNthLine) {
  TickSettings settings;
  // The y frequency governs the horizontal lines, whose labels stand along the y axis. Only this
  // one is changed, so the vertical lines show what the default does.
  settings.yLabelFrequency = 2;
  const WorldRect view = TenByTen();
  TickIndexRange range;
  ASSERT_TRUE(FitTickInterval(settings, view, range));
  auto lines = RectangularGridLines(kGridRectangular | kGridQuadrant1, settings, range, view);
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i < 6; ++i) {  // horizontal: index i at y = i
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].from.y, i);
    // With frequency 2 the even indices are marked and the odd ones between them are minor.
    EXPECT_EQ(lines[i].marked, i % 2 == 0);
    EXPECT_EQ(lines[i].minor, i % 2 != 0);
  }
  for (int i = 6; i < 12; ++i) {  // vertical lines keep frequency 1: neither marked nor minor
    EXPECT_FALSE(lines[i].marked);
    EXPECT_FALSE(lines[i].minor);
  }
}

// Without decimals the value is cut toward zero, not rounded: -2.7 gives -2 and 3.9 gives 3. With
// the pi switch on, the number of decimals plays no part.
TEST(TickLabelText, DecimalsTruncationAndPi) {
  EXPECT_EQ(TickLabelText(2.5L, 1, false, 'p'), "2.5");
  EXPECT_EQ(TickLabelText(-1.25L, 2, false, 'p'), "-1.25");
  EXPECT_EQ(TickLabelText(0.5L, 1, false, 'p'), "0.5");
  EXPECT_EQ(TickLabelText(-2.7L, 0, false, 'p'), "-2");
  EXPECT_EQ(TickLabelText(3.9L, 0, false, 'p'), "3");
  EXPECT_EQ(TickLabelText(PI / 2, 1, true, 'p'), "p/2");
}

}  // namespace

namespace {

// The flags used here are 1 for x labels, 2 for y labels and 4 for labels on the border. They
// matter only when arrows are drawn.
TEST(PlaceAxisNames, SidesFollowArrowsAndTickLabels) {
  AxisNameLayout layout;
  layout.view = TenByTen();
  layout.unitsPerPixel = {0.02L, 0.02L};
  layout.halfTick = {0.1L, 0.1L};
  // The distance 0.18 is half a tick, 0.1, plus four pixels of 0.02. The v and h values tell on
  // which side of its point the name stands: -1 below or left, 1 above or right, 0 centred.
  const struct {
    bool arrows;
    int16_t labelFlags;
    Real xNameY;
    int xV;
    Real yNameX;
    int yH;
  } cases[] = {
      {false, 3, 0.02L, 0, 0, 0},          // centred on the axes, labels or not
      {true, 0, -0.18L, -1, -0.18L, -1},   // below the x axis, left of the y axis
      {true, 1, 0.18L, 1, -0.18L, -1},     // x labels below: the name goes above
      {true, 2, -0.18L, -1, 0.18L, 1},     // y labels left: the name goes right
      {true, 3, 0.18L, 1, 0.18L, 1},
      {true, 7, -0.18L, -1, -0.18L, -1},   // labels on the border leave both sides free
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arrows << " " << c.labelFlags);
    layout.arrows = c.arrows;
    layout.labelFlags = c.labelFlags;
    NamePlacement x;
    NamePlacement y;
    PlaceAxisNames(layout, x, y);
    // The x name stays four pixels inside the right edge, 5 - 0.08, and the y name two pixels
    // below the top, 5 - 0.04, whatever the flags.
    EXPECT_NEAR(static_cast<double>(x.point.x), 4.92, 1e-12);
    EXPECT_NEAR(static_cast<double>(x.point.y), static_cast<double>(c.xNameY), 1e-12);
    EXPECT_EQ(x.h, -1);
    EXPECT_EQ(x.v, c.xV);
    EXPECT_NEAR(static_cast<double>(y.point.x), static_cast<double>(c.yNameX), 1e-12);
    EXPECT_NEAR(static_cast<double>(y.point.y), 4.96, 1e-12);
    EXPECT_EQ(y.h, c.yH);
    EXPECT_EQ(y.v, -1);
  }
}

}  // namespace
