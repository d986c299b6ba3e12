#include <gtest/gtest.h>

#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "space/model/SpaceFigure.h"
#include "tests/support/StepRowChecks.h"

namespace {

// A space figure computes its solids and the shared steps through its registry; the plane's own steps and the
// intersections it has no executor for are refused, never committed.
TEST(SpaceStepRows, SolidsAreBoundAndPlaneStepsRefused) {
  SpaceFigure figure;
  for (const StepCode code : {STEP_FREE_POINT, STEP_CUBOID, STEP_TETRAHEDRON, STEP_PRISM, STEP_PYRAMID,
                              STEP_VERTEX_CONFIGURATION_SOLID, STEP_ANTIPRISM, STEP_RANDOM_PRISM,
                              STEP_PARALLELEPIPED, STEP_CUBE_PYRAMID, STEP_SEGMENTS, STEP_RELABEL}) {
    EXPECT_NE(figure.Steps().Find(code), nullptr) << code;
  }
  ExpectTemplatesMatchOperandSlots(figure);
  for (const StepCode code : {STEP_POINT_FROM_COORDINATES, STEP_CIRCLE_CENTRE_RADIUS, STEP_LINE_LINE_INTERSECTION}) {
    EXPECT_EQ(figure.Steps().Find(code), nullptr) << code;
    ConstructionStep step;
    NewConstructionStep(step, code, 0, 1, 0, 1);
    EXPECT_EQ(figure.ExecuteNewStep(step), ERR_NO_EXECUTOR) << code;
    EXPECT_TRUE(figure.History().DoneList().empty()) << code;
    EXPECT_EQ(figure.Points().LastPoint(), -1) << code;
  }
}

}  // namespace
