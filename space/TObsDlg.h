#pragma once
// The eye-point dialog ("pokazivač koordinata", modeless): the three coordinates of the eye in the window's
// measure format, shown again whenever the eye moves. "promijeni" takes three typed coordinates (expressions) as
// the new eye; a text that does not evaluate, or an eye too close to or too far from the scene, is refused with
// its message and the dialog keeps what was typed. "zatvori" hides it.
#include "shell/TDlg.h"

class TSpaceViewWin;

class TObsDlg : public TDlg {
 public:
  explicit TObsDlg(TSpaceViewWin& window);

  // The eye as it is now into the three edits.
  void ShowEye();
  // "promijeni": the status (0 when the eye moved; a refusal has been shown).
  short ApplyEye();

 protected:
  void SetupDialog() override;
  void Ok() override { ApplyEye(); }
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;

 private:
  TSpaceViewWin& window_;
};
