#include "plane/PlaneFigure.h"

#include "figure/HistoryTemplateTable.h"
#include "figure/StepDispatcher.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kFreePointLineLimit = 255;
constexpr std::size_t kCoordinatesTextLimit = 40;
constexpr int kMovableWord = 211;  // "pokretno"

}  // namespace

short PlaneFigure::ExecuteFreePoint(TextBuffer* historyLine) {
  PointTables& points = Points();
  const int slot = points.LastPoint() + 1;
  const Point2* plane = points.Arrays().plane;
  if (plane == nullptr || slot > LAST_POINT_SLOT || slot >= points.Arrays().planeCount) return STATUS_TABLE_FULL;
  ConstructionStep* step = History().CurrentStep();
  const short wanted = step != nullptr ? step->operands[0] : short{-1};
  if (points.AddPlanePoint(plane[slot], 0, wanted) < 0) return STATUS_TABLE_FULL;
  if (historyLine == nullptr) return 0;
  if (IsHyperbolic(Geometry()) || step == nullptr) {
    historyLine->Assign(ResourceStringOrEmpty(kMovableWord));
    historyLine->Append(' ');
    historyLine->Append(points.PointLabelText(slot));
    return 0;
  }
  std::string coordinates = coordinatesText_ ? coordinatesText_(plane[slot]) : std::string{};
  if (coordinates.size() > kCoordinatesTextLimit) coordinates.resize(kCoordinatesTextLimit);
  SetStepTextPiece(*step, 2, coordinates);
  RenderHistoryTemplate(historyLine, GetHistoryTemplate(HT_FREE_POINT), kFreePointLineLimit, nullptr, 0,
                        {step, &points, nullptr});
  SetStepTextPiece(*step, 2, "");
  return 0;
}

short PlaneFigure::ExecutePointFromCoordinates(TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  Real coordinates[2] = {0, 0};
  short status = step == nullptr ? STATUS_OBJECT_MISSING : short{0};
  for (int k = 0; k < 2 && status <= 0; ++k) {
    ExprValue value;
    status = Evaluator().EvaluateExpression(std::string_view(StepTextPiece(*step, k)), value);
    coordinates[k] = value.x;
  }
  if (status <= 0 && Points().AddPlanePoint({coordinates[0], coordinates[1]}, -1, -1) < 0) status = STATUS_TABLE_FULL;
  if (status > 0) {
    AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  if (historyLine != nullptr) {
    historyLine->Assign(Points().PointLabelText(Points().LastPoint()));
    historyLine->Append(" = (");
    historyLine->Append(StepTextPiece(*step, 0));
    historyLine->Append(',');
    historyLine->Append(StepTextPiece(*step, 1));
    historyLine->Append(')');
  }
  return 0;
}

int PlaneFigure::StepThatMadePoint(int point) {
  const StepList& done = History().DoneList();
  ClearFigureTables();
  int found = -1;
  for (std::size_t k = 0; k < done.size() && found < 0; ++k) {
    History().SetCurrentToDone(static_cast<int>(k));
    DispatchStep(*this, done[k].code, nullptr);
    if (Points().PointExists(point)) found = static_cast<int>(k);
  }
  RebuildFigure(nullptr);
  return found;
}
