#include "figwin/TToolDlg.h"

#include "figwin/TKest10Win.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

TToolDlg::TToolDlg(TKest10Win& window) : TDlg(&window, window.KindOfFigure().tools), window_(window) {}

void TToolDlg::SetupDialog() {
  TDlg::SetupDialog();
  // No rays on the sphere; the hyperbolic models have no coordinates tool.
  if (!window_.KindOfFigure().rayTool) ShowControl(TOOL_PALETTE::RAYS, false);
  if (!window_.KindOfFigure().coordinatesTool) ShowControl(TOOL_PALETTE::COORDINATES, false);
  ShowCurrentTool();
}

void TToolDlg::ShowCurrentTool() {
  // The palette's buttons stand in the order of the tools' commands.
  const int tool = window_.MouseToolMode();
  for (int k = 0; k < TOOL_PALETTE::TOOLS.Count(); ++k) SetChecked(TOOL_PALETTE::TOOLS.At(k), CM_TOOL_SEGMENTS + k == tool);
}

void TToolDlg::Cancel() {
  HideDialog();
  window_.RefreshMenuChecks(false);
}

void TToolDlg::OnControlChanged(ControlId id) {
  const int k = TOOL_PALETTE::TOOLS.IndexOf(id);
  if (k < 0 || !IsChecked(id)) return;
  window_.SetMouseToolMode(static_cast<int16_t>(CM_TOOL_SEGMENTS + k));
  window_.RefreshMenuChecks(false);
}
