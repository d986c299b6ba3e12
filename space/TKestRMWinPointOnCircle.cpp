// The space window's point on a circle: the "točka na kružnici" dialog over the window's round surfaces.
#include <memory>

#include "space/TKestRMWin.h"
#include "platform/DialogOnFirstUse.h"
#include "space/TPointOnCircleDlg.h"

void TKestRMWin::CePointOnCircle3D(CommandState& state) const {
  state.enabled = CircleCount() > 0 && Space().HasRoomForPoints(1);
}

void TKestRMWin::CmPointOnCircle3D() {
  const bool kept = pointOnCircleDialog_ != nullptr;
  if (DialogOnFirstUse(pointOnCircleDialog_, *this) == nullptr) return;
  if (kept) pointOnCircleDialog_->RefreshLists();
  pointOnCircleDialog_->ShowDialog();
}
