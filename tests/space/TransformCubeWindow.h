#pragma once
// The space document window on the headless back end holding the cube of edge 2 on the origin (A (0,0,0),
// B (2,0,0), C (2,2,0), D (0,2,0), E..H the same at z = 2), for the tests of the commands that copy, cut and
// drop perpendiculars.
#include "figure/StepCodes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"

class CubeSpaceWindow : public SpaceWindowFixture {
 protected:
  CubeSpaceWindow() {
    ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
    cube.variant = 1;
    EXPECT_EQ(window_->RunNewStep(cube), 0);
  }

  SpaceFigure& Figure() { return window_->Space(); }
  int LastPoint() { return Figure().Points().LastPoint(); }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
};
