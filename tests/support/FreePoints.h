#pragma once
// Free points placed in a figure window's plane figure the way a click places them: the place is written into the
// next point slot, then the window runs the free-point step as its mouse handler does.
#include <gtest/gtest.h>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figwin/TKestWin.h"
#include "kernel/Vector2.h"
#include "tests/support/FigureSteps.h"

// A free point at p; its number.
inline short Free(TKestWin& window, Point2 p) {
  BaseFigure& figure = window.Figure();
  figure.Points().Arrays().plane[figure.Points().LastPoint() + 1] = p;
  EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
  return static_cast<short>(figure.Points().LastPoint());
}
