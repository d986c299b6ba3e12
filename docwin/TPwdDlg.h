#pragma once
// The protection dialog (resource SETPW): the password typed twice, what it protects, and the author data.
// "dodaj" (button 1) sets the protection, "makni" (button 2) removes it.
#include "shell/TDlg.h"

class TFileMsgWin;

class TPwdDlg : public TDlg {
 public:
  explicit TPwdDlg(TFileMsgWin& window);

 protected:
  void SetupDialog() override;
  void Ok() override;
  void Cancel() override;

 private:
  TFileMsgWin& window_;
};
