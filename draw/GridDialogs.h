#pragma once
// The grid window's two modeless dialogs. Both are made on first use, hidden (not destroyed) by "zatvori" and
// destroyed with their window. The grid dialog (SETGRID) applies its settings with "primijeni"; Enter does
// nothing there. The view dialog (VIEWALL, or VIEWCEN in the figure windows) sets the view with "postavi".
#include "shell/WindowDialog.h"

class TGridWin;

class TGridDlg : public KeptWindowDialog<TGridDlg, TGridWin> {
 public:
  TGridDlg(TGridWin& window, DialogName resource);
  static DialogButtons<TGridDlg> Buttons();
  // The screen's width in pixels when the dialog was set up; tick lengths are typed as a percentage of it.
  int ScreenWidth() const { return screenWidth_; }

 protected:
  void SetupDialog() override;

 private:
  void Apply();

  int screenWidth_ = 1024;
};

class TViewDlg : public KeptWindowDialog<TViewDlg, TGridWin> {
 public:
  TViewDlg(TGridWin& window, DialogName resource);
  static DialogButtons<TViewDlg> Buttons() { return {}; }

 protected:
  void Ok() override;
};
