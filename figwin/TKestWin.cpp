#include "figwin/TKestWin.h"

#include <cstdlib>
#include <vector>

#include "draw/DeviceCanvas.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/PointScreenHelpers.h"

#include "platform/Dialog.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

TKestWin::TKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {
  Figure().SetWindowHost(&historyLink_);
  // One list of measure texts: the window's, whose expressions the figure renames with the labels.
  Figure().SetMeasureTextLender([this](const std::function<void(std::string&)>& visit) {
    for (TextItem& item : valueTexts_) {
      if (item.visible != 0) visit(item.text);
    }
  });
  SetPendingKeySource(&keyQueue_);
  anchorsAvailable = true;  // texts and pictures may hang on the figure's points
}

TKestWin::~TKestWin() {
  Figure().SetMeasureTextLender(nullptr);
  Figure().SetWindowHost(nullptr);
}

CommandTable<TKestWin> TKestWin::Commands() {
  static constexpr CommandEntry<TKestWin> kTable[] = {
      {CM_UNDO, &TKestWin::CmUndo, &TKestWin::CeUndo},
      {CM_REDO, &TKestWin::CmRedo, &TKestWin::CeRedo},
      {CM_KEEP_LABELS, &TKestWin::CmKeepLabels, &TKestWin::CeKeepLabels},
  };
  return kTable;
}

short TKestWin::ExecuteStep(const ConstructionStep& step) {
  const short status = Figure().ExecuteNewStep(step);
  if (status > 0) ErrorBox(status);
  return status;
}

int TKestWin::UndoRedoStep(int kind) { return History().UndoRedoStep(kind); }

void TKestWin::RebuildAndRepaint() {
  Figure().RebuildFigure(nullptr);
  InvalidateLayer(1);
  Invalidate();
}

bool TKestWin::DispatchInput(InputKind kind, const InputTexts& input) {
  return ::DispatchInput(Figure(), kind, input, [this](int status) { ErrorBox(status); });
}

void TKestWin::ClearDocument() {
  TFuncWin::ClearDocument();
  Figure().ClearDocument();
  Figure().RebuildFigure(nullptr);
}

void TKestWin::FillAnchorList(Dialog& dialog, int listId, int16_t currentAnchor) {
  const AnchorList list = ::FillAnchorList(Points(), currentAnchor);
  dialog.ClearList(listId);
  std::vector<int16_t>& table = AnchorTable();
  for (std::size_t row = 0; row < list.labels.size() && row < table.size(); ++row) {
    dialog.AddListItem(listId, list.labels[row]);
    table[row] = static_cast<int16_t>(list.points[row]);
  }
  if (list.selected >= 0) dialog.SelectListItem(listId, list.selected);
}

Point2 TKestWin::AnchorPoint(int16_t anchor) const { return Points().AnchorPoint(anchor, GetView().Centre()); }

bool TKestWin::ToggleLabelAt(int x, int y) {
  constexpr int kReach = 3;
  PointTables& pts = Points();
  const DeviceSize client = ClientPictureSize();
  for (int i = 0; i <= pts.LastPoint(); ++i) {
    if (!pts.PointExists(i)) continue;
    const ScreenPosition& at = pts.Screen(i);
    if (at.x < 0 || at.y < 0 || at.x >= client.width || at.y >= client.height) continue;
    if (std::abs(at.x - x) > kReach || std::abs(at.y - y) > kReach) continue;
    PointLabelRecord& label = pts.LabelRecord(i);
    if (label.shown == 0) label.marker = static_cast<short>((label.marker + 1) % MARKER_KIND_COUNT);
    label.shown = label.shown != 0 ? 0 : 1;
    InvalidateLayer(0);
    Invalidate();
    return true;
  }
  return false;
}

void TKestWin::ShowAllLabels(int mode) {
  Points().ShowAllLabels(mode);
  InvalidateLayer(0);
  Invalidate();
  SetModified();
}

void TKestWin::CmUndo() { UndoRedoStep(0); }

void TKestWin::CmRedo() { UndoRedoStep(-1); }

void TKestWin::CmKeepLabels() {
  History().SetKeepLabels(!History().KeepLabels());
  RefreshMenuChecks(true);
}

void TKestWin::CeUndo(CommandState& state) const { state.enabled = History().DoneList().size() >= 2; }

void TKestWin::CeRedo(CommandState& state) const { state.enabled = !History().RedoList().empty(); }

void TKestWin::CeKeepLabels(CommandState& state) const { state.checked = History().KeepLabels(); }

bool TKestWin::HistoryLink::CheckPermission(int mask) {
  return window_.TFileMsgWin::CheckPermission(static_cast<int16_t>(mask));
}

void TKestWin::HistoryLink::AfterUndoRedo() {
  if (window_.Figure().Dimension() == 3) {
    window_.ProjectAllPoints(-1);
  } else {
    window_.FitViewToFigure(1);
  }
  window_.InvalidateLayer(1);
  window_.Invalidate();
  window_.RefreshDialogs();
  window_.RefreshFaceDialog();
  window_.RefreshMenuChecks(true);
}

void TKestWin::HistoryLink::AfterCommit() { window_.RefreshMenuChecks(true); }

void TKestWin::HistoryLink::AfterFinishStep() {
  window_.InvalidateLayer(1);
  window_.Invalidate();
}

void TKestWin::HistoryLink::SetModified() { window_.TFileMsgWin::SetModified(); }

// Traces, the animation loop and the measure texts.

TraceHost::Poll TKestWin::PollTraceStop() {
  // An animation reads the keys itself.
  if (Animating()) return TraceHost::Poll::Continue;
  return PollAnimationKey() == kAcceleratorKeyCode ? TraceHost::Poll::Stop : TraceHost::Poll::Continue;
}

void TKestWin::ClearTraces() {
  traces_.clear();
  InvalidateLayer(2);
}

bool TKestWin::DrawAllTraces(PointLayer& layer, FigureModel& figure, Canvas& canvas, TraceDrawingHooks hooks) {
  if (traces_.empty()) return false;
  const bool animating = Animating();
  if (!animating) ShowAnimationStatus(STR_ANIMATION_QUIT_KEY);
  if (!hooks.pollStop) hooks.pollStop = [this] { return PollTraceStop(); };
  BeginCollectingKeys();
  const bool stopped = DrawTraceList(layer, figure, canvas, traces_, hooks);
  EndCollectingKeys();
  if (!animating) UpdateCaption(false);
  return stopped;
}

bool TKestWin::RenderTrace(PointLayer& layer, FigureModel& figure, const TraceNode& node, TraceDrawingHooks hooks) {
  if (!hooks.pollStop) hooks.pollStop = [this] { return PollTraceStop(); };
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return false;
  BeginCollectingKeys();
  bool stopped = false;
  {
    DeviceCanvas canvas(*dc, GetView(), PaperOutput());
    stopped = DrawTrace(layer, figure, canvas, node, hooks);
  }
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
