#include "figwin/TKestWin.h"

#include "figwin/PointDrawingColours.h"
#include "figwin/PointScreenHelpers.h"
#include "platform/Dialog.h"

TKestWin::TKestWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {
  SetPendingKeySource(&keyQueue_);
}

TKestWin::~TKestWin() = default;

CommandTable<TKestWin> TKestWin::Commands() { return {}; }

// Traces, the animation loop and the measure texts.

namespace {
constexpr int kStatusQuitOnly = 1;  // "pritisni Q za prekid"
}  // namespace

TraceHost::Poll TKestWin::PollTraceStop() {
  // An animation reads the keys itself.
  if (Animating()) return TraceHost::Poll::Continue;
  return PollAnimationKey() == kAcceleratorKeyCode ? TraceHost::Poll::Stop : TraceHost::Poll::Continue;
}

void TKestWin::ClearTraces() {
  traces_.clear();
  InvalidateLayer(2);
}

bool TKestWin::DrawAllTraces(PointLayer& layer, FigureModel& figure, DeviceContext& dc, TraceDrawingHooks hooks) {
  if (traces_.empty()) return false;
  const bool animating = Animating();
  if (!animating) ShowAnimationStatus(kStatusQuitOnly, -1, 0);
  if (!hooks.pollStop) hooks.pollStop = [this] { return PollTraceStop(); };
  BeginCollectingKeys();
  const bool stopped = DrawTraceList(layer, figure, dc, traces_, hooks);
  EndCollectingKeys();
  if (!animating) UpdateCaption(false);
  return stopped;
}

bool TKestWin::RenderTrace(PointLayer& layer, FigureModel& figure, const TraceNode& node, TraceDrawingHooks hooks) {
  if (!hooks.pollStop) hooks.pollStop = [this] { return PollTraceStop(); };
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return false;
  BeginCollectingKeys();
  const bool stopped = DrawTrace(layer, figure, *dc, node, hooks);
  EndCollectingKeys();
  dc.reset();
  InvalidateLayer(1);
  ShowPicture();
  return stopped;
}

bool TKestWin::RunAnimationLoop(AnimatedFigure& figure, int p, int mode, bool stopAt, Real stopValue,
                                std::function<void()> finished) {
  return animation_.Run(figure, p, mode, stopAt, stopValue, std::move(finished));
}

void TKestWin::FillAnchorList(Dialog& dialog, int listId, int16_t currentAnchor) {
  if (anchorPoints_ == nullptr) {
    TFuncWin::FillAnchorList(dialog, listId, currentAnchor);
    return;
  }
  const AnchorList list = ::FillAnchorList(*anchorPoints_, currentAnchor);
  dialog.ClearList(listId);
  std::vector<int16_t>& table = AnchorTable();
  for (std::size_t row = 0; row < list.labels.size(); ++row) {
    dialog.AddListItem(listId, list.labels[row]);
    if (row < table.size()) table[row] = static_cast<int16_t>(list.points[row]);
  }
  if (list.selected >= 0) dialog.SelectListItem(listId, list.selected);
}

void TKestWin::ColorSlotChanged(int32_t refreshKind) {
  const ColourSlotRefresh refresh =
      FigureColourSlotChanged(*this, refreshKind, !valueTexts_.empty(), lastFigureColour_);
  if (!refresh.handled || refreshKind == kBackgroundColourSlot) TFuncWin::ColorSlotChanged(refreshKind);
  if (!refresh.handled) return;
  if (refresh.background) InvalidateLayer(2);
  if (refresh.figure) InvalidateLayer(1);
  if (refresh.labels) InvalidateLayer(0);
  Invalidate();
}

void TKestWin::OnTimer(int id) {
  if (!animation_.HandleTimer(id)) TFuncWin::OnTimer(id);
}

void TKestWin::CleanupWindow() {
  // A running animation ends with the window: its timer, capture and caption are put back first.
  animation_.Stop();
  TFuncWin::CleanupWindow();
}
