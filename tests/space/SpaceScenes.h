#pragma once
// Scenes of the space renderer's tests, built in a real space window through the steps: free points and a
// cylinder with its caps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "figure/RoundSurface.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"

// A free point at P; its index.
inline int AddScenePoint(TKestRMWin& window, const Point3& P) {
  const int slot = window.Space().Points().LastPoint() + 1;
  window.Space().SetPosition(slot, P);
  EXPECT_EQ(window.RunNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  return slot;
}

// A cylinder of the radius on the axis AB, made by the cylinder's step as the window's command makes it: the
// mantle, then the base disk and the top disk, each with a rim point of its own; every one of the three then gets
// the fill and the outline colour through the colour steps. A replay rebuilds it all.
inline void AddSceneCylinder(TKestRMWin& window, const Point3& A, const Point3& B, Real radius, int16_t fill,
                             int16_t pen) {
  const short a = static_cast<short>(AddScenePoint(window, A));
  const short b = static_cast<short>(AddScenePoint(window, B));
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(radius));
  ASSERT_EQ(window.RunNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CYLINDER, a, b}, {text})), 0);
  const SpaceFigure& figure = window.Space();
  const int mantle = figure.LastRoundSurface() - 2;
  ASSERT_GE(mantle, 0);
  for (int k = 0; k < 3; ++k) {
    const short id = static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(mantle + k)));
    for (const StepCode code : {STEP_FILL_COLOUR, STEP_TRACE_COLOUR}) {
      const short colour = code == STEP_FILL_COLOUR ? fill : pen;
      ASSERT_EQ(window.RunNewStep(MakeFigureStep(code, {static_cast<short>(mantle + k), colour, id})), 0);
    }
  }
}
