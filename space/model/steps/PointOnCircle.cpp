// A point on a circle of the space figure at a typed angle: the circle's start point turned about its axis,
// counterclockwise seen from the axis.
//
// Operand 0 is the circle's kind, operands 1..4 its defining points as its record keeps them:
// - a disk (or a circle drawn as its rim): centre O, axis point N, rim point S; the start is S, the axis ON;
// - a circle of latitude: its centre, the sphere's pole, -1, the sphere's centre; the start is the first point of
//   the frame the record draws from (fixed by the axis alone), the axis runs from the sphere's centre to the pole;
// - a great circle: the sphere's centre, -1, its first point A and second point B; the start is A, the axis is
//   perpendicular to the circle's plane on the side from which A turns toward B counterclockwise.
// A disk step of older documents names only the first three points; the disk is found by them.
#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/HistoryNotation.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;
using round_steps::TypedNumber;

constexpr int kSurfaceKindOperand = 0;
constexpr int kPointOperands = 4;
constexpr std::size_t kHistoryLineLimit = 255;

// The lines of a point on a circle of latitude and on a great circle: the circle as its description names it.
constexpr auto kOnLatitude = CompileHistoryTemplate<
    "{last} {202 na} {201 kružnica} ({746 latituda} {real 2}, {744 sfera} {op4}{op2}) {179 u} {t1} {199 stupnjevi}">();
constexpr auto kOnGreatCircle = CompileHistoryTemplate<
    "{last} {202 na} {767 velika kružnica} ({op3}{op4}, {171 središte} {op1}) {179 u} {t1} {199 stupnjevi}">();

// Where the point runs: the centre, the vector from it to the start point and the unit axis.
struct CircleFrame {
  Point3 centre;
  Point3 start;
  Point3 axis;
};

// The record the step names, -1 when none: a disk by the three points the step has always named, the other kinds
// by all four of their points (two great circles may share their centre and first point).
int NamedCircle(const SpaceFigure& figure, const ConstructionStep& step) {
  const short kind = step.operands[kSurfaceKindOperand];
  if (kind == ROUND_DISK) return FindRoundSurfaceOfStep(figure, step, kSurfaceKindOperand);
  if (kind != ROUND_LATITUDE && kind != ROUND_GREAT_CIRCLE) return -1;
  return figure.FindRoundSurface(kind, &step.operands[1], kPointOperands, nullptr);
}

// The frame of the circle; false when its axis has no direction.
bool FrameOf(const SpaceFigure& figure, const ConstructionStep& step, const RoundSurface& circle, CircleFrame& out) {
  const auto at = [&](int k) { return figure.Position(step.operands[k]); };
  out.centre = at(1);
  switch (step.operands[kSurfaceKindOperand]) {
    case ROUND_DISK:
      out.start = at(3) - out.centre;
      out.axis = at(2) - out.centre;
      break;
    case ROUND_LATITUDE:
      out.axis = at(2) - at(4);
      out.start = round_steps::Scaled(round_steps::Across(out.axis), circle.r[0]);
      break;
    default:
      out.start = at(3) - out.centre;
      Cross3(out.axis, out.start, at(4) - out.centre);
      break;
  }
  return Normalize3(out.axis);
}

// The group of the new point: the centre's when it is at least 1 and the circle's other defining points (a disk's
// axis point) share it; otherwise none.
short GroupOf(const SpaceFigure& figure, const ConstructionStep& step) {
  const PointTables& points = figure.Points();
  const short group = points.Definition(step.operands[1]).group;
  if (group < 1) return -1;
  // A disk's rim point does not count; the other kinds name -1 for a point they do not have.
  const int last = step.operands[kSurfaceKindOperand] == ROUND_DISK ? 2 : kPointOperands;
  for (int k = 2; k <= last; ++k) {
    const short p = step.operands[k];
    if (p >= 0 && points.Definition(p).group != group) return -1;
  }
  return group;
}

short PointOnCircle3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int index = NamedCircle(figure, run.step);
  if (index < 0) return ERR_NOT_FOUND;
  Real degrees = 0;
  if (TypedNumber(run, 0, degrees) != 0) return ERR_UNINTELLIGIBLE;
  const RoundSurface& circle = figure.RoundSurfaceAt(index);
  CircleFrame frame;
  if (!FrameOf(figure, run.step, circle, frame)) return ERR_CONTRADICTORY_DATA;
  Point3 across;
  Cross3(across, frame.axis, frame.start);
  const Real a = degrees * PI / 180;
  Point3 x;
  FramePoint3(frame.centre, frame.start, across, std::cos(a), std::sin(a), x);
  if (!round_steps::Finite(x)) return ERR_UNINTELLIGIBLE;
  round_steps::AddPoint(figure, x, GroupOf(figure, run.step));
  switch (circle.kind) {
    case ROUND_LATITUDE:
      if (run.line != nullptr) {
        RenderHistoryTemplate(run.line, kOnLatitude.View(), kHistoryLineLimit, circle.r, 4,
                              {&run.step, &figure.Points(), nullptr});
      }
      break;
    case ROUND_GREAT_CIRCLE: run.Render(kOnGreatCircle.View()); break;
    default: run.Render(); break;
  }
  return 0;
}

// The defining points each kind reads (a disk: 1, 2, 3; a circle of latitude: 1, 2, 4; a great circle: 1, 3, 4).
constexpr OperandSlot DefiningPoint(int operand, short fromKind, short toKind) {
  return op::Point(operand).If(kSurfaceKindOperand, fromKind, toKind);
}

constexpr StepRow kPointOnCircleRows[] = {
    {.code = STEP_POINT_ON_CIRCLE_3D,
     .operands = Operands(op::Count(kSurfaceKindOperand, ROUND_DISK, ROUND_GREAT_CIRCLE), op::Point(1),
                          DefiningPoint(2, ROUND_DISK, ROUND_LATITUDE), DefiningPoint(3, ROUND_DISK, ROUND_DISK),
                          DefiningPoint(3, ROUND_GREAT_CIRCLE, ROUND_GREAT_CIRCLE),
                          DefiningPoint(4, ROUND_LATITUDE, ROUND_GREAT_CIRCLE), op::Text(0)),
     .history = HT_POINT_ON_CIRCLE_3D, .reserves = Reserves(1), .execute = PointOnCircle3D},
};

}  // namespace

StepFamily SpacePointOnCircleSteps() { return MakeStepFamily("space point on a circle", kPointOnCircleRows); }
