#pragma once
// The tool palette: the mouse tools of a figure window as radio buttons (TOOL_PALETTE::TOOLS, in the order of the
// tools' commands); checking one sets the window's mouse tool. It stays open; "zatvori" and Escape hide it.
#include "shell/TDlg.h"

class TKest10Win;

class TToolDlg : public TDlg {
 public:
  // TOOLS2 in spherical windows and windows of dimension 2, else TOOLS3.
  explicit TToolDlg(TKest10Win& window);
  // Checks the button of the window's current tool.
  void ShowCurrentTool();

 protected:
  void SetupDialog() override;
  void Ok() override {}
  void Cancel() override;
  void OnControlChanged(ControlId id) override;

 private:
  TKest10Win& window_;
};
