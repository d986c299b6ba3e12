#pragma once
// The modeless dialogs of the plane window that make a line (EQNLN) or a circle (EQNCI) from a typed equation. The
// radio buttons choose the form; the edits hold its coefficients, each an expression; "crtaj" makes the line or
// circle as a step, "poništi" takes back a last line (or circle) from an equation, "boja" edits colour slot 7,
// the colour of the next one.
#include "shell/TDlg.h"

class TKestEWin;

class TEquationDlg : public TDlg {
 public:
  // A line (EQNLN) or a circle (EQNCI).
  TEquationDlg(TKestEWin& window, bool line);
  // "crtaj": the status of the step (0 when made); -1 when an edit is empty and nothing was done. A failed step
  // is shown nowhere.
  short Draw();
  // The form the radio buttons choose: 0 to 2 for a line, 0 or 1 for a circle.
  int Form() const;

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;
  void Cancel() override;

 private:
  int EditCount() const { return line_ ? 4 : 3; }
  void ShowPrompts();

  TKestEWin& window_;
  bool line_;
};
