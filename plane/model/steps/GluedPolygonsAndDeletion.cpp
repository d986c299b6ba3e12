// The regular polygon glued on a segment (149) and the deletion of points (141), in both plane geometries.
#include <cmath>
#include <vector>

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

constexpr int kMostGluedVertices = LAST_POINT_SLOT + 1;
// Within this share of a pixel a vertex is a point the figure has already (when labels are kept).
constexpr Real kPointMatchPixels = 1e-6L;

// Operand 0 the vertices n, operands 1 and 2 the ends A and B of the first side, operand 3 that side's segment
// (-1: the step makes it), operands 4..6 the pen, operand 39 negative: a vertex that falls on an existing point
// is that point. The polygon lies to the left of A -> B. The step always takes n - 2 point slots (a vertex that
// is an existing point leaves its slot reserved) and its n sides, or n - 1 with a given side, so the numbers of
// later objects stay whatever the vertices fall on; when it fails it reserves them.
short GluedPolygonOf(StepRun& run, int n, bool sideGiven) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PointTables& points = figure.Points();
  const short a = run.Operand(1), b = run.Operand(2);
  if (!points.PointExists(a) || !points.PointExists(b)) return ERR_NOT_FOUND;
  if (figure.PointDistance(a, b) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  if (!figure.HasRoom(n - 2, sideGiven ? n - 1 : n, 0)) return ERR_TABLE_FULL;
  std::vector<Point2> v(static_cast<std::size_t>(n));
  v[0] = figure.Plane(a);
  v[1] = figure.Plane(b);
  const FigureGeometry g = figure.Geometry();
  if (IsHyperbolic(g)) {
    const Real s = figure.PointDistance(a, b);
    const Real alpha = 2 * std::asin(std::cos(PI / n) / std::cosh(s / 2));
    WalkRegularPolygonHyperbolic(ModelOf(g), v.data(), n, alpha);
  } else {
    WalkRegularPolygon2(v.data(), static_cast<short>(n));
  }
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
      figure.AdjustObjectCounts(1, 0, 0, 0, 0);
    } else {
      if (points.AddPlanePoint(p, group, -1) < 0) return ERR_TABLE_FULL;
      vertex = points.LastPoint();
    }
    side(previous, vertex);
    previous = vertex;
  }
  side(previous, a);
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n - 2));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
  return 0;
}

short GluedPolygon(StepRun& run) {
  const int n = run.Operand(0);
  const bool sideGiven = run.Operand(3) >= 0;
  BaseFigure& figure = run.Figure();
  const ObjectCounts before = figure.CountObjects();
  const short status = GluedPolygonOf(run, n, sideGiven);
  if (status > 0) {
    // What a failing run made is taken back, then the polygon's share reserved dead.
    const ObjectCounts after = figure.CountObjects();
    figure.AdjustObjectCounts(before.last[RESERVED_POINTS] - after.last[RESERVED_POINTS],
                              before.last[RESERVED_SEGMENTS] - after.last[RESERVED_SEGMENTS], 0, 0, 0);
    figure.AdjustObjectCounts(n - 2, sideGiven ? n - 1 : n, 0, 0, 0);
  }
  return status;
}

// Operands 0.. the points to delete, up to the first negative one: each is marked dead, loses its label and
// leaves the point lists of every segment and circle. Whether the figure still needs it is the command's test.
// 2 when none of them exists (a deletion that removes nothing).
short DeletePoints(StepRun& run) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  FigureObjectTables& objects = figure.Objects();
  int deleted = 0;
  for (int k = 0; k < STEP_OPERAND_COUNT && run.Operand(k) >= 0; ++k) {
    const short p = run.Operand(k);
    if (!points.DeletePoint(p)) continue;
    for (int c = 0; c <= objects.circles.Last(); ++c) RemoveCirclePoint(objects.circles[c], p);
    for (int s = 0; s <= objects.segments.Last(); ++s) RemoveSegmentPoint(objects.segments[s], p);
    ++deleted;
  }
  if (deleted == 0) return ERR_NOT_FOUND;
  run.Render();
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_REGULAR_POLYGON_ON_SEGMENT,
     .operands = Operands(op::Count(0, 3, kMostGluedVertices), op::PointName(1), op::PointName(2), op::Value(3),
                          op::Pen(4), op::Value(STEP_LABEL_MODE_OPERAND)),
     .history = HT_REGULAR_POLYGON_ON_SEGMENT, .execute = GluedPolygon},
    {.code = STEP_DELETE_POINT, .operands = Operands(op::Value(0), op::Text(0)), .history = HT_DELETE_POINT,
     .execute = DeletePoints},
};

}  // namespace

StepFamily GluedPolygonAndDeletionSteps() { return MakeStepFamily("glued polygons and deletion", kRows); }
