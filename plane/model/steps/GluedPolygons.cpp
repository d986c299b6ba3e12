// The regular polygon glued on a segment (149), in both plane geometries.
#include <cmath>
#include <vector>

#include "figure/GluedPolygons.h"
#include "figure/PointTables.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/RegularPolygons.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

constexpr int kMostGluedVertices = GLUED_POLYGON_MAX_VERTICES;
// Within this share of a pixel a vertex is a point the figure has already (when labels are kept).
constexpr Real kPointMatchPixels = 1e-6L;

// Operand 0 the vertices n, operands 1 and 2 the ends A and B of the first side, operand 3 that side's segment
// (-1: the step makes it), operands 4..6 the pen, operand 39 negative: a vertex that falls on an existing point
// is that point. The polygon lies to the left of A -> B. The step always takes n - 2 point slots (a vertex that
// is an existing point leaves its slot reserved) and its n sides, or n - 1 with a given side, so the numbers of
// later objects stay whatever the vertices fall on; when it fails it reserves them.
short GluedPolygon(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PointTables& points = figure.Points();
  const int n = run.Operand(0);
  const bool sideGiven = run.Operand(3) >= 0;
  const short a = run.Operand(1), b = run.Operand(2);
  if (figure.PointDistance(a, b) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  std::vector<Position> corners(static_cast<std::size_t>(n));
  corners[0] = figure.PositionOf(a);
  corners[1] = figure.PositionOf(b);
  if (const short status = run.Geo().RegularPolygonOnSide(corners.data(), n); status != 0) return status;
  std::vector<Point2> v(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) v[static_cast<std::size_t>(k)] = PlaneOf(corners[static_cast<std::size_t>(k)]);
  FigureObjectTables& objects = figure.Objects();
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  const PenSpec pen = figure.CurrentPen();
  const auto side = [&](int from, int to) {
    InitSegmentRecord(*objects.segments.Append(), static_cast<short>(from), static_cast<short>(to), pen.color,
                      pen.width, pen.style);
    figure.SetSegmentCurve(objects.segments.Last(), from, to);
  };
  if (!sideGiven) side(a, b);
  const bool reuse = run.Operand(STEP_LABEL_MODE_OPERAND) < 0;
  const Real tolerance = kPointMatchPixels * figure.CurrentViewBox().pixel;
  const short group = points.CommonDefinitionGroup(a, b);
  int previous = b;
  for (int i = 2; i < n; ++i) {
    const Point2 p = v[static_cast<std::size_t>(i)];
    int vertex = reuse ? points.FindPointNear(p.x, p.y, tolerance) : -1;
    if (vertex >= 0) {
      run.KeepPointSlot();
    } else {
      vertex = figure.AddPointAt(AsPosition(p), group);
    }
    side(previous, vertex);
    previous = vertex;
  }
  side(previous, a);
  RenderGluedPolygonLine(run, n);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_REGULAR_POLYGON_ON_SEGMENT,
     .operands = Operands(op::Count(0, 3, kMostGluedVertices), op::Point(1), op::Point(2), op::Value(3),
                          op::Pen(4), op::Value(STEP_LABEL_MODE_OPERAND)),
     .history = HT_REGULAR_POLYGON_ON_SEGMENT, .reserves = ReservesBy(GluedPolygonShare), .execute = GluedPolygon},
};

}  // namespace

StepFamily GluedPolygonSteps() { return MakeStepFamily("glued polygons", kRows); }
