#include "plane/PlaneFigure.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepDispatcher.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

constexpr std::size_t kFreePointLineLimit = 255;
constexpr std::size_t kCoordinatesTextLimit = 40;
constexpr Real kDirectionUnit = 0.0001;

// The point at hyperbolic distance r from m, before it is turned about m: straight up in the half-plane; in the
// disk outward along the diameter through m (along the x axis when m is the centre). False when it would lie on
// or beyond the edge of the model.
bool HyperbolicPointAtRadius(HyperbolicModel model, Point2 m, Real r, Point2& q) {
  const Real grow = std::exp(r);
  if (model == HyperbolicModel::HalfPlane) {
    q = {m.x, m.y * grow};
    return std::isfinite(q.y);
  }
  const Real squared = m.x * m.x + m.y * m.y;
  const Real rho = squared < EPS_ZERO ? Real{0} : std::sqrt(squared);
  const Real e = grow * (1 + rho);
  const Real length = (e + rho - 1) / (e + 1 - rho);
  if (!std::isfinite(length) || length >= 1 - EPS_ZERO) return false;
  q = rho == 0 ? Point2{length, 0} : Point2{m.x / rho * length, m.y / rho * length};
  return true;
}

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
    historyLine->Assign(ResourceStringOrEmpty(STR_MOVABLE));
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

short PlaneFigure::ExecuteCircleCentreRadius(TextBuffer* historyLine) {
  const ConstructionStep* step = History().CurrentStep();
  const short centre = step != nullptr ? step->operands[0] : short{-1};
  Real radius = 0;
  short status = step != nullptr && EvaluatePiece(0, radius) ? short{0} : STATUS_NOT_EVALUATED;
  if (status == 0 && radius < EPS_ZERO) status = STATUS_NOT_POSITIVE;
  if (!Points().PointExists(centre)) status = STATUS_OBJECT_MISSING;
  if (Objects().circles.Full()) status = STATUS_TABLE_FULL;
  Point2 q;
  if (status == 0) {
    const Point2 m = Plane(centre);
    const Real direction = step->operands[1];
    if (IsHyperbolic(Geometry())) {
      const HyperbolicModel model = ModelOf(Geometry());
      Point2 start;
      if (HyperbolicPointAtRadius(model, m, radius, start)) {
        HyperbolicRotate(model, m, start, direction, q);
      } else {
        status = ERR_OUT_OF_RANGE;
      }
    } else {
      Point2 offset;
      PolarToPoint2(radius, 2 * PI * kDirectionUnit * direction, offset);
      q = {m.x + offset.x, m.y + offset.y};
    }
  }
  if (status == 0 && Points().AddPlanePoint(q, -1, -1) < 0) status = STATUS_TABLE_FULL;
  if (status != 0) {
    AdjustObjectCounts(1, 0, 1, 0, 0);
    return status;
  }
  const short point = static_cast<short>(Points().LastPoint());
  CircleRecord* circle = Objects().circles.Append();
  InitCircleRecord(*circle, centre, point, 360, -1, -1);
  SetCurrentPen(step->operands[3], step->operands[4], step->operands[5]);
  circle->pen = CurrentPen();
  Objects().circleRadii[static_cast<std::size_t>(Objects().circles.Last())] = PointDistance(centre, point);
  if (historyLine != nullptr) {
    RenderHistoryTemplate(historyLine, GetHistoryTemplate(HT_CIRCLE_CENTRE_RADIUS), kFreePointLineLimit, nullptr, 0,
                          {step, &Points(), nullptr});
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
