#pragma once
// The test back end: windows without a screen whose every state is observable, scripted answers for message
// boxes, and an event loop that tests drive step by step.
#include "platform/Backend.h"
#include "platform/EmfReader.h"
#include "platform/Input.h"
#include "platform/RectList.h"
#include "platform/headless/HeadlessDialog.h"
#include "platform/headless/RecordingDeviceContext.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class HeadlessWindow : public NativeWindow {
 public:
  HeadlessWindow(Window& owner, WindowKind kind) : owner_(owner), kind_(kind) {}

  void SetTitle(const std::string& title) override { title_ = title; }
  void SetVisible(bool visible) override;
  bool IsVisible() const override { return visible_; }
  ScreenRect Frame() const override { return frame_; }
  void SetFrame(const ScreenRect& rect) override { frame_ = rect; }
  bool IsMaximized() const override { return maximized_; }
  bool IsMinimized() const override { return minimized_; }
  void ShowMaximized() override;
  void Restore() override;
  void BringToTop() override { ++raiseCount_; }
  void MenuChanged() override { ++menuChanges_; }
  void AcceleratorsChanged() override {}
  void SetBackgroundColor(uint32_t rgb) override { background_ = rgb; }
  void SetAcceptDrops(bool accept) override { acceptsDrops_ = accept; }
  void SetClient(NativeWindow* client) override { client_ = client; }
  void Invalidate() override { needsPaint_ = true; }
  ScreenSize ClientSize() const override;
  void PictureChanged() override {
    ++pictureChanges_;
    lastPictureArea_.reset();
    lastPictureParts_.Clear();
    ShowOwnerPicture(nullptr);
  }
  void PictureAreaChanged(const DeviceRect& area) override {
    ++pictureChanges_;
    lastPictureArea_ = area;
    lastPictureParts_ = RectList(area);
    ShowOwnerPicture(&lastPictureParts_);
  }
  void PictureAreasChanged(const RectList& area) override {
    ++pictureChanges_;
    lastPictureArea_ = area.Bounds();
    lastPictureParts_ = area;
    ShowOwnerPicture(&lastPictureParts_);
  }
  // Input: the capture and the timers are recorded here; the back end routes and ticks them.
  void SetMouseCapture(bool capture) override { captured_ = capture; }
  void SetTimer(int id, int intervalMs) override { (void)id; (void)intervalMs; }
  void KillTimer(int id) override { (void)id; }
  bool HasMouseCapture() const { return captured_; }
  void ShowTextView(const TextViewState& state) override;

  // The text view as last shown, or as the user left it (empty until the window showed one).
  bool HasTextView() const { return hasTextView_; }
  const TextViewState& TextView() const { return textView_; }
  // Plays the user typing into the text view: the text replaces the selection, the caret follows it, and the
  // owner hears of the change.
  void TypeIntoTextView(const std::string& typed);

  // Test controls.
  void Minimize() { minimized_ = true; maximized_ = false; }

  Window& Owner() const { return owner_; }
  WindowKind Kind() const { return kind_; }
  const std::string& Title() const { return title_; }
  int RaiseCount() const { return raiseCount_; }
  int MenuChanges() const { return menuChanges_; }
  uint32_t Background() const { return background_; }
  bool AcceptsDrops() const { return acceptsDrops_; }
  NativeWindow* Client() const { return client_; }
  bool NeedsPaint() const { return needsPaint_; }
  int PictureChanges() const { return pictureChanges_; }
  // The part of the picture the last change showed: nothing when it showed all of it.
  const std::optional<DeviceRect>& LastPictureArea() const { return lastPictureArea_; }
  // The same as the rectangles it was shown as (none when it showed all of it).
  const RectList& LastPictureParts() const { return lastPictureParts_; }
  void ClearNeedsPaint() { needsPaint_ = false; }
  // What the screen would show of the owner's picture: its parts as they were when last shown (the owner's picture
  // under the layer it shows straight, that layer where it reaches), the whole picture after a change of size.
  const Bitmap& Screen() const { return screen_; }
  // Copies the parts (all of the picture for none) from the owner to the screen, as a paint of them would.
  void ShowOwnerPicture(const RectList* parts);

 private:
  Window& owner_;
  WindowKind kind_;
  std::string title_;
  bool visible_ = false;
  bool maximized_ = false;
  bool minimized_ = false;
  bool acceptsDrops_ = false;
  bool needsPaint_ = false;
  ScreenRect frame_{};
  ScreenRect restoredFrame_{};
  uint32_t background_ = 0;
  int raiseCount_ = 0;
  int menuChanges_ = 0;
  int pictureChanges_ = 0;
  std::optional<DeviceRect> lastPictureArea_;
  RectList lastPictureParts_;
  Bitmap screen_;
  bool captured_ = false;
  NativeWindow* client_ = nullptr;
  bool hasTextView_ = false;
  TextViewState textView_;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(ScreenSize screen = {1280, 1024});
  ~HeadlessBackend() override;

  // Backend.
  std::unique_ptr<NativeWindow> CreateNativeWindow(Window& owner, WindowKind kind) override;
  int RunEventLoop() override;
  void QuitEventLoop(int exitCode) override;
  ScreenSize Screen() const override { return screen_; }
  int CaptionHeight() const override { return 23; }
  int MenuBarHeight() const override { return 20; }
  int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                     MessageBoxIcon icon) override;
  std::unique_ptr<NativeDialog> CreateNativeDialog(Dialog& owner, const DialogResource& resource,
                                                   bool modal) override;
  bool ShowFileDialog(Window* owner, FileDialogMode mode, const FileDialogData& data,
                      std::string& chosenPath) override;
  void WatchReadable(int fd, std::function<void()> onReadable) override;
  void StopWatching(int fd) override;
  void Post(std::function<void()> task) override;
  // Delivers the next scripted input event (or else handles posted tasks); a loop that finds nothing left to
  // deliver while a button is held sees the buttons released, as a user who has nothing more to do would.
  void PumpEvents(int waitMs) override;
  // Recording surfaces of a 96 ppi screen (see RecordingDeviceContext for their fixed font metrics).
  std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) override;
  int ScreenPixelsPerInch() const override { return 96; }
  bool ShowFontDialog(Window* owner, FontDialogData& data) override;
  // An in-memory printer of 600 ppi (colour or not as the settings ask): every job and page is kept.
  std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings) override;
  struct PrintedJob {
    PrinterSettings settings;
    std::vector<std::vector<DrawRecord>> pages;
    bool finished = false;
  };
  const std::vector<PrintedJob>& PrintedJobs() const { return printedJobs_; }
  void RecordPrintedPage(size_t job, std::vector<DrawRecord> page, bool last);
  // Test API: the next jobs fail to start (as a printer or file that cannot be opened).
  void SetPrinterFails(bool fails) { printerFails_ = fails; }
  // Scripted answers of the print dialog, used in order: a filled answer confirms with its settings, an empty one
  // cancels. An unscripted print dialog is cancelled (and reported in strict mode). Every dialog is recorded
  // with its kind and the settings it was given.
  struct PrintDialogAnswer {
    bool confirm = false;
    PrinterSettings settings;
  };
  void QueuePrintDialogAnswer(PrintDialogAnswer answer) { printAnswers_.push_back(std::move(answer)); }
  struct PrintDialogRecord {
    PrintDialogKind kind;
    PrinterSettings settings;
  };
  const std::vector<PrintDialogRecord>& PrintDialogs() const { return printDialogs_; }
  bool ShowPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings) override;
  // An in-memory clipboard.
  bool ClipboardHasText() const override { return hasClipboardText_; }
  std::string ClipboardText() const override { return clipboardText_; }
  void SetClipboardText(const std::string& text) override;
  bool ClipboardHasBitmap() const override { return hasClipboardBitmap_; }
  bool ClipboardBitmap(Bitmap& out) const override;
  void SetClipboardBitmap(const Bitmap& bitmap) override;
  // The metafile's preview becomes the clipboard's bitmap as well, as on a real desktop.
  bool ClipboardHasMetafile() const override { return !clipboardMetafile_.empty(); }
  bool ClipboardMetafile(std::vector<uint8_t>& out) const override;
  void SetClipboardMetafile(const EmfPicture& picture) override;
  // Test API: bytes put on the clipboard by another program (unchecked, as they would arrive).
  void SetClipboardMetafileBytes(std::vector<uint8_t> bytes);

  // Scripted answers of the font dialog, used in order: a filled answer confirms with its data, an empty one
  // cancels. An unscripted font dialog is cancelled. Every dialog is recorded with the data it was given.
  struct FontDialogAnswer {
    bool confirm = false;
    FontDialogData data;
  };
  void QueueFontDialogAnswer(FontDialogAnswer answer) { fontAnswers_.push_back(std::move(answer)); }
  const std::vector<FontDialogData>& FontDialogs() const { return fontDialogs_; }

  // Strict mode (on unless a test turns it off): a question (a message box with a choice), a modal dialog or a
  // file dialog that finds no scripted answer is reported to the process's unscripted-prompt handler before it gets
  // the cautious answer. The test programs install a handler that fails the running test.
  void SetStrict(bool strict) { strict_ = strict; }
  bool Strict() const { return strict_; }
  using UnscriptedPromptHandler = std::function<void(const std::string& description)>;
  // Installs the handler for the whole process and returns the one it replaces.
  static UnscriptedPromptHandler SetUnscriptedPromptHandler(UnscriptedPromptHandler handler);

  // Scripted answers, used in order. An unscripted box gets its most cautious answer (OK, cancel or no).
  void QueueMessageBoxAnswer(int result) { answers_.push_back(result); }
  struct MessageBoxRecord {
    std::string text;
    std::string caption;
    MessageBoxButtons buttons;
    int answer;
    bool scripted;
  };
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  // Forgets the records of the message boxes, dialogs, file dialogs, print and font dialogs shown so far (a long
  // run that shows many keeps no more than it needs).
  void ForgetPromptRecords() {
    boxes_.clear();
    dialogs_.clear();
    fileDialogs_.clear();
    printDialogs_.clear();
    fontDialogs_.clear();
  }

  // Scripted users of modal dialogs, used in order. An unscripted dialog is closed (as with its close box).
  void QueueDialog(DialogScript script) { dialogScripts_.push_back(std::move(script)); }
  size_t PendingDialogScripts() const { return dialogScripts_.size(); }
  struct DialogRecord {
    std::string resource;
    std::string title;
    ScreenRect frame;                             // where the dialog stood when it was shown
    std::map<ControlId, HeadlessControl> shown;   // the controls as the dialog's set-up left them
    std::map<ControlId, HeadlessControl> closed;  // the controls when it ended
    int result = 0;
    bool scripted = false;
    bool mismatched = false;                      // the next script named another resource
  };
  // Every modal dialog run so far, in order.
  const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
  // The dialogs that exist now (modal and modeless), in creation order.
  const std::vector<HeadlessDialog*>& OpenDialogs() const { return openDialogs_; }
  HeadlessDialog* NativeOf(const Dialog& dialog) const;
  // Called by HeadlessDialog.
  int RunModalDialog(HeadlessDialog& dialog);
  void ForgetDialog(HeadlessDialog* dialog);

  // Scripted answers of the file dialogs, used in order: a path confirms, an empty text cancels. An unscripted
  // file dialog is cancelled.
  void QueueFileDialogAnswer(std::string path) { fileAnswers_.push_back(std::move(path)); }
  struct FileDialogRecord {
    FileDialogMode mode;
    FileDialogData data;  // as the dialog was given it
    std::string answer;   // empty when cancelled
    bool scripted;
  };
  const std::vector<FileDialogRecord>& FileDialogs() const { return fileDialogs_; }

  // Scripted input, delivered in order by ProcessEvents, one event at a time (a loop started by one event, a drag
  // say, receives the next ones). Points are client pixels; `modifiers` are kMouseKeyShift and kMouseKeyControl,
  // the held buttons are added as the script presses and releases them. While a window holds the capture, every
  // mouse event goes to it. Key presses go to the window named (it has the focus).
  void PressMouse(const Window& window, int x, int y, MouseButton button = MouseButton::Left, uint8_t modifiers = 0);
  void MoveMouse(const Window& window, int x, int y, uint8_t modifiers = 0);
  void ReleaseMouse(const Window& window, int x, int y, MouseButton button = MouseButton::Left,
                    uint8_t modifiers = 0);
  void DoubleClickMouse(const Window& window, int x, int y, MouseButton button = MouseButton::Left,
                        uint8_t modifiers = 0);
  // Press at the first point, move through the others, release at the last (left button).
  void DragMouse(const Window& window, const std::vector<DevicePoint>& path, uint8_t modifiers = 0);
  void PressKey(const Window& window, int key, uint8_t modifiers = 0, int character = 0);
  // Each character as a key press: letters with their capital as key code, others with their own code.
  void TypeText(const Window& window, const std::string& text);
  size_t PendingInput() const { return input_.size(); }
  uint8_t HeldMouseButtons() const { return heldButtons_; }
  // Called by the headless windows.
  void SetCapture(HeadlessWindow* window, bool capture);

  // The fake clock of the window timers: they tick only when a test advances it, in the order of their due
  // times (timers due together in the order they were set).
  void StartTimer(HeadlessWindow* window, int id, int intervalMs);
  void StopTimer(HeadlessWindow* window, int id);
  void AdvanceClock(int64_t ms);
  int64_t ClockMs() const { return clockMs_; }
  size_t RunningTimers() const { return timers_.size(); }

  // Runs posted tasks, serves watched descriptors (waiting up to timeoutMs for one), then paints every visible
  // window that asked for a paint.
  void ProcessEvents(int timeoutMs = 0);
  // Processes events until `done` holds or the time runs out; true when it held.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs);

  // The native windows alive now, in creation order.
  const std::vector<HeadlessWindow*>& Windows() const { return windows_; }
  HeadlessWindow* NativeOf(const Window& window) const;
  void Forget(HeadlessWindow* window);

  // While a sink is set, what every bitmap context draws (a window's picture and its layers among them) is
  // appended to it when the context is let go; null stops it.
  void RecordBitmapDrawing(std::vector<DrawRecord>* sink) { bitmapDrawing_ = sink; }

  bool QuitRequested() const { return quit_; }
  int ExitCode() const { return exitCode_; }

 private:
  ScreenSize screen_;
  std::vector<DrawRecord>* bitmapDrawing_ = nullptr;
  std::deque<int> answers_;
  std::vector<MessageBoxRecord> boxes_;
  std::deque<std::function<void()>> posted_;
  std::map<int, std::function<void()>> watched_;
  std::vector<HeadlessWindow*> windows_;
  std::deque<DialogScript> dialogScripts_;
  std::vector<DialogRecord> dialogs_;
  std::vector<HeadlessDialog*> openDialogs_;
  std::deque<std::string> fileAnswers_;
  std::vector<FileDialogRecord> fileDialogs_;
  std::vector<PrintedJob> printedJobs_;
  bool printerFails_ = false;
  std::deque<PrintDialogAnswer> printAnswers_;
  std::vector<PrintDialogRecord> printDialogs_;
  std::deque<FontDialogAnswer> fontAnswers_;
  std::vector<FontDialogData> fontDialogs_;
  bool hasClipboardText_ = false;
  std::string clipboardText_;
  bool hasClipboardBitmap_ = false;
  // Played into clipboardBitmap_ when the bitmap is first read.
  mutable Bitmap clipboardBitmap_;
  mutable std::optional<EmfPicture> previewToPlay_;
  std::vector<uint8_t> clipboardMetafile_;
  bool quit_ = false;
  int exitCode_ = 0;
  bool strict_ = true;

  void ReportUnscripted(const std::string& description) const;

  struct ScriptedInput {
    HeadlessWindow* target = nullptr;
    bool isKey = false;
    MouseEvent mouse;
    uint8_t modifiers = 0;
    KeyPress key;
  };
  void QueueMouse(const Window& window, MouseAction action, int x, int y, MouseButton button, uint8_t modifiers);
  bool DeliverNextInput();
  bool IsLive(const HeadlessWindow* window) const;
  std::deque<ScriptedInput> input_;
  uint8_t heldButtons_ = 0;
  HeadlessWindow* capture_ = nullptr;
  HeadlessWindow* lastMouseTarget_ = nullptr;
  DevicePoint lastMousePoint_{};
  struct Timer {
    HeadlessWindow* window;
    int id;
    int intervalMs;
    int64_t due;
    uint64_t order;
  };
  std::vector<Timer> timers_;
  int64_t clockMs_ = 0;
  uint64_t timerOrder_ = 0;
};
