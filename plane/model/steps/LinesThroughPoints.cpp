// New lines, rays and curves through given points in the plane windows: the angle bisector (113), the ray at a
// typed angle (114), parallels and perpendiculars to a line or an axis (115), the arc through two points
// orthogonal to a circle (118), and in the hyperbolic models the two limiting parallels (119), the equidistant
// curve (130), the horocycle (138) and the common perpendicular of two lines (139).
#include <cmath>
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

// How far the second point of a parallel or perpendicular lies from P, in lengths of the given line; and the
// step along an axis. Both only place a point on the new line.
constexpr Real kLineStepFactor = 1.2345678910111213L;
constexpr Real kAxisStep = 2.718281828459045L;
// Where the second point of a limiting parallel lies between P and the ideal end, as a share of the way (of the
// turn about the carrying circle's centre when the line is an arc).
constexpr Real kParallelShare = 0.693L;
// In the half-plane a point this high stands for the ideal point at infinity.
constexpr Real kFarHeight = 1e15L;


HyperbolicModel ModelOfFigure(const BaseFigure& figure) { return ModelOf(figure.Geometry()); }

// Gives the newest point a group (the rays at an angle are added outside any group).
void SetNewestGroup(BaseFigure& figure, short group) {
  figure.Points().Definition(figure.Points().LastPoint()).group = group;
}

// A new segment from a to b in the current pen, with the curve the geometry keeps beside it; its index.
int AppendSegment(BaseFigure& figure, int a, int b) {
  FigureObjectTables& objects = figure.Objects();
  const PenSpec& pen = figure.CurrentPen();
  SegmentRecord* seg = objects.segments.Append();
  InitSegmentRecord(*seg, static_cast<short>(a), static_cast<short>(b), pen.color, pen.width, pen.style);
  const int index = objects.segments.Last();
  figure.SetSegmentCurve(index, a, b);
  return index;
}

// Whether two points of the figure sit at the same place.
bool SamePlace(const BaseFigure& figure, int a, int b) {
  return TaxicabDistance2(figure.Plane(a), figure.Plane(b)) < EPS_COINCIDE;
}

// The ray from V that halves the angle A V B, through a new point in the triangle's group. Text piece 2 gets the
// three labels for the line. Equal operands fail with 122, an arm of no length with 127.
short AngleBisector(StepRun& run, bool hyperbolic) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  short triangle[3];
  std::string labels;
  short group = -1;
  const short status = ReadStepTriangle(figure, run.step, triangle, labels, group);
  if (status != 0) return status;
  const short a = triangle[0];
  const short v = triangle[1];
  const short b = triangle[2];
  if (SamePlace(figure, a, v) || SamePlace(figure, b, v)) return ERR_COINCIDENT_POINTS;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  int ray = -1;
  if (hyperbolic) {
    const Real half =
        HyperbolicVertexAngle(ModelOfFigure(figure), figure.Plane(a), figure.Plane(v), figure.Plane(b)) / 2;
    ray = figure.AddHyperbolicRayAtAngle(v, a, half, -1);
  } else {
    ray = figure.AddRayAtAngle(v, a, VertexAngle(figure.Plane(a), figure.Plane(v), figure.Plane(b)) / 2, -1);
  }
  if (ray < 0) return ERR_NOT_FOUND;
  SetNewestGroup(figure, group);
  SetStepTextPiece(run.step, 2, labels);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, v);
  run.Render(tpl.View());
  return 0;
}
short EuclideanAngleBisector(StepRun& run) { return AngleBisector(run, false); }
short HyperbolicAngleBisector(StepRun& run) { return AngleBisector(run, true); }

// The ray from V whose direction is that of R turned by the angle of text piece 0 (degrees, counter-clockwise).
// V and R the same point (or at the same place) give 122; an angle that is no number gives 1, whatever else.
short RayAtAngle(StepRun& run, bool hyperbolic) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const short v = run.Operand(0);
  const short r = run.Operand(1);
  short status = 0;
  if (v == r || SamePlace(figure, v, r)) status = ERR_LABEL_EXISTS;
  Real degrees = 0;
  if (!run.Number(0, degrees) || !std::isfinite(degrees)) status = ERR_UNINTELLIGIBLE;
  if (status != 0) return status;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const Real angle = degrees * PI / 180;
  const int ray = hyperbolic ? figure.AddHyperbolicRayAtAngle(v, r, angle, -1) : figure.AddRayAtAngle(v, r, angle, -1);
  if (ray < 0) return ERR_NOT_FOUND;
  SetNewestGroup(figure, figure.Points().CommonDefinitionGroup(v, r));
  run.Render();
  return 0;
}
short EuclideanRayAtAngle(StepRun& run) { return RayAtAngle(run, false); }
short HyperbolicRayAtAngle(StepRun& run) { return RayAtAngle(run, true); }

// The kinds of the parallels and perpendiculars (operand 4): below 5 to the line of operands 1 and 2, from 12 on
// to an axis (tens 1 the x-axis, 2 the y-axis); units 2 parallel, 3 perpendicular, 4 the foot of the perpendicular.
constexpr int kKindParallel = 2;
constexpr int kKindPerpendicular = 3;
constexpr int kKindFoot = 4;

bool KnownKind(int kind) {
  const int units = kind % 10;
  const int tens = kind / 10;
  return kind >= 0 && units >= kKindParallel && units <= kKindFoot && tens <= 2;
}

// Where the second point of the parallel or perpendicular through P lies; a status when there is none.
short PerpendicularPoint(const BaseFigure& figure, int kind, short p, short a, short b, bool hyperbolic,
                         Point2& out) {
  const Point2 P = figure.Plane(p);
  if (hyperbolic) {
    if (kind != kKindPerpendicular && kind != kKindFoot) return ERR_NOT_FOUND;
    const short status =
        HyperbolicPerpendicularPoint(ModelOfFigure(figure), figure.Plane(a), figure.Plane(b), P, out, kind);
    return status == 0 ? short{0} : ERR_NOT_FOUND;
  }
  switch (kind) {
    case 12:
    case 23: out = {P.x + kAxisStep, P.y}; return 0;
    case 13:
    case 22: out = {P.x, P.y + kAxisStep}; return 0;
    case 14: out = {P.x, 0}; return 0;
    case 24: out = {0, P.y}; return 0;
    default: break;
  }
  const Point2 A = figure.Plane(a);
  const Point2 B = figure.Plane(b);
  Point2 v = (B - A) * kLineStepFactor;
  // A line given by two points at one place has no direction.
  if (Dot2(B - A, B - A) < EPS_ZERO) return ERR_NOT_FOUND;
  if (kind != kKindParallel) v = {-v.y, v.x};
  out = P + v;
  if (kind != kKindFoot) return 0;
  Real t = 0;
  Real s = 0;
  Point2 foot;
  if (IntersectLines(A, B, P, out, t, s, foot) != 0) return ERR_NOT_FOUND;
  out = foot;
  return 0;
}

// The parallel or perpendicular through P (operand 0): a whole line through a new point, or for the foot the
// segment from P to the foot, which joins the given line's list. Pen at operands 5..7.
short Perpendicular(StepRun& run, bool hyperbolic) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  const short p = run.Operand(0);
  const short a = run.Operand(1);
  const short b = run.Operand(2);
  const short line = run.Operand(3);
  const int kind = run.Operand(4);
  if (!KnownKind(kind)) return ERR_CONTRADICTORY_DATA;
  const bool toLine = kind < 5;
  const int units = kind % 10;
  // The foot joins the line's list: a list that is full refuses it before anything is added.
  if (units == kKindFoot && toLine && figure.Objects().segments[line].count >= SEGMENT_POINT_SLOTS - 1) {
    return ERR_DOMAIN_EXHAUSTED;
  }
  Point2 x;
  const short status = PerpendicularPoint(figure, kind, p, a, b, hyperbolic, x);
  if (status != 0) return status;
  short group = points.Definition(p).group;
  if (group == 0 || (toLine && points.CommonDefinitionGroup(p, a, b) < 0)) group = -1;
  const int n = points.AddPlanePoint(x, group, -1);
  if (n < 0) return ERR_TABLE_FULL;
  figure.SetCurrentPen(run.Operand(5), run.Operand(6), run.Operand(7));
  SegmentRecord& seg = figure.Objects().segments[AppendSegment(figure, p, n)];
  if (units == kKindFoot) {
    if (toLine) InsertPointOnLine(figure, n, line);
  } else {
    seg.extendsAfterLast = 1;
    seg.extendsBeforeFirst = 1;
  }
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetWord(0, units == kKindParallel ? STR_PARALLEL_TO : STR_PERPENDICULAR_TO);
  run.Render(tpl.View());
  return 0;
}
short EuclideanPerpendicular(StepRun& run) { return Perpendicular(run, false); }
short HyperbolicPerpendicular(StepRun& run) { return Perpendicular(run, true); }

// The arc through P and Q (operands 1, 2) orthogonal to circle operand 0: its centre and its two ends on the
// circle are new points, the arc a new circle from one end to the other. P or Q not inside the circle gives 17.
short PoincareLinkStep(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  PointTables& points = figure.Points();
  const CircleRecord& given = objects.circles[run.Operand(0)];
  const short p = run.Operand(1);
  const short q = run.Operand(2);
  const short centre = given.centre;
  const short first = given.points[0];
  const Point2 O = figure.Plane(centre);
  const Point2 T = figure.Plane(first);
  const Real radius = Distance2(O, T);
  for (const short inside : {p, q}) {
    if (Distance2(O, figure.Plane(inside)) + EPS_ZERO > radius) return ERR_OUT_OF_RANGE;
  }
  Point2 ends[2];
  Point2 arcCentre;
  bool straight = false;
  const short status = PoincareLink(O, T, figure.Plane(p), figure.Plane(q), ends, arcCentre, straight);
  if (status > 0) return status;
  const short group = points.CommonDefinitionGroup(p, q, centre, first);
  const int k = points.AddPlanePoint(arcCentre, group, -1);
  const int e1 = points.AddPlanePoint(ends[0], group, -1);
  const int e2 = points.AddPlanePoint(ends[1], group, -1);
  if (k < 0 || e1 < 0 || e2 < 0) return ERR_TABLE_FULL;
  CircleRecord* arc = objects.circles.Append();
  const Real degrees = VertexAngle(ends[0], arcCentre, ends[1]) * 180 / PI;
  InitCircleRecord(*arc, static_cast<short>(k), static_cast<short>(e1), degrees, static_cast<short>(e2), -1);
  arc->secondFlag = straight ? 0 : 1;
  arc->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = Distance2(arcCentre, ends[0]);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, centre);
  tpl.SetArgument(HT_CODE_POINT_LABEL, 1, first);
  run.Render(tpl.View());
  return 0;
}

// A second point of the hyperbolic line through P and the ideal point E, between them.
Point2 TowardIdealPoint(HyperbolicModel model, Point2 P, Point2 E) {
  Point2 third;
  if (model == HyperbolicModel::Disk) {
    const Real squared = Dot2(P, P);
    if (squared < EPS_COINCIDE) return E * kParallelShare;
    third = P * (1 / squared);  // the inverse of P in the unit circle lies on every line through P
  } else {
    // The line towards the point at infinity is the vertical half-line up from P.
    if (E.y > kFarHeight) return {P.x, P.y / (1 - kParallelShare)};
    third = {P.x, -P.y};  // the mirror image of P in the boundary lies on every line through P
  }
  Point2 K;
  if (!Circumcentre2(P, E, third, K)) {
    // A diameter of the disk or a vertical half-line: straight to E.
    return P + (E - P) * kParallelShare;
  }
  Point2 x = P - K;
  Rotate2(x, kParallelShare * VertexAngle(P, K, E));
  return K + x;
}

// The two rays from P (operand 0) towards the ideal ends of the line of segment operand 3 (points operands 1,
// 2), each through a new point. Pen at operands 4..6.
short HyperbolicParallels(StepRun& run) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  const short p = run.Operand(0);
  const HyperbolicCurve& line = figure.Objects().segmentCurves[static_cast<std::size_t>(run.Operand(3))];
  const HyperbolicModel model = ModelOfFigure(figure);
  const Point2 P = figure.Plane(p);
  const Point2 x[2] = {TowardIdealPoint(model, P, line.points[0]), TowardIdealPoint(model, P, line.points[1])};
  const short group = points.CommonDefinitionGroup(p, run.Operand(1), run.Operand(2));
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  for (const Point2& at : x) {
    const int n = points.AddPlanePoint(at, group, -1);
    if (n < 0) return ERR_TABLE_FULL;
    figure.Objects().segments[AppendSegment(figure, p, n)].extendsAfterLast = 1;
  }
  run.Render();
  return 0;
}

// The equidistant curve of the line of segment operand 0 through point operand 1: the next entry of the curve
// table holds the point as both its points. Text piece 0 names the base line while the line is rendered.
short EquidistantCurve(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  const short line = run.Operand(0);
  const short point = run.Operand(1);
  SegmentRecord* entry = objects.hypercycles.Append();
  InitSegmentRecord(*entry, point, point, 0, 0, 0);
  HyperbolicCurve& curve = objects.hypercycleCurves[static_cast<std::size_t>(objects.hypercycles.Last())];
  InitHyperbolicCurve(curve);
  figure.ComputeHypercycle(curve, line, point);
  SetStepTextPiece(run.step, 0, figure.SegmentLabelText(line));
  run.Render();
  SetStepTextPiece(run.step, 0, "");
  return 0;
}

// The horocycle through point operand 3 of segment operand 2, tangent there to that line, whose direction
// operands 0 and 1 give. The point must be listed on the segment (else 6).
short Horocycle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  const short point = run.Operand(3);
  if (FindSegmentPoint(objects.segments[run.Operand(2)], point) < 0) return ERR_CONTRADICTORY_DATA;
  HyperbolicCurve curve;
  InitHyperbolicCurve(curve);
  if (!figure.ComputeHorocycle(curve, point, run.Operand(0), run.Operand(1))) return ERR_NOT_FOUND;
  SegmentRecord* entry = objects.horocycles.Append();
  InitSegmentRecord(*entry, point, point, 0, 0, 0);
  objects.horocycleCurves[static_cast<std::size_t>(objects.horocycles.Last())] = curve;
  run.Render();
  return 0;
}

// The common perpendicular of the lines of segments operands 0 and 1: its feet are new points that join the
// lines' lists, and the whole line through them is a new segment. Pen at operands 3..5.
short CommonPerpendicular(StepRun& run) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  const SegmentRecord& first = figure.Objects().segments[run.Operand(0)];
  const SegmentRecord& second = figure.Objects().segments[run.Operand(1)];
  const short ends[4] = {first.points[1], SegmentLastPoint(first), second.points[1], SegmentLastPoint(second)};
  Point2 feet[2];
  if (!HyperbolicCommonPerpendicular(ModelOfFigure(figure), figure.Plane(ends[0]), figure.Plane(ends[1]),
                                     figure.Plane(ends[2]), figure.Plane(ends[3]), feet[0], feet[1])) {
    return ERR_NOT_FOUND;
  }
  // Each foot joins its line's list: lists that are full refuse the step before anything is added.
  for (const SegmentRecord* seg : {&first, &second}) {
    if (seg->count >= SEGMENT_POINT_SLOTS - 1) return ERR_DOMAIN_EXHAUSTED;
  }
  const short group = points.CommonDefinitionGroup(ends[0], ends[1], ends[2], ends[3]);
  const int f1 = points.AddPlanePoint(feet[0], group, -1);
  const int f2 = points.AddPlanePoint(feet[1], group, -1);
  if (f1 < 0 || f2 < 0) return ERR_TABLE_FULL;
  InsertPointOnLine(figure, f1, run.Operand(0));
  InsertPointOnLine(figure, f2, run.Operand(1));
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  SegmentRecord& seg = figure.Objects().segments[AppendSegment(figure, f1, f2)];
  seg.extendsAfterLast = 1;
  seg.extendsBeforeFirst = 1;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(f1));
  run.Render(tpl.View());
  return 0;
}

// The kind (operand 4) is refused with 6 when it lies outside the known ones (the executor refuses the gaps
// between them); the line's points and segment are read only by the kinds below 5, which are all known.
constexpr OperandSpec kPerpendicular =
    Operands(op::Point(0), op::Count(4, kKindParallel, 20 + kKindFoot).Refusing(ERR_CONTRADICTORY_DATA),
             op::Point(1).If(4, kKindParallel, kKindFoot), op::Point(2).If(4, kKindParallel, kKindFoot),
             op::Segment(3).If(4, kKindParallel, kKindFoot), op::Pen(5), op::Text(2));

constexpr StepRow kEuclideanRows[] = {
    Bound(shared_rows::kAngleBisector, EuclideanAngleBisector),
    Bound(shared_rows::kRayAtAngle, EuclideanRayAtAngle),
    {.code = STEP_PERPENDICULAR, .operands = kPerpendicular, .history = HT_PERPENDICULAR,
     .reserves = Reserves(1, 1), .execute = EuclideanPerpendicular},
    {.code = STEP_POINCARE_LINK, .operands = Operands(op::CircleWithPoints(0), op::Point(1), op::Point(2)),
     .history = HT_POINCARE_LINK, .reserves = Reserves(3, 0, 1), .execute = PoincareLinkStep},
};

constexpr StepRow kHyperbolicRows[] = {
    Bound(shared_rows::kAngleBisector, HyperbolicAngleBisector),
    Bound(shared_rows::kRayAtAngle, HyperbolicRayAtAngle),
    {.code = STEP_PERPENDICULAR, .operands = kPerpendicular, .history = HT_PERPENDICULAR,
     .reserves = Reserves(1, 1), .execute = HyperbolicPerpendicular},
    {.code = STEP_HYPERBOLIC_PARALLELS,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Segment(3), op::Pen(4), op::Text(0)),
     .history = HT_HYPERBOLIC_PARALLELS, .reserves = Reserves(2, 2), .execute = HyperbolicParallels},
    {.code = STEP_EQUIDISTANT_CURVE, .operands = Operands(op::Segment(0), op::Point(1), op::LineText(0)),
     .history = HT_EQUIDISTANT_CURVE, .reserves = Reserves(0, 0, 0, 1), .execute = EquidistantCurve},
    {.code = STEP_HOROCYCLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Segment(2), op::Point(3), op::Text(0)),
     .history = HT_HOROCYCLE, .reserves = Reserves(0, 0, 0, 0, 1), .execute = Horocycle},
    {.code = STEP_COMMON_PERPENDICULAR,
     .operands = Operands(op::SegmentWithEnds(0), op::SegmentWithEnds(1), op::Pen(3), op::Text(0), op::Text(1)),
     .history = HT_COMMON_PERPENDICULAR, .reserves = Reserves(2, 1), .execute = CommonPerpendicular},
};

}  // namespace

StepFamily EuclideanLineThroughPointSteps() { return MakeStepFamily("lines through points", kEuclideanRows); }
StepFamily HyperbolicLineThroughPointSteps() {
  return MakeStepFamily("lines through points (hyperbolic)", kHyperbolicRows);
}
