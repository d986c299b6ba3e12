// The attached copy (155): a copy of chosen points and their objects, moved, turned and stretched so that the
// segment AB lands on the segment CD (A on C, B on D), in both plane geometries. In the Euclidean plane the copy is
// translated by C - A, then turned about C and stretched by |CD| / |AB|; in a hyperbolic figure it is carried along
// the line AC from A to C, then turned about C and its distances from C stretched by the ratio of the hyperbolic
// lengths. A step that fails on a replay keeps the object counts of its first run.
#include <cmath>

#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "plane/model/PlaneTransformSteps.h"

namespace {

namespace op = operands;

// Operands 0 and 1 the source segment AB, 2 and 3 the target CD, 4 a segment that gets no image (-1: none), t1
// the vertices. 17 when AB or CD has no length (a copy of no size, A = B or C = D among them).
short AttachedCopy(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const short a = run.Operand(0), b = run.Operand(1), c = run.Operand(2), d = run.Operand(3);
  const Real source = figure.PointDistance(a, b);
  const Real target = figure.PointDistance(c, d);
  if (source < EPS_ZERO || target < EPS_ZERO) return ERR_OUT_OF_RANGE;
  const Point2 pa = figure.Plane(a), pb = figure.Plane(b), pc = figure.Plane(c), pd = figure.Plane(d);
  transform_steps::Select(run, 0, false);
  images.SnapshotImagePoints();
  // The copy is carried along AC to C, then turned and stretched about C so that the image of B falls on CD.
  images.TranslateImagePoints(pa, pc, 1);
  Point2 moved = pb;
  if (!images.Translate(pa, pc, 1, moved)) return ERR_OUT_OF_RANGE;
  const Real angle = figure.Geo().VertexAngle(AsPosition(moved), AsPosition(pc), AsPosition(pd));
  images.RotateDilateImagePoints(pc, target / source, angle);
  images.TransformFigure(STEP_ATTACH_COPY, transform_steps::ReusesPoints(run), run.Operand(4));
  images.SyncStepObjectCounts(run.step, start);
  transform_steps::RenderLine(run, start, -1);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_ATTACH_COPY,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Value(4), op::Text(0)),
     .history = HT_ATTACH_COPY, .reserves = KeepsStoredCounts(), .execute = AttachedCopy},
};

}  // namespace

StepFamily AttachedCopySteps() { return MakeStepFamily("attached copy", kRows); }
