// The free point (121) and the point at typed coordinates (122) of the plane windows.
#include "figure/TextBuffer.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "figure/StepCodes.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr std::size_t kCoordinatesTextLimit = 40;

// The position already in the next point slot becomes an alive point of group 0 with the label of operand 0 (-1
// or a label in use: the lowest free one). On a replay the slot still holds the position of the last run, so a
// dragged point comes back where it was dragged.
short AddFreePoint(StepRun& run) {
  PointTables& points = run.Model().Points();
  const int slot = points.LastPoint() + 1;
  const Point2* plane = points.Arrays().plane;
  if (plane == nullptr || slot > LAST_POINT_SLOT || slot >= points.Arrays().planeCount) return ERR_TABLE_FULL;
  if (points.AddPlanePoint(plane[slot], 0, run.Operand(0)) < 0) return ERR_TABLE_FULL;
  return 0;
}

// The line gives the point's coordinates in the window's number format, through text piece 2 while it is
// rendered.
short EuclideanFreePoint(StepRun& run) {
  const short status = AddFreePoint(run);
  if (status != 0 || run.line == nullptr) return status;
  const PlaneFigure& figure = run.As<PlaneFigure>();
  std::string coordinates = figure.CoordinatesText(figure.Plane(figure.Points().LastPoint()));
  if (coordinates.size() > kCoordinatesTextLimit) coordinates.resize(kCoordinatesTextLimit);
  SetStepTextPiece(run.step, 2, coordinates);
  run.Render();
  SetStepTextPiece(run.step, 2, "");
  return 0;
}

// "pokretno" and the label: a model's coordinates are not the user's numbers.
short HyperbolicFreePoint(StepRun& run) {
  const short status = AddFreePoint(run);
  if (status != 0 || run.line == nullptr) return status;
  const PointTables& points = run.Model().Points();
  run.line->Assign(ResourceStringOrEmpty(STR_MOVABLE));
  run.line->Append(' ');
  run.line->Append(points.PointLabelText(points.LastPoint()));
  return 0;
}

// Text pieces 0 and 1 evaluated (a point's x when the value is a point); a failing evaluation fails the step
// with its status.
short PointFromCoordinates(StepRun& run) {
  PointTables& points = run.Model().Points();
  Real coordinates[2] = {0, 0};
  short status = 0;
  for (int k = 0; k < 2 && status <= 0; ++k) {
    ExprValue value;
    status = run.Model().Evaluator().EvaluateExpression(std::string_view(StepTextPiece(run.step, k)), value);
    coordinates[k] = value.x;
  }
  if (status > 0) return status;
  if (points.AddPlanePoint({coordinates[0], coordinates[1]}, -1, -1) < 0) return ERR_TABLE_FULL;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(points.LastPoint()));
  run.Render(tpl.View());
  return 0;
}

constexpr StepRow kPointRows[] = {
    {.code = STEP_POINT_FROM_COORDINATES, .operands = Operands(op::Text(0), op::Text(1)),
     .history = HT_POINT_FROM_COORDINATES, .reserves = Reserves(1), .execute = PointFromCoordinates},
};

constexpr StepRow kEuclideanFreePoint[] = {
    {.code = STEP_FREE_POINT, .operands = Operands(op::Value(0), op::LineText(2)), .history = HT_FREE_POINT,
     .reserves = Reserves(1),
     .execute = EuclideanFreePoint},
};

constexpr StepRow kHyperbolicFreePoint[] = {
    {.code = STEP_FREE_POINT, .operands = Operands(op::Value(0)), .reserves = Reserves(1),
     .execute = HyperbolicFreePoint},
};

}  // namespace

StepFamily PlanePointSteps() { return MakeStepFamily("plane points", kPointRows); }
StepFamily EuclideanFreePointSteps() { return MakeStepFamily("free point", kEuclideanFreePoint); }
StepFamily HyperbolicFreePointSteps() { return MakeStepFamily("free point (hyperbolic)", kHyperbolicFreePoint); }
