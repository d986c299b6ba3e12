#pragma once
// The drawing-window base: the layer under every figure, tiling and demo window. It frames the document files
// with the settings header, keeps the window kind's settings file, and loads documents.
//
// A document class writes with BeginDocumentWrite, its blocks on OpenFile().Out(), EndDocumentWrite; it reads with
// BeginDocumentRead (0: refused, 11; above FormatVersion(): AbandonDocumentRead, 8), its blocks from
// OpenFile().In() into a fresh state, then EndDocumentRead, which takes the header over only when every read
// succeeded; only then does the class replace its document with what it read.
#include "docwin/AnimationKey.h"
#include "docwin/FontSlot.h"
#include "docwin/NumberFormat.h"
#include "docwin/PicturePrintout.h"
#include "docwin/SettingsFile.h"
#include "docwin/SettingsHeader.h"
#include "docwin/TPreWin.h"
#include "platform/Bitmap.h"
#include "platform/Printer.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TColWin;
class TTextWin;
class TNoteWin;

class TOAKWin : public CommandLayer<TOAKWin, TPreWin> {
 public:
  TOAKWin(Window* parent, const std::string& title);
  ~TOAKWin() override;

  // Set by the main frame before the window is created.
  bool notebookEnabled = false;  // the window offers its notebook
  bool readSettings = true;      // start from the saved settings file rather than the built-in settings

  // Virtual operations of this layer, in the order of their slots.
  virtual void ClearDocument() {}
  // The print dialog, then the window's picture on one page.
  virtual void PrintPicture();
  virtual void EnableMenuItems() {}
  bool CanClose() override;
  virtual void ApplyPictureSize() {}
  virtual void FitPictureToClient() {}
  virtual Real PrintWidthInches() { return 3.0; }
  virtual void NewDocument() {}
  virtual void SetMouseToolMode(int16_t mode);
  // The check marks of the drawing window's menu (colour-change-modifies, coloured background, use-suggested),
  // then EnableMenuItems.
  virtual void RefreshMenuChecks(bool redrawMenuBar);

  int16_t LoadDocument() override;
  // After a successful save the notebook's caption shows the new file title, and its edits count as saved.
  bool SaveDocument() override;
  // The notebook's caption follows the document's title (a new, loaded, saved or renamed document).
  void UpdateCaption(bool saving, const char* extra = nullptr) override;

  // The notebook block of the document (figure, kite and rhomb documents, when the notebook is enabled).
  void WriteNotebookText(BinWriter& out);
  // Takes a notebook text read with a document over.
  void ReadNotebookText(const std::string& text);
  // The notebook block of a figure document: the notebook's text (its edits taken) while the window offers its
  // notebook, else the block the last read document held, kept so that it is written back as it came.
  void CollectNotebook(bool& hasNotebook, std::string& text);
  // A read document's notebook block: into the notebook while the window offers it, else kept for the next write.
  void TakeOverNotebook(bool hasNotebook, std::string text);
  // A new document keeps no notebook block.
  void ForgetKeptNotebook();

  // Colours for the current output. While printing on a monochrome printer every index is its grey level.
  std::string ColorName(int index) const;  // string 30 + index
  // The palette colour, except that the background's own index is drawn black (white on a black background)
  // while the window is not printing.
  ColorRef ContrastingColor(int index) const;
  ColorRef DrawingColor(int index, bool avoidBackground) const;
  // The index itself when it is 1 to 24 and the output shows colours; otherwise 0.
  int OutputColorIndex(int index) const;
  bool Printing() const { return printing_; }
  void SetPrinting(bool on) { printing_ = on; }

  // The colour picker, made on first use and kept (hidden) for later edits. It edits the variable until it is
  // opened for another one; the variable must live as long as this window.
  void OpenColorPicker(StringId caption, int16_t* variable, int32_t refreshKind, const char* captionText);
  bool ColorPickerShown() const;
  void CloseColorPicker();
  TColWin* ColorPicker() const { return PickerAlive() ? picker_ : nullptr; }
  // The picker for colour slot 0 to 14.
  void EditColorSlot(int slot);
  // The picker changed a colour: the window redraws what uses it (refresh kind of the slot).
  virtual void ColorSlotChanged(int32_t refreshKind);

  // The settings header on the open document file. WriteSettingsHeader writes the window's own kind when `kind`
  // is 0 or less. ReadSettingsHeader reads into `header` (which starts as the window's current settings) and
  // returns the version, or 0 after closing the file when the header is refused.
  void WriteSettingsHeader(int32_t kind);
  int32_t ReadSettingsHeader(SettingsHeader& header);
  // What the header of this window would hold now, and taking a header over.
  SettingsHeader CurrentSettingsHeader(int32_t kind) const;
  void ApplySettingsHeader(const SettingsHeader& header);

  bool BeginDocumentWrite(const std::string& path, int32_t kind);
  bool EndDocumentWrite();
  int32_t BeginDocumentRead();
  bool EndDocumentRead();
  void AbandonDocumentRead();

  // The frame a figure document's write and read share. The write: `write` puts the blocks after the settings
  // header of the window's own kind, and the file takes the place of the one at the document path only when it
  // was written whole. The read: a file of a version above FormatVersion() is refused (8), `read` fills a fresh
  // document from the blocks of the file's version, and only a file read whole to its end (else 11) clears the
  // window's document and lets `takeOver` take the fresh one; the steps replay under the file's version, after
  // which the document counts as of the version the window writes. 0 or the status.
  bool WriteFramedDocument(const std::function<void(BinWriter& out)>& write);
  int16_t ReadFramedDocument(const std::function<void(BinReader& in, int32_t version)>& read,
                             const std::function<void()>& takeOver);

  // The settings file of the window kind in the settings folder.
  bool SaveSettingsFile();
  bool LoadSettingsFile();
  std::string SettingsFilePath() const;

  // Shows a help text resource (code page 1250), cut at the end marker "???" and at 64000 characters. With a
  // keyword the help window finds its first occurrence and keeps it for the next search. Unknown name: message 11.
  void ShowHelpText(TextName resource, const char* keyword);

  // One key pressed during an animation or a slow replay: 0 when none waits, 81 for an accelerator key (after its
  // command ran), else the character or key code with a to z as capitals.
  int PollAnimationKey();
  // Where PollAnimationKey takes its keys from (not owned; none: no key ever waits).
  void SetPendingKeySource(PendingKeySource* source) { keySource_ = source; }

  // The drawing of the concrete kind on a printer page, with the picture at `picture`; false aborts the job.
  virtual bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) {
    (void)dc;
    (void)picture;
    return false;
  }
  // The picture for the bitmap copy on the clipboard, drawn on a bitmap of the picture size; true when drawn
  // (here: nothing is drawn).
  virtual bool DrawBitmapCopy(DeviceContext& dc) {
    (void)dc;
    return true;
  }
  // Called when printing of this document starts and when it ends (Printing() tells which), so that the drawing
  // layers switch their pens between the screen and the printer.
  virtual void PrintOutputChanged() {}
  // The picture's size on screen, whose proportions the printed picture keeps.
  virtual DeviceSize ScreenPictureSize() const;
  // Draws the documents over each other on one printer page (the window's own when none are given), each at the
  // place and width of its print format, framed when its format asks for it. False when a drawing failed: the
  // caller aborts the print job.
  bool PrintPicturePage(DeviceContext& dc, const std::vector<TOAKWin*>& documents);
  // The printer's pixels per inch and physical offsets while a page is drawn.
  const DeviceCaps& PrinterMetrics() const { return printerMetrics_; }
  // The printer's extra pen width (added to every pen on paper).
  int16_t PrinterPenWidth() const { return printerPenWidth_; }
  void SetPrinterPenWidth(int16_t width) { printerPenWidth_ = width; }
  // The printer chosen for this window (the default printer until the user picks one).
  PrinterSettings& Printer() { return printer_; }
  // Prints the documents (the window's own when none are given) on one page through a new job with the printer
  // settings; the job is named by the window's file title. A job that cannot be started or finished is reported
  // with the printer's or file's name; a drawing that fails aborts it. True when the page was printed.
  bool PrintDocuments(const PrinterSettings& printer, const std::vector<TOAKWin*>& documents);
  // The whole batch command after its save question: the files, read into separate documents (failures reported
  // by name), then the print dialog and one page with all of them.
  void PrintBatch();
  // The last picture put on the clipboard by the bitmap copy.
  const Bitmap& ClipboardBitmapCopy() const { return clipboardBitmap_; }

  // The files of a batch: the save question, the number of files (1 to 12, else message 17) and one open
  // dialog per file (cancel stops asking). Empty when the user gave none.
  std::vector<std::string> AskBatchPaths();
  // Batch printing reads each file into a separate hidden document of the window's own kind, so the printing
  // window keeps its document. The kind makes that document; none: the kind cannot print batches.
  virtual std::unique_ptr<TOAKWin> MakeBatchDocument() { return nullptr; }
  struct BatchFailure {
    std::string path;
    int16_t status = 0;
  };
  // The documents read from the paths, in order (at most 12); a file that cannot be read is left out and listed
  // in `failures` with its status.
  std::vector<std::unique_ptr<TOAKWin>> ReadBatchDocuments(const std::vector<std::string>& paths,
                                                           std::vector<BatchFailure>& failures);
  // One message per failure: the status text, with the file's name as the caption.
  void ReportBatchFailures(const std::vector<BatchFailure>& failures);

  // The number format of every measure the window shows.
  const NumberFormat& GetNumberFormat() const { return numberFormat_; }
  void SetNumberFormat(const NumberFormat& format) { numberFormat_ = format; }
  void FormatMeasure(Real x, std::string& output) const;

  // The text windows, created by the set-up (the notebook only when it is enabled).
  TTextWin* ListWindow() const { return listWindow_; }
  TTextWin* HelpWindow() const { return helpWindow_; }
  TNoteWin* NoteWindow() const { return noteWindow_; }

  static CommandTable<TOAKWin> Commands();

  // State.
  bool SettingsRead() const { return settingsRead_; }
  bool WriteSettings() const { return writeSettings_; }
  void SetWriteSettings(bool on) { writeSettings_ = on; }
  bool ColorChangeModifies() const { return colorChangeModifies_; }
  bool ColoredBackground() const { return coloredBackground_; }
  bool UseSuggested() const { return useSuggested_; }
  int32_t AnimationDelay() const { return animationDelay_; }
  // A negative delay is taken as none.
  void SetAnimationDelay(int32_t delay) { animationDelay_ = delay < 0 ? 0 : delay; }
  const std::array<int16_t, 10>& ColorCycle() const { return colorCycle_; }
  SettingsAreas& Areas() { return areas_; }
  const SettingsAreas& Areas() const { return areas_; }
  int16_t MouseToolMode() const { return mouseToolMode_; }

 protected:
  // A drawing window with nothing of its own to draw shows its background, painted once into layer 0 and copied
  // from there until the layer goes out of date or the picture changes size.
  void Paint(DeviceContext& dc, const DeviceRect& area) override;
  void SetupWindow() override;
  void CleanupWindow() override;
  // The placement read from a document is kept only when the window fits the screen with it.
  bool PlacementFitsScreen(const WindowPlacement& placement) const;

 private:
  bool PickerAlive() const;
  void CmHelp();
  void CmHelpTopic(int topic);
  void CmDecimals();
  void CmAnimationDelay();
  void CmNew();
  void CmColoredBackground();
  void CmUseSuggested();
  void CmColorChangeModifies();
  void CmNotebook();
  void CmPrint();
  void CmBatchPrint();
  void CmPrinterSetup();
  void CmPictureSize();
  void CmBitmapToClipboard();
  void CeNotebook(CommandState& state) const { state.enabled = notebookEnabled && noteWindow_ != nullptr; }


  PendingKeySource* keySource_ = nullptr;
  DeviceCaps printerMetrics_;
  int16_t printerPenWidth_ = 0;
  NumberFormat numberFormat_;
  TTextWin* listWindow_ = nullptr;
  TTextWin* helpWindow_ = nullptr;
  TNoteWin* noteWindow_ = nullptr;
  bool keptHasNotebook_ = false;
  std::string keptNotebook_;
  bool writeSettings_ = true;
  bool settingsRead_ = false;
  bool colorChangeModifies_ = true;
  bool coloredBackground_ = false;
  bool useSuggested_ = true;  // windows that this window opens read their settings files only when it is off
  bool eraseOnLoad_ = true;
  bool redrawMenuOnLoad_ = false;
  int16_t mouseToolMode_ = 0;
  int32_t animationDelay_ = 0;
  std::array<int16_t, 10> colorCycle_{24, 6, 7, 0, 10, 8, 13, 2, 14, 17};
  bool printing_ = false;
  PrinterSettings printer_;
  Bitmap clipboardBitmap_;
  TColWin* picker_ = nullptr;  // adopted: lives as long as this window
  SettingsAreas areas_;
  SettingsHeader pendingHeader_;
};

// The part of a help text that is shown: up to the marker "???" and at most 64000 characters.
std::string HelpTextBody(const char* text);
