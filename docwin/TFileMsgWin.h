#pragma once
// The first layer of every document window: the document's file (name, caption, modified flag, Open, Save,
// Save As, the save question on closing), the standard message boxes, counted strings in document files, the
// print format and the figure protection.
//
// Reading a document: ReadDocument reads the file at the document path into a fresh state and takes that over,
// replacing the whole current document, only when every block was read; a file that is refused or unreadable
// leaves the window exactly as it was and gives its status (11 cannot open, 8 newer version).
#include "docwin/DocumentFile.h"
#include "docwin/PrintFormat.h"
#include "docwin/Protection.h"
#include "base/StatusCodes.h"
#include "base/StringId.h"
#include "platform/CommandRouting.h"
#include "platform/FileDialog.h"
#include "platform/Window.h"
#include "base/WindowPlacement.h"

#include <array>
#include <cstdint>
#include <string>

class TFileMsgWin : public CommandLayer<TFileMsgWin, Window> {
 public:
  TFileMsgWin(Window* parent, const std::string& title);

  // Set by the main frame before the window is created.
  bool openLast = false;        // load the last document of this kind when started without a file
  std::string startupFileName;  // the file that the window's set-up loads

  // Virtual operations of this layer, in the order of their slots.
  // A window kind without a reader of its own refuses every file, so that it never takes a name it cannot save
  // under.
  virtual int16_t ReadDocument() { return ERR_CANNOT_OPEN; }
  virtual bool WriteDocument() { return false; }
  // True when the document may be dropped: not modified, or the save question agreed.
  virtual bool QuerySaveChanges();
  virtual bool SaveDocument();
  virtual void ClearModified() { modified_ = false; }
  virtual bool NeedsSaving() const { return true; }
  virtual bool CanSaveAs() const { return true; }
  // The caption: with `saving` string 1 + " " + the file title; otherwise the file title, the extra text when
  // given, and "+" when the document is protected.
  virtual void UpdateCaption(bool saving, const char* extra = nullptr);
  virtual void OpenDocument();
  virtual int16_t LoadDocument() { return 0; }
  virtual bool CloseDocument();
  virtual void HideWindow();
  // Shows a hidden window again (its owner does) and clears hidden, so that owners testing the flag see it on screen.
  void ShowWindow();

  // The save question "spremi promjene <file>?" (yes saves, no drops the changes, cancel keeps the window).
  bool PromptSaveChanges();
  // True when the document has a name, or the user gave one in the save dialog (and agreed to overwrite).
  bool EnsureDocumentName();
  // True when the file does not exist (cannot be opened), or the user agrees to write over it.
  bool ConfirmOverwrite(const std::string& path);
  // Loads the start-up file, else (with open-last) the last document; 0 when one was loaded, else 11 with the
  // document path as it was.
  int16_t OpenStartupFile();
  // The status of the named start-up file's read: 0 when none was named or it was read, else why it was refused.
  int16_t StartupFileStatus() const { return startupFileStatus_; }

  // Message boxes.
  int ErrorBox(int code, const char* caption = nullptr);
  int AskBox(const std::string& caption, const std::string& text, int kind);
  void ShowAboutBox();
  // The caption of the animation loops, followed by count when it is 0 or more.
  void ShowAnimationStatus(StringId caption, int count = -1);

  // Figure protection.
  // True when the operation of the mask may run; asks for the password when the document is protected and locked.
  bool CheckPermission(int16_t mask);
  void ResetProtection();
  int16_t ProtectionFlags() const { return protectionFlags_; }
  bool IsUnlocked() const { return unlocked_; }
  const ProtectionTexts& Protection() const { return protection_; }
  // Used by the protection dialog: the new protection (the hash of the new password, when one was given).
  void SetProtection(int16_t flags, const ProtectionTexts& texts);
  const PasswordHashLimits& PasswordLimits() const { return passwordLimits_; }
  void SetPasswordHashLimits(const PasswordHashLimits& limits) { passwordLimits_ = limits; }

  // Command routing.
  static CommandTable<TFileMsgWin> Commands();

  // State.
  bool IsModified() const { return modified_; }
  void SetModified() { modified_ = true; }
  bool HasName() const { return hasName_; }
  bool IsHidden() const { return hidden_; }
  const std::string& DocumentPath() const { return documentFile_.path; }
  // A named document path (tests and the concrete windows' own file names).
  void SetDocumentPath(const std::string& path, bool named);
  // The document is called by the window's first title again, with no name of its own (a new document).
  void UseUntitledPath();
  const FileDialogData& DocumentFileData() const { return documentFile_; }
  const std::string& LastDocumentPath() const { return lastDocumentPath_; }
  void SetLastDocumentPath(const std::string& path) { lastDocumentPath_ = path; }
  const std::string& AuxiliaryPath() const { return auxiliaryPath_; }
  int32_t FileKindCode() const { return fileKindCode_; }
  int32_t FormatVersion() const { return formatVersion_; }
  int32_t FileVersion() const { return fileVersion_; }
  const WindowPlacement& Placement() const { return placement_; }
  const PrintFormat& GetPrintFormat() const { return printFormat_; }
  const std::string& SettingsFileName() const { return settingsFileName_; }
  const std::string& MainHelpName() const { return mainHelpName_; }
  // Empty for a topic the window does not name.
  std::string HelpTopic(int topic) const {
    return topic >= 0 && topic < 13 ? helpTopics_[static_cast<size_t>(topic)] : std::string();
  }
  const std::string& IconName() const { return iconName_; }
  // The file title of the document path, as the caption shows it.
  std::string DocumentTitle() const;

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

  // Set by the concrete window kinds.
  void SetFileKind(int32_t kind, int32_t formatVersion) {
    fileKindCode_ = kind;
    formatVersion_ = formatVersion;
  }
  void SetDocumentFilter(const std::string& filter, const std::string& defaultExtension) {
    documentFile_.filter = filter;
    documentFile_.defaultExtension = defaultExtension;
  }
  void SetSettingsFileName(const std::string& name) { settingsFileName_ = name; }
  void SetMainHelpName(const std::string& name) { mainHelpName_ = name.substr(0, 19); }
  // Help topics 0 to 12 (CM_HELP_TOPIC0 and following); other numbers are ignored.
  void SetHelpTopic(int topic, const std::string& name) {
    if (topic >= 0 && topic < 13) helpTopics_[static_cast<size_t>(topic)] = name.substr(0, 19);
  }
  void SetFileVersion(int32_t version) { fileVersion_ = version; }
  // The pause with the saving caption shown (BusyDelay units; 500 unless a window kind wants another).
  void SetSaveDelay(int delay) { saveDelay_ = delay; }

  // The open document file and the counted strings on it.
  DocumentFile& OpenFile() { return openFile_; }
  // The text is cut to fit `capacity` (the reader's buffer with its terminator), so what is written reads back.
  void WriteCountedString(const std::string& text, size_t capacity);
  // False when the stored length is not positive, does not fit `capacity` (the buffer with its terminator) or the
  // stored bytes carry no terminator.
  bool ReadCountedString(std::string& text, size_t capacity);
  // The protection block on the open document file; the reader fills a fresh record that the document class takes
  // over with TakeOverProtection once the whole file was read.
  void WriteProtectionBlock();
  bool ReadProtectionBlock(ProtectionTexts& texts);
  // The protection read with a document: unlocked exactly when the flags are 0 or less.
  void TakeOverProtection(int16_t flags, const ProtectionTexts& texts);

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  int MenuAndCaptionHeight() const { return menuAndCaptionHeight_; }
  void SetPlacement(const WindowPlacement& placement) { placement_ = placement; }
  WindowPlacement& MutablePlacement() { return placement_; }
  void SetPrintFormat(const PrintFormat& format) { printFormat_ = format; }
  // Whether a confirmed print-format change marks the document modified.
  void SetPrintFormatModifies(bool modifies) { printFormatModifies_ = modifies; }
  void SetHasName(bool named) { hasName_ = named; }
  // The default placement of a new document window (two random draws).
  WindowPlacement DefaultPlacement() const;

 private:
  void CmOpen() { OpenDocument(); }
  void CmSave();
  void CmSaveAs();
  void CmClose() { HideWindow(); }
  void CmQueryClose() { CloseDocument(); }
  void CmPassword();
  void CmAuthor();
  void CmPrintFormat();
  void CeSave(CommandState& state) const { state.enabled = NeedsSaving(); }
  void CeSaveAs(CommandState& state) const { state.enabled = CanSaveAs(); }
  void CeAuthor(CommandState& state) const { state.enabled = (protectionFlags_ & kShowAuthorData) != 0; }


  FileDialogData documentFile_;
  int32_t fileKindCode_ = 0;
  int32_t formatVersion_ = 0;
  int32_t fileVersion_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int halfScreenWidth_ = 0;
  int menuAndCaptionHeight_ = 0;
  WindowPlacement placement_;
  DocumentFile openFile_;
  bool modified_ = false;
  bool printFormatModifies_ = true;
  bool hasName_ = false;
  bool hidden_ = false;
  int16_t startupFileStatus_ = 0;
  std::string lastDocumentPath_;
  std::string iconName_;
  std::string mainHelpName_;
  std::string settingsFileName_;
  std::array<std::string, 13> helpTopics_;
  std::string auxiliaryPath_;
  std::string untitledPath_;
  PrintFormat printFormat_;
  ProtectionTexts protection_;
  int16_t protectionFlags_ = 0;
  bool unlocked_ = false;
  int saveDelay_ = 500;
  PasswordHashLimits passwordLimits_ = PasswordHashLimits::Interactive();
};
