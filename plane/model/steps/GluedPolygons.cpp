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

// Within this share of a pixel a vertex is a point the figure has already (when labels are kept).
constexpr Real kPointMatchPixels = 1e-6L;

// The operands are those of GluedPolygonRow; the polygon lies to the left of A -> B.
short GluedPolygon(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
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
  const Real tolerance = kPointMatchPixels * figure.CurrentViewBox().pixel;
  const auto corner = [&v](int i) { return v[static_cast<std::size_t>(i)]; };
  PlaceGluedVertices(
      run, n, a, b, [&](int i) { return figure.Points().FindPointNear(corner(i).x, corner(i).y, tolerance); },
      [&](int i, short group) { return figure.AddPointAt(AsPosition(corner(i)), group); }, side);
  RenderGluedPolygonLine(run, n);
  return 0;
}

constexpr StepRow kRows[] = {GluedPolygonRow(GluedPolygon)};

}  // namespace

StepFamily GluedPolygonSteps() { return MakeStepFamily("glued polygons", kRows); }
