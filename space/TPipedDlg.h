#pragma once
// The parallelepiped of a vertex and three vectors, each scaled by its factor (PIPED, modeless): "crtaj" builds it
// through the window's MakeParallelepiped (which shows its refusals), "poništi" takes the figure's last step back
// when it is a parallelepiped.
#include "space/TSpaceToolDlg.h"

class TPipedDlg : public TSpaceToolDlg {
 public:
  explicit TPipedDlg(TKestQWin& window);

  // "crtaj": the builder's status.
  short Apply();
  // "poništi": true when a parallelepiped was taken back.
  bool Undo();

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
};
