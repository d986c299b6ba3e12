// Cutting chosen solids by a plane (PlaneCut.h) and removing the part on one side of it. The plane is given by
// its equation, by three points, by a point and the line it is perpendicular to, or by a point and two lines it
// is parallel to.
#include <array>
#include <string>

#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Vector3.h"
#include "base/TextUtilities.h"
#include "space/model/ImageCopy.h"
#include "space/model/PlaneCut.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;

bool ByDirections(const ConstructionStep& step) {
  return step.code == STEP_CUT_BY_EQUATION || step.code == STEP_CUT_REMOVE_SIDE_EQUATION;
}

// The plane of the step: 0, or 6 for an equation without a normal, 129 for points or directions that span no
// plane, or the status of a coefficient that does not evaluate.
short CuttingPlane(StepRun& run, Plane3& plane) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  const int mode = (ByDirections(step) ? 2 : 0) + (step.variant != 0 ? 1 : 0);
  if (mode == 0) {
    std::array<std::string, 6> parts;
    SplitCommaList(GetStepText(step), 4, parts);
    Real value[4] = {0, 0, 0, 0};
    short status = 0;
    for (int k = 0; k < 4; ++k) {
      ExprValue result;
      const short s = figure.Evaluator().EvaluateExpression(std::string_view(parts[static_cast<std::size_t>(k)]),
                                                            result);
      if (s > 0) status = s;
      value[k] = result.x;
    }
    if (status > 0) return status;
    Plane3 equation{value[0], value[1], value[2], value[3]};
    return SetPlaneFromEquation(equation, plane) ? short{0} : ERR_CONTRADICTORY_DATA;
  }
  const auto at = [&](int k) { return figure.Position(step.operands[k]); };
  const Point3 P0 = at(0);
  if (mode == 2) {
    const Point3 n = at(2) - at(1);
    Plane3 equation{n.x, n.y, n.z, Dot3(n, P0)};
    return SetPlaneFromEquation(equation, plane) ? short{0} : ERR_COLLINEAR_POINTS;
  }
  const Point3 P1 = mode == 1 ? at(1) : P0 + (at(2) - at(1));
  const Point3 P2 = mode == 1 ? at(2) : P0 + (at(4) - at(3));
  return SetPlaneThroughPoints(P0, P1, P2, plane) ? short{0} : ERR_COLLINEAR_POINTS;
}

HistoryTemplateId CutTemplate(const ConstructionStep& step) {
  if (!ByDirections(step)) return step.variant != 0 ? HT_CUT_BY_PLANE : HT_CUT_BY_EQUATION;
  // Through a point perpendicular to one line, or parallel to two: the point and the lines name the plane.
  return step.variant != 0 ? HT_CUT_BY_PARALLEL_PLANE : HT_CUT_BY_PERPENDICULAR_PLANE;
}

void ChoosePoints(StepRun& run) {
  std::string list(StepTextPiece(run.step, 2));
  Fig(run).Points().SelectPointsFromList(list);
}

short CutByPlane(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Plane3 plane;
  const short status = CuttingPlane(run, plane);
  if (status == 0) {
    ChoosePoints(run);
    PlaneCut cut(figure, plane);
    const short mark = run.step.pointMark;
    cut.Cut(run.step.operands[39] < 0, run.step.operands[CUT_HIDE_LABELS_OPERAND] < 0,
            mark >= 0 && mark <= LAST_POINT_SLOT ? mark : -1);
    NumberCopiedSurfaces(figure, run.step, CUT_SURFACE_ID_OPERAND, cut.AppendedSurfaces());
    run.Render(GetHistoryTemplate(CutTemplate(run.step)));
  }
  // Cut or not, the step ends at the point count it was made with, so later points keep their numbers.
  short& mark = run.step.pointMark;
  if (mark < 0 || mark > LAST_POINT_SLOT) {
    mark = static_cast<short>(figure.Points().LastPoint());
  } else {
    run.KeepSlots(mark - figure.Points().LastPoint());
  }
  return status;
}

short RemoveSide(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Plane3 plane;
  if (const short status = CuttingPlane(run, plane); status != 0) return status;
  const int reference = run.step.operands[ByDirections(run.step) ? 5 : 3];
  PlaneCut cut(figure, plane);
  PointTables& points = figure.Points();
  const int last = points.LastPoint();
  cut.Classify(last);
  const int side = cut.Side(reference);
  if (side == 0) return ERR_COPLANAR_POINTS;
  ChoosePoints(run);
  // Only the chosen points on the reference side go, and with them every face and round surface that stands on
  // one of them, so no face is left on a deleted point.
  std::vector<char> gone(static_cast<std::size_t>(last + 1), 0);
  for (int i = 0; i <= last; ++i) {
    gone[static_cast<std::size_t>(i)] = points.Alive(i) && points.Selected(i) && cut.Side(i) * side > 0 ? 1 : 0;
  }
  const auto goes = [&](int p) { return p >= 0 && p <= last && gone[static_cast<std::size_t>(p)] != 0; };
  for (int f = 0; f <= figure.LastFace(); ++f) {
    Face& face = figure.FaceAt(f);
    for (int k = 0; k < face.vertexCount && k < FACE_MAX_VERTICES; ++k) {
      if (goes(face.vertices[k])) face.exists = 0;
    }
  }
  // A disk lies in its plane through its centre and rim point; its axis point (a cone's apex, say) only gives its
  // direction, so a disk wholly on the kept side stays when that point goes.
  for (int s = 0; s <= figure.LastRoundSurface(); ++s) {
    RoundSurface& surface = figure.RoundSurfaceAt(s);
    for (int k = 0; k < surface.pointCount && k < 4; ++k) {
      if (IsDiskKind(surface.kind) && k == 1) continue;
      if (goes(surface.points[k])) surface.exists = 0;
    }
  }
  for (int i = 0; i <= last; ++i) {
    if (goes(i)) points.DeletePoint(i);
  }
  // The line names the reference vertex, which the cut through a point and directions keeps in operand 5.
  ConstructionStep shown = run.step;
  shown.operands[3] = static_cast<short>(reference);
  Fig(run).RenderHistory(run.line, GetHistoryTemplate(run.row.history), shown);
  return 0;
}

// The points of the plane: none for an equation (variant 0), three points otherwise; by directions a point and
// the line it is perpendicular to (variant 0) or a point and the two lines it is parallel to.
constexpr OperandSlot PlanePoint(int operand) { return op::Point(operand).Unless(0); }

constexpr StepRow kCutRows[] = {
    {.code = STEP_CUT_BY_PLANE,
     .operands = Operands(PlanePoint(0), PlanePoint(1), PlanePoint(2), op::Text(0), op::Text(1), op::Text(2)),
     .reserves = KeepsStoredCounts(), .execute = CutByPlane},
    {.code = STEP_CUT_REMOVE_SIDE,
     .operands = Operands(PlanePoint(0), PlanePoint(1), PlanePoint(2), op::Point(3), op::Text(0), op::Text(1),
                          op::Text(2)),
     .history = HT_CUT_REMOVE_SIDE, .reserves = KeepsStoredCounts(), .execute = RemoveSide},
    {.code = STEP_CUT_BY_EQUATION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), PlanePoint(3), PlanePoint(4), op::Text(2)),
     .reserves = KeepsStoredCounts(), .execute = CutByPlane},
    {.code = STEP_CUT_REMOVE_SIDE_EQUATION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), PlanePoint(3), PlanePoint(4), op::Point(5),
                          op::Text(2)),
     .history = HT_CUT_REMOVE_SIDE_EQUATION, .reserves = KeepsStoredCounts(), .execute = RemoveSide},
};

}  // namespace

StepFamily SpaceCutSteps() { return MakeStepFamily("space cuts", kCutRows); }
