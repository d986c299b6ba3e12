#include "plane/PlaneFigure.h"

#include "figure/HistoryTemplateTable.h"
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
