#pragma once
// The construction history, the point tables and the input dispatcher of a figure window; its traces, the
// animation loop and the measure texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "draw/TextList.h"
#include "figure/InputDispatcher.h"
#include "figure/Traces.h"
#include "figwin/AnimationLoopWindow.h"
#include "figwin/TFuncWin.h"
#include "figwin/TraceDrawing.h"
#include "platform/CommandRouting.h"

class DeviceContext;

class TKestWin : public CommandLayer<TKestWin, TFuncWin> {
 public:
  TKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TKestWin() override;

  static CommandTable<TKestWin> Commands();

  ConstructionHistory& History() { return Figure().History(); }
  const ConstructionHistory& History() const { return Figure().History(); }
  PointTables& Points() { return Figure().Points(); }
  const PointTables& Points() const { return Figure().Points(); }

  // Runs a new step through the step dispatcher and commits it on success; a failure shows its message and
  // leaves the history as it was. Returns the status.
  short ExecuteStep(const ConstructionStep& step);
  // kind 0 undoes the last step, kind > 0 only a last step of that code, kind < 0 redoes; 1 when done.
  int UndoRedoStep(int kind);
  // Replays the history and repaints.
  void RebuildAndRepaint();
  // Hands what the input dialog typed to the handler of the kind; a failure shows its message. True when the
  // handler succeeded.
  virtual bool DispatchInput(InputKind kind, const InputTexts& input);

  // A new figure: no steps, points, objects, measure texts or user functions.
  void ClearDocument() override;

  // Texts and pictures anchored to points: the anchor list holds the labels of the alive points in point order;
  // an anchor is a point number, placed at the point when it exists, else at the view centre.
  void FillAnchorList(Dialog& dialog, ControlId listId, int16_t currentAnchor) override;
  Point2 AnchorPoint(int16_t anchor) const override;
  // The first alive point drawn within 3 pixels of the device point: a hidden label first takes the next marker
  // kind, then the label is shown or hidden. False when no point is near.
  bool ToggleLabelAt(int x, int y);
  // -1 hides every label, 0 hides all when the last point's label is shown (else shows all), other modes show all.
  void ShowAllLabels(int mode);

  // Slots of the figure windows of each geometry, with their defaults.
  virtual void PaintFromLayers(DeviceContext& /*dc*/, int /*flags*/) {}
  virtual void DrawPointsAndTexts(Canvas& /*canvas*/) {}
  virtual void DrawFigureShapes(Canvas& /*canvas*/) {}
  virtual void DuplicatePoint(int /*point*/) {}
  virtual bool PointVisible(int /*point*/) const { return true; }
  virtual void RefreshDialogs() {}
  virtual void RefreshFaceDialog() {}
  // A new step was committed: the window takes over what its first run left for it (nothing in this layer).
  virtual void StepCommitted() {}
  virtual void FitViewToFigure(int /*mode*/) {}

  void CmUndo();
  void CmRedo();
  void CmKeepLabels();

 private:
  // What the history tells its window: protection, repaints and the modified flag.
  class HistoryLink : public HistoryHost {
   public:
    explicit HistoryLink(TKestWin& window) : window_(window) {}
    bool CheckPermission(int mask) override;
    void AfterUndoRedo() override;
    void AfterCommit() override;
    void AfterFinishStep() override;
    void SetModified() override;

   private:
    TKestWin& window_;
  };

  void CeUndo(CommandState& state) const;
  void CeRedo(CommandState& state) const;
  void CeKeepLabels(CommandState& state) const;

  HistoryLink historyLink_{*this};

 public:
  // Traces, the animation loop and the measure texts. The figure is handed in by the window kind that owns it.
  TraceList& Traces() { return traces_; }
  const TraceList& Traces() const { return traces_; }
  // Frees every trace; the background layer, which holds the drawn traces, goes stale.
  void ClearTraces();
  // Draws the traces in list order until one is stopped (Q, or an accelerator key, unless an animation runs,
  // which reads the keys itself). The caption shows "pritisni Q za prekid" meanwhile. True when stopped.
  bool DrawAllTraces(PointLayer& layer, FigureModel& figure, Canvas& canvas, TraceDrawingHooks hooks);
  // Draws one trace straight into the window's picture and shows it; the figure layer goes stale so that the next
  // paint draws it from the layers. True when the user stopped it.
  bool RenderTrace(PointLayer& layer, FigureModel& figure, const TraceNode& node, TraceDrawingHooks hooks);
  // The traces as the window's background shows them. The walk runs once for each state of the figure, its
  // traces and its view, on the window's timer in slices of a few hundredths of a second, and keeps what it draws;
  // Q (or an accelerator key) stops it, and what it kept until then is shown. Each paint draws the last finished
  // walk's drawing (starting a walk first when the figure has changed since), so no paint walks a trace.
  void PaintKeptTraces(Canvas& canvas);
  // Drops the kept drawing: the next paint walks the traces anew.
  void ForgetKeptTraces();
  bool WalkingTraces() const { return traceWalk_.running; }
  const TraceDrawingRecord& KeptTraces() const { return traceWalk_.shown; }
  // Tests: a slice of `steps` driver values in place of a slice of time (0 goes back to time).
  void SetTraceSliceSteps(int steps) { traceSliceSteps_ = steps; }
  // Starts the animation of parameter p; it runs on the window's timers until stopped or the window closes.
  bool RunAnimationLoop(AnimatedFigure& figure, int p, int mode, bool stopAt, Real stopValue,
                        std::function<void()> finished = {});
  bool Animating() const { return animation_.Animating(); }
  WindowAnimation& Animation() { return animation_; }
  TextList& ValueTexts() { return valueTexts_; }
  const TextList& ValueTexts() const { return valueTexts_; }
  int TextLineHeight() const { return textLineHeight_; }

  // The picker changed colour slot `refreshKind` of the figure: the layers that show it are redrawn.
  void ColorSlotChanged(int32_t refreshKind) override;

 protected:
  void OnTimer(int id) override;
  void CleanupWindow() override;
  // One slice of the kept walk of a trace, drawn as the window kind draws its figure; the default keeps nothing.
  virtual TraceWalker::Result WalkTraceSlice(TraceWalker& walker, TraceDrawingRecord& record,
                                             const std::function<bool()>& sliceOver);
  // False while the figure stands only partly built on purpose (a slow replay): no trace is walked or shown then.
  virtual bool FigureShownWhole() const { return true; }

 private:
  // The walk behind PaintKeptTraces: the traces, the figure and the view it was made for (a hash), the walk under
  // way into `building`, and the drawing of the last finished walk.
  struct KeptTraceWalk {
    uint64_t key = 0;
    bool valid = false;
    bool running = false;
    std::size_t index = 0;
    std::optional<TraceWalker> walker;
    TraceDrawingRecord building;
    TraceDrawingRecord shown;
  };

  // Between the steps of a trace: Q or an accelerator key stops it, unless an animation runs; under `work`, the
  // waiting events are let through first, and a window closed meanwhile stops it too.
  TraceHost::Poll PollTraceStop(Window::WorkScope* work);
  // What the kept drawing depends on: the traces, the points, the parameters, the history's length and the view.
  uint64_t TraceKey();
  void DropKeptTraces();
  void StartTraceWalk();
  void TraceWalkTick();
  void EndTraceWalk();

  TraceList traces_;
  KeptTraceWalk traceWalk_;
  int traceSliceSteps_ = 0;
  WindowKeyQueueSource keyQueue_{*this};
  WindowAnimation animation_{*this};
  TextList valueTexts_;
  int textLineHeight_ = 1;
  int16_t lastFigureColour_ = -1;
};
