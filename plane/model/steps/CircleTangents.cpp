// Tangents to circles in the plane windows, in both plane geometries: the two tangents from a point (135), the
// tangent at a point of a circle (136) and the common tangents of two circles (137). Every touch point joins its
// circle's list; in a hyperbolic figure every new line is a hyperbolic line.
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/CircleTangents2.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

constexpr std::size_t kLineLimit = 255;

// Whether the circle about `centre` through `on` has a radius at all.
bool HasRadius(const BaseFigure& figure, int centre, int on) { return figure.PointDistance(centre, on) >= EPS_ZERO; }

// A new segment from a to b in the pen of operands pen..pen+2, with its hyperbolic line in a hyperbolic figure.
SegmentRecord& AddLine(StepRun& run, int a, int b, int pen) {
  BaseFigure& figure = run.Figure();
  figure.SetCurrentPen(run.Operand(pen), run.Operand(pen + 1), run.Operand(pen + 2));
  const PenSpec& p = figure.CurrentPen();
  FigureObjectTables& objects = figure.Objects();
  SegmentRecord* seg = objects.segments.Append();
  InitSegmentRecord(*seg, static_cast<short>(a), static_cast<short>(b), p.color, p.width, p.style);
  figure.SetSegmentCurve(objects.segments.Last(), a, b);
  return *seg;
}

// A new point at `at` in the group, put into the circle's list; its number.
int AddTouchPoint(BaseFigure& figure, const Position& at, short group, int circle) {
  const int p = figure.AddPointAt(at, group);
  AddPointToCircle(figure, p, circle);
  return p;
}

// The two tangents from P (operand 2) to the circle (operand 3) about C (0) through Q (1): touch points T1 (the
// radius towards P turned counter-clockwise) and T2, and the segments P T1, P T2 in the pen of operands 4..6. P
// not outside the circle gives 6.
short TangentsFromPoint(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short c = run.Operand(0), q = run.Operand(1), p = run.Operand(2);
  if (!HasRadius(figure, c, q)) return ERR_CONTRADICTORY_DATA;
  Position touch[2];
  if (run.Geo().TangentsFromPoint(figure.PositionOf(c), figure.PositionOf(q), figure.PositionOf(p), touch) != 0) {
    return ERR_CONTRADICTORY_DATA;
  }
  const short group = figure.Points().CommonDefinitionGroup(c, q, p);
  for (const Position& at : touch) AddLine(run, p, AddTouchPoint(figure, at, group, run.Operand(3)), 4);
  return 0;
}

// The tangent at Q (operand 1), a listed point of the circle (operand 2) about C (0): the whole line through Q
// and a new point T, the radius turned a quarter turn counter-clockwise (in the hyperbolic plane the perpendicular
// to the line C Q at Q); pen at operands 3..5. Q off the circle's list gives 6.
short TangentAtPoint(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short c = run.Operand(0), q = run.Operand(1);
  if (FindCirclePoint(figure.Objects().circles[run.Operand(2)], q) < 0) return ERR_CONTRADICTORY_DATA;
  if (!HasRadius(figure, c, q)) return ERR_CONTRADICTORY_DATA;
  Position t;
  if (run.Geo().TangentPoint(figure.PositionOf(c), figure.PositionOf(q), t) != 0) return ERR_CONTRADICTORY_DATA;
  const int point = figure.AddPointAt(t, figure.Points().CommonDefinitionGroup(c, q));
  SegmentRecord& line = AddLine(run, q, point, 3);
  line.extendsAfterLast = 1;
  line.extendsBeforeFirst = 1;
  return 0;
}

// Circles described in the line as the circle lists describe them: the centre and the first listed point.
class CircleWords : public HistoryRenderHooks {
 public:
  explicit CircleWords(const BaseFigure& figure) : figure_(figure) {}
  void AppendCircleDescription(TextBuffer& out, int circle) const override {
    std::string text;
    figure_.DescribeCircle(circle, text, true, false, false);
    out.Append(text);
  }

 private:
  const BaseFigure& figure_;
};

// The two outer common tangents of the circles about C1 (operand 0) through Q1 (1), circle 2, and about C2 (3)
// through Q2 (4), circle 5, or with the variant byte the two inner ones: per tangent its touch point on circle 1,
// then on circle 2, and the segment between them (pen at operands 6..8). No such tangent gives 10.
short CommonTangents(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short c1 = run.Operand(0), q1 = run.Operand(1), c2 = run.Operand(3), q2 = run.Operand(4);
  if (!HasRadius(figure, c1, q1) || !HasRadius(figure, c2, q2)) return ERR_NOTHING_TO_SHOW;
  Position on1[2], on2[2];
  const short found = run.Geo().CommonTangents(figure.PositionOf(c1), figure.PositionOf(q1), figure.PositionOf(c2),
                                               figure.PositionOf(q2), run.step.variant != 0, on1, on2);
  if (found > 0) return found;
  if (found < 0) return ERR_NOTHING_TO_SHOW;
  const short group = figure.Points().CommonDefinitionGroup(c1, c2, q1);
  for (int k = 0; k < 2; ++k) {
    const int a = AddTouchPoint(figure, on1[k], group, run.Operand(2));
    const int b = AddTouchPoint(figure, on2[k], group, run.Operand(5));
    AddLine(run, a, b, 6);
  }
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_CIRCLE, 0, run.Operand(2));
  tpl.SetArgument(HT_CODE_CIRCLE, 1, run.Operand(5));
  const CircleWords words(figure);
  RenderHistoryTemplate(run.line, tpl.View(), kLineLimit, nullptr, 0, {&run.step, &figure.Points(), &words});
  return 0;
}

// Every tangent step of the plane fails with 116 without room for its points, 117 without room for its lines.
constexpr StepRow Tangents(StepRow row, StepFunction execute) {
  row.reserves = row.reserves.FullStatus(ERR_OUT_OF_LABELS, ERR_TOO_MANY_LINES);
  return Bound(row, execute);
}

constexpr StepRow kRows[] = {
    Tangents(shared_rows::kTangentsFromPoint, TangentsFromPoint),
    Tangents(shared_rows::kTangentAtPoint, TangentAtPoint),
    Tangents(shared_rows::kCommonTangents, CommonTangents),
};

}  // namespace

StepFamily CircleTangentSteps() { return MakeStepFamily("tangents to circles", kRows); }
