#pragma once
// The modeless dialogs of the plane window that make a line (EQNLN) or a circle (EQNCI) from a typed equation. The
// radio buttons choose the form; the edits hold its coefficients, each an expression; "crtaj" makes the line or
// circle as a step, "poništi" takes back a last line (or circle) from an equation, "boja" edits colour slot 7,
// the colour of the next one.
#include "shell/WindowDialog.h"

class TKestEWin;

class TEquationDlg : public KeptColourDialog<TEquationDlg, TKestEWin> {
 public:
  // A line (EQNLN) or a circle (EQNCI).
  TEquationDlg(TKestEWin& window, bool line);
  static DialogButtons<TEquationDlg> Buttons();
  // "crtaj": the status of the step (0 when made); -1 when an edit is empty and nothing was done. A failed step
  // is shown nowhere.
  short Draw();
  // The form the radio buttons choose: 0 to 2 for a line, 0 or 1 for a circle.
  int Form() const;

 protected:
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;

 private:
  // "poništi" and "boja".
  void UndoLast();
  void ChooseColour();
  int EditCount() const { return line_ ? 4 : 3; }
  void ShowPrompts();

  bool line_;
};
