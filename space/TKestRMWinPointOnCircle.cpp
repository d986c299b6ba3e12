// The space window's point on a circle: the "točka na kružnici" dialog over the window's round surfaces.
#include <memory>

#include "space/TKestRMWin.h"
#include "space/TPointOnCircleDlg.h"

void TKestRMWin::CePointOnCircle3D(CommandState& state) const {
  state.enabled = CircleCount() > 0 && Space().HasRoomForPoints(1);
}

void TKestRMWin::CmPointOnCircle3D() {
  if (pointOnCircleDialog_ == nullptr) {
    pointOnCircleDialog_ = std::make_unique<TPointOnCircleDlg>(*this);
    if (!pointOnCircleDialog_->Create()) {
      pointOnCircleDialog_.reset();
      return;
    }
  } else {
    pointOnCircleDialog_->RefreshLists();
  }
  pointOnCircleDialog_->ShowDialog();
}
