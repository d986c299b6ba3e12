// The space window's rotation animation: its solids turn on the spot, one frame per tick of the window's timer,
// while the keys typed meanwhile steer it; at the end the figure is exactly as it was before.
#include <algorithm>

#include "resources/StringIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"

void TKestRMWin::CeUnitRotation(CommandState& state) const { state.enabled = Space().SolidGroupCounter() > 0; }

void TKestRMWin::CmUnitRotation() {
  if (rotating_ || Space().SolidGroupCounter() <= 0) return;
  if (!SetTimer(kRotationTimerId, std::max<int32_t>(1, AnimationDelay()))) return;
  rotating_ = true;
  // Rebuilt with every solid one body, turning about its own centre.
  Space().SetSolidsTurnWhole(true);
  Figure().RebuildFigure(nullptr);
  rotation_.Begin(Space());
  ShowAnimationStatus(STR_ANIMATION_TURNING_KEYS);
  SetCapture();
  // Keys typed from now on steer the animation; those typed before do not count.
  BeginCollectingKeys();
  PendingKeys().Clear();
}

void TKestRMWin::OnTimer(int id) {
  if (id != kRotationTimerId) {
    TKestQWin::OnTimer(id);
    return;
  }
  if (!rotating_) {
    KillTimer(kRotationTimerId);
    return;
  }
  RotationFrame();
}

void TKestRMWin::RotationFrame() {
  rotation_.Frame(Space(), Space().Random());
  InvalidateLayer(kBackgroundLayer);
  ProjectAllPoints(-1);
  UpdateRoundSurfaces(Space());
  RepaintNow();
  int32_t delay = AnimationDelay();
  const int key = PollAnimationKey();
  // An accelerator key has run its command, which ended the animation first.
  if (!rotating_) return;
  if (rotation_.HandleKey(key, delay) == RotationAnimation::KeyEffect::Quit) {
    EndRotation(true);
    return;
  }
  if (delay != AnimationDelay()) {
    SetAnimationDelay(delay);
    SetTimer(kRotationTimerId, std::max<int32_t>(1, delay));
  }
}

void TKestRMWin::EndRotation(bool repaint) {
  if (!rotating_) return;
  rotating_ = false;
  KillTimer(kRotationTimerId);
  ReleaseCapture();
  EndCollectingKeys();
  PendingKeys().Clear();
  rotation_.Restore(Space());
  Space().SetSolidsTurnWhole(false);
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  UpdateRoundSurfaces(Space());
  if (repaint) {
    InvalidateLayer(kBackgroundLayer);
    InvalidateLayer(kFigureLayer);
    RepaintNow();
  }
  UpdateCaption(false);
}

bool TKestRMWin::HandleCommand(int id) {
  if (rotating_) EndRotation(true);
  return CommandLayer::HandleCommand(id);
}

bool TKestRMWin::CanClose() {
  if (rotating_) EndRotation(true);
  return TKestQWin::CanClose();
}
