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

constexpr Real kSideSlack = 1e-13L;

// The operands are those of GluedPolygonRow; a vertex falls on an existing point within the snap tolerance.
short PolygonOnSegment(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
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
  const auto corner = [&corners](int i) -> const Point3& { return corners[static_cast<std::size_t>(i)]; };
  PlaceGluedVertices(
      run, n, a, b, [&](int i) { return figure.FindPointNear(corner(i), figure.SnapTolerance()); },
      [&](int i, short group) { return figure.AddPointAt(corner(i), group); },
      [&figure](int from, int to) { figure.AddArc(from, to, false); });
  RenderGluedPolygonLine(run, n);
  return 0;
}

constexpr StepRow kRows[] = {GluedPolygonRow(PolygonOnSegment)};

}  // namespace

StepFamily SphericalPolygonOnSegmentSteps() { return MakeStepFamily("sphere regular polygon on a segment", kRows); }
