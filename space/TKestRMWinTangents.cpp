// The tangent cones of the space window's spheres through the pick-a-curve dialogs: the lists show the round
// surfaces, "Toč-sfera" makes the circle where the cone from a typed point touches the picked sphere and
// "Sfera-sfera" the two circles where the common tangent cone of two picked spheres touches them (the inner cone
// while "unutrašnja" is checked).
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "commands/TNonLinDlg.h"
#include "figure/StepCodes.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"
#include "space/TPointOnCircleDlg.h"

namespace {

// A list line is the surface's description, at most this long.
constexpr std::size_t kLineLength = 255;
// The points and the circles the tangent steps add.
constexpr int kPointConePoints = 2;
constexpr int kPointConeCircles = 1;
constexpr int kCommonConePoints = 4;
constexpr int kCommonConeCircles = 2;

// The dialog of the slot, made by `make` on first use; later uses list the surfaces anew. Null when it could not
// be made.
template <typename D, typename Make>
D* ShowTangentDialog(std::unique_ptr<D>& slot, Make make) {
  if (slot == nullptr) {
    slot = make();
    if (!slot->Create()) {
      slot.reset();
      return nullptr;
    }
    slot->SetTitle(ResourceStringOrEmpty(STR_TANGENT_CONE_CAPTION));
  } else {
    slot->RefreshLists();
  }
  slot->ShowDialog();
  return slot.get();
}

// The existing round surfaces of the kinds that `fits`.
int CountRoundSurfaces(const SpaceFigure& figure, bool (*fits)(short)) {
  int count = 0;
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    if (s.exists != 0 && fits(s.kind)) ++count;
  }
  return count;
}

}  // namespace

int TKestRMWin::SphereCount() const { return CountRoundSurfaces(Space(), IsSphereKind); }

int TKestRMWin::CircleCount() const { return CountRoundSurfaces(Space(), IsCircleLikeKind); }

bool TKestRMWin::FillCurveList(Dialog& dialog, ControlId listId, int /*kind*/) {
  dialog.ClearList(listId);
  const SpaceFigure& figure = Space();
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    std::string line = DescribeRoundSurface(figure, i, kLineLength);
    if (figure.RoundSurfaceAt(i).exists == 0) line += " [" + std::string(ResourceStringOrEmpty(STR_DELETED_MARK)) + "]";
    dialog.AddListItem(listId, line);
  }
  return dialog.ListCount(listId) > 0;
}

short TKestRMWin::PickedSphere(int index, const RoundSurface** sphere) const {
  if (index < 0) return ERR_CHOOSE;
  if (index > Space().LastRoundSurface()) return ERR_NOT_FOUND;
  const RoundSurface& s = Space().RoundSurfaceAt(index);
  if (s.exists == 0 || !IsSphereKind(s.kind)) return ERR_NOT_FOUND;
  *sphere = &s;
  return 0;
}

short TKestRMWin::MakeTangentsFromPoint(int curve, const std::string& point, int /*kind*/) {
  const RoundSurface* sphere = nullptr;
  if (const short refused = PickedSphere(curve, &sphere); refused != 0) return refused;
  const int apex = Points().FindPointByLabel(point);
  if (!Space().PointExists(apex)) return ERR_NOT_FOUND;
  ConstructionStep step;
  NewConstructionStep(step, STEP_SPHERE_TANGENTS_FROM_POINT, sphere->points[0], sphere->points[1],
                      static_cast<short>(apex));
  // A step that is made refreshes the dialogs; a refusal is shown by the dialog.
  return RunCreatingStep(step, Needs(kPointConePoints, 0, kPointConeCircles), AfterStep::Reproject, false);
}

short TKestRMWin::MakeCommonTangents(int a, int b, bool inner) {
  const RoundSurface* first = nullptr;
  const RoundSurface* second = nullptr;
  short refused = PickedSphere(a, &first);
  if (refused == 0) refused = PickedSphere(b, &second);
  if (refused == 0 && a == b) refused = ERR_NOTHING_TO_DO;
  if (refused != 0) return refused;
  ConstructionStep step;
  NewConstructionStep(step, STEP_SPHERE_COMMON_TANGENTS, first->points[0], first->points[1], second->points[0],
                      second->points[1]);
  step.variant = inner ? 1 : 0;
  return RunCreatingStep(step, Needs(kCommonConePoints, 0, kCommonConeCircles), AfterStep::Reproject, false);
}

void TKestRMWin::OpenPointCircleTangentsDialog() {
  TCurvPtDlg* dialog = ShowTangentDialog(pointConeDialog_, [this] { return std::make_unique<TCurvPtDlg>(*this, 0); });
  if (dialog != nullptr) dialog->SetControlText(CURVE_LISTS::PROMPT, ResourceStringOrEmpty(STR_FROM_APEX));
}

void TKestRMWin::OpenCircleTangentsDialog() {
  ShowTangentDialog(commonConeDialog_,
                    [this] { return std::make_unique<TCurvCurvDlg>(*this, STEP_SPHERE_COMMON_TANGENTS); });
}

void TKestRMWin::RefreshTangentDialogs() {
  if (pointConeDialog_ != nullptr && pointConeDialog_->IsCreated()) pointConeDialog_->RefreshLists();
  if (commonConeDialog_ != nullptr && commonConeDialog_->IsCreated()) commonConeDialog_->RefreshLists();
  if (pointOnCircleDialog_ != nullptr && pointOnCircleDialog_->IsCreated()) pointOnCircleDialog_->RefreshLists();
}

void TKestRMWin::DestroyTangentDialogs() {
  DestroyKeptDialogs(pointConeDialog_, commonConeDialog_, pointOnCircleDialog_);
}
