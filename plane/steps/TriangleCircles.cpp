// Circles of a triangle in the plane windows: the circumscribed circle (131) and the inscribed circle (132) in both
// plane geometries, the escribed circle (134) and the nine-point circle (99) in the Euclidean plane.
#include <cmath>
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCircles2.h"
#include "kernel/TriangleCircles2.h"
#include "kernel/Vector2.h"
#include "plane/PlaneFigure.h"
#include "plane/PlaneSteps.h"

namespace {

namespace op = operands;

// A new circle about the centre through the listed points, in the pen of the three operands from pen, its radius
// measured in the figure's geometry.
void AppendCircle(StepRun& run, int centre, const short on[3], int pen) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* circle = objects.circles.Append();
  InitCircleRecord(*circle, static_cast<short>(centre), on[0], 360, on[1], on[2]);
  figure.SetCurrentPen(run.Operand(pen), run.Operand(pen + 1), run.Operand(pen + 2));
  circle->pen = figure.CurrentPen();
  const int index = objects.circles.Last();
  objects.circleRadii[static_cast<std::size_t>(index)] = figure.PointDistance(centre, on[0]);
  figure.SetCircleFrame(index, centre, on[0]);
}

// The circle through the vertices about their circumcentre (a new point in the triangle's group): none for
// collinear vertices (129), none in the hyperbolic plane when the perpendicular bisectors do not meet (2). Pen at
// operands 4..6.
short Circumcircle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  short v[3];
  std::string labels;
  short group = -1;
  const short status = ReadStepTriangle(figure, run.step, v, labels, group);
  if (status != 0) return status;
  if (!figure.HasRoom(1, 0, 1)) return STATUS_TABLE_FULL;
  const Point2 a = figure.Plane(v[0]);
  const Point2 b = figure.Plane(v[1]);
  const Point2 c = figure.Plane(v[2]);
  Point2 centre;
  if (IsHyperbolic(figure.Geometry())) {
    if (!HyperbolicCircumcentre(ModelOf(figure.Geometry()), a, b, c, centre)) return ERR_NOT_FOUND;
  } else if (!Circumcentre2(a, b, c, centre)) {
    return ERR_COLLINEAR_POINTS;
  }
  const int point = figure.Points().AddPlanePoint(centre, group, -1);
  if (point < 0) return STATUS_TABLE_FULL;
  AppendCircle(run, point, v, 4);
  SetStepTextPiece(run.step, 0, labels);
  run.Render();
  return 0;
}

// The side segment of the figure that holds both points: the one of operands 3..5 that does, else any alive one.
int SideThrough(const StepRun& run, short p, short q) {
  const BaseFigure& figure = run.Figure();
  for (int k = 3; k <= 5; ++k) {
    const short s = run.Operand(k);
    if (!figure.SegmentAlive(s)) continue;
    const SegmentRecord& seg = figure.Objects().segments[s];
    if (FindSegmentPoint(seg, p) >= 0 && FindSegmentPoint(seg, q) >= 0) return s;
  }
  return FindSegment(figure, p, q);
}

// The side segments at operands 3..5 must all be alive (105).
bool SidesAlive(const StepRun& run) {
  for (int k = 3; k <= 5; ++k) {
    if (!run.Figure().SegmentAlive(run.Operand(k))) return false;
  }
  return true;
}

// The circle through the feet of the altitudes F0, F1, F2 (from each vertex onto the opposite side) about N, new
// points in this order in the triangle's group; each foot joins its side. N is the circumcentre of the sides'
// midpoints, which lie on the same circle and never fall together: in a right triangle two feet are the vertex
// of the right angle, and the circle is still made. Side segments at operands 3..5 (a dead one gives 105), pen at
// operands 6..8; collinear vertices give 129.
short NinePointCircle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  short v[3];
  std::string labels;
  short group = -1;
  const short status = ReadStepTriangle(figure, run.step, v, labels, group);
  if (status != 0) return status;
  if (!SidesAlive(run)) return ERR_NO_SUCH_LINE;
  if (!figure.HasRoom(4, 0, 1)) return STATUS_TABLE_FULL;
  Point2 at[3];
  Point2 middle[3];
  for (int i = 0; i < 3; ++i) at[i] = figure.Plane(v[i]);
  for (int i = 0; i < 3; ++i) Midpoint2(middle[i], at[(i + 1) % 3], at[(i + 2) % 3]);
  Point2 centre;
  if (!Circumcentre2(middle[0], middle[1], middle[2], centre)) return ERR_COLLINEAR_POINTS;
  Point2 feet[3];
  for (int i = 0; i < 3; ++i) {
    Real t = 0;
    if (!FootOnLine(at[i], at[(i + 1) % 3], at[(i + 2) % 3], feet[i], t)) return ERR_COLLINEAR_POINTS;
  }
  short made[3];
  for (int i = 0; i < 3; ++i) {
    const int point = figure.Points().AddPlanePoint(feet[i], group, -1);
    if (point < 0) return STATUS_TABLE_FULL;
    made[i] = static_cast<short>(point);
    InsertPointOnLine(figure, point, SideThrough(run, v[(i + 1) % 3], v[(i + 2) % 3]));
  }
  const int n = figure.Points().AddPlanePoint(centre, group, -1);
  if (n < 0) return STATUS_TABLE_FULL;
  AppendCircle(run, n, made, 6);
  SetStepTextPiece(run.step, 0, labels);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, made[0]);
  run.Render(tpl.View());
  return 0;
}

// Twice the signed area: below the plane's tolerance the vertices are taken as collinear.
bool Collinear(const Point2 at[3]) { return std::fabs(Cross2(at[1] - at[0], at[2] - at[0])) < EPS_ZERO; }

// The centre (a new point), then the three touch points T1 on AB, T2 on BC, T3 on CA, each put into the side that
// holds its two vertices, all in the triangle's group; the circle about the centre through T1, T2, T3 in the pen
// of operands 6..8, and the line with the centre's label patched in.
short AddTouchingCircle(StepRun& run, const short v[3], short group, const Point2 found[4], const std::string& labels) {
  BaseFigure& figure = run.Figure();
  const int centre = figure.Points().AddPlanePoint(found[0], group, -1);
  if (centre < 0) return STATUS_TABLE_FULL;
  short touch[3];
  for (int i = 0; i < 3; ++i) {
    const int point = figure.Points().AddPlanePoint(found[1 + i], group, -1);
    if (point < 0) return STATUS_TABLE_FULL;
    touch[i] = static_cast<short>(point);
    InsertPointOnLine(figure, point, SideThrough(run, v[i], v[(i + 1) % 3]));
  }
  AppendCircle(run, centre, touch, 6);
  SetStepTextPiece(run.step, 0, labels);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(centre));
  run.Render(tpl.View());
  return 0;
}

// The circle touching the three sides from inside. Side segments at operands 3..5 (a dead one gives 105), pen at
// operands 6..8. Collinear vertices in the Euclidean plane give 129 (the circle would have no size); a hyperbolic
// triangle whose bisectors give no centre gives 127.
short Incircle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  short v[3];
  std::string labels;
  short group = -1;
  const short status = ReadStepTriangle(figure, run.step, v, labels, group);
  if (status != 0) return status;
  if (!SidesAlive(run)) return ERR_NO_SUCH_LINE;
  if (!figure.HasRoom(4, 0, 1)) return STATUS_TABLE_FULL;
  Point2 at[3];
  for (int i = 0; i < 3; ++i) at[i] = figure.Plane(v[i]);
  Point2 found[4];
  if (IsHyperbolic(figure.Geometry())) {
    if (!HyperbolicIncentre(ModelOf(figure.Geometry()), at, found, true)) return ERR_COINCIDENT_POINTS;
  } else {
    if (Collinear(at)) return ERR_COLLINEAR_POINTS;
    Real lengths[3];
    Incircle2(at, found, lengths);
  }
  return AddTouchingCircle(run, v, group, found, labels);
}

// Opens the side through a and b beyond b: past its last listed point when b comes after a, else before its first.
void ExtendBeyond(BaseFigure& figure, int side, short a, short b) {
  if (!figure.SegmentAlive(side)) return;
  SegmentRecord& seg = figure.Objects().segments[side];
  if (FindSegmentPoint(seg, b) > FindSegmentPoint(seg, a)) {
    seg.extendsAfterLast = 1;
  } else {
    seg.extendsBeforeFirst = 1;
  }
}

// The circle beyond the side opposite the first vertex, touching that side and the other two sides extended past
// it (which the step opens into rays). Touch points T1 on AB beyond B, T2 on BC, T3 on CA beyond C. Side segments
// at operands 3..5 (a dead one gives 105), pen at operands 6..8; collinear vertices give 129.
short Excircle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  short v[3];
  std::string labels;
  short group = -1;
  const short status = ReadStepTriangle(figure, run.step, v, labels, group);
  if (status != 0) return status;
  if (!SidesAlive(run)) return ERR_NO_SUCH_LINE;
  if (!figure.HasRoom(4, 0, 1)) return STATUS_TABLE_FULL;
  Point2 at[3];
  for (int i = 0; i < 3; ++i) at[i] = figure.Plane(v[i]);
  Point2 found[4];
  if (Collinear(at) || !Excircle2(at, found)) return ERR_COLLINEAR_POINTS;
  ExtendBeyond(figure, SideThrough(run, v[0], v[1]), v[0], v[1]);
  ExtendBeyond(figure, SideThrough(run, v[2], v[0]), v[0], v[2]);
  return AddTouchingCircle(run, v, group, found, labels);
}

constexpr StepRow kRows[] = {
    {.code = STEP_CIRCUMCIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::LineText(0),
                                                     op::Pen(4)),
     .history = HT_CIRCUMCIRCLE, .reserves = Reserves(1, 0, 1), .execute = Circumcircle},
    {.code = STEP_INCIRCLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Value(3), op::Value(4), op::Value(5),
                          op::LineText(0), op::Pen(6)),
     .history = HT_INCIRCLE, .reserves = Reserves(4, 0, 1), .execute = Incircle},
};

constexpr StepRow kEuclideanRows[] = {
    {.code = STEP_NINE_POINT_CIRCLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Value(3), op::Value(4), op::Value(5),
                          op::LineText(0), op::Pen(6)),
     .history = HT_NINE_POINT_CIRCLE, .reserves = Reserves(4, 0, 1), .execute = NinePointCircle},
    {.code = STEP_EXCIRCLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Value(3), op::Value(4), op::Value(5),
                          op::LineText(0), op::Pen(6)),
     .history = HT_EXCIRCLE, .reserves = Reserves(4, 0, 1), .execute = Excircle},
};

}  // namespace

StepFamily TriangleCircleSteps() { return MakeStepFamily("circles of a triangle", kRows); }
StepFamily EuclideanTriangleCircleSteps() { return MakeStepFamily("circles of a triangle (Euclidean)", kEuclideanRows); }
