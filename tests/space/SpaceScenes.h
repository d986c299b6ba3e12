#pragma once
// Scenes of the space renderer's tests, built in a real space window: free points and a cylinder with its caps as
// the cylinder's step leaves them in the figure.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/RoundSurface.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"

// A free point at P; its index.
inline int AddScenePoint(TKestRMWin& window, const Point3& P) {
  const int slot = window.Space().Points().LastPoint() + 1;
  window.Space().SetPosition(slot, P);
  EXPECT_EQ(window.RunNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  return slot;
}

// A cylinder on the axis AB: the mantle, then the base disk and the top disk, each with its rim point.
inline void AddSceneCylinder(TKestRMWin& window, const Point3& A, const Point3& B, Real radius, int16_t fill,
                             int16_t pen) {
  const Point3 d = B - A;
  const Real h = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const short a = static_cast<short>(AddScenePoint(window, A));
  const short b = static_cast<short>(AddScenePoint(window, B));
  const short rimA = static_cast<short>(AddScenePoint(window, A + Point3{radius, 0, 0}));
  const short rimB = static_cast<short>(AddScenePoint(window, B + Point3{radius, 0, 0}));
  SpaceFigure& figure = window.Space();
  const auto add = [&](short kind, short p0, short p1, Real r1, Real r2, Real r3, short rim) {
    RoundSurface s;
    InitRoundSurface(s, kind, p0, p1, radius, r1, r2, r3, rim, -1);
    s.fillColour = fill;
    s.pen.color = pen;
    EXPECT_GE(figure.AddRoundSurface(s), 0);
  };
  add(0, a, b, radius, h, 2 * INFINITE_DISTANCE, -1);
  add(6, a, b, 1, 0, 0, rimA);
  add(6, b, a, 1, 0, 0, rimB);
  // The scene box takes the surfaces in.
  window.FitViewToFigure(0);
}
