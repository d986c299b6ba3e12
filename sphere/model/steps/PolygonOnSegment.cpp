// The regular polygon on a segment of the sphere (149): the polygon whose first side is the arc from A to B,
// walked on from B turning by the same angle at every vertex. Its side must be shorter than the side of the
// regular polygon of n vertices on a great circle (cos AB above cos(2 pi / n)), else 20.
#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "figure/GluedPolygons.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

constexpr int kMostVertices = GLUED_POLYGON_MAX_VERTICES;
constexpr Real kSideSlack = 1e-13L;

// Operand 0 the vertices n, operands 1 and 2 the ends A and B of the first side, operand 3 that side's segment
// (-1: the step makes it), operands 4..6 the pen, operand 39 negative: a vertex at the place of an existing point
// (the snap tolerance) is that point. The step always takes n - 2 point slots (a vertex that is an existing point
// leaves its slot reserved) and its n sides, or n - 1 with a given side; when it fails it reserves them.
short PolygonOnSegment(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  PointTables& points = figure.Points();
  const int n = run.Operand(0);
  const short a = run.Operand(1);
  const short b = run.Operand(2);
  const Point3 A = figure.Position(a);
  const Point3 B = figure.Position(b);
  if (TaxicabDistance3(A, B) < figure.SnapTolerance()) return ERR_COINCIDENT_POINTS;
  if (!(Dot3(A, B) >= std::cos(TWO_PI / n) + kSideSlack)) return ERR_TOO_BIG;
  std::vector<Position> corners(static_cast<std::size_t>(n));
  corners[0] = A;
  corners[1] = B;
  if (const short status = run.Geo().RegularPolygonOnSide(corners.data(), n); status != 0) return status;
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  if (run.Operand(3) < 0) figure.AddArc(a, b, false);
  const bool reuse = run.Operand(STEP_LABEL_MODE_OPERAND) < 0;
  const short group = points.CommonDefinitionGroup(a, b);
  int previous = b;
  for (int i = 2; i < n; ++i) {
    const Point3& corner = corners[static_cast<std::size_t>(i)];
    int vertex = reuse ? figure.FindPointNear(corner, figure.SnapTolerance()) : -1;
    if (vertex >= 0) {
      run.KeepPointSlot();
    } else {
      vertex = figure.AddPointAt(corner, group);
    }
    figure.AddArc(previous, vertex, false);
    previous = vertex;
  }
  figure.AddArc(previous, a, false);
  RenderGluedPolygonLine(run, n);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_REGULAR_POLYGON_ON_SEGMENT,
     .operands = Operands(op::Count(0, 3, kMostVertices), op::Point(1), op::Point(2), op::Value(3), op::Pen(4),
                          op::Value(STEP_LABEL_MODE_OPERAND)),
     .history = HT_REGULAR_POLYGON_ON_SEGMENT, .reserves = ReservesBy(GluedPolygonShare), .execute = PolygonOnSegment},
};

}  // namespace

StepFamily SphericalPolygonOnSegmentSteps() { return MakeStepFamily("sphere regular polygon on a segment", kRows); }
