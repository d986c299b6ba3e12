#include "figwin/TToolDlg.h"

#include "figwin/TKest10Win.h"
#include "resources/CommandIds.h"

TToolDlg::TToolDlg(TKest10Win& window) : TDlg(&window, window.KindOfFigure().tools), window_(window) {}

void TToolDlg::SetupDialog() {
  TDlg::SetupDialog();
  // No rays on the sphere; the hyperbolic models have no coordinates tool.
  if (!window_.KindOfFigure().rayTool) ShowControl(CM_TOOL_RAYS, false);
  if (!window_.KindOfFigure().coordinatesTool) ShowControl(CM_TOOL_COORDINATES, false);
  ShowCurrentTool();
}

void TToolDlg::ShowCurrentTool() {
  const int tool = window_.MouseToolMode();
  for (int id = TOOL_FIRST; id <= TOOL_LAST; ++id) SetChecked(id, id == tool);
}

void TToolDlg::Cancel() {
  HideDialog();
  window_.RefreshMenuChecks(false);
}

void TToolDlg::OnControlChanged(int id) {
  if (id < TOOL_FIRST || id > TOOL_LAST || !IsChecked(id)) return;
  window_.SetMouseToolMode(static_cast<int16_t>(id));
  window_.RefreshMenuChecks(false);
}
