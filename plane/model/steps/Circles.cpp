// The circle about a point with a typed radius (92) of the plane windows.
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

// Operand 0 the centre, operand 1 the direction number 0..9999 that the creating command drew, text piece 0 the
// radius, pen at operands 3..5: a new point where a circle of that radius about the centre passes in that
// direction (a hyperbolic distance in the hyperbolic models), and the circle about the centre through it. A
// radius that is no number fails with 1, one that is not positive with 14, one that reaches the edge of a
// hyperbolic model with 17; a full circle table with 4.
short CircleCentreRadius(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  const short centre = run.Operand(0);
  Real radius = 0;
  short status = run.Number(0, radius) ? short{0} : ERR_NOT_EVALUATED;
  if (status == 0 && radius < EPS_ZERO) status = ERR_NOT_POSITIVE;
  if (status != 0) return status;
  Position on;
  status = run.Geo().CirclePoint(figure.PositionOf(centre), radius, run.Operand(1), on);
  if (status != 0) return status;
  const int point = figure.AddPointAt(on, -1);
  if (point < 0) return ERR_TABLE_FULL;
  CircleRecord* circle = objects.circles.Append();
  InitCircleRecord(*circle, centre, static_cast<short>(point), 360, -1, -1);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  circle->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = figure.PointDistance(centre, point);
  run.Render();
  return 0;
}

constexpr StepRow kRows[] = {Bound(shared_rows::kCircleCentreRadius, CircleCentreRadius)};

}  // namespace

StepFamily PlaneCircleSteps() { return MakeStepFamily("plane circles", kRows); }
