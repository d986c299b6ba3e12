// Arcs and the vector sum of the plane windows: the arc about a centre from one point to another (93) and the arc
// of a typed angle (94) in both plane geometries, and the end of a sum of vectors (208) in the Euclidean plane.
#include <cmath>

#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

// Equal distances from an arc's centre differ by no more than this.
constexpr Real kSameRadius = 1e-13L;
constexpr Real kDegrees = 180 / PI;

// A new arc about the centre from `start` through `sweep` degrees (counter-clockwise positive) to `end`, in the pen
// of operands 3..5, its radius measured in the figure's geometry.
void AppendArc(StepRun& run, short centre, short start, Real sweep, short end) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* arc = objects.circles.Append();
  InitCircleRecord(*arc, centre, start, sweep, end, -1);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  arc->pen = figure.CurrentPen();
  const int index = objects.circles.Last();
  objects.circleRadii[static_cast<std::size_t>(index)] = figure.PointDistance(centre, start);
  figure.SetCircleFrame(index, centre, start);
}

// The arc about operand 0 from operand 1 to operand 2 (both at one distance from it, to 1e-13, else 6): the
// directed angle between them, at most a half turn either way, or with the variant byte counter-clockwise only
// (a negative angle gets a full turn added). Start and end at the centre give 127.
short ArcCentreEnds(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short centre = run.Operand(0), start = run.Operand(1), end = run.Operand(2);
  const Real radius = figure.PointDistance(centre, start);
  if (std::fabs(radius - figure.PointDistance(centre, end)) > kSameRadius) return ERR_CONTRADICTORY_DATA;
  if (radius < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  Real angle = run.Geo().VertexAngle(figure.PositionOf(start), figure.PositionOf(centre), figure.PositionOf(end));
  if (run.step.variant != 0 && angle < 0) angle += 2 * PI;
  AppendArc(run, centre, start, angle * kDegrees, end);
  return 0;
}

// The arc about operand 0 from operand 1 through the angle of text piece 0 (degrees, counter-clockwise positive),
// ending at a new point in the group of the two. An angle that is no number gives 1; a start at the centre 127.
short ArcCentreAngle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short centre = run.Operand(0), start = run.Operand(1);
  Real degrees = 0;
  if (!run.Number(0, degrees)) return ERR_NOT_EVALUATED;
  if (figure.PointDistance(centre, start) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  const Position end = run.Geo().ArcEnd(figure.PositionOf(centre), figure.PositionOf(start), degrees / kDegrees);
  const int made = figure.AddPointAt(end, figure.Points().CommonDefinitionGroup(centre, start));
  AppendArc(run, centre, start, degrees, static_cast<short>(made));
  return 0;
}

// Operand 0 the number k of vectors, operands 1..2k their tails and heads in turn, operand 2k + 1 the start S: a
// new point at S plus the vectors and the segment from S to it (pen 0, 0, 0). A point of the list that does not
// exist gives 2.
short VectorSum(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const int k = run.Operand(0);
  const short start = run.Operand(2 * k + 1);
  Point2 sum = figure.Plane(start);
  for (int i = 0; i < k; ++i) {
    sum = sum + (figure.Plane(run.Operand(2 + 2 * i)) - figure.Plane(run.Operand(1 + 2 * i)));
  }
  const int made = figure.AddPointAt(AsPosition(sum), -1);
  FigureObjectTables& objects = figure.Objects();
  InitSegmentRecord(*objects.segments.Append(), start, static_cast<short>(made), 0, 0, 0);
  figure.SetSegmentCurve(objects.segments.Last(), start, made);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, start);
  run.Render(tpl.View());
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kArcCentreEnds, ArcCentreEnds),
    Bound(shared_rows::kArcCentreAngle, ArcCentreAngle),
};

// The sum of coordinate differences is a Euclidean vector sum only.
constexpr StepRow kEuclideanRows[] = {
    // Operand 0 the number n of vectors, then their n tails and heads in turn and the start: 2n + 1 points.
    {.code = STEP_VECTOR_SUM, .operands = Operands(op::Counted(OperandKind::Point, 1, 0, 19, 2, 1), op::LineText(0)),
     .history = HT_VECTOR_SUM, .reserves = Reserves(1, 1), .execute = VectorSum},
};

}  // namespace

StepFamily ArcSteps() { return MakeStepFamily("arcs", kRows); }
StepFamily EuclideanVectorSumSteps() { return MakeStepFamily("vector sum", kEuclideanRows); }
