// A point on a circle of the space figure at a typed angle: the circle's start point turned about its axis,
// counterclockwise seen from the axis point.
#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"
#include "space/RoundStepKit.h"
#include "space/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fail;
using round_steps::Fig;
using round_steps::TypedNumber;

constexpr int kSurfaceKindOperand = 0;

short PointOnCircle3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  // The round surface only has to exist; the circle itself is worked out from the three points
  // below.
  if (FindRoundSurfaceOfStep(figure, run.step, kSurfaceKindOperand) < 0) return Fail(run, ERR_NOT_FOUND, 1);
  Real degrees = 0;
  if (TypedNumber(run, 0, degrees) != 0) return Fail(run, ERR_UNINTELLIGIBLE, 1);
  const short O = run.Operand(1), N = run.Operand(2), S = run.Operand(3);
  const Point3 centre = figure.Position(O);
  // This vector keeps its full length, which is the circle's radius, while the axis is reduced to
  // a direction.
  const Point3 u = figure.Position(S) - centre;
  Point3 axis = figure.Position(N) - centre;
  // An axis point that coincides with the centre gives no direction to turn about.
  if (!Normalize3(axis)) return Fail(run, ERR_CONTRADICTORY_DATA, 1);
  Point3 v;
  // With a unit axis at right angles to u, v is as long as u, so the turned point keeps its
  // distance from the centre: 0 degrees gives the start point and 90 degrees gives centre + v.
  Cross3(v, axis, u);
  const Real a = degrees * PI / 180;
  Point3 x;
  FramePoint3(centre, u, v, std::cos(a), std::sin(a), x);
  if (!round_steps::Finite(x)) return Fail(run, ERR_UNINTELLIGIBLE, 1);
  const PointTables& points = figure.Points();
  const short group = points.Definition(O).group;
  // The new point joins a group only when the centre and the axis point are both in it; otherwise
  // it gets -1. The start point's group is not consulted.
  const bool shared = group >= 1 && points.Definition(N).group == group;
  round_steps::AddPoint(figure, x, shared ? group : short{-1});
  run.Render();
  return 0;
}

constexpr StepRow kPointOnCircleRows[] = {
    {.code = STEP_POINT_ON_CIRCLE_3D,
     .operands = Operands(op::Value(kSurfaceKindOperand), op::Point(1), op::Point(2), op::Point(3), op::Text(0)),
     .history = HT_POINT_ON_CIRCLE_3D, .reserves = Reserves(1), .execute = PointOnCircle3D},
};

}  // namespace

StepFamily SpacePointOnCircleSteps() { return MakeStepFamily("space point on a circle", kPointOnCircleRows); }
