// Tangent great circles of circles on the sphere: the two from a point outside a circle (135), the one at a point
// of a circle (136) and the common tangents of two circles (137). Touch points join their circles' point lists.
#include <cmath>

#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// Operand 0 the circle's pole, 1 its point, 2 the outer point P, 3 the circle; pen at 4..6. Each touch point T
// joins the circle, with the arc from P to T.
short TangentsFromPoint(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short c = run.Operand(0);
  const short q = run.Operand(1);
  const short p = run.Operand(2);
  Position touch[2];
  const short status = run.Geo().TangentsFromPoint(figure.Position(c), figure.Position(q), figure.Position(p), touch);
  if (status != 0) return status;
  const short group = figure.Points().CommonDefinitionGroup(c, q, p);
  int made[2];
  for (int k = 0; k < 2; ++k) {
    made[k] = figure.AddPointAt(touch[k], group);
    AddPointToCircle(figure, made[k], run.Operand(3));
  }
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  for (const int t : made) figure.AddArc(p, t, false);
  return 0;
}

// One radian along the tangent great circle from its touch point.
constexpr Real kTangentArc = 1;

// Operand 0 the circle's pole C, 1 a point T of the circle's list, 2 the circle; pen at 3..5. The whole great
// circle through T at a right angle to the arc CT. A point the circle does not list gives 6, even one lying on it.
short TangentAtPoint(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short t = run.Operand(1);
  if (FindCirclePoint(figure.Objects().circles[run.Operand(2)], t) < 0) return ERR_CONTRADICTORY_DATA;
  const Point3 T = figure.Position(t);
  Point3 M;
  Cross3(M, figure.Position(run.Operand(0)), T);
  if (!Normalize3(M)) return ERR_CONTRADICTORY_DATA;
  const Point3 E = T * std::cos(kTangentArc) + M * std::sin(kTangentArc);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const int end = figure.AddPointAt(E, figure.Points().CommonDefinitionGroup(run.Operand(0), t));
  figure.AddArc(t, end, true);
  return 0;
}

// Operands 0, 1, 2 the first circle's pole, point and record, 3, 4, 5 the second's; pen at 6..8; the variant byte
// chooses the inner pair. Per tangent its touch point on the first circle, then on the second, and the arc
// between them. The circles are described in the line.
short CommonTangents(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short c1 = run.Operand(0);
  const short p1 = run.Operand(1);
  const short c2 = run.Operand(3);
  Position on1[2];
  Position on2[2];
  const short status = run.Geo().CommonTangents(figure.Position(c1), figure.Position(p1), figure.Position(c2),
                                                figure.Position(run.Operand(4)), run.step.variant != 0, on1, on2);
  if (status != 0) return status;
  const short group = figure.Points().CommonDefinitionGroup(c1, c2, p1);
  figure.SetCurrentPen(run.Operand(6), run.Operand(7), run.Operand(8));
  for (int k = 0; k < 2; ++k) {
    const int first = figure.AddPointAt(on1[k], group);
    AddPointToCircle(figure, first, run.Operand(2));
    const int second = figure.AddPointAt(on2[k], group);
    AddPointToCircle(figure, second, run.Operand(5));
    figure.AddArc(first, second, false);
  }
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_CIRCLE, 0, run.Operand(2));
  tpl.SetArgument(HT_CODE_CIRCLE, 1, run.Operand(5));
  run.Render(tpl.View());
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kTangentsFromPoint, TangentsFromPoint),
    Bound(shared_rows::kTangentAtPoint, TangentAtPoint),
    Bound(shared_rows::kCommonTangents, CommonTangents),
};

}  // namespace

StepFamily SphericalTangentSteps() { return MakeStepFamily("sphere tangents", kRows); }
