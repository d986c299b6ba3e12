#include "draw/GridDialogs.h"

#include "draw/TGridWin.h"
#include "resources/ControlIds.h"

TGridDlg::TGridDlg(TGridWin& window, DialogName resource) : TDlg(&window, resource), window_(window) {}

void TGridDlg::SetupDialog() {
  screenWidth_ = CurrentBackend().Screen().width;
  if (screenWidth_ < 1) screenWidth_ = 1;
  TDlg::SetupDialog();
  window_.FillGridDialog(*this);
}

bool TGridDlg::HandleButton(ControlId id) {
  if (id != GRID::APPLY) return false;
  window_.CmApplyGridDialog();
  return true;
}

TViewDlg::TViewDlg(TGridWin& window, DialogName resource) : TDlg(&window, resource), window_(window) {}

void TViewDlg::Ok() { window_.ApplyViewDialog(); }
