#pragma once
// The protection dialog (resource SETPW): the password typed twice, what it protects, and the author data.
// "dodaj" (button 1) sets the protection, "makni" (button 2) removes it; Escape and the close box leave it as it was.
#include "shell/TDlg.h"

class TFileMsgWin;

class TPwdDlg : public TDlg {
 public:
  explicit TPwdDlg(TFileMsgWin& window);

  // True when the user backed out with Escape or the close box: nothing was changed.
  bool WasDismissed() const { return dismissed_; }

 protected:
  void SetupDialog() override;
  void Ok() override;
  void Cancel() override;
  void Dismiss() override;

 private:
  TFileMsgWin& window_;
  bool dismissed_ = false;
};
