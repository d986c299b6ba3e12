#pragma once
// The kinds dialog of the guessing exercise (GUESS): a check box per kind of transformation; at least one must be
// ticked.
#include "shell/TDlg.h"
#include "special/guessing/GuessExample.h"

class TGuessDlg : public TDlg {
 public:
  // Edits `kinds`, which takes the ticked boxes only when the dialog ends with OK.
  TGuessDlg(Window& parent, GuessKinds& kinds);

 protected:
  void SetupDialog() override;
  bool CanClose() override;

 private:
  GuessKinds& kinds_;
};
