/*
 * Checks a base polygon, lays its vertices at height 0 in the window's empty point table and runs
 * the pyramid-or-prism step over them, whose status it returns.
 */
#include "space/SolidOverPlaneBase.h"

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/StepCodes.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestPSWin.h"

short BuildSolidOverPlaneBase(TKestPSWin& window, const PlaneBaseSolid& solid) {
  const int n = static_cast<int>(solid.base.size());
  if (n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES || solid.labels.size() != solid.base.size()) {
    return ERR_OUT_OF_RANGE;
  }
  SpaceFigure& figure = window.Space();
  // The base goes into the first point slots: a figure that has points or faces keeps them.
  if (figure.Points().LastPoint() >= 0 || figure.LastFace() >= 0) {
    window.ErrorBox(ERR_CONTRADICTORY_DATA);
    return ERR_CONTRADICTORY_DATA;
  }
  for (int i = 0; i < n; ++i) {
    const Point2& p = solid.base[static_cast<std::size_t>(i)];
    figure.SetPosition(i, {p.x, p.y, 0});
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_PYRAMID_OVER_2D_BASE);
  // Operand 0 is the number of sides and the labels follow from operand 1: a triangle fills
  // operands 0..3, a base of 24 vertices operands 0..24.
  step.operands[0] = static_cast<short>(n);
  for (int i = 0; i < n; ++i) step.operands[1 + i] = solid.labels[static_cast<std::size_t>(i)];
  step.variant = solid.prism ? 1 : 0;
  for (int k = 0; k < 3; ++k) step.reals[k] = solid.apex[k];
  return window.RunNewStep(step);
}
