#pragma once
// The tool palette: the mouse tools of a figure window as radio buttons (ids 120 to 128, the tools' commands);
// checking one sets the window's mouse tool. It stays open; "zatvori" and Escape hide it.
#include "shell/TDlg.h"

class TKest10Win;

inline constexpr int TOOL_FIRST = 120;
inline constexpr int TOOL_LAST = 128;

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
  void OnControlChanged(int id) override;

 private:
  TKest10Win& window_;
};
