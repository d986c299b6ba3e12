/*
 * Runs a builder's step on the figure and, once it is committed, brings the window up to date as
 * far as the caller asks.
 */
#include "space/TKestPSWin.h"

short TKestPSWin::RunCreatingStep(const ConstructionStep& step, const StepNeeds& needs, AfterStep after,
                                  bool showFailure) {
  // The leading :: picks the free function; without it the member's own name would be found first.
  const short status = ::RunCreatingStep(Space(), step, needs);
  if (status > 0) {
    if (showFailure) ShowStatus(status);
    return status;
  }
  switch (after) {
    case AfterStep::FitView:
      RefreshFaceDialog();
      FitViewToFigure(1);
      break;
    case AfterStep::Reproject:
      ProjectAllPoints(-1);
      RefreshDialogs();
      InvalidateLayer(kFigureLayer);
      Invalidate();
      break;
    case AfterStep::Repaint:
      InvalidateLayer(kFigureLayer);
      Invalidate();
      break;
  }
  return status;
}
