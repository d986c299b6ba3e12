#include "space/TKestPSWin.h"

TKestPSWin::TKestPSWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TKestPSWin::~TKestPSWin() = default;

CommandTable<TKestPSWin> TKestPSWin::Commands() { return {}; }

short TKestPSWin::RunNewStep(const ConstructionStep& step) {
  const int before = Points().LastPoint();
  const short status = ExecuteStep(step);
  if (status > 0) {
    const int added = Points().LastPoint() - before;
    if (added > 0) AdjustObjectCounts(-added, 0, 0, 0, 0);
    return status;
  }
  RefreshFaceDialog();
  FitViewToFigure(1);
  return status;
}
