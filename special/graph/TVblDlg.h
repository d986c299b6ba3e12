#pragma once
// The variables dialog of the graph window (GRVBLS): the window's texts in a list; "vodor" makes the chosen one
// the horizontal variable, "uspr" the vertical one.
#include "shell/TDlg.h"

class TGraphWin;

class TVblDlg : public TDlg {
 public:
  explicit TVblDlg(TGraphWin& window);

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  // OK: changed variables go to the window.
  bool CanClose() override;

 private:
  void ShowNames();

  TGraphWin& window_;
  int horizontal_;
  int vertical_;
};
