#pragma once
// The step layer of a figure window: the object tables and the base step executors of the window's figure, and the
// step dispatcher that sends each step to them. The executors live in the figure (figure/BaseFigure and the
// figures of each geometry), so they are tested without a window; this layer forwards to them.
#include "figure/StepDispatcher.h"
#include "figwin/TKestWin.h"

class TextBuffer;

// The layer adds no command of its own, so it routes none: commands pass straight to TKestWin's table.
class TKest09Win : public TKestWin {
 public:
  using TKestWin::TKestWin;

  FigureObjectTables& Objects() { return Figure().Objects(); }
  const FigureObjectTables& Objects() const { return Figure().Objects(); }

  // Runs the current step's executor; the status, or 9 with "nemoguć korak" for a code without one.
  short DispatchStep(StepCode code, TextBuffer* historyLine) { return ::DispatchStep(Figure(), code, historyLine); }
  void SetCurrentPen(short colour, short width, short style) { Figure().SetCurrentPen(colour, width, style); }
  void AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles) {
    Figure().AdjustObjectCounts(points, segments, circles, hypercycles, horocycles);
  }
};
