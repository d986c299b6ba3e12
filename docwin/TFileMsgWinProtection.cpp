// The figure protection of TFileMsgWin: the password question, the protection and author commands, and the
// protection block of the document files.
#include "docwin/TFileMsgWin.h"

#include "docwin/TPwdDlg.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "shell/StatusCodes.h"
#include "shell/TGenDlg.h"

// Only a mask that shares a bit with the flags needs the password: with flags 5, mask 4 asks and
// mask 2 passes at once. One right answer sets unlocked_, which opens every mask and not just this
// one. Cancelling refuses without a message.
bool TFileMsgWin::CheckPermission(int16_t mask) {
  if (unlocked_ || protectionFlags_ <= 0 || (mask & protectionFlags_) == 0) return true;
  std::string typed;
  TGenDlg question(this, DialogName{"ASKPW"}, kProtectionTextSize - 1, {&typed});
  if (question.Execute() != kIdOk) return false;
  const bool matches = PasswordMatches(typed, protection_.passwordHash);
  // The comparison result is kept in matches first, so the typed password is wiped whether it was
  // right or wrong.
  WipeText(typed);
  if (matches) {
    unlocked_ = true;
    return true;
  }
  ErrorBox(ERR_NOT_AUTHORISED);
  return false;
}

void TFileMsgWin::ResetProtection() {
  protection_ = ProtectionTexts{};
  protectionFlags_ = 0;
}

// Leaves unlocked_ as it is; CmPassword sets it after the dialog.
void TFileMsgWin::SetProtection(int16_t flags, const ProtectionTexts& texts) {
  protectionFlags_ = flags;
  protection_ = texts;
}

void TFileMsgWin::TakeOverProtection(int16_t flags, const ProtectionTexts& texts) {
  protectionFlags_ = flags;
  protection_ = texts;
  unlocked_ = flags <= 0;
}

void TFileMsgWin::CmPassword() {
  if (!CheckPermission(kProtectionChangeMask)) return;
  TPwdDlg dialog(*this);
  dialog.Execute();
  if (dialog.WasDismissed()) return;
  ErrorBox(protectionFlags_ != 0 ? ERR_PROTECTED : ERR_UNPROTECTED);
  // The user who has just set the protection goes on working without a question;
  // TakeOverProtection locks the document again when it is read with flags above 0.
  unlocked_ = true;
  SetModified();
  UpdateCaption(false);
}

void TFileMsgWin::CmAuthor() {
  const std::string lineBreak = "\r\n";
  std::string text = protection_.author + lineBreak + protection_.date + lineBreak + protection_.email + lineBreak +
                     protection_.homepage;
  if (text.size() > 499) text.resize(499);
  const char* caption = ResourceString(95);
  MessageBox(this, text, caption != nullptr ? caption : "", MessageBoxButtons::Ok);
}

// The leading :: picks the free function; without it the name would find this member, which takes
// no arguments.
void TFileMsgWin::WriteProtectionBlock() { ::WriteProtectionBlock(OpenFile().Out(), protection_); }

bool TFileMsgWin::ReadProtectionBlock(ProtectionTexts& texts) { return ::ReadProtectionBlock(OpenFile().In(), texts); }
