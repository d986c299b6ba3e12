#pragma once
// The circle chooser of the plane windows (resource SELCIRC): the figure's circles, one line each, the deleted ones
// marked. OK stores the chosen circle's index: the selected line, or the only line without a selection; with no
// circle listed, or several and none selected, the dialog stays open.
#include "shell/TDlg.h"

class TKestEWin;

class TSelCircDlg : public TDlg {
 public:
  // `chosen` receives the circle's index when the dialog closes with OK; it is left alone otherwise.
  TSelCircDlg(TKestEWin& window, short* chosen);

 protected:
  void SetupDialog() override;
  bool CanClose() override;

 private:
  TKestEWin& window_;
  short* chosen_;
};
