// Single points of a space figure: the feet of perpendiculars on a line and on a plane, the end of a plane's
// normal, the common perpendicular of two lines, a point in coordinates relative to two to four points, and the
// listed vertices that open a compressed history, with the labels they carry. Each shows what it constructs by a
// segment (a face of two vertices) where it has one.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"
#include "space/model/ListedVertexLabels.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;
using round_steps::TypedNumber;

constexpr Real kParallelLines = 1e-13L;
constexpr Real kZeroDirection = 1e-16L;
constexpr short kComma = 44;
constexpr short kBlank = 32;

// Adds the point with the lowest free label and the segment from `from` to it; the new point.
short AddPointWithSegment(SpaceFigure& figure, const Point3& p, short group, short from) {
  figure.Points().AddSpacePoint(p, group, -1);
  const short made = static_cast<short>(figure.Points().LastPoint());
  if (from >= 0) {
    const short ends[2] = {from, made};
    figure.AddFace(2, ends, 1);
  }
  return made;
}

// The group of p when it is at least 1 and every other listed point shares it; else -1.
short SharedPositiveGroup(const SpaceFigure& figure, short p, std::initializer_list<short> others) {
  const PointTables& points = figure.Points();
  const short group = points.Definition(p).group;
  if (group < 1) return -1;
  for (const short q : others) {
    if (points.Definition(q).group != group) return -1;
  }
  return group;
}

// The same where group 0 (free points) counts as shared too.
short SharedGroup(const SpaceFigure& figure, short p, std::initializer_list<short> others) {
  const PointTables& points = figure.Points();
  const short group = points.Definition(p).group;
  for (const short q : others) {
    if (points.Definition(q).group != group) return -1;
  }
  return group;
}

short FootOnLine3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short A = run.Operand(0), B = run.Operand(1), P = run.Operand(2);
  const Point3 p = figure.Position(P);
  Point3 foot;
  switch (run.Operand(3)) {
    case 1: foot = {p.x, 0, 0}; break;
    case 2: foot = {0, p.y, 0}; break;
    case 3: foot = {0, 0, p.z}; break;
    default: {
      const Point3 a = figure.Position(A), b = figure.Position(B);
      if (Dot3(b - a, b - a) < kZeroDirection) return ERR_COINCIDENT_POINTS;
      Real t = 0;
      FootOnLine3(p, a, b, foot, t);
    }
  }
  AddPointWithSegment(figure, foot, SharedPositiveGroup(figure, P, {A, B}), P);
  run.Render();
  return 0;
}

short FootOnPlane(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short A = run.Operand(0), B = run.Operand(1), C = run.Operand(2), P = run.Operand(3);
  const Point3 p = figure.Position(P);
  Point3 foot;
  switch (run.Operand(4)) {
    case 1: foot = {0, p.y, p.z}; break;
    case 2: foot = {p.x, 0, p.z}; break;
    case 3: foot = {p.x, p.y, 0}; break;
    default: {
      // Any mode that names no coordinate plane drops the perpendicular onto the plane ABC.
      Point3 n;
      if (!PlaneNormal3(figure.Position(A), figure.Position(B), figure.Position(C), n, true)) {
        return ERR_COLLINEAR_POINTS;
      }
      foot = p - n * Dot3(p - figure.Position(A), n);
    }
  }
  AddPointWithSegment(figure, foot, SharedPositiveGroup(figure, P, {A, B, C}), P);
  run.Render();
  return 0;
}

short PlaneNormal(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short A = run.Operand(0), B = run.Operand(1), C = run.Operand(2);
  const bool typedLength = run.Operand(3) == 0;
  Point3 n;
  if (!PlaneNormal3(figure.Position(A), figure.Position(B), figure.Position(C), n, typedLength)) {
    return ERR_COLLINEAR_POINTS;
  }
  if (typedLength) {
    Real length = 0;
    if (TypedNumber(run, 0, length) != 0) return ERR_UNINTELLIGIBLE;
    if (!SetLength3(n, length)) return ERR_COLLINEAR_POINTS;
  }
  AddPointWithSegment(figure, figure.Position(B) + n, SharedGroup(figure, A, {B, C}), B);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_PLANE_NORMAL));
    // The cross product's own length has no typed length after the plane.
    if (!typedLength) tpl.EndBefore(kComma, 0);
    figure.RenderHistory(run.line, tpl.View(), run.step);
    if (!typedLength) run.line->Append(")");
  }
  return 0;
}

short CommonPerpendicular(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short P1 = run.Operand(0), P2 = run.Operand(1), Q1 = run.Operand(2), Q2 = run.Operand(3);
  const Point3 p1 = figure.Position(P1), q1 = figure.Position(Q1);
  const Point3 u = figure.Position(P2) - p1, v = figure.Position(Q2) - q1, w = q1 - p1;
  const Real a = Dot3(u, u), b = Dot3(u, v), c = Dot3(v, v), d = Dot3(u, w), e = Dot3(v, w);
  const Real L = a * c - b * b;
  if (L < kParallelLines && L > -kParallelLines) return ERR_COPLANAR_POINTS;
  const Real s = (d * c - b * e) / L, t = (b * d - a * e) / L;
  const short group = figure.Points().CommonDefinitionGroup(P1, P2, Q1, Q2);
  figure.Points().AddSpacePoint(p1 + u * s, group, -1);
  const short X = static_cast<short>(figure.Points().LastPoint());
  AddPointWithSegment(figure, q1 + v * t, group, X);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_COMMON_PERPENDICULAR));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, X);
    // Nothing after the second line: the space figure's segment has no pen of its own.
    tpl.EndBefore(kBlank, 3);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

short PointRelative3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int m = run.Operand(0);
  const short O = run.Operand(1);
  const Point3 o = figure.Position(O);
  Point3 x = o;
  short group = figure.Points().Definition(O).group;
  for (int k = 0; k < m; ++k) {
    Real c = 0;
    if (TypedNumber(run, k, c) != 0) return ERR_UNINTELLIGIBLE;
    const short E = run.Operand(2 + k);
    x = x + (figure.Position(E) - o) * c;
    if (figure.Points().Definition(E).group != group) group = -1;
  }
  figure.Points().AddSpacePoint(x, group, -1);
  static constexpr HistoryTemplateId kLines[3] = {HT_POINT_RELATIVE_3D_1, HT_POINT_RELATIVE_3D_2,
                                                  HT_POINT_RELATIVE_3D_3};
  run.Render(GetHistoryTemplate(kLines[m - 1]));
  return 0;
}

short ListedVertices(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  PointTables& points = figure.Points();
  const int n = run.Operand(0);
  // The labels travel with the step: the point records are cleared before every replay.
  const std::vector<short> labels = ListedLabels(run.step, n);
  for (int i = 0; i <= n; ++i) {
    points.AddSpacePoint(figure.Position(i), 1, labels[static_cast<std::size_t>(i)]);
  }
  figure.SetSolidGroupCounter(1);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_LISTED_VERTICES));
    tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n + 1));
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

// The listed vertices: points 0 .. operand 0.
StepShare ListedVerticesShare(const ConstructionStep& step) {
  StepShare share;
  const int last = step.operands[0];
  if (last >= 0 && last <= LAST_POINT_SLOT) share.counts[RESERVED_POINTS] = last + 1;
  return share;
}

constexpr StepRow kFootRows[] = {
    {.code = STEP_FOOT_ON_LINE_3D,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Value(3), op::LineText(2)),
     .history = HT_FOOT_ON_LINE_3D, .reserves = Reserves(1).WithFaces(1), .execute = FootOnLine3D},
    {.code = STEP_FOOT_ON_PLANE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Value(4), op::LineText(2)),
     .history = HT_FOOT_ON_PLANE, .reserves = Reserves(1).WithFaces(1), .execute = FootOnPlane},
    {.code = STEP_PLANE_NORMAL,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Count(3, 0, 1), op::Text(0),
                          op::LineText(2)),
     .reserves = Reserves(1).WithFaces(1), .execute = PlaneNormal},
    {.code = STEP_COMMON_PERPENDICULAR,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::LineText(0), op::LineText(1)),
     .reserves = Reserves(2).WithFaces(1), .execute = CommonPerpendicular},
    {.code = STEP_POINT_RELATIVE_3D,
     .operands = Operands(op::Count(0, 1, 3), op::Point(1), op::Counted(OperandKind::Point, 2, 0, 3), op::Text(0),
                          op::Text(1), op::Text(2)),
     .reserves = Reserves(1), .execute = PointRelative3D},
    {.code = STEP_LISTED_VERTICES, .operands = Operands(op::Count(0, 0, LAST_POINT_SLOT)),
     .reserves = ReservesBy(ListedVerticesShare), .refused = ERR_OUT_OF_RANGE, .execute = ListedVertices},
};

}  // namespace

StepFamily SpaceFootSteps() { return MakeStepFamily("space points and feet", kFootRows); }
