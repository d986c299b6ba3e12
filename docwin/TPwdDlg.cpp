/*
 * Sets or clears a window's protection through three ways out. Ok checks the two passwords and the
 * chosen protections, hashes the password and hands the result to the window; Cancel switches the
 * protections off but keeps the hash; Dismiss leaves the window alone. Changes reach the window
 * only through SetProtection, which takes the flags and the texts together.
 */
#include "docwin/TPwdDlg.h"

#include "docwin/TFileMsgWin.h"
#include "base/StatusCodes.h"
#include "resources/ControlIds.h"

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
  SetControlText(SETPW::PASSWORD, "");
  SetControlText(SETPW::AGAIN, "");
  SetControlText(SETPW::AUTHOR, texts.author);
  SetControlText(SETPW::DATE, texts.date);
  SetControlText(SETPW::EMAIL, texts.email);
  SetControlText(SETPW::HOMEPAGE, texts.homepage);
  for (ControlId id : {SETPW::PASSWORD, SETPW::AGAIN, SETPW::AUTHOR, SETPW::DATE, SETPW::EMAIL, SETPW::HOMEPAGE}) {
    SetTextLimit(id, static_cast<int>(kMostTyped));
  }
  SetChecked(SETPW::PROTECT_SAVE, true);
  SetChecked(SETPW::PROTECT_HISTORY, false);
  SetChecked(SETPW::PROTECT_NOTEBOOK, false);
  SetChecked(SETPW::SHOW_AUTHOR, false);
  TDlg::SetupDialog();
}

void TPwdDlg::Ok() {
  std::string password = Cut(ControlText(SETPW::PASSWORD));
  std::string again = Cut(ControlText(SETPW::AGAIN));
  int code = 0;
  if (!password.empty() && !again.empty() && password != again) {
    SetControlText(SETPW::PASSWORD, "");
    SetControlText(SETPW::AGAIN, "");
    code = ERR_MISMATCH;
  } else if (password.empty() || again.empty()) {
    // One empty field is no mismatch: it gets this code, and both fields keep their text.
    code = ERR_NOTHING_TO_DO;
  }
  int16_t flags = 0;
  if (IsChecked(SETPW::PROTECT_SAVE)) flags |= kProtectSave;
  if (IsChecked(SETPW::PROTECT_HISTORY)) flags |= kProtectHistory;
  if (IsChecked(SETPW::PROTECT_NOTEBOOK)) flags |= kProtectNotebook;
  // Showing the author data is no protection by itself, so SHOW_AUTHOR is added only after this
  // test. With no protection chosen, this code also replaces a mismatch.
  if (flags == 0) code = ERR_NOTHING_TO_DO;
  ProtectionTexts texts;
  if (code == 0 && !HashPassword(password, window_.PasswordLimits(), texts.passwordHash)) code = ERR_OUT_OF_MEMORY;
  // Both strings are wiped before the error return, so a refused entry is wiped as well.
  WipeText(password);
  WipeText(again);
  if (code != 0) {
    window_.ErrorBox(code);
    return;
  }
  if (IsChecked(SETPW::SHOW_AUTHOR)) flags |= kShowAuthorData;
  texts.author = Cut(ControlText(SETPW::AUTHOR));
  texts.date = Cut(ControlText(SETPW::DATE));
  texts.email = Cut(ControlText(SETPW::EMAIL));
  texts.homepage = Cut(ControlText(SETPW::HOMEPAGE));
  window_.SetProtection(flags, texts);
  EndDialog(kIdOk);
}

void TPwdDlg::Cancel() {
  // The password stays, but no longer protects anything.
  ProtectionTexts texts;
  // Only the hash is carried over; the other texts go out empty, which clears the author data.
  texts.passwordHash = window_.Protection().passwordHash;
  window_.SetProtection(0, texts);
  EndDialog(kIdCancel);
}

void TPwdDlg::Dismiss() {
  // Cancel ends with the same dialog code, so this flag is what tells the two apart.
  dismissed_ = true;
  EndDialog(kIdCancel);
}
