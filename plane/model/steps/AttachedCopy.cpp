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
// the vertices. 2 when a point is missing; 122 when A = B or C = D; 17 when AB or CD has no length (a copy of no
// size). The later test wins.
short AttachedCopy(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const PointTables& points = figure.Points();
  const short a = run.Operand(0), b = run.Operand(1), c = run.Operand(2), d = run.Operand(3);
  const bool exist = points.PointExists(a) && points.PointExists(b) && points.PointExists(c) && points.PointExists(d);
  short status = exist ? 0 : ERR_NOT_FOUND;
  if (a == b || c == d) status = ERR_LABEL_EXISTS;
  const Real source = exist ? figure.PointDistance(a, b) : 0;
  const Real target = exist ? figure.PointDistance(c, d) : 0;
  if (exist && (source < EPS_ZERO || target < EPS_ZERO)) status = ERR_OUT_OF_RANGE;
  if (status != 0) return transform_steps::Refuse(run, start, status);
  const Point2 pa = figure.Plane(a), pb = figure.Plane(b), pc = figure.Plane(c), pd = figure.Plane(d);
  transform_steps::Select(run, 0, false);
  images.SnapshotImagePoints();
  // The copy is carried along AC to C, then turned and stretched about C so that the image of B falls on CD.
  images.TranslateImagePoints(pa, pc, 1);
  Point2 moved = pb;
  if (!images.Translate(pa, pc, 1, moved)) return transform_steps::Refuse(run, start, ERR_OUT_OF_RANGE);
  const Real angle = figure.Geo().VertexAngle(AsPosition(moved), AsPosition(pc), AsPosition(pd));
  images.RotateDilateImagePoints(pc, target / source, angle);
  images.TransformFigure(STEP_ATTACH_COPY, transform_steps::ReusesPoints(run), run.Operand(4));
  images.SyncStepObjectCounts(run.step, start);
  transform_steps::RenderLine(run, start, -1);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_ATTACH_COPY,
     .operands = Operands(op::PointName(0), op::PointName(1), op::PointName(2), op::PointName(3), op::Value(4),
                          op::Text(0)),
     .history = HT_ATTACH_COPY, .reserves = transform_steps::kStoredCounts, .execute = AttachedCopy},
};

}  // namespace

StepFamily AttachedCopySteps() { return MakeStepFamily("attached copy", kRows); }
