// Lines (205) and circles (206) of the Euclidean plane given by typed equations. The coefficients are expressions
// evaluated at every run, so the line or circle follows the measures and parameters they name; the two reals the
// creating command drew only place the two new points on it.
#include <array>
#include <cmath>
#include <string>

#include "figure/HistoryTemplate.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr int kColourOperand = 1;
constexpr int kPenOperand = 1;  // the colour as it is, then width and style each minus one

// The step's text cut at its commas into four fields, the last one running to the end.
std::array<std::string, 4> FourFields(const std::string& text) {
  std::array<std::string, 4> fields;
  std::size_t from = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t comma = k + 1 < fields.size() ? text.find(',', from) : std::string::npos;
    fields[k] = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return fields;
}

// The pen of the new line or circle: the stored colour as it is, width and style each plus one.
void SetStepPen(StepRun& run) {
  run.Figure().SetCurrentPen(static_cast<short>(run.Operand(kColourOperand) - 1), run.Operand(2), run.Operand(3));
}

// " " and the pen, the colour shown as it is stored.
void AppendPen(StepRun& run) {
  ConstructionStep shown = run.step;
  shown.operands[kColourOperand] = static_cast<short>(shown.operands[kColourOperand] - 1);
  const HistoryRenderContext context{&shown, &run.Figure().Points(), nullptr};
  run.line->Append(' ');
  AppendPenText(*run.line, kPenOperand, context);
}

// "<word> <the last two labels>: "
void AppendHead(StepRun& run, StringId word) {
  const PointTables& points = run.Figure().Points();
  run.line->Append(ResourceStringOrEmpty(word));
  run.line->Append(' ');
  run.line->Append(points.PointLabelText(points.LastPoint() - 1));
  run.line->Append(points.PointLabelText(points.LastPoint()));
  run.line->Append(": ");
}

// Operand 0 the form (0 a x + b y = c, 1 y = k + m (x - h), 2 (x, y) = (h, k) + t [a, b]), operands 1..3 the pen
// (the colour as it is), the text the four coefficients joined by commas, reals 0 and 1 where the two points go.
// A coefficient that is no number gives the evaluator's status, a normal or direction of no length 6.
short LineFromEquation(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const std::array<std::string, 4> fields = FourFields(GetStepText(run.step));
  Real e[4] = {0, 0, 0, 0};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const short status = run.Model().Evaluator().EvaluateNumber(fields[k], e[k]);
    if (status != 0) return status;
  }
  const short form = run.Operand(0);
  Point2 first;
  Point2 d;
  if (form == 0) {
    const Point2 n{e[0], e[1]};
    const Real length2 = n.x * n.x + n.y * n.y;
    if (length2 < EPS_ZERO) return ERR_CONTRADICTORY_DATA;
    const Point2 foot = (e[2] / length2) * n;
    d = run.step.reals[0] * Point2{-n.y, n.x};
    first = foot - d;
  } else {
    d = form == 1 ? Point2{1, e[3]} : Point2{e[2], e[3]};
    if (d.x * d.x + d.y * d.y < EPS_ZERO) return ERR_CONTRADICTORY_DATA;
    first = {e[0], e[1]};
  }
  const Point2 second = first + run.step.reals[1] * d;
  const int a = figure.Points().AddPlanePoint(first, -1, -1);
  const int b = a < 0 ? -1 : figure.Points().AddPlanePoint(second, -1, -1);
  if (b < 0) return ERR_OUT_OF_LABELS;
  SetStepPen(run);
  const PenSpec& pen = figure.CurrentPen();
  SegmentRecord* line = figure.Objects().segments.Append();
  InitSegmentRecord(*line, static_cast<short>(a), static_cast<short>(b), pen.color, pen.width, pen.style);
  line->extendsAfterLast = 1;
  line->extendsBeforeFirst = 1;
  if (run.line == nullptr) return 0;
  AppendHead(run, STR_LINE_WORD);
  const std::string& p1 = fields[0];
  const std::string& p2 = fields[1];
  const std::string& p3 = fields[2];
  const std::string& p4 = fields[3];
  switch (form) {
    case 0: run.line->Append(p1 + "x + " + p2 + "y = " + p3); break;
    case 1: run.line->Append(" y = " + p2 + " + (" + p4 + ")(x - " + p1 + ")"); break;
    default: run.line->Append("(x,y) = (" + p1 + " , " + p2 + ") + t[" + p3 + " , " + p4 + "]"); break;
  }
  AppendPen(run);
  return 0;
}

// Operand 0 the form (0 the centre (t1, t2) and the radius t3, 1 x^2 + y^2 + a x + b y = c with a, b, c in t1..t3),
// operands 1..3 the pen as for the line, real 0 the turn from the centre to the new point on the circle. A
// coefficient that is no number gives the evaluator's status, an equation of no real circle 6. A negative radius
// puts the point on the opposite side of the same circle.
short CircleFromEquation(StepRun& run) {
  BaseFigure& figure = run.Figure();
  Real e[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const short status = run.Model().Evaluator().EvaluateNumber(StepTextPiece(run.step, k), e[k]);
    if (status != 0) return status;
  }
  Point2 centre{e[0], e[1]};
  Real r = e[2];
  if (run.Operand(0) == 1) {
    centre = {-e[0] / 2, -e[1] / 2};
    const Real r2 = e[0] * e[0] / 4 + e[1] * e[1] / 4 + e[2];
    if (r2 < 0) return ERR_CONTRADICTORY_DATA;
    r = std::sqrt(r2);
  }
  const Real phi = 2 * PI * run.step.reals[0];
  const int c = figure.Points().AddPlanePoint(centre, -1, -1);
  const int p = c < 0 ? -1 : figure.Points().AddPlanePoint(centre + Point2{r * std::cos(phi), r * std::sin(phi)}, -1, -1);
  if (p < 0) return ERR_OUT_OF_LABELS;
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* circle = objects.circles.Append();
  InitCircleRecord(*circle, static_cast<short>(c), static_cast<short>(p), 360, -1, -1);
  SetStepPen(run);
  circle->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = std::fabs(r);
  if (run.line == nullptr) return 0;
  AppendHead(run, STR_CIRCLE_WORD);
  const std::string t1 = StepTextPiece(run.step, 0);
  const std::string t2 = StepTextPiece(run.step, 1);
  const std::string t3 = StepTextPiece(run.step, 2);
  if (run.Operand(0) == 1) {
    run.line->Append("xx + yy + (" + t1 + ")x + (" + t2 + ")y = " + t3);
  } else {
    run.line->Append("(" + t1 + "," + t2 + "); r = " + t3);
  }
  AppendPen(run);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_LINE_FROM_EQUATION, .operands = Operands(op::Count(0, 0, 2), op::Value(1), op::Value(2),
                                                           op::Value(3), op::Text(0)),
     .history = HT_COUNT, .reserves = Reserves(2, 1), .execute = LineFromEquation},
    {.code = STEP_CIRCLE_FROM_EQUATION, .operands = Operands(op::Count(0, 0, 1), op::Value(1), op::Value(2),
                                                             op::Value(3), op::Text(0), op::Text(1), op::Text(2)),
     .history = HT_COUNT, .reserves = Reserves(2, 0, 1), .execute = CircleFromEquation},
};

}  // namespace

StepFamily EquationSteps() { return MakeStepFamily("equations", kRows); }
