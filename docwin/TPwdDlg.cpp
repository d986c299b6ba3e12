#include "docwin/TPwdDlg.h"

#include "docwin/TFileMsgWin.h"
#include "shell/StatusCodes.h"

namespace {

constexpr size_t kMostTyped = 99;

std::string Cut(std::string text) {
  if (text.size() > kMostTyped) text.resize(kMostTyped);
  return text;
}

}  // namespace

TPwdDlg::TPwdDlg(TFileMsgWin& window) : TDlg(&window, DialogName{"SETPW"}), window_(window) {}

void TPwdDlg::SetupDialog() {
  const ProtectionTexts& texts = window_.Protection();
  SetControlText(211, "");
  SetControlText(212, "");
  SetControlText(213, texts.author);
  SetControlText(214, texts.date);
  SetControlText(215, texts.email);
  SetControlText(216, texts.homepage);
  for (int id = 211; id <= 216; ++id) SetTextLimit(id, static_cast<int>(kMostTyped));
  SetChecked(271, true);
  SetChecked(272, false);
  SetChecked(273, false);
  SetChecked(274, false);
  TDlg::SetupDialog();
}

void TPwdDlg::Ok() {
  std::string password = Cut(ControlText(211));
  std::string again = Cut(ControlText(212));
  int code = 0;
  if (!password.empty() && !again.empty() && password != again) {
    SetControlText(211, "");
    SetControlText(212, "");
    code = ERR_MISMATCH;
  } else if (password.empty() || again.empty()) {
    code = ERR_NOTHING_TO_DO;
  }
  int16_t flags = 0;
  if (IsChecked(271)) flags |= kProtectSave;
  if (IsChecked(272)) flags |= kProtectHistory;
  if (IsChecked(273)) flags |= kProtectNotebook;
  if (flags == 0) code = ERR_NOTHING_TO_DO;
  ProtectionTexts texts;
  if (code == 0 && !HashPassword(password, window_.PasswordLimits(), texts.passwordHash)) code = ERR_OUT_OF_MEMORY;
  WipeText(password);
  WipeText(again);
  if (code != 0) {
    window_.ErrorBox(code);
    return;
  }
  if (IsChecked(274)) flags |= kShowAuthorData;
  texts.author = Cut(ControlText(213));
  texts.date = Cut(ControlText(214));
  texts.email = Cut(ControlText(215));
  texts.homepage = Cut(ControlText(216));
  window_.SetProtection(flags, texts);
  EndDialog(kIdOk);
}

void TPwdDlg::Cancel() {
  // The password stays, but no longer protects anything.
  ProtectionTexts texts;
  texts.passwordHash = window_.Protection().passwordHash;
  window_.SetProtection(0, texts);
  EndDialog(kIdCancel);
}

void TPwdDlg::Dismiss() {
  dismissed_ = true;
  EndDialog(kIdCancel);
}
