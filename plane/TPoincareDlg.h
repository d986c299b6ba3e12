#pragma once
// The arc through two points at right angles to a circle (resource POINCARE, modeless): the circle picked in the
// list of the figure's circles, the two points typed by their labels. "crtaj" makes the arc, "poništi" takes
// back the last step when it is such an arc, "zatvori" hides the dialog.
#include "commands/TNonLinDlg.h"

class TKestEWin;

class TPoincareDlg : public TNonLinDlg {
 public:
  explicit TPoincareDlg(TKestEWin& window);

 protected:
  void SetupDialog() override;
  short Draw() override;
};
