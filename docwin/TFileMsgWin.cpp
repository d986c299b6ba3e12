/*
 * Carries a document window through its life with a file: naming, opening, saving, the save
 * question and the caption. Loading and writing go through LoadDocument and WriteDocument, which
 * take part in a common protocol: the path is put in documentFile_ beforehand and is put back when
 * a save or a reported load fails. The modified flag decides whether closing or opening asks
 * first, and hasName_ whether a save asks for a file name. Protection flags are consulted before a
 * save that the user commands.
 */
#include "docwin/TFileMsgWin.h"

#include "docwin/TPrnSpecsDlg.h"
#include "resources/CommandIds.h"

#include "base/FileIo.h"
#include "platform/MessageBox.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/TextEncoding.h"
#include "shell/MessageBoxes.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"

namespace {

std::string Cut(std::string text, size_t most) {
  if (text.size() > most) text.resize(most);
  return text;
}

}  // namespace

CommandTable<TFileMsgWin> TFileMsgWin::Commands() {
  static constexpr CommandEntry<TFileMsgWin> kTable[] = {
      {CM_OPEN, &TFileMsgWin::CmOpen, nullptr},
      {CM_SAVE, &TFileMsgWin::CmSave, &TFileMsgWin::CeSave},
      {CM_SAVE_AS, &TFileMsgWin::CmSaveAs, &TFileMsgWin::CeSaveAs},
      {CM_CLOSE, &TFileMsgWin::CmClose, nullptr},
      {CM_QUERY_CLOSE, &TFileMsgWin::CmQueryClose, nullptr},
      {CM_PASSWORD, &TFileMsgWin::CmPassword, nullptr},
      {CM_AUTHOR, &TFileMsgWin::CmAuthor, &TFileMsgWin::CeAuthor},
      {CM_PRINT_FORMAT, &TFileMsgWin::CmPrintFormat, nullptr},
  };
  return kTable;
}

TFileMsgWin::TFileMsgWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title, WindowKind::Document) {
  // Until it has a name, the document is called by the window's title (file-system bytes, like every path).
  documentFile_.path = Cp1250ToPath(title);
  untitledPath_ = documentFile_.path;
  // Without a window system the window still gets a plausible screen size, and the menu and
  // caption count as 0 high.
  const ScreenSize screen = HasBackend() ? CurrentBackend().Screen() : ScreenSize{1024, 768};
  screenWidth_ = screen.width;
  screenHeight_ = screen.height;
  halfScreenWidth_ = screen.width / 2;
  menuAndCaptionHeight_ = HasBackend() ? CurrentBackend().MenuBarHeight() + CurrentBackend().CaptionHeight() : 0;
  placement_ = DefaultPlacement();
}

WindowPlacement TFileMsgWin::DefaultPlacement() const {
  // The remainders keep the random shift below 80 across and below 30 down, so that several
  // windows need not cover each other exactly. Half the screen width serves as both width and
  // height.
  const int32_t r1 = NextRandom();
  const int32_t r2 = NextRandom();
  WindowPlacement placement;
  InitWindowPlacement(placement, r2 % 80, menuAndCaptionHeight_ + r1 % 30, halfScreenWidth_, halfScreenWidth_, 0);
  return placement;
}

void TFileMsgWin::SetupWindow() {
  Window::SetupWindow();
  // The icon's resource name; the window system shows the program's own icon.
  iconName_ = Cut(ResourceStringOrEmpty(STR_ICON_NAME), 19);
}

void TFileMsgWin::CleanupWindow() {
  auxiliaryPath_.clear();
  protection_ = ProtectionTexts{};
  openFile_.Close();
  if (Parent() != nullptr && Parent()->IsVisible()) Parent()->BringToTop();
  Window::CleanupWindow();
}

void TFileMsgWin::CmPrintFormat() {
  // The dialog edits the format in place; cancel puts the remembered one back.
  const PrintFormat remembered = printFormat_;
  TPrnSpecsDlg dialog(this, TPrnSpecsDlg::ResourceForVariant(printFormat_.dialogVariant), printFormat_);
  if (dialog.Execute() != kIdOk) {
    printFormat_ = remembered;
    return;
  }
  // An accepted dialog marks the document modified only in windows whose print format counts as
  // part of the document.
  if (printFormatModifies_) SetModified();
}

std::string TFileMsgWin::DocumentTitle() const { return PathToCp1250(FileTitleOf(documentFile_.path)); }

void TFileMsgWin::SetDocumentPath(const std::string& path, bool named) {
  documentFile_.path = path;
  hasName_ = named;
}

// Also drops the "named" state, so the next save asks for a file name instead of writing to the
// placeholder path.
void TFileMsgWin::UseUntitledPath() { SetDocumentPath(untitledPath_, false); }

// Message boxes.

int TFileMsgWin::ErrorBox(int code, const char* caption) { return ::ErrorBox(this, code, caption); }

// The member hides the free function of the same name, hence the leading "::".
int TFileMsgWin::AskBox(const std::string& caption, const std::string& text, int kind) {
  return ::AskBox(this, caption, text, kind);
}

void TFileMsgWin::ShowAboutBox() {
  const std::string lineBreak = "\r\n";
  std::string text = std::string(ResourceStringOrEmpty(STR_ABOUT_TITLE)) + lineBreak;
  text += ResourceStringOrEmpty(STR_VERSION_OF) + std::string(" 22 ") + ResourceStringOrEmpty(STR_DECEMBER) + " 2008" + lineBreak + lineBreak;
  for (int i = 0; i < STR_ABOUT_LINES.Count(); ++i) {
    text += ResourceStringOrEmpty(STR_ABOUT_LINES.At(i)) + lineBreak;
    // A blank line follows the third and the seventh line.
    if (i == 2 || i == 6) text += lineBreak;
  }
  text += lineBreak;
  for (int i = 0; i < STR_ABOUT_NOTE_LINES.Count(); ++i) {
    const std::string line = ResourceStringOrEmpty(STR_ABOUT_NOTE_LINES.At(i));
    // The note ends at its first empty text, even when the table range goes on.
    if (line.empty()) break;
    text += line + lineBreak;
  }
  text += lineBreak + ResourceStringOrEmpty(STR_ABOUT_GREETING);
  // The text is built in a buffer of 2000 bytes.
  MessageBox(this, Cut(text, 1999), ResourceStringOrEmpty(STR_ABOUT_CAPTION), MessageBoxButtons::Ok);
}

void TFileMsgWin::ShowAnimationStatus(StringId caption, int count) {
  std::string title = ResourceStringOrEmpty(caption);
  // A negative count leaves the caption without a number.
  if (count >= 0) {
    title += ' ';
    title += std::to_string(count);
  }
  SetTitle(title);
}

// Caption and the save question.

void TFileMsgWin::UpdateCaption(bool saving, const char* extra) {
  std::string caption;
  if (saving) {
    caption = Cut(ResourceStringOrEmpty(STR_SAVE_CHANGES), 50) + " " + DocumentTitle();
  } else {
    caption = DocumentTitle();
    if (extra != nullptr) caption += extra;
    // The plus sign marks a document with any protection flag set.
    if (protectionFlags_ != 0) caption += "+";
  }
  SetTitle(caption);
}

// True means the caller may go on and replace or close the document; an unmodified one is never
// asked about.
bool TFileMsgWin::QuerySaveChanges() { return !modified_ || PromptSaveChanges(); }

bool TFileMsgWin::PromptSaveChanges() {
  const int answer = AskBox(ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_SAVE_CHANGES) + DocumentTitle() + "?", 2);
  // "Yes" lets the caller go on only when saving is permitted and succeeds, so a failed save does
  // not lose the changes.
  if (answer == kIdYes) return CheckPermission(kProtectSave) && SaveDocument();
  if (answer == kIdNo) {
    // The changes are given up here, so a later check does not ask about them again.
    ClearModified();
    return true;
  }
  // Any other answer, such as cancel, stops the caller.
  return false;
}

bool TFileMsgWin::ConfirmOverwrite(const std::string& path) {
  if (!FileExists(path)) return true;
  return AskBox(ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_OVERWRITE_FILE), 2) == kIdYes;
}

bool TFileMsgWin::EnsureDocumentName() {
  if (hasName_) return true;
  // The dialog works on a copy: a refused name leaves the document's path as it was.
  FileDialogData data = documentFile_;
  // Cancelling the dialog and declining to overwrite end alike, with nothing changed.
  if (!RunSaveFileDialog(this, data) || !ConfirmOverwrite(data.path)) return false;
  documentFile_.path = data.path;
  hasName_ = true;
  return true;
}

// Files.

bool TFileMsgWin::SaveDocument() {
  // A save that fails leaves the document's name as it was, so the next save does not go to the same bad place.
  const std::string previousPath = documentFile_.path;
  const bool previouslyNamed = hasName_;
  if (!EnsureDocumentName()) return false;
  // The caption announces the save while it runs; both outcomes below must set it back.
  UpdateCaption(true);
  BusyDelay(saveDelay_);
  if (!WriteDocument()) {
    // The old path goes back before the caption is rebuilt, since the caption takes its title from
    // it.
    documentFile_.path = previousPath;
    hasName_ = previouslyNamed;
    UpdateCaption(false);
    ErrorBox(ERR_CANNOT_SAVE);
    return false;
  }
  UpdateCaption(false);
  // Remembered only after a successful write; OpenStartupFile may reopen this path.
  lastDocumentPath_ = documentFile_.path;
  hasName_ = true;
  ClearModified();
  return true;
}

void TFileMsgWin::CmSave() {
  // A document without a name can be saved even when nothing changed. Permission is asked for
  // last, so a command with nothing to do raises no password question.
  if ((NeedsSaving() || !hasName_) && CheckPermission(kProtectSave)) SaveDocument();
}

void TFileMsgWin::CmSaveAs() {
  if (!CheckPermission(kProtectSave)) return;
  const bool named = hasName_;
  hasName_ = false;  // asks for a name
  // SaveDocument saw hasName_ already cleared and can only restore that, so the real value is put
  // back here.
  if (!SaveDocument()) hasName_ = named;
}

void TFileMsgWin::OpenDocument() {
  if (!QuerySaveChanges()) return;
  const std::string remembered = documentFile_.path;
  if (!RunOpenFileDialog(this, documentFile_)) return;
  // LoadDocument takes its path from documentFile_, which the dialog has just filled in.
  const int16_t status = LoadDocument();
  if (status <= 0) return;
  ::FileErrorBox(this, status, documentFile_.path);
  documentFile_.path = remembered;
  UpdateCaption(false);
}

// Tries the startup file first and then, if openLast is set, the last document. Returns 0 as soon
// as one loads; when neither does, the former path is put back.
int16_t TFileMsgWin::OpenStartupFile() {
  const std::string remembered = documentFile_.path;
  documentFile_.path = startupFileName;
  startupFileStatus_ = 0;
  if (!startupFileName.empty()) {
    const int16_t status = LoadDocument();
    if (status == 0) return 0;
    // A negative status becomes ERR_CANNOT_OPEN, so a failed startup file always leaves a non-zero
    // status. It stays set even when the last document then opens and 0 is returned.
    startupFileStatus_ = status > 0 ? status : ERR_CANNOT_OPEN;
  }
  documentFile_.path = lastDocumentPath_;
  if (openLast && !lastDocumentPath_.empty() && LoadDocument() == 0) return 0;
  documentFile_.path = remembered;
  return ERR_CANNOT_OPEN;
}

bool TFileMsgWin::CloseDocument() {
  // Cancelling the question, or a save that fails, keeps the window open.
  if (!QuerySaveChanges()) return false;
  ClearModified();
  HideWindow();
  return true;
}

void TFileMsgWin::HideWindow() {
  // The window is hidden rather than destroyed, and hidden_ must change together with its
  // visibility.
  Hide();
  hidden_ = true;
}

void TFileMsgWin::ShowWindow() {
  Show();
  hidden_ = false;
}

// Counted strings.

void TFileMsgWin::WriteCountedString(const std::string& text, size_t capacity) {
  openFile_.Out().CountedString(text, capacity);
}

bool TFileMsgWin::ReadCountedString(std::string& text, size_t capacity) {
  BinReader& in = openFile_.In();
  // The text is replaced before the reader is checked, so its content counts only when the result
  // is true. Ok() covers earlier reads too if the reader keeps its failed state.
  text = in.CountedString(capacity);
  return in.Ok();
}
