/*
 * Gives drawing windows their common behaviour: help and list windows, an optional notebook,
 * number format, loading, and printing. LoadDocument lets ReadDocument take the file in, then
 * settles the frame, name, modified flag and caption. The notebook counts as part of the document,
 * so its edits feed the save question, and its text passes through CollectNotebook and
 * TakeOverNotebook. For batches, AskBatchPaths gathers the names, ReadBatchDocuments reads each
 * file into a window of its own, and PrintPicturePage draws the documents on one page.
 */
#include "docwin/TOAKWin.h"

#include "docwin/StringResource.h"
#include "docwin/TNoteWin.h"
#include "docwin/TTextWin.h"
#include "base/RealText.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "base/Paths.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "base/TextEncoding.h"
#include "shell/AskInteger.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"

#include <cstdint>
#include <cstring>
#include <utility>

// Only the notebook command has a function of its own for its enabled state; the other single
// commands pass null there.
CommandTable<TOAKWin> TOAKWin::Commands() {
  using Row = CommandEntry<TOAKWin>;
  static constexpr Row kTable[] = {
      {CM_HELP, &TOAKWin::CmHelp, nullptr},
      Row::Range(CM_HELP_TOPIC0, CM_HELP_TOPIC12, &TOAKWin::CmHelpTopic),
      Row::Range(CM_COLOR_SLOT0, CM_COLOR_SLOT14, &TOAKWin::EditColorSlot),
      {CM_DECIMALS, &TOAKWin::CmDecimals, nullptr},
      {CM_ANIMATION_DELAY, &TOAKWin::CmAnimationDelay, nullptr},
      {CM_NEW, &TOAKWin::CmNew, nullptr},
      {CM_COLORED_BACKGROUND, &TOAKWin::CmColoredBackground, nullptr},
      {CM_USE_SUGGESTED, &TOAKWin::CmUseSuggested, nullptr},
      {CM_COLOR_CHANGE_MODIFIES, &TOAKWin::CmColorChangeModifies, nullptr},
      {CM_NOTEBOOK, &TOAKWin::CmNotebook, &TOAKWin::CeNotebook},
      {CM_PRINT, &TOAKWin::CmPrint, nullptr},
      {CM_BATCH_PRINT, &TOAKWin::CmBatchPrint, nullptr},
      {CM_PRINTER_SETUP, &TOAKWin::CmPrinterSetup, nullptr},
      {CM_PICTURE_SIZE, &TOAKWin::CmPictureSize, nullptr},
      {CM_BITMAP_TO_CLIPBOARD, &TOAKWin::CmBitmapToClipboard, nullptr},
  };
  return kTable;
}

namespace {
// The font slot of the text windows.
constexpr int32_t kTextWindowFontSlot = 2;
}  // namespace

TOAKWin::TOAKWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TOAKWin::~TOAKWin() = default;

void TOAKWin::SetupWindow() {
  TPreWin::SetupWindow();
  settingsRead_ = LoadSettingsFile();
  const std::string helpTitle = StringResource(STR_HELP_CAPTION).substr(0, 50);
  const std::string helpFile = StringResource(STR_HELP_FILE_NAME);
  listWindow_ = Adopt(std::make_unique<TTextWin>(this, helpTitle, helpFile, helpFile, kTextWindowFontSlot));
  helpWindow_ = Adopt(std::make_unique<TTextWin>(this, helpTitle, helpFile, helpFile, kTextWindowFontSlot));
  listWindow_->Create();
  listWindow_->HideWindow();
  helpWindow_->Create();
  helpWindow_->HideWindow();
  if (notebookEnabled) {
    noteWindow_ = Adopt(std::make_unique<TNoteWin>(this, "title", StringResource(STR_NOTEBOOK) + ".txt", "", kTextWindowFontSlot));
    noteWindow_->Create();
    // Calls the base version directly, because TNoteWin::HideWindow would mark this document
    // modified before the user has done anything.
    noteWindow_->TFileMsgWin::HideWindow();
    noteWindow_->ClearNotebook();
  }
  const WindowPlacement& placement = Placement();
  SetFrame({placement.x, placement.y, placement.width, placement.height});
}

void TOAKWin::CleanupWindow() {
  SaveSettingsFile();
  TPreWin::CleanupWindow();
}

// Unsaved typing in the notebook is turned into a change of the document before the question;
// without this step the window could close and lose it.
bool TOAKWin::CanClose() {
  if (notebookEnabled && noteWindow_ != nullptr && noteWindow_->Edit().modified) SetModified();
  return QuerySaveChanges();
}

void TOAKWin::FormatMeasure(Real x, std::string& output) const {
  FormatShownReal(x, numberFormat_.fieldWidth, numberFormat_.decimals, output);
}

void TOAKWin::CmHelp() { ShowHelpText(TextName{MainHelpName().c_str()}, nullptr); }

void TOAKWin::CmHelpTopic(int topic) {
  // The local string must outlive the call, since TextName only holds a pointer into it. A topic
  // without a name is empty and ends in the error box of ShowHelpText.
  const std::string name = HelpTopic(topic);
  ShowHelpText(TextName{name.c_str()}, nullptr);
}

// The dialog edits copies, so cancelling or a number out of range leaves the whole format as it
// was. The new field width is worked out from the decimals and the scientific switch, not taken
// from widthText.
void TOAKWin::CmDecimals() {
  std::string decimalsText = std::to_string(numberFormat_.decimals);
  std::string widthText = std::to_string(numberFormat_.fieldWidth);
  bool scientific = numberFormat_.scientific;
  bool replaceE = numberFormat_.replaceE;
  TGenBoolDlg dialog(this, DialogName{"DP"}, &scientific, &replaceE, 10, {&decimalsText, &widthText});
  if (dialog.Execute() != kIdOk) return;
  const int32_t d = ParseLeadingInteger(decimalsText);
  // Checked while still 32 bits wide, so the narrowing to int16_t below cannot change the value.
  if (d < 0 || d > kMostDecimals) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  numberFormat_.decimals = static_cast<int16_t>(d);
  numberFormat_.fieldWidth = FieldWidthForDecimals(d, scientific);
  numberFormat_.scientific = scientific;
  numberFormat_.replaceE = replaceE;
  // The measure texts and coordinates in the pictures show numbers in this format.
  RepaintAllLayers();
}

void TOAKWin::CmAnimationDelay() {
  int32_t delay = animationDelay_;
  // The entered delay is stored only when AskInteger returns 0; any other result keeps the old
  // one.
  if (AskInteger(this, StringResource(STR_INPUT_CAPTION), StringResource(STR_ANIMATION_DELAY_PROMPT), 0, 2147483647, delay) == 0) animationDelay_ = delay;
}

void TOAKWin::CmNew() {
  // When the save question is cancelled, the current document stays.
  if (QuerySaveChanges()) NewDocument();
}

void TOAKWin::CmColoredBackground() {
  // The menu shows this flag as a check mark, so each switch like this must be followed by
  // RefreshMenuChecks or the mark goes stale.
  coloredBackground_ = !coloredBackground_;
  RefreshMenuChecks(false);
}

void TOAKWin::CmUseSuggested() {
  useSuggested_ = !useSuggested_;
  RefreshMenuChecks(false);
}

void TOAKWin::CmColorChangeModifies() {
  colorChangeModifies_ = !colorChangeModifies_;
  RefreshMenuChecks(false);
}

void TOAKWin::CmNotebook() {
  // The permission is tested last, so nobody is asked for a password when there is no notebook to
  // open. Opening it marks the document modified even if nothing is typed.
  if (!notebookEnabled || noteWindow_ == nullptr || !CheckPermission(4)) return;
  noteWindow_->ShowWindow();
  SetModified();
}

// Returns 0 when no key source is set or no key is waiting, so a loop can call this on every step
// without blocking on it.
int TOAKWin::PollAnimationKey() {
  PendingKey key;
  if (keySource_ == nullptr || !keySource_->TakeKeyDown(key)) return 0;
  // A key of the accelerator table runs its command (when it is enabled) and stops the loop.
  if (const AcceleratorResource* table = Accelerators(); table != nullptr) {
    for (int i = 0; i < table->count; ++i) {
      // Key and modifiers must both match, and the first matching entry ends the search. The
      // return code is the same whatever the command did.
      if (table->entries[i].key == key.key && table->entries[i].modifiers == key.modifiers) {
        ExecuteCommand(table->entries[i].command);
        return kAcceleratorKeyCode;
      }
    }
  }
  return AnimationKeyCode(key);
}

std::vector<std::unique_ptr<TOAKWin>> TOAKWin::ReadBatchDocuments(const std::vector<std::string>& paths,
                                                                  std::vector<BatchFailure>& failures) {
  std::vector<std::unique_ptr<TOAKWin>> documents;
  for (const std::string& path : paths) {
    // Refused files use up places too: 10 documents and 2 failures already make 12 and end the
    // loop. Entries that the caller left in failures count as well.
    if (documents.size() + failures.size() >= 12) break;
    std::unique_ptr<TOAKWin> document = MakeBatchDocument();
    if (document == nullptr) {
      failures.push_back({path, ERR_CANNOT_OPEN});
      continue;
    }
    // The path has to be set first, since ReadDocument reads the file at the document path.
    document->SetDocumentPath(path, true);
    const int16_t status = document->ReadDocument();
    // Only a status above 0 is a refusal. The refused window is destroyed when its unique_ptr
    // leaves this round of the loop, and the next path is still tried.
    if (status > 0) {
      failures.push_back({path, status});
      continue;
    }
    documents.push_back(std::move(document));
  }
  return documents;
}

void TOAKWin::SetMouseToolMode(int16_t mode) {
  // Choosing the current mode again skips the menu refresh.
  if (mode == mouseToolMode_) return;
  mouseToolMode_ = mode;
  RefreshMenuChecks(false);
}

void TOAKWin::RefreshMenuChecks(bool /*redrawMenuBar*/) {
  // The menu bar follows every change of the menu at once, so there is nothing more to redraw.
  GetMenu().Check(CM_COLOR_CHANGE_MODIFIES, colorChangeModifies_);
  GetMenu().Check(CM_COLORED_BACKGROUND, coloredBackground_);
  GetMenu().Check(CM_USE_SUGGESTED, useSuggested_);
  EnableMenuItems();
}

bool TOAKWin::PlacementFitsScreen(const WindowPlacement& placement) const {
  // The edges in 64 bits: a file's x and width may each be near the int32 limit.
  const int64_t right = int64_t{placement.x} + placement.width;
  const int64_t bottom = int64_t{placement.y} + placement.height;
  // The picture window must be at least 120 by 72 and lie wholly on the screen. On a screen 1024
  // wide, x 900 with width 120 ends at 1020 and fits, while x 910 ends at 1030 and does not.
  return placement.x >= 0 && placement.y >= 0 && placement.height >= 72 && placement.width >= 120 &&
         right <= ScreenWidth() && bottom <= ScreenHeight();
}

int16_t TOAKWin::LoadDocument() {
  // The document class reads into a fresh state and takes it over only when the whole file was read, so a
  // refused file leaves this window as it was.
  const int16_t status = ReadDocument();
  if (status > 0) return status;
  // Taken after the read, so a placement that came with the document is the one tested. One that
  // does not fit, as from a larger screen, is replaced by the default.
  WindowPlacement placement = Placement();
  if (!PlacementFitsScreen(placement)) placement = DefaultPlacement();
  placement.maximized = 0;
  SetPlacement(placement);
  SetFrame({placement.x, placement.y, placement.width, placement.height});
  SetLastDocumentPath(DocumentPath());
  SetHasName(true);
  // Cleared once the document is in place, so loading by itself does not lead to a save question.
  ClearModified();
  UpdateCaption(false);
  RefreshMenuChecks(redrawMenuOnLoad_);
  if (eraseOnLoad_) Invalidate();
  return 0;
}


void TOAKWin::UpdateCaption(bool saving, const char* extra) {
  TPreWin::UpdateCaption(saving, extra);
  // The notebook's caption contains this document's title and has to follow it. The pointer is
  // null until set-up has made the notebook, and stays so when notebooks are off.
  if (noteWindow_ != nullptr) noteWindow_->UpdateNoteCaption();
}

bool TOAKWin::SaveDocument() {
  if (!TPreWin::SaveDocument()) return false;
  if (noteWindow_ != nullptr) {
    noteWindow_->UpdateNoteCaption();
    // Cleared only after a successful save. If it stayed set, CanClose would mark the saved
    // document modified again.
    if (notebookEnabled) noteWindow_->Edit().modified = false;
  }
  return true;
}

void TOAKWin::WriteNotebookText(BinWriter& out) {
  if (noteWindow_ != nullptr) {
    noteWindow_->WriteNotebookBlock(out);
  } else {
    // Without a notebook an empty string is written, so the block still has its place in the file.
    out.CountedString("");
  }
}

void TOAKWin::ReadNotebookText(const std::string& text) {
  if (noteWindow_ != nullptr) noteWindow_->SetNotebookText(text);
}

// Fetches the typed text before copying it. A window without a notebook hands back what
// TakeOverNotebook kept, so saving there does not drop the notes that came with the document.
void TOAKWin::CollectNotebook(bool& hasNotebook, std::string& text) {
  if (notebookEnabled && noteWindow_ != nullptr) {
    noteWindow_->TakeEditedText();
    hasNotebook = true;
    text = noteWindow_->StoredText();
  } else {
    hasNotebook = keptHasNotebook_;
    text = keptNotebook_;
  }
}

void TOAKWin::TakeOverNotebook(bool hasNotebook, std::string text) {
  if (hasNotebook && notebookEnabled && noteWindow_ != nullptr) {
    ReadNotebookText(text);
  } else {
    // There is no notebook to show the text in, or the document brought none, so flag and text are
    // kept for CollectNotebook.
    keptHasNotebook_ = hasNotebook;
    keptNotebook_ = std::move(text);
  }
}

// Otherwise a window without a notebook would hand the previous document's notes to the next one.
void TOAKWin::ForgetKeptNotebook() {
  keptHasNotebook_ = false;
  keptNotebook_.clear();
}

std::string HelpTextBody(const char* text) {
  if (text == nullptr) return {};
  // Reads at most 64000 characters, so the scan ends even if no terminator comes earlier.
  std::string body(text, strnlen(text, 64000));
  const size_t marker = body.find("???");
  if (marker != std::string::npos) body.resize(marker);
  return body;
}

void TOAKWin::ShowHelpText(TextName resource, const char* keyword) {
  const TextResource* help =
      resource.name != nullptr && resource.name[0] != 0 ? FindTextResource(resource) : nullptr;
  if (help == nullptr) {
    ErrorBox(ERR_CANNOT_OPEN);
    return;
  }
  const std::string body = HelpTextBody(help->text);
  if (helpWindow_ != nullptr) {
    helpWindow_->SetStoredText(body);
    helpWindow_->ShowTextBuffer();
    helpWindow_->ShowWindow();
    helpWindow_->BringToTop();
    if (keyword != nullptr && keyword[0] != 0) {
      helpWindow_->SetFindPattern(keyword);
      // The search comes after the new text is stored and shown, so it runs on this help text and
      // not on the previous one.
      helpWindow_->FindText(keyword);
    }
  }
}

DeviceSize TOAKWin::ScreenPictureSize() const {
  // What the screen shows of the picture: the client area, not the window with its decorations and menu bar.
  const ScreenSize client = ClientSize();
  return {client.width, client.height};
}

// Prints documents by changing each one's state for the time of drawing and putting it back. Every
// picture is placed using this window's client size, not the size of its own window. An empty list
// means this window alone, and null entries are skipped.
bool TOAKWin::PrintPicturePage(DeviceContext& dc, const std::vector<TOAKWin*>& documents) {
  // Must live as long as drawn, which may refer to it.
  const std::vector<TOAKWin*> own{this};
  const std::vector<TOAKWin*>& drawn = documents.empty() ? own : documents;
  const DeviceSize screen = ScreenPictureSize();
  bool done = true;
  for (TOAKWin* document : drawn) {
    if (document == nullptr) continue;
    const PrintFormat& format = document->GetPrintFormat();
    const PicturePlacement picture = PrintedPicturePlacement(dc.Caps(), document->PrintWidthInches(),
                                                             format.leftOffset, format.topOffset, screen.width,
                                                             screen.height);
    document->printerMetrics_ = dc.Caps();
    // Paper is white whatever the background on screen.
    const int16_t background = document->ColorSlotAt(0).index;
    document->ColorSlotAt(0).index = 1;
    document->SetPrinting(true);
    // Called after each switch of the printing state, here and below, so the document can adjust
    // its output both on entering and on leaving.
    document->PrintOutputChanged();
    const bool drawnWell = document->DrawOnPrinter(dc, picture);
    if (drawnWell && format.framePicture != 0) DrawPictureFrame(dc, picture, document->printerPenWidth_);
    document->SetPrinting(false);
    document->PrintOutputChanged();
    // Background and printing state are restored before the result is examined, so a failed
    // drawing does not leave the window in its printing colours.
    document->ColorSlotAt(0).index = background;
    if (!drawnWell) {
      done = false;
      // The first failure ends the page; pictures drawn before it stay on the device.
      break;
    }
  }
  return done;
}

// An empty list means that the save question or the count was cancelled, the count was outside 1
// to 12, or no file was picked.
std::vector<std::string> TOAKWin::AskBatchPaths() {
  std::vector<std::string> paths;
  if (!QuerySaveChanges()) return paths;
  std::string count = "2";
  TInpDlg dialog(this, StringResource(STR_BATCH_PRINT_CAPTION), StringResource(STR_BATCH_COUNT_PROMPT), &count, 10);
  if (dialog.Execute() != kIdOk) return paths;
  const int32_t n = ParseLeadingInteger(count);
  if (n < 1 || n > 12) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return paths;
  }
  FileDialogData data = DocumentFileData();
  for (int32_t i = 0; i < n; ++i) {
    // Cancelling ends the asking but keeps the earlier choices: with a count of 3, cancelling the
    // third dialog returns two paths. The same data serves every dialog, so each starts from the
    // previous choice.
    if (!RunOpenFileDialog(this, data)) break;
    paths.push_back(data.path);
  }
  return paths;
}

void TOAKWin::ReportBatchFailures(const std::vector<BatchFailure>& failures) {
  for (const BatchFailure& failure : failures) {
    // Each failure gets its own box with the file title as caption, converted to code page 1250;
    // the local string keeps the pointer valid during the call.
    const std::string name = PathToCp1250(FileTitleOf(failure.path));
    ErrorBox(failure.status, name.c_str());
  }
}

void TOAKWin::Paint(DeviceContext& dc, const DeviceRect& /*area*/) {
  PaintSingleLayer(dc, [this](DeviceContext& layer) { PaintBackground(layer); });
}
