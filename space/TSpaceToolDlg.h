#pragma once
// The base of the space window's small modeless tool dialogs: made for the window they build in, and only hidden
// by "zatvori" and Escape, so that the window shows the same dialog again.
#include "shell/TDlg.h"

class TKestQWin;

class TSpaceToolDlg : public TDlg {
 protected:
  TSpaceToolDlg(TKestQWin& window, DialogName resource);
  void Cancel() override { HideDialog(); }

  TKestQWin& window_;
};
