// Fills that a step makes for the plane window on its first run (the hyperbolic tessellation seed's triangles).
#include <algorithm>
#include <vector>

#include "commands/TFillDlg.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKestEWin.h"

void TKestEWin::StepCommitted() {
  std::vector<FillPolygon>& made = static_cast<PlaneFigure&>(Figure()).MadeFills();
  if (made.empty()) return;
  // Only the step that made them brings them: a replay with new random values makes them again without a commit.
  const StepList& done = History().DoneList();
  if (done.empty() || done.back().code != STEP_HYPERBOLIC_TILING_SEED) {
    made.clear();
    return;
  }
  std::vector<FillPolygon>& fills = Fills();
  const std::size_t room = FILL_LIST_MAX - std::min(FILL_LIST_MAX, fills.size());
  if (made.size() > room) made.resize(room);
  const int16_t colour = ColorSlotAt(FILL_COLOUR_SLOT).index;
  for (FillPolygon& fill : made) fill.color = colour;
  fills.insert(fills.begin(), made.begin(), made.end());
  made.clear();
  // Unbound, they are bound to the history at the next paint: to the step just committed, so that an undo hides
  // them and a redo shows them again.
  RenumberFills(fills);
  InvalidateLayer(kFigureLayer);
  RefreshFillDialog();
}
