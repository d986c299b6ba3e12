#pragma once
// The base of every dialog of the workbench: it opens at the position remembered in a caller-owned record, or
// beside its parent (shell/DialogPlacement.h), and remembers where the user left it when it goes.
#include "platform/Dialog.h"
#include "shell/DialogPlacement.h"

class TDlg : public Dialog {
 public:
  TDlg(Window* parent, DialogName resource, DialogPosition* position = nullptr);
  TDlg(Window* parent, const DialogResource* resource, DialogPosition* position = nullptr);

  // Modeless dialogs are hidden rather than destroyed; owners test IsHidden to know whether one is on screen.
  virtual void HideDialog();
  bool IsHidden() const { return hidden_; }
  // Shows a modeless dialog again and clears the hidden flag.
  void ShowDialog();

 protected:
  void SetupDialog() override;
  void CleanupDialog() override;

 private:
  DialogPosition* position_;
  bool hidden_ = false;
};
