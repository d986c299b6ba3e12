/*
 * Checks which construction steps plane figures accept, first on bare figures and then in windows.
 * The step table is examined for each of the three geometries, and malformed operands are tried on
 * Euclidean figures. In a Euclidean and a hyperbolic window, a small figure is then built and two
 * steps without an executor are tried on it; both must fail and leave the history, the points and
 * the modified flag alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/StepRowChecks.h"

namespace {

const FigureGeometry kPlaneGeometries[] = {FigureGeometry::Euclidean, FigureGeometry::HyperbolicDisk,
                                           FigureGeometry::HyperbolicHalfPlane};

TEST(PlaneSteps, EveryRowOfThePlaneFiguresIsChecked) {
  for (const FigureGeometry g : kPlaneGeometries) {
    SCOPED_TRACE(static_cast<int>(g));
    const PlaneFigure figure(g);
    // The plane windows compute the free point and the point at typed coordinates beside the shared steps.
    EXPECT_NE(figure.Steps().Find(STEP_FREE_POINT), nullptr);
    EXPECT_NE(figure.Steps().Find(STEP_POINT_FROM_COORDINATES), nullptr);
    EXPECT_NE(figure.Steps().Find(STEP_TRIANGLE_SSS), nullptr);
    ExpectTemplatesMatchOperandSlots(figure);
  }
  ExpectMalformedOperandsRefused([] { return std::make_unique<PlaneFigure>(FigureGeometry::Euclidean); });
}

class PlaneWindowSteps : public PlaneWindowsTest {};

// A solid belongs to the space windows: a plane window refuses it instead of committing a step that makes nothing.
TEST_F(PlaneWindowSteps, StepsWithoutExecutorAreRefused) {
  for (const int hyperbolic : {0, 1}) {
    TKest2Win& window = NewWindow(hyperbolic);
    BaseFigure& figure = window.Figure();
    for (const Point2 p : {Point2{0, 0}, Point2{0.5, 0}}) {
      // The step carries no coordinates, so the position is put beforehand into the slot after the
      // last point, which the new point will take. Both positions lie inside the unit disk and so
      // suit the hyperbolic window too.
      figure.Points().Arrays().plane[figure.Points().LastPoint() + 1] = p;
      ConstructionStep point;
      NewConstructionStep(point, STEP_FREE_POINT);
      ASSERT_EQ(figure.ExecuteNewStep(point), 0);
    }
    ConstructionStep circle;
    NewConstructionStep(circle, STEP_CIRCLE_CENTRE_POINT, 0, 1, -1, 0, 0, 0);
    ASSERT_EQ(figure.ExecuteNewStep(circle), 0);
    // Clears what building the figure may have set, so that a flag found below can only come from
    // a refused step.
    window.ClearModified();
    for (const StepCode code : {STEP_CUBOID, STEP_SPHERE_SPHERE_INTERSECTION}) {
      ConstructionStep step;
      NewConstructionStep(step, code, 0, 1, 0, 1);
      EXPECT_EQ(figure.ExecuteNewStep(step), ERR_NO_EXECUTOR) << code;
      EXPECT_EQ(window.History().DoneList().size(), 3u) << code;
      EXPECT_EQ(window.Points().LastPoint(), 1) << code;
      EXPECT_FALSE(window.IsModified()) << code;
    }
  }
}

}  // namespace
