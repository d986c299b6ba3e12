#include "figwin/TKestWin.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "base/StatusCodes.h"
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
  // The dispatcher hands over the message's string id (400 + status); ErrorBox takes the status.
  return ::DispatchInput(Figure(), kind, input,
                         [this](int message) { ErrorBox(message - StatusMessageId(0).Number()); });
}

void TKestWin::ClearDocument() {
  TFuncWin::ClearDocument();
  Figure().ClearDocument();
  Figure().RebuildFigure(nullptr);
}

void TKestWin::FillAnchorList(Dialog& dialog, ControlId listId, int16_t currentAnchor) {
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

void TKestWin::HistoryLink::AfterCommit() {
  window_.StepCommitted();
  window_.RefreshMenuChecks(true);
}

void TKestWin::HistoryLink::AfterFinishStep() {
  window_.InvalidateLayer(1);
  window_.Invalidate();
}

void TKestWin::HistoryLink::SetModified() { window_.TFileMsgWin::SetModified(); }

// Traces, the animation loop and the measure texts.

namespace {
constexpr int kTraceWalkTimerId = 478;
constexpr int kTraceSliceMs = 30;

// FNV-1a over the values the kept trace drawing depends on.
class KeyHash {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ULL;
    }
  }
  void Int(int64_t value) { Bytes(&value, sizeof value); }
  // A Real by its value, in two doubles: the padding bytes of a long double are left out.
  void Number(Real value) {
    const double high = static_cast<double>(value);
    const double low = static_cast<double>(value - static_cast<Real>(high));
    Bytes(&high, sizeof high);
    Bytes(&low, sizeof low);
  }
  void Point(Point2 p) {
    Number(p.x);
    Number(p.y);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ULL;
};
}  // namespace

TraceHost::Poll TKestWin::PollTraceStop(Window::WorkScope* work) {
  // A window closed under the walk ends it, whoever reads the keys.
  if (work != nullptr && !work->LetEventsThrough()) return TraceHost::Poll::Stop;
  // An animation reads the keys itself.
  if (Animating()) return TraceHost::Poll::Continue;
  return PollAnimationKey() == kAcceleratorKeyCode ? TraceHost::Poll::Stop : TraceHost::Poll::Continue;
}

void TKestWin::ClearTraces() {
  traces_.clear();
  ForgetKeptTraces();
}

bool TKestWin::DrawAllTraces(PointLayer& layer, FigureModel& figure, Canvas& canvas, TraceDrawingHooks hooks) {
  if (traces_.empty()) return false;
  const bool animating = Animating();
  if (!animating) ShowAnimationStatus(STR_ANIMATION_QUIT_KEY);
  // The walk lets the events through between its steps, so that Q reaches it and the window may close under it.
  Window::WorkScope work(*this);
  if (!hooks.pollStop) hooks.pollStop = [this, &work] { return PollTraceStop(&work); };
  const bool stopped = DrawTraceList(layer, figure, canvas, traces_, hooks);
  if (!animating) UpdateCaption(false);
  return stopped;
}

bool TKestWin::RenderTrace(PointLayer& layer, FigureModel& figure, const TraceNode& node, TraceDrawingHooks hooks) {
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return false;
  bool stopped = false;
  {
    // As every output's walk: the events are let through, so that Q reaches it and the window may close under it.
    Window::WorkScope work(*this);
    if (!hooks.pollStop) hooks.pollStop = [this, &work] { return PollTraceStop(&work); };
    DeviceCanvas canvas(*dc, GetView(), PaperOutput());
    stopped = DrawTrace(layer, figure, canvas, node, hooks);
  }
  dc.reset();
  // A window closed under the walk shows nothing more.
  if (!IsCreated()) return stopped;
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
  // The kept traces hold the colours they were drawn in.
  if (refresh.background) ForgetKeptTraces();
  if (refresh.figure) InvalidateLayer(1);
  if (refresh.labels) InvalidateLayer(0);
  Invalidate();
}

void TKestWin::OnTimer(int id) {
  if (id == kTraceWalkTimerId) {
    TraceWalkTick();
    return;
  }
  if (!animation_.HandleTimer(id)) TFuncWin::OnTimer(id);
}

void TKestWin::CleanupWindow() {
  // A running animation ends with the window: its timer, capture and caption are put back first.
  animation_.Stop();
  EndTraceWalk();
  TFuncWin::CleanupWindow();
}

// The kept traces.

uint64_t TKestWin::TraceKey() {
  KeyHash hash;
  hash.Int(static_cast<int64_t>(traces_.size()));
  for (const TraceNode& node : traces_) {
    hash.Int(node.mode);
    hash.Int(node.driverKind);
    hash.Int(node.driver);
    hash.Int(node.tracedPoint);
    hash.Int(node.steps);
    hash.Int(node.colour);
    hash.Int(node.width);
    hash.Number(node.start);
    hash.Number(node.end);
  }
  FigureModel& figure = Figure();
  for (int p = 0; p < ANIMATION_PARAMETER_COUNT; ++p) hash.Number(figure.Evaluator().Parameters()[p].value);
  hash.Int(static_cast<int64_t>(figure.History().DoneList().size()));
  const PointTables& points = figure.Points();
  const PointArrays& arrays = points.Arrays();
  hash.Int(points.LastPoint());
  for (int i = 0; i <= points.LastPoint(); ++i) {
    const bool exists = points.PointExists(i);
    hash.Int(exists ? 1 : 0);
    if (!exists) continue;
    hash.Number(points.Definition(i).parameter);
    if (arrays.plane != nullptr && i < arrays.planeCount) hash.Point(arrays.plane[i]);
  }
  const View& view = GetView();
  hash.Int(view.PictureWidth());
  hash.Int(view.PictureHeight());
  hash.Int(view.OriginX());
  hash.Int(view.OriginY());
  hash.Point({view.WorldToScreenXReal(0), view.WorldToScreenYReal(0)});
  hash.Point(view.PixelsPerUnit());
  return hash.Value();
}

void TKestWin::DropKeptTraces() {
  traceWalk_.valid = false;
  traceWalk_.walker.reset();
  traceWalk_.index = 0;
  traceWalk_.building.Clear();
  traceWalk_.shown.Clear();
}

void TKestWin::ForgetKeptTraces() {
  DropKeptTraces();
  InvalidateLayer(2);
}

void TKestWin::PaintKeptTraces(Canvas& canvas) {
  if (!FigureShownWhole()) return;
  if (traces_.empty()) {
    if (!traceWalk_.shown.Empty()) DropKeptTraces();
    return;
  }
  if (!traceWalk_.valid || TraceKey() != traceWalk_.key) StartTraceWalk();
  traceWalk_.shown.Replay(canvas);
}

void TKestWin::StartTraceWalk() {
  traceWalk_.valid = false;  // the tick starts the walk over from the first trace
  if (traceWalk_.running) return;
  if (!SetTimer(kTraceWalkTimerId, 1)) return;
  traceWalk_.running = true;
  BeginCollectingKeys();
  if (!Animating()) ShowAnimationStatus(STR_ANIMATION_QUIT_KEY);
}

void TKestWin::EndTraceWalk() {
  if (!traceWalk_.running) return;
  traceWalk_.running = false;
  KillTimer(kTraceWalkTimerId);
  EndCollectingKeys();
  if (!Animating()) UpdateCaption(false);
}

void TKestWin::TraceWalkTick() {
  // An animation rebuilds the figure and reads the keys itself, a slow replay shows it partly built: the walk
  // waits for their end.
  if (!traceWalk_.running || Animating() || !FigureShownWhole()) return;
  if (traces_.empty()) {
    EndTraceWalk();
    return;
  }
  KeptTraceWalk& walk = traceWalk_;
  // Q, or an accelerator key, stops the walk; the figure is as its window shows it between slices.
  for (int key = PollAnimationKey(); key != 0; key = PollAnimationKey()) {
    if (key != kAcceleratorKeyCode) continue;
    if (!traceWalk_.running) return;  // the accelerator's command ended the walk itself
    walk.walker.reset();
    walk.index = traces_.size();
    walk.shown = std::move(walk.building);
    walk.building.Clear();
    EndTraceWalk();
    InvalidateLayer(2);
    Invalidate();
    return;
  }
  if (!walk.valid || TraceKey() != walk.key) {
    walk.valid = true;
    walk.key = TraceKey();
    walk.index = 0;
    walk.walker.reset();
    walk.building.Clear();
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTraceSliceMs);
  int steps = 0;
  const std::function<bool()> sliceOver = [&] {
    ++steps;
    if (traceSliceSteps_ > 0) return steps >= traceSliceSteps_;
    return std::chrono::steady_clock::now() >= deadline;
  };
  bool done = false;
  while (!done) {
    if (walk.index >= traces_.size()) {
      done = true;
      break;
    }
    if (!walk.walker) walk.walker.emplace(traces_[walk.index]);
    const TraceWalker::Result result = WalkTraceSlice(*walk.walker, walk.building, sliceOver);
    if (result == TraceWalker::Result::Paused) break;
    walk.walker.reset();
    if (result == TraceWalker::Result::Completed) {
      ++walk.index;
      if (walk.index < traces_.size() && sliceOver()) break;
      continue;
    }
    // Stopped (a full record) or gone: the traces after it are not walked.
    walk.index = traces_.size();
    done = true;
  }
  // The drawing belongs to the figure as the walk left it.
  walk.key = TraceKey();
  if (!done) return;
  walk.shown = std::move(walk.building);
  walk.building.Clear();
  EndTraceWalk();
  InvalidateLayer(2);
  Invalidate();
}

TraceWalker::Result TKestWin::WalkTraceSlice(TraceWalker& walker, TraceDrawingRecord& record,
                                             const std::function<bool()>& sliceOver) {
  (void)walker;
  (void)record;
  (void)sliceOver;
  return TraceWalker::Result::Completed;
}
