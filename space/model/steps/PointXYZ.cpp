// The point at typed coordinates (422). Operand 0 is the point's definition group: -1 keeps the texts as the
// point's definition, evaluated on every replay; 0 or more evaluates them on the first run only, after which the
// point keeps the position its slot holds (so a movable point stays where it was moved).
#include <cmath>
#include <string_view>

#include "base/StatusCodes.h"
#include "figure/ExprTypes.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;

// Text piece k evaluated: 0 with the value, the evaluator's status above 0, or ERR_UNINTELLIGIBLE for a value
// that is no finite number.
short EvaluatePiece(SpaceFigure& figure, const ConstructionStep& step, int piece, ExprValue& value) {
  const short status = figure.Evaluator().EvaluateExpression(std::string_view(StepTextPiece(step, piece)), value);
  if (status > 0) return status;
  if (!std::isfinite(value.x)) return ERR_UNINTELLIGIBLE;
  if (status == -EXPR_POINT && (!std::isfinite(value.y) || !std::isfinite(value.z))) return ERR_UNINTELLIGIBLE;
  return 0;
}

constexpr StepRow kPointRows[] = {
    {.code = STEP_POINT_XYZ, .operands = Operands(op::Text(0), op::Text(1), op::Text(2)), .history = HT_POINT_XYZ,
     .reserves = Reserves(1), .execute = RunPointXYZ},
};

}  // namespace

short RunPointXYZ(StepRun& run) {
  SpaceFigure& figure = run.As<SpaceFigure>();
  PointTables& points = figure.Points();
  const short group = run.step.operands[0];
  const int slot = points.LastPoint() + 1;
  Point3 p = figure.Position(slot);
  if (run.FirstRun() || group < 0) {
    // x from the first text (a point there gives all three), then y and z from theirs; the last failing text
    // gives the status.
    short failed = 0;
    ExprValue value;
    if (const short status = EvaluatePiece(figure, run.step, 0, value); status != 0) {
      failed = status;
    } else {
      p = {value.x, value.y, value.z};
    }
    Real* rest[2] = {&p.y, &p.z};
    for (int k = 1; k <= 2; ++k) {
      ExprValue coordinate;
      if (const short status = EvaluatePiece(figure, run.step, k, coordinate); status != 0) {
        failed = status;
      } else {
        *rest[k - 1] = coordinate.x;
      }
    }
    if (failed != 0) return failed;
  }
  figure.SetPosition(slot, p);
  if (points.AddSpacePoint(p, group, -1) < 0) return ERR_DOMAIN_EXHAUSTED;
  if (run.FirstRun()) {
    PointLabelRecord& label = points.LabelRecord(slot);
    label.shown = 1;
    label.marker = 2;
  }
  run.Render();
  return 0;
}

StepFamily SpacePointSteps() { return MakeStepFamily("points of the space window", kPointRows); }
