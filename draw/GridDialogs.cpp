/*
 * Passes the buttons of both dialogs on to the grid window, which does the work.
 */
#include "draw/GridDialogs.h"

#include "draw/TGridWin.h"
#include "resources/ControlIds.h"

TGridDlg::TGridDlg(TGridWin& window, DialogName resource) : KeptWindowDialog(window, resource) {}

DialogButtons<TGridDlg> TGridDlg::Buttons() {
  static constexpr DialogButton<TGridDlg> kButtons[] = {{GRID::APPLY, &TGridDlg::Apply}};
  return kButtons;
}

void TGridDlg::SetupDialog() {
  screenWidth_ = CurrentBackend().Screen().width;
  // Kept at 1 or more, as lengths are percentages of it, and set before the window fills the
  // dialog.
  if (screenWidth_ < 1) screenWidth_ = 1;
  TDlg::SetupDialog();
  window_.FillGridDialog(*this);
}

void TGridDlg::Apply() { window_.CmApplyGridDialog(); }

TViewDlg::TViewDlg(TGridWin& window, DialogName resource) : KeptWindowDialog(window, resource) {}

void TViewDlg::Ok() { window_.ApplyViewDialog(); }
