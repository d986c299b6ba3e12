#include "shell/TMsgDlg.h"

TMsgDlg::TMsgDlg(Window* parent, DialogName resource, std::string caption, std::string text)
    : TDlg(parent, resource), caption_(std::move(caption)), text_(std::move(text)) {}

void TMsgDlg::SetupDialog() {
  // The text first: the dialog's size, and so its place, follow it.
  SetControlText(231, text_);
  SetTitle(caption_);
  TDlg::SetupDialog();
}

bool TMsgDlg::HandleButton(int id) {
  if (id == CM_YES) {
    EndDialog(kIdYes);
    return true;
  }
  if (id == CM_NO) {
    EndDialog(kIdNo);
    return true;
  }
  return false;
}
