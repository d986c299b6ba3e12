// Points of a triangle in the plane windows: the point at coordinates relative to a triangle (106), the centroid
// of listed points or of the region they bound (108), and the centres of a triangle: circumcentre (124), incentre
// (107) and orthocentre (128) in both plane geometries, the Fermat point (125) and the Brocard point (126) in the
// Euclidean plane.
#include <cmath>
#include <string>
#include <vector>

#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/TriangleCircles2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr int kCentroidOfVertices = 0;
constexpr int kCentroidOfRegion = 2;

// The triangle of operands 0..2 with its labels in text piece 0 (for the line) and the group its points share.
struct Triangle {
  short points[3] = {-1, -1, -1};
  Point2 at[3];
  short group = -1;
};

short ReadTriangle(StepRun& run, Triangle& t) {
  BaseFigure& figure = run.Figure();
  std::string labels;
  const short status = ReadStepTriangle(figure, run.step, t.points, labels, t.group);
  if (status != 0) return status;
  for (int k = 0; k < 3; ++k) t.at[k] = figure.Plane(t.points[k]);
  SetStepTextPiece(run.step, 0, labels);
  return 0;
}

// Twice the signed area of the triangle, from the two sides at the first vertex.
Real DoubledArea(const Point2 v[3]) { return Cross2(v[1] - v[0], v[2] - v[0]); }

// The new point in the triangle's group, and the line.
short AddCentre(StepRun& run, const Triangle& t, Point2 centre) {
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return ERR_COLLINEAR_POINTS;
  run.Figure().AddPointAt(AsPosition(centre), t.group);
  return 0;
}

// A centre of the triangle, from the figure's geometry: the circumcentre (none for collinear vertices, 129; none
// in the hyperbolic plane when the perpendicular bisectors do not meet, 2), the incentre (127 when a hyperbolic
// triangle gives none) or the orthocentre (129 for collinear vertices, 2 where hyperbolic altitudes do not meet).
using CentreOf = short (Geometry::*)(const Position v[3], Position& out) const;

short TriangleCentre(StepRun& run, CentreOf centreOf) {
  Triangle t;
  const short status = ReadTriangle(run, t);
  if (status != 0) return status;
  const Position v[3] = {AsPosition(t.at[0]), AsPosition(t.at[1]), AsPosition(t.at[2])};
  Position centre;
  if (const short found = (run.Geo().*centreOf)(v, centre); found != 0) return found;
  return AddCentre(run, t, PlaneOf(centre));
}
short Circumcentre(StepRun& run) { return TriangleCentre(run, &Geometry::Circumcentre); }
short Incentre(StepRun& run) { return TriangleCentre(run, &Geometry::Incentre); }
short Orthocentre(StepRun& run) { return TriangleCentre(run, &Geometry::Orthocentre); }

// The point with the least sum of distances to the vertices: a vertex whose angle is more than 120 degrees, else
// the meeting of the lines that join each apex of an equilateral triangle set outward on a side to the opposite
// vertex.
short FermatPoint(StepRun& run) {
  Triangle t;
  short status = ReadTriangle(run, t);
  if (status != 0) return status;
  const Point2* v = t.at;
  for (int i = 0; i < 3; ++i) {
    const Point2 u = v[(i + 1) % 3] - v[i];
    const Point2 w = v[(i + 2) % 3] - v[i];
    const Real dot = Dot2(u, w);
    // The angle exceeds 120 degrees when its cosine is below -1/2: 4 dot^2 > |u|^2 |w|^2 with dot < 0.
    if (dot < 0 && Dot2(u, u) * Dot2(w, w) < 4 * dot * dot) return AddCentre(run, t, v[i]);
  }
  // Turned away from the third vertex: clockwise for a counter-clockwise triangle.
  const Real turn = (DoubledArea(v) > 0 ? -1 : 1) * PI / 3;
  Point2 apex[2];
  for (int k = 0; k < 2; ++k) {
    Point2 side = v[k + 1] - v[k];
    Rotate2(side, turn);
    apex[k] = v[k] + side;
  }
  // apex[0] stands on side 0-1 opposite vertex 2, apex[1] on side 1-2 opposite vertex 0.
  Real a = 0;
  Real b = 0;
  Point2 meeting;
  status = IntersectLines(apex[0], v[2], apex[1], v[0], a, b, meeting);
  if (status != 0) return status;
  return AddCentre(run, t, meeting);
}

// The first Brocard point: the vertices weighted by the products of the squared sides that meet there. A
// triangle of collinear vertices has none (129).
short BrocardPoint(StepRun& run) {
  Triangle t;
  short status = ReadTriangle(run, t);
  if (status != 0) return status;
  const Real area = DoubledArea(t.at);
  if (!(area * area > EPS_ZERO * EPS_ZERO)) return ERR_COLLINEAR_POINTS;
  Real q[3];
  for (int i = 0; i < 3; ++i) {
    const Point2 side = t.at[(i + 1) % 3] - t.at[i];
    q[i] = Dot2(side, side);
  }
  const Real sum = q[0] * q[1] + q[1] * q[2] + q[2] * q[0];
  Point2 p{0, 0};
  for (int i = 0; i < 3; ++i) p = p + t.at[i] * (q[i] * q[(i + 1) % 3] / sum);
  return AddCentre(run, t, p);
}

// P1 + u (P2 - P1) + v (P3 - P1) for the triangle of operands 1..3 and the numbers of text pieces 0 and 1, in
// the group the three share; the same formula in every model.
short PointInTriangle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  Real u = 0;
  Real v = 0;
  if (!run.Number(0, u) || !run.Number(1, v)) return ERR_UNINTELLIGIBLE;
  const short p1 = run.Operand(1);
  const short p2 = run.Operand(2);
  const short p3 = run.Operand(3);
  const Point2 a = figure.Plane(p1);
  const Point2 x = a + (figure.Plane(p2) - a) * u + (figure.Plane(p3) - a) * v;
  if (!std::isfinite(x.x) || !std::isfinite(x.y)) return ERR_OUT_OF_RANGE;
  figure.AddPointAt(AsPosition(x), figure.Points().CommonDefinitionGroup(p1, p2, p3));
  return 0;
}

// The centroid of the points listed in text piece 1: of the vertices (kind 0, operand 0) or of the region of the
// closed polygon (kind 2). Fewer than three points, or a centroid the geometry has none of (in the hyperbolic
// plane anything but the vertices of a triangle), give 9; another kind 6.
short PolygonCentroid(StepRun& run) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  const int kind = run.Operand(0);
  if (kind != kCentroidOfVertices && kind != kCentroidOfRegion) return ERR_CONTRADICTORY_DATA;
  std::string text = StepTextPiece(run.step, 1);
  std::vector<short> listed(static_cast<std::size_t>(POINT_CAPACITY) + 1);
  const int n = points.ParseExistingPoints(text, listed.data(), POINT_CAPACITY);
  if (n < 3) return ERR_NOTHING_TO_DO;
  short group = points.Definition(listed[0]).group;
  std::vector<Position> at(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    at[static_cast<std::size_t>(k)] = figure.PositionOf(listed[static_cast<std::size_t>(k)]);
    if (points.Definition(listed[static_cast<std::size_t>(k)]).group != group) group = -1;
  }
  if (group <= 0) group = -1;
  Position centre;
  if (const short found = run.Geo().Centroid(at.data(), n, kind == kCentroidOfRegion, centre); found != 0) {
    return found;
  }
  figure.AddPointAt(centre, group);
  run.RenderWithWord(kind == kCentroidOfVertices ? STR_VERTEX_CENTROID : STR_POLYGON_CENTROID);
  return 0;
}

using shared_rows::kTriangle;
constexpr OperandSpec kInTriangle = Operands(op::Point(1), op::Point(2), op::Point(3), op::Text(0), op::Text(1));

// The steps of both plane geometries.
constexpr StepRow kRows[] = {
    {.code = STEP_POINT_IN_TRIANGLE, .operands = kInTriangle, .history = HT_POINT_IN_TRIANGLE,
     .reserves = Reserves(1), .execute = PointInTriangle},
    Bound(shared_rows::kIncentre, Incentre),
    Bound(shared_rows::kPolygonCentroid, PolygonCentroid),
    Bound(shared_rows::kCircumcentre, Circumcentre),
    Bound(shared_rows::kOrthocentre, Orthocentre),
};

// The Fermat and Brocard points are the Euclidean plane's.
constexpr StepRow kEuclideanRows[] = {
    {.code = STEP_FERMAT_POINT, .operands = kTriangle, .history = HT_FERMAT_POINT, .reserves = Reserves(1),
     .execute = FermatPoint},
    {.code = STEP_BROCARD_POINT, .operands = kTriangle, .history = HT_BROCARD_POINT, .reserves = Reserves(1),
     .execute = BrocardPoint},
};

}  // namespace

StepFamily TrianglePointSteps() { return MakeStepFamily("points of a triangle", kRows); }
StepFamily EuclideanTrianglePointSteps() {
  return MakeStepFamily("Fermat and Brocard points", kEuclideanRows);
}
