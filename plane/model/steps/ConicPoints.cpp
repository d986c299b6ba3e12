// The point on a conic of the figure's lists (203): the conic is given in the step by its kind, its three points
// and its eccentricity text, so the point follows the conic's points at every replay, independently of the list.
#include <cmath>

#include "figure/HistoryTemplate.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/Conics.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

// The second string of the line (after "na") names the conic.
constexpr int kConicWordOccurrence = 1;

// Whether a point lies where the figure's model has room for it.
bool InsideModel(FigureGeometry geometry, Point2 p) {
  switch (geometry) {
    case FigureGeometry::HyperbolicDisk: return p.x * p.x + p.y * p.y < 1;
    case FigureGeometry::HyperbolicHalfPlane: return p.y > 0;
    default: return true;
  }
}

// Operand 0 the kind (1 a conic of list B by directrix, focus and eccentricity, 2 an ellipse and 3 a hyperbola of
// list B by foci and a point, 4 a conic of list A by foci and eccentricity), operands 1..3 the conic's points
// (list A: the second focus twice), text piece 0 the parameter t, piece 1 the eccentricity (kinds 1 and 4). The
// new point lies on the curve the conic lists draw: on an ellipse or hyperbola at the angle 2 pi t of its
// parameter, on a parabola t along its directrix from the vertex. A parameter that is no number gives the
// evaluator's status, a negative eccentricity 14, data that fix no conic (coinciding foci of a hyperbola, a list-A
// eccentricity of 1, whose parabola would have its focus on its directrix) 1, and in a hyperbolic window a point
// that falls outside the model 17.
short PointOnConic(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short kind = run.Operand(0);
  const short a = run.Operand(1);
  const short b = run.Operand(2);
  const short c = run.Operand(3);
  const short group = figure.Points().CommonDefinitionGroup(a, b, kind == 4 ? -1 : c);
  Real t = 0;
  short status = run.Model().Evaluator().EvaluateNumber(StepTextPiece(run.step, 0), t);
  if (status != 0) return status;
  Real e = 1;
  if (kind == 1 || kind == 4) {
    status = run.Model().Evaluator().EvaluateNumber(StepTextPiece(run.step, 1), e);
    if (status != 0) return status;
    if (!(e >= 0)) return ERR_NOT_POSITIVE;
  }
  const Point2 A = figure.Plane(a);
  const Point2 B = figure.Plane(b);
  const Point2 C = figure.Plane(c);
  ConicCurve curve;
  if (kind == 4) {
    if (std::fabs(e - 1) < EPS_COINCIDE) return ERR_UNINTELLIGIBLE;
    curve = ConicByFociAndEccentricity(A, B, e);
  } else {
    const short nodeKind = kind == 1 ? CONIC_B_FOCUS_DIRECTRIX : kind == 2 ? CONIC_B_ELLIPSE : CONIC_B_HYPERBOLA;
    curve = ConicByThreePoints(nodeKind, A, B, C, e);
  }
  Point2 p;
  StringId word = STR_CONIC;
  switch (curve.form) {
    case ConicForm::Ellipse:
    case ConicForm::Hyperbola:
      p = PointOnCentralConic(curve.p, t, curve.form == ConicForm::Ellipse);
      break;
    case ConicForm::Circle: {
      // An ellipse whose foci coincide: the circle about them through the point.
      const Point2 U = curve.p[1] - curve.p[0];
      const Point2 axes[3] = {curve.p[0], U, Point2{-U.y, U.x}};
      p = PointOnCentralConic(axes, t, true);
      break;
    }
    case ConicForm::Parabola:
      p = PointOnParabola(curve.p[0], curve.p[1], curve.p[2], t);
      word = STR_PARABOLA;
      break;
    default: return ERR_UNINTELLIGIBLE;
  }
  if (kind == 2) word = STR_ELLIPSE;
  if (kind == 3) word = STR_HYPERBOLA;
  if (!InsideModel(figure.Geometry(), p)) return ERR_OUT_OF_RANGE;
  if (figure.AddPointAt(AsPosition(p), group) < 0) return ERR_TABLE_FULL;
  if (run.line != nullptr) {
    PatchedTemplate line(GetHistoryTemplate(run.row.history));
    line.SetWord(kConicWordOccurrence, word);
    run.Render(line.View());
  }
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_POINT_ON_CONIC,
     .operands = Operands(op::Count(0, 1, 4), op::Point(1), op::Point(2), op::Point(3), op::Text(0), op::Text(1)),
     .history = HT_POINT_ON_CONIC, .reserves = Reserves(1), .execute = PointOnConic},
};

}  // namespace

StepFamily ConicPointSteps() { return MakeStepFamily("conic points", kRows); }
