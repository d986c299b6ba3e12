// The slow replay of the figure window: the history a step at a time, on the window's timer and key queue.
#include "figwin/TKest10Win.h"

#include "docwin/AnimationKey.h"
#include "docwin/Palette.h"
#include "figure/ConstructionHistory.h"
#include "figwin/PointDrawingColours.h"
#include "resources/StringIds.h"

namespace {

constexpr int kNextStepKey = ' ';
constexpr int kFinishKey = 'Q';

}  // namespace

void TKest10Win::ReplaySlowly() {
  if (slowReplay_ || Animating() || History().DoneList().empty()) return;
  if (!CheckPermission(HISTORY_PERMISSION_MASK)) return;
  if (!SetTimer(kSlowReplayTimerId, kSlowReplayIntervalMs)) return;
  slowReplay_ = true;
  ShowAnimationStatus(STR_ANIMATION_PAUSED_KEYS);
  // Keys typed from now on wait in the queue for the replay; those typed before do not count.
  BeginCollectingKeys();
  PendingKeys().Clear();
  // A paint meanwhile shows the part of the figure replayed so far.
  InvalidateLayer(kBackgroundLayer);
  Figure().BeginReplay(nullptr);
  slowReplayGeneration_ = Figure().ReplayGeneration();
  Figure().ReplayNextStep();
  PaintSlowReplayStep();
}

void TKest10Win::OnTimer(int id) {
  if (id == kSlowReplayTimerId) {
    SlowReplayTick();
    return;
  }
  TKest09Win::OnTimer(id);
}

int TKest10Win::AcceleratorCommandOf(const KeyPress& press) const {
  const AcceleratorResource* table = Accelerators();
  if (table == nullptr) return 0;
  for (int i = 0; i < table->count; ++i) {
    if (table->entries[i].key == press.key && table->entries[i].modifiers == press.modifiers) {
      return table->entries[i].command;
    }
  }
  return 0;
}

void TKest10Win::SlowReplayTick() {
  if (!slowReplay_) {
    KillTimer(kSlowReplayTimerId);
    return;
  }
  // Another replay (an undo, a drag, a read document) or a new step has made the figure whole meanwhile.
  if (!Figure().ReplayUnderWay() || Figure().ReplayGeneration() != slowReplayGeneration_) {
    EndSlowReplay();
    return;
  }
  while (std::optional<KeyPress> press = PendingKeys().Pop()) {
    if (const int command = AcceleratorCommandOf(*press); command != 0) {
      // The rest of the history first, so that the command acts on the whole figure.
      Figure().FinishReplay();
      EndSlowReplay();
      ExecuteCommand(command);
      return;
    }
    const int key = AnimationKeyCode(PendingKey{press->key, press->modifiers, press->character});
    if (key == kFinishKey || (key == kNextStepKey && Figure().ReplayStepsLeft() == 0)) {
      Figure().FinishReplay();
      EndSlowReplay();
      return;
    }
    if (key == kNextStepKey) {
      Figure().ReplayNextStep();
      PaintSlowReplayStep();
    }
  }
}

void TKest10Win::PaintSlowReplayStep() {
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return;
  ProjectAllPoints(-1);
  PaintBackground(*dc);
  {
    DeviceCanvas canvas(*dc, GetView());
    PaintFigureLayer(canvas);
    DrawPoints(FigurePointLayer(), canvas, -1, PaletteColor(ColorSlotAt(kFigureColourSlot).index));
  }
  dc.reset();
  ShowPicture();
}

void TKest10Win::EndSlowReplay() {
  KillTimer(kSlowReplayTimerId);
  if (!slowReplay_) return;
  slowReplay_ = false;
  EndCollectingKeys();
  PendingKeys().Clear();
  // Every layer is drawn anew from the whole figure.
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  UpdateCaption(false);
  RefreshMenuChecks(false);
}
