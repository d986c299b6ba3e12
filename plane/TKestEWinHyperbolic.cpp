// The hyperbolic window's own commands: the change between the disk and the upper half-plane, the dialogs of the
// equidistant curves and horocycles, and the free copy of a point.
#include <string>

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKestEWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The modes of the line suggestion: a line and a point off it, and a line with its second listed point.
constexpr int kLineAndPointOff = 1;
constexpr int kLineAndItsPoint = 3;

}  // namespace

void TKestEWin::CmUpperHalfPlane() {
  if (KindOfFigure().model != nullptr) SwitchHyperbolicModel(*KindOfFigure().model == HyperbolicModel::Disk);
}

// The item names the model it switches to.
std::string TKestEWin::ModelSwitchText() const {
  return ResourceStringOrEmpty(HalfPlaneFlag() ? STR_DISK_INTERIOR : STR_UPPER_HALF_PLANE);
}

void TKestEWin::CeUpperHalfPlane(CommandState& state) const {
  state.enabled = KindOfFigure().model != nullptr;
  state.text = ModelSwitchText();
}

void TKestEWin::SwitchHyperbolicModel(bool halfPlane) {
  const HyperbolicModel* model = KindOfFigure().model;
  if (model == nullptr || (*model == HyperbolicModel::HalfPlane) == halfPlane) return;
  // The replay reads the free points' places from their slots: mapped, they give the same figure in the other
  // model. The places of derived points are computed anew.
  Point2* places = Points().Arrays().plane;
  const auto map = [halfPlane](Point2& p) { halfPlane ? DiskToHalfPlane(p) : HalfPlaneToDisk(p); };
  for (int i = 0; i <= Points().LastPoint(); ++i) map(places[i]);
  if (rotationCentreSet_) map(rotationCentre_);
  Figure().SetHyperbolicModel(halfPlane ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk);
  GetMenu().SetText(CM_UPPER_HALF_PLANE, ModelSwitchText());
  // The trail's places belong to the model they were recorded in.
  ClearTrail();
  SetDefaultHyperbolicView();
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  RefreshMenuChecks(true);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKestEWin::OpenHyperbolicCurveDialog(bool horocycle) {
  std::string line;
  std::string point;
  const int wanted = horocycle ? kLineAndItsPoint : kLineAndPointOff;
  if (KindOfFigure().model == nullptr || !SuggestLineLabels(Figure(), wanted, line, &point)) return;
  const FigureObjectTables& objects = Figure().Objects();
  if ((horocycle ? objects.horocycles : objects.hypercycles).Full()) return;
  ShowInputDialog(horocycle ? InputDialogId::Horocycle : InputDialogId::Equidistant, {line, point, "", "", ""});
}

void TKestEWin::CmEquidistantCurve() { OpenHyperbolicCurveDialog(false); }

void TKestEWin::CmHorocycle() { OpenHyperbolicCurveDialog(true); }

void TKestEWin::CeEquidistantCurve(CommandState& state) const {
  state.enabled = KindOfFigure().model != nullptr && SuggestsLines(kLineAndPointOff);
}

void TKestEWin::CeHorocycle(CommandState& state) const {
  state.enabled = KindOfFigure().model != nullptr && SuggestsLines(kLineAndItsPoint);
}

void TKestEWin::DuplicatePoint(int point) {
  PointTables& points = Points();
  if (!points.PointExists(point)) return;
  if (points.LastPoint() >= LAST_POINT_SLOT || points.LowestFreeLabel() < 0) {
    ErrorBox(ERR_OUT_OF_LABELS);
    return;
  }
  // The free point's step takes its place from the next slot, so that a replay finds it there too.
  points.Arrays().plane[points.LastPoint() + 1] = Figure().Plane(point);
  ConstructionStep step;
  NewConstructionStep(step, STEP_FREE_POINT);
  ExecuteStep(step);
}
