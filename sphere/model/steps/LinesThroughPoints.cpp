// Great circles through given points of the sphere: the bisector of an angle (113), the ray at a typed angle
// (114), and the perpendicular to a line or its foot (115).
//
// A ray from a vertex V is drawn as its whole great circle, through a new point E at the arc acos 0.352 from V:
// E = 0.352 V + 0.936 (t cos a + n sin a), where t is the tangent at V towards the reference point A, n = V x A
// normalised, and a the angle from VA, counter-clockwise seen from outside the sphere. A reference point equal or
// opposite to V gives no direction (6).
#include <cmath>
#include <string>

#include "base/Angles.h"
#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// The ray's point: its cosine and sine of arc from the vertex (0.352^2 + 0.936^2 = 1).
constexpr Real kRayCos = 0.352L;
constexpr Real kRaySin = 0.936L;
// The perpendicular's point lies at the arc acos 0.8 from P.
constexpr Real kPerpendicularCos = 0.8L;
constexpr Real kPerpendicularSin = 0.6L;
// The perpendicular's kinds (operand 4): the whole great circle, and the foot on the line.
constexpr int kWholePerpendicular = 3;
constexpr int kFoot = 4;

// Adds the ray from v at the angle from the direction of a, as its end point (group) and its whole great circle;
// false, nothing added, when v and a fix no direction.
bool AddRayAtAngle(SphereFigure& figure, int v, int a, Real angle, short group) {
  const Point3 V = figure.Position(v);
  Point3 n;
  Cross3(n, V, figure.Position(a));
  if (!Normalize3(n)) return false;
  Point3 t;
  Cross3(t, n, V);
  const Point3 E = V * kRayCos + (t * std::cos(angle) + n * std::sin(angle)) * kRaySin;
  const int end = figure.AddPointAt(E, group);
  figure.AddArc(v, end, true);
  return true;
}

// Operands 0, 1, 2 the points A, V, B; the ray from V halving the angle from VA to VB. Text piece 2 gets the three
// labels; the vertex is patched into the line.
short AngleBisector(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  short triangle[3];
  std::string labels;
  short group = -1;
  if (const short status = ReadStepTriangle(figure, run.step, triangle, labels, group); status != 0) return status;
  const short a = triangle[0];
  const short v = triangle[1];
  const short b = triangle[2];
  const Real half = run.Geo().VertexAngle(figure.Position(a), figure.Position(v), figure.Position(b)) / 2;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  if (!AddRayAtAngle(figure, v, a, half, group)) return ERR_CONTRADICTORY_DATA;
  SetStepTextPiece(run.step, 2, labels);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, v);
  run.Render(tpl.View());
  return 0;
}

// Operand 0 the vertex V, 1 the reference point A, text piece 0 the angle in degrees from VA.
short RayAtAngle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short v = run.Operand(0);
  const short a = run.Operand(1);
  if (v == a) return ERR_LABEL_EXISTS;
  Real degrees = 0;
  if (!run.Number(0, degrees)) return ERR_UNINTELLIGIBLE;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const short group = figure.Points().CommonDefinitionGroup(v, a);
  if (!AddRayAtAngle(figure, v, a, degrees * RADIANS_PER_DEGREE, group)) return ERR_CONTRADICTORY_DATA;
  return 0;
}

// Operand 0 the point P, 1 and 2 the line's points, 3 the line, 4 the kind; pen at 5..7. With M the pole of the
// great circle through P and the line's pole N: the foot N x M on the line (kind 4, entered in the line's list),
// otherwise the point at the arc acos 0.8 from P along the perpendicular, away from N; the whole perpendicular
// great circle for kind 3, else the arc from P. P at a pole of the line has every great circle through it for a
// perpendicular (6).
short Perpendicular(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short p = run.Operand(0);
  const short a = run.Operand(1);
  const short b = run.Operand(2);
  const int line = run.Operand(3);
  const int kind = run.Operand(4);
  const Point3 P = figure.Position(p);
  Point3 N;
  Cross3(N, figure.Position(a), figure.Position(b));
  if (!Normalize3(N)) return ERR_CONTRADICTORY_DATA;
  Point3 M;
  Cross3(M, P, N);
  if (!Normalize3(M)) return ERR_CONTRADICTORY_DATA;
  Point3 end;
  if (kind == kFoot) {
    Cross3(end, N, M);
  } else {
    Point3 away;
    Cross3(away, P, M);
    end = P * kPerpendicularCos + away * kPerpendicularSin;
  }
  figure.SetCurrentPen(run.Operand(5), run.Operand(6), run.Operand(7));
  const int point = figure.AddPointAt(end, figure.Points().CommonDefinitionGroup(p, a, b));
  figure.AddArc(p, point, kind == kWholePerpendicular);
  if (kind == kFoot) InsertPointOnLine(figure, point, line);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kAngleBisector, AngleBisector),
    Bound(shared_rows::kRayAtAngle, RayAtAngle),
    {.code = STEP_PERPENDICULAR,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Segment(3), op::Value(4), op::Pen(5),
                          op::Text(2)),
     .history = HT_PERPENDICULAR, .reserves = Reserves(1, 1), .execute = Perpendicular},
};

}  // namespace

StepFamily SphericalLineThroughPointSteps() { return MakeStepFamily("sphere lines through points", kRows); }
