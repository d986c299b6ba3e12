// The spherical figure: its rows, the numbering of its segments and circles, the curves found through a clicked
// point, and the points its own steps make.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Angles.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "tests/sphere/SpherePoints.h"
#include "sphere/model/SphereFigure.h"
#include "tests/support/StepRowChecks.h"

namespace {

using sphere_points::OnEquator;
using sphere_points::Unit;

constexpr Real kTolerance = 0.05L;

class SphereFigureTest : public ::testing::Test {
 protected:
  // A free point at p; its index.
  int AddPoint(const Point3& p) {
    figure_.SetPosition(figure_.Points().LastPoint() + 1, p);
    ConstructionStep step;
    step.code = STEP_FREE_POINT;
    step.operands[0] = -1;
    EXPECT_EQ(figure_.ExecuteCreatingStep(step), 0);
    return figure_.Points().LastPoint();
  }
  short Run(StepCode code, std::initializer_list<short> operands) {
    ConstructionStep step;
    step.code = code;
    int k = 0;
    for (short value : operands) step.operands[k++] = value;
    return figure_.ExecuteCreatingStep(step);
  }

  SphereFigure figure_;
};

TEST(SphereSteps, EveryRowOfTheSphericalFigureIsChecked) {
  const SphereFigure figure;
  EXPECT_NE(figure.Steps().Find(STEP_FREE_POINT), nullptr);
  EXPECT_NE(figure.Steps().Find(STEP_DELETE_POINT), nullptr);
  ExpectTemplatesMatchOperandSlots(figure);
  // Two great circles meet twice, so a meeting of two lines takes two point numbers.
  ExpectMalformedOperandsRefused([] { return std::make_unique<SphereFigure>(); },
                                 [](const ConstructionStep& step) -> std::optional<ExpectedReservation> {
                                   if (step.code == STEP_LINE_LINE_INTERSECTION) return ExpectedReservation{2, 0, 0};
                                   return std::nullopt;
                                 });
}

TEST_F(SphereFigureTest, SegmentsAndCirclesAreNumberedFromZeroInTheOrderMade) {
  const short a = static_cast<short>(AddPoint(OnEquator(0)));
  const short b = static_cast<short>(AddPoint(OnEquator(90)));
  const short c = static_cast<short>(AddPoint({0, 0, 1}));
  ASSERT_EQ(Run(STEP_SEGMENTS, {a, b, -1}), 0);
  ASSERT_EQ(Run(STEP_LINES, {b, c, -1}), 0);
  ASSERT_EQ(Run(STEP_CIRCLE_CENTRE_POINT, {c, a, -1}), 0);
  EXPECT_EQ(figure_.Objects().segments.Last(), 1);
  EXPECT_EQ(figure_.Objects().circles.Last(), 0);
  EXPECT_FALSE(figure_.SegmentWhole(0));
  EXPECT_TRUE(figure_.SegmentWhole(1));
  // The frames are those of the records' points.
  EXPECT_NEAR(figure_.SegmentFrame(0).angle, HALF_PI, 1e-15L);
  EXPECT_NEAR(SphericalRadius(figure_.CircleFrame(0)), HALF_PI, 1e-15L);
  // A click on the first arc finds segment 0 and where on it the click is.
  const CurvesNear arcs = figure_.FindArcsThroughPoint(Unit({1, std::tan(30 * RADIANS_PER_DEGREE), 0.01L}), kTolerance);
  EXPECT_EQ(arcs.first, 0);
  EXPECT_EQ(arcs.second, -1);
  EXPECT_NEAR(arcs.fraction, 1.0L / 3, 1e-3L);
}

TEST_F(SphereFigureTest, AClickAtACrossingFindsBothArcsInTableOrder) {
  const short a = static_cast<short>(AddPoint(OnEquator(-40)));
  const short b = static_cast<short>(AddPoint(OnEquator(40)));
  const short c = static_cast<short>(AddPoint(Unit({1, 0, -1})));
  const short d = static_cast<short>(AddPoint(Unit({1, 0, 1})));
  ASSERT_EQ(Run(STEP_SEGMENTS, {a, b, -1}), 0);
  ASSERT_EQ(Run(STEP_SEGMENTS, {c, d, -1}), 0);
  const CurvesNear both = figure_.FindArcsThroughPoint(Unit({1, 0.01L, 0.01L}), kTolerance);
  EXPECT_EQ(both.first, 0);
  EXPECT_EQ(both.second, 1);
  // Farther than the tolerance from both: nothing.
  const CurvesNear none = figure_.FindArcsThroughPoint(Unit({1, 0.2L, 0.2L}), kTolerance);
  EXPECT_EQ(none.first, -1);
  EXPECT_EQ(none.second, -1);
  // Beyond an arc's end its great circle passes, but the arc does not.
  const CurvesNear beyond = figure_.FindArcsThroughPoint(OnEquator(60), kTolerance);
  EXPECT_EQ(beyond.first, -1);
}

TEST_F(SphereFigureTest, AClickOnACircleArcGivesTheFractionOfThatArcWhereItLands) {
  const short pole = static_cast<short>(AddPoint({0, 0, 1}));
  const short start = static_cast<short>(AddPoint(Unit({1, 0, 1})));
  ASSERT_EQ(Run(STEP_CIRCLE_CENTRE_POINT, {pole, start, -1}), 0);
  // A quarter arc of the circle: the click three quarters along the quarter.
  figure_.Objects().circles[0].full = 0;
  figure_.Objects().circles[0].arcAngle = 90;
  const Real along = 67.5L * RADIANS_PER_DEGREE;
  const Point3 onArc = Unit({std::cos(along), std::sin(along), 1});
  const CurvesNear circles = figure_.FindCirclesThroughPoint(Unit({std::cos(along), std::sin(along), 1.02L}),
                                                            kTolerance);
  ASSERT_EQ(circles.first, 0);
  EXPECT_NEAR(circles.fraction, 0.75L, 1e-12L);
  Point3 placed;
  ASSERT_TRUE(figure_.PointOnCircleAt(0, circles.fraction, placed));
  EXPECT_LT(TaxicabDistance3(placed, onArc), 1e-15L);
}

TEST_F(SphereFigureTest, AMovablePointOnAWholeCircleStandsAtItsFractionOfTheTurn) {
  const short pole = static_cast<short>(AddPoint({0, 0, 1}));
  const short start = static_cast<short>(AddPoint(Unit({1, 0, 1})));
  ASSERT_EQ(Run(STEP_CIRCLE_CENTRE_POINT, {pole, start, -1}), 0);
  figure_.Points().Definition(figure_.Points().LastPoint() + 1).parameter = 0.75L;
  ASSERT_EQ(Run(STEP_MOVABLE_POINT_ON_CIRCLE, {pole, start, 0}), 0);
  const int made = figure_.Points().LastPoint();
  const Point3 expected = Unit({0, -1, 1});
  EXPECT_LT(TaxicabDistance3(figure_.Position(made), expected), 1e-15L);
  EXPECT_EQ(figure_.Points().Definition(made).parameter, 0.75L);
  // The replay puts it there again.
  figure_.RebuildFigure(nullptr);
  EXPECT_LT(TaxicabDistance3(figure_.Position(made), expected), 1e-15L);
}

TEST_F(SphereFigureTest, AFreePointComesBackOnTheSphere) {
  figure_.SetPosition(0, {0, 3, 4});
  ConstructionStep step;
  step.code = STEP_FREE_POINT;
  step.operands[0] = -1;
  ASSERT_EQ(figure_.ExecuteCreatingStep(step), 0);
  EXPECT_NEAR(Distance3(figure_.Position(0), {0, 0.6L, 0.8L}), 0, 1e-18L);
  // A position of no length is no point of the sphere: the step fails and keeps its place as a dead point.
  figure_.SetPosition(1, {0, 0, 0});
  EXPECT_EQ(figure_.ExecuteCreatingStep(step), ERR_CONTRADICTORY_DATA);
  EXPECT_EQ(figure_.Points().LastPoint(), 0);
}

TEST_F(SphereFigureTest, APointACurveNeedsIsNotDeleted) {
  const short a = static_cast<short>(AddPoint(OnEquator(0)));
  const short b = static_cast<short>(AddPoint(OnEquator(90)));
  const short c = static_cast<short>(AddPoint({0, 0, 1}));
  ASSERT_EQ(Run(STEP_SEGMENTS, {a, b, -1}), 0);
  EXPECT_EQ(figure_.CheckPointUnused(a), ERR_SEGMENT_NEEDED);
  EXPECT_EQ(figure_.CheckPointUnused(c), 0);
  ASSERT_EQ(Run(STEP_CIRCLE_CENTRE_POINT, {c, b, -1}), 0);
  EXPECT_EQ(figure_.CheckPointUnused(c), ERR_CIRCLE_DATA_NEEDED);
  const short deleteStatus = Run(STEP_DELETE_POINT, {c, -1});
  EXPECT_EQ(deleteStatus, 0);  // the step itself deletes; the window asks first
  EXPECT_FALSE(figure_.Points().PointExists(c));
}

}  // namespace
