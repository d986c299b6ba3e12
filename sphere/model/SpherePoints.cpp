// Points of the spherical figure: the free point (121) and the movable point on a circle (202).
#include <cmath>

#include "base/Angles.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// A stored position this close to unit length is taken as it is, so that a replay keeps its bits.
constexpr Real kUnitSlack = 1e-12L;

// The position in the next point slot becomes an alive point of group 0 with the label of operand 0 (-1 or a label
// in use: the lowest free one). On a replay the slot still holds the position of the last run, so a dragged point
// comes back where it was dragged. A position off the sphere is put back onto it; one of no length fails.
short SphereFreePoint(StepRun& run) {
  PointTables& points = run.Model().Points();
  const int slot = points.LastPoint() + 1;
  const PointArrays& arrays = points.Arrays();
  if (arrays.space == nullptr || slot > LAST_POINT_SLOT || slot >= arrays.spaceCount) return ERR_TABLE_FULL;
  Point3 place = arrays.space[slot];
  if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.z)) return ERR_CONTRADICTORY_DATA;
  if (std::fabs(Dot3(place, place) - 1) > kUnitSlack && !Normalize3(place)) return ERR_CONTRADICTORY_DATA;
  if (points.AddSpacePoint(place, 0, run.Operand(0)) < 0) return ERR_TABLE_FULL;
  if (run.line == nullptr) return 0;
  run.line->Assign(ResourceStringOrEmpty(STR_MOVABLE));
  run.line->Append(' ');
  run.line->Append(points.PointLabelText(points.LastPoint()));
  return 0;
}

// Operands the circle's pole and first point and the circle; the position parameter in the next free slot is the
// fraction of the circle's arc from its first point, as the mouse finds it and a drag keeps it.
short SphereMovablePointOnCircle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  const short circle = run.Operand(2);
  const Real fraction = figure.NextSlotParameter();
  const Real turn = fraction * figure.CircleArcDegrees(circle) * RADIANS_PER_DEGREE;
  const short status = figure.PlacePointOnCircle(a, b, circle, turn);
  if (status != 0) return status;
  PointDefinition& definition = figure.Points().Definition(figure.Points().LastPoint());
  InitPointDefinition(definition, -1, -1, circle, a, b);
  definition.parameter = fraction;
  run.Render();
  return 0;
}

constexpr StepRow kPointRows[] = {
    {.code = STEP_FREE_POINT, .operands = Operands(op::Value(0)), .reserves = Reserves(1),
     .execute = SphereFreePoint},
};

constexpr StepRow kCirclePointRows[] = {
    {.code = STEP_MOVABLE_POINT_ON_CIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Circle(2)),
     .history = HT_MOVABLE_POINT_ON_CIRCLE, .reserves = Reserves(1), .execute = SphereMovablePointOnCircle},
};

}  // namespace

StepFamily SpherePointSteps() { return MakeStepFamily("sphere points", kPointRows); }
StepFamily SphereCirclePointSteps() { return MakeStepFamily("sphere circle points", kCirclePointRows); }
