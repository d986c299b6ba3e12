#pragma once
// The construction history, the point tables, the input dispatcher, traces, the animation loop and the drawing of
// points, labels and value texts.
#include <string>

#include "draw/TextList.h"
#include "figure/Traces.h"
#include "figwin/AnimationLoopWindow.h"
#include "figwin/TFuncWin.h"
#include "figwin/TraceDrawing.h"
#include "platform/CommandRouting.h"

class TKestWin : public CommandLayer<TKestWin, TFuncWin> {
 public:
  TKestWin(Window* parent, const std::string& title);
  ~TKestWin() override;

  static CommandTable<TKestWin> Commands();

  // Traces, the animation loop and the measure texts. The figure is handed in by the window kind that owns it.
 public:
  TraceList& Traces() { return traces_; }
  // Frees every trace; the background layer, which holds the drawn traces, goes stale.
  void ClearTraces();
  // Draws the traces in list order until one is stopped (Q, or an accelerator key, unless an animation runs,
  // which reads the keys itself). The caption shows "pritisni Q za prekid" meanwhile. True when stopped.
  bool DrawAllTraces(PointLayer& layer, FigureModel& figure, DeviceContext& dc, TraceDrawingHooks hooks);
  // Draws one trace straight into the window's picture and shows it; the figure layer goes stale so that the next
  // paint draws it from the layers. True when the user stopped it.
  bool RenderTrace(PointLayer& layer, FigureModel& figure, const TraceNode& node, TraceDrawingHooks hooks);
  // Starts the animation of parameter p; it runs on the window's timers until stopped or the window closes.
  bool RunAnimationLoop(AnimatedFigure& figure, int p, int mode, bool stopAt, Real stopValue,
                        std::function<void()> finished = {});
  bool Animating() const { return animation_.Animating(); }
  WindowAnimation& Animation() { return animation_; }
  TextList& ValueTexts() { return valueTexts_; }
  int TextLineHeight() const { return textLineHeight_; }
  void SetTextLineHeight(int height) { textLineHeight_ = height; }

  // The figure's point tables for the anchor list of the free-text dialog (not owned; none: the free-text
  // layer's empty list). Texts can be anchored to points while there are tables.
  void SetAnchorPoints(const PointTables* points) {
    anchorPoints_ = points;
    anchorsAvailable = points != nullptr;
  }
  // The labels of the alive points in point order; the anchor table maps each line to its point.
  void FillAnchorList(Dialog& dialog, int listId, int16_t currentAnchor) override;
  // The picker changed colour slot `refreshKind` of the figure: the layers that show it are redrawn.
  void ColorSlotChanged(int32_t refreshKind) override;

 protected:
  void OnTimer(int id) override;
  void CleanupWindow() override;

 private:
  // Between the steps of a trace: Q or an accelerator key stops it, unless an animation runs.
  TraceHost::Poll PollTraceStop();

  TraceList traces_;
  WindowKeyQueueSource keyQueue_{*this};
  WindowAnimation animation_{*this};
  TextList valueTexts_;
  int textLineHeight_ = 1;
  int16_t lastFigureColour_ = -1;
  const PointTables* anchorPoints_ = nullptr;
};
